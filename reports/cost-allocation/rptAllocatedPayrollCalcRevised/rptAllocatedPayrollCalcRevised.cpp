/*
 * Prints a payroll calculation split by allocation key: other company, cost centre and lesson
 * type. Loading turns the main query's rows into an in-memory employee table, one row for each
 * contract and key, and a flat list of event lines indexed by contract. Printing then sorts that
 * table and walks it through the host's break engine, whose callbacks print the level titles and
 * the total blocks, while each row prints its own event lines. Options have to be read before
 * loading, because the numbering of lines depends on them, and loading has to finish before
 * anything is sorted or printed.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/income_tax.h"
#include "host/payrollbaselib/masks.h"
#include "reports/common/lesson_types.h"
#include "reports/cost-allocation/allocated-calculation/allocated_calculation.h"

namespace {

using allocation::AllocatedLines;
using allocation::IsEarning;
using allocation::Key;

// Sections.
constexpr int kEmployeeHeading = 8;
// Printed twice in a row, once for each side, which is why the page checks below ask room for two
// of it.
constexpr int kEventHeading = 9;
constexpr int kEventCell = 10;
constexpr int kCompanyTotals = 11;
constexpr int kClosingLine = 12;
constexpr int kTitle = 14;
constexpr int kSpacer = 16;
constexpr int kLevelTotals = 17;
constexpr int kInssSummary = 18;

// pQuebra and pQuebraPagina: the innermost level, and the one at which a page starts.
enum Break { kCompany = 0, kEstablishment = 1, kEmployee = 2, kOtherCompany = 3 };
// pOrdenarEvento and pOrdenar.
enum EventOrder { kEventByCode = 0, kEventByName = 1, kEventByType = 2 };
enum EmployeeOrder { kByCode = 0, kByName = 1, kByBadge = 2 };

// The captions of the levels, which their total blocks name.
constexpr char kCompanyCaption[] = "Empresa";
constexpr char kEstablishmentCaption[] = "Filial";
// PrintTotal compares the caption it receives with these texts to choose what a total block lists,
// so they must stay distinct and be the ones given to AddQuebra.
constexpr char kEmployeeCaption[] = "Empregado";
constexpr char kOtherCompanyCaption[] = "Rateio";

// The totalled columns, in the order of the totals line's fields R0 to R41.
constexpr const char* kTotalled[] = {
    "VlrIRRF",
    "VlrIRRFDecTerc",
    "VlrIRRFFerias",
    "VlrIRRFLucro",
    "VlrINSS",
    "VlrINSSDecTerc",
    "VlrPartEmp",
    "VlrPartEmpDecTerc",
    "VlrPartEmpFerias",
    "VlrFGTS",
    "VlrFGTSDecTerc",
    "VlrProvDecTerc",
    "VlrProvFerias",
    "VlrINSSProvDecTerc",
    "VlrINSSProvFerias",
    "VlrFGTSProvDecTerc",
    "VlrFGTSProvFerias",
    "VlrPISProvDecTerc",
    "VlrPISProvFerias",
    "VlrProv",
    "VlrVant",
    "VlrDesc",
    "VlrLiq",
    "VlrOutra",
    "ValorSal",
    "DepSF",
    "DepIR",
    "ValorDeducaoIR",
    "VlrTotalFolha",
    "VlrTotalSegurado",
    "VlrTotalINSSParteEmp",
    "VlrTotalINSSEntFinanc",
    "VlrTotalINSSParteSat",
    "VlrTotalINSSDirAuton",
    "VlrTotalAcresSAT",
    "VlrTotalINSSParteTerc",
    "VlrTotalValorDeducao",
    "VlrTotalIsencaoFilantropica",
    "VlrTotalSalContrEmpregado",
    "VlrTotalSalContrDiretor",
    "VlrTotalLiquido",
    "VlrTotalINSSAcresFAP",
};
// Positions in kTotalled, which are also the numbers of the R fields: VlrTotalSegurado is the 30th
// name, hence 29 and R29. A name inserted earlier in the list shifts all three constants and the
// fields of the totals sections.
constexpr int kTotalSegurado = 29;
constexpr int kTotalINSSParteSat = 32;
constexpr int kTotalINSSAcresFAP = 41;

// The employee table: one row for each contract and allocation key.
std::vector<TFieldDef> EmployeeColumns() {
  std::vector<TFieldDef> columns = {
      {"CodigoEmpresa", FieldType::Integer},
      {"NomeEmpresa", FieldType::Text, 60},
      {"CodigoEstab", FieldType::Integer},
      {"NomeEstab", FieldType::Text, 60},
      {"CodigoOutEmp", FieldType::Integer},
      {"NomeOutEmp", FieldType::Text, 60},
      {"CodigoCentroCusto", FieldType::Integer},
      {"DescrCentroCusto", FieldType::Text, 60},
      {"CodigoProfTipoAula", FieldType::Integer},
      {"DescrProfTipoAula", FieldType::Text, 60},
      {"CodigoPerCalculo", FieldType::Integer},
      {"DataInicialFolha", FieldType::Date},
      {"DataFinalFolha", FieldType::Date},
      {"CodigoFuncContr", FieldType::Integer},
      {"NomeFunc", FieldType::Text, 60},
      {"ClassifOrgan", FieldType::Text, 20},
      {"Chapeira", FieldType::Integer},
      {"DataAdm", FieldType::Date},
      {"CodigoSind", FieldType::Integer},
      {"DataSindConvencao", FieldType::Date},
      {"CodigoTipoContr", FieldType::Integer},
      {"DescrCargo", FieldType::Text, 60},
      {"TipoQuebraCaixa", FieldType::Integer},
      {"HoraCent", FieldType::Integer},
      {"Compet", FieldType::Date},
      {"CodigoTipoCalc", FieldType::Integer},
      {"FichaReg", FieldType::Text, 20},
      {"CBO", FieldType::Text, 20},
      {"DataDem", FieldType::Date},
      {"FolhaHoraDia", FieldType::Integer},
      {"TipoSalario", FieldType::Integer},
      {"InscrfederalOutEmp", FieldType::Text, 20},
      {"DataAfast", FieldType::Date},
      {"DataTermino", FieldType::Date},
      {"TipoSit", FieldType::Integer},
      {"CodigoSit", FieldType::Integer},
      {"DescrSit", FieldType::Text, 30},
      {"VlrINSSFerias", FieldType::Float},
  };
  // The totalled columns are created here from the same list that registers them with the break
  // engine, so a new total needs its name in kTotalled only.
  for (const char* column : kTotalled) columns.push_back({column, FieldType::Float});
  return columns;
}

// The main query's columns that the employee table copies as they are.
constexpr const char* kCopied[] = {
    "NomeEstab",         "NomeFunc",           "NomeOutEmp",   "DescrCentroCusto", "DescrProfTipoAula", "CodigoOutEmp",
    "CodigoCentroCusto", "CodigoProfTipoAula", "ClassifOrgan", "Chapeira",         "DataAdm",           "CodigoSind",
    "DataSindConvencao", "CodigoTipoContr",    "DescrCargo",   "TipoQuebraCaixa",  "HoraCent",          "Compet",
    "CodigoTipoCalc",    "FichaReg",           "CBO",          "DataDem",          "FolhaHoraDia",      "TipoSalario",
    "DataAfast",         "DataTermino",        "CodigoSit",    "DataInicialFolha", "DataFinalFolha"};

// A row of the employee table by its seven keys, null as text apart from any code.
std::string RowKey(const VariantArray& keys) {
  std::string text;
  // The separator after every key keeps neighbouring codes from running together: 1 and 12 give
  // "1;12;", 11 and 2 give "11;2;". A null cost centre gives "-", so it never shares a row with
  // code 0.
  for (const Variant& key : keys) text += (key.IsNull() ? std::string("-") : key.AsString()) + ";";
  return text;
}

// The structures of the tax lines whose bases the employee row sums.
struct BaseColumn {
  // Unused places are null and BaseColumnOf skips them. The longest list below fills all seven, so
  // an eighth code in it needs a larger array.
  const char* structures[7];
  const char* column;
};
constexpr BaseColumn kBaseColumns[] = {
    {{"98.02.04", "98.02.05", "98.02.06"}, "VlrINSSDecTerc"},
    {{"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"}, "VlrFGTS"},
    {{"98.01.04", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13", "98.01.14"}, "VlrFGTSDecTerc"},
    {{"98.03.01"}, "VlrIRRF"},
    {{"98.03.02", "98.03.04", "98.03.05"}, "VlrIRRFFerias"},
    // The 13th salary's income-tax base.
    {{"98.03.03"}, "VlrIRRFDecTerc"},
};

// One event line of an employee row, in the payroll's currency or the chosen one.
struct EventLine {
  // Company, period, establishment and contract together are the key of lines_by_contract_ and
  // what SameRow compares.
  int company = 0;
  int period = 0;
  int establishment = 0;
  int contract = 0;
  int taker = 0;  // 0 for none
  // Kept as variants, unlike the other company's code, so that a line without a cost centre or
  // lesson type matches only a row that has none either.
  Variant centre;
  Variant lesson;
  int code = 0;
  int type = 0;
  std::string description;
  // Kinds 3 and 7 are not added up when lines merge; see PrintMerged.
  int reference_kind = 0;
  int procedure = 0;
  std::string structure;
  double reference = 0;
  double amount = 0;
  // Both stay 0 in the one-column layout, which leaves the order to Before. In two columns seq
  // counts from 1 within each side, and seq_type is 0 for an earning and 1 for another line.
  int seq = 0;
  int seq_type = 0;
};

// The payroll calculation by allocation key, by contract, on the host's break engine.
class TrptAllocatedPayrollCalcRevised final : public TkolBaseDll {
 public:
  explicit TrptAllocatedPayrollCalcRevised(TkolReport& report) : TkolBaseDll(report) {
    OfferLessonTypesToTeachers(Params());
  }
  std::string Versao() const override { return "[versao: 1.0.118.0]"; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    // The options come first because Load already uses the column layout, the event order and the
    // display of days. The employee table must exist before Load appends to it.
    ReadOptions();
    provisions_ = {};
    taxes_ = {};
    employees_.CreateDataSet(EmployeeColumns());
    Load();
    PrintAll();
  }

 private:
  void ReadOptions() {
    two_columns_ = Trim(RepParam("pProvDescColSepar")) == "1";
    // Levels are cumulative: 2 opens company, establishment and employee. Text that is not a
    // number falls back to 0, the company alone.
    innermost_ = StrToIntDef(RepParam("pQuebra"), 0);
    page_level_ = StrToIntDef(RepParam("pQuebraPagina"), 0);
    event_order_ = StrToIntDef(RepParam("pOrdenarEvento"), 0);
    employee_order_ = StrToIntDef(RepParam("pOrdenar"), 0);
    display_ = static_cast<allocation::DaysDisplay>(StrToIntDef(RepParam("pHoraDia"), 1));
  }

  // --- Loading

  void Load() {
    TDataSet& rows = DataSet();
    rows.First();
    // The end date read next needs a current row. Without one the employee table stays empty and
    // the loop of PrintAll has nothing to go through.
    if (rows.IsEmpty()) return;
    references_.emplace(display_, rows, rows["DataFinalFolha"].AsDateTime());
    // One reader serves all the rows; LoadRow moves it to each row and key through Select.
    AllocatedLines lines(Params());
    for (auto& row : rows.Rows()) LoadRow(row, lines);
  }

  // Several query rows may share the seven keys, and they then end in one employee row: columns
  // written with set keep the last value, those written with add accumulate, and each query row
  // appends its own event lines.
  void LoadRow(TDataSet& row, AllocatedLines& lines) {
    // Divides the salary and the amounts of the event lines: at a rate of 5, a salary of 3000 is
    // stored as 600.
    const double rate = allocation::RateOf(Params(), row);
    const Key key = Key::Of(row);
    const bool allocated = key.Allocated();
    // The order matters twice: it forms the text of RowKey, and the first four are read by
    // position below as company, period, establishment and contract.
    const VariantArray keys = {row["CodigoEmpresa"].AsInteger(),
                               row["CodigoPerCalculo"].AsInteger(),
                               row["CodigoEstab"].AsInteger(),
                               row["CodigoFuncContr"].AsInteger(),
                               key.taker,
                               key.centre,
                               key.lesson};
    // The 0 only holds the place. The true record number is known once the new row has been
    // posted, and is put in at the end of this method.
    const auto [found, added] = rows_by_key_.try_emplace(RowKey(keys), 0);
    if (added) {
      employees_.Append();
    } else {
      employees_.SetRecNo(found->second);
      employees_.Edit();
    }
    const auto set = [this](const char* column, const Variant& value) { employees_[column].SetValue(value); };
    set("CodigoEmpresa", keys[0]);
    set("CodigoPerCalculo", keys[1]);
    set("CodigoEstab", keys[2]);
    set("CodigoFuncContr", keys[3]);
    set("NomeEmpresa", NomeEmpresa(keys[0].AsInteger(), true));
    // The three allocation codes are among these columns, so the values from the key must be set
    // after this loop to replace the query's own.
    for (const char* column : kCopied) set(column, row[column].Value());
    set("CodigoOutEmp", key.taker);
    set("CodigoCentroCusto", key.centre);
    set("CodigoProfTipoAula", key.lesson);
    set("InscrfederalOutEmp", row["InscrFederalOutEmp"].Value());
    set("DescrSit", leaves_.At(keys[0].AsInteger(), keys[3].AsInteger(), row["DataFinalFolha"].AsDateTime()).name);
    set("ValorSal", row["ValorSal"].AsFloat() / rate);

    // Reads the column before writing it, so a row reopened for the same key keeps what earlier
    // query rows added.
    const auto add = [this](const char* column, double value) {
      employees_[column].SetValue(employees_[column].AsFloat() + value);
    };
    double inss_on_pay = 0;
    double inss_other = 0;
    // Marks where this query row's lines begin in events_, so that only they are numbered and
    // indexed below.
    const std::size_t first_line = events_.size();
    // When nothing is selected the row is still completed with provisions and taxes and posted; it
    // just has no event lines.
    if (lines.Select(row, key)) {
      for (auto& line : lines.Lines().Rows()) {
        const int code = line["CodigoEvento"].AsInteger();
        const double amount = lines.Amount(allocated);
        // This event's line carries numbers of dependants instead of a base and a reference. With
        // 2 in its base and a deduction of 100 for each dependant at the payment date,
        // ValorDeducaoIR becomes 200.
        if (code == kNetPayEvent) {
          set("DepIR", line["BaseEvento"].AsFloat());
          set("DepSF", line["ReferEvento"].AsFloat());
          set("ValorDeducaoIR",
              line["BaseEvento"].AsFloat() * GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime()));
        }
        // Codes from here up are totals and not events. They fill their column if they have one
        // and are otherwise dropped, so they never show among the lines nor count twice in a
        // summary.
        if (code >= kFirstTotalEvent) {
          if (const char* column = TotalColumn(code)) set(column, amount);
          continue;
        }
        const std::string structure = line["CodigoEstrut"].AsString();
        const double base = lines.Base(allocated);
        if (structure == "98.02.01" || structure == "98.02.03") {
          if (amount > inss_on_pay) inss_on_pay += base;
        } else if (structure == "98.02.02") {
          inss_other += base;
        } else if (const char* column = BaseColumnOf(structure)) {
          // Several structures can feed one column, so the base is added: 98.03.02 with 1000 and
          // 98.03.04 with 500 leave 1500 in VlrIRRFFerias.
          add(column, base);
        }
        if (line["TipoEvento"].AsInteger() == 4) add("VlrOutra", amount);
        // Must come after the bases are summed: a tax line with a base of 1500 and an amount of 0
        // is not listed, yet its 1500 still counts in the column.
        if (amount == 0) continue;
        events_.push_back({.company = keys[0].AsInteger(),
                           .period = keys[1].AsInteger(),
                           .establishment = keys[2].AsInteger(),
                           .contract = keys[3].AsInteger(),
                           .taker = key.taker.AsInteger(),
                           .centre = key.centre,
                           .lesson = key.lesson,
                           .code = code,
                           .type = line["TipoEvento"].AsInteger(),
                           .description = line["DescrEvento"].AsString(),
                           .reference_kind = line["ReferEventoEv"].AsInteger(),
                           .procedure = line["CodigoProced"].AsInteger(),
                           .structure = structure,
                           .reference = lines.Reference(allocated),
                           .amount = amount / rate});
      }
    }
    add("VlrINSS", inss_on_pay + inss_other);
    // Provisions and taxes write into the row being edited, so both calls have to stay ahead of
    // Post.
    if (allocation::HasProvisions(row["CodigoTipoCalc"].AsInteger())) LoadProvisions(row, key);
    LoadTaxes(row, key);
    employees_.Post();
    // A reopened row already has its number in the map, so only a new one is stored, and only
    // after Post has placed it.
    if (added) found->second = employees_.RecNo();
    NumberLines(first_line, events_.size());
    for (std::size_t i = first_line; i < events_.size(); ++i) {
      // The key's parts must keep the order that Select uses to look the contract up.
      lines_by_contract_[{keys[0].AsInteger(), keys[1].AsInteger(), keys[2].AsInteger(), keys[3].AsInteger()}]
          .push_back(i);
    }
  }

  static const char* TotalColumn(int code) {
    switch (code) {
      case kTotalEarningsEvent: return "VlrProv";
      case kTotalAdvantagesEvent: return "VlrVant";
      case kTotalDeductionsEvent: return "VlrDesc";
      case kNetPayEvent: return "VlrLiq";
      case allocation::kEmployerShare: return "VlrPartEmp";
      case allocation::kEmployerShareOn13th: return "VlrPartEmpDecTerc";
      case allocation::kEmployerShareOnVacation: return "VlrPartEmpFerias";
      // Null tells LoadRow that the total has no column in this report.
      default: return nullptr;
    }
  }

  // Matches whole codes, not prefixes. LoadRow tests 98.02.01 to 98.02.03 itself before calling
  // this, so they are missing from the table.
  static const char* BaseColumnOf(std::string_view structure) {
    for (const BaseColumn& entry : kBaseColumns) {
      for (const char* code : entry.structures) {
        if (code != nullptr && structure == code) return entry.column;
      }
    }
    return nullptr;
  }

  void LoadProvisions(const TDataSet& row, const Key& key) {
    const allocation::Provisions provisions = provisions_.Of(row, key);
    // The four names must come in the order month, INSS, FGTS, PIS, since the values are assigned
    // by position.
    const auto set = [this](const char* const(&columns)[4], const allocation::Provision& provision) {
      employees_[columns[0]].SetValue(provision.month);
      employees_[columns[1]].SetValue(provision.inss);
      employees_[columns[2]].SetValue(provision.fgts);
      employees_[columns[3]].SetValue(provision.pis);
    };
    static constexpr const char* kThirteenth[4] = {"VlrProvDecTerc", "VlrINSSProvDecTerc", "VlrFGTSProvDecTerc",
                                                   "VlrPISProvDecTerc"};
    static constexpr const char* kVacation[4] = {"VlrProvFerias", "VlrINSSProvFerias", "VlrFGTSProvFerias",
                                                 "VlrPISProvFerias"};
    // A provision that is absent leaves its four columns as they were.
    if (provisions.thirteenth) set(kThirteenth, *provisions.thirteenth);
    if (provisions.vacation) set(kVacation, *provisions.vacation);
  }

  // Sums are set and not added, so a second query row with the same key replaces them.
  // VlrTotalLiquido is six contributions less two reductions: insured 100, employer 200, accident
  // 30 and recovered 50, with the rest 0, give 280.
  void LoadTaxes(const TDataSet& row, const Key& key) {
    const allocation::TaxSums taxes = taxes_.Of(row, key);
    const auto set = [this](const char* column, double value) { employees_[column].SetValue(value); };
    set("VlrTotalSegurado", taxes.insured);
    set("VlrTotalINSSParteEmp", taxes.employer);
    set("VlrTotalINSSEntFinanc", taxes.financial);
    set("VlrTotalINSSParteSat", taxes.accident);
    set("VlrTotalINSSAcresFAP", taxes.fap);
    set("VlrTotalINSSDirAuton", taxes.director);
    set("VlrTotalAcresSAT", taxes.retirement);
    set("VlrTotalINSSParteTerc", taxes.entities);
    set("VlrTotalValorDeducao", taxes.recovered);
    set("VlrTotalIsencaoFilantropica", taxes.exemption);
    set("VlrTotalSalContrEmpregado", taxes.employees_base);
    set("VlrTotalSalContrDiretor", taxes.directors_base);
    // The RAT already holds the FAP surcharge.
    set("VlrTotalLiquido", taxes.insured + taxes.employer + taxes.accident + taxes.director + taxes.retirement +
                               taxes.entities - (taxes.recovered + taxes.exemption));
  }

  // In two columns, a row's earnings are numbered 1, 2 ... and its other lines likewise, in the event order, so that
  // the lines alternate by number.
  void NumberLines(std::size_t first, std::size_t end) {
    if (!two_columns_) return;
    // Pointers into events_ are usable here because nothing is appended while the lines are being
    // numbered.
    std::vector<EventLine*> lines;
    for (std::size_t i = first; i < end; ++i) lines.push_back(&events_[i]);
    Number(lines);
  }

  // Sorts by the event order, then counts each side apart. Earnings 1 and 2 and deduction 50, by
  // code, get the pairs (1,0), (2,0) and (1,1), so sorting by the pairs gives 1, 50, 2: an
  // earning, a deduction, an earning.
  void Number(std::vector<EventLine*>& lines) const {
    std::ranges::stable_sort(lines, [this](const EventLine* a, const EventLine* b) { return Before(*a, *b); });
    int earnings = 0;
    int others = 0;
    for (EventLine* line : lines) {
      const bool earning = IsEarning(line->type);
      line->seq_type = earning ? 0 : 1;
      line->seq = earning ? ++earnings : ++others;
    }
  }

  // The event order alone.
  bool Before(const EventLine& a, const EventLine& b) const {
    // Equal names, types or codes count as equal, and the callers' stable sorts then keep the
    // order the lines already had. An unknown option sorts by code.
    switch (event_order_) {
      case kEventByName: return CompareNames(a.description, b.description) < 0;
      case kEventByType: return a.type < b.type;
      default: return a.code < b.code;
    }
  }

  // --- Printing

  void PrintAll() {
    // Levels change when a field's value changes from one row to the next, so the rows of a level
    // have to be adjacent before the engine sees them.
    OrderEmployees();
    TnQuebra breaks;
    // The engine lives only as long as this call. The callbacks and Indent reach it through this
    // pointer, which is cleared at the end.
    breaks_ = &breaks;
    breaks.OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
    breaks.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      PrintTotal(caption, ends_page, totals);
    };
    // The order of registration is the order of the totals handed back, so totals[k] belongs to
    // kTotalled[k].
    for (const char* column : kTotalled) breaks.AddTotalizador(employees_[column]);
    // Levels are added from the outermost inwards. The company has no text function because its
    // name goes into the page header through CompanyHeading.
    breaks.AddQuebra(kCompanyCaption, employees_["CodigoEmpresa"]);
    if (innermost_ >= kEstablishment) {
      breaks.AddQuebra(kEstablishmentCaption, employees_["CodigoEstab"], [this] { return EstablishmentText(); });
    }
    if (innermost_ >= kEmployee) {
      // Taken before the level is added, so it is that level's own number: company 0,
      // establishment 1, employee 2. PrintHeader recognises an employee's heading by it.
      employee_level_ = breaks.TotalQuebras();
      breaks.AddQuebra(kEmployeeCaption, employees_["CodigoFuncContr"], [this] { return EmployeeText(); });
    }
    if (innermost_ >= kOtherCompany) {
      breaks.AddQuebra(kOtherCompanyCaption, employees_["CodigoOutEmp"], [this] { return OtherCompanyText(); });
    }
    static constexpr const char* kPageColumns[] = {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoOutEmp"};
    // A value outside 0 to 3 sets no field for page breaks.
    if (page_level_ >= 0 && page_level_ < 4) breaks.SetFieldQuebraPagina(employees_[kPageColumns[page_level_]]);
    for (auto& row : employees_.Rows()) {
      (void)row;
      breaks.IniciarBloco();
      PrintDetail();
      breaks.FinalizarBloco();
    }
    breaks_ = nullptr;
  }

  void OrderEmployees() {
    // The columns of the open levels lead, so that each level's rows stay together, and the chosen
    // order sorts within them. With pQuebra 1 and pOrdenar 1 the index is
    // CodigoEmpresa;CodigoEstab;NomeOutEmp;NomeFunc.
    std::string order = "CodigoEmpresa";
    if (innermost_ >= kEstablishment) order += ";CodigoEstab";
    if (innermost_ >= kEmployee) order += ";CodigoFuncContr";
    if (innermost_ >= kOtherCompany) order += ";CodigoOutEmp";
    switch (employee_order_) {
      case kByCode: order += ";CodigoOutEmp;CodigoFuncContr"; break;
      case kByName: order += ";NomeOutEmp;NomeFunc"; break;
      case kByBadge: order += ";NomeOutEmp;Chapeira"; break;
      default: break;
    }
    // The record numbers in rows_by_key_ are those of the load order, so this must not run until
    // Load is done.
    employees_.SetIndexFieldNames(order);
  }

  // Two blanks for each level inside the company's, and one at least.
  std::string Indent() const { return PreencherEsquerda(" ", 2 * breaks_->NivelAtual(), ' '); }

  // The page header's company and payroll: those of the row printed, since each company has its own period.
  void CompanyHeading() {
    SetValues("pEmpresaNome", employees_["NomeEmpresa"].AsString());
    SetValues("pFolha", "Folha: " + employees_["CodigoPerCalculo"].AsString() + " de " +
                            FormatDateTime("dd/mm/yyyy", employees_["DataInicialFolha"].AsDateTime()) + " a " +
                            FormatDateTime("dd/mm/yyyy", employees_["DataFinalFolha"].AsDateTime()));
  }

  std::string EstablishmentText() {
    // Building the title also refreshes the page header's fields, so this function has an effect
    // beyond its text.
    CompanyHeading();
    return Indent() + "Filial: " + PreencherEsquerda(employees_["CodigoEstab"].AsString(), 4, '0') + " - " +
           employees_["NomeEstab"].AsString();
  }

  std::string EmployeeText() {
    const std::string text = Indent() + "Empregado: " + EmployeeDescription();
    // Fills the fields of the employee heading as well as returning the title. PrintDetail calls
    // this method for that effect alone and ignores the text.
    EmployeeData(text);
    return text;
  }

  std::string EmployeeDescription() const {
    return employees_["CodigoFuncContr"].AsString() + " - " + employees_["NomeFunc"].AsString();
  }

  std::string OtherCompanyText() { return Indent() + "Rateio: " + KeyDescription(); }

  std::string KeyDescription() const {
    // Joins the parts of the key that are present. Other company 12 and lesson type 3 without a
    // cost centre give "0012-" and "0003-", each followed by its name.
    std::string text;
    if (!employees_["CodigoOutEmp"].IsNull()) {
      text += PreencherEsquerda(employees_["CodigoOutEmp"].AsString(), 4, '0') + "-" +
              employees_["NomeOutEmp"].AsString() + "    ";
    }
    if (!employees_["CodigoCentroCusto"].IsNull()) {
      text += PreencherEsquerda(employees_["CodigoCentroCusto"].AsString(), 10, '0') + "-" +
              employees_["DescrCentroCusto"].AsString() + "   ";
    }
    if (!employees_["CodigoProfTipoAula"].IsNull()) {
      text += PreencherEsquerda(employees_["CodigoProfTipoAula"].AsString(), 4, '0') + "-" +
              employees_["DescrProfTipoAula"].AsString();
    }
    return text.empty() ? "Sem Rateio" : text;
  }

  void EmployeeData(const std::string& title) {
    RepPrintSection(kSpacer);
    const auto date = [this](const char* column) {
      // A null date prints as blank instead of being formatted as a date.
      return employees_[column].IsNull() ? std::string()
                                         : FormatDateTime("dd/mm/yyyy", employees_[column].AsDateTime());
    };
    // R2 to R11 share names with fields that PrintCell and PrintTotal fill, so the employee
    // heading has to be printed before either of them runs.
    SetValues("RTitulo", title);
    SetValues("R2", date("DataAdm"));
    SetValues("R3", date("DataDem"));
    SetValues("R4", FormatFloat("#####", employees_["DepIR"].AsFloat()));
    SetValues("R5", nFormatStr(kAmountMask, employees_["ValorDeducaoIR"].AsFloat()));
    SetValues("R6", FormatFloat("#####", employees_["DepSF"].AsFloat()));
    SetValues("R7", employees_["FichaReg"].AsString());
    SetValues("R8", employees_["DescrCargo"].AsString());
    SetValues("R9", nFormatStr(kAmountMask, employees_["ValorSal"].AsFloat()));
    SetValues("R10", employees_["CBO"].AsString());
    SetValues("R11", employees_["DescrSit"].AsString());
  }

  // Only the contract level's header is an employee's heading, whatever the other headers' texts hold. A heading keeps
  // with what opens under it: an employee's heading under a title, a key's title under an employee's heading, and the
  // event heading and a line under both.
  void PrintHeader(const std::string& text) {
    const bool employee = breaks_->NivelAtual() == employee_level_;
    const int section = employee ? kEmployeeHeading : kTitle;
    // Ends the page when the listed sections, each with its count, do not all fit in what is left
    // of it.
    RepEndOfPage(
        employee
            ? !EngineCanPrintSection({{section, 1}, {kSpacer, 1}, {kTitle, 1}, {kEventHeading, 2}, {kEventCell, 1}})
            : !EngineCanPrintSection(
                  {{section, 1}, {kSpacer, 1}, {kEmployeeHeading, 1}, {kEventHeading, 2}, {kEventCell, 1}}));
    SetValues("RTitulo", text);
    RepPrintSection(section);
  }

  void PrintDetail() {
    CompanyHeading();
    // The row's heading keeps with the event heading and the first line under it.
    const int heading = innermost_ < kEmployee ? kEmployeeHeading : kTitle;
    RepEndOfPage(!EngineCanPrintSection({{kSpacer, 1}, {heading, 1}, {kEventHeading, 2}, {kEventCell, 1}}));
    if (innermost_ < kEmployee) {
      RepPrintSection(kSpacer);
      EmployeeText();
      RepPrintSection(kEmployeeHeading);
    } else {
      RepPrintSection(kSpacer);
      SetValues("RTitulo", OtherCompanyText());
      RepPrintSection(kTitle);
    }
    // The lines of this row's own key: its cost centre and lesson type too.
    std::vector<const EventLine*> lines = Select([this](const EventLine& line) {
      // An absent other company is 0 in the line, and the integer comparison relies on the row's
      // null code reading as 0 too. Cost centre and lesson type are compared as variants, null
      // included.
      return SameRow(line) && line.taker == employees_["CodigoOutEmp"].AsInteger() &&
             line.centre == Variant(employees_["CodigoCentroCusto"].Value()) &&
             line.lesson == Variant(employees_["CodigoProfTipoAula"].Value());
    });
    PrintMerged(lines);
  }

  // Compares the contract alone, not the allocation key; callers that want one key add their own
  // tests.
  bool SameRow(const EventLine& line) const {
    return line.company == employees_["CodigoEmpresa"].AsInteger() &&
           line.period == employees_["CodigoPerCalculo"].AsInteger() &&
           line.establishment == employees_["CodigoEstab"].AsInteger() &&
           line.contract == employees_["CodigoFuncContr"].AsInteger();
  }

  // The lines of the current row's contract that `accepts` takes, in the listing's order.
  template <class Accepts>
  std::vector<const EventLine*> Select(Accepts accepts) const {
    std::vector<const EventLine*> lines;
    const auto found =
        lines_by_contract_.find({employees_["CodigoEmpresa"].AsInteger(), employees_["CodigoPerCalculo"].AsInteger(),
                                 employees_["CodigoEstab"].AsInteger(), employees_["CodigoFuncContr"].AsInteger()});
    // A contract without event lines gives an empty list, and the caller then prints the headings
    // and no cells.
    if (found == lines_by_contract_.end()) return lines;
    for (std::size_t index : found->second) {
      if (accepts(events_[index])) lines.push_back(&events_[index]);
    }
    // Numbers decide first, then the event order. In one column all numbers are 0, so the event
    // order decides alone and brings lines of the same event together for PrintMerged.
    std::ranges::stable_sort(lines, [this](const EventLine* a, const EventLine* b) {
      if (std::tie(a->seq, a->seq_type) != std::tie(b->seq, b->seq_type)) {
        return std::tie(a->seq, a->seq_type) < std::tie(b->seq, b->seq_type);
      }
      return Before(*a, *b);
    });
    return lines;
  }

  void PrintHeadings() {
    for (int side = 1; side <= 2; ++side) {
      SetValues("pLadoTitulo", std::to_string(side));
      RepPrintSection(kEventHeading);
    }
    // Cells start again in the first column under new headings, wherever the previous block
    // stopped.
    column_ = 1;
  }

  // Consecutive lines of one event print as one, their amounts added; a reference of a rate or a count is the last.
  void PrintMerged(const std::vector<const EventLine*>& lines) {
    PrintHeadings();
    double amount = 0;
    double reference = 0;
    // Two lines of one event with amounts 100 and 50 and references 8 and 4 print as 150 and 12;
    // for kind 3 or 7 the reference is 4. Only neighbours merge, so the list must arrive sorted.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const EventLine& line = *lines[i];
      reference = line.reference_kind == 3 || line.reference_kind == 7 ? line.reference : reference + line.reference;
      amount += line.amount;
      if (i + 1 < lines.size() && lines[i + 1]->code == line.code) continue;
      PrintEvent(line, amount, reference);
      amount = 0;
      reference = 0;
    }
  }

  void PrintEvent(const EventLine& line, double amount, double reference) {
    // Applies to the merged amount, so an event whose lines cancel out is left out. It also leaves
    // column_ alone, so no gap appears.
    if (amount <= 0) return;
    if (!two_columns_) {
      PrintCell(line, amount, reference);
      return;
    }
    const bool earning = IsEarning(line.type);
    // Earnings belong in column 1 and the other lines in column 2. A deduction due in column 1
    // gets a blank cell before it.
    const bool blank = (column_ == 1 && !earning) || (column_ == 2 && earning);
    if (blank) PrintBlankCell();
    PrintCell(line, amount, reference);
    // After a blank cell, two cells have been printed and the next one falls in the same column as
    // before, so column_ changes only when there was no blank.
    if (!blank) column_ = column_ == 1 ? 2 : 1;
  }

  void PrintCell(const EventLine& line, double amount, double reference) {
    SetValues("R0", std::to_string(line.code));
    SetValues("R1", std::to_string(line.type));
    SetValues("R2", line.description);
    SetValues("R3", reference == 0 ? std::string() : ReferenceOf(line, reference));
    SetValues("R4", nFormatStr(kAmountMask, amount));
    RepPrintSection(kEventCell);
  }

  void PrintBlankCell() {
    // The fields still hold the previous cell's texts and would print again if they were not
    // emptied.
    for (const char* field : {"R0", "R1", "R2", "R3", "R4"}) SetValues(field, "");
    RepPrintSection(kEventCell);
  }

  std::string ReferenceOf(const EventLine& line, double reference) {
    return references_->Of({.company = line.company,
                            .contract = line.contract,
                            .event = line.code,
                            .kind = line.reference_kind,
                            .structure = line.structure},
                           employees_, reference);
  }

  // --- Totals

  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals) {
    RepEndOfPage(!EngineCanPrintSection({{kSpacer, 1}, {kTitle, 1}, {kEventHeading, 2}, {kEventCell, 1}}));
    RepPrintSection(kSpacer);
    SetValues("RTitulo", Indent() + "Resumo: " + caption);
    RepPrintSection(kTitle);
    // An employee's block gathers all the contract's lines, whatever their key; an other company's
    // block only that company's. The outer levels sum many contracts and go through PrintSummary.
    if (caption == kEmployeeCaption) {
      PrintMerged(Select([this](const EventLine& line) { return SameRow(line); }));
    } else if (caption == kOtherCompanyCaption) {
      // The closing row's contract with that other company.
      PrintMerged(Select([this](const EventLine& line) {
        return SameRow(line) && line.taker == employees_["CodigoOutEmp"].AsInteger();
      }));
    } else {
      PrintSummary(caption == kCompanyCaption);
    }
    RepPrintSection(kSpacer);
    // Has to follow the event lines, since PrintCell writes R0 to R4 as well and would overwrite
    // the first five totals.
    for (std::size_t k = 0; k < totals.size(); ++k)
      SetValues("R" + std::to_string(k), nFormatStr(kAmountMask, totals[k]));
    const bool company = breaks_->NivelAtual() == 0;
    if (company) {
      RepPrintSection(kSpacer);
      RepPrintSection(kCompanyTotals);
      RepPrintSection(kSpacer);
      PrintInssSummary(totals);
    } else {
      RepPrintSection(kLevelTotals);
    }
    if (ends_page) {
      // With a page break due, the closing line is not printed. Otherwise it prints only if it
      // still fits, and never starts a page by itself.
      RepEndOfPage(true);
    } else if (EngineCanPrintSection(kClosingLine)) {
      RepPrintSection(kClosingLine);
    }
  }

  // One line for each event of the establishment or company, its amounts and references added up.
  void PrintSummary(bool whole_company) {
    const int company = employees_["CodigoEmpresa"].AsInteger();
    const int period = employees_["CodigoPerCalculo"].AsInteger();
    const int establishment = employees_["CodigoEstab"].AsInteger();
    // Keyed by event code, so the rows come out in code order before any other sort.
    std::map<int, EventLine> summary;
    for (const EventLine& line : events_) {
      if (line.company != company || line.period != period) continue;
      if (!whole_company && line.establishment != establishment) continue;
      auto [found, added] = summary.try_emplace(line.code, line);
      if (!added) {
        const double amount = found->second.amount + line.amount;
        const double reference = found->second.reference + line.reference;
        // The latest line supplies the description, kind and contract, so both sums are worked out
        // before it overwrites the entry and are put back after. Amounts of 100, 50 and 25 end as
        // 175.
        found->second = line;
        found->second.amount = amount;
        found->second.reference = reference;
      }
    }
    std::vector<EventLine*> rows;
    for (auto& [code, line] : summary) {
      // Numbers copied from a single row's listing mean nothing across the whole summary; left in
      // place, they would disturb the last sort.
      line.seq = 0;
      line.seq_type = 0;
      rows.push_back(&line);
    }
    if (two_columns_) {
      Number(rows);
    } else if (whole_company) {
      std::ranges::stable_sort(rows, [this](const EventLine* a, const EventLine* b) { return Before(*a, *b); });
    }
    // Interleaves earnings and other lines in two columns. In one column all pairs are equal, and
    // a stable sort leaves the order as it was.
    std::ranges::stable_sort(rows, [](const EventLine* a, const EventLine* b) {
      return std::tie(a->seq, a->seq_type) < std::tie(b->seq, b->seq_type);
    });
    PrintHeadings();
    for (const EventLine* line : rows) PrintEvent(*line, line->amount, line->reference);
  }

  void PrintInssSummary(const TnTotais& totals) {
    const double accident = totals[kTotalINSSParteSat];
    const double fap = totals[kTotalINSSAcresFAP];
    // The accident total includes the FAP part, so it is shown split: 30 with a FAP of 5 prints as
    // 25 + 5, and 20 with a FAP of -5 as 25 - 5, the sign being written apart from the absolute
    // value.
    SetValues("R50", "(" + nFormatStr(kAmountMask, accident - fap) + (fap < 0 ? " - " : " + ") +
                         nFormatStr(kAmountMask, std::abs(fap)) + ")");
    // Stops at VlrTotalLiquido, position 40. The FAP total at 41 shows only inside R50.
    for (int k = kTotalSegurado; k <= 40; ++k) SetValues("R" + std::to_string(k), nFormatStr(kAmountMask, totals[k]));
    RepPrintSection(kInssSummary);
  }

  bool two_columns_ = false;
  int innermost_ = kCompany;
  int page_level_ = kCompany;
  int event_order_ = kEventByCode;
  int employee_order_ = kByCode;
  allocation::DaysDisplay display_ = allocation::DaysDisplay::kAsCalculated;
  // Empty until Load, since it is built with the end date of the first row.
  std::optional<allocation::ReferenceText> references_;
  allocation::Leaves leaves_;
  allocation::Taxes taxes_;
  allocation::ProvisionReader provisions_;
  TDataSet employees_;
  // Grows only while loading; the pointers that Select hands out while printing depend on that.
  std::vector<EventLine> events_;
  std::map<std::string, int> rows_by_key_;  // record numbers in load order
  // Holds positions in events_ and not pointers, because that vector may move its elements while
  // loading still appends.
  std::map<std::tuple<int, int, int, int>, std::vector<std::size_t>> lines_by_contract_;
  // Set only while PrintAll runs; Indent, PrintHeader and PrintTotal must not be called outside
  // it.
  TnQuebra* breaks_ = nullptr;
  // Stays at -1 when no employee level is opened, which matches no level, so all break headers
  // print as plain titles.
  int employee_level_ = -1;
  // The column the next cell falls in, 1 or 2; used by the two-column layout alone.
  int column_ = 1;
};

}  // namespace

REGISTER_REPORT(TrptAllocatedPayrollCalcRevised)
