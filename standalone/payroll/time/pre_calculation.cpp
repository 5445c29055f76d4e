/*
 * Tells the kind and the situation of a contract's days in a period. Executar fills a table with
 * one slot for each date, and the getters read it by a day number that counts from 1 at the
 * period's first date. A failed run leaves the earlier table in place, since the new one replaces
 * it at the end.
 */
#include "host/payrollcalclib/pre_calculation.h"

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/time/work_days.h"

// The result is -1 both for a day outside the table and for one without records.
int TpyxOPreCalculo::GetHighPeriodo(int day) const {
  if (day < 1 || day > static_cast<int>(days_.size())) return -1;
  return static_cast<int>(days_[static_cast<std::size_t>(day - 1)].size()) - 1;
}

const TDadosPreCalc* TpyxOPreCalculo::GetDados(int day, int index) const {
  if (index < 0 || index > GetHighPeriodo(day)) return nullptr;
  return &days_[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(index)];
}

struct TCalculoConsulta::Schedules {
  standalone::time::StoredSchedules cycles;
};

TCalculoConsulta::TCalculoConsulta() : result_(std::make_unique<TpyxOPreCalculo>()) {}

TCalculoConsulta::~TCalculoConsulta() = default;

void TCalculoConsulta::Executar() {
  if (kind_ != 0) throw Exception("O pré-cálculo só consulta os dias (tipo 0).");
  if (DateOf(last_) < DateOf(first_)) throw Exception("O período do pré-cálculo termina antes de começar.");
  auto result = std::make_unique<TpyxOPreCalculo>();
  const TDateTime first = DateOf(first_);
  const TDateTime last = DateOf(last_);
  // Both ends count: 1 to 31 March gives 31 slots.
  result->days_.resize(static_cast<std::size_t>(last - first) + 1);
  if (!schedules_) schedules_ = std::make_unique<Schedules>();
  const standalone::time::WorkCalendar calendar(schedules_->cycles, company_, IntToStr(contract_), first, last);
  for (const standalone::time::WorkDay& day : calendar.Days({company_, contract_}, first, last)) {
    result->days_[static_cast<std::size_t>(day.date - first)].push_back(
        {day.date, static_cast<std::uint8_t>(day.day_type), static_cast<std::int16_t>(day.situation)});
  }
  result_ = std::move(result);
}
