// The tree of a company's breaks, which grows a node for whatever is put in it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/payrollcalclib/payroll_totals.h"

namespace standalone {

// Where an employee's share, a payment or a guide belongs. A code of 0 is none.
struct Placement {
  int establishment = 0;
  std::string unit;
  int taker = 0;
  int accounting_place = 0;
  int class_type = 0;
  std::string employee;  // How the employee's own node is named; empty for a payment.
};

class BreakTree {
 public:
  // The list of a node that a payment goes to.
  enum class PayeeKind { kWorker, kCompany };

  explicit BreakTree(const TotalsRequest& request);

  const TotalsNode& Root() const { return nodes_.at(""); }
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  int LevelCount() const;
  const TotalsNode* Find(const std::string& key) const;

  void AddEmployee(const Placement& placement, TotalsEmployee employee);
  // The payments of one payee must come one after the other.
  void AddPayment(const Placement& placement, PayeeKind kind, int payee, int row);
  // A guide makes no node: it goes to the deepest one that it covers whole. So guides come last.
  void AddGuide(const Placement& placement, const TotalsGuide& guide);
  void AddOffsets(const Placement& placement, int debit);
  // Puts every node's children in order.
  void Finish();

 private:
  // A node on the way down from the company.
  struct Step {
    int level;
    const char* level_name;
    std::string caption;
    int code = 0;
    std::string unit;
  };

  int WorkplaceLevels() const;
  std::vector<Step> PathTo(const Placement& placement);
  void AppendUnits(const Placement& placement, std::vector<Step>& path);
  Step ClassTypeStep(int level, int class_type);
  std::string Name(const char* table, const char* column, const char* condition, const VariantArray& key);
  std::vector<TotalsNode*> Grow(const Placement& placement);
  std::vector<TotalsNode*> NodesOfGuide(const Placement& placement);

  TotalsRequest request_;
  std::map<std::string, TotalsNode> nodes_;  // By key; the company's is empty.
  std::deque<TotalsEmployee> employees_;
  std::map<std::pair<const TotalsNode*, PayeeKind>, int> last_payee_;
  std::map<std::pair<std::string, VariantArray>, std::string> names_;
};

}  // namespace standalone
