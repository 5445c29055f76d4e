// A JSON object that a module answers to the web client: named members, in the order set.
//
//   TJSONDocument answer;
//   answer.SetDate("DATAFINALFERIAS", last_day);
//   answer.ToJSON();              // {"DATAFINALFERIAS":"2024-03-30"}
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rtl/variant.h"

class TJSONDocument {
 public:
  // Sets a member, replacing one of the same name. A date is written as "yyyy-mm-dd", null as null.
  void Set(std::string_view name, const Variant& value);
  void SetDate(std::string_view name, TDateTime date) { Set(name, Variant(date)); }
  // Null when there is no such member; names ignore case.
  Variant Get(std::string_view name) const;
  bool IsEmpty() const { return members_.empty(); }
  std::string ToJSON() const;

 private:
  std::vector<std::pair<std::string, Variant>> members_;
};
