#include "host/payrollcalclib/health_plan_band.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"
#include "tests/support/databases.h"

namespace {

using Origin = TnOrigemLocalizacaoFaixaPlanoSaude;

// Operator 7 prices kind 1 by two tables: from 2023 up to 18 years 50,00 (dependant 30,00), from 19 on 100,00 (60,00);
// from 01/03/2024 the second band stops at 58 years, and from 59 on it is 200,00 (120,00). Ana (company 1, contract 1)
// was born on 15/03/1965 and turns 59 during March 2024; contract 1 of company 2 is a child born on 10/03/2010. Ana's
// son Rui was born on 01/04/2005 and her daughter Eva has no birth date.
constexpr char kBands[] = R"(
  insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc, DataNasc) values (1, 1, 'Ana', '1965-03-15'),
    (2, 1, 'Bia', '2010-03-10');
  insert into Dependente (CodigoEmpresa, CodigoFuncContr, CodigoDepend, NomeDepend, DataNasc) values
    (1, 1, 1, 'Rui', '2005-04-01'), (1, 1, 2, 'Eva', null);
  insert into FaixaPlanoSaude (CodigoOutEmp, CodigoTipoPlanoSaude, DataInicial, IdadeInicial, IdadeFinal, ValorTitular,
                               ValorDependente) values
    (7, 1, '2023-01-01', 0, 18, 50, 30), (7, 1, '2023-01-01', 19, null, 100, 60),
    (7, 1, '2024-03-01', 0, 18, 50, 30), (7, 1, '2024-03-01', 19, 58, 100, 60), (7, 1, '2024-03-01', 59, null, 200, 120))";

struct Lookup {
  const char* competence;
  int company;
  int dependant;  // 0: the holder
  int kind;
  bool found;
  double holder;
  double dependant_value;
};

TEST(HealthPlanBand, PricesTheAgeOnTheCompetencesDayByTheTableInForce) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kBands);
  const Lookup cases[] = {
      {"2024-02-01", 1, 0, 1, true, 100, 60},   // 58 years, the 2023 table has no upper band
      {"2024-03-01", 1, 0, 1, true, 100, 60},   // still 58 on the 1st: the birthday of the 15th counts next month
      {"2024-03-31", 1, 0, 1, true, 100, 60},   // any day of March is its competence, priced on the 1st
      {"2024-04-01", 1, 0, 1, true, 200, 120},  // 59
      {"2024-04-01", 2, 0, 1, true, 50, 30},    // the other company's contract 1 is 14
      {"2024-04-01", 1, 1, 1, true, 100, 60},   // Rui is 19 on his birthday
      {"2024-03-01", 1, 1, 1, true, 50, 30},    // and 18 the month before
      {"2024-04-01", 1, 2, 1, false, 0, 0},     // Eva has no birth date
      {"2024-04-01", 1, 0, 2, false, 0, 0},     // no table of kind 2
      {"2022-12-01", 1, 0, 1, false, 0, 0},     // no table in force yet
  };
  for (const Lookup& lookup : cases) {
    const TDateTime competence = StrToDate(lookup.competence);
    TnPyxOPlanoSaudeFaixa finder(TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade, "", "", "", competence,
                                 lookup.dependant == 0 ? Origin::kTitular : Origin::kDependente);
    finder.SetCodigoEmpresa(lookup.company);
    finder.SetCodigoFuncContr(1);
    finder.SetCodigoDepend(lookup.dependant);
    finder.SetCodigoOutEmp(7);
    finder.SetCodigoTipoPlanoSaude(lookup.kind);
    finder.LocalizarFaixaPlanoSaude();
    SCOPED_TRACE(std::string(lookup.competence) + " company " + std::to_string(lookup.company) + " dependant " +
                 std::to_string(lookup.dependant));
    EXPECT_EQ(finder.Encontrou(), lookup.found);
    EXPECT_DOUBLE_EQ(finder.ValorTitular(), lookup.holder);
    EXPECT_DOUBLE_EQ(finder.ValorDependente(), lookup.dependant_value);
  }
}

TEST(HealthPlanBand, ReadsOnlyTheChosenCompaniesContractsAndOperators) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kBands);
  const TDateTime april = StrToDate("2024-04-01");
  TnPyxOPlanoSaudeFaixa finder(TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade, "2", "7", "", april, Origin::kTitular);
  finder.SetCodigoEmpresa(1);
  finder.SetCodigoFuncContr(1);
  finder.SetCodigoOutEmp(7);
  finder.SetCodigoTipoPlanoSaude(1);
  finder.LocalizarFaixaPlanoSaude();
  EXPECT_FALSE(finder.Encontrou());
  finder.SetCodigoEmpresa(2);
  finder.LocalizarFaixaPlanoSaude();
  EXPECT_TRUE(finder.Encontrou());
  EXPECT_EQ(finder.Idade(), 14);

  TnPyxOPlanoSaudeFaixa other_operator(TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade, "", "8", "", april,
                                       Origin::kTitular);
  other_operator.SetCodigoEmpresa(1);
  other_operator.SetCodigoFuncContr(1);
  other_operator.SetCodigoOutEmp(7);
  other_operator.SetCodigoTipoPlanoSaude(1);
  other_operator.LocalizarFaixaPlanoSaude();
  EXPECT_FALSE(other_operator.Encontrou());
}

TEST(HealthPlanBand, RefusesAnotherKindOfSearch) {
  standalone::Connection database = tests::FixtureDatabase();
  EXPECT_THROW(TnPyxOPlanoSaudeFaixa(static_cast<TnTipoBuscaPlanoSaudeFaixa>(1), "", "", "", TDateTime(),
                                     TnOrigemLocalizacaoFaixaPlanoSaude::kTitular),
               Exception);
}

}  // namespace
