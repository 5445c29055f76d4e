// The time calculation and the pre-calculation on days whose minutes are worked out by hand. Fixture schedule 1 works
// 08:00-12:00 and 13:00-17:00 from Monday to Friday (480 minutes), 08:00-12:00 on Saturday and rests on Sunday.
#include "host/payrollcalclib/time_calculation.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/payrollcalclib/pre_calculation.h"
#include "host/rtl/format.h"
#include "standalone/payroll/time/day_measure.h"
#include "tests/support/databases.h"

namespace {

// json_each turns the array of each date into one BatidaPonto row per punch, in minutes after that
// date's midnight; values above 1440 fall on the next calendar day. The 6th and the 10th are on
// the clock without punches, and the 7th is covered by the leave. PontoEvento gives each of the
// four kinds its own event, so no two of them add up in one line.
constexpr char kClockRows[] = R"(
  insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, ReferEvento) values
    (31, 'Horas Extras 100%', 1, '01.01.09.01', 1), (34, 'Adicional Noturno', 1, '01.01.10.01', 1);
  insert into PontoEvento (CodigoEmpresa, TipoApuracao, CodigoEvento) values (1, 1, 30), (1, 2, 31), (1, 3, 34), (1, 4, 200);
  insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
  insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 1, '2024-03-01', '2024-03-10');
  insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values (1, 1, '2024-03-07', '2024-03-07', 10);
  insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
  select 1, 1, D, value from (
    select '2024-03-01' as D, '[480, 720, 780, 1020]' as P union all  -- the schedule: nothing
    select '2024-03-02', '[480, 720]' union all                        -- Saturday's morning
    select '2024-03-03', '[540, 660]' union all                        -- two hours on the weekly rest
    select '2024-03-04', '[478, 720, 780, 1110]' union all             -- 572 worked: 92 of overtime
    select '2024-03-05', '[1260, 1500, 1560, 1740]' union all          -- 21:00 to 05:00: 420 worked, 360 at night
    select '2024-03-08', '[480, 720, 780]' union all                   -- the last exit missed
    select '2024-03-09', '[485, 723]'                                  -- 238 of 240: tolerated
  ), json_each(P);)";

// Each test gets its own database with the rows above, adds what it needs and then calls Run.
// Contract 1 is taken, so the tests use contract 2 and up for their own cases.
class TimeCalculation : public testing::Test {
 protected:
  TimeCalculation() { database_.ExecuteScript(kClockRows); }

  // Every call creates a new module, so nothing cached by an earlier run is seen and rows changed
  // in between take effect. Do not use the returned reference, or datasets found through it, after
  // the next call. The default period is all of March, wider than the ten days contract 1 is on
  // the clock.
  TnDMPrismParam& Run(const std::string& contracts = "", const std::string& first = "01/03/2024",
                      const std::string& last = "31/03/2024") {
    module_ = CriarDM<TnDMPrismParam>("TnPyxDPPontoApuracao");
    module_->Params().SetValues("CodigoEmpresa", "1");
    module_->Params().SetValues("CodigoFuncContr", contracts);
    module_->Params().SetValues("DataInicial", first);
    module_->Params().SetValues("DataFinal", last);
    module_->Params().SetValues("Lancar", "0");
    module_->Executar();
    return *module_;
  }

  // Each row of a result as "a b c", the rows joined by "; ".
  static std::string Rows(TDataSet& rows, std::initializer_list<const char*> columns) {
    std::string text;
    for (auto& row : rows.Rows()) {
      if (!text.empty()) text += "; ";
      std::string line;
      // A null prints as "-", so a missing value stays distinct from 0 and the columns keep their
      // places.
      for (const char* column : columns)
        line += (line.empty() ? "" : " ") + (row[column].IsNull() ? "-" : row[column].AsString());
      text += line;
    }
    return text;
  }

  // Declared before the module so that it is destroyed after it.
  standalone::Connection database_ = tests::FixtureDatabase();
  TCreated<TnDMPrismParam> module_;
};

