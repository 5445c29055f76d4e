// A provision statement printed twice by one instance: the headings that follow each page header are the run's own,
// and no run leaves its handler on the report object.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"

namespace {

// The same employee and month serve both statements, each with its own table. The amounts agree
// with each other: 2400 / 12 = 200 a month, and 3 months make the balance of 600.
constexpr char kRows[] = R"(
  insert into Hire (CodigoFuncContr, NomeFunc, ValorSal) values (1, 'Ana', 2400);
  insert into Provisao13 (CodigoEmpresa, CodigoFuncContr, Compet, ProvisaoMes, Saldo, SalBase, Avos) values
    (1, 1, '2024-03-01', 200, 600, 2400, 3);
  insert into ProvisaoFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, Compet, ProvisaoMes, Saldo,
                              SalBase, Avos) values (1, 1, '2024-01-06', '2025-01-05', '2024-03-01', 200, 600, 2400, 3))";

int Count(const std::string& trace, const std::string& what) {
  int count = 0;
  // The search goes on one character after the last hit, and ends when nothing more is found.
  for (std::size_t at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) ++count;
  return count;
}

// The parameter is the name of the report, so one test body covers both statements.
class ProvisionStatement : public testing::TestWithParam<const char*> {};

TEST_P(ProvisionStatement, PrintsItsHeadingsOncePerPageOnEachRun) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRows);
  const standalone::ReportEntry& entry = standalone::FindReport(GetParam());
  const standalone::Plugin plugin = standalone::LoadPlugin(standalone::PluginFile(entry));
  TkolReport* report = nullptr;
  const standalone::Plugin twice{.imprimir =
                                     [&](std::int32_t) {
                                       // A single instance serves both runs; a new one for each
                                       // would hide whatever the first run leaves behind.
                                       auto instance = plugin.create(*report);
                                       // The print is begun once, before the loop, so both runs
                                       // write to the same trace and the counts below cover them
                                       // together.
                                       report->BeginPrint(instance->CriarListaSectionsParaZebrar());
                                       for (int run = 0; run < 2; ++run) {
                                         instance->ImprimirInterno();
                                         // The hook is checked after each run, and the run's
                                         // number is printed on failure. A handler that stayed on
                                         // the report would still be called during the next run,
                                         // beside that run's own.
                                         EXPECT_FALSE(report->OnAfterSection.IsHooked()) << run;
                                       }
                                     },
                                 .create = [&](TkolReport& own) { return plugin.create(*(report = &own)); }};
  std::ostringstream trace;
  const standalone::PrintResult result =
      Print(standalone::LoadDefinition(standalone::DefinitionFile(entry)), twice,
            {.values = {{"pCompet", "01/03/2024"}, {"pTipo", "1"}}}, *standalone::MakeTraceOutput(trace));
  if (result.error) std::rethrow_exception(result.error);
  // The comma in the pattern matters: without it, section 13 would be counted as section 1 too.
  const int page_headers = Count(trace.str(), R"("section":1,)");
  // With no page header at all, the comparison below would hold as 0 = 0 and prove nothing.
  ASSERT_GT(page_headers, 0) << trace.str();
  // As many sections 13 as page headers means that no page lacks its headings and that the second
  // run does not double them.
  EXPECT_EQ(Count(trace.str(), R"("section":13,)"), page_headers) << trace.str();
  // Both runs read the same rows, so section 8 comes twice in all, once for each run.
  EXPECT_EQ(Count(trace.str(), R"("section":8,)"), 2) << trace.str();
}

INSTANTIATE_TEST_SUITE_P(Statements, ProvisionStatement,
                         testing::Values("rptThirteenthProvision", "rptVacationProvision"));

}  // namespace
