// The calculation listing by event, model 01: each employee's calculated events, one line each or earnings and
// deductions side by side, with the employee's bases, net pay, provisions, termination cause and income-tax
// dependants; and for each company, establishment and unit (and on request the employees' situation) the employees by
// situation and the totals of all their figures with the net of the social-security guide.
#include "reports/common/monthly_salary.h"
#include "reports/event-listings/event-calculation/event_listing.h"
#include "reports/event-listings/two-column/two_column_events.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kColumnTitles = 9;
constexpr int kEventLine = 10;
constexpr int kEmployeeSummary = 11;
constexpr int kHalfLine = 13;
constexpr int kTitle = 14;
constexpr int kLevelTotals = 15;

// The figures of an employee that the levels add up, printed as R0 to R48. The stored INSS sums also fill two numbers
// beyond them, which this listing does not show.
constexpr int kPrintedSlots = 49;
using Slots = std::array<double, kFapSlot + 1>;

enum Slot {
  kEarnings = 0,  // total 5021 with 5022; the levels add 5021 alone
  kAdvantages = 1,
  kDeductions = 2,
  kNet = 3,
  kInssPay = 4,             // kInssBase + kVacationInssBase + kThirteenthInssBase
  kThirteenthInssBase = 5,  // bases of 98.02.04 to 06
  kFgtsBase = 6,
  kIncomeTaxBase = 8,  // bases of 98.03.01 to 06
  kInssBase = 11,      // the greatest base of 98.02.01 and 03
  kVacationInssBase = 12,
  kInformative = 13,  // events of type 4
  kInssWithheld = 14,
  kFgts = 15,
  kSalary = 16,
  kEmployees = 19,
  kGross = 20,  // 5021 and 5022
  kInsured = 22,
  kEmployerPart = 23,
  kAccident = 25,
  kDirectorsAndSelfEmployed = 26,
  kAccidentExtra = 27,
  kOtherEntities = 28,
  kGuideDeductions = 29,
  kIncomeTaxWithheld = 46,
};

// Earnings of the FGTS base, of the month and of the 13th salary alike.
bool IsFgtsStructure(std::string_view structure) {
  return InList(structure, {"98.01.01", "98.01.02", "98.01.03", "98.01.04", "98.01.05", "98.01.06", "98.01.08",
                            "98.01.09", "98.01.10", "98.01.11", "98.01.12", "98.01.13", "98.01.14", "98.01.17"});
}

bool IsIncomeTaxStructure(std::string_view structure) {
  return InList(structure, {"98.03.01", "98.03.02", "98.03.03", "98.03.04", "98.03.05", "98.03.06"});
}

struct Totals {
  std::map<int, int> situations;  // Employees by situation, in code order.
  Slots slots{};
};

class TrptEventCalculationModelOne final : public EventListing<Totals> {
 public:
  using EventListing::EventListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  // Whether the employee's block of the row fits on the page under `headings` level headings.
  bool EmployeeFits(const TDataSet& row, int headings);
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  void AddEvents(Slots& slots, const TDataSet& row);
  std::string Name(const Group& group) const;
  std::string TerminationCause(const TDataSet& row);

  TwoColumnEvents columns_;
  TDataSet causes_;
};

void TrptEventCalculationModelOne::ImprimirInterno() {
  // The main query holds the chosen payroll only: the period named, and the other companies' of its month and type.
  const bool rows = Prepare({.company = 1, .accounting_place = false, .page_break_none = true}, /*company_number=*/3,
                            [](ListingOptions& options) {
                              // Employees go by name or by code; no other order.
                              if (options.employee_order != EmployeeSort::kByName) {
                                options.employee_order = EmployeeSort::kByCode;
                              }
                            });
  if (rows) WalkEmployees();
}

std::string TrptEventCalculationModelOne::Name(const Group& group) const {
  if (KindOf(group).kind != ListingLevelKind::kEstablishment) return group.description;
  return group.description + " - CNPJ/CPF: " + Column("InscrFederal").AsString();
}