// On the 4th, 242 + 330 = 572 minutes exceed 480 by 92. On the 5th, 240 + 180 = 420 leave 60
// absent, and the part from 22:00 is 180 + 180 = 360. The 8th is 240 short but shows no absence,
// because a punch lacks its exit. The 7th keeps its working-day kind, yet the leave brings its
// schedule to 0.
TEST_F(TimeCalculation, EachDayComparesItsPairsWithTheSchedule) {
  TDataSet& days = *Run().FindComponent(TnPyxDPPontoApuracao::kDays);
  EXPECT_EQ(Rows(days, {"Data", "TipoDia", "Situacao", "Previstas", "Trabalhadas", "Extras", "ExtrasRepouso",
                        "Noturnas", "Faltas", "BatidaImpar"}),
            "01/03/2024 1 1 480 480 0 0 0 0 0; "
            "02/03/2024 1 1 240 240 0 0 0 0 0; "
            "03/03/2024 5 1 0 120 0 120 0 0 0; "
            "04/03/2024 1 1 480 572 92 0 0 0 0; "
            "05/03/2024 1 1 480 420 0 0 360 60 0; "
            "06/03/2024 1 1 480 0 0 0 0 480 0; "
            "07/03/2024 1 10 0 0 0 0 0 0 0; "
            "08/03/2024 1 1 480 240 0 0 0 0 1; "
            "09/03/2024 1 1 240 238 0 0 0 0 0; "
            "10/03/2024 5 1 0 0 0 0 0 0 0");
}

// The night shift of the 5th is stored as 1260, 1500, 1560 and 1740; less 1440, the last three
// show as 60, 120 and 300. The columns keep the order of the shift and not that of the clock.
TEST_F(TimeCalculation, PunchesShowAsTimesOfDayAndAnOddOneKeepsNoExit) {
  TnDMPrismParam& module = Run();
  TDataSet& days = *module.FindComponent(TnPyxDPPontoApuracao::kDays);
  // The three values given to SetRange below match these index fields in order, so the index has
  // to be set first.
  days.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");
  days.SetRange({1, 1, EncodeDate(2024, 3, 5)});
  EXPECT_EQ(Rows(days, {"He1", "Hs1", "He2", "Hs2", "He3"}), "1260 60 120 300 -");
  // Three punches fill three columns. The unpaired 780 is shown as an entry, and the exit beside
  // it stays null.
  days.SetRange({1, 1, EncodeDate(2024, 3, 8)});
  EXPECT_EQ(Rows(days, {"He1", "Hs1", "He2", "Hs2"}), "480 720 780 -");
  // A day without punches still has its row, with no time.
  TDataSet& punches = *module.FindComponent(TnPyxDPPontoApuracao::kPunches);
  punches.SetFilter("Data = '2024-03-06'");
  punches.SetFiltered(true);
  EXPECT_EQ(Rows(punches, {"Data", "HoraBatida"}), "06/03/2024 -");
}

TEST_F(TimeCalculation, EventsAddUpTheDaysAndNightMinutesPayTheReducedHour) {
  // The lines come in the order of their event codes, which here is also that of the kinds. The 92
  // comes from the 4th alone and the 120 from the 3rd.
  TDataSet& events = *Run().FindComponent(TnPyxDPPontoApuracao::kEvents);
  // Night: 360 clock minutes x 60 / 52,5 = 411,43, of which 411 are complete.
  EXPECT_EQ(Rows(events, {"CodigoFuncContr", "NomeFunc", "CodigoEvento", "TipoApuracao"}),
            "1 Ana 30 1; 1 Ana 31 2; 1 Ana 34 3; 1 Ana 200 4");
  // Rows has already walked the dataset, so the cursor goes back to the start before the second
  // pass.
  events.First();
  std::vector<double> minutes;
  for (auto& row : events.Rows()) minutes.push_back(row["ReferEvento"].AsFloat());
  // An ASSERT and not an EXPECT: with fewer lines, the indexing below would read past the end of
  // the vector.
  ASSERT_EQ(minutes.size(), 4u);
  EXPECT_DOUBLE_EQ(minutes[0], 92);
  EXPECT_DOUBLE_EQ(minutes[1], 120);
  EXPECT_DOUBLE_EQ(minutes[2], 411);
  EXPECT_DOUBLE_EQ(minutes[3], 540);  // 60 on the night shift and the 480 of the 6th
}

