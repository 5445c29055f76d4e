// For the demo's punches, the time events that the summary gives each employee are the sum of the days that the
// punch-clock sheet prints: each day's printed entries and exits, held to the day's schedule by the rules of the clock,
// and the sheet's own event lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

constexpr int kTolerated = 10;

enum Kind { kOvertime = 1, kRestWork = 2, kNight = 3, kAbsence = 4 };

using Contract = std::pair<int, int>;
using ByEvent = std::map<std::pair<Contract, int>, std::int64_t>;  // minutes by contract and event

std::optional<int> Minutes(const std::string& text) {
  const auto colon = text.find(':');
  if (text.empty() || colon == std::string::npos) return std::nullopt;
  return StrToInt(text.substr(0, colon)) * 60 + StrToInt(text.substr(colon + 1));
}

// The night minutes of a day's pairs, in time order: those from 22:00 to 05:00, and those after 05:00 of a shift that
// began by 22:00 and was still at work at 05:00 (CLT art. 73 §5), up to the next night.
int NightMinutes(const std::vector<std::pair<int, int>>& pairs) {
  const auto between = [&pairs](int from, int to) {
    int minutes = 0;
    for (const auto& [entry, exit] : pairs) minutes += std::max(0, std::min(exit, to) - std::max(entry, from));
    return minutes;
  };
  int minutes = 0;
  for (int night = -1; night <= 2; ++night) {
    const int start = night * 1440 + 1320;
    const int end = start + 420;
    minutes += between(start, end);
    const bool through = !pairs.empty() && pairs.front().first <= start &&
                         std::any_of(pairs.begin(), pairs.end(),
                                     [end](const auto& pair) { return pair.first < end && pair.second >= end; });
    if (through) minutes += between(end, start + 1440);
  }
  return minutes;
}

// The schedule of a day: its kind and its minutes, a holiday of the contract's establishment being a rest day, and the
// day of a work accident that stopped the worker ending at the accident. The demo's schedules are weekly, and its
// accidents on day shifts.
struct Schedule {
  bool working = false;
  int minutes = 0;
};

Schedule ScheduleOf(const Contract& contract, const std::string& day) {
  TDataSet rows = ExecutarSQL(R"(
    select H.TipoHorario = 1
             and not exists (select 1 from VFeriadoEstab V
                             where V.CodigoEmpresa = S.CodigoEmpresa and V.Data = :pDia
                               and V.CodigoEstab = (select L.CodigoEstab from FuncLocal L
                                                    where L.CodigoEmpresa = S.CodigoEmpresa
                                                      and L.CodigoFuncContr = S.CodigoFuncContr
                                                      and L.DataTransf <= :pDia
                                                    order by L.DataTransf desc limit 1)) as Working,
      coalesce((select total(max(0, min(T.HoraSaida, A.HoraAfast) - T.HoraEntrada)) from AcidTrab A
                join HorarioDetalhe T on T.CodigoHorario = H.CodigoHorario
                where A.CodigoEmpresa = S.CodigoEmpresa and A.CodigoFuncContr = S.CodigoFuncContr
                  and A.DataAcid = :pDia and A.HouveAfast = 1
                group by A.Seq),
               (select total(NumeroHoras) from HorarioDetalhe where CodigoHorario = H.CodigoHorario)) as Minutes
    from FuncEscala S
    join EscalaDetalhe D on D.CodigoEscala = S.CodigoEscala and D.Seq = (strftime('%w', :pDia) + 6) % 7 + 1
    join Horario H on H.CodigoHorario = D.CodigoHorario
    where S.CodigoEmpresa = :pEmpresa and S.CodigoFuncContr = :pContrato and S.DataInicial <= :pDia
    order by S.DataInicial desc limit 1)",
                              TParams{{"pDia", day}, {"pEmpresa", contract.first}, {"pContrato", contract.second}});
  if (rows.IsEmpty()) return {};
  return {rows["Working"].AsInteger() == 1, rows["Minutes"].AsInteger()};
}

