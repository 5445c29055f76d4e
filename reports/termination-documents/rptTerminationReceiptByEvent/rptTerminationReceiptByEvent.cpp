/*
 * Prints a termination receipt with one line for each listed event, broken into pages, and the
 * totals at the foot. ImprimirInterno hands WalkReceipts three callbacks: OpenReceipt empties the
 * lines and loads the company's hour settings, AddRow gathers lines and totals from a row, and
 * PrintReceipt writes the copies out of what was gathered. The state is cleared in two places, the
 * lines in OpenReceipt and the totals at the end of PrintReceipt.
 */
#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/termination-documents/batches/batches.h"
#include "reports/termination-documents/receipt/receipt.h"

namespace {

using termination_receipt::ReceiptKey;

constexpr int kHeaderSections[] = {8, 9, 10, 11};
constexpr int kEventLine = 12;
constexpr int kFooter = 13;
constexpr int kContinued = 14;
constexpr int kTotals = 15;

constexpr int kLinesPerPage = 17;
// Events from this code on are totals, which only feed the foot.
constexpr int kFirstTotalEvent = 5000;
constexpr int kNetEvent = 5020;
constexpr int kEarningsEvent = 5021;
constexpr int kAdvantagesEvent = 5022;
constexpr int kDeductionsEvent = 5023;
// Types printed among the earnings; the others are deductions.
constexpr int kEarningTypes[] = {1, 2, 4, 5};

constexpr char kCompanySettingsSql[] =
    "select HORACENT, ARRENDCENTHORA from CFGEMPRESAPYX  where CODIGOEMPRESA = :pCodigoEmpresa ";

// An event row's values, copied as the row is read because printing comes later and repeats them
// for each copy.
struct EventLine {
  int code = 0;
  std::string description;
  int type = 0;
  double value = 0;
  double reference = 0;
  std::string structure;
  int procedure = 0;
  int reference_kind = 0;
};

// The termination receipt by event: one line for each listed event, earnings and deductions in two columns.
class TrptTerminationReceiptByEvent final : public TkolBaseDll {
 public:
  explicit TrptTerminationReceiptByEvent(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kLocked);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    copies_ = termination_receipt::Copies(*this);
    const std::string chosen = Trim(RepParam("pTipoEvento"));
    // Types 1, 2 and 3 are listed whatever the parameter says; it can only add to them, so "4"
    // gives "1;2;3;4".
    types_ = chosen.empty() ? "1;2;3" : "1;2;3;" + RepParam("pTipoEvento");
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) {
      // With no rows nothing is printed, and the dataset is left with its filter emptied and
      // switched off.
      rows.SetFilter("");
      rows.SetFiltered(false);
      return;
    }
    termination_receipt::WalkReceipts(*this, {.open = [this](const ReceiptKey& key) { OpenReceipt(key); },
                                              .row = [this] { AddRow(); },
                                              .print = [this](const ReceiptKey& key) { PrintReceipt(key); }});
  }

 private:
  void OpenReceipt(const ReceiptKey& key) {
    lines_.clear();
    CarregarSQL(settings_, kCompanySettingsSql, TParams{{"pCodigoEmpresa", key.company}});
    // PrintLine formats references by these settings, so they are loaded before the receipt
    // prints. An unreadable HORACENT counts as false, and only "1" turns rounding on.
    format_ = {.centesimal = StrToBoolDef(settings_["HORACENT"].AsString(), false),
               .rounded = Trim(settings_["ARRENDCENTHORA"].AsString()) == "1"};
    SetValues("pNomeMae", mother_.Of(key.company, key.contract));
    SetValues("pCodigoSaque", termination_receipt::WithdrawalCode(Column("CodigoSaque").AsInteger()));
  }

  void AddRow() {
    const int code = Column("CodigoEvento").AsInteger();
    const double value = Column("ValorEvento").AsFloat();
    if (code == kDeductionsEvent) deductions_ = value;
    // Earnings come from two events and are summed, while the deductions and the net are each
    // taken from one: 2,000.00 in 5021 and 300.00 in 5022 make 2,300.00.
    if (code == kEarningsEvent || code == kAdvantagesEvent) earnings_ += value;
    if (code == kNetEvent) net_ = value;
    const int type = Column("TipoEvento").AsInteger();
    // Must stay below the totals above, since their codes are from 5000 on and leave here without
    // becoming lines.
    if (code >= kFirstTotalEvent || !BitLigado(types_, type)) return;
    lines_.push_back({.code = code,
                      .description = Column("DescrEvento").AsString(),
                      .type = type,
                      .value = value,
                      .reference = Column("ReferEvento").AsFloat(),
                      .structure = Column("CodigoEstrut").AsString(),
                      .procedure = Column("CodigoProced").AsInteger(),
                      .reference_kind = Column("ReferEvento_1").AsInteger()});
  }

  void PrintHeader() const {
    for (int section : kHeaderSections) RepPrintSection(section);
  }

  // Ends the page and the receipt's numbering, so that the next page is the first of its own.
  void EndPage() const {
    RepPrintSection(kFooter);
    SetPageNo(0);
    SetCSLIsPageEnd(true);
  }

  void PrintLine(const EventLine& line) const {
    SetValues("pCodigoEvento", IntToStr(line.code));
    SetValues("pDescrEvento", line.description);
    const std::string amount = nFormatStr(kAmountMask, line.value);
    const bool earning = std::ranges::find(kEarningTypes, line.type) != std::end(kEarningTypes);
    // Both columns are written for every line, one of them empty, so that the amount of the line
    // before does not stay in the other column.
    SetValues("pProventos", earning ? amount : std::string());
    SetValues("pDescontos", earning ? std::string() : amount);
    // A reference of 0 prints as a blank; others are formatted by the event's own kind and the
    // company's hour settings.
    SetValues("pReferEvento",
              line.reference == 0 ? std::string(" ") : GetReferEvent(line.reference, line.reference_kind, format_));
    RepPrintSection(kEventLine);
  }

  void PrintReceipt(const ReceiptKey& key) {
    for (int copy = 1; copy <= copies_; ++copy) {
      SetValues("pPercValor", termination_receipt::PensionPercentage(key.company, key.contract,
                                                                     termination_receipt::FlagAs::kNumber));
      PrintHeader();
      int line_number = 1;
      for (const EventLine& line : lines_) {
        // A line of 0 is left out before the page is found full, so that no page goes on to a head with no lines.
        if (line.value == 0) continue;
        // Tested before a line prints, not after: 17 lines fit on one page with the totals
        // following, and only an 18th line that is not 0 prints the continuation section and opens
        // a new page.
        if (line_number > kLinesPerPage) {
          RepPrintSection(kContinued);
          EndPage();
          PrintHeader();
          line_number = 1;
        }
        ++line_number;
        PrintLine(line);
      }
      SetValues("pTotalDescontos", nFormatStr(kAmountMask, deductions_));
      SetValues("pTotalProventos", nFormatStr(kAmountMask, earnings_));
      SetValues("pTotalLiquido", nFormatStr(kAmountMask, net_));
      RepPrintSection(kTotals);
      EndPage();
    }
    // Cleared only after the last copy, as every copy prints the same totals. Without this, the
    // next receipt's earnings would add to these, and a receipt lacking event 5020 or 5023 would
    // show the previous one's amount.
    deductions_ = earnings_ = net_ = 0;
  }

  int copies_ = 1;
  // The listed event types, separated by semicolons, against which AddRow checks each row's type.
  std::string types_;
  std::vector<EventLine> lines_;
  double deductions_ = 0;
  double earnings_ = 0;
  double net_ = 0;
  TDataSet settings_;
  TnFormatoHora format_;
  termination_receipt::MotherName mother_;
};

}  // namespace

REGISTER_REPORT(TrptTerminationReceiptByEvent)
