#include "host/payrollbaselib/fgts_account.h"

#include <algorithm>
#include <string>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace {

constexpr int kCreditDay = 10;

// What the account received and gave, before any JAM: the balance taken over, the debits' deposits by kind, the
// termination guides' own deposits (the fine and the JAM of a guide collected late; the deposits of the months and of
// the notice that a guide collects are the payroll's debits) and withdrawals.
//
// A deposit reaches the account on its debit's due day, but one that a termination's guide collects on the day that
// the guide was collected: those of the guide's month (a supplement's is that of the payroll that pays it), and of the
// month before when they were not yet due on the day of the termination.
constexpr char kMovements[] = R"(
select S.DataSaldo as Data, 'S' as Tipo, S.ValorSaldo as Valor, null as Compet, 1 as Recolhido
from SaldoInicialFGTS S
where S.CodigoEmpresa = :pCodigoEmpresa and S.CodigoFuncContr = :pCodigoFuncContr
union all
select coalesce((select coalesce(R.DataCalcAtrasoGRFC, R.DataPgtoResc, R.DataResc)
                 from Rescisao R
                 left join PeriodoCalculo P on P.CodigoEmpresa = R.CodigoEmpresa
                                           and P.CodigoPerCalculo = R.CodigoPerCalculo
                 where R.CodigoEmpresa = F.CodigoEmpresa and R.CodigoFuncContr = F.CodigoFuncContr
                   and (D.DataLctoCtr = iif(R.Complementar > 1, P.Compet, date(R.DataResc, 'start of month'))
                     or R.Complementar = 1 and D.DataLctoCtr = date(R.DataResc, 'start of month', '-1 month')
                        and D.DataVencimento > R.DataResc)
                 order by R.Complementar limit 1),
                D.DataVencimento),
  'D', sum(F.ValorDevido), D.DataLctoCtr, min(coalesce(F.ValorCredito, 0) > 0)
from DebitoFGTSFunc F
cross join DebitoFGTS D on D.CodigoEmpresa = F.CodigoEmpresa and D.ChaveDebitoFGTS = F.ChaveDebitoFGTS
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr
group by D.ChaveDebitoFGTS, F.TipoFGTS
union all
select coalesce(R.DataCalcAtrasoGRFC, R.DataPgtoResc, R.DataResc), 'D',
  R.ValorMulta + R.JAMMesAnt + R.JAMMes + R.JAMInden + R.JAMMulta, R.DataResc, 1
from Rescisao R
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr
  and R.ValorMulta + R.JAMMesAnt + R.JAMMes + R.JAMInden + R.JAMMulta > 0
union all
select Q.DataSaque, 'Q', Q.ValorSaque, null, 1
from SaqueFGTS Q
where Q.CodigoEmpresa = :pCodigoEmpresa and Q.CodigoFuncContr = :pCodigoFuncContr)";

// On one day the balance taken over comes first, then the deposits, then the withdrawals.
int RankOf(char16_t kind) { return kind == u'S' ? 0 : kind == u'D' ? 1 : 2; }

TDateTime CreditDayOf(TDateTime day) { return EncodeDate(YearOf(day), MonthOf(day), kCreditDay); }

// The stored movements that belong to the account up to `emission`.
std::vector<TFGTSLancamento> AccountRows(int company, int contract, int collected, TDateTime start,
                                         TDateTime emission) {
  TDataSet rows = ExecutarSQL(kMovements, {company, contract});
  TDateTime taken_over;  // The deposits and withdrawals dated up to it are in the balance taken over.
  for (auto& row : rows.Rows()) {
    if (row["Tipo"].AsString() == "S" && row["Data"].AsDateTime() <= emission) taken_over = row["Data"].AsDateTime();
  }
  std::vector<TFGTSLancamento> kept;
  for (auto& row : rows.Rows()) {
    const TDateTime day = row["Data"].AsDateTime();
    const std::string kind = row["Tipo"].AsString();
    if (day > emission) continue;
    if (kind == "S" && day != taken_over) continue;
    if (kind != "S" && day <= taken_over) continue;
    if (kind == "D") {
      if (row["Compet"].AsDateTime() < StartOfTheMonth(start)) continue;
      if (collected == kFGTSRecolhidos && row["Recolhido"].AsInteger() == 0) continue;
    }
    if (kind == "Q" && day < start) continue;
    kept.push_back({day, row["Valor"].AsFloat(), static_cast<char16_t>(kind[0])});
  }
  return kept;
}

}  // namespace

