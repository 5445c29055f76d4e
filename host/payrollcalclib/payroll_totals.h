// One company's calculated payroll as a tree of breaks, with numbered totals that formulas such as
// "pyx(111)+pyx(128)" read. standalone/payroll/totals/numbered_totals.cpp lists every number with its source.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/messages.h"
#include "host/corelib/dataset.h"
#include "host/rtl/datetime.h"

// The levels below the company. A unit lies in its establishment; the others stand alone.
enum class TotalsBreak { kCompany = 1, kEstablishment, kUnit, kAllocation, kAccountingPlace, kClassType };

// Further levels under the first three breaks.
enum class ClassTypeLevels { kNone, kClassTypes, kEmployeesAndClassTypes };

enum class EventOrder { kByCode = 1, kByDescription, kByType };

struct TotalsRequest {
  int company = 0;
  std::optional<int> period;  // Without it: the company's periods of this competence and type.
  TDateTime competence;
  int calculation_type = 0;
  int agreement = 0;  // When set, the back pay of this collective agreement takes the place of the period's events.

  // Selections as the user types them; empty selects all.
  struct Selection {
    std::string establishments;
    std::string units;
    std::string contracts;
    std::string contract_types;
    std::string workers;
    std::string other_companies;  // The service takers in a break by allocation, otherwise the companies paid.
    std::string class_types;      // Applies where the tree has class types.
  } selection;

  // What the tree holds, and so what the totals count.
  struct Contents {
    bool employees = true;
    bool workers = true;
    bool other_companies = true;
    bool guides = true;  // What they offset counts either way.
  } contents;

  TotalsBreak tree = TotalsBreak::kCompany;
  int unit_depth = 0;  // One level for each dotted group up to this depth; 0 for one level of whole classifications.
  ClassTypeLevels class_type_levels = ClassTypeLevels::kNone;
  bool employees_by_name = false;
  EventOrder event_order = EventOrder::kByCode;
};

struct PayrollEvent {
  int code = 0;
  int type = 0;
  int reference_kind = 0;
  std::string description;
  std::string structure;
  int alphabetical_place = 0;  // Among all events, by description.
};

struct EventLine {
  const PayrollEvent* event = nullptr;
  double reference = 0;
  double base = 0;
  double value = 0;
  TDateTime competence;  // Of back pay only: the month that it corrects.
};

// A contract in a node. In a tree of allocations, accounting places or class types it is the share of the contract that
// falls to the node, and the shares add up to the whole; but each has the whole of a reference that is no length of
// time.
struct TotalsEmployee {
  int contract = 0;
  int contract_type = 0;  // CodigoTipoContr
  bool director = false;
  int situation = 0;  // CodigoSit on the period's last day
  std::string cpf;
  TDateTime dismissal;
  int salary_type = 0;
  double salary = 0;
  int lesson_rates = 0;  // How many class types a teacher has a rate for.
  bool payroll_in_days = false;
  bool nothing_due = false;       // The contract was calculated, but no line has an amount.
  std::optional<int> class_type;  // Only in a tree of class types; 0 for the pay that belongs to none.

  std::vector<EventLine> lines;        // In the requested order, the total events included.
  std::vector<EventLine> differences;  // An agreement's back pay, by month. `lines` then holds its sums.

  // Where the module finds the rest.
  struct Rows {
    int contract = 0;
    int lesson_rate = 0;
    std::vector<int> taxes;         // Those of this share alone.
    std::vector<int> shared_taxes;  // Those of the whole contract.
    // Of what is stored only for the whole contract, it bears the stretch between these two fractions.
    double from = 0;
    double to = 1;
  } rows;
};

// A self-employed worker or another company, with the numbers by which a focus names its payments.
struct TotalsPayee {
  std::vector<int> payments;
};

// A social-security guide (GPS), or several of one kind added up.
struct TotalsGuide {
  static constexpr int kWithholding = 3;  // The kind that pays what was withheld from payments, not a payroll.

  int kind = 0;
  std::string unit;  // Empty unless guides are issued per unit.
  std::vector<int> debits;
  std::vector<int> taxes;  // The calculated taxes that it pays, whether or not their contracts are selected.
};

struct TotalsNode {
  int level = 0;           // 0 for the company. Nodes of one kind share a level, however deep they hang.
  std::string level_name;  // The level's key column: "CodigoEmpresa", "CodigoEstab", "ClassifOrgan"...
  std::string caption;     // "Filial: 0002 - Norte"; the company's has no label.
  std::string key;         // Names the same group in any tree of the company.
  int code = 0;
  int establishment = 0;  // 0 above and outside the establishments.
  std::string unit;       // Of a unit's node.
  const TotalsNode* parent = nullptr;
  std::vector<const TotalsNode*> children;  // In caption order.

  // What lies in the node itself. A node may have both this and children.
  std::vector<const TotalsEmployee*> employees;
  std::vector<TotalsPayee> workers;
  std::vector<TotalsPayee> other_companies;

  // What lies in the node and in all those below it.
  struct Scope {
    std::vector<const TotalsEmployee*> employees;
    std::vector<int> worker_payments;
    std::vector<int> company_payments;
    std::vector<TotalsGuide> guides;
    std::vector<int> offsets;  // The debits whose offsets lessen the INSS of this scope.
  } scope;
};

// What a formula is about. The node is required; a total that needs something else which is not set raises.
struct TotalsFocus {
  const TotalsNode* node = nullptr;
  const TotalsEmployee* employee = nullptr;
  const TotalsPayee* payee = nullptr;
  int payment = 0;
  // The guides that are being summarised, and the one of them that is being read. While there are any, the rates and
  // the parts of the employer's tax are theirs, not the node's: a guide need not pay for just the staff of a node.
  std::span<const TotalsGuide> guides;
  const TotalsGuide* guide = nullptr;
};

struct TResultRegra {
  double value = 0;
  std::string text;  // A lone total shows as what it is: an amount, a count, a date or a text. Any other is an amount.
};

// Nodes, employees and events stay valid for as long as the module lives.
class TnPyxDPListarPyxTotal {
 public:
  // Reads the payroll and builds the tree. Raises for a break that does not exist.
  explicit TnPyxDPListarPyxTotal(const TotalsRequest& request);
  ~TnPyxDPListarPyxTotal();

  const TotalsNode& Root() const;
  int NodeCount() const;
  // The number of the deepest level.
  int LevelCount() const;
  // Null when no node has that key.
  const TotalsNode* FindNode(const std::string& key) const;

  // Evaluates totals, written pyx(n), pyx(n;k) or pyx(n;1;contract type), and numbers, joined by + - * / and brackets.
  // A division by 0 gives 0. Raises for a malformed formula and for an unknown total.
  TResultRegra ProcessarRegra(std::string_view formula, const TotalsFocus& focus);

  // Over a node's scope: the sum of each event in the requested order, the codes that occur in ascending order, and one
  // guide for each kind.
  std::vector<EventLine> EventTotals(const TotalsNode& node) const;
  static std::vector<int> ContractTypes(const TotalsNode& node);
  static std::vector<int> Situations(const TotalsNode& node);
  static std::vector<TotalsGuide> GuidesByKind(const TotalsNode& node);

  // An employee's charges, with the columns of the statements PyxTotalPlanoSaude and PyxTotalPensao.
  TDataSet& HealthPlanCharges(const TotalsEmployee& employee);
  TDataSet& PensionCharges(const TotalsEmployee& employee);

  // " and ...": the condition that keeps the rows of GRCS G that belong to the company and its periods.
  std::string UnionGuideCondition() const;

  // What the user should know about this company's figures.
  const TnAviso& Messages() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
