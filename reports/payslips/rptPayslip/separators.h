// One print for each value of the parameters that the user switched on as separators.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/baselib/activity.h"
#include "host/reportlib/report.h"

namespace payslip {

// The companies and contracts that the user chose, which each separator print narrows.
struct Selection {
  std::string companies;
  std::string contracts;

  static Selection Of(const TkevPrismParam& params);
};

// Tells the host which values each separator has, and which of their combinations have payslips.
class Separators {
 public:
  explicit Separators(TkolReport& report);
  ~Separators() { progress_.Hide(); }

  // The selection from before the separators began to change the parameters; none in a print without them.
  const std::optional<Selection>& UserSelection() const { return user_selection_; }

 private:
  using Combination = std::vector<std::string>;

  void DoSQLSeparadorEvent(TkevSeparadorRequest& request);
  void DoListaValueParamsSeparador(bool& accept);
  void ListCombinations();
  std::string Statement() const;
  std::vector<std::string> SwitchedOn() const;

  TkolReport& report_;
  std::set<Combination> combinations_;
  int listed_ = 0;
  int sequence_ = -1;  // Of the last combination accepted, from 0.
  std::optional<Selection> user_selection_;
  TnFraProgresso progress_;
  THook on_sql_;
  THook on_values_;
};

}  // namespace payslip
