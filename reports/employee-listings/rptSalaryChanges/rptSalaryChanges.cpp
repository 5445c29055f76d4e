/*
 * Lists the salary changes of a period by organisational group, with salary totals and an employee
 * count. ImprimirInterno settles the row order, the raise date, the labels and, on request, the
 * unchanged employees, and then hands over to PrintListing, which works through the header, row
 * and total overrides. The raise date and unchanged_ have to be set before that call because the
 * overrides test them. Each row adds itself to the totals of the open groups, and an innermost
 * group's total is followed by its unchanged employees.
 */
#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/org-break/org_break_listing.h"
#include "reports/employee-listings/rptSalaryChanges/unchanged_employees.h"

namespace {

constexpr int kChangeLine = 8;
constexpr int kBeforeInnermostTotal = 9;
constexpr int kGroupLine = 10;
constexpr int kAfterTotal = 11;

constexpr int kCountIndent = 10;
constexpr char kNoDate[] = " ";

enum class Order { kCode = 0, kName = 1, kJob = 2, kHireDate = 3, kSalary = 4 };  // oStep_1

struct Totals {
  double salary = 0;
  // Stays 0 when no raise date is given.
  double base_salary = 0;
  Headcount employees;
};

RowOrder ChangeOrder(Order order) {
  // Also closes the other orders, so that ties are settled by employee, then by start date, and
  // Seq separates changes that start on the same day.
  const RowOrder by_code{"CodigoFuncContr", "DataInicial", "Seq"};
  switch (order) {
    case Order::kName: return RowOrder{ByName("NomeFunc")} + by_code;
    case Order::kJob: return RowOrder{"DescrCargo"} + by_code;
    case Order::kHireDate: return RowOrder{"DataAdm"} + by_code;
    case Order::kSalary: return RowOrder{"ValorSal"} + by_code;
    default: return by_code;
  }
}

// Lists the salary changes of a period, each compared on request with the salary of a raise date. The salary-adjustment
// simulation prints it too, over salaries that it then discards.
class TrptSalaryChanges final : public OrgBreakListing<Totals> {
 public:
  explicit TrptSalaryChanges(TkolReport& report);
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void DepoisConfigurar() override { ApplyChangeRules({"pListarSemAumento"}); }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  bool IsSimulation() const { return Trim(RepParam("pSimulacao")) == "1"; }
  std::optional<TDateTime> RaiseDate() const;
  void EnableLabels(std::initializer_list<const char*> labels, bool enabled) const;
  double BaseSalary();
  std::string ComplementText() const;

  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  bool ReportProgress(TkolReport& report, int next_row, int row_count) override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  std::optional<TDateTime> raise_date_;
  TDataSet base_salary_;
  std::optional<int> previous_contract_;  // Of the line above, within the innermost group.
  std::optional<UnchangedEmployees> unchanged_;
};

TrptSalaryChanges::TrptSalaryChanges(TkolReport& report) : OrgBreakListing(report) {
  if (IsSimulation()) RepObjCaption("etqTitulo", "Simulação de Alteração de Salários");
}

void TrptSalaryChanges::DoParamChange(TkevParamItem& item) {
  // Zero salaries are an option of the unchanged employees' query, so the field is open only while
  // that list is requested.
  if (item.Is("pListarSemAumento")) Params().EdEnabledField("pListarZerados", item.GetAsString() == "1");
}

void TrptSalaryChanges::ImprimirInterno() {
  // Text that is not a date falls back to 1900 for the first day and to today for the last.
  const TDateTime first_day = StrToDateDef(RepParam("pDataInicial"), EncodeDate(1900, 1, 1));
  const TDateTime last_day = StrToDateDef(RepParam("pDataFinal"), Date());

  LeaveOutLeavers(DataSet(), first_day);
  WalkPlan plan = WithCompanyInPageHeader(Plan(ChangeOrder(RepOption("oStep_1", Order::kCode))));
  plan.headers_without_rows = true;

  raise_date_ = RaiseDate();
  EnableLabels({"Etiqueta10", "Etiqueta9", "Etiqueta4", "Etiqueta5"}, raise_date_.has_value());
  EnableLabels({"Step_1.ComplSal", "Step_1.ComplSal Legenda"}, RepParam("pCompl") == "S");
  if (RepParam("pListarSemAumento") == "1") unchanged_.emplace(*this, first_day, last_day);
  PrintListing(plan);
}

// A simulated raise is already in force on its own date, so it is compared with the day before.
std::optional<TDateTime> TrptSalaryChanges::RaiseDate() const {
  const std::string text = RepParam("pDataAumento");
  // A single blank means that no raise date was given, which switches the comparison off.
  if (text == kNoDate) return std::nullopt;
  // For a raise dated the 10th, a simulation compares with the salary of the 9th and an ordinary
  // listing with that of the 10th.
  return IsSimulation() ? IncDay(StrToDate(text), -1) : StrToDate(text);
}

void TrptSalaryChanges::EnableLabels(std::initializer_list<const char*> labels, bool enabled) const {
  for (const char* label : labels) LabelByName(label).SetEnabled(enabled);
}

// Someone hired after the raise date is compared with their starting salary.
double TrptSalaryChanges::BaseSalary() {
  const TDateTime hired = Column("DataAdm").AsDateTime();
  // Needs a raise date, which PrintRow checks before calling. With a raise on the 10th, someone
  // hired on the 20th is looked up on the 21st, and someone hired on the 10th or earlier on the
  // 10th itself.
  const TDateTime day = hired > *raise_date_ ? IncDay(hired) : *raise_date_;
  CarregarSQL(base_salary_, "FuncSalario03", {Column("CodigoEmpresa"), Column("CodigoFuncContr"), day});
  return base_salary_["ValorSal"].AsFloat();
}

std::string TrptSalaryChanges::ComplementText() const {
  const double complement = Column("ComplSal").AsFloat();
  if (complement == 0) return "";
  // An hourly complement is shown with six decimals, others as ordinary amounts; zero has already
  // been returned as a blank.
  const bool hourly = static_cast<SalaryType>(Column("TipoSalario").AsInteger()) == SalaryType::kHourly;
  return hourly ? FormatFloat("###,###,##0.000000", complement) : FormatAmount(complement);
}

void TrptSalaryChanges::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine());
  // Headers share their section with the totals, so the amounts of an earlier total have to be
  // cleared.
  for (const char* total : {"R1", "R2", "R3"}) SetValues(total, "");
  RepPrintSection(kGroupLine);
}

