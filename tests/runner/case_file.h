// Strict access to the values of a cases.toml. A value of the wrong kind raises with its line number.
#pragma once

#include <toml++/toml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tests {

[[noreturn]] void RaiseAt(const toml::node& node, const std::string& problem);

// A text, or an integer or Boolean written as a parameter stores it.
std::string TextOf(const toml::node& node);
int IntegerOf(const toml::node& node);
bool BooleanOf(const toml::node& node);
const toml::table& TableOf(const toml::node& node);
const toml::array& ArrayOf(const toml::node& node);
std::vector<std::string> TextsOf(const toml::node& node);

// The names and texts of a table, in the order written.
std::vector<std::pair<std::string, std::string>> PairsOf(const toml::node& node);

// The value of a key that must be there.
const toml::node& Required(const toml::table& table, std::string_view key);
void RefuseOtherKeys(const toml::table& table, const std::vector<std::string_view>& known);

}  // namespace tests
