/*
 * Walks the employee rows once, printing each employee's pay by the hour and by the month under
 * headings for the job and, when asked for, the function. OrgBreakListing drives the walk:
 * ImprimirInterno hands it a sort order and levels, and it calls back PrintHeader, PrintRow and
 * PrintTotal. PrintRow works out the pay through PayOf and adds it to the totals of the open
 * groups, which PrintTotal later prints. The issue date must be stored before the walk starts,
 * because PrintRow measures the months of service up to it.
 */
#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/jobs/functions.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupHeader = 9;
constexpr int kTotalValues = 10;
constexpr int kRule = 11;
constexpr int kTotalEnd = 12;
constexpr int kTotalCaption = 13;

constexpr char kByFunction[] = "pHabilitarFuncao";
constexpr int kDaysPaidInMonth = 30;

struct Pay {
  double hourly = 0;
  double monthly = 0;
};

struct Totals {
  Pay pay;
  Headcount employees;
};

// The monthly hours are held in minutes, hence the division by 60. With 13200 minutes, or 220
// hours, a monthly salary of 2200 gives 10 an hour; a daily one of 110 gives 3300 a month and 15
// an hour; an hourly one of 10 gives 2200 a month.
Pay PayOf(const TDataSet& row) {
  const double salary = row["ValorSal"].AsFloat();
  const double hours = row["CargaHorMensal"].AsFloat() / 60;
  switch (static_cast<SalaryType>(row["TipoSalario"].AsInteger())) {
    case SalaryType::kMonthly: return {Dividir(salary, hours), salary};
    case SalaryType::kDaily: return {Dividir(salary * kDaysPaidInMonth, hours), salary * kDaysPaidInMonth};
    case SalaryType::kHourly: return {salary, salary * hours};
    default: return {salary, salary};  // Pay by commission, lesson or task does not follow the clock.
  }
}

std::string LessonType(const TDataSet& row) {
  const std::string code = row["CodigoProfTipoAula"].AsString();
  return IsBlank(code) ? "" : PreencherEsquerda(code, 2) + " - " + row["DescrProfTipoAula"].AsString();
}

// Lists the employees by job, and on request by function, with their pay by the hour and by the month.
class TrptEmployeesByJob final : public OrgBreakListing<Totals> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  Levels JobLevels() const;
  void PrintHeader(const Group& group) override;
  void AfterFirstHeaders() override { RepPrintSection(kRule); }
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  TDateTime issue_date_;
};

void TrptEmployeesByJob::DoParamChange(TkevParamItem& item) {
  if (!item.Is(kByFunction)) return;
  const bool allowed = ActiveCompanyUsesFunctions();
  // Disabling the field is not enough, since JobLevels looks at its visibility and its value, not
  // at whether it is enabled.
  if (!allowed) item.SetAsString("0");
  Params().EdEnabledField(kByFunction, allowed);
}

void TrptEmployeesByJob::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  issue_date_ = StrToDateTime(RepParam("pDataEmissao"));
  WalkPlan plan = Plan(CodeOrNameOrder(Params()) + RowOrder{"CodigoProfTipoAula"}, JobLevels());
  // Where companies are not totalled, the function or job takes their place in the page header and page numbers.
  plan.levels.front().kind = LevelKind::kCompany;
  PrintListing(plan);
}

Levels TrptEmployeesByJob::JobLevels() const {
  Levels levels;
  // The function goes in first, so it encloses the job: a job held under two functions gets a
  // header and a total in each.
  if (Params().EdVisibleField(kByFunction) && RepParam(kByFunction) == "1") {
    levels.push_back(ColumnLevel(DataSet(), "CodigoFuncao", "DescrFuncao", "Total da Função: "));
  }
  levels.push_back(ColumnLevel(DataSet(), "CodigoCargo", "DescrCargo", "Total do Cargo: "));
  return levels;
}

// The first headers are not indented.
void TrptEmployeesByJob::PrintHeader(const Group& group) {
  SetValues("pCabecalho", group.reopened ? group.HeaderLine() : group.level.caption + group.Title());
  RepPrintSection(kGroupHeader);
}

void TrptEmployeesByJob::PrintRow() {
  const Pay pay = PayOf(DataSet());
  SetValues("pSalHora", FormatAmount(pay.hourly));
  SetValues("pSalMes", FormatAmount(pay.monthly));
  SetValues("pTempo", TimeStampDiff(kIntervalMonth, Column("DataAdm").AsDateTime(), issue_date_));
  SetValues("pTipoAula", LessonType(DataSet()));
  RepPrintSection(kEmployeeLine);

  // Every open group receives the row directly, so an outer total does not depend on the inner
  // ones. The numbers are added, not their formatted texts.
  for (Totals& totals : OpenTotals()) {
    totals.pay.hourly += pay.hourly;
    totals.pay.monthly += pay.monthly;
    totals.employees.Add(DataSet());
  }
}

void TrptEmployeesByJob::PrintTotal(const Group& group, const Totals& totals) {
  // The values mean nothing on a page without their caption.
  if (!EngineCanPrintSection({{kRule}, {kTotalCaption}, {kTotalValues}, {kTotalEnd}})) SetCSLIsPageEnd();
  RepPrintSection(kRule);
  // PrintHeader fills the same field, so the caption is set anew right before its section prints.
  SetValues("pCabecalho", group.TotalLine());
  RepPrintSection(kTotalCaption);
  SetValues("pQtd", totals.employees.Count());
  SetValues("pTotalHora", group.Indent() + FormatAmount(totals.pay.hourly));
  SetValues("pTotalMes", group.Indent() + FormatAmount(totals.pay.monthly));
  RepPrintSection(kTotalValues);
  RepPrintSection(kTotalEnd);
}

}  // namespace

REGISTER_REPORT(TrptEmployeesByJob)
