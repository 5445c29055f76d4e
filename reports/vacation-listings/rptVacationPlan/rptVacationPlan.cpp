/*
 * Lists the planned vacations in groups and, where the query brings the receipt's columns, tells
 * whether each was received as planned. List prepares the levels, the order and the way companies
 * are separated, then starts the walk, which calls PrintHeader, PrintRow, PrintTotal and
 * BeforeNewHeaders. The texts of a line travel in the values P0 to P13, which are cleared around
 * each row so that none carries over. While printing, PrintRow also leaves the earliest payment
 * date in the parameter pDataVencimento, if the report has one.
 */
#include "host/host.h"
#include "reports/vacation-listings/accrual/breaks.h"

namespace {

constexpr int kPlanLine = 8;
constexpr int kGroupTitle = 9;
constexpr int kCompanyBanner = 10;
constexpr int kCompanyEnd = 11;

constexpr int kCompanySeparators = 4;  // pQuebraPagina: companies share pages, each under its banner

enum class Order { kCode = 0, kName = 2, kPeriodEnd = 3, kPlannedStart = 4 };  // poStep_1

// How the receipt stands against the plan.
enum class Issued { kUnknown = 1, kAsPlanned = 2, kNot = 3, kOtherwise = 4 };

constexpr int kFirstValue = 0;
constexpr int kLastValue = 13;

// The vacations booked for the accrual periods, one line each, and whether each was received as booked.
class TrptVacationPlan final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void List();
  bool SeveralCompanies();
  RowOrder ChosenOrder(const Levels& levels) const;
  Issued ReceiptState() const;
  void ClearValues() const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;
  void BeforeNewHeaders(int outermost_level) override;

  std::string company_caption_;  // Of Etiqueta1, as the definition has it.
  std::string step_;
  bool with_receipts_ = false;
  bool company_separators_ = false;
  std::pair<int, int> last_employee_;
};

// A failure is listed with the step at which it came, and the print ends there.
void TrptVacationPlan::ImprimirInterno() {
  try {
    List();
  } catch (const std::exception& error) {
    MsgMensagem(TMsgKind::kError, AtStep(step_, error.what()));
  }
}

void TrptVacationPlan::List() {
  // Emptied before the rows are read, because PrintRow takes an empty date as "none found yet". A
  // date left from an earlier print could otherwise win as the earliest.
  if (TkevParamItem* due = ParamUnCheck("pDataVencimento")) due->SetAsDate(TDateTime());
  // Read once, before the banner can overwrite the caption with its own text. Reading it again on
  // a second print could pick up "Folha de Pagamento" instead.
  if (company_caption_.empty()) company_caption_ = RepObjCaption("Etiqueta1");
  step_ = "1";
  with_receipts_ = static_cast<bool>(DataSet().FindField("RFDataFinalFerias"));
  ClearValues();
  if (DataSet().IsEmpty()) return;

  step_ = "2";
  const Levels levels = VacationLevels(Params(), DataSet(), {.inner = InnerLevels::kUnits, .total_prefix = ""});
  company_separators_ = StrToIntDef(RepParam("pQuebraPagina"), 1) == kCompanySeparators;
  // With a single company no opening banner is printed, and the label goes back to the caption of
  // the definition.
  if (company_separators_ && SeveralCompanies()) {
    RepObjCaption("Etiqueta1", "Folha de Pagamento");
    RepPrintSection(kCompanyBanner);
  } else {
    RepObjCaption("Etiqueta1", company_caption_);
  }

  // Page breaks are turned off here because VacationPageLevel would bring the 4 down to a real
  // level, at most 3, and start pages where companies are meant to share them.
  const int page_level = company_separators_ ? 0 : VacationPageLevel(Params(), levels);
  Walk(Report(), DataSet(),
       {.levels = levels,
        .order = ChosenOrder(levels),
        .page_level = page_level,
        .company_header = company_separators_ ? CompanyHeader::kNever : VacationCompanyHeader(page_level),
        .renumbering = Renumbering::kPerPageBreak});
}

// Whether the rows, in the query's order, change company more than once, the first row counting as a change.
bool TrptVacationPlan::SeveralCompanies() {
  // Companies 1, 1, 2 give two changes and so true; 1, 1 gives one and so false. A company code of
  // 0 is not counted.
  int changes = 0;
  int company = 0;
  for ([[maybe_unused]] auto& row : DataSet().Rows()) {
    if (Column("CodigoEmpresa").AsInteger() != company) {
      company = Column("CodigoEmpresa").AsInteger();
      changes += company != 0;
    }
  }
  // The loop has run through the rows, so the data set goes back to the first one for the steps
  // that follow.
  DataSet().First();
  return changes > 1;
}

