/*
 * Prints an employee listing with salary totals for each open group. ImprimirInterno picks the
 * order and groups, sets up the salary columns and hooks the page headings; the walk in
 * PrintListing then comes back through PrintHeader, PrintRow and PrintTotal. Whether previous_
 * holds a value is the one switch for the comparison: it selects the headings, the employee line
 * and the second total, so SetUpSalaryColumns has to run before anything is printed.
 */
#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"
#include "reports/employee-listings/rptEmployeeList/previous_salaries.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kGroupHeader = 10;
constexpr int kComparisonLine = 11;
constexpr int kComparisonHeadings = 12;
constexpr int kColumnHeadings = 13;

enum class Order { kCode = 0, kName = 1, kSalary = 2, kSalaryGroups = 3 };  // poStep_1
enum class SalaryMode { kCurrent = 0, kHidden = 1, kWithPrevious = 2 };     // pImpSal

// One of these is kept for each open group. The previous salary stays 0 when the comparison is
// off.
struct Totals {
  double salary = 0;
  double previous_salary = 0;
  Headcount employees;
};

// Groups the employees who earn the same.
Level SalaryLevel(const TDataSet& rows) {
  Level level = ColumnLevel(rows, "ValorSal", "ValorSal", "Total do Salário: ");
  // The field is captured by value because the level outlives this call, and it is read only when
  // the text is needed. The key stays hidden since the description already is the amount.
  level.description = [salary = rows["ValorSal"]] { return FormatAmount(salary.AsFloat()); };
  level.shows_key = false;
  return level;
}

// Lists the employees with their salary and, on request, that of the month before. A teacher has a line for each lesson
// type, with its rate as the salary.
class TrptEmployeeList final : public OrgBreakListing<Totals> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }
  void DepoisConfigurar() override { ApplyChangeRules({"pConsideraDem"}); }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  WalkPlan ChosenPlan() const;
  void SetUpSalaryColumns();
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  std::optional<PreviousSalaries> previous_;  // Only when the previous salary is shown.
};

// The date from which leavers are listed means something only when they are listed at all.
void TrptEmployeeList::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pConsideraDem")) return;
  const std::string with_leavers = item.GetAsString();
  Params().EdEnabledField("pDataBaseDem", with_leavers == "S");
  Params().EdRequiredField("pDataBaseDem", with_leavers == "S");
  // The date is cleared only on "N"; another value that is not "S" disables the field but keeps
  // its content.
  if (with_leavers == "N") Params().Editor("pDataBaseDem").Clear();
}

void TrptEmployeeList::ImprimirInterno() {
  // Set before the empty check, so that a report without rows shows a blank count.
  SetValues("pTotFunc", " ");
  if (DataSet().IsEmpty()) return;

  const WalkPlan plan = ChosenPlan();
  SetUpSalaryColumns();
  // The hook must be in place before PrintListing, or the first page would get no column headings.
  // The section test also keeps the headings from calling for themselves again.
  const THook headings = Report().OnAfterSection.Hook([this](int section) {
    if (section == kPageHeaderSection) RepPrintSection(previous_ ? kComparisonHeadings : kColumnHeadings);
  });
  PrintListing(plan);
}

WalkPlan TrptEmployeeList::ChosenPlan() const {
  // Also the tie-breaker of the other orders: employees of one name or salary follow by code, and
  // a teacher's lines by lesson type.
  const RowOrder by_code{"CodigoFuncContr", "CodigoProfTipoAula"};
  switch (RepOption("poStep_1", Order::kCode)) {
    case Order::kName: return Plan(RowOrder{ByName("NomeFunc")} + by_code);
    case Order::kSalary: return Plan(RowOrder{"ValorSal"} + by_code);
    case Order::kSalaryGroups: return Plan(by_code, {SalaryLevel(DataSet())});
    default: return Plan(by_code);
  }
}

void TrptEmployeeList::SetUpSalaryColumns() {
  const auto mode = static_cast<SalaryMode>(StrToInt(RepParam("pImpSal")));
  const TDateTime reference = StrToDateDef(RepParam("pDataFim"), TDateTime());
  // A reference of 15/01/2024 gives "Sal. 12/2023" here and "Sal. 01/2024" below.
  SetValues("R1", "Sal. " + FormatDateTime("mm/yyyy", IncMonth(reference, -1)));
  SetValues("R2", "Sal. " + FormatDateTime("mm/yyyy", reference));

  if (mode == SalaryMode::kWithPrevious) {
    previous_.emplace(Params(), reference);
    return;
  }
  // PrintTotal fills this field only in the comparison, so it is blanked once here.
  SetValues("pTotSalAnt", "");
  for (const char* label : {"Step_1.ValorSal Legenda", "Step_1.ValorSal", "EtValorTotalSal"}) {
    LabelByName(label).SetEnabled(mode != SalaryMode::kHidden);
  }
}

void TrptEmployeeList::PrintHeader(const Group& group) {
  SetValues("pCabecalho", group.HeaderLine());
  RepPrintSection(kGroupHeader);
}

void TrptEmployeeList::PrintRow() {
  const double salary = Column("ValorSal").AsFloat();
  const double previous_salary = previous_ ? previous_->Of(DataSet()) : 0;
  // Each row is added to all open groups at once, so no total is carried from an inner group to an
  // outer one. A teacher with lesson rates of 30, 32 and 35 passes here three times and adds 97 to
  // the salary.
  for (Totals& totals : OpenTotals()) {
    totals.salary += salary;
    totals.previous_salary += previous_salary;
    totals.employees.Add(DataSet());
  }
  if (previous_) SetValues("pValorSalAnt", FormatAmount(previous_salary));
  RepPrintSection(previous_ ? kComparisonLine : kEmployeeLine);
}

void TrptEmployeeList::PrintTotal(const Group& group, const Totals& totals) {
  SetValues("pDescr", group.TotalLine());
  SetValues("pTotFunc", totals.employees.Count());
  SetValues("pTotalSalario", FormatAmount(totals.salary));
  if (previous_) SetValues("pTotSalAnt", FormatAmount(totals.previous_salary));
  RepPrintSection(kGroupTotal);
}

}  // namespace

REGISTER_REPORT(TrptEmployeeList)
