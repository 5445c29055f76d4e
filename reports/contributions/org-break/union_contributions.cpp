/*
 * Prints contribution lines under nested group headers, with sums and a line count for each group.
 * ImprimirInterno turns the options into a plan of levels and sort keys and hands it to the level
 * walk, which calls back the print methods declared as overrides. PrintRow adds its amounts to the
 * totals of the open groups, and PrintTotal later prints those sums. Headers and totals share the
 * value R0, so it is set anew before each of their sections.
 */
#include "reports/contributions/org-break/union_contributions.h"

#include <array>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/org-break/contribution_breaks.h"

namespace {

constexpr int kLine = 8;
constexpr int kTotal = 9;
constexpr int kHeader = 10;

// The union's levels indent from the fourth on, so that the workplace's stand flush.
constexpr int kFirstIndented = 4;

constexpr int kUnsorted = 0;
constexpr int kHighestChoice = 9;
constexpr int kFirstWithUnion = 4;
constexpr int kFirstWithKind = 7;
constexpr int kOrderByName = 2;

// Choices repeat in threes: 1, 4 and 7 leave a remainder of 1 and stop at the company, while the
// others include the establishment.
bool HasEstablishment(int choice) { return choice % 3 != 1; }
// Only 3, 6 and 9 divide evenly, and these add the units.
bool HasUnits(int choice) { return choice % 3 == 0; }

// TipoGRCS, padded to one width.
constexpr std::array<const char*, 5> kKindNames{"Contribuição Sindical ", "Taxa Assistencial     ",
                                                "Custeio Confederativo ", "Mensalidade Sindical  ",
                                                "Taxa Reversão Salarial"};

// An unknown kind, or one that is no number, is named by its code.
std::string KindName(const std::string& code) {
  // Codes start at 1 and the array at 0: "2" picks entry 1, "Taxa Assistencial", while "7" falls
  // outside the five names and is returned as it is.
  const int kind = StrToIntDef(code, 0);
  return kind >= 1 && kind <= static_cast<int>(kKindNames.size()) ? kKindNames[kind - 1] : code;
}

Level KindLevel(const TDataSet& rows) {
  // The lambda holds the field, not its text, so key and description are read from the dataset
  // when they are called.
  const auto key = [kind = rows["TipoGRCS"]] { return kind.AsString(); };
  return {.caption = "Tipo GRCS: ",
          .total_caption = "Total do Tipo GRCS: ",
          .key = key,
          .description = [key] { return KindName(key()); },
          .order = {"TipoGRCS"}};
}

}  // namespace

void UnionContributionListing::ImprimirInterno() {
  TDataSet& rows = DataSet();
  if (rows.IsEmpty()) return;
  // Only the order within the company admits 0; the other order raises it to 1, so its plan always
  // has levels and sort keys.
  const int lowest = period_order_ == PeriodOrder::kWithinCompany ? kUnsorted : kBreakByCompany;
  WalkPlan plan = Plan(BreakChoice(Params(), lowest, kHighestChoice));
  plan.page_level = IntOption(Params(), "pQuebraPagina", kBreakByCompany);
  plan.renumbering = Renumbering::kNever;
  // Must be stored before Walk: BeforeNewHeaders compares against it to recognise a break of the
  // innermost level.
  level_count_ = plan.levels.size();
  // Gives the company code a value before the walk starts; PrintRow and BeforeNewHeaders keep it
  // up to date afterwards.
  SetValues("pCodEmp", rows["CodigoEmpresa"].AsString());
  Walk(Report(), rows, plan);
}

