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

// A teacher's third moved to a receipt of its own, as the demo pays a third apart, without its lesson-type parts is
// caught on both receipts.
TEST(Demo, ItsChecksHoldATeachersReceiptToItsLessonTypes) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  standalone::Connection demo = tests::EmptyDatabase();
  standalone::FillDemo(demo, standalone::kDefaultDemoEmployees);
  demo.ExecuteScript(
      "update FeriasEvento set SeqReciboFerias = 2 "
      "where CodigoEvento = 72 and (CodigoEmpresa, CodigoFuncContr, DataInicialFerias) = "
      "(select CodigoEmpresa, CodigoFuncContr, DataInicialFerias from CalculoProf "
      " where CodigoPerCalculo is null and DataInicialFerias is not null order by 1, 2, 3 limit 1)");
  std::string offending;
  ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
      << sqlite3_errmsg(demo.Handle());
  const std::string rule = "a teacher's vacation receipt is not the sum of its lesson types|";
  EXPECT_NE(offending.find(rule + "2|1|2026-03-03|1|72|0.0|1130.5|"), std::string::npos) << offending;
  EXPECT_NE(offending.find(rule + "2|1|2026-03-03|2|72|1130.5|0.0|"), std::string::npos) << offending;
}

}  // namespace
