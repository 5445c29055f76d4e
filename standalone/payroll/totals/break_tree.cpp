/*
 * Grows a tree of totals under one company, split by the break the request names and, if asked, by
 * employee and class type. A placement is turned into a path of steps, and the path is walked from
 * the company down, making the nodes that are missing. Employees and payments are entered in the
 * scope of every node on the way and in the own lists of the deepest one. Guides and offsets only
 * follow nodes that exist, so they must be added after the employees and payments. Sorting the
 * children is the last step.
 */
#include "standalone/payroll/totals/break_tree.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

// A classification of 25 characters has no more groups than this.
constexpr int kDeepestUnit = 13;

// A key is the chain of captions from the company down, whose own key is empty, so a first-level
// key begins with "/". Equal captions under one parent therefore mean the same node.
std::string KeyBelow(const TotalsNode& parent, const std::string& caption) { return parent.key + "/" + caption; }

}  // namespace

BreakTree::BreakTree(const TotalsRequest& request) : request_(request) {
  if (request.tree < TotalsBreak::kCompany || request.tree > TotalsBreak::kClassType) {
    throw Exception(Format("Quebra %d não existe na relação de cálculo.", static_cast<int>(request.tree)));
  }
  // Works on the copied request, so the methods below can rely on a depth from 0 to 13. A break
  // out of range is refused before anything is looked up.
  request_.unit_depth = std::clamp(request.unit_depth, 0, kDeepestUnit);
  const std::string name = Name("Empresa", "NomeEmpresa", "CodigoEmpresa = :a", {request.company});
  nodes_[""] = {
      .level_name = "CodigoEmpresa", .caption = Format("%.4d - %s", request.company, name), .code = request.company};
}

// The levels below the company that the break itself takes. A unit depth of 3 gives 1 + 3 = 4, the
// establishment and three of units; a depth of 0 gives 2, as the whole unit then takes one level.
int BreakTree::WorkplaceLevels() const {
  if (request_.tree == TotalsBreak::kCompany) return 0;
  return request_.tree == TotalsBreak::kUnit ? 1 + std::max(request_.unit_depth, 1) : 1;
}

// This is the deepest level possible, not the one each branch reaches. By unit at depth 2 with
// employees and class types it is 3 + 2 = 5: employees stand at level 4 and class types at 5, even
// below a shallower unit.
int BreakTree::LevelCount() const {
  switch (request_.class_type_levels) {
    case ClassTypeLevels::kClassTypes: return WorkplaceLevels() + 1;
    case ClassTypeLevels::kEmployeesAndClassTypes: return WorkplaceLevels() + 2;
    default: return WorkplaceLevels();
  }
}

const TotalsNode* BreakTree::Find(const std::string& key) const {
  const auto found = nodes_.find(key);
  return found == nodes_.end() ? nullptr : &found->second;
}

// Looks each name up once and keeps it. Column and condition are not part of the cache key, so a
// table must always be asked for the same column by the same key fields.
std::string BreakTree::Name(const char* table, const char* column, const char* condition, const VariantArray& key) {
  const auto [name, is_new] = names_.try_emplace({table, key});
  if (is_new) name->second = PegarValorCampo(table, column, condition, key).AsString();
  return name->second;
}

BreakTree::Step BreakTree::ClassTypeStep(int level, int class_type) {
  // Class type 0 is not looked up but gets a node of its own, so that the class types add up to
  // their parent.
  const std::string name = class_type == 0
                               ? "Sem tipo de aula"
                               : Name("ProfTipoAula", "DescrProfTipoAula",
                                      "CodigoEmpresa = :a and CodigoProfTipoAula = :b", {request_.company, class_type});
  return {level, "CodigoProfTipoAula", Format("Tipo Aula: %.4d - %s", class_type, name), class_type};
}

