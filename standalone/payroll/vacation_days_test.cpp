#include "host/payrollbaselib/vacation_days.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

TDateTime Day(int year, int month, int day) { return EncodeDate(year, month, day); }
TDateTime March(int day) { return Day(2024, 3, day); }
TDateTime April(int day) { return Day(2024, 4, day); }

TEST(VacationDays, AreSharedBetweenTheMonthsThatTheyCross) {
  const struct {
    const char* name;
    TControleFerias vacation;
    double total, in_march, in_april;
  } cases[] = {
      {"thirty days", {March(22), April(20), 30}, 30, 10, 20},
      {"a holiday, listed twice", {March(22), April(21), 30, {March(29), March(29), April(30)}}, 30, 9, 21},
      {"half a day at the end", {March(25), April(6), 12.5}, 12.5, 7, 5.5},
      {"no count of days", {March(4), March(13)}, 10, 10, 0},
      {"ten days sold first", {March(22), April(30), 30, {}, March(22), 10}, 30, 0, 30},
      {"ten days sold last", {March(22), April(30), 30, {}, April(21), 10}, 30, 10, 20},
      {"half a day sold first takes the day", {March(30), April(15), 16, {}, March(30), 0.5}, 16, 1, 15},
      {"no vacation", {}, 0, 0, 0},
  };
  for (const auto& [name, vacation, total, in_march, in_april] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(vacation.TotalDias(), total);
    EXPECT_EQ(vacation.DiasNoPeriodo(March(1), March(31)), in_march);
    EXPECT_EQ(vacation.DiasNoPeriodo(April(1), April(30)), in_april);
  }
}

TEST(VacationRight, FallsWithUnjustifiedAbsencesByTheLawsBands) {
  const struct {
    int absences, days;
  } cases[] = {{0, 30}, {5, 30}, {6, 24}, {14, 24}, {15, 18}, {23, 18}, {24, 12}, {32, 12}, {33, 0}, {200, 0}};
  for (const auto& [absences, days] : cases) {
    SCOPED_TRACE(absences);
    const TnDiasDireitoFerias right = DiasDirFerias(1, 1, absences, March(1));
    EXPECT_EQ(right.DiasDireito, days);
    EXPECT_EQ(right.MaxDiasFerias, 30);
    EXPECT_EQ(right.DiasPorAvo, 2.5);
  }
}

TEST(VacationRight, IsEarnedByTwelfths) {
  const TnDiasDireitoFerias full = DiasDirFerias(1, 1, 0, March(1));
  const TnDiasDireitoFerias reduced = DiasDirFerias(1, 1, 10, March(1));
  const TnDiasDireitoFerias none = DiasDirFerias(1, 1, 40, March(1));
  EXPECT_EQ(PegarDiasDireitoFerias(full, 12), 30);
  EXPECT_EQ(PegarDiasDireitoFerias(full, 7), 17.5);    // 7 x 30 x 2,5 / 30
  EXPECT_EQ(PegarDiasDireitoFerias(reduced, 12), 24);  // 12 x 24 x 2,5 / 30
  EXPECT_EQ(PegarDiasDireitoFerias(reduced, 5), 10);
  EXPECT_EQ(PegarDiasDireitoFerias(none, 6), 15);  // no right: 6 x 2,5, which the listings cap to 0
  EXPECT_LT(PegarDiasDireitoFerias(full, 365 / 30.41666667), 30);
  EXPECT_GT(PegarDiasDireitoFerias(full, 365 / 30.41666667), 29.9999);
}

