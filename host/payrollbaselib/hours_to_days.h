// References are calculated in minutes; some companies show them in days of the employee's schedule.
#pragma once

#include <string>
#include <string_view>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/rtl/datetime.h"

// Whether events of this structure deduct time not worked: "02.05" and what lies under it.
bool EstruturaDeFalta(std::string_view structure);

inline constexpr int kFolhaEmDias = 1;
inline constexpr int kFolhaEmHoras = 2;

// kFolhaEmDias for pay by the day, and for all pay but by the hour or the lesson when the company's FolhaHoraDia asks
// for days; otherwise kFolhaEmHoras.
int PegarFolhaHoraDia(int folha_hora_dia, int tipo_salario);

// The minutes of a working day in the schedule in force on the date, or at the hire; 0 without a schedule.
int PegarCargaHoraDiaria(int company, int contract, TDateTime date);

// The days of unjustified absence in the event rows of one calculation (columns CodigoEstrut and ReferEvento), with
// the weekly rest that they lose, as the forms count absences "acrescidas do DSR": their references are days when
// `folha_hora_dia` is kFolhaEmDias, else minutes, which `daily_minutes` turns into days (0 without a schedule). The
// rows keep their position.
double PegarDiasFaltas(TDataSet& events, int folha_hora_dia, int daily_minutes);

// An employee's month in minutes: the reference of event 5002, and the sum of the events that pay the month's days.
struct TnHorasMes {
  double contracted = 0;
  double worked = 0;
};

class TnHorasParaDia {
 public:
  // `date` chooses the salary type and the schedule by which GetFuncHorista and ConverterEmDia answer.
  explicit TnHorasParaDia(TDateTime date) : date_(date) {}

  // The employee about whom the next four are asked.
  void SetFuncionario(int company, int contract);
  // Whether events of this structure pay days of the month: normal hours, weekly rest, paid leave and vacation.
  static bool ConverteParaDias(std::string_view structure);
  // Whether the employee is paid by the hour or the lesson.
  bool GetFuncHorista();
  // The whole days in those minutes; 0 without a schedule.
  double ConverterEmDia(double minutes);
  // The minutes of one day.
  double PegaCargaDiaria(TDateTime date);

  // The reference in days of the schedule of `date`, as "30,00", for an event in hours that pays days or deducts
  // absence. When `month` was worked in full, the days paid are the event's share of the contracted month, so that a
  // month of 28 or 31 days adds up to 30. Other events, and employees without a schedule, read as in GetReferEventEx.
  std::string GetReferEventMask(int company, int contract, int event, TDateTime date, double reference,
                                TnHorasMes month = {});

 private:
  // The employee's terms on that date; only the last answer is kept.
  const TDataSet& Terms(TDateTime date);

  TDateTime date_;
  int company_ = 0;
  int contract_ = 0;
  TpyxOMascEvento formatter_;
  TDataSet terms_;
  VariantArray terms_key_;
};
