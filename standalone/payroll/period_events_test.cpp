#include "host/payrollpacklib/period_events.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

// The named columns of every row, as "1|2;3|4;".
std::string Listed(TDataSet& rows, std::initializer_list<const char*> columns) {
  std::string text;
  for (auto& row : rows.Rows()) {
    for (const char* column : columns) text += row[column].AsString() + "|";
    text.back() = ';';
  }
  return text;
}

TEST(PeriodEvents, SplitsAllocatedEventsAndCountsLinesOnce) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoEmpresa, CodigoFuncContr) values (1, 1), (2, 1);
    insert into Pay (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 1, 1, 999), (2, 1, 1, 1000), (2, 1, 900, 80), (2, 1, 920, 70), (2, 1, 5020, 920);
    insert into CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento, ValorEvento)
    values (2, 203, 1, 7, 1, 600), (2, 203, 1, 8, 1, 400))");
  const auto module = CriarDM<TnPyxDPCalculoEventoRateio>("TnPyxDPCalculoEventoRateio");
  module->Params().SetValues("pCodigoEmpresa", "1");
  module->Params().SetValues("pCodigoPerCalculo", "103");
  module->Params().SetValues("pCodigoEmpresaFiltro", "2");
  module->Params().SetValues("pUtilizaRateio", "1");
  module->Executar();

  TDataSet& lines = *module->FindComponent("cdsDados");
  lines.SetIndexFieldNames("CodigoEvento;CodigoOutEmp");
  EXPECT_EQ(Listed(lines, {"CodigoEvento", "CodigoOutEmp", "ValorEvento", "ValorEventoRateio"}),
            "1|7|1000|600;1|8|1000|400;900||80|80;920||70|70;5020||920|920;");
  TDataSet& counts = *module->FindComponent("cdsNumeroEventosFunc");
  EXPECT_TRUE(counts.FindKey({2, 1, 1}));
  EXPECT_EQ(Listed(counts, {"NumeroProventos", "NumeroDescontos"}), "2|1;");
}

}  // namespace