void TrptEventCalculationModelOne::PrintHeader(const Group& group) {
  const TDataSet& row = DataSet();
  if (group.level.kind == LevelKind::kCompany) {
    // A company that follows another is named by its code and name until its first employee has printed.
    if (group.reopened) {
      SetValues("pEmpresaNome", FormatFloat("0000", StrToFloatDef(group.key, 0)) + "-" + group.description);
    }
    SetValues("pInscricaoFederal", RegistrationLine(row, false));
    return;
  }
  SetValues("R0", HeaderCaption(KindOf(group).kind) + group.key + " " + Name(group));
  SetValues("pInscricaoFederal", RegistrationLine(row, OwnRegistration()));
  // A heading goes to a new page with its first employee, rather than stay alone at the foot of this one.
  RepEndOfPage(!EmployeeFits(row, /*headings=*/1));
  RepPrintSection(kTitle);
}

bool TrptEventCalculationModelOne::EmployeeFits(const TDataSet& row, int headings) {
  return EngineCanPrintSection({{kTitle, headings},
                                {kEmployeeHeader, 1},
                                {kColumnTitles, 1},
                                {kEventLine, events_->LineCount(row, options_.two_columns)},
                                {kEmployeeSummary, 1},
                                {kSeparator, 1}});
}

constexpr char kCauseSql[] =
    " select CodigoCausa from Rescisao where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr"
    " and Complementar = :pComplementar order by 1 ";
constexpr int kMainTermination = 1;  // Complementar of a contract's own termination; supplements follow it

// "CD: 02" for an employee dismissed with a termination stored; empty otherwise.
std::string TrptEventCalculationModelOne::TerminationCause(const TDataSet& row) {
  if (row["DataDem"].IsNull()) return "";
  CarregarSQL(causes_, kCauseSql,
              TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].AsInteger()},
                      {"pCodigoFuncContr", row["CodigoFuncContr"].AsInteger()},
                      {"pComplementar", kMainTermination}});
  if (causes_.IsEmpty()) return "";
  return "CD: " + FormatFloat("00", causes_.Fields(0).AsInteger());
}

void TrptEventCalculationModelOne::PrintRow() {
  TDataSet& row = DataSet();
  const int situation = CountEmployee();
  SetValues("R45", TerminationCause(row));
  SetValues("R0", situations_.Description(situation));

  const bool has_events = events_->Select(row);
  const Dependants dependants = DependantsOf(events_->Lines());
  SetValues("pDepIR", "00");
  SetValues("pValorIRRF", "0,00");
  if (dependants.found && dependants.income_tax > 0) {
    SetValues("pDepIR", FormatFloat("#####", dependants.income_tax));
    SetValues("pValorIRRF", nFormatStr(kAmountMask, dependants.income_tax *
                                                        GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime())));
  }
  if (has_events || options_.employees_without_events) {
    RepEndOfPage(!EmployeeFits(row, /*headings=*/0));
    RepPrintSection(kSeparator);
    RepPrintSection(kEmployeeHeader);
  }
  if (options_.employees_without_events && has_events) {
    SetValues("pTotais", "0");
    RepPrintSection(kColumnTitles);
    RepPrintSection(kColumnTitles);
  }
  columns_.Clear();
  SetValues("R13", "0,00");
  Slots slots{};
  AddEvents(slots, row);
  if (options_.two_columns) columns_.Print(*this, kHalfLine);
  slots[kInssPay] = slots[kInssBase] + slots[kVacationInssBase] + slots[kThirteenthInssBase];

  const int calculation_type = row["CodigoTipoCalc"].AsInteger();
  if (calculation_type == 1 || calculation_type == 3 || calculation_type == 6) side_.SetProvisions(row, slots);
  for (int slot = 0; slot <= 10; ++slot) SetValues("R" + std::to_string(slot), Money(slots[slot], rate_));
  for (int slot = kFirstProvisionSlot; slot < kFirstProvisionSlot + 8; ++slot) {
    SetValues("R" + std::to_string(slot), Money(slots[slot], rate_));
  }
  SetValues("R40", Money(row["ValorSal"].AsFloat(), rate_));
  if (options_.employees_without_events || dependants.found) RepPrintSection(kEmployeeSummary);

  slots[kEmployees] = 1;
  slots[kSalary] = MonthlySalaryOf(row);
  side_.AddInss(row, slots);
  slots[kGross] = slots[kEarnings];
  SetValues("R14", nFormatStr(kAmountMask, slots[kGross]));
  for (Totals& totals : OpenTotals()) {
    for (int slot = 0; slot < kPrintedSlots; ++slot) totals.slots[slot] += slots[slot];
    totals.slots[kEarnings] -= slots[kAdvantages];
  }
  SetPageHeader(*this, row);
}