RowOrder TrptVacationPlan::ChosenOrder(const Levels& levels) const {
  // Company and levels lead whatever order is chosen, since the walk needs the rows of a group
  // together.
  RowOrder order = RowOrder{"CodigoEmpresa"} + OrderOf(levels);
  const Order chosen = RepOption("poStep_1", Order::kCode);
  switch (chosen) {
    case Order::kName: order = order + RowOrder{ByName("NomeFunc")}; break;
    case Order::kPeriodEnd: order = order + RowOrder{"DataFinal", ByName("NomeFunc")}; break;
    case Order::kPlannedStart: order = order + RowOrder{"InicProgFerias", ByName("NomeFunc")}; break;
    default: break;
  }
  order = order + RowOrder{"CodigoFuncContr", "DataInicial"};
  // The planned start closes the key, so that several plans for one period come out by date. When
  // it is already the chosen order it is not added twice.
  return chosen == Order::kPlannedStart ? order : order + RowOrder{"InicProgFerias"};
}

Issued TrptVacationPlan::ReceiptState() const {
  if (!with_receipts_) return Issued::kUnknown;
  // The receipt's end date stands for the whole receipt: when it is null, the other columns are
  // not compared.
  if (Column("RFDataFinalFerias").IsNull()) return Issued::kNot;
  const auto same = [this](const char* received, const char* planned) {
    return Column(received).Value() == Column(planned).Value();
  };
  // One difference is enough for kOtherwise: a plan of 20 days of rest and 10 sold, received as 20
  // and 0, prints "Parcial".
  const bool as_planned = same("RFDataFinalFerias", "FimProgFerias") && same("RFDiasFerias", "DiasFerias") &&
                          same("RFDiasAbono", "DiasAbono") && same("RFDataAbono", "DataAbono");
  return as_planned ? Issued::kAsPlanned : Issued::kOtherwise;
}

void TrptVacationPlan::ClearValues() const {
  for (int value = kFirstValue; value <= kLastValue; ++value) SetValues("P" + IntToStr(value), "");
}

void TrptVacationPlan::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine());
  RepPrintSection(kGroupTitle);
}

void TrptVacationPlan::PrintRow() {
  const auto date_text = [this](const char* column) {
    const TField date = Column(column);
    // A zero date counts as no date, just as null does, and prints as blank.
    return date.IsNull() || date.AsDateTime().IsZero() ? std::string() : DateToStr(date.AsDateTime());
  };
  const auto yes_no = [this](const char* column) { return Column(column).AsInteger() == 1 ? "Sim" : "Não"; };

  const Issued issued = ReceiptState();
  // Also empties P13, which stays blank for kUnknown since none of the three tests below sets it.
  ClearValues();
  if (issued == Issued::kAsPlanned) SetValues("P13", "Sim");
  if (issued == Issued::kNot) SetValues("P13", "Não");
  if (issued == Issued::kOtherwise) SetValues("P13", "Parcial");

  const std::pair employee{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
  // On an employee's further lines P1 to P3 keep the blanks from ClearValues, so code, name and
  // admission date are not repeated.
  if (employee != last_employee_) {
    SetValues("P1", IntToStr(employee.second));
    SetValues("P2", Column("NomeFunc").AsString());
    SetValues("P3", date_text("DataAdm"));
    last_employee_ = employee;
  }
  SetValues("P4", date_text("DataInicial"));
  SetValues("P5", date_text("DataFinal"));
  SetValues("P6", date_text("InicProgFerias"));
  SetValues("P7", FloatToStr(Column("DiasFerias").AsFloat()));
  SetValues("P8", FloatToStr(Column("DiasAbono").AsFloat()));
  SetValues("P9", date_text("DataAbono"));
  SetValues("P10", yes_no("PagaAdto13"));
  SetValues("P11", date_text("DataPgto"));
  SetValues("P12", yes_no("DescAdto"));

  const TField payment = Column("DataPgto");
  if (TkevParamItem* due = ParamUnCheck("pDataVencimento"); due && !payment.IsNull()) {
    const TDateTime earliest = due->GetAsDate();
    // Keeps the smaller date: payments on 10 March and then 5 March leave 5 March, and a later 20
    // March changes nothing. Rows without a payment date are passed over.
    if (earliest.IsZero() || earliest > payment.AsDateTime()) due->SetAsDate(payment.AsDateTime());
  }
  RepPrintSection(kPlanLine);
  // Cleared again after printing, so that sections printed between rows do not show this line's
  // values.
  ClearValues();
}

// A group's title closes it too.
void TrptVacationPlan::PrintTotal(const Group& group, const NoTotals& /*totals*/) {
  SetValues("R0", group.HeaderLine());
  RepPrintSection(kGroupTitle);
}

void TrptVacationPlan::BeforeNewHeaders(int outermost_level) {
  // Level 1 is the company, so an establishment or unit that changes within it prints neither
  // section. The end of the old company must come before the banner of the new one.
  if (!company_separators_ || outermost_level != 1) return;
  RepPrintSection(kCompanyEnd);
  RepPrintSection(kCompanyBanner);
}

}  // namespace

REGISTER_REPORT(TrptVacationPlan)
