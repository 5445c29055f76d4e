/*
 * Prints a payroll calculation listing by company, establishment, allocation key and, if asked,
 * leave situation. Print reads the options, filters the rows, prepares the readers of lines,
 * provisions and taxes, and hands a plan of levels and row order to Walk, which calls back the
 * overrides below. PrintRow fills a fresh array of slots for one contract and key, prints its
 * block, and adds slots, events and situation to the totals of every open level; PrintTotal later
 * prints those sums when a group closes. Sections take their content from named fields such as R0
 * and R1, which many sections share, so fields must be set just before the section that shows
 * them. step_ records the progress for error messages.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/income_tax.h"
#include "host/payrollbaselib/masks.h"
#include "reports/common/lesson_types.h"
#include "reports/common/level_walk.h"
#include "reports/cost-allocation/allocated-calculation/allocated_calculation.h"

namespace {

using allocation::AllocatedLines;
using allocation::DaysDisplay;
using allocation::HasProvisions;
using allocation::IsEarning;
using allocation::Key;
using allocation::Provision;
using allocation::Provisions;
using allocation::ReferenceText;
using allocation::Situation;

// Sections.
constexpr int kEmployeeHeader = 8;
constexpr int kEventHeading = 9;
constexpr int kEventLine = 10;
constexpr int kEmployeeTotals = 11;
constexpr int kClosingLine = 12;
constexpr int kEventCell = 13;
constexpr int kCaption = 14;
constexpr int kGroupTotals = 15;
constexpr int kSituationLine = 16;
constexpr int kAfterCaption = 17;

// pTipo.
constexpr int kEmployeesAndCaptions = 0;
// Any other value, such as 2, prints both the employees' blocks and the full totals of the groups.
constexpr int kTotalsOnly = 1;

// The figures of a row, and their sums in a group.
constexpr int kSlots = 55;
// A slot's number is also the number of its print field: slot 20 prints as R20. Renumbering an
// entry therefore moves its figure to another field of the layout. Numbers without a name here
// stay at zero, except those that follow the two provisions.
enum Slot {
  kEarnings = 0,
  kAdvantages = 1,
  kDeductions = 2,
  kNet = 3,
  kInssBase = 4,
  kInss13thBase = 5,
  kFgtsBase = 6,
  kFgts13thBase = 7,
  kIncomeTaxBase = 8,
  kVacationIncomeTaxBase = 9,
  kThirteenthIncomeTaxBase = 10,
  kInssContributionSalary = 11,
  kInssOtherBase = 12,
  kInformative = 13,
  kInssAmounts = 14,
  kFgtsAmounts = 15,
  kSalary = 16,
  kFamilyDependants = 17,
  kTaxDependants = 18,
  kRows = 19,
  kEmployerCost = 20,
  kInsured = 22,
  kEmployerInss = 23,
  kFinancialEntity = 24,
  kAccident = 25,
  kDirectors = 26,
  kRetirement = 27,
  kEntities = 28,
  kRecovered = 29,
  kEmployeesBase = 30,
  kDirectorsBase = 31,
  kThirteenthProvision = 32,  // then its INSS, FGTS and PIS
  kVacationProvision = 36,    // likewise
  kEmployerShare = 40,
  kEmployerShareOn13th = 41,
  kEmployerShareOnVacation = 42,
  kExemption = 49,
  kFapSurcharge = 50,
};
using Slots = std::array<double, kSlots>;

// The bases that the structures of the calculation's tax lines carry.
struct StructureSlot {
  const char* structure;
  Slot slot;
  bool adds;  // else it sets
};
// The entries that set keep the last line read: 98.03.02, 98.03.04 and 98.03.05 share one slot,
// and the latest of them replaces the others. FGTS entries have a second effect through
// IsFgtsLine, so a structure added under an FGTS slot also has its amount counted in kFgtsAmounts.
constexpr StructureSlot kStructureSlots[] = {
    {"98.02.04", kInss13thBase, true},
    {"98.02.05", kInss13thBase, true},
    {"98.02.06", kInss13thBase, true},
    {"98.01.01", kFgtsBase, true},
    {"98.01.02", kFgtsBase, true},
    {"98.01.03", kFgtsBase, true},
    {"98.01.08", kFgtsBase, true},
    {"98.01.10", kFgtsBase, true},
    {"98.01.12", kFgtsBase, true},
    {"98.01.04", kFgts13thBase, true},
    {"98.01.17", kFgts13thBase, true},
    {"98.01.05", kFgts13thBase, true},
    {"98.01.06", kFgts13thBase, true},
    {"98.01.09", kFgts13thBase, true},
    {"98.01.11", kFgts13thBase, true},
    {"98.01.13", kFgts13thBase, true},
    {"98.01.14", kFgts13thBase, true},
    {"98.03.01", kIncomeTaxBase, false},
    {"98.03.02", kVacationIncomeTaxBase, false},
    {"98.03.04", kVacationIncomeTaxBase, false},
    {"98.03.05", kVacationIncomeTaxBase, false},
    {"98.03.03", kThirteenthIncomeTaxBase, false},
    {"98.02.02", kInssOtherBase, true},
};
bool IsInssOnPay(std::string_view structure) { return structure == "98.02.01" || structure == "98.02.03"; }
// Accepts 98.02.01 to 98.02.06 and nothing deeper: the prefix takes seven characters, the eighth
// is the digit tested, and the size check must come before structure[7] is read.
bool IsInssLine(std::string_view structure) {
  return structure.starts_with("98.02.0") && structure.size() == 8 && structure[7] >= '1' && structure[7] <= '6';
}
bool IsFgtsLine(std::string_view structure) {
  return std::ranges::any_of(kStructureSlots, [&](const StructureSlot& entry) {
    return entry.structure == structure && (entry.slot == kFgtsBase || entry.slot == kFgts13thBase);
  });
}

// The slots whose totals print as counts.
bool IsCount(int slot) { return slot == kFamilyDependants || slot == kTaxDependants || slot == kRows; }

struct EventSum {
  int type = 0;
  int code = 0;
  std::string description;
  double amount = 0;
  double reference = 0;  // of the events whose references add up
};

// One such object exists for each open level. The map order matters for events: it is the listing
// order when oqEvento asks for no other.
struct Totals {
  std::map<int, EventSum> events;  // by code
  std::map<int, int> situations;   // rows by situation code
  Slots slots{};
};

// One cell of the two-column listing.
struct Cell {
  int key = 0;  // 2j for the j-th earning, 2j + 1 for the j-th deduction
  int type = 0;
  std::string code;
  std::string description;
  std::string reference;
  std::string amount;
};

// The payroll calculation listing by allocation key.
class TrptAllocatedPayrollCalc final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  explicit TrptAllocatedPayrollCalc(TkolReport& report) : TkolBaseDll(report) { OfferLessonTypesToTeachers(Params()); }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    // Stays outside the try block, so an error raised here carries no step number.
    if (!allocation::HeadOfficesPresent(Params())) return;
    step_ = "1.1";
    try {
      Print();
    } catch (const Exception& error) {
      throw Exception(AtStep(step_, error.what()));
    }
  }

 private:
  struct Options {
    int type = 0;        // pTipo
    int page_level = 1;  // pQuebraPagina: 0 none, 1 company ... 4 situation
    bool by_situation = false;
    int event_order = 0;  // oqEvento
    int row_order = 0;    // poStep_1
    bool totals_apart = false;
    bool two_columns = false;
  };

  // The order of the steps matters: Plan and SetPageFields need the options, the first row is read
  // for dates and rate only after the filter is in force, and PrintHeader needs the lines reader
  // and the level count before Walk starts.
  void Print() {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    ReadOptions();
    provisions_ = {};
    taxes_ = {};
    FilterTheActivePeriod(rows);
    rows.First();
    // The filter may have left nothing, and the code below reads the first row.
    if (rows.IsEmpty()) return;
    lines_.emplace(Params());
    references_.emplace(static_cast<DaysDisplay>(StrToIntDef(RepParam("pHoraDia"), 1)), rows,
                        rows["DataFinalFolha"].AsDateTime());
    step_ = "1.4";
    // Taken once from the first row. It divides amounts only as they are printed; slots and event
    // sums stay undivided, so they can be added up without rounding or scaling twice.
    rate_ = allocation::RateOf(Params(), rows);
    step_ = "1.5";
    // PrintRow stores the names of the other situations as it meets them but skips code 1, whose
    // name comes from here.
    situation_names_[1] = "Trabalhando";
    SetPageFields(rows);
    Walk(Report(), rows, Plan(rows));
  }

  void ReadOptions() {
    // Text that is no integer falls back to the default, so a blank pQuebraPagina breaks pages by
    // company.
    options_.type = StrToIntDef(RepParam("pTipo"), 0);
    options_.page_level = StrToIntDef(RepParam("pQuebraPagina"), 1);
    options_.by_situation = StrToIntDef(RepParam("pQuebraSituacao"), 0) == 2;
    options_.event_order = StrToIntDef(RepParam("oqEvento"), 0);
    options_.row_order = StrToIntDef(RepParam("poStep_1"), 0);
    options_.totals_apart = RepParam("pSepAnSi") == "1";
    options_.two_columns = Trim(RepParam("pProvDescColSepar")) == "1";
  }

  // One company chosen: its rows are those of the chosen period alone.
  void FilterTheActivePeriod(TDataSet& rows) {
    // Blank or non-numeric text counts as 0, which means all companies and lifts the filter. With
    // a company chosen, a period that is no integer raises an error instead, as StrToInt has no
    // default.
    if (StrToIntDef(Trim(RepParam("pCodigoEmpresa")), 0) == 0) {
      rows.SetFiltered(false);
      return;
    }
    rows.SetFilter("CodigoPerCalculo = " + std::to_string(StrToInt(RepParam("pCodigoPerCalculo"))));
    rows.SetFiltered(true);
  }

  WalkPlan Plan(const TDataSet& rows) {
    // The closures hold a reference to the rows and read whichever row is current when the walk
    // calls them, so the data set must outlive the plan.
    Levels levels;
    // A caption follows from the codes of its level and of those outside it, which are thus its key.
    const auto code = [&rows](const char* column) { return [&rows, column] { return rows[column].AsString(); }; };
    levels.push_back({.kind = LevelKind::kCompany,
                      .caption = " Empresa: ",
                      .total_caption = "Total da Empresa: ",
                      .key = code("CodigoEmpresa"),
                      .description = [&rows] { return NomeEmpresa(rows["CodigoEmpresa"].AsInteger(), true); }});
    levels.push_back({.kind = LevelKind::kEstablishment,
                      .caption = " Filial: ",
                      .total_caption = "Total da Filial: ",
                      .key = code("CodigoEstab"),
                      .description = [&rows] { return EstablishmentCaption(rows); }});
    levels.push_back({.caption = " Rateio: ",
                      .total_caption = "Total do Rateio: ",
                      .key = [&rows] { return Key::Caption(rows); },
                      .description = [&rows] { return Key::Caption(rows); }});
    if (options_.by_situation) {
      levels.push_back({.caption = " Situação: ",
                        .total_caption = "Total da Situação: ",
                        .key = code("CodigoSit"),
                        .description = [this, &rows] { return SituationCaption(rows); }});
    }
    // The descriptions already contain the codes, as in "3 Name CNPJ/CPF: ...".
    for (Level& level : levels) level.shows_key = false;
    // Codes 0 to 2 keep the companies in code order; 3 to 5, and any other, order them by name.
    const int row_order = options_.row_order;
    // Code 7, for example, orders companies by name and adds no order for the employees, since
    // none of the tests below matches it.
    const bool company_by_name = row_order < 0 || row_order > 2;
    RowOrder order = company_by_name ? RowOrder{ByName("NomeEmpresa"), "CodigoEmpresa", "CodigoPerCalculo"}
                                     : RowOrder{"CodigoPerCalculo", "CodigoEmpresa"};
    // The lesson type is a part of the key too: without it, a key's rows would fall into several groups and totals.
    order = order + RowOrder{"CodigoEstab", "CodigoOutEmp", "CodigoCentroCusto", "CodigoProfTipoAula"};
    // The order must follow the levels from the outside in, with the employee's column last. If
    // the name came before CodigoSit, the rows of one situation would be scattered within the key
    // and its group would open and close repeatedly.
    if (options_.by_situation) order = order + RowOrder{"CodigoSit"};
    if (row_order == 0 || row_order == 3) order = order + RowOrder{"CodigoFuncContr"};
    if (row_order == 1 || row_order == 4) order = order + RowOrder{ByName("NomeFunc")};
    if (row_order == 2 || row_order == 5) order = order + RowOrder{"Chapeira"};
    WalkPlan plan{.levels = std::move(levels), .order = std::move(order)};
    // Counted from the plan because `levels` has been moved from. The count is 3, or 4 with the
    // situation level, so a page break asked for at level 4 is cut to 3 when there is no such
    // level.
    level_count_ = static_cast<int>(plan.levels.size());
    plan.page_level = std::clamp(options_.page_level, 0, level_count_);
    plan.company_header = CompanyHeader::kNever;
    return plan;
  }

  static std::string EstablishmentCaption(const TDataSet& rows) {
    const int company = rows["CodigoEmpresa"].AsInteger();
    const int establishment = rows["CodigoEstab"].AsInteger();
    TDataSet name =
        ExecutarSQL("CalculoRateio11", TParams{{"pCodigoEmpresa", company}, {"pCodigoEstab", establishment}});
    return std::to_string(establishment) + " " + name["NomeEstab"].AsString() + " CNPJ/CPF: " +
           PegarValorCampo("ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = :0 and CODIGOESTAB = :1", {company, establishment})
               .AsString();
  }

  std::string SituationCaption(const TDataSet& rows) {
    // A row without a situation gets this fixed caption and no lookup.
    if (rows["CodigoSit"].IsNull()) return "0000 - Trabalhando";
    const int code = rows["CodigoSit"].AsInteger();
    return FormatFloat("0000", code) + " - " + SituationName(code);
  }

  std::string SituationName(int code) {
    // The list is read on the first call and kept, so later captions search it without another
    // query.
    if (!situation_list_) situation_list_ = ExecutarSQL("select CodigoSit, DescrSit from Situacao order by CodigoSit");
    return situation_list_->Lookup("CodigoSit", {code}, "DescrSit").AsString();
  }

  // Called once before the walk for the first page and again from BeforeNewHeaders. Breaks at
  // levels 2 to 4 give the page the row's own establishment registration; at 0 or 1 a page can
  // span establishments, so it shows that of the head office.
  void SetPageFields(const TDataSet& row) {
    const int company = row["CodigoEmpresa"].AsInteger();
    SetValues("pNomeEmpresa", NomeEmpresa(company, true));
    const int page_level = options_.page_level;
    const bool own_establishment = page_level >= 2 && page_level <= 4;
    SetValues("pInscricaoFederal", "CNPJ/CPF: " + (own_establishment ? row["InscrFederal"].AsString()
                                                                     : allocation::HeadOfficeRegistration(company)));
  }

  // --- The walk

  void PrintHeader(const Group& group) override {
    SetValues("R0", group.level.caption + group.description);
    // The captions that open here stay on one page with the first employee's block under them.
    if (options_.type != kTotalsOnly) {
      // When a group opens, the levels inside it open too: with 4 levels and group 2 opening, 4 -
      // 2 + 1 = 3 captions must fit. With totals only there is no employee's block to keep
      // together, so the test is skipped.
      const int captions = level_count_ - group.number + 1;
      const int most = lines_->MostLinesOfOneColumn(DataSet());
      RepEndOfPage(!EngineCanPrintSection({{kCaption, captions},
                                           {kClosingLine, 1},
                                           {kEventHeading, 1},
                                           {kEmployeeHeader, 1},
                                           {kEmployeeTotals, 1},
                                           {kEventLine, most}}));
    }
    RepPrintSection(kCaption);
  }

  // Prepares the state that PrintTotal reads when one or more groups close together: which total
  // comes first, and which group is the outermost.
  void BeforeTotals(const Group& outermost) override {
    first_in_pass_ = true;
    outermost_closing_ = outermost.number;
  }

  void BeforeNewHeaders(int /*outermost_level*/) override { SetPageFields(DataSet()); }

  void PrintRow() override {
    TDataSet& row = DataSet();
    // PrintTotal compares this count with the record count to tell whether the last row has been
    // printed.
    ++rows_walked_;
    const Key key = Key::Of(row);
    const bool allocated = key.Allocated();
    Slots slots{};
    double family_allowance = 0;
    double pis = 0;

    // The leave situation.
    const Situation situation = leaves_.At(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                                           row["DataFinalFolha"].AsDateTime());
    // Tested before the code is counted or used as a key of the name map; a code outside 1 to 4999
    // ends the print.
    if (situation.code < 1 || situation.code > 4999) {
      throw Exception("Índice fora dos limites: situação " + std::to_string(situation.code));
    }
    if (situation.code != 1) situation_names_[situation.code] = situation.name;
    step_ = "1.61";
    for (Totals& totals : OpenTotals()) ++totals.situations[situation.code];
    // R0 and R1 hold the situation and salary for the employee's header. The event lines reuse
    // both fields, so the header has to be printed before the loop over the lines.
    SetValues("R0", situation_names_[situation.code]);
    SetValues("R1", nFormatStr(kAmountMask, row["ValorSal"].AsFloat() / rate_));

    AllocatedLines& lines = *lines_;
    // Selects the lines that everything below reads through lines.Lines(), including the search
    // for the net pay in PrintDependants.
    const bool found = lines.Select(row, key);
    PrintDependants(lines, row, slots);
    if (options_.type != kTotalsOnly) PrintEmployeeHeader(row);

    step_ = "3";
    if (found && options_.type != kTotalsOnly) {
      RepPrintSection(kEventHeading);
      RepPrintSection(kEventHeading);
    }
    std::vector<Cell> cells;
    int earnings = -1;
    int deductions = -1;
    for (auto& line : lines.Lines().Rows()) {
      const int code = line["CodigoEvento"].AsInteger();
      const double amount = lines.Amount(allocated);
      // Codes from here on are the calculation's own totals: they fill slots but are neither
      // listed nor summed as events.
      if (code >= kFirstTotalEvent) {
        SetTotalSlot(code, amount, slots);
        continue;
      }
      const int procedure = line["CodigoProced"].AsInteger();
      // Both sums serve the employer's cost further down: the family allowance is taken out of the
      // advantages, and the PIS is added.
      if (procedure == kFamilyAllowanceProcedure) {
        family_allowance += amount;
      } else if (procedure == kPisProcedure) {
        pis += amount;
      }
      AddBase(line["CodigoEstrut"].AsString(), lines.Base(allocated), amount, slots);
      step_ = "4";
      const int type = line["TipoEvento"].AsInteger();
      if (type == 4) slots[kInformative] += amount;
      const double reference = lines.Reference(allocated);
      const bool reference_adds = line["ReferEventoEv"].AsInteger() == 1;
      // Adding to all open levels at once means that no group has to be read again when it closes.
      // References such as hours add up only for events marked for it; for others the sum stays 0
      // and prints blank.
      for (Totals& totals : OpenTotals()) {
        EventSum& sum = totals.events[code];
        sum.type = type;
        sum.code = code;
        sum.description = line["DescrEvento"].AsString();
        sum.amount += amount;
        if (reference_adds) sum.reference += reference;
      }
      // Skipped only now: a line with a zero amount still has to contribute its base and its
      // reference to the sums above.
      if (amount == 0) continue;
      const std::string reference_text = references_->Of(line, row, reference);
      if (options_.two_columns) {
        const bool earning = IsEarning(type);
        // Earnings get 0, 2, 4 and the rest 1, 3, 5, so sorting by key pairs the first earning
        // with the first deduction. Every type that IsEarning refuses goes to the deductions'
        // side.
        cells.push_back({.key = earning ? 2 * ++earnings : 2 * ++deductions + 1,
                         .type = type,
                         .code = std::to_string(code),
                         .description = line["DescrEvento"].AsString(),
                         .reference = reference_text,
                         .amount = nFormatStr(kAmountMask, amount / rate_)});
      } else {
        SetValues("R43", std::to_string(code));
        SetValues("R44", std::to_string(type));
        SetValues("R45", line["DescrEvento"].AsString());
        SetValues("R0", reference == 0 ? "" : reference_text);
        SetValues("R1", nFormatStr(kAmountMask, amount / rate_));
        if (options_.type != kTotalsOnly) RepPrintSection(kEventLine);
      }
    }
    // The cells wait until all lines are read, since earnings and deductions alternate on paper
    // but not in the data.
    if (options_.two_columns && options_.type != kTotalsOnly) PrintCells(std::move(cells));
    // Both parts come from the lines, so this sum needs the finished loop, and it must precede
    // PrintEmployeeTotals, which prints it as R4.
    slots[kInssBase] = slots[kInssContributionSalary] + slots[kInssOtherBase];

    if (HasProvisions(row["CodigoTipoCalc"].AsInteger())) AddProvisions(row, key, slots);
    step_ = "5";
    // Provisions are already in the slots, as this block shows them. The row count, salary, taxes
    // and employer's cost are filled afterwards, because they appear only in the totals of the
    // groups.
    PrintEmployeeTotals(slots);
    slots[kRows] = 1;
    slots[kSalary] = row["ValorSal"].AsFloat();
    AddTaxes(row, key, slots);
    // Needs the taxes just added. With earnings of 3000, advantages of 100 that include 60 of
    // family allowance, FGTS of 240, PIS of 30 and taxes of 800, the cost is 3000 + 40 + 240 + 30
    // + 800 = 4110.
    slots[kEmployerCost] = slots[kEarnings] + (slots[kAdvantages] - family_allowance) + slots[kFgtsAmounts] + pis +
                           slots[kEmployerInss] + slots[kFinancialEntity] + slots[kAccident] + slots[kDirectors] +
                           slots[kRetirement] + slots[kEntities];
    for (Totals& totals : OpenTotals()) {
      for (int k = 0; k < kSlots; ++k) totals.slots[k] += slots[k];
    }
  }

  // The dependants, from the net pay's line of the key: its base and reference are whole.
  void PrintDependants(AllocatedLines& lines, const TDataSet& row, Slots& slots) {
    // The defaults come first, since fields keep their last value: without them, an employee with
    // no net pay line or no dependants would show the figures of the one before.
    SetValues("pDepIR", "00");
    SetValues("pDepSF", "00");
    SetValues("pValorDeducaoIR", "0,00");
    TDataSet& found = lines.Lines();
    if (!found.Locate("CodigoEvento", {kNetPayEvent})) return;
    const double base = found["BaseEvento"].AsFloat();
    const double reference = found["ReferEvento"].AsFloat();
    // On the net pay's line the reference holds the count of dependants for the family allowance,
    // and the base that for income tax.
    slots[kFamilyDependants] = reference;
    slots[kTaxDependants] = base;
    if (base > 0) {
      SetValues("pDepIR", FormatFloat("#####", base));
      SetValues("pValorDeducaoIR",
                FormatFloat("#,##0.00", base * GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime())));
    }
    if (reference > 0) SetValues("pDepSF", FormatFloat("#####", reference));
    // Locate moved the cursor to the net pay; this puts it back on the first line for the loop in
    // PrintRow.
    found.First();
  }

  // Ends the page first if the whole block, sized by its longer column of events, does not fit on
  // what is left of it.
  void PrintEmployeeHeader(const TDataSet& row) {
    const int most = lines_->MostLinesOfOneColumn(row);
    RepEndOfPage(
        !EngineCanPrintSection({{kEventHeading, 1}, {kEmployeeHeader, 1}, {kEmployeeTotals, 1}, {kEventLine, most}}));
    RepPrintSection(kClosingLine);
    RepPrintSection(kEmployeeHeader);
  }

  static void SetTotalSlot(int code, double amount, Slots& slots) {
    switch (code) {
      case kTotalEarningsEvent: slots[kEarnings] = amount; break;
      case kTotalAdvantagesEvent: slots[kAdvantages] = amount; break;
      case kTotalDeductionsEvent: slots[kDeductions] = amount; break;
      case kNetPayEvent: slots[kNet] = amount; break;
      // The names exist twice: allocation:: gives the event's code, Slot:: the position in the
      // array.
      case allocation::kEmployerShare: slots[Slot::kEmployerShare] = amount; break;
      case allocation::kEmployerShareOn13th: slots[Slot::kEmployerShareOn13th] = amount; break;
      case allocation::kEmployerShareOnVacation: slots[Slot::kEmployerShareOnVacation] = amount; break;
      default: break;
    }
  }

  static void AddBase(std::string_view structure, double base, double amount, Slots& slots) {
    if (IsInssOnPay(structure)) {
      // The two structures are not added together: bases of 2500 and 3000 give 3000, not 5500.
      slots[kInssContributionSalary] = std::max(slots[kInssContributionSalary], base);
    }
    // Each structure occurs once in the table, so at most one entry applies. The slots of the
    // table take the base, while the two sums after the loop take the amount.
    for (const StructureSlot& entry : kStructureSlots) {
      if (entry.structure != structure) continue;
      slots[entry.slot] = entry.adds ? slots[entry.slot] + base : base;
    }
    if (IsInssLine(structure)) slots[kInssAmounts] += amount;
    if (IsFgtsLine(structure)) slots[kFgtsAmounts] += amount;
  }

  void AddProvisions(const TDataSet& row, const Key& key, Slots& slots) {
    const Provisions provisions = provisions_.Of(row, key);
    // Writes four neighbouring slots, so 32 to 35 and 36 to 39 must stay in the order month, INSS,
    // FGTS, PIS. A missing provision leaves its four slots at zero.
    const auto set = [&slots](int first, const std::optional<Provision>& provision) {
      if (!provision) return;
      slots[first] = provision->month;
      slots[first + 1] = provision->inss;
      slots[first + 2] = provision->fgts;
      slots[first + 3] = provision->pis;
    };
    set(kThirteenthProvision, provisions.thirteenth);
    set(kVacationProvision, provisions.vacation);
  }

  void PrintEmployeeTotals(const Slots& slots) {
    for (int k = 0; k < kSlots; ++k) {
      // Only R0 to R11 and R32 to R42 belong to the employee's block; a slot outside these ranges
      // needs a wider test here to be shown in it.
      if (k <= 11 || (k >= 32 && k <= 42))
        SetValues("R" + std::to_string(k), nFormatStr(kAmountMask, slots[k] / rate_));
    }
    if (options_.type != kTotalsOnly) RepPrintSection(kEmployeeTotals);
  }

  void AddTaxes(const TDataSet& row, const Key& key, Slots& slots) {
    const allocation::TaxSums taxes = taxes_.Of(row, key);
    slots[kInsured] += taxes.insured;
    slots[kEmployerInss] += taxes.employer;
    slots[kFinancialEntity] += taxes.financial;
    slots[kAccident] += taxes.accident;
    slots[kDirectors] += taxes.director;
    slots[kRetirement] += taxes.retirement;
    slots[kEntities] += taxes.entities;
    slots[kRecovered] += taxes.recovered;
    slots[kExemption] += taxes.exemption;
    slots[kFapSurcharge] += taxes.fap;
    slots[kEmployeesBase] += taxes.employees_base;
    slots[kDirectorsBase] += taxes.directors_base;
  }

  // Earnings on the left, deductions on the right; where one side runs out, the other's cells keep their side.
  void PrintCells(std::vector<Cell> cells) {
    // With one earning and three deductions the keys are 0, 1, 3, 5. Cells 0 and 1 fill the first
    // line; key 3 then meets the left side, so the gap begins, and 3 and 5 are each preceded by a
    // blank cell that holds the left side.
    std::ranges::stable_sort(cells, {}, &Cell::key);
    int side = 1;
    bool gap = false;
    for (const Cell& cell : cells) {
      if (cell.amount.empty()) continue;
      // Once set, the gap stays: only one side has cells left, and `side` no longer needs to
      // change.
      if (!gap) gap = (side == 1 && cell.key % 2 == 1) || (side == 2 && cell.key % 2 == 0);
      if (gap) PrintCell({});
      PrintCell(cell);
      if (!gap) side = side == 1 ? 2 : 1;
    }
  }

  void PrintCell(const Cell& cell) {
    SetValues("R1", cell.code);
    // A blank cell has type 0, which must not be printed. All five fields are written each time,
    // so nothing of the previous cell shows through.
    SetValues("R2", cell.code.empty() ? "" : std::to_string(cell.type));
    SetValues("R3", cell.description);
    SetValues("R4", cell.reference);
    SetValues("R5", cell.amount);
    RepPrintSection(kEventCell);
  }

  // --- Totals

  void PrintTotal(const Group& group, const Totals& totals) override {
    const bool last_row = rows_walked_ == DataSet().RecordCount();
    // Applies only to the first total of a closing, so the totals that close together are set
    // apart from the employees but not from one another.
    if (options_.type == 2 && first_in_pass_ && options_.totals_apart) {
      RepPrintSection(kClosingLine);
      SetCSLIsPageEnd(true);
    }
    first_in_pass_ = false;
    if (options_.type != kEmployeesAndCaptions) RepPrintSection(kClosingLine);
    SetValues("R0", group.level.total_caption + group.description);
    RepPrintSection(kCaption);
    RepPrintSection(kAfterCaption);
    if (options_.type != kEmployeesAndCaptions) {
      RepPrintSection(kEventHeading);
      RepPrintSection(kEventHeading);
      step_ = "6.1.6";
      PrintGroupEvents(totals);
      step_ = "6.5";
      SetValues("R1", "");
      SetValues("R2", "Por situação:");
      SetValues("R3", "");
      RepPrintSection(kSituationLine);
    }
    step_ = "6.6";
    // situation_names_ has an entry for each code counted, since PrintRow stores the name of every
    // code but 1. With pTipo 0 the fields are set but no line is printed.
    for (const auto& [code, count] : totals.situations) {
      if (count == 0) continue;
      SetValues("R1", std::to_string(code));
      SetValues("R2", situation_names_[code]);
      SetValues("R3", std::to_string(count));
      if (options_.type != kEmployeesAndCaptions) RepPrintSection(kSituationLine);
    }
    step_ = "6.7";
    PrintSlotTotals(totals.slots);
    // Only the outermost group that closes within the page-break depth ends the page, and never after the last row.
    if (group.number <= options_.page_level && group.number == outermost_closing_ && !last_row) {
      RepPrintSection(kClosingLine);
    }
  }

  void PrintGroupEvents(const Totals& totals) {
    // Pointers into the map are enough, as the totals do not change while they are printed. Events
    // whose amounts cancel out to 0 are left out.
    std::vector<const EventSum*> events;
    for (const auto& [code, sum] : totals.events) {
      if (sum.amount != 0) events.push_back(&sum);
    }
    // The events come from the map in code order, and the stable sorts keep that order among equal
    // names or types; other values of oqEvento leave it as it is.
    if (options_.event_order == 1) {
      std::ranges::stable_sort(events, [](const EventSum* a, const EventSum* b) {
        return CompareNames(a->description, b->description) < 0;
      });
    } else if (options_.event_order == 2) {
      std::ranges::stable_sort(events, {}, [](const EventSum* sum) { return sum->type; });
    }
    const std::string centesimal = DataSet()["HoraCent"].AsString();
    const auto reference = [&](const EventSum& sum) {
      return sum.reference == 0 ? std::string() : FormatTime(std::trunc(sum.reference), centesimal, "000000");
    };
    if (!options_.two_columns) {
      for (const EventSum* sum : events) {
        // Without separate columns the same section is printed in plain listing order, with no
        // blank cells.
        PrintCell({.type = sum->type,
                   .code = std::to_string(sum->code),
                   .description = sum->description,
                   .reference = reference(*sum),
                   .amount = nFormatStr(kAmountMask, sum->amount / rate_)});
      }
      return;
    }
    std::vector<Cell> cells;
    int earnings = -1;
    int deductions = -1;
    for (const EventSum* sum : events) {
      // The keys are numbered after the sort, so the chosen order holds within each of the two
      // sides.
      cells.push_back({.key = IsEarning(sum->type) ? 2 * ++earnings : 2 * ++deductions + 1,
                       .type = sum->type,
                       .code = std::to_string(sum->code),
                       .description = sum->description,
                       .reference = reference(*sum),
                       .amount = nFormatStr(kAmountMask, sum->amount / rate_)});
    }
    PrintCells(std::move(cells));
  }

  void PrintSlotTotals(const Slots& slots) {
    double net_inss = 0;
    for (int k = 0; k < kSlots; ++k) {
      const double total = slots[k];
      SetValues("R" + std::to_string(k), IsCount(k) ? std::to_string(static_cast<long long>(std::llround(total)))
                                                    : nFormatStr(kAmountMask, total / rate_));
      // The net INSS adds these and takes off what was recovered or exempt: insured 500 and
      // employer 1000, less 200 recovered, give 1300.
      if (k == kEmployerInss || k == kInsured || k == kAccident || k == kDirectors || k == kRetirement ||
          k == kEntities) {
        net_inss += total;
      } else if (k == kRecovered || k == kExemption) {
        net_inss -= total;
      }
    }
    SetValues("RLiquid", nFormatStr(kAmountMask, net_inss / rate_));
    SetValues("pValorDeducaoIR",
              nFormatStr(kAmountMask, std::llround(slots[kTaxDependants]) *
                                          GetDeducaoPorDependenteIRRF(DataSet()["DataPgto"].AsDateTime())));
    if (options_.type == kEmployeesAndCaptions) return;
    // The accident slot already includes the FAP surcharge, so the two are split for display: 300
    // with a surcharge of 100 shows as 200 + 100, and 300 with -50 as 350 - 50.
    const double accident = slots[kAccident];
    const double fap = slots[kFapSurcharge];
    // Replaces the plain R50 that the loop has set for the surcharge's slot, so it must stay after
    // the loop.
    SetValues("R50", "(" + nFormatStr(kAmountMask, (accident - fap) / rate_) + (fap < 0 ? " - " : " + ") +
                         nFormatStr(kAmountMask, std::abs(fap) / rate_) + ")");
    RepPrintSection(kGroupTotals);
  }

  Options options_;
  std::string step_;
  double rate_ = 1;
  // Optional because it is built in Print from the parameters; the overrides may use it only
  // during the walk.
  std::optional<AllocatedLines> lines_;
  int level_count_ = 0;
  std::optional<ReferenceText> references_;
  allocation::Leaves leaves_;
  allocation::Taxes taxes_;
  allocation::ProvisionReader provisions_;
  std::optional<TDataSet> situation_list_;
  std::map<int, std::string> situation_names_;
  int rows_walked_ = 0;
  bool first_in_pass_ = false;
  // Number of the outermost group in the current closing, where 1 is the company.
  int outermost_closing_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptAllocatedPayrollCalc)
