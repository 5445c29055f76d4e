// The SQL of a definition: `:pName`, `selected(column, :pName)` and `{.choice pName}`.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/reportlib/params.h"
#include "standalone/engine/parameter_def.h"

namespace standalone {

// The statement with the current values written in. Each is parsed by its type and written as a literal, never pasted;
// one that is not of its type raises EConvertError, naming the parameter.
std::string ExpandSql(std::string_view sql, std::span<const ParameterDef> parameters, const TkevPrismParam& values);

// Raises when the statement names something that is not among `parameters`. Needs no database.
void CheckSql(std::string_view sql, std::span<const ParameterDef> parameters);

}  // namespace standalone
