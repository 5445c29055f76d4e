/*
 * Checks the flat array that describes a schedule's cycle, and the rest day read back from its
 * end. Each array is turned into one line of text, so that a single comparison covers the group
 * size, the order, the padding and the closing name. The schedules come from the fixture database,
 * to which the layout case adds a second one.
 */
#include "host/payrollbaselib/schedule_array.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

// The fixture's schedule 1 works Monday to Friday 08:00-12:00 and 13:00-17:00, Saturday 08:00-12:00 and rests on
// Sunday. Schedule 2 works 07:00-16:00 in one stretch from Monday to Friday, with Saturday compensated.
constexpr char kSchedules[] = R"(
  insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (4, 'Corrido', 1), (5, 'Compensado', 4);
  insert into HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida) values (4, 1, 420, 960);
  insert into EscalaDetalhe (CodigoEscala, Seq, CodigoHorario)
    select 2, key + 1, value from json_each('[4,4,4,4,4,5,3]'))";

// Elements are separated by one space. An empty last element, as in a cycle without a rest day,
// would leave a space at the end.
std::string Text(const VariantArray& array) {
  std::string text;
  for (const Variant& element : array) text += (text.empty() ? "" : " ") + element.AsString();
  return text;
}

// Times are minutes since midnight, so 480 is 08:00, and -1 marks an unused place. Schedule 1
// needs groups of 6 because its weekdays have two stretches, which pads Saturday. Schedule 2 needs
// only 4, and is laid out with and without its compensated Saturday. Schedule 9 does not exist and
// gives the lone 0.
TEST(ScheduleArray, LaysOutEachDayByMode) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kSchedules);
  const struct {
    int schedule;
    TnModoEscala mode;
    TnNomeDia names;
    bool skip_compensated;
    const char* array;
  } cases[] = {
      {1, TnModoEscala::kStretches, TnNomeDia::kShort, false,
       "6 seg 480 720 780 1020 1 ter 480 720 780 1020 1 qua 480 720 780 1020 1 qui 480 720 780 1020 1 "
       "sex 480 720 780 1020 1 sáb 480 720 -1 -1 1 dom -1 -1 -1 -1 5 dom"},
      {1, TnModoEscala::kInterval, TnNomeDia::kLong, false,
       "4 segunda-feira 480 1020 60 terça-feira 480 1020 60 quarta-feira 480 1020 60 quinta-feira 480 1020 60 "
       "sexta-feira 480 1020 60 sábado 480 720 -1 domingo -1 -1 -1 domingo"},
      {2, TnModoEscala::kStretches, TnNomeDia::kShort, false,
       "4 seg 420 960 1 ter 420 960 1 qua 420 960 1 qui 420 960 1 sex 420 960 1 sáb -1 -1 4 dom -1 -1 5 dom"},
      {2, TnModoEscala::kStretches, TnNomeDia::kShort, true,
       "4 seg 420 960 1 ter 420 960 1 qua 420 960 1 qui 420 960 1 sex 420 960 1 dom -1 -1 5 dom"},
      {9, TnModoEscala::kStretches, TnNomeDia::kShort, false, "0"},
  };
  for (const auto& [schedule, mode, names, skip_compensated, array] : cases) {
    EXPECT_EQ(Text(Escalas(schedule, mode, names, skip_compensated)), array) << schedule;
  }
}

TEST(ScheduleArray, NamesTheWeeklyRestDay) {
  standalone::Connection database = tests::FixtureDatabase();
  // Schedule 1 has no compensated day, so asking to skip them changes nothing here.
  EXPECT_EQ(EscalasPegarDSR(Escalas(1, TnModoEscala::kInterval, TnNomeDia::kLong, true)), "domingo");
  // A cycle without a rest day, and an unknown schedule.
  database.ExecuteScript("update Horario set TipoHorario = 2 where CodigoHorario = 3");
  // Sunday uses timetable 3, which is now of another kind. The array still has all its days, but
  // its last element is empty.
  EXPECT_EQ(EscalasPegarDSR(Escalas(1, TnModoEscala::kStretches, TnNomeDia::kShort, false)), "");
  EXPECT_EQ(EscalasPegarDSR(Escalas(9, TnModoEscala::kStretches, TnNomeDia::kShort, false)), "");
}

}  // namespace