TEST(VacationTwelfths, CountMonthsFromThePeriodsStartDayAndAFractionOfFifteenDays) {
  const TDateTime start = Day(2025, 3, 15);
  const struct {
    const char* name;
    TDateTime last;
    int control, threshold, absences, military, twelfths;
  } cases[] = {
      {"a whole year", Day(2026, 3, 14), 1, 15, 0, 0, 12},
      {"four months and 14 days", Day(2025, 7, 28), 1, 15, 0, 0, 4},
      {"four months and 15 days", Day(2025, 7, 29), 1, 15, 0, 0, 5},
      {"absences lower the right, not the span", Day(2025, 7, 29), 1, 15, 2, 0, 5},
      {"military service shortens the span", Day(2025, 7, 29), 1, 15, 0, 1, 4},
      {"no threshold: any day begun", Day(2025, 7, 15), 1, 0, 0, 0, 5},
      {"no threshold, a whole month exactly", Day(2025, 7, 14), 1, 0, 0, 0, 4},
      {"a union's threshold of 10 days", Day(2025, 7, 24), 1, 10, 0, 0, 5},
      {"no union setting reads as the law", Day(2025, 7, 29), 0, 15, 0, 0, 5},
      {"a leave lengthened the period", Day(2026, 5, 14), 1, 15, 0, 0, 14},
      {"calendar months: 17 days of March count", Day(2025, 7, 28), 2, 15, 0, 0, 5},
      {"calendar months: 10 days of July do not", Day(2025, 7, 10), 2, 15, 0, 0, 4},
      {"before the start", Day(2025, 3, 14), 1, 15, 0, 0, 0},
      {"no end", {}, 1, 15, 0, 0, 0},
  };
  for (const auto& [name, last, control, threshold, absences, military, twelfths] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CalcularAvosFerias(start, last, control, threshold, 1, 1, false, absences, military), twelfths);
  }
  EXPECT_EQ(CalcularAvosFerias(Day(2025, 3, 20), Day(2025, 7, 28), 2, 15, 1, 1, false, 0, 0), 4);
}

// A union that counts calendar months, a year from 19/05: 13 days of May 2025 do not count, 18 of May 2026 do. Four
// or eight absences leave the last month its 18 days, and the right at 30 or 24 days.
TEST(VacationTwelfths, KeepTheLastCalendarMonthWhateverTheAbsences) {
  for (const int absences : {0, 4, 8, 32}) {
    SCOPED_TRACE(absences);
    const int twelfths = CalcularAvosFerias(Day(2025, 5, 19), Day(2026, 5, 18), 2, 15, 1, 1, false, absences, 0);
    EXPECT_EQ(twelfths, 12);
    EXPECT_EQ(PegarDiasDireitoFerias(DiasDirFerias(1, 1, absences, Day(2025, 5, 19)), twelfths), absences <= 5    ? 30
                                                                                                 : absences <= 14 ? 24
                                                                                                                  : 12);
  }
}

TEST(VacationTwelfths, AreDaysServedWhenCountedByDay) {
  EXPECT_EQ(CalcularAvosFerias(Day(2025, 3, 1), Day(2026, 2, 28), 1, 15, 1, 1, true, 0, 0), 365);
  EXPECT_EQ(CalcularAvosFerias(Day(2025, 3, 1), Day(2026, 2, 28), 1, 15, 1, 1, true, 3, 10), 355);
  EXPECT_EQ(CalcularAvosFerias(Day(2025, 3, 1), Day(2025, 3, 1), 1, 15, 1, 1, true, 0, 0), 1);
}

TEST(AccrualPeriod, CountsToItsEndOrToTheBaseDate) {
  const TDateTime start = Day(2025, 3, 15), end = Day(2026, 3, 14);
  EXPECT_EQ(TnPERIODOAQUIS::GetDataFinalAtual(start, end, Day(2025, 12, 1)), Day(2025, 12, 1));
  EXPECT_EQ(TnPERIODOAQUIS::GetDataFinalAtual(start, end, Day(2026, 6, 30)), end);
  EXPECT_EQ(TnPERIODOAQUIS::GetDataFinalAtual(start, {}, Day(2025, 12, 1)), Day(2025, 12, 1));
  EXPECT_EQ(TnPERIODOAQUIS::GetDataFinalAtual(start, end, {}), end);
}

TEST(DaysAway, AreCountedByKindWithinTheSpan) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Situacao (CodigoSit, TipoSit, DescrSit) values
      (5, 5, 'Serviço Militar'), (8, 8, 'Licença sem Remuneração'), (9, 9, 'Licença Remunerada');
    insert into Hire (CodigoFuncContr) values (1), (2);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica) values
      (1, 1, '2025-05-01', '2025-06-29', 3, 15),   -- the social security pays from 16/05: 16 + 29 days
      (1, 1, '2025-02-27', '2025-03-01', 99, 0),   -- three days away, one of them in the span
      (1, 1, '2025-08-05', '2025-08-05', 99, 0),
      (1, 1, '2025-09-09', '2025-09-09', 99, 0),
      (1, 1, '2025-10-01', '2025-10-10', 9, 0),
      (1, 1, '2025-10-20', '2025-10-24', 10, 5),   -- a medical leave is neither absence nor leave
      (1, 1, '2025-11-03', '2025-11-07', 5, 0),
      (1, 1, '2025-12-01', '2025-12-12', 8, 0),    -- twelve days of unpaid leave
      (1, 1, '2026-01-10', null, 6, 0),            -- not ended: runs to the end of the span, 22 + 28 days
      (1, 2, '2025-08-06', '2025-08-06', 99, 0);   -- another employee)");
  const TnDiasAfastamento year = DiasAfastamento(1, 1, Day(2025, 3, 1), Day(2026, 2, 28));
  EXPECT_EQ(year.DiasAfast, 45);
  EXPECT_EQ(year.DiasFaltas, 3);
  EXPECT_EQ(year.DiasLicRem, 10);
  EXPECT_EQ(year.DiasServMilit, 5);
  EXPECT_EQ(year.DiasLicMatern, 50);
  EXPECT_EQ(year.DiasLicNaoRem, 12);

  const TnDiasAfastamento to_may = DiasAfastamento(1, 1, Day(2025, 3, 1), Day(2025, 5, 31));
  EXPECT_EQ(to_may.DiasAfast, 16);
  EXPECT_EQ(to_may.DiasFaltas, 1);
  EXPECT_EQ(to_may.DiasLicMatern, 0);
  EXPECT_EQ(DiasAfastamento(1, 1, Day(2025, 3, 1), Day(2025, 2, 1)).DiasFaltas, 0);
}

