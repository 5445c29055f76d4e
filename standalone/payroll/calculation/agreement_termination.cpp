// The complementary termination of a collective agreement that raised pay back to a base date before the dismissal.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// with their weekly rest, overtime and night work valued at the hour, the hazard allowance on the salary, absences,
// and the vacation days and cash allowance of the month with their averages of hours.
constexpr std::string_view kFollowTheSalary[] = {"01.01.01", "01.01.02", "01.01.04", "01.01.06", "01.01.08",
                                                 "01.01.09", "01.01.10", "01.01.14", "02.05.01", "03.02.01",
                                                 "03.02.02", "03.02.11", "03.03.01", "03.03.11"};

// A third is that of the raised pay of its days, not a raise of its own: it also holds the third of the averages of
// values, which the agreement does not raise.
struct ThirdOf {
  std::string_view third;
  std::vector<std::string_view> pay;
};
const ThirdOf kThirds[] = {
    {"03.02.50.01", {"03.02.01", "03.02.11"}},  // vacation days and their averages of hours
    {"03.02.50.02", {"03.02.02"}},              // the doubled days
    {"03.03.50.01", {"03.03.01", "03.03.11"}},  // the cash allowance
};

// The items of a termination that are worked out on the salary, which the agreement revalues.
constexpr Rule kRevaluedItems[] = {
    Rule::kSalaryBalance,
    Rule::kNotice,
    Rule::kNoticeAverage,
    Rule::kThirteenth,
    Rule::kThirteenthOfNotice,
    Rule::kThirteenthOfMaternity,
    Rule::kThirteenthAverage,
    Rule::kThirteenthAverageOfMaternity,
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
                                     Rule::kThirteenthAverage, Rule::kThirteenthAverageOfMaternity};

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
  TDateTime termination_payment;  // of the termination that it supplements
};

