// The complementary termination of a collective agreement that raised pay back to a base date before the dismissal.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/calculations.h"

namespace standalone::payroll {
namespace {

constexpr int kFirstTermination = 1;
constexpr int kFirstTotalEvent = 5000;

// PeriodoCalculo.CodigoTipoCalc
constexpr int kMonthlyPayroll = 1;
constexpr int kAgreementMonth = 5;
constexpr int kComplementaryPayroll = 7;
constexpr int kAgreementGroup = 9;

// The events of a monthly payroll whose pay follows the salary, by the start of their structures: hours and lessons
// with their weekly rest, overtime and night work valued at the hour, the hazard allowance on the salary, absences.
constexpr std::string_view kFollowTheSalary[] = {"01.01.01", "01.01.02", "01.01.04", "01.01.06", "01.01.08",
                                                 "01.01.09", "01.01.10", "01.01.14", "02.05.01"};

// The items of a termination that are worked out on the salary, which the agreement revalues.
constexpr Rule kRevaluedItems[] = {
    Rule::kSalaryBalance,
    Rule::kNotice,
    Rule::kNoticeAverage,
    Rule::kThirteenth,
    Rule::kThirteenthOfNotice,
    Rule::kThirteenthOfMaternity,
    Rule::kThirteenthAverage,
    Rule::kDueVacation,
    Rule::kDueVacationAverage,
    Rule::kDueVacationThird,
    Rule::kDueVacationDouble,
    Rule::kDueVacationDoubleThird,
    Rule::kProportionalVacation,
    Rule::kProportionalVacationAverage,
    Rule::kProportionalVacationThird,
    Rule::kFixedTermIndemnity,
    Rule::kFixedTermDeduction,
    Rule::kUnworkedNotice,
};
constexpr Rule kThirteenthItems[] = {Rule::kThirteenth, Rule::kThirteenthOfNotice, Rule::kThirteenthOfMaternity,
                                     Rule::kThirteenthAverage};

bool IsThirteenth(Rule rule) { return std::ranges::find(kThirteenthItems, rule) != std::end(kThirteenthItems); }

bool FollowsTheSalary(std::string_view structure) {
  return std::ranges::any_of(kFollowTheSalary,
                             [structure](std::string_view start) { return structure.starts_with(start); });
}

struct Agreement {
  int code = 0;
  int instrument = 0;
  TDateTime base_date;
  double raise = 0;  // per cent
  TDateTime termination;
  TDateTime payment;
};

// The complementary termination's row and its agreement, checked against the contract.
Agreement ReadAgreement(const Termination& termination, Contract& contract) {
  TDataSet row = ExecutarSQL(
      "select R.CodigoSindDissidioEmp, R.DataResc, R.DataPgtoResc, D.CodigoSindDissidio, D.CodigoSind, D.DataBase, "
      "D.PercReajuste, D.TipoInstrumento, (select count(*) from SindDissidioEmpresa E "
      "where E.CodigoEmpresa = R.CodigoEmpresa and E.CodigoSindDissidioEmp = R.CodigoSindDissidioEmp) as Aplicado "
      "from Rescisao R left join SindDissidio D on D.CodigoSindDissidio = R.CodigoSindDissidioEmp "
      "where R.CodigoEmpresa = :0 and R.CodigoFuncContr = :1 and R.Complementar = :2",
      {termination.company, termination.contract, termination.complementary});
  if (row.IsEmpty()) {
    throw Exception(Format("Não foi possível calcular o empregado %d da empresa %d: não há rescisão cadastrada.",
                           termination.contract, termination.company));
  }
  Agreement agreement{.code = row["CodigoSindDissidioEmp"].AsInteger(),
                      .instrument = row["TipoInstrumento"].AsInteger(),
                      .base_date = row["DataBase"].AsDateTime(),
                      .raise = row["PercReajuste"].AsFloat(),
                      .termination = row["DataResc"].AsDateTime(),
                      .payment = row["DataPgtoResc"].AsDateTime()};
  contract = LoadContract(termination.company, termination.contract, agreement.termination);
  if (row["CodigoSindDissidio"].IsNull())
    Missing(contract, Format("o dissídio %d não está cadastrado.", agreement.code));
  if (row["Aplicado"].AsInteger() == 0) {
    Missing(contract, Format("a empresa não aplicou o dissídio %d (SindDissidioEmpresa).", agreement.code));
  }
  if (row["CodigoSind"].AsInteger() != contract.union_code) {
    Missing(contract, Format("o dissídio %d é do sindicato %d, e o empregado é do sindicato %d.", agreement.code,
                             row["CodigoSind"].AsInteger(), contract.union_code));
  }
  if (agreement.base_date.IsZero() || agreement.raise <= 0) {
    Missing(contract, Format("falta a data-base ou o percentual de reajuste do dissídio %d.", agreement.code));
  }
  if (agreement.termination.IsZero()) Missing(contract, "falta a data da rescisão.");
  if (agreement.base_date > agreement.termination) {
    Missing(contract, "a data-base do dissídio, " + DateToStr(agreement.base_date) + ", é posterior à rescisão, " +
                          DateToStr(agreement.termination) + ".");
  }
  if (agreement.payment.IsZero()) Missing(contract, "falta a data de pagamento do complemento da rescisão.");
  return agreement;
}

// What the agreement adds to the monthly payrolls from its base date to the month before the termination's: each
// event that follows the salary at the raise, the INSS of each month on its stored base up to the ceiling, and its
// FGTS. Also the taxable income that they add to the month of payment.
struct MonthsAdded {
  std::vector<Calculated::AgreementMonth> months;
  double taxable = 0;
  double inss = 0;
  double fgts = 0;
};

MonthsAdded MonthDifferences(const Contract& contract, const Agreement& agreement) {
  TDataSet rows = ExecutarSQL(
      "select P.Compet, C.CodigoEvento, C.ValorEvento, C.BaseEvento, E.TipoEvento, E.CodigoEstrut, E.IncideINSS, "
      "E.IncideIRRF, E.IncideFGTS "
      "from FuncPerCalculo F cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) "
      "join Evento E on E.CodigoEvento = C.CodigoEvento "
      "where +F.CodigoEmpresa = :pEmpresa and F.CodigoFuncContr = :pContrato and P.CodigoTipoCalc = :pTipo "
      "and P.Compet >= :pDe and P.Compet < :pAte and C.CodigoEvento < :pTotais order by P.Compet, C.CodigoEvento",
      {{"pEmpresa", contract.company},
       {"pContrato", contract.contract},
       {"pTipo", kMonthlyPayroll},
       {"pDe", StartOfTheMonth(agreement.base_date)},
       {"pAte", StartOfTheMonth(agreement.termination)},
       {"pTotais", kFirstTotalEvent}});
  const std::string inss_structure = InfoOf(Rule::kInss).structure;
  MonthsAdded added;
  const auto close_month = [&](Calculated::AgreementMonth& month, double inss_base, double raised_inss,
                               double raised_fgts) {
    const double inss = RoundValor(Inss(contract, month.competence, inss_base + raised_inss) -
                                   Inss(contract, month.competence, inss_base));
    const double fgts = RoundValor(raised_fgts * contract.FgtsRate() / 100);
    if (inss != 0) {
      month.lines.push_back({.rule = Rule::kInss,
                             .value = inss,
                             .refer = TopInssRate(contract, month.competence, inss_base + raised_inss),
                             .base = RoundValor(raised_inss)});
    }
    if (fgts != 0) {
      month.lines.push_back(
          {.rule = Rule::kFgts, .value = fgts, .refer = contract.FgtsRate(), .base = RoundValor(raised_fgts)});
    }
    added.inss += inss;
    added.fgts += fgts;
    if (!month.lines.empty()) added.months.push_back(month);
  };

  Calculated::AgreementMonth month;
  double inss_base = 0;
  double raised_inss = 0;
  double raised_fgts = 0;
  for (auto& row : rows.Rows()) {
    const TDateTime competence = row["Compet"].AsDateTime();
    if (competence != month.competence) {
      if (!month.competence.IsZero()) close_month(month, inss_base, raised_inss, raised_fgts);
      month = {.competence = competence};
      inss_base = raised_inss = raised_fgts = 0;
    }
    const std::string structure = row["CodigoEstrut"].AsString();
    if (structure == inss_structure) inss_base = row["BaseEvento"].AsFloat();
    if (!FollowsTheSalary(structure)) continue;
    const double value = RoundValor(row["ValorEvento"].AsFloat() * agreement.raise / 100);
    if (value == 0) continue;
    Line line{.rule = Rule::kTyped, .value = value, .base = row["ValorEvento"].AsFloat()};
    line.own = {.event = row["CodigoEvento"].AsInteger(),
                .type = row["TipoEvento"].AsInteger(),
                .inss = row["IncideINSS"].AsInteger(),
                .irrf = row["IncideIRRF"].AsInteger(),
                .fgts = row["IncideFGTS"].AsInteger()};
    raised_inss += value * line.own.inss;
    raised_fgts += value * line.own.fgts;
    added.taxable += value * line.own.irrf;
    month.lines.push_back(line);
  }
  if (!month.competence.IsZero()) close_month(month, inss_base, raised_inss, raised_fgts);
  added.taxable = RoundValor(added.taxable);
  added.inss = RoundValor(added.inss);
  added.fgts = RoundValor(added.fgts);
  return added;
}

// The first termination's stored rows, by event.
struct StoredLine {
  double value = 0;
  double base = 0;
};
std::map<int, StoredLine> StoredTermination(const Contract& contract) {
  TDataSet rows = ExecutarSQL(
      "select CodigoEvento, ValorEvento, BaseEvento from RescisaoEvento where CodigoEmpresa = :0 "
      "and CodigoFuncContr = :1 and Complementar = :2",
      {contract.company, contract.contract, kFirstTermination});
  if (rows.IsEmpty()) Missing(contract, "a rescisão não foi calculada antes do seu complemento.");
  std::map<int, StoredLine> stored;
  for (auto& row : rows.Rows()) {
    stored[row["CodigoEvento"].AsInteger()] = {row["ValorEvento"].AsFloat(), row["BaseEvento"].AsFloat()};
  }
  return stored;
}

// A stored amount of a rule's event, 0 when there is none.
struct StoredOf {
  const std::map<int, StoredLine>& stored;
  const RuleEvents& events;
  StoredLine operator()(Rule rule) const {
    const EventOfRule* event = events.Find(rule);
    if (event == nullptr) return {};
    const auto found = stored.find(event->code);
    return found == stored.end() ? StoredLine{} : found->second;
  }
};

}  // namespace

Calculated CalculateAgreementTermination(const Termination& termination, const RuleEvents& events, TnAviso& messages) {
  Contract contract;
  const Agreement agreement = ReadAgreement(termination, contract);
  const StoredOf stored{StoredTermination(contract), events};

  // The first termination again at the raised salary: what each of its items would have been.
  TnAviso revaluing;
  const Calculated revalued = CalculateTermination({.company = contract.company,
                                                    .contract = contract.contract,
                                                    .complementary = kFirstTermination,
                                                    .raise = agreement.raise},
                                                   events, revaluing);
  Calculated result;
  result.contract = revalued.contract;
  result.agreement = agreement.code;
  result.payment = agreement.payment;
  result.twelfths = revalued.twelfths;
  for (const Rule rule : kRevaluedItems) {
    double value = 0;
    double refer = 0;
    double base = 0;
    for (const Line& line : revalued.lines) {
      if (line.rule != rule) continue;
      value += line.value;
      refer += line.refer;
      base += line.base;
    }
    result.Add(rule, RoundValor(value - stored(rule).value), refer, RoundValor(base));
  }

  MonthsAdded months = MonthDifferences(contract, agreement);
  result.agreement_months = std::move(months.months);

  // INSS on what the items add, on the termination's stored bases: the month's, and the 13th's apart.
  double month_items = 0;
  double thirteenth_items = 0;
  double taxable_items = 0;
  double fgts_items = 0;
  for (const Line& line : result.lines) {
    const RuleInfo& info = InfoOf(line.rule);
    (IsThirteenth(line.rule) ? thirteenth_items : month_items) += info.inss ? line.value : 0;
    if (!IsThirteenth(line.rule)) {
      taxable_items += info.irrf ? line.value : 0;
      fgts_items += info.fgts ? line.value : 0;
    }
  }
  const TDateTime date = agreement.termination;
  const double month_base = stored(Rule::kInss).base;
  const double inss = RoundValor(Inss(contract, date, month_base + month_items) - Inss(contract, date, month_base));
  result.Add(Rule::kInss, inss, TopInssRate(contract, date, month_base + month_items), RoundValor(month_items));
  double thirteenth_base = stored(Rule::kThirteenthInss).base;
  if (thirteenth_base == 0) {
    for (const Rule rule : kThirteenthItems) thirteenth_base += stored(rule).value;
  }
  const double thirteenth_inss =
      RoundValor(Inss(contract, date, thirteenth_base + thirteenth_items) - Inss(contract, date, thirteenth_base));
  result.Add(Rule::kThirteenthInss, thirteenth_inss, TopInssRate(contract, date, thirteenth_base + thirteenth_items),
             RoundValor(thirteenth_items));

  // Income tax in the month of payment, on what the months and the items add; the 13th's exclusively, on its whole.
  result.dependants = IncomeTaxDependants(contract.company, contract.contract, agreement.payment);
  result.AddTax(Rule::kIrrf, Irrf(contract, agreement.payment, RoundValor(months.taxable + taxable_items),
                                  RoundValor(months.inss + inss), result.dependants, IncomeTaxKind::kMonthly));
  IncomeTax thirteenth_tax = Irrf(contract, agreement.payment, RoundValor(thirteenth_base + thirteenth_items),
                                  RoundValor(stored(Rule::kThirteenthInss).value + thirteenth_inss), result.dependants,
                                  IncomeTaxKind::kThirteenth);
  thirteenth_tax.tax = std::max(0.0, RoundValor(thirteenth_tax.tax - stored(Rule::kThirteenthIrrf).value));
  if (thirteenth_items > 0) result.AddTax(Rule::kThirteenthIrrf, thirteenth_tax);

  // FGTS on the items, and the fine on all that the agreement deposits, at the termination's rate of fine.
  const double rate = contract.FgtsRate();
  const double fgts = RoundValor(fgts_items * rate / 100);
  const double thirteenth_fgts = RoundValor(thirteenth_items * rate / 100);
  result.Add(Rule::kFgts, fgts, rate, RoundValor(fgts_items));
  result.Add(Rule::kThirteenthFgts, thirteenth_fgts, rate, RoundValor(thirteenth_items));
  for (const Line& line : revalued.lines) {
    if (line.rule != Rule::kFgtsFine) continue;
    const double deposits = RoundValor(months.fgts + fgts + thirteenth_fgts);
    result.Add(Rule::kFgtsFine, RoundValor(deposits * line.refer / 100), line.refer, deposits);
  }
  if (result.lines.empty() && result.agreement_months.empty()) {
    messages.AddAviso(Format("O dissídio %d não acrescenta nada à rescisão.", agreement.code), contract.company,
                      contract.contract);
  }
  return result;
}

}  // namespace standalone::payroll