void TrptEventCalculationModelOne::AddEvents(Slots& slots, const TDataSet& row) {
  const int company = row["CodigoEmpresa"].AsInteger();
  for (auto& line : events_->Lines().Rows()) {
    const int code = line["CodigoEvento"].AsInteger();
    const double value = line["ValorEvento"].AsFloat();
    if (code >= 5000) {
      if (code == 5021) slots[kEarnings] = value;  // Comes before 5022, which adds to it.
      if (code == 5022) {
        slots[kAdvantages] = value;
        slots[kEarnings] += value;
      }
      if (code == 5023) slots[kDeductions] = value;
      if (code == 5020) slots[kNet] = value;
      continue;
    }
    const double base = line["BaseEvento"].AsFloat();
    const std::string structure = line["CodigoEstrut"].AsString();
    if (InList(structure, {"98.02.04", "98.02.05", "98.02.06"})) slots[kThirteenthInssBase] += base;
    if (InList(structure, {"98.02.01", "98.02.03"})) slots[kInssBase] = std::max(slots[kInssBase], base);
    if (structure == "98.02.02") slots[kVacationInssBase] += base;
    if (InList(structure, {"98.02.01", "98.02.02", "98.02.03", "98.02.04", "98.02.05", "98.02.06"})) {
      slots[kInssWithheld] += value;
    }
    if (IsFgtsStructure(structure)) {
      slots[kFgtsBase] += base;
      slots[kFgts] += value;
    }
    if (IsIncomeTaxStructure(structure)) {
      slots[kIncomeTaxBase] += base;
      slots[kIncomeTaxWithheld] += value;
    }
    const int type = line["TipoEvento"].AsInteger();
    if (type == 4) slots[kInformative] += value;
    SetValues("R13", nFormatStr(kAmountMask, slots[kFgts]));
    SetValues("R0", nFormatStr(kAmountMask, slots[kEarnings]));

    if (value == 0 && !PrintsWithoutValue(structure)) continue;
    const double reference = line["ReferEvento"].AsFloat();
    SetValues("R43", std::to_string(code));
    SetValues("R44", line["DescrEvento"].AsString());
    // Informative events get no line of their own.
    const bool listed = type != 4;
    const std::string reference_text = references_->GetReferEventEx(company, code, reference);
    if (options_.two_columns) {
      if (listed) {
        columns_.Add({.type = type,
                      .code = std::to_string(code),
                      .description = line["DescrEvento"].AsString(),
                      .reference = reference_text,
                      .value = Money(value, rate_)});
      }
      continue;
    }
    SetValues("R0", reference == 0 ? std::string() : reference_text);
    SetValues("R1", Money(value, rate_));
    if (listed) RepPrintSection(kEventLine);
  }
}

void TrptEventCalculationModelOne::PrintTotal(const Group& group, const Totals& totals) {
  // The dataset stands on the group's last employee, whose columns the totals band may show. A totals block that
  // would not fit starts a page, so that its caption stays with its figures.
  const int situation_lines = static_cast<int>(totals.situations.size()) + 1;
  RepEndOfPage(!EngineCanPrintSection(
      {{kSeparator, 1}, {kTitle, 1}, {kColumnTitles, 2}, {kSituationLine, situation_lines}, {kLevelTotals, 1}}));
  RepPrintSection(kSeparator);
  SetValues("R0", TotalCaption(KindOf(group).kind) + group.key + " - " + Name(group));
  RepPrintSection(kTitle);
  SetValues("pTotais", "1");
  RepPrintSection(kColumnTitles);
  RepPrintSection(kColumnTitles);
  PrintSituations(totals, /*print=*/true);

  const Slots& slots = totals.slots;
  for (int slot = 0; slot < kPrintedSlots; ++slot) {
    const bool count = slot == 17 || slot == 18 || slot == kEmployees;
    SetValues("R" + std::to_string(slot), count ? FormatFloat("0", slots[slot]) : Money(slots[slot], rate_));
  }
  const double guide = slots[kInsured] + slots[kEmployerPart] + slots[kAccident] + slots[kDirectorsAndSelfEmployed] +
                       slots[kAccidentExtra] + slots[kOtherEntities] - slots[kGuideDeductions];
  SetValues("RLiquido", Money(guide, rate_));
  RepPrintSection(kLevelTotals);
  CloseClosing(group);
}

}  // namespace

REGISTER_REPORT(TrptEventCalculationModelOne)
