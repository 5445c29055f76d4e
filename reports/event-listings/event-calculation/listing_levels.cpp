/*
 * Plans how the rows are sorted and cut into nested groups, and looks up the situation that can be
 * the innermost group. PlanListing adds the levels outermost first, joins their sort orders into
 * one and ends it with the order of the employees; PageLevel then picks the level that starts a
 * page. The levels' functions read the fields when they are called, so they answer for the row the
 * dataset is then on. The situation level refers to the rows and to the Situations object, which
 * must both outlive the plan.
 */
#include "reports/event-listings/event-calculation/listing_levels.h"

#include "host/baselib/sql.h"
#include "host/payrollbaselib/masks.h"

// The first row of a contract settles its code for the whole print; later calls answer from codes_
// without a query. The sort, the breaks and the employee count can therefore all ask for it
// freely.
int Situations::CodeOf(const TDataSet& row) {
  const std::pair<int, int> contract{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()};
  if (const auto known = codes_.find(contract); known != codes_.end()) return known->second;
  CarregarSQL(lookup_, "Afastamento19",
              TParams{{"pCodigoEmpresa", contract.first},
                      {"pCodigoFuncContr", contract.second},
                      {"pData", row["DataFinalFolha"].AsDateTime()}});
  int code = kWorking;
  if (!lookup_.IsEmpty()) {
    code = lookup_["CodigoSit"].AsInteger();
    // Keeps the first description met for a code, so kWorking stays "Trabalhando" whatever the
    // lookup says.
    descriptions_.emplace(code, lookup_["DescrSit"].AsString());
  }
  codes_.emplace(contract, code);
  return code;
}

// A code that CodeOf has not met yet has an empty description.
std::string Situations::Description(int code) const {
  const auto found = descriptions_.find(code);
  return found == descriptions_.end() ? std::string() : found->second;
}

std::string TotalCaption(ListingLevelKind kind) {
  switch (kind) {
    case ListingLevelKind::kCompany: return "Total da Empresa: ";
    case ListingLevelKind::kEstablishment: return "Total da Filial: ";
    case ListingLevelKind::kSituation: return "Total da Situação: ";
    case ListingLevelKind::kAccountingPlace:
    case ListingLevelKind::kUnit: break;
  }
  return "Total do Orgranograma: ";
}

// "Total da" and "Total do" both have 8 characters, so the cut leaves the space and the name. A
// new caption must keep that length.
std::string HeaderCaption(ListingLevelKind kind) { return TotalCaption(kind).substr(8); }

namespace {

Level ColumnsLevel(LevelKind kind, TField key, TField description, RowOrder order) {
  return {.kind = kind,
          .key = [key] { return key.AsString(); },
          .description = [description] { return description.AsString(); },
          .order = std::move(order)};
}

Level UnitLevel(const TDataSet& rows, int depth) {
  const TField unit = rows["ClassifOrgan"];
  // The description below calls this same function, so the name printed is that of the unit that
  // forms the group.
  const auto key = [unit, depth] { return depth == 0 ? unit.AsString() : PontoIdenta(unit.AsString(), depth); };
  return {.kind = LevelKind::kUnit,
          .key = key,
          .description =
              [key, company = rows["CodigoEmpresa"], establishment = rows["CodigoEstab"]] {
                return UnitDescription(company.AsInteger(), establishment.AsInteger(), key());
              },
          .order = {ByUnit(depth)}};
}

// By name, the code follows to keep two companies of the same name apart. By code, the period
// sorts before the company.
RowOrder CompanyOrder(bool by_code) {
  return by_code ? RowOrder{"CodigoPerCalculo", "CodigoEmpresa"}
                 : RowOrder{ByName("NomeEmpresa"), "CodigoEmpresa", "CodigoPerCalculo"};
}

// The contract's code settles ties, so that the rows of two employees with the same name or badge
// do not mix.
RowOrder EmployeesOrder(EmployeeSort order) {
  switch (order) {
    case EmployeeSort::kByName: return {ByName("NomeFunc"), "CodigoFuncContr"};
    case EmployeeSort::kByBadge: return {"Chapeira", "CodigoFuncContr"};
    case EmployeeSort::kByCode: break;
  }
  return {"CodigoFuncContr"};
}

// The number in the walk of the level whose change starts a page: every level when pages break by unit, else the
// deepest level that is not below the one chosen. Units leave out the accounting place, so that a page break by
// accounting place falls to the establishment.
static_assert(static_cast<int>(ListingLevelKind::kAccountingPlace) == static_cast<int>(Innermost::kAccountingPlace));

int PageLevel(const ListingPlan& plan, Innermost page_break) {
  if (page_break == Innermost::kUnit) return static_cast<int>(plan.kinds.size());
  int level = 1;
  for (std::size_t i = 0; i < plan.kinds.size(); ++i) {
    const ListingLevelKind kind = plan.kinds[i].kind;
    // Compares the two enums by value, so their members must stay in the same order. With company,
    // establishment and accounting place as levels, a page break by establishment answers 2.
    if (kind != ListingLevelKind::kSituation && static_cast<int>(kind) <= static_cast<int>(page_break)) {
      level = static_cast<int>(i) + 1;
    }
  }
  return level;
}

}  // namespace