void TrptSalaryChanges::PrintRow() {
  const int contract = Column("CodigoFuncContr").AsInteger();
  // Employee details appear when the contract differs from the line above. An empty previous
  // contract differs from any number, so a group's first line shows them. When sorted by salary,
  // an employee's changes may lie apart, and the details then appear again.
  EnableLabels({"Step_1.CodigoFuncContr", "Step_1.NomeFunc", "Step_1.DataAdm"}, contract != previous_contract_);
  previous_contract_ = contract;

  const double salary = Column("ValorSal").AsFloat();
  const double base = raise_date_ ? BaseSalary() : 0;
  // Adding to all open groups at once means that an outer total needs no summing up of the inner
  // ones.
  for (Totals& totals : OpenTotals()) {
    totals.salary += salary;
    totals.base_salary += base;
    totals.employees.Add(DataSet());
  }
  if (raise_date_) {
    SetValues("pSalarioBase", FormatAmount(base));
    // A salary of 2100 against a base of 2000 gives 100 * 100 / 2000 = 5. A base of 0 gives 0
    // instead of a division by zero.
    SetValues("pAumento", nFormatStr(kPercentMask, base > 0 ? (salary - base) * 100 / base : 0));
  }
  SetValues("pComplSal", ComplementText());
  RepPrintSection(kChangeLine);
}

bool TrptSalaryChanges::ReportProgress(TkolReport& report, int next_row, int row_count) {
  // The second progress call is made only when the first returns false.
  return RepShowProgress(next_row - 1, row_count) || report.CSLShowProgress(next_row, row_count);
}

void TrptSalaryChanges::PrintTotal(const Group& group, const Totals& totals) {
  SetValues("R0", group.TotalLine());
  SetValues("R1", FormatAmount(totals.salary));
  SetValues("R2", FormatAmount(totals.base_salary));
  SetValues("R3", group.Indent() + StringOfChar(' ', kCountIndent) +
                      "Total de Func. Alterados: " + FormatFloat("00", totals.employees.Count()));
  if (group.innermost) RepPrintSection(kBeforeInnermostTotal);
  RepPrintSection(kGroupLine);
  // The space is dropped when it does not fit, as it would otherwise open a page of its own.
  if (EngineCanPrintSection(kAfterTotal)) RepPrintSection(kAfterTotal);
  // The open groups supply the lookup keys. Outer totals skip this step, or the same employees
  // would be listed again.
  if (group.innermost && unchanged_) unchanged_->Print(OpenGroups());
  // The next group must show the employee's details on its first line, even if the same contract
  // continues there.
  previous_contract_.reset();
}

}  // namespace

REGISTER_REPORT(TrptSalaryChanges)