// A unit that is shallower than the depth asked for ends the way, so its node can have employees and children. A
// workplace without a unit has a node of its own, captioned without one, so that the units add up to their
// establishment.
void BreakTree::AppendUnits(const Placement& placement, std::vector<Step>& path) {
  if (WorkplaceLevels() < 2) return;
  if (IsBlank(placement.unit)) {
    path.push_back({2, "ClassifOrgan", "Organograma:", 0, ""});
    return;
  }
  // The last step's unit tells when the whole unit is reached. At depth 4, a unit complete at
  // level 3 adds levels 2 and 3 and stops. The establishment's step has an empty unit, so the loop
  // runs at least once.
  for (int level = 2; level <= WorkplaceLevels() && path.back().unit != placement.unit; ++level) {
    const std::string unit = request_.unit_depth == 0 ? placement.unit : PontoIdenta(placement.unit, level - 1);
    const std::string name =
        Name("Organograma", "DescrOrgan", "CodigoEmpresa = :a and CodigoEstab = :b and ClassifOrgan = :c",
             {request_.company, placement.establishment, unit});
    path.push_back({level, "ClassifOrgan", Format("Organograma: %s - %s", unit, name), 0, unit});
  }
}

// The path leaves out the company, so it is empty for a break by company without further levels.
// Codes of 0 get a caption of their own instead of a lookup, except for the establishment.
std::vector<BreakTree::Step> BreakTree::PathTo(const Placement& placement) {
  const int company = request_.company;
  std::vector<Step> path;
  switch (request_.tree) {
    case TotalsBreak::kCompany: break;
    case TotalsBreak::kEstablishment:
    case TotalsBreak::kUnit: {
      const int code = placement.establishment;
      const std::string name = Name("Estab", "NomeEstab", "CodigoEmpresa = :a and CodigoEstab = :b", {company, code});
      path.push_back({1, "CodigoEstab", Format("Filial: %.4d - %s", code, name), code});
      AppendUnits(placement, path);
      break;
    }
    case TotalsBreak::kAllocation: {
      const int code = placement.taker;
      const std::string name =
          code == 0 ? "Sem rateio" : Name("OutraEmpresa", "NomeOutEmp", "CodigoOutEmp = :a", {code});
      path.push_back({1, "CodigoOutEmp", Format("Rateio: %.4d - %s", code, name), code});
      break;
    }
    case TotalsBreak::kAccountingPlace: {
      const int code = placement.accounting_place;
      const std::string name = code == 0 ? "Não informado"
                                         : Name("LocalContabil", "DescrLocalCtb",
                                                "CodigoEmpresa = :a and CodigoLocalCtb = :b", {company, code});
      path.push_back({1, "CodigoLocalCtb", Format("Local Contábil: %.4d - %s", code, name), code});
      break;
    }
    case TotalsBreak::kClassType: path.push_back(ClassTypeStep(1, placement.class_type)); break;
  }
  if (request_.class_type_levels == ClassTypeLevels::kEmployeesAndClassTypes) {
    // An empty employee marks a payment. Under this setting all payments of a workplace share one
    // node, and the way ends there without a class type.
    const bool is_payment = placement.employee.empty();
    path.push_back({LevelCount() - 1, "CodigoFuncContr",
                    is_payment ? "Pagamentos a Terceiros" : "Empregado: " + placement.employee});
    if (is_payment) return path;
  }
  if (request_.class_type_levels != ClassTypeLevels::kNone) {
    path.push_back(ClassTypeStep(LevelCount(), placement.class_type));
  }
  return path;
}

