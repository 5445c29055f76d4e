#include "standalone/payroll/calculation/provisions.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/payrollcalclib/revenue_inss.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/batch.h"
#include "standalone/payroll/calculation/calculation_parts.h"
#include "standalone/payroll/calculation/windows.h"

namespace standalone::payroll {
namespace {

constexpr double kDaysOfMonth = 30;
constexpr int kDaysOfTwelfth = 15;
constexpr int kMonthsOfYear = 12;
constexpr int kMonthsOfConcession = 12;  // after the accrual year, to take its rest
// PIS on the payroll, of the employers that pay it so (non-profit entities): 1 % of it.
constexpr double kPisOnPayroll = 0.01;
// Directors without FGTS, interns, intermittent workers and the self-employed (contract types 04, 05, 09 and 11) earn
// neither a 13th salary nor a vacation of their own by the month, as the 13th salary's calculation leaves them out; a
// director with FGTS (08) has both.
constexpr char kWithoutProvision[] = "'04', '05', '09', '11'";

// --- The rule of a balance, the same for an amount and for each of its charges.

// What a month knows of one amount: the balance due before and after the month's payment, the balance stored for the
// month before, the twelfths earned in the month and what was paid.
struct Balance {
  double before = 0;
  double after = 0;
  double previous = 0;
  double month = 0;
  double paid = 0;

  // The change of the earlier twelfths: the salary and averages of the month, and absences.
  double Adjustment() const { return RoundValor(before - previous - month); }
  // What the payment cost beyond the balance that it settled.
  double Difference() const { return RoundValor(paid - (before - after)); }
};

struct Rates {
  double inss = 0;  // fractions, not per cent
  double fgts = 0;
  double pis = 0;
};

// The columns of one amount in a table; a null name is a column that the table lacks.
struct Columns {
  const char* month;
  const char* adjustment;
  const char* paid;
  const char* difference;
  const char* balance;
};

// A row to store, column by column. Column names are the program's own constants, kept by pointer.
class Row {
 public:
  // More columns than any provision table has, so that a row is allocated once.
  explicit Row(std::size_t columns = kWidestRow) {
    names_.reserve(columns);
    values_.reserve(columns);
  }
  void Set(const char* column, const Variant& value) {
    if (column == nullptr) return;
    names_.push_back(column);
    values_.push_back(value);
  }
  // A name is most often the very constant that set the column.
  double Get(const char* column) const {
    for (std::size_t at = 0; at < names_.size(); ++at) {
      if (names_[at] == column) return values_[at].AsFloat();
    }
    const std::string_view name(column);
    for (std::size_t at = 0; at < names_.size(); ++at) {
      if (names_[at] == name) return values_[at].AsFloat();
    }
    return 0;
  }
  std::string Names() const {
    std::string names;
    for (const char* name : names_) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
  }
  bool SameColumns(const Row& other) const {
    return std::ranges::equal(names_, other.names_, [](const char* one, const char* another) {
      return one == another || std::string_view(one) == std::string_view(another);
    });
  }
  const VariantArray& Values() const { return values_; }

 private:
  static constexpr std::size_t kWidestRow = 48;
  std::vector<const char*> names_;
  VariantArray values_;
};

// The balances that a month stores, by contract (the 13th salary) and by accrual year (vacations). The next month
// reads them as its own before.
using PeriodKey = std::pair<int, double>;  // contract and the accrual year's first day
struct Balances {
  TDateTime month;
  std::map<int, Row> thirteenth;
  std::map<PeriodKey, Row> vacation;
};

constexpr const char* kProvisionTables[] = {"Provisao13", "ProvisaoFerias", "Provisao13Rateio", "ProvisaoFeriasRateio"};
constexpr const char* kBalances13[] = {"Saldo", "SaldoINSS", "SaldoFGTS", "SaldoPIS"};
constexpr const char* kBalancesVacation[] = {"Saldo", "Saldo1Terc", "SaldoINSS", "SaldoFGTS", "SaldoPIS"};

Row BalancesOf(const Row& row, const char* const* columns, std::size_t count) {
  Row balances(count);
  for (std::size_t column = 0; column < count; ++column) balances.Set(columns[column], row.Get(columns[column]));
  return balances;
}

// The month's rows, written many to a statement. Every row of a table sets the same columns. With `kept`, the
// balances stored are kept there too.
class Rows {
 public:
  explicit Rows(Balances* kept) : kept_(kept) {}
  void Store(std::string_view table, const Row& row) {
    auto found = std::ranges::find(tables_, table, &Table::name);
    if (found == tables_.end()) {
      const VariantArray& values = row.Values();
      tables_.push_back({std::string(table), row,
                         std::make_unique<Batch>("insert into " + std::string(table) + " (" + row.Names() + ")",
                                                 int(values.size()))});
      found = std::prev(tables_.end());
    }
    if (!found->first.SameColumns(row)) throw Exception("Provisões: colunas diferentes em " + std::string(table));
    found->batch->Add(row.Values());
  }
  void KeepThirteenth(int contract, const Row& row) {
    if (kept_ != nullptr) kept_->thirteenth[contract] = BalancesOf(row, kBalances13, std::size(kBalances13));
  }
  void KeepVacation(const PeriodKey& year, const Row& row) {
    if (kept_ != nullptr) kept_->vacation[year] = BalancesOf(row, kBalancesVacation, std::size(kBalancesVacation));
  }
  void Flush() {
    for (Table& table : tables_) table.batch->Flush();
  }

