/*
 * Prints an employee listing with a summary at the end of each company. PrintRow looks up the
 * employee's situation, prints the line and adds the salary to summary_. When a company closes,
 * BeforeTotals prints that summary ahead of the group totals and leaves summary_ empty for the
 * next company. Group headers and totals share one layout section and its two fields, so both must
 * set both fields.
 */
#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kSummaryHeading = 9;
constexpr int kSummaryHeads = 16;
constexpr int kSummaryTotals = 17;
constexpr int kGroupLine = 18;
constexpr int kAfterTotal = 19;

struct SalaryTypeLine {
  SalaryType type;
  const char* field;
  int section;
};
// Ties each salary type to its field and layout section. The summary prints them in this order,
// and the first entry also serves as the measure of height.
constexpr SalaryTypeLine kSalaryTypeLines[] = {
    {SalaryType::kMonthly, "pMensal", 10}, {SalaryType::kCommission, "pComissao", 11},
    {SalaryType::kLesson, "pAula", 12},    {SalaryType::kDaily, "pDiario", 13},
    {SalaryType::kHourly, "pHora", 14},    {SalaryType::kTask, "pTarefa", 15}};

enum class Order { kCode = 1, kName = 2, kJob = 3 };  // poStep_1

struct CompanySummary {
  std::map<SalaryType, double> by_type;
  double salaries = 0;
  int employees = 0;
  int directors = 0;
};

// Lists the employees with their salary and their situation on the issue date, and sums each company by salary type.
class TrptEmployeeSalaryTypes final : public OrgBreakListing<> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  std::string Situation();
  void PrintSummary(CompanySummary summary) const;

  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  // A closing group inside a company does not touch the summary, so it runs on over all the
  // company's rows. The exchange hands it over and resets it in one step; without that the next
  // company would start with these sums.
  void BeforeTotals(const Group& outermost) override {
    if (outermost.level.kind == LevelKind::kCompany) PrintSummary(std::exchange(summary_, {}));
  }
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  CompanySummary summary_;
  // Loaded anew by Situation for each employee.
  TDataSet leave_;
};

void TrptEmployeeSalaryTypes::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  const Order order = RepOption("poStep_1", Order::kCode);
  const RowOrder by_job = RowOrder{ByName("DescrCargo")} + EmployeeOrder(/*by_name=*/true);
  const WalkPlan plan = Plan(order == Order::kJob ? by_job : EmployeeOrder(order == Order::kName));
  PrintListing(WithCodesSortedAsText(WithCompanyInPageHeader(plan)));
}

// Runs a query for every row. With no leave found on the issue date, the employee has the code for
// working.
std::string TrptEmployeeSalaryTypes::Situation() {
  const TParams contract{{"pCodigoEmpresa", Column("CodigoEmpresa")},
                         {"pCodigoFuncContr", Column("CodigoFuncContr")},
                         {"pData", StrToDate(RepParam("pDataEmissao"))}};
  CarregarSQL(leave_, "Afastamento19", contract);
  return leave_.IsEmpty() ? IntToStr(kWorkingSituation) : leave_["CodigoSit"].AsString();
}

// The summary stays on one page. Its salary-type lines are one line each, as tall as the first.
void TrptEmployeeSalaryTypes::PrintSummary(CompanySummary summary) const {
  // Looking up a type that had no rows inserts a zero into the map, which is why the summary is
  // taken by value. A type whose salaries sum to zero gets no line.
  const auto in_use = [&summary](const SalaryTypeLine& line) { return summary.by_type[line.type] > 0; };
  const int type_lines = static_cast<int>(std::ranges::count_if(kSalaryTypeLines, in_use));
  // With only monthly and hourly salaries in use, room is asked for the heading, two type lines,
  // the head counts and the totals.
  KeepTogether({{kSummaryHeading}, {kSalaryTypeLines[0].section, type_lines}, {kSummaryHeads}, {kSummaryTotals}});
  RepPrintSection(kSummaryHeading);
  for (const SalaryTypeLine& line : kSalaryTypeLines) {
    if (!in_use(line)) continue;
    SetValues(line.field, FormatAmount(summary.by_type[line.type]));
    RepPrintSection(line.section);
  }
  SetValues("pTAtivos", summary.employees);
  SetValues("pTDiretor", summary.directors);
  RepPrintSection(kSummaryHeads);
  SetValues("pTotalSal", FormatAmount(summary.salaries));
  SetValues("pTDirFunc", summary.employees + summary.directors);
  RepPrintSection(kSummaryTotals);
}

void TrptEmployeeSalaryTypes::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine());
  // Blanked because PrintTotal leaves the row count of the last group in this field.
  SetValues("R1", "");
  RepPrintSection(kGroupLine);
}

// An employee on leave still counts as active: only the contract type decides.
void TrptEmployeeSalaryTypes::PrintRow() {
  const double salary = Column("ValorSal").AsFloat();
  summary_.by_type[static_cast<SalaryType>(Column("TipoSalario").AsInteger())] += salary;
  summary_.salaries += salary;
  // This listing reads the type as a number, so "4" is a director too.
  const bool director = IsDirector(FormatFloat("00", Column("TipoContr").AsInteger()));
  // A row counts on one side only, so 40 employees and 2 directors give 42 in pTDirFunc.
  ++(director ? summary_.directors : summary_.employees);

  SetValues("pSituacao", Situation());
  RepPrintSection(kEmployeeLine);
}

void TrptEmployeeSalaryTypes::PrintTotal(const Group& group, const NoTotals&) {
  SetValues("R0", group.TotalLine());
  SetValues("R1", group.rows);
  RepPrintSection(kGroupLine);
  RepPrintSection(kAfterTotal);
}

}  // namespace

REGISTER_REPORT(TrptEmployeeSalaryTypes)
