// The revenue-based INSS listing under a definition whose host hands over no dataset of its own, or names one that does
// not exist: the print ends with an error that says the data are missing, and nothing prints.
#include <gtest/gtest.h>

#include <sstream>

#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

// The report's definition without the host's calculation.
std::shared_ptr<const standalone::Definition> DefinitionWithoutCalculation() {
  return tests::EditedDefinitionOf(standalone::FindReport("rptRevenueBasedInss"),
                                   [](std::string& toml) { EXPECT_TRUE(tests::EraseLine(toml, "calculation = ")); });
}

TEST(RevenueBasedInss, EndsWithAnErrorWhenTheDatasetIsMissing) {
  const standalone::Connection database = tests::FixtureDatabase();
  for (const char* handed_over : {"", "987654"}) {
    std::ostringstream text;
    std::vector<std::pair<std::string, std::string>> forced = {{"pCompetInicial", "01/01/2024"},
                                                               {"pCompetFinal", "01/03/2024"}};
    if (*handed_over != '\0') forced.emplace_back("pCurDado", handed_over);
    const standalone::PrintResult result =
        Print(DefinitionWithoutCalculation(),
              standalone::LoadPlugin(standalone::PluginFile(standalone::FindReport("rptRevenueBasedInss"))),
              {.forced_values = forced}, *standalone::MakeTextOutput(text));
    ASSERT_TRUE(result.error) << "pCurDado = '" << handed_over << "' printed:\n" << text.str();
    try {
      std::rethrow_exception(result.error);
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find("pCurDado"), std::string::npos) << error.what();
    }
    EXPECT_EQ(result.body_sections, 0) << text.str();
  }
}

}  // namespace
