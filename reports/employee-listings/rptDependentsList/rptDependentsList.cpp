#include <map>
#include <utility>

#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"
#include "reports/employee-listings/rptDependentsList/dependant_selection.h"

namespace {

constexpr int kFullDependantLine = 8;
constexpr int kEmployeeLine = 9;
constexpr int kShortDependantLine = 10;
constexpr int kBeforeNewHeader = 12;
constexpr int kGroupLine = 13;

constexpr int kOrderByName = 1;  // poStep_1
constexpr int kRuleWidth = 150;

enum class Form { kShort = 1, kFull = 2 };  // pTipo

constexpr std::pair<const char*, const char*> kColumnTitles[] = {
    {"C1", "Dependente"}, {"C2", "Nome"}, {"C3", "Data Nasc."}, {"C4", "Parentesco"}, {"C5", "Sexo"}};

// Lists the chosen dependants, under a line for their employee.
class TrptDependentsList final : public OrgBreakListing<> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void DoParamExit(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  RowOrder ChosenOrder() const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  bool full_form_ = false;
  std::pair<int, int> last_employee_;                   // Company and contract.
  std::map<std::pair<int, int>, int> dependant_lines_;  // By company and contract.
};

void TrptDependentsList::DoParamExit(TkevParamItem& item) {
  if (!item.Is("pIdadeFinal")) return;
  if (Params().Editor("pIdadeInicial").GetAsInteger() > Params().Editor("pIdadeFinal").GetAsInteger()) {
    throw EnParam(Param("pIdadeInicial"), "A Idade Inicial não pode ser superior que a Idade Final!");
  }
}

void TrptDependentsList::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  const DependantSelection selection(Params());
  WalkPlan plan = Plan(ChosenOrder());
  plan.accepts = [&] { return selection.Accepts(DataSet()); };
  plan.company_header = CompanyHeader::kNever;

  for (const TDataSet& row : DataSet().Rows()) {
    if (!selection.Accepts(row)) continue;
    ++dependant_lines_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}];
  }
  full_form_ = RepOption("pTipo", Form::kShort) == Form::kFull;
  for (const auto& [field, title] : kColumnTitles) SetValues(field, full_form_ ? title : "");
  RepObjCaption("Etiqueta28", plan.levels.size() > 1 ? StringOfChar('_', kRuleWidth) : "");
  PrintListing(plan);
}

RowOrder TrptDependentsList::ChosenOrder() const {
  const RowOrder by_code{"CodigoFuncContr", "CodigoDepend"};
  return RepOption("poStep_1", 0) == kOrderByName ? RowOrder{ByName("NomeFunc"), "NomeDepend"} + by_code : by_code;
}

void TrptDependentsList::PrintHeader(const Group& group) {
  SetValues("pCabecalho", group.HeaderLine());
  if (group.reopened) RepPrintSection(kBeforeNewHeader);
  RepPrintSection(kGroupLine);
}

// An employee's line and dependants stay on one page, so that no dependant is left without the employee above.
void TrptDependentsList::PrintRow() {
  const std::pair employee{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
  const int dependant_line = full_form_ ? kFullDependantLine : kShortDependantLine;
  if (std::exchange(last_employee_, employee) != employee) {
    KeepTogether({{kEmployeeLine}, {dependant_line, dependant_lines_[employee]}});
    RepPrintSection(kEmployeeLine);
  }
  RepPrintSection(dependant_line);
}

void TrptDependentsList::PrintTotal(const Group& group, const NoTotals&) {
  SetValues("pCabecalho", group.TotalLine());
  RepPrintSection(kGroupLine);
}

}  // namespace

REGISTER_REPORT(TrptDependentsList)
