/*
 * Holds named values in the order they were first set and writes them out as one JSON object. Set
 * and Get find a member by a linear search with SameText.
 */
#include "host/corelib/json_document.h"

#include <nlohmann/json.hpp>

#include "host/rtl/datetime.h"
#include "host/rtl/text.h"

void TJSONDocument::Set(std::string_view name, const Variant& value) {
  for (auto& [member, stored] : members_) {
    if (SameText(member, name)) {
      // Replacing in place keeps the member's position and its first spelling.
      stored = value;
      return;
    }
  }
  members_.emplace_back(std::string(name), value);
}

Variant TJSONDocument::Get(std::string_view name) const {
  for (const auto& [member, stored] : members_) {
    if (SameText(member, name)) return stored;
  }
  return {};
}

std::string TJSONDocument::ToJSON() const {
  // The plain json type would sort members by name; this one keeps their order.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [member, value] : members_) {
    switch (value.Type()) {
      case VarType::Null: object[member] = nullptr; break;
      case VarType::Integer: object[member] = value.AsInt64(); break;
      case VarType::Float: object[member] = value.AsFloat(); break;
      case VarType::Boolean: object[member] = value.AsBoolean(); break;
      // JSON has no date type, so a date becomes text, without its time of day.
      case VarType::Date: object[member] = FormatDateTime("yyyy-mm-dd", value.AsDateTime()); break;
      default: object[member] = value.AsString(); break;
    }
  }
  return object.dump();
}
