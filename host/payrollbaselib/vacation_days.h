// Vacation days: what an accrual period entitles to, and how the days of a vacation spread over calculation periods.
// The payroll calculation, the receipts, the listings and the provisions all count them here.
#pragma once

#include <string>
#include <vector>

#include "host/rtl/datetime.h"

// --- Entitlement of an accrual period ---

// The days from `first` to `last` that the employee spent away, by kind of situation (Situacao.TipoSit). A leave that
// has not ended runs to `last`.
struct TnDiasAfastamento {
  int DiasAfast = 0;      // Sick pay or a work accident, from the day after those that the employer pays.
  int DiasServMilit = 0;  // Military service.
  int DiasLicMatern = 0;  // Maternity leave.
  int DiasLicRem = 0;     // Paid leave.
  int DiasFaltas = 0;     // Unjustified absences: each day that a row of situation 99 covers.
  int DiasLicNaoRem = 0;  // Unpaid leave, during which the contract, and its accrual, stand still.
};
TnDiasAfastamento DiasAfastamento(int company, int contract, TDateTime first, TDateTime last);

// The days of vacation that a year of service gives, by the unjustified absences of the accrual period: up to 5
// absences 30 days, 6 to 14 24, 15 to 23 18, 24 to 32 12, more none.
struct TnDiasDireitoFerias {
  double DiasPorAvo = 0;  // What each twelfth adds to a full right: MaxDiasFerias / 12.
  int MaxDiasFerias = 0;  // The right without absences; never 0.
  int DiasDireito = 0;    // The right with these absences.
};
// The same table holds for every contract since part-time work lost its own; the contract and the start of the period
// are asked so that a rule of another date could be told apart.
TnDiasDireitoFerias DiasDirFerias(int company, int contract, int absences, TDateTime accrual_start);

// The days of right earned by `months` twelfths: months x DiasDireito x DiasPorAvo / MaxDiasFerias, unrounded; with
// no right at all, months x DiasPorAvo.
double PegarDiasDireitoFerias(const TnDiasDireitoFerias& right, double months);

// How a union counts twelfths (SindConvencao.ContrPerAquis).
inline constexpr int kAvosPorMesDoPeriodo = 1;  // Months from the period's start day, as the law does; also 0 or null.
inline constexpr int kAvosPorMesCivil = 2;      // Calendar months, each with its own days.

// The twelfths of vacation earned from `first` to `last`, both included. The days of military service
// (`military_days`), which the period does not count, come off the end of the span. Unjustified `absences` do not:
// they lower the days of right by the bands of DiasDirFerias, not the twelfths, so the span keeps them lest they count
// twice. A month counts whole; the last fraction, or with kAvosPorMesCivil
// each calendar month, counts when it has `threshold` days or more (and at least one). With `by_day` the answer is the
// days served, which the caller turns into months of kDiasPorMesFerias days. There is no cap: a period that a leave
// lengthened may earn more than 12.
int CalcularAvosFerias(TDateTime first, TDateTime last, int control, int threshold, int company, int contract,
                       bool by_day, int absences, int military_days);
// The twelfths of a termination's 13th salary that a maternity leave covered: the months of the year of `date`, up to
// it, in which the leave held 15 days or more. They are twelfths of the 13th as any month of service, but the
// termination pays them on a line of their own, whose cost the employer recovers from its social-security
// contributions; the termination statements add them to the twelfths of the 13th salary's own line.
int AvosLicMat(int company, int contract, TDateTime date);

// The days of a month by which a count by day becomes twelfths: written so, not 365 / 12 to the full.
inline constexpr double kDiasPorMesFerias = 30.41666667;

// An accrual period as the payroll keeps it.
class TnPERIODOAQUIS {
 public:
  // The last day counted of a period on `base`: its end once that has come, else `base`; either alone when the other
  // is missing.
  static TDateTime GetDataFinalAtual(TDateTime start, TDateTime end, TDateTime base);
};

// --- Days of rest ---

// The days to disregard among `dates`: the distinct days, the zero date left out. With `from`, only those on or after
// it.
int PegarDiasDesconsiderar(const std::vector<TDateTime>& dates, TDateTime from = {});

// The union's days that do not count as vacation (SindDiaDesconsiderar) within a rest of `days` days from `start`,
// each of them pushing the end out by a day. With kAbonoNoInicio the days sold come first and the rest starts after
// them.
inline constexpr int kAbonoNoInicio = 0;
inline constexpr int kAbonoNoFim = 1;
inline constexpr int kSemAbono = 2;
std::vector<TDateTime> PegarDatasDesconsiderarSindicato(int concession, int union_code, TDateTime start, int days,
                                                        int allowance_days);

// How the days sold of a receipt of `allowance_days` lie: kSemAbono without any, else kAbonoNoFim; a receipt that
// sells its first days says so itself.
int PegarConcessaodoAbono(int allowance_days);

// The day of the return to work: the day after the last day of rest. Days sold that close the span (from
// `allowance_start`, later than `start`) are not rest.
TDateTime PegarDataRetornoFerias(int company, int contract, TDateTime start, TDateTime end, TDateTime allowance_start,
                                 double allowance_days);