// What the printed days of the punch-clock sheet add up to, and its own event lines.
void SheetFigures(const tests::RecordedPrint& sheet, const std::map<int, int>& events_of_kind_company,
                  const std::map<std::string, int>& companies, ByEvent& from_days, ByEvent& printed) {
  Contract contract;
  std::map<int, int> kinds;  // night work in clock minutes
  const auto flush = [&] {
    for (auto [kind, minutes] : kinds) {
      // A reduced night minute lasts 52,5 seconds, and is paid once it is complete.
      if (kind == kNight) minutes = minutes * 60 * 2 / 105;
      if (minutes > 0) from_days[{contract, events_of_kind_company.at(kind)}] += minutes;
    }
    kinds.clear();
  };
  for (const standalone::SectionRecord& section : sheet.sections) {
    if (section.section == 8) contract.first = companies.at(tests::Shown(section, "pEmpresa").value_or(""));
    if (section.section == 10) {
      contract.second = StrToInt(tests::Shown(section, "pFuncionario")
                                     .value_or("")
                                     .substr(0, tests::Shown(section, "pFuncionario").value_or("").find('-')));
    }
    if (section.section == 13) {
      const std::string event = tests::Shown(section, "EV1").value_or("");
      printed[{contract, StrToInt(event.substr(0, event.find('-')))}] += *Minutes(*tests::Shown(section, "RF1"));
    }
    if (section.section == 14) flush();
    if (section.section != 11) continue;
    const std::string day = tests::Shown(section, "pdia").value_or("").substr(0, 10);
    std::vector<std::optional<int>> times;
    for (const char* name : {"He1", "Hs1", "He2", "Hs2", "He3", "Hs3"}) {
      times.push_back(Minutes(tests::Shown(section, name).value_or("")));
    }
    const std::string first = tests::Shown(section, "He1").value_or("");
    if (!first.empty() && !times[0]) continue;  // a day of leave or vacation
    int worked = 0;
    std::vector<std::pair<int, int>> pairs;
    bool odd = false;
    int previous = 0;
    for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
      if (!times[i]) break;
      if (!times[i + 1]) {
        odd = true;
        break;
      }
      int entry = *times[i];
      int exit = *times[i + 1];
      while (entry < previous) entry += 1440;
      while (exit < entry) exit += 1440;
      previous = exit;
      worked += exit - entry;
      pairs.emplace_back(entry, exit);
    }
    kinds[kNight] += NightMinutes(pairs);
    if (odd) continue;
    const std::string iso = day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2);
    const Schedule schedule = ScheduleOf(contract, iso);
    if (!schedule.working) {
      kinds[kRestWork] += worked;
    } else if (worked - schedule.minutes > kTolerated) {
      kinds[kOvertime] += worked - schedule.minutes;
    } else if (schedule.minutes - worked > kTolerated) {
      kinds[kAbsence] += schedule.minutes - worked;
    }
  }
}

TEST(TimeEvents, TheSummaryAddsUpThePunchClockDays) {
  const standalone::Connection demo = tests::DemoDatabase();
  std::map<std::string, int> companies;
  TDataSet company_rows = ExecutarSQL("select CodigoEmpresa, NomeEmpresa from Empresa");
  for (auto& row : company_rows.Rows()) companies[row["NomeEmpresa"].AsString()] = row["CodigoEmpresa"].AsInteger();
  ASSERT_GT(PegarQtdRegistro("BatidaPonto", "1 = 1"), 0);

  for (const auto& [name, company] : companies) {
    SCOPED_TRACE(name);
    std::map<int, int> events_of_kind;
    TDataSet events =
        ExecutarSQL("select TipoApuracao, CodigoEvento from PontoEvento where CodigoEmpresa = :p", {company});
    for (auto& row : events.Rows()) events_of_kind[row["TipoApuracao"].AsInteger()] = row["CodigoEvento"].AsInteger();
    const std::vector<std::pair<std::string, std::string>> values{{"pCodigoEmpresa", std::to_string(company)}};

    const tests::RecordedPrint sheet = tests::RecordPrint(demo, "rptPunchClockHours", {.values = values});
    ASSERT_EQ(sheet.error, "");
    ByEvent from_days;
    ByEvent printed;
    SheetFigures(sheet, events_of_kind, companies, from_days, printed);

    const tests::RecordedPrint summary = tests::RecordPrint(demo, "rptTimeEventsSummary", {.values = values});
    ASSERT_EQ(summary.error, "");
    ByEvent summed;
    Contract contract{company, 0};
    for (const standalone::SectionRecord& section : summary.sections) {
      if (section.section != 10) continue;
      const std::string employee = tests::Shown(section, "REmpregado").value_or("");
      if (!employee.empty()) contract.second = StrToInt(employee.substr(0, employee.find(' ')));
      const std::string event = tests::Shown(section, "REvento").value_or("");
      summed[{contract, StrToInt(event.substr(0, event.find(' ')))}] +=
          *Minutes(*tests::Shown(section, "RReferEvento"));
    }
    EXPECT_EQ(summed, from_days);
    EXPECT_EQ(summed, printed);
  }
}

