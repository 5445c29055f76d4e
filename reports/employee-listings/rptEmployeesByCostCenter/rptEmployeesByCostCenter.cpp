#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;
constexpr int kBeforeNewGroups = 10;

// How far the print had got; support finds it at the head of an error message.
enum class Stage { kStarted = 1, kSorting = 2, kReopening = 4, kListing = 5 };

std::string EstablishmentText(const TDataSet& row) {
  return FormatFloat("0000", row["CodigoEstab"]) + " " + row["NomeEstab"].AsString();
}

// An employee is allocated to another company, to a cost centre, to both or to neither.
std::string AllocationText(const TDataSet& row) {
  std::vector<std::string> parts;
  if (const TField taker = row["CodigoOutEmp"]; !taker.IsNull()) {
    parts.push_back(FormatFloat("0000", taker) + " " + row["NomeOutEmp"].AsString());
  }
  if (const TField centre = row["CodigoCentroCusto"]; !centre.IsNull()) {
    parts.push_back(FormatFloat("0000000000", centre) + " " + row["DescrCentroCusto"].AsString());
  }
  return parts.empty() ? "Sem Rateio" : Join(parts, "      ");
}

// Every level shows a text that has its code in it.
Levels AllocationLevels(const TDataSet& rows) {
  const TField company = rows["CodigoEmpresa"];
  const auto establishment = [&rows] { return EstablishmentText(rows); };
  const auto allocation = [&rows] { return AllocationText(rows); };
  return {{.kind = LevelKind::kCompany,
           .total_caption = "Total da Empresa: ",
           .key = [company] { return company.AsString(); },
           .description = [company] { return NomeEmpresa(company.AsInteger(), true); },
           .shows_key = false},
          {.caption = "Filial: ",
           .total_caption = "Total da Filial: ",
           .key = establishment,
           .description = establishment,
           .shows_key = false},
          {.caption = "Rateio: ",
           .total_caption = "Total do Rateio: ",
           .key = allocation,
           .description = allocation,
           .shows_key = false}};
}

// Lists the employees of a payroll by the cost centre and the other company that bear their pay. An employee who is
// shared is listed, and counted, under each.
class TrptEmployeesByCostCenter final : public OrgBreakListing<> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  WalkPlan AllocationPlan() const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;
  void BeforeNewHeaders(int outermost_level) override;

  Stage stage_ = Stage::kStarted;
  int rows_listed_ = 0;
};

void TrptEmployeesByCostCenter::ImprimirInterno() {
  try {
    if (DataSet().IsEmpty()) return;
    const WalkPlan plan = AllocationPlan();
    stage_ = Stage::kSorting;
    PrintListing(plan);
  } catch (const Exception& error) {
    MsgMensagem(Format("%d: %s", static_cast<int>(stage_), error.what()));
  }
}

WalkPlan TrptEmployeesByCostCenter::AllocationPlan() const {
  // A query that lacks a column is refused before the first line.
  for (const char* name : {"NomeEstab", "CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "NomeFunc", "ClassifOrgan",
                           "CodigoOutEmp", "NomeOutEmp", "CodigoCentroCusto", "DescrCentroCusto", "CodigoPerCalculo"}) {
    Column(name);
  }
  const RowOrder by_allocation{"CodigoEmpresa", "CodigoPerCalculo", "CodigoEstab", "CodigoCentroCusto", "CodigoOutEmp"};
  return {.levels = AllocationLevels(DataSet()),
          .order = by_allocation + CodeOrNameOrder(Params()),
          .page_level = RepOption("pQuebraPagina", kBreakByCompany),
          .company_header = CompanyHeader::kNever};
}

void TrptEmployeesByCostCenter::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine() + (group.reopened ? " " : ""));
  RepPrintSection(kGroupLine);
}

void TrptEmployeesByCostCenter::PrintRow() {
  if (rows_listed_++ > 0) stage_ = Stage::kListing;
  RepPrintSection(kEmployeeLine);
}

void TrptEmployeesByCostCenter::PrintTotal(const Group& group, const NoTotals&) {
  SetValues("R0", Format("%s - Total de Funcionários: %d", group.TotalLine(), group.rows));
  RepPrintSection(kGroupLine);
}

void TrptEmployeesByCostCenter::BeforeNewHeaders(int) {
  stage_ = Stage::kReopening;
  RepPrintSection(kBeforeNewGroups);
}

}  // namespace

REGISTER_REPORT(TrptEmployeesByCostCenter)
