#include "host/payrollbaselib/working_days.h"

#include <gtest/gtest.h>

#include "host/payrollbaselib/vacation_days.h"
#include "tests/support/databases.h"

namespace {

TDateTime April(int day) { return EncodeDate(2024, 4, day); }

// The fixture's establishments are in Curitiba (PR, town 1); company 1's second one moves to Florianópolis (SC, 1).
// Friday 19/04 is a national holiday, Monday 22/04 Curitiba's, Wednesday 24/04 Santa Catarina's and Thursday 25/04
// São Paulo's (SP, 1), which is nobody's here.
TEST(WorkingDays, StepPastWeekendsAndTheHolidaysOfThePlace) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    update Estab set SiglaEstado = 'SC', CodigoMunic = 1 where CodigoEmpresa = 1 and CodigoEstab = 2;
    insert into Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado) values
      ('2024-04-19', null, null, 'Nacional'), ('2024-04-22', 'PR', 1, 'Municipal'),
      ('2024-04-24', 'SC', null, 'Estadual'), ('2024-04-25', 'SP', 1, 'De outra cidade');)");
  const struct {
    const char* name;
    int company;
    int establishment;
    TDateTime date;
    bool forward;
    TDateTime expected;
  } cases[] = {
      {"a working day stays", 1, 1, April(23), true, April(23)},
      {"a Saturday before the town's holiday on Monday goes to Tuesday", 1, 1, April(20), true, April(23)},
      {"a Sunday back goes past the national holiday on Friday to Thursday", 1, 1, April(21), false, April(18)},
      {"another town's holiday is a working day", 1, 2, April(22), true, April(22)},
      {"the state's holiday", 1, 2, April(24), true, April(25)},
      {"a holiday of a town of the same number in another state is not the town's", 1, 1, April(25), true, April(25)},
      {"no establishment: the head office", 1, 0, April(22), true, April(23)},
      {"no company: the national holidays alone", 0, 0, April(22), false, April(22)},
      {"no company, back from the national holiday", 0, 0, April(19), false, April(18)},
  };
  for (const auto& [name, company, establishment, date, forward, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PegarDiaUtil(date, company, forward, 1, establishment), expected);
    EXPECT_EQ(EhDiaUtil(date, company, establishment), date == expected);
  }
}

// The vacation's working days and its first day go by the holidays of the establishment in which the contract works
// on the day. Tuesday 08/09/2026 is Curitiba's (no national holiday is stored here): contract 1 works in Curitiba,
// contract 2 in Florianópolis, and contract 3 moves from Florianópolis to Curitiba on 01/09/2026. Fixture schedule 1
// works Monday to Saturday.
TEST(WorkingDays, AVacationsDaysGoByTheHolidaysOfTheContractsEstablishment) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    update Estab set SiglaEstado = 'SC', CodigoMunic = 1 where CodigoEmpresa = 1 and CodigoEstab = 2;
    insert into Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado) values
      ('2026-09-08', 'PR', 1, 'Nossa Senhora da Luz dos Pinhais');
    insert into Hire (CodigoFuncContr, CodigoEstab) values (1, 1), (2, 2), (3, 2);
    insert into FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan) values
      (1, 3, '2026-09-01', 1, '1.01.01');)");
  const TDateTime tuesday = EncodeDate(2026, 9, 8);
  const struct {
    const char* name;
    int contract;
    int direction;
    TDateTime expected;
  } walks[] = {
      {"back from the town's holiday", 1, -1, EncodeDate(2026, 9, 7)},
      {"on from it", 1, 1, EncodeDate(2026, 9, 9)},
      {"another town's holiday is worked", 2, -1, tuesday},
      {"the holiday of the town to which the contract moved", 3, 1, EncodeDate(2026, 9, 9)},
  };
  for (const auto& [name, contract, direction, expected] : walks) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DateToStr(PegarProximaDataPelaEscala(1, contract, tuesday, direction, 0)), DateToStr(expected));
  }
  EXPECT_NE(ValidarDataInicialFerias(1, 1, EncodeDate(2026, 9, 7))
                .find("antes do feriado Nossa Senhora da Luz dos Pinhais de 08/09/2026"),
            std::string::npos);
  EXPECT_NE(ValidarDataInicialFerias(1, 3, tuesday).find("dia de feriado Nossa Senhora da Luz dos Pinhais"),
            std::string::npos);
  EXPECT_EQ(ValidarDataInicialFerias(1, 2, EncodeDate(2026, 9, 7)), "");
}

}  // namespace