// The levels and order of a choice; below 1, none, and the rows in the query's order.
WalkPlan UnionContributionListing::Plan(int choice) const {
  if (choice < kBreakByCompany) return {};
  const TDataSet& rows = DataSet();
  const int unit_depth = IntOption(Params(), "pNivelOrg", 0);
  // Levels run from the outermost in. Choice 5, for example, leaves remainder 2 and lies between 4
  // and 6, so it gives company, establishment and union, without units or kind.
  WalkPlan plan{.levels = WorkplaceLevels(rows, HasEstablishment(choice), HasUnits(choice), unit_depth)};
  if (choice >= kFirstWithUnion)
    plan.levels.push_back(ColumnLevel(rows, "CodigoSind", "NomeSind", "Total do Sindicato: "));
  if (choice >= kFirstWithKind) plan.levels.push_back(KindLevel(rows));

  const bool within_company = period_order_ == PeriodOrder::kWithinCompany;
  // The period is a sort key but has no level of its own, so it prints no header or total.
  plan.order =
      within_company ? RowOrder{"CodigoEmpresa", "CodigoPerCalculo"} : RowOrder{"CodigoPerCalculo", "CodigoEmpresa"};
  if (HasEstablishment(choice)) plan.order.push_back("CodigoEstab");
  if (choice >= kFirstWithUnion) plan.order.push_back("CodigoSind");
  if (choice >= kFirstWithKind) plan.order.push_back("TipoGRCS");
  // Units sort after union and kind although their levels stand outside them. Choice 9 within the
  // company sorts by company, period, establishment, union, kind and then units.
  if (HasUnits(choice)) plan.order = plan.order + OrderOf(UnitLevels(rows, unit_depth));
  if (IntOption(Params(), "poStep_1", 0) == kOrderByName) plan.order.push_back(ByName("NomeFunc"));
  // The contract code separates employees of the same name, and the kind orders one employee's
  // lines. Where the kind is already a key above, repeating it changes nothing.
  plan.order = plan.order + RowOrder{"CodigoFuncContr", "TipoGRCS"};
  plan.locate = within_company ? "CodigoEmpresa;CodigoPerCalculo;CodigoFuncContr;TipoGRCS"
                               : "CodigoPerCalculo;CodigoEmpresa;CodigoFuncContr;TipoGRCS";
  return plan;
}

void UnionContributionListing::PrintHeader(const Group& group) {
  SetValues("R0", BreakHeaderText(group, kFirstIndented));
  RepPrintSection(kHeader);
}

void UnionContributionListing::PrintRow() {
  // The sums are references, so one line counts at once in every open group, from the company
  // inwards.
  for (ContributionSums& sums : OpenTotals()) {
    sums.contribution += Column("ValorContrib").AsFloat();
    sums.pay += Column("TotalRem").AsFloat();
  }
  SetValues("pCodEmp", Column("CodigoEmpresa").AsString());
  SetValues("pSituacao", SituacaoFuncionario());
  RepPrintSection(kLine);
}

void UnionContributionListing::PrintTotal(const Group& group, const ContributionSums& sums) {
  SetValues("R0", BreakTotalText(group, kFirstIndented));
  SetValues("R1", nFormatStr(kAmountMask, sums.contribution));
  SetValues("R2", nFormatStr(kAmountMask, sums.pay));
  SetValues("R3", "Qtd: " + IntToStr(group.rows));
  RepPrintSection(kTotal);
}

// A break above the innermost level leaves a blank header line before the new groups.
void UnionContributionListing::BeforeNewHeaders(int outermost_level) {
  SetValues("pCodEmp", Column("CodigoEmpresa").AsString());
  // With two levels, a new establishment (2) returns here without a blank line, while a new
  // company (1) goes on to print one.
  if (outermost_level == static_cast<int>(level_count_)) return;
  SetValues("R0", "");
  RepPrintSection(kHeader);
}

std::string UnionContributionListing::SituacaoFuncionario() {
  const TParams employee{{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                         {"pCodigoFuncContr", Column("CodigoFuncContr").AsInteger()},
                         {"pData", Column("DataFinalFolha").AsDateTime()}};
  // Runs for each printed line, since the answer depends on the employee and on the closing date
  // of that line's payroll; situation_ is refilled each time.
  CarregarSQL(situation_, "Afastamento19", employee);
  // No row means that no situation is recorded for that date, and the employee is shown as
  // working.
  return situation_.IsEmpty() ? "Trabalhando" : situation_["DescrSit"].AsString();
}
