// The termination listings whose definition offers no batch to choose.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

// The report's own definition, with its batch parameter taken off the screen and out of the query.
std::shared_ptr<const standalone::Definition> WithoutBatch(const standalone::ReportEntry& entry) {
  return tests::EditedDefinitionOf(entry, [](std::string& toml) {
    // The match takes the table's heading and the lines after it, up to an empty line or a line
    // that begins with a bracket, so the next table stays whole.
    toml = std::regex_replace(toml, std::regex(R"(\[parameters\.pLote\]\n([^\[\n][^\n]*\n)*)"), "");
    // The query keeps its shape with null in place of the parameter, so it can still run when no
    // such parameter is defined.
    toml = std::regex_replace(toml, std::regex(":pLote"), "null");
    // A conditional part of the query is dropped from its marker to the end of the line, as its
    // condition names the parameter as well.
    toml = std::regex_replace(toml, std::regex(R"(\{\.if pLote\}[^\n]*)"), "");
    // Any mention that the three patterns missed fails here, before a half-edited definition is
    // printed.
    EXPECT_EQ(toml.find("pLote"), std::string::npos);
  });
}

// The result is returned with its error still inside, so a caller must look at `error` before it
// trusts the text.
standalone::PrintResult PrintWithoutBatch(const char* name, std::ostringstream& text) {
  const standalone::ReportEntry& entry = standalone::FindReport(name);
  const standalone::Plugin plugin = standalone::LoadPlugin(standalone::PluginFile(entry));
  return standalone::Print(WithoutBatch(entry), plugin, {.values = {{"pDataInicial", ""}}},
                           *standalone::MakeTextOutput(text));
}

class TerminationListingsWithoutBatch : public testing::Test {
 protected:
  // There is one termination with one event of 1000, so 1.000,00 in the output shows that the row
  // was found without a batch to select it.
  void SetUp() override {
    database_.ExecuteScript(R"(
      insert into Hire (CodigoFuncContr, NomeFunc) values (7, 'Ana');
      insert into Rescisao (CodigoEmpresa, CodigoFuncContr, Complementar, DataResc, DataPgtoResc) values
        (1, 7, 1, '2024-03-20', '2024-03-29');
      insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ValorEvento) values
        (1, 7, 1, 5020, 1000);)");
  }

  // The member is built before SetUp runs, and anew for each test, so the inserted rows do not
  // meet those of another test.
  standalone::Connection database_ = tests::FixtureDatabase();
};

TEST_F(TerminationListingsWithoutBatch, TheNetPayListingPrintsWithNoBatchLookupToNarrow) {
  std::ostringstream text;
  const standalone::PrintResult result = PrintWithoutBatch("rptTerminationNetPay", text);
  if (result.error) std::rethrow_exception(result.error);
  EXPECT_NE(text.str().find("1.000,00"), std::string::npos) << text.str();
}

TEST_F(TerminationListingsWithoutBatch, TheCalculatedTerminationsTitleTakesTheBatchParameterAsItStands) {
  std::ostringstream text;
  const standalone::PrintResult result = PrintWithoutBatch("rptCalculatedTerminations", text);
  if (result.error) std::rethrow_exception(result.error);
  // The line breaks on both sides are part of the expectation: the title stands on its own line
  // and nothing follows the colon.
  EXPECT_NE(text.str().find("\nRescisões coletivas do Lote:\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("1.000,00"), std::string::npos) << text.str();
}

}  // namespace