// Night work runs from 22:00 to 05:00; a shift that has worked all of it, rest intervals aside, and goes on keeps the
// night rule to its end, and one that begins later has only its minutes to 05:00 (CLT art. 73 §5, TST Súmula 60 II).
TEST(NightWork, AShiftWorkedThroughTheNightStaysNightWorkAfterFive) {
  // Expected values are sums of stretches. In the second case, 22:00 to 01:00 gives 180, 02:00 to
  // 05:00 another 180, and the 30 minutes after 05:00 count because the night was worked through.
  // Beginning at 22:10 loses that extension: 1740 - 1330 = 410, and the hour to 06:00 is left out.
  // A punch of 240 is 04:00 of the day itself, so 300 - 240 = 60 belong to the night that is
  // ending.
  const struct {
    const char* shift;
    std::vector<int> punches;
    int night;
  } cases[] = {
      {"22:00-06:00", {1320, 1800}, 420 + 60},
      {"21:00-01:00 02:00-05:30, an interval at 01:00", {1260, 1500, 1560, 1770}, 180 + 180 + 30},
      {"22:00-03:00 04:00-07:00, on past 05:00 after the interval", {1320, 1620, 1680, 1860}, 300 + 60 + 120},
      {"22:00-05:00 05:30-07:00, back after an interval at 05:00", {1320, 1740, 1770, 1860}, 420 + 90},
      {"22:00-05:00, not continued", {1320, 1740}, 420},
      {"22:10-06:00, begun after 22:00", {1330, 1800}, 410},
      {"23:00-07:00", {1380, 1860}, 360},
      {"04:00-12:00, begun in the night", {240, 720}, 60},
      {"05:00-13:00, begun at 05:00", {300, 780}, 0},
      {"14:00-23:00, a day shift into the night", {840, 1380}, 60},
      {"20:00-02:00", {1200, 1560}, 240},
  };
  for (const auto& test : cases) {
    // MeasureDay is called directly with a default WorkDay. Only `night` is compared, so these
    // cases need neither a database nor a schedule.
    EXPECT_EQ(standalone::time::MeasureDay({}, test.punches).night, test.night) << test.shift;
  }
}

// 22:00-06:00 on the weekly rest: 480 clock minutes at night, all of them reduced, and the 480 worked on the rest.
TEST_F(TimeCalculation, TheHoursAfterFiveOfANightShiftAreReducedNightHours) {
  // The 3rd is a Sunday, so nothing is scheduled and all the work goes to rest overtime. The shift
  // is stored whole under the date it began: 1800 - 1320 = 480.
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (2);
    insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 2, '2024-03-03', '2024-03-03');
    insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida) values (1, 2, '2024-03-03', 1320), (1, 2, '2024-03-03', 1800);)");
  // Selecting contract 2 keeps contract 1, which is also on the clock that day, out of the rows
  // compared.
  TnDMPrismParam& module = Run("2");
  EXPECT_EQ(Rows(*module.FindComponent(TnPyxDPPontoApuracao::kDays), {"Trabalhadas", "ExtrasRepouso", "Noturnas"}),
            "480 480 480");
}