 private:
  struct Table {
    std::string name;
    Row first;  // whose columns every row of the table sets
    std::unique_ptr<Batch> batch;
  };
  std::vector<Table> tables_;
  Balances* kept_;
};

void Write(Row& row, const Columns& columns, const Balance& balance) {
  row.Set(columns.month, RoundValor(balance.month));
  row.Set(columns.adjustment, balance.Adjustment());
  row.Set(columns.paid, RoundValor(balance.paid));
  row.Set(columns.difference, balance.Difference());
  row.Set(columns.balance, RoundValor(balance.after));
}

// A charge follows its amount: each figure of the amount at the charge's rate, rounded, and the balance stored for
// the charge the month before.
Balance ChargeOf(const Balance& amount, double rate, double previous) {
  return {.before = RoundValor(amount.before * rate),
          .after = RoundValor(amount.after * rate),
          .previous = previous,
          .month = RoundValor(amount.month * rate),
          .paid = RoundValor(amount.paid * rate)};
}

struct ChargeColumns {
  Columns inss;
  Columns fgts;
  Columns pis;
};

void WriteCharges(Row& row, const ChargeColumns& charges, const Balance& amount, const Rates& rates,
                  const Row* previous) {
  const auto stored = [&](const char* column) { return previous == nullptr ? 0 : previous->Get(column); };
  Write(row, charges.inss, ChargeOf(amount, rates.inss, stored(charges.inss.balance)));
  Write(row, charges.fgts, ChargeOf(amount, rates.fgts, stored(charges.fgts.balance)));
  Write(row, charges.pis, ChargeOf(amount, rates.pis, stored(charges.pis.balance)));
}

constexpr Columns kThirteenth{"ProvisaoMes", "Ajuste", "Pago", "DiferPgto", "Saldo"};
constexpr ChargeColumns kThirteenthCharges{{"INSS", "AjusteINSS", "PagoINSS", "DiferPgtoINSS", "SaldoINSS"},
                                           {"FGTS", "AjusteFGTS", "PagoFGTS", "DiferPgtoFGTS", "SaldoFGTS"},
                                           {"PIS", "AjustePIS", "PagoPIS", "DiferPgtoPIS", "SaldoPIS"}};
// The vacation's difference on payment takes in its third.
constexpr Columns kVacation{"ProvisaoMes", "Ajuste", "FeriasPagas", nullptr, "Saldo"};
constexpr Columns kVacationThird{"Mes1Terc", "Ajuste1Terc", "FeriasPagas1Terc", nullptr, "Saldo1Terc"};
constexpr ChargeColumns kVacationCharges{{"INSS", "AjusteINSS", "FeriasPagasINSS", "DiferPgtoINSS", "SaldoINSS"},
                                         {"FGTS", "AjusteFGTS", "FeriasPagasFGTS", "DiferPgtoFGTS", "SaldoFGTS"},
                                         {"PIS", "AjustePIS", "FeriasPagasPIS", "DiferPgtoPIS", "SaldoPIS"}};

// The columns that the parts by allocation key carry.
constexpr const char* kAllocatedThirteenth[] = {"ProvisaoMes", "INSS",          "FGTS",          "PIS",
                                                "Ajuste",      "AjusteINSS",    "AjusteFGTS",    "AjustePIS",
                                                "DiferPgto",   "DiferPgtoINSS", "DiferPgtoFGTS", "DiferPgtoPIS"};
constexpr const char* kAllocatedVacation[] = {
    "ProvisaoMes", "Mes1Terc",   "INSS",      "FGTS",      "PIS",           "Ajuste",        "Ajuste1Terc",
    "AjusteINSS",  "AjusteFGTS", "AjustePIS", "DiferPgto", "DiferPgtoINSS", "DiferPgtoFGTS", "DiferPgtoPIS"};

// --- What the month reads, once for the company.

struct Share {
  Variant taker;  // CodigoOutEmp, null for none
  double lower = 0;
  double upper = 1;
  Variant centre;  // CodigoCentroCusto, null for the workplace's
};

// What a termination pays of vacations, pay and third: the years due, and the running one.
struct Settlement {
  std::pair<double, double> due;
  std::pair<double, double> proportional;
};

// An accrual year as stored, with the days of rest and sold that its receipts pay.
struct StoredAccrualYear {
  TDateTime start;
  Variant end;
  double taken = 0;
};

struct Month {
  int company = 0;
  TDateTime first;
  TDateTime last;
  Rates rates;  // the company's; a director's INSS is its own
  double directors_inss = 0;
  std::map<int, Row> thirteenth_before;
  std::map<PeriodKey, Row> vacation_before;
  std::map<int, double> thirteenth_paid;    // the 13th's final payment of the month
  std::map<int, double> terminated_13th;    // the 13th of the twelfths worked, paid by a termination
  std::map<int, double> terminated_notice;  // the 13th of the twelfths of an indemnified notice
  std::map<int, double> projected_days;     // the whole days by which a termination's notice projects its end
  std::map<int, Settlement> terminated_vacation;
  std::map<PeriodKey, std::pair<double, double>> vacation_paid;  // receipts paid in the month: pay and third
  std::map<PeriodKey, double> days_paid_later;                   // days of receipts paid after the month
  std::map<PeriodKey, double> days_paid_in_month;                // and in it
  std::map<int, std::vector<StoredAccrualYear>> accrual_years;   // but those lost by leaves, begun by the month's end
  const AverageResults* averages = nullptr;                      // every month that the month's averages take
  std::map<int, double> thirteenth_advances;                     // paid in the year by the month's end
  std::map<int, std::vector<Share>> shares;
  std::map<int, Variant> cost_centres;
};

std::string CodesOf(const RuleEvents& events, std::initializer_list<Rule> rules) {
  std::string codes;
  for (const Rule rule : rules) {
    if (const EventOfRule* event = events.Find(rule)) codes += (codes.empty() ? "" : ", ") + IntToStr(event->code);
  }
  return codes.empty() ? "0" : codes;
}

std::map<int, double> SumByContract(const std::string& sql, const VariantArray& values) {
  std::map<int, double> sums;
  TDataSet rows = ExecutarSQL(sql, values);
  for (auto& row : rows.Rows()) sums[row["CodigoFuncContr"].AsInteger()] += row["Valor"].AsFloat();
  return sums;
}

// The employer's share (of employees and of directors) by the company's option of the month, as its payroll bears it:
// at the month's revenue factor when it pays on revenue (docs/revenue-inss.md). RAT, FAP and other entities stay whole.
Rates RatesOf(int company, TDateTime first, TDateTime last, double& directors_inss) {
  Rates rates;
  TDataSet gps = ExecutarSQL(
      "select PercParteEmp, PercParteSAT * PercAcrescFAP + PercParteTerc as Others, PercDirAuton from GPS "
      "where CodigoEmpresa = :pEmpresa and DataInicial <= :pFim order by DataInicial desc limit 1",
      {company, last});
  if (!gps.IsEmpty()) {
    TnPyxOCalculoINSSReceita option;
    option.CodigoEmpresa = company;
    option.SetCompet(first);
    option.Configurar();
    rates.inss = (option.CalcPorOpcaoEmpresa(gps["PercParteEmp"].AsFloat()) + gps["Others"].AsFloat()) / 100;
    directors_inss = option.CalcPorOpcaoEmpresa(gps["PercDirAuton"].AsFloat()) / 100;
  }
  const bool pays_pis = PegarTemRegistro(
      "PeriodoCalculo P cross join ImpostoCalculo I using (CodigoEmpresa, CodigoPerCalculo)",
      "I.CodigoEmpresa = :pEmpresa and P.CodigoTipoCalc = 1 and P.Compet = :pMes and I.ValorPIS > 0", {company, first});
  rates.pis = pays_pis ? kPisOnPayroll : 0;
  return rates;
}

void ReadPayments(Month& month, const RuleEvents& events) {
  const VariantArray company_month{month.company, month.first, month.last};
  month.thirteenth_paid = SumByContract(
      "select C.CodigoFuncContr, C.ValorEvento as Valor from PeriodoCalculo P "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo) "
      "where P.CodigoEmpresa = :pEmpresa and P.CodigoTipoCalc = 21 and P.Compet between :pInicio and :pFim "
      "and C.CodigoEvento in (" +
          CodesOf(events, {Rule::kThirteenthFinal, Rule::kThirteenthFinalOfMaternity, Rule::kThirteenthFinalAverage,
                           Rule::kThirteenthFinalAverageOfMaternity}) +
          ")",
      company_month);
  const std::string terminated =
      "select E.CodigoFuncContr, E.ValorEvento as Valor from Rescisao R "
      "cross join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar) "
      "where R.CodigoEmpresa = :pEmpresa and R.DataResc between :pInicio and :pFim and E.CodigoEvento in (";
  month.terminated_13th =
      SumByContract(terminated +
                        CodesOf(events, {Rule::kThirteenth, Rule::kThirteenthAverage, Rule::kThirteenthOfMaternity,
                                         Rule::kThirteenthAverageOfMaternity}) +
                        ")",
                    company_month);
  month.terminated_notice =
      SumByContract(terminated + CodesOf(events, {Rule::kThirteenthOfNotice}) + ")", company_month);
  // The days of the notice line, an agreement's half of them maybe with half a day, of which the whole days project
  // from the day after the termination, or from its own day when the row counts a notice in lieu so.
  month.projected_days = SumByContract(
      "select E.CodigoFuncContr, max(0, cast(E.ReferEvento as integer) "
      "- iif(R.AvisoPrevio = 2 and R.InicioContagem = 1, 1, 0)) as Valor from Rescisao R "
      "cross join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar) "
      "where R.CodigoEmpresa = :pEmpresa and R.DataResc between :pInicio and :pFim and R.Complementar = 1 "
      "and E.CodigoEvento in (" +
          CodesOf(events, {Rule::kNotice}) + ")",
      company_month);
  const auto settled = [&](std::initializer_list<Rule> pay, std::initializer_list<Rule> third, auto part) {
    for (const auto& [contract, sum] : SumByContract(terminated + CodesOf(events, pay) + ")", company_month)) {
      (month.terminated_vacation[contract].*part).first = sum;
    }
    for (const auto& [contract, sum] : SumByContract(terminated + CodesOf(events, third) + ")", company_month)) {
      (month.terminated_vacation[contract].*part).second = sum;
    }
  };
  settled({Rule::kDueVacation, Rule::kDueVacationAverage, Rule::kDueVacationDouble},
          {Rule::kDueVacationThird, Rule::kDueVacationDoubleThird}, &Settlement::due);
  settled({Rule::kProportionalVacation, Rule::kProportionalVacationAverage}, {Rule::kProportionalVacationThird},
          &Settlement::proportional);