ListingPlan PlanListing(TDataSet& rows, const ListingOptions& options, Situations& situations, int company_number) {
  constexpr int kFirstUnit = 5;
  ListingPlan plan;
  // Levels and kinds grow together, because EventListing::KindOf finds a group's kind by the
  // group's number.
  const auto add = [&plan](Level level, ListingLevel kind) {
    plan.levels.push_back(std::move(level));
    plan.kinds.push_back(kind);
  };
  RowOrder order = CompanyOrder(options.companies_by_code);
  add(ColumnsLevel(LevelKind::kCompany, rows["CodigoEmpresa"], rows["NomeEmpresa"], {}),
      {ListingLevelKind::kCompany, company_number});
  if (options.innermost != Innermost::kCompany) {
    add(ColumnsLevel(LevelKind::kEstablishment, rows["CodigoEstab"], rows["NomeEstab"], {"CodigoEstab"}),
        {ListingLevelKind::kEstablishment, company_number + 1});
  }
  if (options.innermost == Innermost::kAccountingPlace) {
    add(ColumnsLevel(LevelKind::kOther, rows["CodigoLocalCtb"], rows["DescrLocalCtb"], {"CodigoLocalCtb"}),
        {ListingLevelKind::kAccountingPlace, company_number + 2});
  }
  if (options.innermost == Innermost::kUnit) {
    // The rows sort by the deepest unit shown, so that every unit's rows come together at every depth.
    const int depths = std::max(options.unit_depth, 1);
    // A depth of 3 adds levels numbered 5, 6 and 7 for depths 1 to 3; a depth of 0 adds one level,
    // number 5, for the whole classification.
    for (int depth = 1; depth <= depths; ++depth) {
      const int shown = options.unit_depth == 0 ? 0 : depth;
      add(UnitLevel(rows, shown), {ListingLevelKind::kUnit, kFirstUnit + depth - 1, shown});
    }
    plan.levels.back().order = {ByUnit(options.unit_depth)};
    for (std::size_t i = 0; i + 1 < plan.levels.size(); ++i) {
      if (plan.levels[i].kind == LevelKind::kUnit) plan.levels[i].order.clear();
    }
  }
  // Numbered one above the level added last: 8 after units that end at 7. Its sort key ignores the
  // field it is given and asks for the situation of the row that `rows` is on.
  if (options.situations) {
    const auto code = [&situations, &rows] { return situations.CodeOf(rows); };
    add({.kind = LevelKind::kOther,
         .key = [code] { return std::to_string(code()); },
         .description = [code, &situations] { return situations.Description(code()); },
         .order = {SortKey("CodigoFuncContr", [code](const TField&) { return Variant(code()); })}},
        {ListingLevelKind::kSituation, plan.kinds.back().number + 1});
  }
  // Outermost first, after the company's order. Companies by code, establishments and employees by
  // name give period, company, establishment, name and contract.
  for (const Level& level : plan.levels) order = order + level.order;
  plan.walk = {.levels = plan.levels,
               .order = order + EmployeesOrder(options.employee_order),
               .company_header = CompanyHeader::kAlways,
               .renumbering = Renumbering::kPerCompany};
  // Groups count from 1, so 0 matches none of them, and CloseClosing then ends no page.
  plan.walk.page_level = options.page_breaks ? PageLevel(plan, options.page_break) : 0;
  return plan;
}