// The clock gives the month's payroll the hours that it paid: each contract on the clock has the overtime and the work
// on rest days of its November payslip, and no absence of its own (the payslip deducts only the days recorded as
// leave, which the clock does not measure).
TEST(TimeEvents, TheClockGivesThePayrollTheHoursThatItPaid) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet company_rows = ExecutarSQL("select distinct CodigoEmpresa from ControlePontoDet");
  std::size_t paid_lines = 0;
  for (auto& company_row : company_rows.Rows()) {
    const int company = company_row["CodigoEmpresa"].AsInteger();
    SCOPED_TRACE(company);
    std::map<int, int> kind_of_event;
    TDataSet events =
        ExecutarSQL("select TipoApuracao, CodigoEvento from PontoEvento where CodigoEmpresa = :p", {company});
    for (auto& row : events.Rows()) kind_of_event[row["CodigoEvento"].AsInteger()] = row["TipoApuracao"].AsInteger();

    ByEvent paid;
    TDataSet lines = ExecutarSQL(R"(
      select C.CodigoFuncContr, C.CodigoEvento, C.ReferEvento
      from CalculoEvento C
      join PeriodoCalculo P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoPerCalculo = C.CodigoPerCalculo
      join PontoEvento E on E.CodigoEmpresa = C.CodigoEmpresa and E.CodigoEvento = C.CodigoEvento
      where C.CodigoEmpresa = :p and P.CodigoTipoCalc = 1 and P.Compet = '2026-11-01' and E.TipoApuracao in (1, 2)
        and C.ReferEvento > 0
        and exists (select 1 from ControlePontoDet K where K.CodigoEmpresa = C.CodigoEmpresa
                      and K.CodigoFuncContr = C.CodigoFuncContr and K.DataInicial <= '2026-11-30'
                      and coalesce(K.DataFinal, '9999-12-31') >= '2026-11-01'))",
                                 {company});
    for (auto& row : lines.Rows()) {
      paid[{{company, row["CodigoFuncContr"].AsInteger()}, row["CodigoEvento"].AsInteger()}] +=
          row["ReferEvento"].AsInteger();
    }
    paid_lines += paid.size();

    const std::vector<std::pair<std::string, std::string>> values{
        {"pCodigoEmpresa", std::to_string(company)}, {"DataInicial", "01/11/2026"}, {"DataFinal", "30/11/2026"}};
    const tests::RecordedPrint summary = tests::RecordPrint(demo, "rptTimeEventsSummary", {.values = values});
    ASSERT_EQ(summary.error, "");
    ByEvent clocked;
    ByEvent absent;
    Contract contract{company, 0};
    for (const standalone::SectionRecord& section : summary.sections) {
      if (section.section != 10) continue;
      const std::string employee = tests::Shown(section, "REmpregado").value_or("");
      if (!employee.empty()) contract.second = StrToInt(employee.substr(0, employee.find(' ')));
      const std::string event_text = tests::Shown(section, "REvento").value_or("");
      const int event = StrToInt(event_text.substr(0, event_text.find(' ')));
      const int kind = kind_of_event[event];
      const std::int64_t minutes = *Minutes(*tests::Shown(section, "RReferEvento"));
      if (kind == kOvertime || kind == kRestWork) clocked[{contract, event}] += minutes;
      if (kind == kAbsence) absent[{contract, event}] += minutes;
    }
    EXPECT_EQ(clocked, paid);
    EXPECT_TRUE(absent.empty());
  }
  EXPECT_GT(paid_lines, 0U);
}

}  // namespace