// The period's night work pays 60 / 52,5 reduced minutes for each clock minute, and a reduced minute counts once it is
// complete. Each contract is on the clock on Monday 11/03 and Tuesday 12/03.
TEST_F(TimeCalculation, NightWorkPaysTheCompleteReducedMinutesOfThePeriod) {
  // The punches are JSON arrays, with a bar between the two days; without a bar, the 12th has
  // none. The minutes follow clock x 8 / 7 rounded down: 420 gives exactly 480, 480 gives 548, and
  // the 120 of two days give 137.
  const struct {
    const char* shift;
    const char* punches;  // of the 11th, and of the 12th
    const char* minutes;
  } cases[] = {
      {"22:00-23:00: 60 x 60 / 52,5 = 68,57", "[1320, 1380]", "68"},
      {"22:00-05:00: 420 make 480 exactly", "[1320, 1740]", "480"},
      {"22:00-06:00: 420 to 05:00 and 60 after it, 548,57", "[1320, 1800]", "548"},
      {"21:00-01:00 02:00-05:00: 360 at night, 411,43", "[1260, 1500, 1560, 1740]", "411"},
      {"22:00-23:00 on both days: 120, 137,14, not twice 68", "[1320, 1380]|[1320, 1380]", "137"},
  };
  int contract = 1;
  for (const auto& [shift, punches, minutes] : cases) {
    SCOPED_TRACE(shift);
    // A new contract for each case, starting at 2, keeps the punches of earlier cases in the same
    // database out of the totals.
    ++contract;
    const std::string days = punches;
    const std::size_t bar = days.find('|');
    // Without a bar, `bar` is npos: substr(0, npos) is then the whole text, and the second day
    // gets "[]", for which json_each yields no rows. The temporary strings behind c_str() live
    // until this full expression ends, after Format has used them.
    database_.ExecuteScript(Format(R"(
      insert into Hire (CodigoFuncContr) values (%d);
      insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, %d, '2024-03-11', '2024-03-12');
      insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
      select 1, %d, '2024-03-11', value from json_each('%s')
      union all select 1, %d, '2024-03-12', value from json_each('%s');)",
                                   contract, contract, contract, days.substr(0, bar).c_str(), contract,
                                   bar == std::string::npos ? "[]" : days.substr(bar + 1).c_str()));
    TDataSet& events =
        *Run(std::to_string(contract), "11/03/2024", "12/03/2024").FindComponent(TnPyxDPPontoApuracao::kEvents);
    // The contract can have lines of other kinds too, such as absence on a 12th without punches,
    // so the night line is picked out by its kind.
    events.SetFilter("TipoApuracao = 3");
    events.SetFiltered(true);
    EXPECT_EQ(Rows(events, {"ReferEvento"}), minutes);
  }
}

TEST_F(TimeCalculation, AHolidayIsARestDayAndWorkOnItIsPaidApart) {
  // No state or town is given, so the holiday holds for every establishment.
  database_.ExecuteScript(R"(
    insert into Feriado (Data, DescrFeriado) values ('2024-03-01', 'Feriado municipal');)");
  TDataSet& days = *Run().FindComponent(TnPyxDPPontoApuracao::kDays);
  days.First();
  // Seven characters are exactly the first row, the 1st: kind 3, nothing scheduled, and the 480
  // minutes worked counted as rest overtime instead of normal work.
  EXPECT_EQ(Rows(days, {"TipoDia", "Previstas", "ExtrasRepouso"}).substr(0, 7), "3 0 480");
}

// Company 1's second establishment stands in Florianópolis (SC, 1), the first in Curitiba (PR, 1). Friday 01/03 is a
// holiday of Florianópolis, and Tuesday 05/03 one of Paraná. Contract 2 works in Florianópolis and moves to Curitiba
// on Monday 04/03.
TEST_F(TimeCalculation, AHolidayOfTheEstablishmentsStateOrTownIsItsAlone) {
  // Both towns have the number 1, so a match on the town alone would confuse them; the state has
  // to agree as well. The holiday of the 5th has a null town and holds for the whole state.
  database_.ExecuteScript(R"(
    update Estab set SiglaEstado = 'SC', CodigoMunic = 1 where CodigoEmpresa = 1 and CodigoEstab = 2;
    insert into Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado) values
      ('2024-03-01', 'SC', 1, 'Municipal'), ('2024-03-05', 'PR', null, 'Estadual');
    insert into Hire (CodigoFuncContr, CodigoEstab) values (2, 2);
    insert into FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan) values
      (1, 2, '2024-03-04', 1, '1.01.01');
    insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 2, '2024-03-01', '2024-03-05');
    insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
    select 1, 2, D, value from (
      select '2024-03-01' as D, '[480, 720, 780, 1020]' as P union all
      select '2024-03-04', '[480, 720, 780, 1020]' union all
      select '2024-03-05', '[480, 720, 780, 1020]'
    ), json_each(P);)");
  // The establishment is the one of each date. On the 1st the contract is still in SC and gets the
  // town's holiday; on the 5th, after the move, it gets the one of PR. Both days turn their 480
  // minutes into rest overtime.
  EXPECT_EQ(Rows(*Run("2").FindComponent(TnPyxDPPontoApuracao::kDays), {"Data", "TipoDia", "ExtrasRepouso"}),
            "01/03/2024 3 480; 02/03/2024 1 0; 03/03/2024 5 0; 04/03/2024 1 0; 05/03/2024 3 480");
  // The same 1st of March for contract 1, to show that the holiday of the other town does not
  // reach it.
  TDataSet& days = *Run("1").FindComponent(TnPyxDPPontoApuracao::kDays);
  EXPECT_EQ(Rows(days, {"TipoDia"}).substr(0, 1), "1");  // Curitiba works on 01/03
}

