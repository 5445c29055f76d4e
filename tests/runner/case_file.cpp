/*
 * Turns the nodes of a parsed cases.toml into plain values and stops with an exception at the
 * first one that does not fit. Each reader tests the kind before it converts, because the
 * library's casts give a null pointer for another kind. The readers of lists and tables use those
 * of single values, so a bad item is reported at its own line. Tables, arrays and nodes are
 * returned as references into the parsed tree, which has to outlive them.
 */
#include "tests/runner/case_file.h"

#include <algorithm>
#include <map>

#include "host/rtl/errors.h"

namespace tests {

void RaiseAt(const toml::node& node, const std::string& problem) {
  throw Exception("cases.toml:" + std::to_string(node.source().begin.line) + ": " + problem);
}

// The integer 5 becomes "5" and true becomes "1"; other kinds, such as a fraction or a date, are
// refused.
std::string TextOf(const toml::node& node) {
  if (node.is_integer()) return std::to_string(node.as_integer()->get());
  if (node.is_boolean()) return node.as_boolean()->get() ? "1" : "0";
  if (!node.is_string()) RaiseAt(node, "expected a text");
  return node.as_string()->get();
}

int IntegerOf(const toml::node& node) {
  if (!node.is_integer()) RaiseAt(node, "expected an integer");
  return static_cast<int>(node.as_integer()->get());
}

bool BooleanOf(const toml::node& node) {
  if (!node.is_boolean()) RaiseAt(node, "expected true or false");
  return node.as_boolean()->get();
}

const toml::table& TableOf(const toml::node& node) {
  if (!node.is_table()) RaiseAt(node, "expected a table");
  return *node.as_table();
}

const toml::array& ArrayOf(const toml::node& node) {
  if (!node.is_array()) RaiseAt(node, "expected a list");
  return *node.as_array();
}

std::vector<std::string> TextsOf(const toml::node& node) {
  std::vector<std::string> texts;
  for (const toml::node& item : ArrayOf(node)) texts.push_back(TextOf(item));
  return texts;
}

std::vector<std::pair<std::string, std::string>> PairsOf(const toml::node& node) {
  // The library's tables are sorted by key, so the order written is rebuilt from where each value
  // starts. With b on one line and a on the next, the loop meets a first, but the result is b, a.
  std::map<toml::source_position, std::pair<std::string, std::string>> by_position;
  for (const auto& [key, value] : TableOf(node)) {
    by_position[value.source().begin] = {std::string(key.str()), TextOf(value)};
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [position, pair] : by_position) pairs.push_back(pair);
  return pairs;
}

const toml::node& Required(const toml::table& table, std::string_view key) {
  // A missing key has no line of its own, so the error points to the table that should hold it.
  if (!table.contains(key)) RaiseAt(table, "`" + std::string(key) + "` is missing");
  return *table.get(key);
}

void RefuseOtherKeys(const toml::table& table, const std::vector<std::string_view>& known) {
  for (const auto& [key, value] : table) {
    if (std::ranges::find(known, key.str()) == known.end()) RaiseAt(value, "unknown key " + std::string(key.str()));
  }
}

}  // namespace tests
