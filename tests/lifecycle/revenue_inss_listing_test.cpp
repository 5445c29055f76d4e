// The revenue-based INSS listing under a definition whose host hands over no dataset of its own, or names one that does
// not exist: the print ends with an error that says the data are missing, and nothing prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream read;
  read << file.rdbuf();
  return read.str();
}

const std::filesystem::path kDefinition = standalone::DefinitionFile(standalone::FindReport("rptRevenueBasedInss"));

std::map<std::string, std::string> Includes() {
  std::map<std::string, std::string> includes;
  const std::filesystem::path common = kDefinition.parent_path().parent_path().parent_path() / "common/definitions";
  for (const char* name : {"page-header.toml", "company-selection.toml", "latest-payroll.toml"}) {
    includes[std::string("common/definitions/") + name] = Contents(common / name);
  }
  return includes;
}

// The report's definition without its title, which DefinitionOf gives, and without the host's calculation.
std::string DefinitionWithoutCalculation() {
  std::string toml = Contents(kDefinition);
  toml.erase(0, toml.find('\n', toml.find("title =")) + 1);
  const std::size_t calculation = toml.find("calculation = ");
  EXPECT_NE(calculation, std::string::npos);
  toml.erase(calculation, toml.find('\n', calculation) + 1 - calculation);
  return toml;
}

TEST(RevenueBasedInss, EndsWithAnErrorWhenTheDatasetIsMissing) {
  const standalone::Connection database = tests::FixtureDatabase();
  for (const char* handed_over : {"", "987654"}) {
    std::ostringstream text;
    std::vector<std::pair<std::string, std::string>> forced = {{"pCompetInicial", "01/01/2024"},
                                                               {"pCompetFinal", "01/03/2024"}};
    if (*handed_over != '\0') forced.emplace_back("pCurDado", handed_over);
    const standalone::PrintResult result =
        Print(tests::DefinitionOf(DefinitionWithoutCalculation(), Includes()),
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
