// What an instance of the calculation listing carries from one run to the next, and what it leaves behind.
#include <gtest/gtest.h>

#include <sstream>

#include "host/baselib/sql.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"

namespace {

// Plays `script` in place of the plug-in's entry, after the parameter screen, for a group of companies 1 to 3.
void Play(const std::function<void(const standalone::Plugin& plugin, TkolReport& report)>& script) {
  standalone::Connection database = tests::FixtureDatabase();
  // The print below picks this group through pCodigoGrupoProc = 4.
  database.ExecuteScript(R"(
    insert into Empresa (CodigoEmpresa) values (3);
    insert into GrupoEmpresa values (4, 1), (4, 2), (4, 3))");
  const standalone::ReportEntry& entry = standalone::FindReport("rptPayrollCalculationListing");
  const standalone::Plugin plugin = standalone::LoadPlugin(standalone::PluginFile(entry));
  TkolReport* report = nullptr;
  // The wrapper notes the engine's report object on its way to the real plug-in. The pointer is
  // null until `create` has run, so the script depends on the engine creating the report before it
  // calls `imprimir`.
  const standalone::Plugin scripted{.imprimir = [&](std::int32_t) { script(plugin, *report); },
                                    .create = [&](TkolReport& own) { return plugin.create(*(report = &own)); }};
  std::ostringstream text;
  const standalone::PrintResult result =
      Print(standalone::LoadDefinition(standalone::DefinitionFile(entry)), scripted,
            {.values = {{"pCodigoGrupoProc", "4"}, {"pZebrarLinha", "1"}}}, *standalone::MakeTextOutput(text));
  if (result.error) std::rethrow_exception(result.error);
  // A script that leads to no page fails here, even if its own expectations held.
  EXPECT_GT(result.pages, 0);
}

TEST(CalculationListing, StartsAgainAtTheFirstCompanyOfAGroupThatEndedOrShrank) {
  Play([](const standalone::Plugin& plugin, TkolReport& report) {
    const auto instance = plugin.create(report);
    const auto next_company = [&] {
      instance->ImprimirInterno();
      return instance->RepParam("pControleCustoEmpresa");
    };
    // One instance is run five times: it moves on by one company a run and, after company 3,
    // begins again at 1.
    for (const char* company : {"1", "2", "3", "1", "2"}) EXPECT_EQ(next_company(), company);
    // The last run stopped at company 2, so 3 would be next. With 3 gone from the group, the
    // instance has to start over at 1 instead of asking for a company that is no longer there.
    ExecutarSQLDireto("delete from GrupoEmpresa where CodigoEmpresaProc = 3");
    EXPECT_EQ(next_company(), "1");
  });
}

TEST(CalculationListing, LeavesNoHookBehind) {
  Play([](const standalone::Plugin& plugin, TkolReport& report) {
    auto instance = plugin.create(report);
    // The hook is there as soon as the instance exists, which gives the check after its
    // destruction a meaning.
    EXPECT_TRUE(report.Params().OnSQLSeparador.IsHooked());
    instance->ImprimirInterno();
    // The instance is destroyed while the report object lives on. A handler left on the report
    // would then point into a dead object.
    instance.reset();
    EXPECT_FALSE(report.Params().OnSQLSeparador.IsHooked());
    EXPECT_FALSE(report.OnBeforeSection.IsHooked());
    EXPECT_FALSE(report.OnAfterSection.IsHooked());
  });
}

}  // namespace