TEST(DaysToDisregard, AreTheDistinctDatesGiven) {
  const TDateTime christmas = Day(2026, 12, 25), new_year = Day(2027, 1, 1);
  EXPECT_EQ(PegarDiasDesconsiderar({christmas, TDateTime{}, christmas, new_year}), 2);
  EXPECT_EQ(PegarDiasDesconsiderar({christmas, new_year}, Day(2026, 12, 31)), 1);
  EXPECT_EQ(PegarDiasDesconsiderar({}), 0);
}

TEST(DaysToDisregard, OfAUnionLengthenTheRestAsTheyFallInIt) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into SindDiaDesconsiderar (CodigoSind, Data) values
      (1, '2026-12-24'), (1, '2026-12-25'), (1, '2026-12-31'), (1, '2027-01-01'), (1, '2027-01-06'))");
  using Dates = std::vector<TDateTime>;
  const TDateTime start = Day(2026, 12, 20);
  // 20/12 to 29/12 holds two of them, which push the end to 31/12, which holds a third; 01/01 is the fourth, and the
  // rest ends on 02/01.
  EXPECT_EQ(PegarDatasDesconsiderarSindicato(kSemAbono, 1, start, 10, 0),
            (Dates{Day(2026, 12, 24), Day(2026, 12, 25), Day(2026, 12, 31), Day(2027, 1, 1)}));
  // Five days sold first: the rest runs from 25/12, 24/12 is a day sold, and each date found reaches the next, up to
  // 06/01.
  EXPECT_EQ(PegarDatasDesconsiderarSindicato(kAbonoNoInicio, 1, start, 10, 5),
            (Dates{Day(2026, 12, 25), Day(2026, 12, 31), Day(2027, 1, 1), Day(2027, 1, 6)}));
  EXPECT_EQ(PegarDatasDesconsiderarSindicato(kAbonoNoFim, 1, start, 3, 5), Dates{});
  EXPECT_EQ(PegarDatasDesconsiderarSindicato(kSemAbono, 2, start, 10, 0), Dates{});
}

