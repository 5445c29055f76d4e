/*
 * Checks the Portuguese wording of work schedules against rows written by SQL. Both tests load the
 * fixture, add cycles of other lengths and compare whole strings, so a changed separator, accent
 * or abbreviation fails them. The summary object receives no connection, only schedule codes, so
 * the rows are inserted before it is asked.
 */
#include "host/payrollbaselib/schedule_summary.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

// Schedule 1 is the fixture's week. Schedule 2 works mornings: Monday and Wednesday, then all of a second week but its
// Sunday. Schedule 3 is a cycle of four days.
constexpr char kSchedules[] = R"(
  insert into EscalaDetalhe (CodigoEscala, Seq, CodigoHorario)
    select 2, key + 1, value from json_each('[2,3,2,3,3,3,3, 2,2,2,2,2,2,3]') union all
    select 3, key + 1, value from json_each('[1,1,2,3]'))";

TEST(ScheduleSummary, WritesACycleInWords) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kSchedules);
  const struct {
    int schedule;
    TnNomeDia names;
    // True joins a day's two spans and names the break: 08:00-12:00 with 13:00-17:00 becomes
    // 08:00-17:00 less 12:00-13:00. A day of one span reads the same either way.
    bool intervals;
    const char* text;
  } cases[] = {
      {1, TnNomeDia::kLong, false,
       "segunda-feira a sexta-feira das 08:00 às 12:00 e das 13:00 às 17:00; sábado das 08:00 às 12:00"},
      {1, TnNomeDia::kShort, true,
       "seg a sex das 08:00 às 17:00, com intervalo das 12:00 às 13:00; sáb das 08:00 às 12:00"},
      {2, TnNomeDia::kShort, false,
       "semana 1: seg das 08:00 às 12:00; qua das 08:00 às 12:00; semana 2: seg a sáb das 08:00 às 12:00"},
      {3, TnNomeDia::kLong, false,
       "ciclo de 4 dias: 1º dia a 2º dia das 08:00 às 12:00 e das 13:00 às 17:00; 3º dia das 08:00 às 12:00"},
      {9, TnNomeDia::kLong, false, ""},
  };
  TnHorarioResumido summary;
  for (const auto& [schedule, names, intervals, text] : cases) {
    EXPECT_EQ(summary.Escalas(schedule, names, intervals), text);
  }
  // Days 1 and 2 share their hours, which are given once; day 3 adds the second alternative, and
  // day 4, of rest, adds none.
  EXPECT_EQ(summary.DiasUteis(3, false), "das 08:00 às 12:00 e das 13:00 às 17:00 ou das 08:00 às 12:00");
}

// Schedule 4 works Monday to Friday and compensates Saturday for a longer day; schedule 5 rests on Saturday and Sunday.
TEST(ScheduleSummary, NamesTheDaysOfAWeek) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kSchedules);
  database.ExecuteScript(R"(
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (4, 'Compensado', 4);
    insert into EscalaDetalhe (CodigoEscala, Seq, CodigoHorario)
      select 4, key + 1, value from json_each('[1,1,1,1,1,4,3]') union all
      select 5, key + 1, value from json_each('[1,1,1,1,1,3,3]'))");
  const struct {
    int schedule;
    // Counted from 0 on Monday, while Seq starts at 1: day 5 is Seq 6, Saturday.
    std::size_t day;
    const char* text;
  } days[] = {
      {1, 5, "das 08:00 às 12:00"},
      {1, 6, "Descanso semanal"},
      {4, 5, "Compensado"},
      {2, 5, ""},  // two weeks
      {3, 0, ""},  // four days
  };
  TnHorarioResumido summary;
  for (const auto& [schedule, day, text] : days) EXPECT_EQ(summary.DiaDaSemana(schedule, day), text) << schedule;
  EXPECT_EQ(summary.DiasDeRepouso(1, TnNomeDia::kLong), "domingo");
  EXPECT_EQ(summary.DiasDeRepouso(5, TnNomeDia::kLong), "sábado e domingo");
  // Empty although the cycle has days of rest, since its 14 days are not a single week.
  EXPECT_EQ(summary.DiasDeRepouso(2, TnNomeDia::kLong), "");
}

}  // namespace
