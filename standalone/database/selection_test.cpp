/*
 * Compares the SQL text built from selections and values with the exact text expected, blanks
 * included, since callers append it to their statements. Malformed items must raise EConvertError,
 * and one test runs a very long condition in SQLite to prove that it can be parsed.
 */
#include "host/corelib/selection.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/database/connection.h"

namespace {

// The third case shows the regrouping: single values are gathered in one IN list ahead of the
// range, whatever their order in the selection.
TEST(FilterInterval, RebuildsTheSelectionFromTypedValues) {
  const struct {
    const char* selection;
    ValueKind kind;
    const char* condition;
  } cases[] = {
      {" ; ", ValueKind::Number, ""},
      {"007", ValueKind::Number, " and (C = 7) "},
      {"1; -4;;10 .. 20;0,5", ValueKind::Number, " and (C in (1, -4, 0.5) or C between 10 and 20) "},
      {"12345678901234567", ValueKind::Number, " and (C = 12345678901234567) "},
      {"01.02..01.09", ValueKind::Text, " and (C between '01.02' and '01.09') "},
      {"x') or ('1'='1", ValueKind::Text, " and (C = 'x'') or (''1''=''1') "},
      {"03/2024..15/04/2024", ValueKind::Date, " and (C between '2024-03-01' and '2024-04-15') "},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterInterval("C", c.selection, c.kind), c.condition);
  // The null is left out, "a;b" is not split, and the number 2 is quoted because the kind is Text.
  EXPECT_EQ(FilterInterval("C", VariantArray{"a;b", {}, 2}, ValueKind::Text, Conjunction::None),
            " (C in ('a;b', '2')) ");
}

TEST(FilterInterval, RefusesAMalformedItem) {
  for (const char* bad : {"1) or (1=1", "1;x", "1..", "..2", "1..2..3", "1 2", "1--", "13/2024"}) {
    EXPECT_THROW(FilterInterval("C", bad), EConvertError) << bad;
    // Read as dates, the same items must fail too, "13/2024" for its thirteenth month.
    EXPECT_THROW(FilterInterval("C", bad, ValueKind::Date), EConvertError) << bad;
  }
}

TEST(FilterInterval, TakesThousandsOfRanges) {
  const auto connection = standalone::Connection::InMemory();
  std::string selection;
  // Range i covers 3i and 3i + 1 and leaves 3i + 2 out. The last one is 5997..5998, so of the two
  // rows 5997 counts and 5999 does not.
  for (int i = 0; i < 2000; ++i) selection += Format("%d..%d;", 3 * i, 3 * i + 1);
  EXPECT_EQ(PegarQtdRegistro("(select 5997 C union select 5999)", FilterInterval("C", selection)), 1);
}

TEST(Selection, LiteralsAndClauses) {
  const std::pair<std::string, const char*> cases[] = {
      {ValorParaSQL(-12.5), "-12.5"},
      {ValorParaSQL("d'Ávila"), "'d''Ávila'"},
      {ValorParaSQL(EndOfTheMonth(EncodeDate(2024, 2, 3))), "'2024-02-29'"},
      {ValorParaSQL(EncodeDate(2024, 2, 3) + 0.5), "'2024-02-03 12:00:00'"},
      {ValorParaSQL(" ", ValueKind::Date), "NULL"},
      {ValorParaFiltro("", ValueKind::Number), "0"},
      {ColumnEquals("C", {}), "C is null"},
      {MontarWhere(" AND (a) and (b) "), " where (a) and (b) "},
      {MontarWhere("Andar = 1"), " where Andar = 1"},
      {MontarWhere(" "), ""},
      {MontarInclusao({1, {}, "7"}), "1;7"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