TEST_F(TimeCalculation, AContractOffTheClockHasNoDaysAndAKindWithoutEventRaises) {
  database_.ExecuteScript("insert into Hire (CodigoFuncContr) values (2)");
  // The contract exists but has no row in ControlePontoDet, so the run ends early and the punches
  // stay closed.
  EXPECT_FALSE(Run("2").FindComponent(TnPyxDPPontoApuracao::kPunches)->Active());
  // Contract 1 has 360 night minutes on the 5th, so the run needs the event of kind 3. The next
  // Run creates a new module, which reads PontoEvento again and finds it gone.
  database_.ExecuteScript("delete from PontoEvento where TipoApuracao = 3");
  EXPECT_THROW(Run(), Exception);
}

// Ana is on the clock from 01/03 to 10/03, which both ends of the reversed period touch.
TEST_F(TimeCalculation, APeriodThatEndsBeforeItBeginsHasNoDays) {
  // The query does return the row, since it starts by 01/03 and ends no earlier than 10/03.
  // Clipping it then gives 10/03 to 01/03, which ReadControlledDays drops. Were it kept, the
  // contract would have an empty set of dates, and Measure would take the first element of
  // nothing.
  TnDMPrismParam& module = Run("", "10/03/2024", "01/03/2024");
  EXPECT_FALSE(module.FindComponent(TnPyxDPPontoApuracao::kPunches)->Active());
  EXPECT_TRUE(module.FindComponent(TnPyxDPPontoApuracao::kDays)->IsEmpty());
  EXPECT_TRUE(module.FindComponent(TnPyxDPPontoApuracao::kEvents)->IsEmpty());
}

TEST_F(TimeCalculation, TheDaysToleranceIsTenMinutesAndBeyondItEveryMinuteCounts) {
  // Each pair of days sits on both sides of the limit: 245 + 245 = 490 is 10 over and 246 + 245 =
  // 491 is 11 over, while 470 and 469 are 10 and 11 short.
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (2);
    insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 2, '2024-03-11', '2024-03-14');
    insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
    select 1, 2, D, value from (
      select '2024-03-11' as D, '[475, 720, 780, 1025]' as P union all  -- 490 worked
      select '2024-03-12', '[474, 720, 780, 1025]' union all             -- 491
      select '2024-03-13', '[485, 720, 780, 1015]' union all             -- 470
      select '2024-03-14', '[486, 720, 780, 1015]'                       -- 469
    ), json_each(P);)");
  TDataSet& days = *Run("2").FindComponent(TnPyxDPPontoApuracao::kDays);
  // Past the limit the whole difference counts, not the part above 10: 491 gives 11 minutes of
  // overtime and not 1.
  EXPECT_EQ(Rows(days, {"Trabalhadas", "Extras", "Faltas"}), "490 0 0; 491 11 0; 470 0 0; 469 0 11");
}

