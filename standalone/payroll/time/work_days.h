// The days of work of contracts, as their schedules, the holidays, their leaves, vacations and terminations make them:
// what the time calculation compares the punches with, and what the payroll's pre-calculation answers day by day.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/rtl/datetime.h"
#include "host/rtl/variant.h"

namespace standalone::time {

// The kinds of day (TDadosPreCalc::TipoDia): the timetable's kind, or a holiday of the contract's establishment.
enum DayType { kNoSchedule = 0, kNormal = 1, kDayOff = 2, kHoliday = 3, kCompensated = 4, kWeeklyRest = 5 };

// The situations of a day (TDadosPreCalc::Situacao): the kind of the leave (Situacao.TipoSit), else these.
enum Situation { kWorking = 1, kVacation = 2, kTerminated = 7 };

// A stretch of work, in minutes after the day's midnight. It may run past the next midnight.
struct Stretch {
  int entry = 0;
  int exit = 0;
};

struct WorkDay {
  TDateTime date;
  int day_type = kNoSchedule;
  int situation = kWorking;
  // The schedule's stretches of the day; none on a holiday or a day without work. On the day of a work accident that
  // stopped the worker they end at the accident, since the rest of that day is no absence.
  std::vector<Stretch> stretches;
  std::string holiday;  // the name of the holiday, on a holiday

  int ScheduledMinutes() const;
};

// The condition that F.CodigoFuncContr lies in a selection of contracts, " and ..." or "". A single contract is bound
// as :pContrato, so that a statement run for one contract after another is prepared once.
struct ContractSelection {
  explicit ContractSelection(std::string_view contracts);
  std::string condition;
  Variant contract;  // the value of :pContrato
};

struct ContractKey {
  int company = 0;
  int contract = 0;
  auto operator<=>(const ContractKey&) const = default;
};

// Every schedule's cycle, its days in order, the holidays and the places of the establishments, read once for as
// many calendars as need them.
class StoredSchedules {
 public:
  struct CycleDay {
    int kind = 0;  // Horario.TipoHorario; 0 for a day without a timetable
    std::vector<Stretch> stretches;
  };

  StoredSchedules();
  // The days of the schedule's cycle; null for an unknown schedule.
  const std::vector<CycleDay>* Find(int schedule) const;
  // The day of the schedule's cycle on `date` for a contract that took the schedule on `since`: the cycle's first day
  // is the Monday of that week, so that a week's days are its weekdays and a shorter cycle runs on from it. Null for
  // an unknown schedule or one without days.
  const CycleDay* DayOn(int schedule, TDateTime since, TDateTime date) const;
  // The name of the holiday on `date` at the company's establishment: a national one, its state's or its town's;
  // null on a day that is none. An establishment unknown has the national holidays only.
  const std::string* HolidayAt(TDateTime date, int company, int establishment) const;

 private:
  struct Place {
    std::string state;  // SiglaEstado; empty for a national holiday
    int town = 0;       // CodigoMunic; 0 for a national or a state's holiday
  };
  struct Holiday {
    Place place;
    std::string name;
  };

  std::map<int, std::vector<CycleDay>> cycles_;
  std::map<TDateTime, std::vector<Holiday>> holidays_;
  std::map<std::pair<int, int>, Place> establishments_;
};

// The establishment in which the contract works on `date`, by its workplace rows (FuncLocal), the first before them;
// 0 without any.
int EstablishmentOn(const ContractKey& contract, TDateTime date);

// Reads once, for the contracts of one company that `contracts` selects ("" for all) and the days from `first` to
// `last`, what their days need; then answers each contract's days.
class WorkCalendar {
 public:
  WorkCalendar(const StoredSchedules& cycles, int company, std::string_view contracts, TDateTime first, TDateTime last);

  // The contract's days from `first` to `last` that lie from its hire on. A day after its termination has the
  // situation kTerminated; a day of leave or vacation the kind of the one that began last.
  std::vector<WorkDay> Days(const ContractKey& contract, TDateTime first, TDateTime last) const;

 private:
  struct ScheduleSpell {
    TDateTime since;
    int schedule = 0;
  };
  struct Absence {
    TDateTime first;
    TDateTime last;  // kMaxDate while it lasts
    int situation = 0;
    int order = 0;  // of the stored rows, so that the one that began last wins
  };
  struct Employment {
    TDateTime hired;
    TDateTime dismissed;  // zero while employed
  };
  struct Workplace {
    TDateTime since;
    int establishment = 0;
  };

  void ReadContracts(int company, std::string_view contracts, TDateTime first, TDateTime last);
  void ReadAccidents(int company, std::string_view contracts, TDateTime first, TDateTime last);
  WorkDay DayOf(const ContractKey& contract, const Employment& employment, TDateTime date) const;
  void EndAtAccident(const ContractKey& contract, WorkDay& day) const;
  void ApplySchedule(const ContractKey& contract, WorkDay& day) const;
  int SituationOf(const ContractKey& contract, TDateTime date) const;
  int EstablishmentOf(const ContractKey& contract, TDateTime date) const;

  const StoredSchedules& cycles_;
  std::map<ContractKey, Employment> employments_;
  std::map<ContractKey, std::vector<ScheduleSpell>> schedules_;
  std::map<ContractKey, std::vector<Workplace>> workplaces_;  // in time order
  std::map<ContractKey, std::vector<Absence>> absences_;
  // The time of day of each work accident that stopped the worker, by contract and day.
  std::map<std::pair<ContractKey, TDateTime>, int> accidents_;
};

}  // namespace standalone::time