void TpyxOFGTSFunc::LoadRates() {
  if (loaded_) return;
  TDataSet currencies = ExecutarSQL("select DataInicial, TipoMoeda from MoedaFGTS order by DataInicial");
  for (auto& row : currencies.Rows()) {
    currencies_.emplace_back(row["DataInicial"].AsDateTime(), static_cast<std::uint16_t>(row["TipoMoeda"].AsInteger()));
  }
  TDataSet rates = ExecutarSQL("select TipoMoeda, Compet, TaxaJAM from TaxaJAM");
  for (auto& row : rates.Rows()) {
    const auto currency = static_cast<std::uint16_t>(row["TipoMoeda"].AsInteger());
    rates_[{currency, StartOfTheMonth(row["Compet"].AsDateTime()).Days()}] = row["TaxaJAM"].AsFloat();
  }
  loaded_ = true;
}

std::uint16_t TpyxOFGTSFunc::CurrencyOn(TDateTime day) const {
  std::uint16_t currency = 0;
  for (const auto& [since, code] : currencies_) {
    if (since <= day) currency = code;
  }
  return currency;
}

double TpyxOFGTSFunc::RateOf(std::uint16_t currency, TDateTime month) const {
  const auto rate = rates_.find({currency, StartOfTheMonth(month).Days()});
  return rate == rates_.end() ? 0 : rate->second;
}

std::vector<TFGTSMovimento> TpyxOFGTSFunc::GerarFGTS(int company, int contract, int collected, TDateTime admission,
                                                     TDateTime option, TDateTime emission) {
  const TDateTime start = std::max(DateOf(admission), DateOf(option));
  return Creditar(company, contract, AccountRows(company, contract, collected, start, DateOf(emission)), emission);
}

std::vector<TFGTSMovimento> TpyxOFGTSFunc::Creditar(int company, int contract, std::vector<TFGTSLancamento> stored,
                                                    TDateTime emission) {
  LoadRates();
  std::erase_if(stored, [&](const TFGTSLancamento& movement) { return movement.Data > DateOf(emission); });
  std::stable_sort(stored.begin(), stored.end(), [](const TFGTSLancamento& a, const TFGTSLancamento& b) {
    return a.Data != b.Data ? a.Data < b.Data : RankOf(a.Tipo) < RankOf(b.Tipo);
  });
  std::vector<TFGTSMovimento> account;
  if (stored.empty()) return account;

  double balance = 0;
  double base = 0;  // The balance of the last credit day, less what was withdrawn since.
  auto post = [&](TDateTime day, double amount, double rate, char16_t kind) {
    balance = RoundValor(balance + (kind == u'Q' ? -amount : amount), 2);
    if (kind == u'Q') {
      // The bank paid it from what it held: the account worked out here lacks something, which the user is told.
      if (balance < 0) {
        MsgMensagem(TMsgKind::kWarning,
                    Format("Empresa %d, contrato %d: o saque de FGTS de %s, de %s, excede em %s o saldo calculado da "
                           "conta, que fica negativo.",
                           company, contract, DateToStr(day), FormatAmount(amount), FormatAmount(-balance)));
      }
      base -= amount;
    }
    account.push_back({day, amount, rate, balance, CurrencyOn(day), kind});
  };

  auto next = stored.begin();
  TDateTime credit_day = CreditDayOf(next->Data);
  if (credit_day < next->Data) credit_day = IncMonth(credit_day);
  for (; credit_day <= DateOf(emission); credit_day = IncMonth(credit_day)) {
    for (; next != stored.end() && next->Data < credit_day; ++next) post(next->Data, next->Valor, 0, next->Tipo);
    if (base > 0) {
      const double rate = RateOf(CurrencyOn(credit_day), credit_day);
      post(credit_day, RoundValor(base * rate / 100, 2), rate, u'J');
    }
    for (; next != stored.end() && next->Data == credit_day; ++next) post(next->Data, next->Valor, 0, next->Tipo);
    base = balance;
  }
  for (; next != stored.end(); ++next) post(next->Data, next->Valor, 0, next->Tipo);
  return account;
}
