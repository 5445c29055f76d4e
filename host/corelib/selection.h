// Turns what a user typed into SQL. Values are parsed and written again as literals, never pasted; one that is
// malformed raises EConvertError.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/variant.h"

enum class ValueKind {
  Number,  // Kind 1: codes and other signed numbers, with a decimal comma.
  Text,    // Kind 2: texts, matched whole.
  Date,    // Kind 3: "dd/mm/yyyy", or "mm/yyyy" for the first of the month.
};

// How a condition begins.
enum class Conjunction { And, None };

// The condition that `column` is within a selection such as "1;4;10..20": " and (...) ", or " (...) " without the
// conjunction. A selection with no item selects everything and gives "". `column` is SQL and is copied as it is.
std::string FilterInterval(std::string_view column, std::string_view selection, ValueKind kind = ValueKind::Number,
                           Conjunction conjunction = Conjunction::And);

// The same for a list of single values.
std::string FilterInterval(std::string_view column, const VariantArray& values, ValueKind kind = ValueKind::Number,
                           Conjunction conjunction = Conjunction::And);

// The values as a selection, "1;4;7", nulls and blanks left out.
std::string MontarInclusao(const VariantArray& values);

// The SQL literal of a value, of its own type or converted to `kind`. Null, and a blank number or date, give NULL.
std::string ValorParaSQL(const Variant& value);
std::string ValorParaSQL(const Variant& value, ValueKind kind);

// "column = literal", or "column is null".
std::string ColumnEquals(std::string_view column, const Variant& value);

// The literal for TDataSet::SetFilter. A blank number gives 0.
std::string ValorParaFiltro(const Variant& value);
std::string ValorParaFiltro(const Variant& value, ValueKind kind);

// " where " and the conditions less their first "and"; "" when they are blank.
std::string MontarWhere(std::string_view conditions);

// prefix + text + suffix; "" when the text is empty.
std::string TemDados(std::string_view prefix, std::string_view text, std::string_view suffix = {});
