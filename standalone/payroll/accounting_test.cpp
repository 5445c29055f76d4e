#include "host/payrollpacklib/accounting.h"

#include <gtest/gtest.h>

#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"
#include "tests/support/databases.h"

namespace {

// Ana earns 2.200,00 of hours, of which service taker 7 takes 1.300,00 and 8 takes 500,00, with 176,00 of FGTS and
// 200,00 of INSS, which no table names. Service taker 7 has accounts of its own for the hours.
constexpr char kRows[] = R"(
insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
update FuncLocal set CodigoLocalCtb = 1, CodigoCentroCusto = 4;
insert into Pay (CodigoFuncContr, CodigoEvento, ValorEvento) values (1, 1, 2200), (1, 920, 176), (1, 900, 200);
insert into CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento, ValorEvento)
values (1, 103, 1, 7, 1, 1300), (1, 103, 1, 8, 1, 500);
insert into LocalContabil (CodigoEmpresa, CodigoLocalCtb, CodigoTabCtb) values (1, 1, 2);
insert into CfgEmpresaCtb (CodigoEmpresa, CodigoGrupoTabelaContabil, CodigoTabCtb) values (1, 1, 1);
insert into TabelaContabilEvento (CodigoGrupoTabelaContabil, CodigoTabCtb, CodigoEvento, ContaDebito, ContaCredito,
  CodigoHistorico) values (1, 1, 1, 3101, 2101, 10), (1, 2, 1, 3201, 2101, 10), (1, 2, 920, 3204, 2103, null);
insert into TabCtbOutraEmp (CodigoEmpresa, CodigoOutEmp, CodigoEvento, ContaDebito, ContaCredito, CodigoHistorico)
values (1, 7, 1, 3307, 2101, 77), (1, 9, 0, 3109, 2109, 99);
insert into OutraEmpresa (CodigoOutEmp, NomeOutEmp) values (9, 'Vigilância');
insert into OutraEmpPgto (CodigoEmpresa, CodigoOutEmp, Compet, Seq, CodigoEstab, CodigoLocalCtb) values
  (1, 9, '2024-03-01', 1, 2, 1), (1, 9, '2024-02-01', 1, 2, 1);
insert into OutraEmpPgtoServico (CodigoEmpresa, CodigoOutEmp, Compet, Seq, ValorServico, BaseGPS) values
  (1, 9, '2024-03-01', 1, null, 640), (1, 9, '2024-02-01', 1, 900, 900))";

// Each line as key, debit, credit, value and history.
std::string Listed(TContabiliza& postings) {
  std::string text;
  for (int i = 0; i < postings.Count(); ++i) {
    const TLctCtb& line = postings.GetLctCtb(i);
    text += line.chave + " " + std::to_string(line.conta_debito) + "/" + std::to_string(line.conta_credito) + " " +
            std::to_string(static_cast<int>(line.valor * 100)) + " h" + std::to_string(line.codigo_historico) + ";";
  }
  return text;
}

struct Options {
  int detail = kDetalhePorEmpregado;
  std::string events;
  int table = 0;
  int out_emp = 0;
  bool split = true;
  bool charges = true;
};

std::unique_ptr<TContabiliza> Post(const TpyxOContabilizacao& engine, const Options& options, int period = 103) {
  return engine.Executar("1", "", "", 0, 1, period, 1, EncodeDate(2024, 3, 31), "", options.detail, 5, options.events,
                         options.table, options.out_emp, options.split, options.charges, 0,
                         TnOrigemContabilizacao::kRelatorio);
}

TEST(Accounting, PostsEachEventByTheAccountsOfItsPlaceAndItsServiceTakersShares) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRows);
  TpyxOContabilizacao engine;
  // The place's table 2 gives the accounts; service taker 7 its own, 8 the employee's; the FGTS takes the default
  // history.
  EXPECT_EQ(Listed(*Post(engine, {})),
            "O7L1E1F1C2FL1 3307/2101 130000 h77;O8L1E1F1C2FL1 3201/2101 50000 h10;L1E1F1C2FL1 3201/2101 40000 h10;"
            "L1E1F1C2FL1 3204/2103 17600 h5;");
  EXPECT_EQ(Listed(*Post(engine, {.split = false, .charges = false})), "L1E1F1C2FL1 3201/2101 220000 h10;");
  EXPECT_EQ(Listed(*Post(engine, {.events = "920", .table = 1})), "");
  EXPECT_EQ(Listed(*Post(engine, {.out_emp = 8})), "O8L1E1F1C2FL1 3201/2101 50000 h10;");
  // By establishment, the lines of one account pair add up, whoever took them.
  EXPECT_EQ(Listed(*Post(engine, {.detail = kDetalhePorEstab})),
            "E1C2FL1 3307/2101 130000 h77;E1C2FL1 3201/2101 90000 h10;E1C2FL1 3204/2103 17600 h5;");
  EXPECT_EQ(Post(engine, {})->GetLctCtb(0).data, EncodeDate(2024, 3, 31));
  EXPECT_EQ(Post(engine, {}, 999), nullptr);
}

TEST(Accounting, PostsTheMonthsBillsOfOtherCompaniesWhenAsked) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRows);
  TpyxOContabilizacao engine;
  engine.configuracao.listar_outras_empresas = true;
  engine.configuracao.locais = "2";  // no employee
  // The bill of place 1 falls under the place's table 2, as its employees' postings do.
  EXPECT_EQ(Listed(*Post(engine, {})), "O9L1E1C2FL2 3109/2109 64000 h99;");
  engine.configuracao.centros_custo_pgto = "4";
  EXPECT_EQ(Listed(*Post(engine, {})), "");
}

TEST(Accounting, RefusesACompanyThatDoesNotExist) {
  standalone::Connection database = tests::FixtureDatabase();
  const TpyxOContabilizacao engine;
  EXPECT_THROW(engine.Executar("9", "", "", 0, 9, 103, 1, EncodeDate(2024, 3, 31), "", 3, 0, "", 0, 0, true, true, 0,
                               TnOrigemContabilizacao::kRelatorio),
               Exception);
}

}  // namespace
