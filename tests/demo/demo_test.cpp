#include "standalone/database/demo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "standalone/files.h"
#include "tests/support/databases.h"

namespace {

int AppendRow(void* text, int columns, char** values, char**) {
  std::string& rows = *static_cast<std::string*>(text);
  for (int column = 0; column < columns; ++column) rows += std::string(values[column] ? values[column] : "null") + "|";
  rows += "\n";
  return SQLITE_OK;
}

// Each query of consistency.sql lists the rows that break one rule of the payroll.
TEST(Demo, ItsFiguresAgreeAtEverySize) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  for (const int employees : {1, standalone::kDefaultDemoEmployees, 250}) {
    SCOPED_TRACE(employees);
    standalone::Connection demo = tests::EmptyDatabase();
    standalone::FillDemo(demo, employees);
    std::string offending;
    ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
        << sqlite3_errmsg(demo.Handle());
    EXPECT_EQ(offending, "");
  }
}

// A leaver's last payslip that kept another income tax than the termination's is caught.
TEST(Demo, ItsChecksHoldAPayslipToItsTermination) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  standalone::Connection demo = tests::EmptyDatabase();
  standalone::FillDemo(demo, standalone::kDefaultDemoEmployees);
  demo.ExecuteScript(
      "update CalculoEvento set ValorEvento = ValorEvento + 1 "
      "where CodigoEvento = 910 and (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) = "
      "(select CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr from Rescisao order by 1, 3 limit 1)");
  std::string offending;
  ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
      << sqlite3_errmsg(demo.Handle());
  EXPECT_NE(offending.find("a termination's line on the payslip of its month is not the termination's"),
            std::string::npos)
      << offending;
}

}  // namespace
