// What the notice letters leave in their parameters for the next print from the same screen.
#include <gtest/gtest.h>

#include <sstream>

#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"

namespace {

// Plays `script` in place of the report's entry, after its parameter screen with `values`, for one employee.
void Play(const char* name, std::vector<std::pair<std::string, std::string>> values,
          const std::function<void(const standalone::Plugin& plugin, TkolReport& report)>& script) {
  standalone::Connection database = tests::FixtureDatabase();
  // The letters are printed for this one employee, and each call of Play starts from a fixture
  // database of its own.
  database.ExecuteScript("insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana')");
  const standalone::ReportEntry& entry = standalone::FindReport(name);
  const standalone::Plugin plugin = standalone::LoadPlugin(standalone::PluginFile(entry));
  TkolReport* report = nullptr;
  // `create` stores the address of the engine's report before the script can use it; `imprimir`
  // must not come first, as the pointer is still null then.
  const standalone::Plugin scripted{.imprimir = [&](std::int32_t) { script(plugin, *report); },
                                    .create = [&](TkolReport& own) { return plugin.create(*(report = &own)); }};
  std::ostringstream text;
  const standalone::PrintResult result = Print(standalone::LoadDefinition(standalone::DefinitionFile(entry)), scripted,
                                               {.values = std::move(values)}, *standalone::MakeTextOutput(text));
  if (result.error) std::rethrow_exception(result.error);
}

TEST(NoticeLetters, TheTypedEmployerNoticeGivesItsKindBackForTheNextPrint) {
  Play("rptEmployerNoticeWithoutTermination", {{"pTipoAviso", "4"}, {"pDiasIndeniz", "6"}},
       [](const standalone::Plugin& plugin, TkolReport& report) {
         const auto instance = plugin.create(report);
         // The second round is the real test: it reads the parameters as the first one left them.
         // If the kind were not given back as 4, the next print from the same screen would start
         // from another kind of notice.
         for (int print = 0; print < 2; ++print) {
           // R1 is emptied before each round, so the sentence found below was written by this
           // print and is not left from the one before.
           instance->SetValues("R1", "");
           report.BeginPrint({});
           instance->ImprimirInterno();
           EXPECT_EQ(instance->RepParam("pTipoAviso"), "4");
           // The 6 days are those given in pDiasIndeniz, so the sentence also shows that the value
           // still arrives in the second round.
           EXPECT_NE(instance->RepParam("R1").find("Sendo 30 dias trabalhados e 6 dias indenizados"),
                     std::string::npos);
         }
       });
}

TEST(NoticeLetters, TheResignationLettersLeaveThePaymentDateUnfilled) {
  for (const char* name : {"rptResignationWithoutTermination", "rptResignationFromTermination"}) {
    // Both letters share the expectations below, so a failure has to say which report it belongs
    // to.
    SCOPED_TRACE(name);
    Play(name, {}, [&](const standalone::Plugin& plugin, TkolReport& report) {
      const auto instance = plugin.create(report);
      report.BeginPrint({});
      instance->ImprimirInterno();
      // The parameters are checked for this letter alone. For the other one the test asks that the
      // print end without an error.
      if (std::string(name) == "rptResignationWithoutTermination") {
        // The date holds one blank, not an empty text, and the comparison is exact.
        EXPECT_EQ(instance->RepParam("pDataPgto"), " ");
        EXPECT_NE(instance->RepParam("pTexto").find("a partir de 30 Dias"), std::string::npos);
      }
    });
  }
}

}  // namespace
