// What the payroll calculation listings by allocation key read for each row of their main query (one contract and
// allocation key, allocated-calculation.toml): the key, the allocated event lines, the leave situation, the INSS sums
// and the provisions that fall to the key, the currency's rate and the references of the lines. All of it is what the
// payroll stored; nothing is apportioned here.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/hours_to_days.h"
#include "host/reportlib/params.h"
#include "reports/common/period_events.h"

namespace allocation {

// Totals of a calculation that the listings read as figures of their own; host/payrollbaselib/event_codes.h has the
// others.
inline constexpr int kEmployerShare = 5041;
inline constexpr int kEmployerShareOnVacation = 5042;
inline constexpr int kEmployerShareOn13th = 5043;

// The monthly, complementary and agreement payrolls, which have provisions.
bool HasProvisions(int calculation_type);

// Earnings are the event types 1, 2 and 5; every other type deducts.
bool IsEarning(int event_type);

// A row's other company, cost centre and lesson type, each null when the row has none; 0 is none too.
struct Key {
  Variant taker;
  Variant centre;
  Variant lesson;

  static Key Of(const TDataSet& row);
  // Whether any part is there.
  bool Allocated() const { return !taker.IsNull() || !centre.IsNull() || !lesson.IsNull(); }
  // "0007-Obra Sul CNPJ/CEI: ... 0000000002-Operações 001-Fundamental", "Sem Rateio" without a part. The names come
  // from the row, and a null name counts as empty.
  static std::string Caption(const TDataSet& row);
};

// The payroll's event lines of every key, from the host's allocated-event module.
class AllocatedLines {
 public:
  explicit AllocatedLines(const TkevPrismParam& report);

  // Narrows the lines to those of the row's contract, period and key, all three parts equal, in the order of their
  // event codes; answers whether there are any.
  bool Select(const TDataSet& row, const Key& key);
  TDataSet& Lines() { return lines_; }
  // The most earning and deduction lines that a contract of the establishment has; 0 when it has none.
  int MostLinesOfOneColumn(const TDataSet& row);

  // The share of the key for an allocated row, else the whole, of the current line.
  double Amount(bool allocated) const;
  double Base(bool allocated) const;
  double Reference(bool allocated) const;

 private:
  PeriodEvents module_;
  TDataSet lines_;
  std::optional<TDataSet> counts_;
};

// The leave situation of a contract on a date: its code and name; code 1, "Trabalhando", at work.
struct Situation {
  int code = 1;
  std::string name = "Trabalhando";
};
class Leaves {
 public:
  Situation At(int company, int contract, TDateTime date);

 private:
  std::optional<TDataSet> rows_;
};

// The tax rows and provisions of a contract are kept by service taker and cost centre, not by lesson type. A teacher's
// keys that differ in their lesson type alone divide their amounts in proportion to each key's earnings (event 5021),
// lesson types in the order of their codes, each share rounded to the cent on its running total, so that the shares
// add up to the amount to the cent. Where those keys earn nothing, the first takes the whole and the others none.
class LessonShares {
 public:
  // Takes the key of the contract and period of `row` (its CodigoEmpresa, CodigoPerCalculo and CodigoFuncContr).
  void Select(const TDataSet& row, const Key& key);
  // The part of `amount` that falls to that key: all of it where its contract, taker and cost centre have one key.
  double Of(double amount) const;

 private:
  TDataSet keys_;
  double before_ = 0;  // the earnings of the lesson types before the key's
  double own_ = 0;
  double total_ = 0;
  bool whole_ = true;
  bool first_ = true;
};

// The INSS that a calculation bears, and its employer's charges, summed over the stored tax rows of a key.
struct TaxSums {
  double insured = 0;         // sumValorSegurado
  double employer = 0;        // sumicINSSParteEmp
  double financial = 0;       // sumicINSSEntFinanc
  double accident = 0;        // sumicINSSParteSat, with the FAP surcharge
  double director = 0;        // sumicINSSDirAuton
  double retirement = 0;      // sumicAcresSAT
  double entities = 0;        // sumINSSParteTerc
  double recovered = 0;       // sumValorDeducao
  double exemption = 0;       // sumIsencaoFilantropica
  double fap = 0;             // sumicINSSAcresFAP
  double employees_base = 0;  // sumBaseINSS_INSS13 of the contracts that are not directors'
  double directors_base = 0;  // and of the directors' ("04", "08")
};
// The statement by the parts of the key that are there: a service taker, a cost centre, both or neither.
const char* TaxStatement(const Key& key);
// The keys of one contract and period that differ in their lesson type alone share the sums (LessonShares). One
// reader serves one print.
class Taxes {
 public:
  TaxSums Of(const TDataSet& row, const Key& key);

 private:
  std::map<std::string, TDataSet> results_;  // by statement, run again for each row
  LessonShares shares_;
};

// The month's 13th-salary and vacation provisions of a key, with their INSS, FGTS and PIS; none when none was made.
// The keys of one contract and period that differ in their lesson type alone share them (LessonShares). One reader
// serves one print.
struct Provision {
  double month = 0;
  double inss = 0;
  double fgts = 0;
  double pis = 0;
};
struct Provisions {
  std::optional<Provision> thirteenth;
  std::optional<Provision> vacation;
};
class ProvisionReader {
 public:
  Provisions Of(const TDataSet& row, const Key& key);

 private:
  std::optional<TDataSet> thirteenth_;
  std::optional<TDataSet> vacation_;
  LessonShares shares_;
};

// The rate of pMoeda on the day that pDiaConver names, of the row; 1 without a currency.
double RateOf(const TkevPrismParam& params, const TDataSet& row);

// The option pHoraDia: 1 as calculated, 2 in days, 3 in days for those whose payroll is kept in days.
enum class DaysDisplay { kAsCalculated = 1, kInDays = 2, kInDaysBySetting = 3 };

// How a line's reference prints: in days, or as calculated.
class ReferenceText {
 public:
  // `display` falls back to kAsCalculated when the main query lacks FolhaHoraDia or TipoSalario.
  ReferenceText(DaysDisplay display, const TDataSet& rows, TDateTime period_end);

  // What it needs of a line.
  struct Line {
    int company = 0;
    int contract = 0;
    int event = 0;
    int kind = 0;  // ReferEventoEv
    std::string_view structure;
  };

  // For the current line of `lines` and the current main row.
  std::string Of(const TDataSet& lines, const TDataSet& row, double reference);
  // For a line and the row of its contract, which has FolhaHoraDia, TipoSalario and Compet.
  std::string Of(const Line& line, const TDataSet& row, double reference);

 private:
  bool InDays(const Line& line, const TDataSet& row) const;

  DaysDisplay display_;
  TnHorasParaDia days_;
  TpyxOMascEvento masks_;
};

// Whether every company of the processing group has its head office, establishment 1. Lists a message for each that
// has not.
bool HeadOfficesPresent(const TkevPrismParam& params);

// "12.345.678/0001-90" of the head office of the company.
std::string HeadOfficeRegistration(int company);

}  // namespace allocation
