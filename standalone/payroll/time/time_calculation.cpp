/*
 * Works out the time sheet of a company's contracts over a period. Executar checks the parameters,
 * opens empty results, collects the dates on which contracts are on the clock, reads punches,
 * names and events, and measures those contracts against the calendar. Day results are written as
 * they are found and also summed into totals per contract, which become event lines once the
 * contract's last day is done. Callers then fetch the three result datasets by name. Schedules and
 * company events outlive a run; the other data is reset by the next one.
 */
#include "host/payrollcalclib/time_calculation.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/payroll/time/day_measure.h"
#include "standalone/payroll/time/work_days.h"

namespace standalone::time {

namespace {

constexpr int kMinutesInADay = 1440;
constexpr int kShownPunches = 6;

// PontoEvento.TipoApuracao, and the kind's name as the event lines show it.
enum TimeKind { kOvertime = 1, kRestOvertime = 2, kNightWork = 3, kAbsence = 4 };
// Indexed by kind - 1, so the order must follow TimeKind.
constexpr std::array<const char*, 4> kKindLabels{"Horas extras", "Horas extras em repouso ou feriado", "Horas noturnas",
                                                 "Faltas e atrasos"};

struct TimeEvent {
  int code = 0;
  std::string description;
};

struct Totals {
  std::array<int, 4> minutes{};  // by kind, from 1; night work in clock minutes
};

// The blank check comes before the conversion so that the message can say which of the two dates
// is missing.
TDateTime DateParameter(const std::string& text, const char* what) {
  if (Trim(text).empty()) throw Exception(Format("Informe a data %s do ponto.", what));
  return StrToDate(text);
}

class PontoApuracao final : public TnPyxDPPontoApuracao {
 public:
  PontoApuracao()
      : TnPyxDPPontoApuracao({"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "DataFinal", "Lancar", "Imprimir"}) {}

  void Executar() override {
    const std::string company_text = Trim(Params().GetValues("CodigoEmpresa"));
    if (company_text.empty()) throw Exception("Informe a empresa do ponto.");
    company_ = StrToInt(company_text);
    contracts_ = Trim(Params().GetValues("CodigoFuncContr"));
    selection_ = ContractSelection(contracts_);
    first_ = DateParameter(Params().GetValues("DataInicial"), "inicial");
    last_ = DateParameter(Params().GetValues("DataFinal"), "final");
    // Refused before CreateResults, so the results of an earlier run are still there after this
    // exception.
    if (Trim(Params().GetValues("Lancar")) == "1") {
      throw Exception("O lançamento dos eventos do ponto na folha não é feito aqui.");
    }
    CreateResults();
    ReadControlledDays();
    // At this point the days and events are open and empty, while the punches are closed.
    if (controlled_.empty()) return;
    ReadPunches();
    ReadNamesAndEvents();
    // The schedules and holidays are read once for all the runs of the module.
    if (!cycles_) cycles_.emplace();
    const WorkCalendar calendar(*cycles_, company_, contracts_, first_, last_);
    punches_.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                            {"CodigoFuncContr", FieldType::Integer},
                            {"Data", FieldType::Date},
                            {"HoraBatida", FieldType::Integer}});
    for (const auto& [contract, dates] : controlled_) Measure(calendar, contract, dates);
    // Contracts may be on the clock and still have no day measured, for instance after a
    // termination. Closing the dataset again gives callers the same sign as the early return
    // above: punches not active.
    if (punches_.IsEmpty()) punches_ = TDataSet();  // no day measured
    if (punches_.Active()) punches_.First();
    days_.First();
    events_.First();
  }

  // The pointers lead to members of the module, so they last no longer than it does, and another
  // Executar replaces what they show.
  TDataSet* FindComponent(std::string_view name) override {
    if (SameText(name, kPunches)) return &punches_;
    if (SameText(name, kDays)) return &days_;
    if (SameText(name, kEvents)) return &events_;
    return nullptr;
  }

 private:
  TParams Period() const {
    return {{"pEmpresa", company_}, {"pInicio", first_}, {"pFim", last_}, {"pContrato", selection_.contract}};
  }