// The fixture's schedule 1 works from Monday to Saturday morning; schedule 2 rests on Saturdays. From Sunday
// 05/07/2026, back to the last working day and on to the next. Schedule 3 is a 12 x 36 cycle of a day of work and a
// day off, which contract 3 took on Wednesday 01/07: its first day is Monday 29/06, so it works on Sunday 05/07 and
// not on Monday 06/07. Contract 4 took it on its hire, Wednesday 01/07: a day before that row counts by it, its cycle
// running back from Monday 29/06, so Sunday 28/06 rests and Saturday 27/06 works, where Monday to Friday would give
// Friday 26/06. Contract 5 took the 12 x 36 on its hire, Monday 22/06, working the 2nd and 4th of July and not the
// 3rd, and schedule 2 on Saturday 04/07: each day of a walk counts by the schedule in force on it.
TEST(WorkingDay, FollowsTheContractsScheduleInForce) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (1), (2), (3);
    insert into Escala (CodigoEscala, DescrEscala) values (2, 'Segunda a sexta'), (3, 'Plantão 12 x 36');
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (4, 'Sábado livre', 2);
    insert into EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) values
      (2, 1, 2, 1), (2, 2, 3, 1), (2, 3, 4, 1), (2, 4, 5, 1), (2, 5, 6, 1), (2, 6, 7, 4), (2, 7, 1, 3),
      (3, 1, null, 1), (3, 2, null, 4);
    insert into FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala) values
      (1, 2, '2026-07-01', 2), (1, 3, '2026-07-01', 3);
    insert into Hire (CodigoFuncContr, DataAdm, CodigoEscala) values (4, '2026-07-01', 3), (5, '2026-06-22', 3);
    insert into FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala) values (1, 5, '2026-07-04', 2))");
  const TDateTime sunday = Day(2026, 7, 5);
  const struct {
    const char* name;
    int contract;
    TDateTime date;
    int direction;
    TDateTime expected;
  } cases[] = {
      {"a working day stays", 1, Day(2026, 7, 3), -1, Day(2026, 7, 3)},
      {"back to a Saturday of work", 1, sunday, -1, Day(2026, 7, 4)},
      {"back over a free Saturday", 2, sunday, -1, Day(2026, 7, 3)},
      {"on to Monday", 2, Day(2026, 7, 4), 1, Day(2026, 7, 6)},
      {"before the schedule changed", 2, Day(2026, 6, 28), -1, Day(2026, 6, 27)},
      {"no contract: Monday to Friday", 9, sunday, -1, Day(2026, 7, 3)},
      {"a Sunday of work in a cycle of two days", 3, sunday, -1, sunday},
      {"back over the cycle's day off", 3, Day(2026, 7, 6), -1, sunday},
      {"on over it", 3, Day(2026, 7, 4), 1, sunday},
      {"before the first row: that row's cycle", 4, Day(2026, 6, 28), -1, Day(2026, 6, 27)},
      {"back into the schedule before", 5, sunday, -1, Day(2026, 7, 2)},
      {"on into the schedule after", 5, Day(2026, 7, 3), 1, Day(2026, 7, 6)},
  };
  for (const auto& [name, contract, date, direction, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DateToStr(PegarProximaDataPelaEscala(1, contract, date, direction, 0)), DateToStr(expected));
  }
}

// A vacation begins neither on a weekly rest or a holiday nor in the two days before one: the rest is the schedule's,
// Sunday for a contract without one.
TEST(VacationStart, NeverFallsOnOrInTheTwoDaysBeforeAWeeklyRestOrAHoliday) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (1), (2), (3);
    insert into Feriado (Data, DescrFeriado) values ('2026-08-12', 'Dia do Padroeiro');
    insert into Escala (CodigoEscala, DescrEscala) values (3, 'Terça a domingo');
    insert into EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) values
      (3, 1, 2, 3), (3, 2, 3, 1), (3, 3, 4, 1), (3, 4, 5, 1), (3, 5, 6, 1), (3, 6, 7, 1), (3, 7, 1, 2);
    update FuncEscala set CodigoEscala = 3 where CodigoFuncContr = 2;
    delete from FuncEscala where CodigoFuncContr = 3;)");
  const struct {
    const char* name;
    int contract;
    TDateTime start;
    const char* refused;  // a piece of the refusal; "" when the day may begin a vacation
  } cases[] = {
      {"a Thursday, whose Saturday is worked", 1, Day(2026, 8, 6), ""},
      {"the Friday before a Sunday's rest", 1, Day(2026, 8, 7), "antes do repouso semanal remunerado de 09/08/2026"},
      {"the Saturday before it", 1, Day(2026, 8, 8), "antes do repouso semanal remunerado de 09/08/2026"},
      {"the rest itself", 1, Day(2026, 8, 9), "09/08/2026, dia de repouso semanal remunerado"},
      {"two days before a holiday", 1, Day(2026, 8, 10), "antes do feriado Dia do Padroeiro de 12/08/2026"},
      {"the holiday itself", 1, Day(2026, 8, 12), "12/08/2026, dia de feriado Dia do Padroeiro"},
      {"a Friday where Sunday is worked and Monday rests", 2, Day(2026, 8, 7), ""},
      {"the Saturday two days before that Monday", 2, Day(2026, 8, 8),
       "antes do repouso semanal remunerado de 10/08/2026"},
      {"a Friday without a schedule", 3, Day(2026, 8, 7), "antes do repouso semanal remunerado de 09/08/2026"},
  };
  for (const auto& [name, contract, start, refused] : cases) {
    SCOPED_TRACE(name);
    const std::string refusal = ValidarDataInicialFerias(1, contract, start);
    if (*refused == 0) {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_NE(refusal.find(refused), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("CLT, art. 134, § 3º"), std::string::npos) << refusal;
    }
  }
}

}  // namespace
