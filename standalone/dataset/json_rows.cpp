/*
 * Replaces the rows of a dataset with those of a JSON array of objects, matching members to fields
 * by name.
 */
#include <nlohmann/json.hpp>

#include "host/corelib/dataset.h"
#include "host/rtl/errors.h"
#include "host/rtl/text.h"

namespace {

[[noreturn]] void RaiseMalformed() { throw EConvertError("O texto não é uma lista JSON de registros."); }

Variant ToVariant(const nlohmann::json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  // Tested before is_number, which is true for integers too and would round large ones to double.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  RaiseMalformed();
}

}  // namespace

void LoadDatasetFromJSON(TDataSet& table, std::string_view json) {
  const auto records = IsBlank(json) ? nlohmann::json::array() : nlohmann::json::parse(json, nullptr, false);
  // Bad text parses to a discarded value, which is no array, so this raises while the old rows are
  // still there.
  if (!records.is_array()) RaiseMalformed();
  table.EmptyDataSet();
  for (const auto& record : records) {
    if (!record.is_object()) RaiseMalformed();
    // Fields that a record leaves out keep the default Variant.
    VariantArray values(table.FieldCount());
    for (const auto& [name, value] : record.items()) values[table[name].Index()] = ToVariant(value);
    table.InsertRecord(values);
  }
  table.First();
}
