/*
 * Gives an SQLite connection the scalar functions for date arithmetic, rounding, name order and
 * letter case. RegisterSqlFunctions hands SQLite the address of each table entry, and SQLite
 * passes it back to Call as user data. Call answers null for a null argument, otherwise runs the
 * entry and lets Answer turn the Variant into an SQLite result. Registration belongs to one
 * handle, so each connection needs its own.
 */
#include "standalone/database/sql_functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/values/iso_date.h"

namespace standalone {
namespace {

using Arguments = std::span<sqlite3_value*>;

// The text must be fetched before its size, since fetching may convert the value and change its
// byte count. The view points into SQLite's memory and must not outlive the call.
std::string_view TextOf(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

// Statements also build dates by joining numbers, which gives "2024-3-01".
TDateTime DateIn(sqlite3_value* value) {
  const std::string_view text = TextOf(value);
  if (const auto date = ParseIsoDate(text)) return *date;
  int year = 0, month = 0, day = 0;
  // Catches anything but blanks after the day: "2024-3-01" fills three fields and is accepted,
  // while "2024-3-01 10:00" fills a fourth and goes on to StrToDateTime.
  char surplus = 0;
  if (std::sscanf(text.data(), "%4d-%2d-%2d %c", &year, &month, &day, &surplus) == 3)
    return EncodeDate(year, month, day);
  return StrToDateTime(text);
}

// Reading a double also accepts a number held as text: '2' counts as 2.
int CountIn(sqlite3_value* value) { return Variant(sqlite3_value_double(value)).AsInteger(); }

struct Function {
  const char* name;
  // SQLite refuses a call with another count, which keeps a[0] and a[1] within bounds.
  int arguments;
  Variant (*evaluate)(Arguments);
};

// Each answers null when an argument is null. The last three replace SQLite's own.
constexpr Function kFunctions[] = {
    {"add_days", 2, [](Arguments a) -> Variant { return IncDay(DateIn(a[0]), CountIn(a[1])); }},
    {"add_months", 2, [](Arguments a) -> Variant { return IncMonth(DateIn(a[0]), CountIn(a[1])); }},
    {"add_years", 2, [](Arguments a) -> Variant { return IncYear(DateIn(a[0]), CountIn(a[1])); }},
    {"extract_day", 1, [](Arguments a) -> Variant { return DayOf(DateIn(a[0])); }},
    {"extract_month", 1, [](Arguments a) -> Variant { return MonthOf(DateIn(a[0])); }},
    {"extract_year", 1, [](Arguments a) -> Variant { return YearOf(DateIn(a[0])); }},
    {"to_date", 1, [](Arguments a) -> Variant { return DateOf(DateIn(a[0])); }},
    {"to_timestamp", 1, [](Arguments a) -> Variant { return DateIn(a[0]); }},
    {"round_decimal", 2, [](Arguments a) -> Variant { return RoundValor(sqlite3_value_double(a[0]), CountIn(a[1])); }},
    {"by_name", 1, [](Arguments a) -> Variant { return NameOrder(TextOf(a[0])); }},
    {"upper", 1, [](Arguments a) -> Variant { return AnsiUpperCase(TextOf(a[0])); }},
    {"lower", 1, [](Arguments a) -> Variant { return AnsiLowerCase(TextOf(a[0])); }},
    {"current_date", 0, [](Arguments) -> Variant { return Date(); }},
};

void Answer(sqlite3_context* context, const Variant& result) {
  if (result.Type() == VarType::Integer) return sqlite3_result_int64(context, result.AsInt64());
  if (result.Type() == VarType::Float) return sqlite3_result_double(context, result.AsFloat());
  const std::string text = result.Type() == VarType::Date ? SqlDateText(result.AsDateTime()) : result.AsString();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, as the string dies on return.
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Call(sqlite3_context* context, int count, sqlite3_value** values) {
  const Arguments arguments(values, count);
  // With no arguments the count is 0, so current_date is still evaluated.
  if (std::ranges::count(arguments, SQLITE_NULL, sqlite3_value_type) > 0) return sqlite3_result_null(context);
  try {
    Answer(context, static_cast<const Function*>(sqlite3_user_data(context))->evaluate(arguments));
  } catch (const std::exception& error) {
    // An exception must not pass through SQLite's C frames, so it becomes the statement's error.
    sqlite3_result_error(context, error.what(), -1);
  }
}

}  // namespace

void RegisterSqlFunctions(sqlite3* handle) {
  // Deterministic means constant within one run of a statement, which today's date is too.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (const Function& function : kFunctions) {
    // SQLite keeps the pointer, which stays valid because the table is static.
    sqlite3_create_function(handle, function.name, function.arguments, kFlags, const_cast<Function*>(&function), Call,
                            nullptr, nullptr);
  }
}

std::string SqlDateText(TDateTime date) {
  const TimeOfDay time = DecodeTime(date);
  // Exact to the millisecond: 23:59:59.998 keeps its time.
  const bool endOfDay = time.hour == 23 && time.minute == 59 && time.second == 59 && time.millisecond == 999;
  return ToIsoDate(endOfDay ? DateOf(date) : date);
}

}  // namespace standalone