// The working day nearest to `date`, stepping by `direction` (-1 back, 1 on) from it; `option` is kept for the
// schedule's own rules. The working days are the days of the cycle of the contract's schedule in force on `date` that
// have a timetable of work, the cycle's first day being the Monday of the week in which the contract took the schedule
// (so that a 12 x 36 cycle works every other day, whatever the weekday); without a schedule, Monday to Friday. A
// holiday of the establishment in which the contract works on the day (national, its state's or its town's) is none.
TDateTime PegarProximaDataPelaEscala(int company, int contract, TDateTime date, int direction, int option);

// Why a vacation may not begin on `start`, for the clerk; "" when it may. A vacation begins neither on a weekly rest
// nor on a holiday, nor in the two days before one (CLT art. 134 §3): the weekly rests are the days that the contract's
// schedule in force calls so (Horario.TipoHorario 5), Sundays for a contract without a schedule; the holidays are those
// of the establishment in which the contract works on the day: national, its state's and its town's. `component` and
// `cloud`, which name the caller, change nothing.
std::string ValidarDataInicialFerias(int company, int contract, TDateTime start, const std::string& component = "",
                                     bool cloud = false);

// The dates among `dates` that lie outside the vacation from `start` to `end`, as "dd/mm/yyyy" lines; "" when all fit.
std::string DataDesconsiderarEhValido(int concession, const std::vector<TDateTime>& dates, TDateTime start,
                                      TDateTime end, int days, int allowance_days);

// The days of a receipt that fall after the concession period, twelve months from the end of the accrual period, and
// are therefore paid in double (art. 137): days of rest, and days sold.
class TnCalculoDobroFerias {
 public:
  std::string CodigoEmpresa;
  std::string CodigoFuncContr;
  TDateTime DataInicial;  // the start of the accrual period; its end is read from PeriodoAquis, else a year after
  TDateTime DataFinalFerias;
  TDateTime DataInicialFerias;
  int DiasFerias = 0;
  int DiasAbono = 0;
  TDateTime DataAbono;  // the first day sold, if any
  std::vector<TDateTime> DatasDesconsiderar;

  // The last day of the concession period.
  TDateTime FimPeriodoConcessivo() const;
  void CalcularDiasDobroFeriasAbono();
  double DiasDobroFerias() const { return doubled_rest_; }
  double DiasDobroAbono() const { return doubled_sold_; }

 private:
  double doubled_rest_ = 0;
  double doubled_sold_ = 0;
};

// The first day sold of a receipt whose days sold close the span: the day after its `rest_days` days of rest and its
// dates to disregard.
TDateTime PegarDataFinalAbono(TDateTime start, double rest_days, const std::vector<TDateTime>& dates);
// The dates among `dates` that lie within the vacation from `start` to `end`, both included, in their order.
std::vector<TDateTime> PegarDatasDesconsiderarValido(int concession, const std::vector<TDateTime>& dates,
                                                     TDateTime start, TDateTime end, int days, int allowance_days);
// How many days before the vacation its pay falls due: the company's option 1 is three days, otherwise the law's two
// (art. 145). This database keeps no such option, so the answer is 0, the law's.
int PegarOpcaoDiaPgtoFerias();

// The payment deadline of an accrual period (PeriodoAquis.DataLimPgto): the last day on which the rest that it still
// owes can start and end within the concession period, twelve months after the period's end. A period that is
// closed owes nothing, and its deadline is the concession period's last day.
class TnPyxUtilFeriasDataLimite {
 public:
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  TDateTime DataInicial;  // the period's start
  double DiasFerias = 0;  // the days of rest and sold that its receipts took
  double DiasAbono = 0;
  TDateTime DataFinal;  // the period's end; a year after its start when missing
  bool Aberto = true;   // the period still owes days

  // `option` is kept for the company's own rules of the deadline.
  void CalcularDatasPeriodoAquisitivo(int option);
  TDateTime DataLimite() const { return deadline_; }

 private:
  TDateTime deadline_;
};

// The days over which a vacation's amounts are spread, for a vacation that crosses calculation periods. Only days of
// rest count: those sold as a cash allowance (abono) are paid apart. A receipt's span holds the days sold too: give
// its DataAbono and DiasAbono, so that days sold that open the span count for nothing; those that close it lie past
// DiasFerias.
//
//   const TControleFerias vacation{.DataInicialFerias = first, .DataFinalFerias = last, .DiasFerias = 20,
//                                  .DataAbono = sold_from, .DiasAbono = 10};
//   share = Dividir(amount, vacation.TotalDias()) * vacation.DiasNoPeriodo(period_start, period_end);
struct TControleFerias {
  TDateTime DataInicialFerias;
  TDateTime DataFinalFerias;
  double DiasFerias = 0;                     // The most days that count; 0 for every day between the two dates.
  std::vector<TDateTime> DataDesconsiderar;  // Holidays within the vacation that are not vacation days.
  TDateTime DataAbono;                       // The first day sold, if any.
  double DiasAbono = 0;                      // The days sold; a part of a day takes the whole day.

  // 0 when either date is missing.
  double TotalDias() const;
  // Those of them that lie from `first` to `last`.
  double DiasNoPeriodo(TDateTime first, TDateTime last) const;
};
