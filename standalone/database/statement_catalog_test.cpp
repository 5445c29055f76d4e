/*
 * Runs the named statements that have no % in their text against the schema in memory, so that one
 * naming a missing table or column fails here.
 */
#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/rtl/text.h"
#include "standalone/database/connection.h"
#include "standalone/folders.h"

namespace {

// Only the reports that fill a statement's slots can run it.
TEST(NamedStatements, EachOneWithoutSlotsRunsOnTheSchema) {
  auto connection = standalone::Connection::InMemory();
  standalone::CreateSchema(connection);
  // Given by position, more than a statement needs.
  const VariantArray nulls(50);
  for (const auto& file : std::filesystem::directory_iterator(standalone::DatabaseFolder() / "statements")) {
    const std::string name = LowerCase(file.path().stem().string());
    if (Pos("%", PegarSQL(name)) > 0) continue;
    EXPECT_NO_THROW(ExecutarSQLDireto(name, nulls)) << name;
  }
}

}  // namespace