// Answers the nodes from the company down to the placement's own.
std::vector<TotalsNode*> BreakTree::Grow(const Placement& placement) {
  std::vector<TotalsNode*> nodes{&nodes_.at("")};
  for (Step& step : PathTo(placement)) {
    TotalsNode& parent = *nodes.back();
    // A std::map does not move its elements when it grows, so the pointers to parents and children
    // stay valid. The key must be built before the caption is moved into the node below.
    const auto [child, is_new] = nodes_.try_emplace(KeyBelow(parent, step.caption));
    if (is_new) {
      const bool in_establishment = request_.tree == TotalsBreak::kEstablishment || request_.tree == TotalsBreak::kUnit;
      child->second = {.level = step.level,
                       .level_name = step.level_name,
                       .caption = std::move(step.caption),
                       .key = child->first,
                       .code = step.code,
                       .establishment = in_establishment ? placement.establishment : 0,
                       .unit = std::move(step.unit),
                       .parent = &parent};
      parent.children.push_back(&child->second);
    }
    nodes.push_back(&child->second);
  }
  return nodes;
}

void BreakTree::AddEmployee(const Placement& placement, TotalsEmployee employee) {
  // A deque keeps its elements in place when appended to, so the nodes can share pointers to this
  // one copy. They point into this object, and a copied tree would still refer to the first one.
  const TotalsEmployee* kept = &employees_.emplace_back(std::move(employee));
  const std::vector<TotalsNode*> nodes = Grow(placement);
  for (TotalsNode* node : nodes) node->scope.employees.push_back(kept);
  nodes.back()->employees.push_back(kept);
}

void BreakTree::AddPayment(const Placement& placement, PayeeKind kind, int payee, int row) {
  const bool to_worker = kind == PayeeKind::kWorker;
  const std::vector<TotalsNode*> nodes = Grow(placement);
  for (TotalsNode* node : nodes)
    (to_worker ? node->scope.worker_payments : node->scope.company_payments).push_back(row);

  std::vector<TotalsPayee>& payees = to_worker ? nodes.back()->workers : nodes.back()->other_companies;
  // The last payee is remembered per node and kind, so worker 5 and company 5 do not mix. Payees
  // 7, 7, 9 make two entries, whereas 7, 9, 7 would make three. The test for an empty list covers
  // a first payee of 0, which equals the map's initial value.
  const int previous = std::exchange(last_payee_[{nodes.back(), kind}], payee);
  if (payees.empty() || previous != payee) payees.emplace_back();
  payees.back().payments.push_back(row);
}

std::vector<TotalsNode*> BreakTree::NodesOfGuide(const Placement& placement) {
  std::vector<TotalsNode*> nodes{&nodes_.at("")};
  for (const Step& step : PathTo(placement)) {
    // The company's own guide also pays for the staff of takers that have none, so "Sem rateio" is not its node.
    const auto child = nodes_.find(KeyBelow(*nodes.back(), step.caption));
    // Unit steps also have code 0 but carry a unit, so they pass. Steps for employees, third-party
    // payments and a blank unit have neither, so a guide stops at the node above them.
    if (child == nodes_.end() || (step.code == 0 && step.unit.empty())) break;
    nodes.push_back(&child->second);
  }
  return nodes;
}

// Each node on the way gets its own copy of the guide, so a node's scope can be totalled without
// visiting its children.
void BreakTree::AddGuide(const Placement& placement, const TotalsGuide& guide) {
  for (TotalsNode* node : NodesOfGuide(placement)) node->scope.guides.push_back(guide);
}

void BreakTree::AddOffsets(const Placement& placement, int debit) {
  for (TotalsNode* node : NodesOfGuide(placement)) node->scope.offsets.push_back(debit);
}

void BreakTree::Finish() {
  for (auto& [key, node] : nodes_) {
    // A multimap keeps children whose captions sort alike, in the order they were added. The count
    // therefore stays the same and the sorted pointers can be written back over the old ones. A
    // node grown after this would stand last until the next call.
    std::multimap<std::string, const TotalsNode*> in_order;
    for (const TotalsNode* child : node.children) in_order.emplace(NameOrder(child->caption), child);
    std::ranges::copy(std::views::values(in_order), node.children.begin());
  }
}

}  // namespace standalone