  // Clears what the previous run left, because the readers below add to these maps. The cached
  // schedules and company events are left alone.
  void CreateResults() {
    punches_ = TDataSet();  // made once a day is measured
    days_ = TDataSet();
    std::vector<TFieldDef> day_columns{
        {"CodigoEmpresa", FieldType::Integer}, {"CodigoFuncContr", FieldType::Integer}, {"Data", FieldType::Date}};
    for (const char* name : {"He1", "Hs1", "He2", "Hs2", "He3", "Hs3", "TipoDia", "Situacao", "BatidaImpar",
                             "Previstas", "Trabalhadas", "Extras", "ExtrasRepouso", "Noturnas", "Faltas"}) {
      day_columns.push_back({name, FieldType::Integer});
    }
    days_.CreateDataSet(std::move(day_columns));
    events_ = TDataSet();
    events_.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                           {"CodigoFuncContr", FieldType::Integer},
                           {"NomeFunc", FieldType::Text, 50},
                           {"OrdemNome", FieldType::Text, 50},
                           {"CodigoEvento", FieldType::Integer},
                           {"DescrEvento", FieldType::Text, 50},
                           {"TipoApuracao", FieldType::Integer},
                           {"Label", FieldType::Text, 50},
                           {"ReferEvento", FieldType::Float}});
    controlled_.clear();
    day_punches_.clear();
    names_.clear();
    time_events_.clear();
  }

  // The days of the period in the contracts' periods on the clock.
  void ReadControlledDays() {
    // Selects the rows that overlap the period: begun by its last day and not ended before its
    // first. A row without DataFinal is still open.
    TDataSet rows = ExecutarSQL(
        "select CodigoFuncContr, DataInicial, DataFinal from ControlePontoDet F "
        "where CodigoEmpresa = :pEmpresa and DataInicial <= :pFim and (DataFinal is null or DataFinal >= :pInicio)" +
            selection_.condition,
        Period());
    for (auto& row : rows.Rows()) {
      const TDateTime from = std::max(DateOf(first_), DateOf(row["DataInicial"].AsDateTime()));
      const TDateTime to =
          row["DataFinal"].IsNull() ? DateOf(last_) : std::min(DateOf(last_), DateOf(row["DataFinal"].AsDateTime()));
      // A period that ends before it begins holds no day.
      if (to < from) continue;
      // The entry is created after the check above, so a contract in controlled_ has at least one
      // date; Measure relies on that when it takes the first and last. The set keeps a date once
      // even if two rows cover it.
      std::set<TDateTime>& dates = controlled_[row["CodigoFuncContr"].AsInteger()];
      for (TDateTime date = from; date <= to; date += 1) dates.insert(date);
    }
  }

  void ReadPunches() {
    TDataSet rows = ExecutarSQL(
        "select CodigoFuncContr, Data, HoraBatida from BatidaPonto F "
        "where CodigoEmpresa = :pEmpresa and Data between :pInicio and :pFim" +
            selection_.condition,
        Period());
    // These fields follow the dataset's current row, which the loop below advances; that is why
    // the loop variable itself goes unused.
    const TField contract = rows["CodigoFuncContr"];
    const TField date = rows["Data"];
    const TField time = rows["HoraBatida"];
    for (auto& row : rows.Rows()) {
      (void)row;
      // The value is kept as stored. A shift past midnight stays with the date it began: 1560 on
      // the 5th is 02:00 of the 6th.
      day_punches_[{contract.AsInteger(), DateOf(date.AsDateTime())}].push_back(time.AsInteger());
    }
  }

  void ReadNamesAndEvents() {
    TDataSet names = ExecutarSQL(
        "select F.CodigoFuncContr, P.NomeFunc, by_name(P.NomeFunc) as OrdemNome from FuncContrato F "
        "join FuncPessoa P on P.CodigoFuncPessoa = F.CodigoFuncPessoa where F.CodigoEmpresa = :pEmpresa" +
            selection_.condition,
        Period());
    for (auto& row : names.Rows()) {
      names_[row["CodigoFuncContr"].AsInteger()] = {row["NomeFunc"].AsString(), row["OrdemNome"].AsString()};
    }
    // A company's events are read once for all the runs of the module.
    const auto [cached, added] = events_by_company_.try_emplace(company_);
    if (added) {
      TDataSet events = ExecutarSQL(
          "select P.TipoApuracao, P.CodigoEvento, E.DescrEvento from PontoEvento P "
          "left join Evento E on E.CodigoEvento = P.CodigoEvento "
          "where P.CodigoEmpresa = :pEmpresa and P.CodigoEvento is not null",
          {company_});
      for (auto& row : events.Rows()) {
        cached->second[row["TipoApuracao"].AsInteger()] = {row["CodigoEvento"].AsInteger(),
                                                           row["DescrEvento"].AsString()};
      }
    }
    time_events_ = cached->second;
  }