// The complementary termination's row and its agreement, checked against the contract.
Agreement ReadAgreement(const Termination& termination, Contract& contract) {
  TDataSet row = ExecutarSQL(
      "select R.CodigoSindDissidioEmp, R.DataResc, R.DataPgtoResc, D.CodigoSindDissidio, D.CodigoSind, D.DataBase, "
      "D.PercReajuste, D.TipoInstrumento, (select coalesce(T.DataPgtoResc, date(T.DataResc, '+10 days')) "
      "from Rescisao T where T.CodigoEmpresa = R.CodigoEmpresa and T.CodigoFuncContr = R.CodigoFuncContr "
      "and T.Complementar = 1) as PagamentoRescisao, (select count(*) from SindDissidioEmpresa E "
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
                      .payment = row["DataPgtoResc"].AsDateTime(),
                      .termination_payment = row["PagamentoRescisao"].AsDateTime()};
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

// A month's stored payroll as the agreement raises it: the lines whose pay follows the salary, each at the raise, and
// the month's stored INSS base.
struct RaisedMonth {
  Calculated::AgreementMonth month;
  std::vector<std::string> structures;  // of each line
  double inss_base = 0;
};

Line RaisedLine(const TDataSet& row, double value) {
  Line line{.rule = Rule::kTyped, .value = value, .base = row["ValorEvento"].AsFloat()};
  line.own = {.event = row["CodigoEvento"].AsInteger(),
              .type = row["TipoEvento"].AsInteger(),
              .inss = row["IncideINSS"].AsInteger(),
              .irrf = row["IncideIRRF"].AsInteger(),
              .fgts = row["IncideFGTS"].AsInteger()};
  return line;
}

// The third of a month's raised vacation or allowance lines, its rounded lines / 3.
double RaisedThird(const RaisedMonth& raised, const ThirdOf& third) {
  double pay = 0;
  for (std::size_t i = 0; i < raised.month.lines.size(); ++i) {
    const std::string& structure = raised.structures[i];
    if (std::ranges::any_of(third.pay, [&structure](std::string_view start) { return structure.starts_with(start); }))
      pay += raised.month.lines[i].value;
  }
  return RoundValor(pay / 3);
}

std::vector<RaisedMonth> RaisedMonths(const Contract& contract, const Agreement& agreement) {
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
  std::vector<RaisedMonth> months;
  // The thirds of each month wait for the lines of their days, which sort after them by event or not.
  std::vector<std::vector<std::pair<const ThirdOf*, Line>>> thirds;
  for (auto& row : rows.Rows()) {
    const TDateTime competence = row["Compet"].AsDateTime();
    if (months.empty() || months.back().month.competence != competence) {
      months.push_back({{.competence = competence}});
      thirds.emplace_back();
    }
    RaisedMonth& raised = months.back();
    const std::string structure = row["CodigoEstrut"].AsString();
    if (structure == inss_structure) raised.inss_base = row["BaseEvento"].AsFloat();
    const auto third =
        std::ranges::find_if(kThirds, [&structure](const ThirdOf& of) { return structure.starts_with(of.third); });
    if (third != std::end(kThirds)) {
      thirds.back().emplace_back(&*third, RaisedLine(row, 0));
      continue;
    }
    if (!FollowsTheSalary(structure)) continue;
    const double value = RoundValor(row["ValorEvento"].AsFloat() * agreement.raise / 100);
    if (value == 0) continue;
    raised.month.lines.push_back(RaisedLine(row, value));
    raised.structures.push_back(structure);
  }
  for (std::size_t i = 0; i < months.size(); ++i) {
    std::vector<Line> month_thirds;
    for (auto& [third, line] : thirds[i]) {
      line.value = RaisedThird(months[i], *third);
      if (line.value != 0) month_thirds.push_back(line);
    }
    std::ranges::move(month_thirds, std::back_inserter(months[i].month.lines));
  }
  return months;
}

// A month's INSS on its stored base with what the raise adds to it, up to the ceiling, and its FGTS.
void AddMonthTaxes(const Contract& contract, RaisedMonth& raised, MonthsAdded& added) {
  Calculated::AgreementMonth& month = raised.month;
  double inss_base = 0;
  double fgts_base = 0;
  for (const Line& line : month.lines) {
    inss_base += line.value * line.own.inss;
    fgts_base += line.value * line.own.fgts;
    added.taxable += line.value * line.own.irrf;
  }
  inss_base = RoundValor(inss_base);
  fgts_base = RoundValor(fgts_base);
  const double raised_base = raised.inss_base + inss_base;
  const double inss =
      RoundValor(Inss(contract, month.competence, raised_base) - Inss(contract, month.competence, raised.inss_base));
  const double fgts = RoundValor(fgts_base * contract.FgtsRate() / 100);
  if (inss != 0) {
    month.lines.push_back({.rule = Rule::kInss,
                           .value = inss,
                           .refer = TopInssRate(contract, month.competence, raised_base),
                           .base = inss_base});
  }
  if (fgts != 0) {
    month.lines.push_back({.rule = Rule::kFgts, .value = fgts, .refer = contract.FgtsRate(), .base = fgts_base});
  }
  added.inss += inss;
  added.fgts += fgts;
}

MonthsAdded MonthDifferences(const Contract& contract, const Agreement& agreement) {
  MonthsAdded added;
  for (RaisedMonth& raised : RaisedMonths(contract, agreement)) {
    AddMonthTaxes(contract, raised, added);
    if (!raised.month.lines.empty()) added.months.push_back(std::move(raised.month));
  }
  added.taxable = RoundValor(added.taxable);
  added.inss = RoundValor(added.inss);
  added.fgts = RoundValor(added.fgts);
  return added;
}

// The earnings that the months' differences add, on which alimony of a share of the pay falls as on the items'.
double EarningsOfMonths(const std::vector<Calculated::AgreementMonth>& months, const RuleEvents& events) {
  double earnings = 0;
  for (const Calculated::AgreementMonth& month : months) {
    for (const Line& line : month.lines) {
      if (line.EventType(events) == 1) earnings += line.value;
    }
  }
  return RoundValor(earnings);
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

// Each item of the first termination at the raised salary, less what was stored for it.
void AddRevaluedItems(Calculated& result, const Calculated& revalued, const StoredOf& stored) {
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
}

// What the revalued items add to the bases of the termination's month and, apart, of the 13th salary.
struct ItemBases {
  double inss = 0;
  double taxable = 0;
  double fgts = 0;
  double thirteenth = 0;  // every base of the 13th
};

ItemBases BasesOf(const Calculated& result) {
  ItemBases bases;
  for (const Line& line : result.lines) {
    const RuleInfo& info = InfoOf(line.rule);
    if (IsThirteenth(line.rule)) {
      bases.thirteenth += line.value;
      continue;
    }
    bases.inss += info.inss ? line.value : 0;
    bases.taxable += info.irrf ? line.value : 0;
    bases.fgts += info.fgts ? line.value : 0;
  }
  bases.inss = RoundValor(bases.inss);
  bases.taxable = RoundValor(bases.taxable);
  bases.fgts = RoundValor(bases.fgts);
  bases.thirteenth = RoundValor(bases.thirteenth);
  return bases;
}

// An INSS line of what `added` adds to a stored base, on the stored base up to the ceiling; answers its value.
double AddInssOn(Calculated& result, Rule rule, TDateTime competence, double stored_base, double added) {
  const Contract& contract = result.contract;
  const double inss =
      RoundValor(Inss(contract, competence, stored_base + added) - Inss(contract, competence, stored_base));
  result.Add(rule, inss, TopInssRate(contract, competence, stored_base + added), added);
  return inss;
}

// The 13th salary's stored base: the sum of its lines, else that of its INSS. The INSS line's base is the
// contribution salary, held to the ceiling, so it is the whole 13th only below it.
double ThirteenthBase(const StoredOf& stored) {
  double base = 0;
  for (const Rule rule : kThirteenthItems) base += stored(rule).value;
  return base != 0 ? RoundValor(base) : stored(Rule::kThirteenthInss).base;
}

// The 13th salary's income tax, taxed apart: worked on the whole 13th (the stored one with what the agreement adds,
// less their INSS and the alimony that the termination and the supplement took of the 13th), less what was withheld
// from it. The line's base is what the supplement adds to the stored base, so that the year's 13th bases, summed over
// the termination and its supplements, count the 13th once; so is what the whole took off for dependants beyond what
// the termination's tax took, which a 13th can take only up to what its INSS and alimony leave of it.
struct ThirteenthAdded {
  double whole = 0;  // the stored 13th with what the supplement adds
  double stored = 0;
  double inss = 0;     // that the supplement adds
  double alimony = 0;  // that the supplement takes of the 13th
};
void AddThirteenthTax(Calculated& result, const StoredOf& stored, const Agreement& agreement,
                      const ThirteenthAdded& added) {
  const Contract& contract = result.contract;
  const StoredLine stored_inss = stored(Rule::kThirteenthInss);
  const double stored_alimony = stored(Rule::kThirteenthAlimony).value;
  const IncomeTax whole =
      Irrf(contract, agreement.payment, RoundValor(added.whole), RoundValor(stored_inss.value + added.inss),
           result.dependants, IncomeTaxKind::kThirteenth, RoundValor(stored_alimony + added.alimony));
  const IncomeTax before = Irrf(contract, agreement.termination_payment, added.stored, stored_inss.value,
                                IncomeTaxDependants(contract.company, contract.contract, agreement.termination_payment),
                                IncomeTaxKind::kThirteenth, stored_alimony);
  const StoredLine withheld = stored(Rule::kThirteenthIrrf);
  const double tax = std::max(0.0, RoundValor(whole.tax - withheld.value));
  const double base = RoundValor(whole.base - withheld.base);
  if (base > 0 || tax > 0) {
    result.lines.push_back({.rule = Rule::kThirteenthIrrf, .value = tax, .refer = whole.rate, .base = base});
  }
  result.thirteenth_dependants = std::max(0.0, RoundValor(whole.dependants - before.dependants));
}

// FGTS on the items, and the fine on all that the agreement deposits at the rate of the termination's fine.
void AddFgts(Calculated& result, const Calculated& revalued, const ItemBases& bases, double months_fgts) {
  const double rate = result.contract.FgtsRate();
  const double fgts = RoundValor(bases.fgts * rate / 100);
  const double thirteenth = RoundValor(bases.thirteenth * rate / 100);
  result.Add(Rule::kFgts, fgts, rate, bases.fgts);
  result.Add(Rule::kThirteenthFgts, thirteenth, rate, bases.thirteenth);
  for (const Line& line : revalued.lines) {
    if (line.rule != Rule::kFgtsFine) continue;
    const double deposits = RoundValor(months_fgts + fgts + thirteenth);
    result.Add(Rule::kFgtsFine, RoundValor(deposits * line.refer / 100), line.refer, deposits);
  }
}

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
  result.twelfth_months = revalued.twelfth_months;
  AddRevaluedItems(result, revalued, stored);
  const ItemBases bases = BasesOf(result);
  MonthsAdded months = MonthDifferences(contract, agreement);
  result.agreement_months = std::move(months.months);
  // Alimony of a share of the pay falls on the raise paid late as on any pay: its share of what the items and the
  // months add, split as the termination's. A fixed amount is a month's, which the termination took.
  const AlimonyDeductions alimony = AddTerminationAlimony(
      result, events, agreement.payment,
      {.other_earnings = EarningsOfMonths(result.agreement_months, events),
       .month_taxable = RoundValor(months.taxable + bases.taxable),
       .thirteenth = bases.thirteenth,
       .vacation = result.Sum({Rule::kDueVacation, Rule::kDueVacationAverage, Rule::kDueVacationThird,
                               Rule::kDueVacationDouble, Rule::kDueVacationDoubleThird, Rule::kProportionalVacation,
                               Rule::kProportionalVacationAverage, Rule::kProportionalVacationThird}),
       .fixed_amounts = false});

  // INSS on the termination's stored bases, the month's and the 13th's apart. The month's is that of the whole
  // competence, which the vacation of the month and its other payrolls join.
  const TDateTime date = agreement.termination;
  const double month_before = OtherInssOfCompetence(contract, date, events).base;
  const double inss =
      AddInssOn(result, Rule::kInss, date, RoundValor(month_before + stored(Rule::kInss).base), bases.inss);
  const double thirteenth_base = ThirteenthBase(stored);
  const double thirteenth_inss = AddInssOn(result, Rule::kThirteenthInss, date, thirteenth_base, bases.thirteenth);

  // Income tax in the month of payment, on what the months and the items add, less the alimony of its taxable part;
  // the 13th's exclusively.
  result.dependants = IncomeTaxDependants(contract.company, contract.contract, agreement.payment);
  result.AddTax(Rule::kIrrf,
                Irrf(contract, agreement.payment, RoundValor(months.taxable + bases.taxable),
                     RoundValor(months.inss + inss), result.dependants, IncomeTaxKind::kMonthly, alimony.month));
  if (bases.thirteenth > 0) {
    AddThirteenthTax(result, stored, agreement,
                     {.whole = thirteenth_base + bases.thirteenth,
                      .stored = thirteenth_base,
                      .inss = thirteenth_inss,
                      .alimony = alimony.thirteenth});
  }
  if (StartOfTheMonth(agreement.payment) == StartOfTheMonth(agreement.termination_payment)) {
    messages.AddAviso("O imposto de renda do complemento não soma o da rescisão, paga no mesmo mês.", contract.company,
                      contract.contract);
  }
  AddFgts(result, revalued, bases, months.fgts);
  if (result.lines.empty() && result.agreement_months.empty()) {
    messages.AddAviso(Format("O dissídio %d não acrescenta nada à rescisão.", agreement.code), contract.company,
                      contract.contract);
  }
  return result;
}

}  // namespace standalone::payroll