  // The receipt as calculated (sequence 1): later sequences share out its lines, but for the third that a later
  // receipt pays apart when the first does not. It counts with the vacation's days, in the first receipt's month.
  const std::string pay_codes = CodesOf(
      events, {Rule::kVacationPay, Rule::kVacationHoursAverage, Rule::kVacationValueAverage, Rule::kVacationDouble,
               Rule::kAllowancePay, Rule::kAllowanceHoursAverage, Rule::kAllowanceValueAverage});
  const std::string third_codes =
      CodesOf(events, {Rule::kVacationThird, Rule::kVacationDoubleThird, Rule::kAllowanceThird});
  TDataSet receipts = ExecutarSQL(
      "select R.CodigoFuncContr, R.DataInicial, "
      "total(iif(F.SeqReciboFerias = 1 and F.CodigoEvento in (" +
          pay_codes +
          "), F.ValorEvento, 0)) as Pay, "
          "total(iif((F.SeqReciboFerias = 1 or R.PagaUmTerco = 0) and F.CodigoEvento in (" +
          third_codes +
          "), F.ValorEvento, 0)) as Third "
          "from ReciboFerias R cross join FeriasEvento F on F.CodigoEmpresa = R.CodigoEmpresa "
          "and F.CodigoFuncContr = R.CodigoFuncContr and F.DataInicial = R.DataInicial "
          "and F.DataInicialFerias = R.DataInicialFerias "
          "where R.CodigoEmpresa = :pEmpresa and R.SeqReciboFerias = 1 and R.TipoRecibo is not 3 "
          "and R.DataPgto between :pInicio and :pFim "
          "group by 1, 2",
      company_month);
  for (auto& row : receipts.Rows()) {
    auto& paid = month.vacation_paid[{row["CodigoFuncContr"].AsInteger(), row["DataInicial"].AsDateTime().Days()}];
    paid = {row["Pay"].AsFloat(), row["Third"].AsFloat()};
  }
  const auto days_of = [&](const std::string& paid, std::map<PeriodKey, double>& days) {
    TDataSet rows = ExecutarSQL(
        "select CodigoFuncContr, DataInicial, total(DiasFerias + DiasAbono) as Days from ReciboFerias "
        "where CodigoEmpresa = :pEmpresa and SeqReciboFerias = 1 and TipoRecibo is not 3 and " +
            paid + " group by 1, 2",
        TParams{{"pEmpresa", month.company}, {"pInicio", month.first}, {"pFim", month.last}});
    for (auto& row : rows.Rows()) {
      days[{row["CodigoFuncContr"].AsInteger(), row["DataInicial"].AsDateTime().Days()}] = row["Days"].AsFloat();
    }
  };
  days_of("DataPgto > :pFim", month.days_paid_later);
  days_of("DataPgto between :pInicio and :pFim", month.days_paid_in_month);
}

// The company's accrual years, and the monthly results that the month's averages take: from the oldest accrual year
// (hours), the 12 months before a rest (values) and the year of the 13th salary. Those `read` before serve when they
// cover them; else they are read again, up to `until` for the months to come.
void ReadAccrualYearsAndAverages(Month& month, std::optional<AverageResults>& read, TDateTime until) {
  TDataSet rows = ExecutarSQL(
      "select CodigoFuncContr, DataInicial, DataFinal, DiasJaPagos + DiasAbono as Taken from PeriodoAquis "
      "where CodigoEmpresa = :pEmpresa and SitPeriodo <> 5 and DataInicial <= :pFim order by 1, 2",
      {month.company, month.last});
  TDateTime first = std::min(StartOfTheYear(month.first), IncMonth(month.first, -kMonthsOfYear));
  for (auto& row : rows.Rows()) {
    const TDateTime start = row["DataInicial"].AsDateTime();
    month.accrual_years[row["CodigoFuncContr"].AsInteger()].push_back(
        {start, row["DataFinal"], row["Taken"].AsFloat()});
    first = std::min(first, start);
  }
  if (!read || !read->Covers(first, month.last)) read.emplace(month.company, first, std::max(until, month.last));
  month.averages = &*read;
}

// Each contract's allocation key at the month's end: its service takers, by their shares, each with the cost centre
// of the workplace, or else its cost centres; what the takers leave is the workplace's own. A share runs from the
// fraction Lower to the fraction Upper of each amount, and rounding both ends, not the share, makes the parts add up to
// the amount.
void ReadAllocation(Month& month) {
  TDataSet takers = ExecutarSQL(
      "select CodigoFuncContr, CodigoOutEmp, PercRateio from FuncOutraEmp where CodigoEmpresa = :pEmpresa "
      "and DataInicial <= :pFim and (DataFinal is null or DataFinal >= :pInicio) and PercRateio > 0 "
      "order by CodigoFuncContr, CodigoOutEmp",
      TParams{{"pEmpresa", month.company}, {"pInicio", month.first}, {"pFim", month.last}});
  for (auto& row : takers.Rows()) {
    std::vector<Share>& shares = month.shares[row["CodigoFuncContr"].AsInteger()];
    const double lower = shares.empty() ? 0 : shares.back().upper;
    shares.push_back({row["CodigoOutEmp"], lower, std::min(1.0, lower + row["PercRateio"].AsFloat() / 100)});
  }
  for (auto& [contract, shares] : month.shares) {
    if (shares.back().upper < 1) shares.push_back({Variant(), shares.back().upper, 1});
  }
  // A contract without takers may share its pay among cost centres; its provisions are shared alike, in proportion
  // even where the shares fall short of the whole.
  TDataSet centres = ExecutarSQL(
      "select CodigoFuncContr, CodigoCentroCusto, PercRateio, "
      "sum(PercRateio) over (partition by CodigoFuncContr) as Whole from FuncCentroCusto where CodigoEmpresa = "
      ":pEmpresa "
      "and DataInicial <= :pFim and (DataFinal is null or DataFinal >= :pInicio) and PercRateio > 0 "
      "order by CodigoFuncContr, CodigoCentroCusto",
      TParams{{"pEmpresa", month.company}, {"pInicio", month.first}, {"pFim", month.last}});
  std::map<int, std::vector<Share>> by_centre;
  for (auto& row : centres.Rows()) {
    const int contract = row["CodigoFuncContr"].AsInteger();
    if (month.shares.contains(contract)) continue;
    std::vector<Share>& shares = by_centre[contract];
    const double lower = shares.empty() ? 0 : shares.back().upper;
    const double upper = std::min(1.0, lower + row["PercRateio"].AsFloat() / row["Whole"].AsFloat());
    shares.push_back({Variant(), lower, upper, row["CodigoCentroCusto"]});
  }
  for (auto& [contract, shares] : by_centre) {
    shares.back().upper = 1;
    month.shares[contract] = std::move(shares);
  }
  // SQLite takes the bare column from the row of the maximum: the latest workplace by the month's end.
  TDataSet places = ExecutarSQL(
      "select CodigoFuncContr, CodigoCentroCusto, max(DataTransf) from FuncLocal where CodigoEmpresa = :pEmpresa "
      "and DataTransf <= :pFim group by CodigoFuncContr",
      {month.company, month.last});
  for (auto& row : places.Rows()) month.cost_centres[row["CodigoFuncContr"].AsInteger()] = row["CodigoCentroCusto"];
}

template <typename Key>
std::map<Key, Row> StoredBefore(const Month& month, const std::string& table, const char* const* columns,
                                std::size_t count, bool by_period) {
  std::map<Key, Row> before;
  // January begins the year of the 13th salary, and the statements show no balance before it; vacation years run on.
  if (!by_period && MonthOf(month.first) == 1) return before;
  std::string list;
  for (std::size_t column = 0; column < count; ++column) list += std::string(", ") + columns[column];
  TDataSet rows =
      ExecutarSQL("select CodigoFuncContr, " + std::string(by_period ? "DataInicial" : "0") + " as DataInicial" + list +
                      " from " + table + " where CodigoEmpresa = :pEmpresa and Compet = :pMes",
                  {month.company, IncMonth(month.first, -1)});
  for (auto& stored : rows.Rows()) {
    Row row;
    for (std::size_t column = 0; column < count; ++column) row.Set(columns[column], stored[columns[column]]);
    if constexpr (std::is_same_v<Key, int>) {
      before[stored["CodigoFuncContr"].AsInteger()] = std::move(row);
    } else {
      before[{stored["CodigoFuncContr"].AsInteger(), stored["DataInicial"].AsDateTime().Days()}] = std::move(row);
    }
  }
  return before;
}

// --- One contract.

const Row* Find(const auto& rows, const auto& key) {
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

double Stored(const Row* row, const char* column) { return row == nullptr ? 0 : row->Get(column); }

void StoreParts(const Row& whole, const VariantArray& keys, const char* const* key_names, std::size_t key_count,
                const char* const* columns, std::size_t count, const std::vector<Share>& shares,
                const Variant& cost_centre, const std::string& table, Rows& out) {
  int sequence = 0;
  for (const Share& share : shares) {
    Row part;
    for (std::size_t key = 0; key < key_count; ++key) part.Set(key_names[key], keys[key]);
    part.Set("Seq", ++sequence);
    part.Set("CodigoOutEmp", share.taker);
    part.Set("CodigoCentroCusto", share.centre.IsNull() ? cost_centre : share.centre);
    part.Set("PercRateio", RoundValor((share.upper - share.lower) * 100, 4));
    // A whole share is the amount itself, which is rounded already.
    const bool whole_share = share.lower == 0 && share.upper == 1;
    for (std::size_t column = 0; column < count; ++column) {
      const double amount = whole.Get(columns[column]);
      part.Set(columns[column],
               whole_share ? amount : RoundValor(RoundValor(amount * share.upper) - RoundValor(amount * share.lower)));
    }
    out.Store(table, part);
  }
}

struct ContractMonth {
  Contract contract;
  TDateTime until;  // the month's last day, or the dismissal
  bool leaves = false;
  Rates rates;
  std::vector<Share> shares;
  Variant cost_centre;
};

void StoreThirteenth(const Month& month, const ContractMonth& at, Rows& out) {
  const Contract& contract = at.contract;
  const int twelfths = ThirteenthTwelfths(contract, at.until);
  const int earlier = MonthOf(month.first) == 1 ? 0 : ThirteenthTwelfths(contract, month.first - 1);
  const std::vector<Average> averages =
      ThirteenthWindow(Rule::kThirteenthFinalAverage, at.until).All(contract, month.averages);
  const AverageSums sums = SumOf(averages);
  const auto worth = [&](int months) {
    return RoundValor(contract.monthly_salary / kMonthsOfYear * months) +
           RoundValor(sums.Total() / kMonthsOfYear * months);
  };
  const int code = contract.contract;
  const Row* before = Find(month.thirteenth_before, code);
  const double paid = [&] {
    const auto of = [code](const std::map<int, double>& sums_of) {
      const auto found = sums_of.find(code);
      return found == sums_of.end() ? 0.0 : found->second;
    };
    return of(month.thirteenth_paid) + of(month.terminated_13th);
  }();
  const double indemnified = [&] {
    const auto found = month.terminated_notice.find(code);
    return found == month.terminated_notice.end() ? 0.0 : found->second;
  }();
  // The final payment and a termination settle the year: nothing is left to provide for.
  const bool settled = month.thirteenth_paid.contains(code) || month.terminated_13th.contains(code) || at.leaves;
  const Balance balance{.before = worth(twelfths),
                        .after = settled ? 0 : worth(twelfths),
                        .previous = Stored(before, "Saldo"),
                        .month = worth(std::max(0, twelfths - earlier)),
                        .paid = paid};
  if (balance.before == 0 && balance.previous == 0 && paid == 0 && indemnified == 0) return;

  Row row;
  row.Set("CodigoEmpresa", month.company);
  row.Set("CodigoFuncContr", code);
  row.Set("Compet", month.first);
  Write(row, kThirteenth, balance);
  WriteCharges(row, kThirteenthCharges, balance, at.rates, before);
  row.Set("Indeniz", RoundValor(indemnified));
  row.Set("IndenizFGTS", RoundValor(indemnified * at.rates.fgts));
  row.Set("IndenizPIS", RoundValor(indemnified * at.rates.pis));
  const double advances = [&] {
    const auto found = month.thirteenth_advances.find(code);
    return found == month.thirteenth_advances.end() ? 0.0 : found->second;
  }();
  row.Set("Adiant", advances);
  row.Set("AdiantFGTS", RoundValor(advances * at.rates.fgts));
  row.Set("Avos", twelfths);
  row.Set("SalBase", contract.monthly_salary);
  row.Set("Adicional", 0.0);
  row.Set("MediaHoraExtra", RoundValor(sums.hours_value));
  row.Set("MediaValorVar", RoundValor(sums.values));
  out.Store("Provisao13", row);
  out.KeepThirteenth(code, row);
  const char* const keys[] = {"CodigoEmpresa", "CodigoFuncContr", "Compet"};
  StoreParts(row, {month.company, code, month.first}, keys, std::size(keys), kAllocatedThirteenth,
             std::size(kAllocatedThirteenth), at.shares, at.cost_centre, "Provisao13Rateio", out);
}

// An accrual year's pay of some days at the month's salary and averages, with its third, as a vacation pays them.
struct VacationPay {
  double salary = 0;
  double averages = 0;
  std::pair<double, double> Of(double days) const {
    const double pay = RoundValor(salary / kDaysOfMonth * days) + RoundValor(averages / kDaysOfMonth * days);
    return {pay, RoundValor(pay / 3)};
  }
};

// Whether the concession period of an accrual year, the twelve months after it, had ended by the day.
bool PastItsConcession(const AccrualPeriod& period, TDateTime day) {
  return IncMonth(DateOf(period.end) + 1, kMonthsOfConcession) - 1 < DateOf(day);
}

struct AccrualYear {
  AccrualPeriod period;
  double taken_before = 0;  // days paid by the month's start
  double taken_after = 0;   // and by its end
};

// The contract's accrual years as they stood in the month: those stored, but one lost by leaves, that began by its
// end, with the days of rest and sold that receipts had paid by then.
std::vector<AccrualYear> AccrualYearsOf(const Month& month, const Contract& contract) {
  std::vector<AccrualYear> years;
  const auto stored = month.accrual_years.find(contract.contract);
  if (stored == month.accrual_years.end()) {
    for (const AccrualPeriod& period : OpenAccrualPeriods(contract, month.last)) years.push_back({period});
    return years;
  }
  const auto days = [](const std::map<PeriodKey, double>& paid, const PeriodKey& key) {
    const auto found = paid.find(key);
    return found == paid.end() ? 0.0 : found->second;
  };
  for (const StoredAccrualYear& row : stored->second) {
    AccrualYear year;
    year.period.start = row.start;
    year.period.end = row.end.IsNull() ? IncYear(year.period.start, 1) - 1 : row.end.AsDateTime();
    const PeriodKey key{contract.contract, year.period.start.Days()};
    year.taken_after = std::max(0.0, row.taken - days(month.days_paid_later, key));
    // Days count as paid in the month with the receipt's lines, as the pay does.
    const double paid_days = month.vacation_paid.contains(key) ? days(month.days_paid_in_month, key) : 0;
    year.taken_before = std::max(0.0, year.taken_after - paid_days);
    years.push_back(year);
  }
  return years;
}

void StoreVacations(const Month& month, const ContractMonth& at, Rows& out) {
  const Contract& contract = at.contract;
  const int code = contract.contract;
  std::vector<AccrualYear> years = AccrualYearsOf(month, contract);
  struct Figures {
    AccrualYear year;
    Balance pay;
    Balance third;
    int twelfths = 0;
    double days = 0;
    AverageSums sums;
  };
  std::vector<Figures> figures;
  const auto terminated = month.terminated_vacation.find(code);
  const bool settles = at.leaves || terminated != month.terminated_vacation.end();
  for (const AccrualYear& year : years) {
    const AccrualPeriod& period = year.period;
    // A year taken whole by the month's start owes nothing (no year earns more than 30 days): with no balance before
    // and no receipt in the month it has no row, and its figures are not worked out.
    const PeriodKey year_key{code, period.start.Days()};
    if (!settles && year.taken_before >= kDaysOfMonth && !month.vacation_paid.contains(year_key) &&
        !month.vacation_before.contains(year_key)) {
      continue;
    }
    const TDateTime last_counted = std::min(DateOf(period.end), DateOf(at.until));
    const auto twelfths_by = [&](TDateTime day) {
      if (day < period.start) return 0;
      return std::min(kMonthsOfYear, CalcularAvosFerias(period.start, day, kAvosPorMesDoPeriodo, kDaysOfTwelfth,
                                                        contract.company, code, false, 0, 0));
    };
    const int twelfths = twelfths_by(last_counted);
    const int earlier = twelfths_by(std::min(DateOf(period.end), month.first - 1));
    const int entitlement = VacationEntitlement(contract, period.start, last_counted);
    const std::vector<Average> averages =
        VacationWindow(Rule::kVacationHoursAverage, Rule::kVacationValueAverage, period.start, period.end, at.until + 1)
            .All(contract, month.averages);
    const PayPieces pieces = PiecesOf(contract, averages);
    const VacationPay pay{.salary = RoundValor(pieces.Monthly() - pieces.averages.Total()),
                          .averages = pieces.averages.Total()};
    const double earned = entitlement * twelfths / double(kMonthsOfYear);
    // Days still owed once the concession period has ended are paid in double whenever they are taken (art. 137).
    const double times = PastItsConcession(period, at.until) ? 2 : 1;
    const auto due = [&](double taken) {
      const auto [days_pay, days_third] = pay.Of(std::max(0.0, earned - taken));
      return std::pair<double, double>{RoundValor(days_pay * times), RoundValor(days_third * times)};
    };
    const auto [before, before_third] = due(year.taken_before);
    const auto [after, after_third] = due(year.taken_after);
    const auto [month_pay, month_third] = pay.Of(entitlement * std::max(0, twelfths - earlier) / double(kMonthsOfYear));
    const PeriodKey key{code, period.start.Days()};
    const auto receipt = month.vacation_paid.find(key);
    const std::pair<double, double> paid =
        receipt == month.vacation_paid.end() ? std::pair<double, double>{0, 0} : receipt->second;
    const Row* stored = Find(month.vacation_before, key);
    Figures year_figures{
        .year = year, .twelfths = twelfths, .days = std::max(0.0, earned - year.taken_after), .sums = pieces.averages};
    year_figures.pay = {before, after, Stored(stored, "Saldo"), month_pay, paid.first};
    year_figures.third = {before_third, after_third, Stored(stored, "Saldo1Terc"), month_third, paid.second};
    figures.push_back(year_figures);
  }
  // A termination pays the years due apart from the running one: each of a kind is paid its balance, in double when
  // its concession period ended before the termination (as the termination pays it), and the last one of the kind
  // what the payment left. A kind that has no year goes to the other's. A year that the notice's projection completes
  // is due, as the termination pays it.
  if (settles) {
    const Settlement paid = terminated == month.terminated_vacation.end() ? Settlement{} : terminated->second;
    const auto projection = month.projected_days.find(code);
    const double projected = projection == month.projected_days.end() ? 0 : projection->second;
    std::vector<Figures*> due;
    std::vector<Figures*> running;
    for (Figures& year : figures) {
      const TDateTime end = DateOf(year.year.period.end);
      const bool completed = end <= DateOf(at.until) + projected;
      (completed ? due : running).push_back(&year);
      year.pay.paid = year.third.paid = 0;
    }
    // The years paid once first, so that what is left, with its rounding, falls on a doubled one, whose balance is
    // already the doubled vacation.
    std::stable_partition(due.begin(), due.end(),
                          [&](const Figures* year) { return !PastItsConcession(year->year.period, at.until); });
    const auto settle = [&](const std::vector<Figures*>& years, std::pair<double, double> left) {
      for (std::size_t index = 0; index < years.size(); ++index) {
        Figures& year = *years[index];
        const bool last = index + 1 == years.size();
        const double pay = last ? RoundValor(left.first) : std::min(left.first, year.pay.before);
        const double third = last ? RoundValor(left.second) : std::min(left.second, year.third.before);
        year.pay.paid = RoundValor(year.pay.paid + pay);
        year.third.paid = RoundValor(year.third.paid + third);
        left = {RoundValor(left.first - pay), RoundValor(left.second - third)};
      }
    };
    const auto both = [&] {
      return std::pair<double, double>{paid.due.first + paid.proportional.first,
                                       paid.due.second + paid.proportional.second};
    };
    if (due.empty()) {
      settle(running, both());
    } else if (running.empty()) {
      settle(due, both());
    } else {
      settle(due, paid.due);
      settle(running, paid.proportional);
    }
    for (Figures& year : figures) {
      year.pay.after = 0;
      year.third.after = 0;
      year.days = 0;
    }
  }
  for (const Figures& year : figures) {
    const PeriodKey key{code, year.year.period.start.Days()};
    const Row* stored = Find(month.vacation_before, key);
    const bool nothing = year.pay.before == 0 && year.pay.paid == 0 && year.third.paid == 0 && year.pay.previous == 0 &&
                         year.third.previous == 0 && Stored(stored, "SaldoFGTS") == 0;
    if (nothing) continue;
    const Balance whole{.before = year.pay.before + year.third.before,
                        .after = year.pay.after + year.third.after,
                        .previous = year.pay.previous + year.third.previous,
                        .month = year.pay.month + year.third.month,
                        .paid = year.pay.paid + year.third.paid};
    Row row;
    row.Set("CodigoEmpresa", month.company);
    row.Set("CodigoFuncContr", code);
    row.Set("DataInicial", year.year.period.start);
    row.Set("Compet", month.first);
    row.Set("DataFinal", year.year.period.end);
    Write(row, kVacation, year.pay);
    Write(row, kVacationThird, year.third);
    row.Set("DiferPgto", whole.Difference());
    WriteCharges(row, kVacationCharges, whole, at.rates, stored);
    row.Set("Avos", year.twelfths);
    row.Set("DiasDireito", RoundValor(year.days, 4));
    row.Set("SalBase", contract.monthly_salary);
    row.Set("Adicional", 0.0);
    row.Set("MediaHoraExtra", RoundValor(year.sums.hours_value));
    row.Set("MediaValorVar", RoundValor(year.sums.values));
    out.Store("ProvisaoFerias", row);
    out.KeepVacation(key, row);
    const char* const keys[] = {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "Compet"};
    StoreParts(row, {month.company, code, year.year.period.start, month.first}, keys, std::size(keys),
               kAllocatedVacation, std::size(kAllocatedVacation), at.shares, at.cost_centre, "ProvisaoFeriasRateio",
               out);
  }
}

}  // namespace

namespace {

// A month of a company's provisions, from its contracts and monthly results as read once for its months. The
// balances of the month before are `before` when given, and the tables then hold none of the month's rows; else they
// are those stored, and the month's rows replace those that it had. With `kept`, the month's balances are kept there.
void Provide(int company, TDateTime competence, const ContractHistories& histories,
             std::optional<AverageResults>& averages, TDateTime averages_until, Balances* before, Balances* kept) {
  const RuleEvents events;
  Month month;
  month.company = company;
  month.first = StartOfTheMonth(competence);
  month.last = DateOf(EndOfTheMonth(competence));
  month.rates = RatesOf(company, month.first, month.last, month.directors_inss);
  if (before == nullptr) {
    month.thirteenth_before =
        StoredBefore<int>(month, "Provisao13", kBalances13, std::size(kBalances13), /*by_period=*/false);
    month.vacation_before = StoredBefore<PeriodKey>(month, "ProvisaoFerias", kBalancesVacation,
                                                    std::size(kBalancesVacation), /*by_period=*/true);
  } else if (DateOf(before->month) == DateOf(IncMonth(month.first, -1))) {
    // As StoredBefore reads them.
    if (MonthOf(month.first) != 1) month.thirteenth_before = std::move(before->thirteenth);
    month.vacation_before = std::move(before->vacation);
  }
  ReadPayments(month, events);
  ReadAccrualYearsAndAverages(month, averages, averages_until);
  month.thirteenth_advances = ThirteenthAdvancesPaid(company, StartOfTheYear(month.first), month.last, events);
  ReadAllocation(month);

  TTransaction transaction;
  if (kept != nullptr) *kept = Balances{.month = month.first};
  Rows out(kept);
  for (const char* table : kProvisionTables) {
    if (before != nullptr) break;
    ExecutarSQLDireto(std::string("delete from ") + table + " where CodigoEmpresa = :pEmpresa and Compet = :pMes",
                      {company, month.first});
  }
  TDataSet contracts =
      ExecutarSQL(std::string("select C.CodigoFuncContr, C.DataDem from FuncContrato C ") +
                      "left join TipoContrato T using (CodigoTipoContr) where C.CodigoEmpresa = :pEmpresa "
                      "and C.DataAdm <= :pFim and (C.DataDem is null or C.DataDem >= :pInicio) "
                      "and coalesce(T.TipoContr, '01') not in (" +
                      kWithoutProvision + ") order by 1",
                  TParams{{"pEmpresa", company}, {"pInicio", month.first}, {"pFim", month.last}});
  for (auto& row : contracts.Rows()) {
    ContractMonth at;
    const int code = row["CodigoFuncContr"].AsInteger();
    at.leaves = !row["DataDem"].IsNull() && row["DataDem"].AsDateTime() <= month.last;
    at.until = at.leaves ? DateOf(row["DataDem"].AsDateTime()) : month.last;
    at.contract = histories.Load(code, at.until);
    at.rates = month.rates;
    at.rates.fgts = at.contract.FgtsRate() / 100;
    if (at.contract.contract_type == "04" || at.contract.contract_type == "08") at.rates.inss = month.directors_inss;
    const auto shares = month.shares.find(code);
    at.shares = shares == month.shares.end() ? std::vector<Share>{Share{}} : shares->second;
    const auto place = month.cost_centres.find(code);
    if (place != month.cost_centres.end()) at.cost_centre = place->second;
    StoreThirteenth(month, at, out);
    StoreVacations(month, at, out);
  }
  out.Flush();
  transaction.Commit();
}

}  // namespace

void CalcularProvisoes(int company, TDateTime competence) {
  std::optional<AverageResults> averages;
  Provide(company, competence, ContractHistories(company), averages, {}, nullptr, nullptr);
}

void CalculateDemoProvisions(const std::set<int>& only) {
  // A year of the 13th salary is provided for when the demo pays it: the months before the first final payment's
  // year would leave balances that no payment settles.
  TDataSet months = ExecutarSQL(
      "select distinct CodigoEmpresa, Compet, max(Compet) over (partition by CodigoEmpresa) as Ultima "
      "from PeriodoCalculo where CodigoTipoCalc in (1, 21) "
      "and Compet >= coalesce((select date(min(Compet), 'start of year') from PeriodoCalculo "
      "where CodigoTipoCalc = 21), Compet) order by 2, 1");
  // Each company's contracts are read once for all its months, and so are the monthly results from those that its
  // first month's averages take on. A month takes the balances of the month before from the calculation of that month,
  // as the tables hold no other, and the rows of each month are stored without a search for earlier ones.
  struct Company {
    ContractHistories histories;
    std::optional<AverageResults> averages;
    Balances balances;
  };
  std::map<int, Company> companies;
  for (auto& month : months.Rows()) {
    const int code = month["CodigoEmpresa"].AsInteger();
    if (!only.empty() && !only.contains(code)) continue;
    const TDateTime competence = month["Compet"].AsDateTime();
    auto company = companies.find(code);
    if (company == companies.end()) company = companies.emplace(code, Company{ContractHistories(code), {}, {}}).first;
    Balances before = std::move(company->second.balances);
    Provide(code, competence, company->second.histories, company->second.averages,
            DateOf(EndOfTheMonth(month["Ultima"].AsDateTime())), &before, &company->second.balances);
  }
}

void CalculateDemoProvisions(const StatementWriter& write, const std::set<int>& companies) {
  Batch::Sink sink = write;
  Batch::Sink*& current = Batch::ThisThreadsSink();
  Batch::Sink* const before = std::exchange(current, &sink);
  try {
    CalculateDemoProvisions(companies);
  } catch (...) {
    current = before;
    throw;
  }
  current = before;
}

}  // namespace standalone::payroll