// The day of a work accident that stopped the worker ends at the accident, in the morning or the afternoon: the rest of
// it is no absence, and an accident on the way to work, before the day's entry, leaves nothing of it. One that did not
// stop the worker leaves the day whole.
TEST_F(TimeCalculation, AWorkAccidentThatStopsTheWorkerEndsItsDayAtIt) {
  // HouveAfast is 1 where the accident stopped the worker and 2 where it did not. The schedule is
  // cut at HoraAfast: at 630 it leaves 630 - 480 = 150, and at 840 it leaves 240 + 60 = 300. On
  // the 14th, 450 is before the entry at 480, so nothing remains. The 13th keeps its 480, and the
  // 330 not worked are absence.
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (2);
    insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 2, '2024-03-11', '2024-03-14');
    insert into AcidTrab (CodigoEmpresa, CodigoFuncContr, DataAcid, HoraAfast, HouveAfast) values
      (1, 2, '2024-03-11', 630, 1), (1, 2, '2024-03-12', 840, 1), (1, 2, '2024-03-13', 630, 2),
      (1, 2, '2024-03-14', 450, 1);
    insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
    select 1, 2, D, value from (
      select '2024-03-11' as D, '[480, 630]' as P union all  -- 08:00 to the accident at 10:30
      select '2024-03-12', '[480, 720, 780, 840]' union all   -- to the accident at 14:00
      select '2024-03-13', '[480, 630]'                       -- back at work after it: 330 missing
    ), json_each(P);  -- none on the 14th, hurt at 07:30 on the way to work
  )");
  TDataSet& days = *Run("2").FindComponent(TnPyxDPPontoApuracao::kDays);
  EXPECT_EQ(Rows(days, {"Previstas", "Trabalhadas", "Faltas"}), "150 150 0; 300 300 0; 480 150 330; 0 0 0");
}

// A night shift from 22:00 to 06:00 on Monday to Friday. The accident at 02:00 of Tuesday, dated by that day, ends
// Monday's shift there; Tuesday's own shift, after it, is not scheduled.
TEST_F(TimeCalculation, AWorkAccidentAfterMidnightEndsTheNightShiftThatRunsIntoIt) {
  // Schedule 4 leaves at 360 after entering at 1320, so its exit is on the next day. Weekdays 2 to
  // 6, Monday to Friday, use it. The accident at 120 of the 12th is minute 1560 counted from the
  // 11th.
  database_.ExecuteScript(R"(
    insert into Escala (CodigoEscala, DescrEscala) values (2, 'Noturno');
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (4, 'Noite', 1);
    insert into HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) values (4, 1, 1320, 360, 480);
    insert into EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) values
      (2, 1, 2, 4), (2, 2, 3, 4), (2, 3, 4, 4), (2, 4, 5, 4), (2, 5, 6, 4), (2, 6, 7, 3), (2, 7, 1, 3);
    insert into Hire (CodigoFuncContr, CodigoEscala) values (2, 2);
    insert into ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values (1, 2, '2024-03-11', '2024-03-12');
    insert into AcidTrab (CodigoEmpresa, CodigoFuncContr, DataAcid, HoraAfast, HouveAfast) values (1, 2, '2024-03-12', 120, 1);
    insert into BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida) values
      (1, 2, '2024-03-11', 1320), (1, 2, '2024-03-11', 1560);)");
  TDataSet& days = *Run("2").FindComponent(TnPyxDPPontoApuracao::kDays);
  // Monday keeps 1560 - 1320 = 240 scheduled minutes, all worked. Tuesday's entry at 1320 comes
  // after the accident at 120, so its schedule is 0 and the missing punches are no absence.
  EXPECT_EQ(Rows(days, {"Previstas", "Trabalhadas", "Faltas"}), "240 240 0; 0 0 0");
}

TEST_F(TimeCalculation, PostingTheEventsIsRefused) {
  // Run cannot serve here, since it sets Lancar to "0". The company and both dates must be valid:
  // they are checked earlier, and any Exception would satisfy the expectation below.
  module_ = CriarDM<TnDMPrismParam>("TnPyxDPPontoApuracao");
  module_->Params().SetValues("CodigoEmpresa", "1");
  module_->Params().SetValues("DataInicial", "01/03/2024");
  module_->Params().SetValues("DataFinal", "31/03/2024");
  module_->Params().SetValues("Lancar", "1");
  EXPECT_THROW(module_->Executar(), Exception);
}

