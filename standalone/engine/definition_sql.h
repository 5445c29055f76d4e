// The SQL of a definition: `:pName`, `selected(column, :pName)` and `{.choice pName}`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/baselib/sql.h"
#include "host/reportlib/params.h"
#include "standalone/engine/parameter_def.h"

namespace standalone {

// The statement with the current values written in. Each is parsed by its type and written as a literal, never pasted;
// one that is not of its type raises EConvertError, naming the parameter.
std::string ExpandSql(std::string_view sql, std::span<const ParameterDef> parameters, const TkevPrismParam& values);

// The same, with the integers and strings of the values as placeholders whose values `bound` receives: the text then
// depends only on the shape of the values, and a statement that runs again with other values is prepared once.
std::string ExpandBoundSql(std::string_view sql, std::span<const ParameterDef> parameters, const TkevPrismParam& values,
                           TParams& bound);

// A statement names a parameter that the definition does not have, or not yet.
class EUnknownParameter : public Exception {
 public:
  explicit EUnknownParameter(std::string name)
      : Exception("unknown parameter \"" + name + "\""), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Raises EUnknownParameter when the statement names something that is not among `parameters`, and Exception for a
// malformed directive. Needs no database.
void CheckSql(std::string_view sql, std::span<const ParameterDef> parameters);

// Whether the statement names the parameter as a placeholder.
bool NamesParameter(std::string_view sql, std::string_view name);

}  // namespace standalone
