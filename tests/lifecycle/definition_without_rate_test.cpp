// The domestic worker's income statement under a definition that offers no rate to type, as another host's may: every
// guide is at the employer's rate before the reduction, whatever its date.
#include <gtest/gtest.h>

#include <sstream>

#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

// The report's definition without the rate.
std::shared_ptr<const standalone::Definition> DefinitionWithoutRate(const standalone::ReportEntry& entry) {
  return tests::EditedDefinitionOf(entry, [](std::string& toml) {
    const std::size_t rate = toml.find("[parameters.pAliquota]");
    ASSERT_NE(rate, std::string::npos);
    toml.erase(rate, toml.find("\n[", rate) + 1 - rate);
  });
}

TEST(DefinitionWithoutRate, TheDomesticWorkersGuidesAreAtTwelvePerCentAfterTheReductionToo) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 902, 1, '2015-10-01', '2015-10-01', '2015-10-31', '2015-11-05');
    insert into Pay (CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento) values
      (902, 1, 5015, 788, 0);
    insert into DebitoGPS (CodigoEmpresa, CodigoEstab, CodigoFuncContr, TipoGPS, DataLctoCtr, DataVencimento,
                           ValorSalContribFunc) values (1, 1, 1, 1, '2015-10-01', '2015-11-07', 1000))");
  const standalone::ReportEntry& entry = standalone::FindReport("rptDomesticWorkerIncomeStatement");
  std::ostringstream text;
  const standalone::PrintResult result =
      Print(DefinitionWithoutRate(entry), standalone::LoadPlugin(standalone::PluginFile(entry)),
            {.values = {{"pAnoBase", "01/01/2015"}}}, *standalone::MakeTextOutput(text));
  if (result.error) std::rethrow_exception(result.error);
  // October's guide: 12 % of 1.000,00, which is 25,44 above 12 % of the minimum wage of 788,00.
  EXPECT_NE(text.str().find("10/2015"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("120,00"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("25,44"), std::string::npos) << text.str();
}

}  // namespace
