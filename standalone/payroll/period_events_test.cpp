/*
 * Runs the allocation module on a small fixture and checks its two results: event lines split by
 * allocation key, and a count of events for a contract. The test stores rows, sets the parameters,
 * calls Executar and then finds both datasets by component name.
 */
#include "host/payrollpacklib/period_events.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

// The named columns of every row, as "1|2;3|4;".
std::string Listed(TDataSet& rows, std::initializer_list<const char*> columns) {
  std::string text;
  for (auto& row : rows.Rows()) {
    for (const char* column : columns) text += row[column].AsString() + "|";
    // The row's last bar becomes its semicolon, so the column list must not be empty.
    text.back() = ';';
  }
  return text;
}

TEST(PeriodEvents, SplitsAllocatedEventsByEveryKeyAndCountsLinesOnce) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoEmpresa, CodigoFuncContr) values (1, 1), (2, 1);
    insert into Pay (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 1, 1, 999), (2, 1, 1, 1000), (2, 1, 900, 80), (2, 1, 920, 70), (2, 1, 5020, 920);
    insert into CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoCentroCusto,
                               CodigoProfTipoAula, CodigoEvento, ValorEvento, BaseEvento)
    values (2, 203, 1, 7, null, null, 1, 500, 0), (2, 203, 1, null, 2, null, 1, 300, 0),
           (2, 203, 1, null, 3, 4, 1, 200, 0), (2, 203, 1, null, 3, 4, 900, 80, 1000))");
  const auto module = CriarDM<TnPyxDPCalculoEventoRateio>("TnPyxDPCalculoEventoRateio");
  module->Params().SetValues("pCodigoEmpresa", "1");
  module->Params().SetValues("pCodigoPerCalculo", "103");
  // The filter picks company 2: its 1000 appears below, the 999 of company 1 nowhere.
  module->Params().SetValues("pCodigoEmpresaFiltro", "2");
  module->Params().SetValues("pUtilizaRateio", "1");
  module->Executar();

  TDataSet& lines = *module->FindComponent("cdsDados");
  lines.SetIndexFieldNames("CodigoEvento;CodigoOutEmp;CodigoCentroCusto");
  // Event 1 repeats its full 1000 on three lines whose shares, 300, 200 and 500, add up to it.
  // Events 920 and 5020 have no allocation row and keep their whole value under null keys.
  EXPECT_EQ(Listed(lines, {"CodigoEvento", "CodigoOutEmp", "CodigoCentroCusto", "CodigoProfTipoAula", "ValorEvento",
                           "ValorEventoRateio", "BaseEventoRateio"}),
            "1||2||1000|300|0;1||3|4|1000|200|0;1|7|||1000|500|0;900||3|4|80|80|1000;920||||70|70|0;"
            "5020||||920|920|0;");
  TDataSet& counts = *module->FindComponent("cdsNumeroEventosFunc");
  // Event 1 takes up three lines but must not be counted three times.
  EXPECT_TRUE(counts.FindKey({2, 1, 1}));
  EXPECT_EQ(Listed(counts, {"NumeroProventos", "NumeroDescontos"}), "2|1;");
}

}  // namespace
