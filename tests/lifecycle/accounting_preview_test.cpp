// The accounting preview under a definition whose host hands over datasets of its own, as another host's may: the
// report prints what they hold, in the order of the totals, and refuses a parameter that names no dataset.
#include <gtest/gtest.h>

#include <sstream>

#include "host/baselib/handles.h"
#include "host/corelib/dataset.h"
#include "host/payrollpacklib/accounting.h"
#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"
#include "standalone/output/output.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

// The report's definition without the host's calculation.
std::shared_ptr<const standalone::Definition> DefinitionWithoutCalculation() {
  // The edit must find its line. Otherwise the definition would keep the host's calculation and
  // the tests would no longer show what the handed-over datasets do.
  return tests::EditedDefinitionOf(standalone::FindReport("rptAccountingPreview"),
                                   [](std::string& toml) { EXPECT_TRUE(tests::EraseLine(toml, "calculation = ")); });
}

// The forced values carry the datasets into the report as handle numbers written as text. The
// handles must therefore still exist while this runs.
std::string Print(const std::vector<std::pair<std::string, std::string>>& forced) {
  std::ostringstream text;
  // The call has other arguments than the helper around it, and their types lead the compiler to
  // the engine's Print.
  const standalone::PrintResult result =
      Print(DefinitionWithoutCalculation(),
            standalone::LoadPlugin(standalone::PluginFile(standalone::FindReport("rptAccountingPreview"))),
            {.forced_values = forced}, *standalone::MakeTextOutput(text));
  // The engine returns a failure instead of throwing it. Thrown again here, it fails a test that
  // expects a page and can be caught by the one that expects a refusal.
  if (result.error) std::rethrow_exception(result.error);
  return text.str();
}

// The credit account is 2101 in each posting, so a test can look for that number to tell whether
// any movement was printed.
TLctCtb Posting(int contract, const char* name, int event, std::int64_t debit, double value) {
  return TLctCtb{.conta_debito = debit,
                 .conta_credito = 2101,
                 .valor = value,
                 .codigo_empresa = 1,
                 .codigo_func_contr = contract,
                 .nome_func = name,
                 .codigo_evento = event,
                 .descr_evento = "Evento",
                 .tipo_evento = 1};
}

TEST(AccountingPreview, PrintsTheHostsDatasetsInTheOrderOfItsTotals) {
  const standalone::Connection database = tests::FixtureDatabase();
  TDataSet movements, totals;
  // Bia's event 30 is passed before her event 1, so the order checked further down cannot come
  // from the order of this list.
  MontarPreviaContabil(
      {Posting(2, "Bia", 30, 3101, 100), Posting(2, "Bia", 1, 3101, 1800), Posting(1, "Ana", 1, 3101, 2200)}, movements,
      totals);
  // The totals as another host may order them, Bia first, and an employee without movements last.
  totals.InsertRecord({1, 1, 103, 3, "Caio", 0.0, 0.0, 0.0});
  TDataSet ordered = CloneCDS(totals);
  // FindKey searches by the index fields, so the index on the contract has to be set before the
  // loop looks up its rows.
  ordered.SetIndexFieldNames("CodigoFuncContr");
  const THandle movements_handle(movements);
  TDataSet by_contract_desc;
  by_contract_desc.CreateDataSet(totals.FieldDefs());
  // The order 2, 1, 3 is neither ascending nor descending by contract or by name, so a report that
  // sorted the totals itself would be caught.
  for (const int contract : {2, 1, 3}) {
    ASSERT_TRUE(ordered.FindKey({contract}));
    VariantArray row;
    // Values are copied by position, which works because the new dataset was created from the
    // field definitions of the same totals.
    for (int i = 0; i < ordered.FieldCount(); ++i) row.push_back(ordered.Fields(i).Value());
    by_contract_desc.InsertRecord(row);
  }
  const THandle totals_handle(by_contract_desc);

  const std::string page = Print({{"pCurMovimento", std::to_string(movements_handle.Value())},
                                  {"pCurTotal", std::to_string(totals_handle.Value())}});
  const std::size_t bia = page.find("Funcionário: 2 - Bia");
  const std::size_t ana = page.find("Funcionário: 1 - Ana");
  const std::size_t caio = page.find("Funcionário: 3 - Caio");
  ASSERT_NE(bia, std::string::npos) << page;
  ASSERT_LT(bia, ana) << page;
  ASSERT_LT(ana, caio) << page;
  // Bia's events in their order, and Ana's one movement under her.
  EXPECT_LT(page.find("1.800,00", bia), page.find("100,00", bia)) << page;
  // The text is cut from Ana's heading to Caio's, so an amount printed under another employee does
  // not count.
  EXPECT_NE(page.substr(ana, caio - ana).find("2.200,00"), std::string::npos) << page;
  // Caio is last, so everything after his heading is his: no 2101 there means no movement was
  // printed for him.
  EXPECT_EQ(page.substr(caio).find("2101"), std::string::npos) << page;
  const std::size_t debits = page.find("Débitos:", bia);
  ASSERT_NE(debits, std::string::npos) << page;
  // The first thing after the label and its blanks must be Bia's total, 1800 + 100 = 1900.
  // Comparing positions rules out another amount standing between them.
  EXPECT_EQ(page.find("1.900,00", debits), page.find_first_not_of(' ', debits + std::string("Débitos:").size()))
      << page;
}

// A landscape page has 52 lines: Ana's block of 40 movements fills it but for four, too few for Bia's ten.
TEST(AccountingPreview, AnEmployeeWhoseBlockDoesNotFitStartsANewPage) {
  const standalone::Connection database = tests::FixtureDatabase();
  std::vector<TLctCtb> lines;
  for (int event = 1; event <= 40; ++event) lines.push_back(Posting(1, "Ana", event, 3101, 10));
  // Four lines are left on the first page, fewer than these ten movements need even before a
  // heading is counted.
  for (int event = 1; event <= 10; ++event) lines.push_back(Posting(2, "Bia", event, 3101, 10));
  TDataSet movements, totals;
  MontarPreviaContabil(lines, movements, totals);
  const THandle movements_handle(movements);
  const THandle totals_handle(totals);

  const std::string page = Print({{"pCurMovimento", std::to_string(movements_handle.Value())},
                                  {"pCurTotal", std::to_string(totals_handle.Value())}});
  const std::size_t second_page = page.find("Página: 2");
  ASSERT_NE(second_page, std::string::npos) << page;
  // Ana's heading has to stand before the second page's number and Bia's after it, so the break
  // falls between the two blocks.
  EXPECT_LT(page.find("Funcionário: 1 - Ana"), second_page) << page;
  EXPECT_GT(page.find("Funcionário: 2 - Bia"), second_page) << page;
}

TEST(AccountingPreview, RefusesAParameterThatNamesNoDataset) {
  const standalone::Connection database = tests::FixtureDatabase();
  TDataSet totals;
  // The totals get a real handle, which leaves the movements' number as the one parameter that
  // names nothing.
  const THandle totals_handle(totals);
  try {
    Print({{"pCurMovimento", "987654"}, {"pCurTotal", std::to_string(totals_handle.Value())}});
    FAIL() << "printed";
  } catch (const std::exception& error) {
    // The message must name the parameter, so that an unrelated failure of the print does not pass
    // for the refusal.
    EXPECT_NE(std::string(error.what()).find("pCurMovimento"), std::string::npos) << error.what();
  }
}

}  // namespace