  // Needs a non-empty `dates`, as it asks the calendar for the whole span from the first to the
  // last.
  void Measure(const WorkCalendar& calendar, int contract, const std::set<TDateTime>& dates) {
    Totals totals;
    for (const WorkDay& day : calendar.Days({company_, contract}, *dates.begin(), *dates.rbegin())) {
      // The span can include gaps between two clock periods of the contract, and those dates are
      // dropped here.
      if (!dates.contains(day.date) || day.situation == kTerminated) continue;
      const auto found = day_punches_.find({contract, day.date});
      std::vector<int> punches = found == day_punches_.end() ? std::vector<int>{} : found->second;
      // The query gives no order, and AddDay places punches in its columns by position.
      std::sort(punches.begin(), punches.end());
      AddPunches(contract, day.date, punches);
      const DayMeasure measure = MeasureDay(day, punches);
      AddDay(contract, day, punches, measure);
      totals.minutes[kOvertime - 1] += measure.overtime;
      totals.minutes[kRestOvertime - 1] += measure.rest_overtime;
      totals.minutes[kNightWork - 1] += measure.night;
      totals.minutes[kAbsence - 1] += measure.absent;
    }
    // Called after the last day so that night minutes are rounded once: two days of 60 make 120
    // and pay 137, where rounding by day would give 68 + 68 = 136.
    AddEvents(contract, totals);
  }

  void AddPunches(int contract, TDateTime date, const std::vector<int>& punches) {
    // A day without punches gets one row with a null time, so it still appears in the list.
    if (punches.empty()) punches_.InsertRecord({company_, contract, date, Variant()});
    for (const int punch : punches) punches_.InsertRecord({company_, contract, date, punch});
  }

  void AddDay(int contract, const WorkDay& day, const std::vector<int>& punches, const DayMeasure& measure) {
    VariantArray row{company_, contract, day.date};
    // A day with more than six punches shows its first six, though MeasureDay received them all.
    // The remainder turns minutes past midnight into a time of day: 1500 becomes 60, which is
    // 01:00.
    for (std::size_t i = 0; i < kShownPunches; ++i) {
      row.push_back(i < punches.size() ? Variant(punches[i] % kMinutesInADay) : Variant());
    }
    // Values go in by position, so this order must match the columns built in CreateResults.
    row.insert(row.end(), {day.day_type, day.situation, measure.unpaired >= 0 ? 1 : 0, measure.scheduled,
                           measure.worked, measure.overtime, measure.rest_overtime, measure.night, measure.absent});
    days_.InsertRecord(row);
  }

  // One line for each event that receives minutes; kinds that share an event add up in it. The period's night work is
  // paid in whole reduced minutes.
  void AddEvents(int contract, const Totals& totals) {
    std::map<int, std::pair<int, int>> by_event;  // event: its first kind, minutes
    for (int kind = kOvertime; kind <= kAbsence; ++kind) {
      const int clock = totals.minutes[kind - 1];
      const int minutes = kind == kNightWork ? ReducedNightMinutes(clock) : clock;
      // Tested before the lookup, so a company needs an event only for the kinds that have
      // minutes.
      if (minutes <= 0) continue;
      const auto event = time_events_.find(kind);
      if (event == time_events_.end()) {
        throw Exception(Format("A empresa %d não tem o evento de \"%s\" do ponto (PontoEvento, tipo %d).", company_,
                               kKindLabels[kind - 1], kind));
      }
      // The first kind to reach an event stays as its kind and gives the line its label. If kinds
      // 1 and 2 shared an event, 92 and 120 minutes would make one line of 212 under kind 1.
      auto [entry, added] = by_event.try_emplace(event->second.code, kind, 0);
      entry->second.second += minutes;
    }
    // The map is ordered by event code, and so are a contract's lines.
    for (const auto& [code, kind_and_minutes] : by_event) {
      const auto& [kind, minutes] = kind_and_minutes;
      const auto& [name, order] = names_[contract];
      events_.InsertRecord({company_, contract, name, order, code, time_events_[kind].description, kind,
                            kKindLabels[kind - 1], minutes});
    }
  }

  int company_ = 0;
  std::string contracts_;
  ContractSelection selection_{""};
  std::optional<StoredSchedules> cycles_;
  TDateTime first_;
  TDateTime last_;
  // By contract: its dates on the clock within the period.
  std::map<int, std::set<TDateTime>> controlled_;
  // By contract and date, in the order the query returned them.
  std::map<std::pair<int, TDateTime>, std::vector<int>> day_punches_;
  std::map<int, std::pair<std::string, std::string>> names_;  // the name, and the order of the alphabet
  std::map<int, TimeEvent> time_events_;
  // By company, then by kind.
  std::map<int, std::map<int, TimeEvent>> events_by_company_;
  TDataSet punches_;
  TDataSet days_;
  TDataSet events_;
};

REGISTER_DATA_MODULE("TnPyxDPPontoApuracao", PontoApuracao)

}  // namespace

}  // namespace standalone::time