TEST(PreCalculation, EachDayHasItsKindAndTheContractsSituation) {
  standalone::Connection database = tests::FixtureDatabase();
  // The hire on the 5th and the termination on the 20th lie inside the month asked for, so both
  // edges of the contract are tested. The leave has no end and runs on until the termination. The
  // vacation covers the 11th to the 15th, and DiasAbono takes its first two days. The details of
  // schedule cycle 4 have no weekday, so its two days alternate by count.
  database.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, DataAdm, DataDem) values (1, '2024-03-05', '2024-03-20');
    insert into Feriado (Data, DescrFeriado) values ('2024-03-29', 'Paixão de Cristo');
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values (1, 1, '2024-03-18', null, 3);
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, DiasFerias, DiasAbono, DataAbono)
    values (1, 1, '2023-01-01', '2024-03-11', '2024-03-15', 3, 2, '2024-03-11');
    -- From Wednesday the 6th a cycle of two days, work and rest, which started on that week's Monday.
    insert into Escala (CodigoEscala, DescrEscala) values (4, '12 x 36');
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (4, 'Folga', 2);
    insert into EscalaDetalhe (CodigoEscala, Seq, CodigoHorario) values (4, 1, 1), (4, 2, 4);
    insert into FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala) values (1, 1, '2024-03-06', 4);)");
  TCalculoConsulta inquiry;
  inquiry.SetCodigoEmpresa(1);
  inquiry.SetCodigoFuncContr(1);
  inquiry.SetDataInicial(EncodeDate(2024, 3, 1));
  inquiry.SetDataFinal(EncodeDate(2024, 3, 31));
  inquiry.Executar();
  // This refers to the inquiry's current result, which another Executar would replace.
  const TpyxOPreCalculo& days = inquiry.PreCalculo();
  // The 4th has a slot in the table but no record in it, whereas 32 lies outside the 31 slots;
  // both answer -1.
  EXPECT_EQ(days.GetHighPeriodo(4), -1);  // before the hire
  EXPECT_EQ(days.GetDados(4, 0), nullptr);
  EXPECT_EQ(days.GetHighPeriodo(32), -1);
  // Joins date, kind and situation of a day's first record. A day without one gives "none", so a
  // failed expectation shows that text instead of reading through a null pointer.
  const auto day = [&days](int number) {
    const TDadosPreCalc* record = days.GetDados(number, 0);
    return record ? DateToStr(record->Data) + " " + std::to_string(record->TipoDia) + " " +
                        std::to_string(record->Situacao)
                  : std::string("none");
  };
  EXPECT_EQ(day(5), "05/03/2024 1 1");   // Tuesday, schedule 1
  EXPECT_EQ(day(6), "06/03/2024 1 1");   // the cycle's third day: work
  EXPECT_EQ(day(7), "07/03/2024 2 1");   // its fourth: rest
  EXPECT_EQ(day(12), "12/03/2024 1 1");  // the two days sold open the vacation, and are worked
  EXPECT_EQ(day(13), "13/03/2024 2 2");
  EXPECT_EQ(day(15), "15/03/2024 2 2");
  // The kind still follows the cycle while the situation changes: the 18th is 14 days after Monday
  // the 4th, an even number, so it is a work day even on leave.
  EXPECT_EQ(day(18), "18/03/2024 1 3");  // a leave without its end
  // The day of the termination itself still has the leave's situation; 7 begins on the day after.
  EXPECT_EQ(day(20), "20/03/2024 1 3");
  // Unlike the days before the hire, those after the termination do have records.
  EXPECT_EQ(day(21), "21/03/2024 2 7");  // after the termination
  // By the cycle this would be a rest day, 25 days after the 4th, but the holiday's kind takes its
  // place.
  EXPECT_EQ(day(29), "29/03/2024 3 7");
  // A highest index of 0 means exactly one record, here on the last day of the period.
  EXPECT_EQ(days.GetHighPeriodo(31), 0);
}

}  // namespace
