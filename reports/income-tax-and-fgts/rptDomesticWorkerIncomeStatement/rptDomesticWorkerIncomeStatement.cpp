/*
 * Prints a statement per domestic worker contract: one line for each guide, a vacation line when
 * there is one, then the totals and a page end. The guides are sorted by company, worker and date,
 * and a change of company or contract closes one worker and starts the next. For each guide, Walk
 * first loads the employer and the minimum-wage figures into members, which PrintGuide then reads
 * while adding to a Totals record. Vacation thirds are taken out of the monthly bases and come
 * back as a line of their own when the worker is closed.
 */
#include "host/host.h"

namespace {

// Section numbers for RepPrintSection. The guide line section also serves the vacation third, and
// the rule, despite its higher number, is printed before the totals.
constexpr int kEmployeeHeader = 8;
constexpr int kGuideLine = 9;
constexpr int kTotals = 10;
constexpr int kClosing = 11;
constexpr int kRuleAboveTotals = 12;

constexpr char kLineAmount[] = "#,##0.00";
constexpr char kTotalAmount[] = "###,##0.00";

// The employer's rate before the domestic workers' contribution was reduced, in per cent.
constexpr double kRateBeforeReduction = 12;
constexpr char kReductionDay[] = "01/10/2015";
// From this year on the user gives the rate.
constexpr int kFirstYearOfTypedRate = 2015;
constexpr double kMostRate = 100;

constexpr int kByCompetence = 1;
constexpr int kThirteenthGuide = 6;
// Within this much, the 13th salary's base is the contribution salary itself.
constexpr double kThirteenthTolerance = 0.03;
constexpr int kRegisteredByCpf = 1;
constexpr int kRegisteredByCnpj = 2;

// The minimum wage (total 5015) of a month's payroll, and of the 13th salary with its twelfths (total 5043).
constexpr char kMonthlyPay[] = R"(
select P.COMPET, C.VALOREVENTO
from PERIODOCALCULO P
join CALCULOEVENTO C on C.CODIGOPERCALCULO = P.CODIGOPERCALCULO and C.CODIGOEMPRESA = P.CODIGOEMPRESA
where P.CODIGOEMPRESA = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr
  and P.COMPET between :pDataIni and :pDataFim and P.CODIGOTIPOCALC = 1 and C.CODIGOEVENTO = %s
order by P.COMPET)";
// Matches a single date instead of a month's span, so it finds only periods whose COMPET is
// exactly the day passed, which PrintVacationThird gives as the first of the month.
constexpr char kMonthlyPayOfCompetence[] = R"(
select P.COMPET, C.VALOREVENTO
from PERIODOCALCULO P
join CALCULOEVENTO C on C.CODIGOPERCALCULO = P.CODIGOPERCALCULO and C.CODIGOEMPRESA = P.CODIGOEMPRESA
where P.CODIGOEMPRESA = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr
  and P.COMPET = :pCompet and P.CODIGOTIPOCALC = 1 and C.CODIGOEVENTO = %s
order by P.COMPET)";
// Joins two events of the same calculation: CS gives the number of twelfths and CE the amount. The
// first %s is the event of the twelfths and the second that of the amount; if either event is
// absent there is no row.
constexpr char kThirteenthPay[] = R"(
select P.COMPET, CE.VALOREVENTO, CS.ReferEvento
from PERIODOCALCULO P
join CALCULOEVENTO CE on CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO and CE.CODIGOEMPRESA = P.CODIGOEMPRESA
join (select CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, ReferEvento from CalculoEvento
      where CodigoEvento = %s) CS
  on CS.CodigoEmpresa = CE.CodigoEmpresa and CS.CodigoPerCalculo = CE.CodigoPerCalculo
  and CS.CodigoFuncContr = CE.CodigoFuncContr
where CE.CODIGOEMPRESA = :pCodigoEmpresa and CE.CodigoFuncContr = :pCodigoFuncContr
  and P.COMPET between :pDataIni and :pDataFim and P.CODIGOTIPOCALC in (21,23) and CE.CODIGOEVENTO = %s
order by P.COMPET)";
constexpr int kMinimumWage = 5015;
constexpr int kThirteenthTwelfths = 5043;

// The vacation third of each month's payslips, which the monthly guide's base includes.
constexpr char kDiscounts[] = R"(
select CE.CodigoEmpresa, CE.CodigoFuncContr, PC.Compet, CE.ValorEvento, PC.CodigoTipoCalc, PC.DataInicialFolha,
  PC.DataFinalFolha
from CalculoEvento CE
join Evento E on E.CodigoEvento = CE.CodigoEvento
join PeriodoCalculo PC on PC.CodigoPerCalculo = CE.CodigoPerCalculo and PC.CodigoEmpresa = CE.CodigoEmpresa
where E.CodigoEstrut = '03.02.50.01' %s
%s order by 1, 2, 3 )";

// The employer: its establishment, and the partner who answers for its registration, when one is named.
constexpr char kEmployer[] = R"(
select F.NOMEESTAB, F.INSCRFEDERAL, F.TIPOINSCR, S.INSCRFEDERAL as INSCRSOCIO
from ESTAB F
left join CFGEMPRESAKOV CEG on CEG.CODIGOEMPRESA = F.CODIGOEMPRESA
left join SOCIO S on S.CODIGOEMPRESA = CEG.CODIGOEMPRESA and S.CODIGOSOCIO = CEG.SOCIORESPCNPJ
where F.CODIGOEMPRESA = :pCodigoEmpresa and F.CODIGOESTAB = :pCodigoEstab)";

// The first payment in the year of the employee's vacation receipts, not those that a termination keeps of the years
// due that it paid (type 3).
constexpr char kVacationPayment[] = R"(
select Min(RF.DataPgto) as DataPgto
from PeriodoAquis PA
join ReciboFerias RF on RF.CodigoEmpresa = PA.CodigoEmpresa and RF.CodigoFuncContr = PA.CodigoFuncContr
  and RF.DataInicial = PA.DataInicial
where PA.CodigoEmpresa = :pCodigoEmpresa and PA.CodigoFuncContr = :pCodigoFuncContr and RF.TipoRecibo is not 3
  and extract(year from RF.DataPgto) = %s)";

// What an employee's lines add up to.
struct Totals {
  double pay = 0;           // T11: the minimum wage of the lines
  double base = 0;          // T12: the contribution bases
  double contribution = 0;  // T13
  double excess = 0;        // T14: the contribution above that on the minimum wage
  double discounts = 0;     // DS: the vacation thirds taken from the monthly bases
  double vacation = 0;      // V: the contribution on those thirds
};

// For each domestic worker, the year's guides with the employer's contribution and how much of it lies above the
// contribution on the minimum wage, the vacation third, and the totals.
class TrptDomesticWorkerIncomeStatement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // From the year of the reduced rate on, the user gives the rate, which must be below 100 per cent.
  void DepoisConfigurar() override { ApplyChangeRules({"pAnoBase"}); }
  // Works from what is typed in the editors at that moment, whichever parameter changed. The rate
  // field is cleared and locked for years before 2015, and opened and made mandatory from 2015 on.
  void DoParamChange(TkevParamItem& /*item*/) override {
    TkevParamItem* rate = ParamUnCheck("pAliquota");
    TnFraControle* editor = Params().EdFindFieldControl("pAliquota");
    if (rate == nullptr || editor == nullptr) return;
    // A missing or unreadable base year becomes day zero, which falls in 1899, so it locks the
    // rate as an early year does.
    if (YearOf(TypedBaseYear()) < kFirstYearOfTypedRate) {
      editor->Clear();
      Params().EdEnabledField("pAliquota", false);
      Params().EdRequiredField("pAliquota", false);
      return;
    }
    Params().EdEnabledField("pAliquota", true);
    Params().EdRequiredField("pAliquota", true);
    // 99.99 passes and 100 is refused. Text that is not a number counts as 0 and raises nothing
    // here.
    if (StrToFloatDef(Trim(editor->GetAsString()), 0) >= kMostRate) throw EnParam(*rate, "Valor Maximo 99.99");
  }

  void ImprimirInterno() override {
    CarregarParametros();
    if (DataSet().IsEmpty()) return;
    TDataSet discounts = ExecutarSQL(Format(kDiscounts, SelectionOf("CE.CodigoEmpresa", "pCodigoEmpresa"),
                                            SelectionOf("CE.CodigoFuncContr", "pCodigoFuncContr")));
    // FindKey in PrintGuide passes company, contract and competence in this same order.
    discounts.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Compet");
    // Without a readable choice the report goes by competence.
    by_competence_ = StrToIntDef(RepParam("pUtilizar"), 1) == kByCompetence;
    SetValues("R1", by_competence_ ? "Mês (Competência GPS)" : "Mês (Vencimento GPS)");
    SetValues("pAno", YearOf(base_year_));
    TDataSet& guides = DataSet();
    // The contract follows the name in the index, so two workers with the same name in a company
    // do not get their guides mixed. The date comes last, which puts each worker's lines in time
    // order.
    const std::string index =
        std::string("CodigoEmpresa;") +
        (StrToIntDef(RepParam("oStep_1"), 1) == 0 ? "CodigoFuncContr;" : "NomeFunc;CodigoFuncContr;") +
        (by_competence_ ? "DataLctoCtr;" : "DataVencimento;");
    if (!SameText(guides.IndexFieldNames(), index)) guides.SetIndexFieldNames(index);
    Walk(guides, discounts);
  }

 private:
  static TDateTime ZeroDate() { return TDateTime(0); }

  // Reads the editor's text as a date, of which the callers use only the year.
  TDateTime TypedBaseYear() const {
    TnFraControle* editor = Params().EdFindFieldControl("pAnoBase");
    return editor == nullptr ? ZeroDate() : StrToDateDef(editor->GetAsString(), ZeroDate());
  }

  // The rate is 12 when the report has no rate field. A cleared field gives 0, which has no effect
  // on days before the reduction, where RateOn does not look at rate_.
  void CarregarParametros() {
    base_year_ = TypedBaseYear();
    TnFraControle* rate = ParamUnCheck("pAliquota") ? Params().EdFindFieldControl("pAliquota") : nullptr;
    rate_ = rate != nullptr ? StrToFloatDef(rate->GetAsString(), 0) : kRateBeforeReduction;
  }

  // A blank parameter adds no condition, so the query then covers all companies or contracts.
  // Otherwise the text continues a where clause already begun.
  std::string SelectionOf(const char* column, const char* parameter) const {
    const std::string selection = RepParam(parameter);
    return Trim(selection).empty() ? "" : FilterInterval(column, selection);
  }

  // Gives per cent, so callers divide by 100. With 8 typed, 30/09/2015 still gives 12 and
  // 01/10/2015 already gives 8.
  double RateOn(TDateTime day) const { return day < StrToDate(kReductionDay) ? kRateBeforeReduction : rate_; }

  void Walk(TDataSet& guides, TDataSet& discounts) {
    Totals totals;
    int done = 0;
    const int count = guides.RecordCount();
    guides.First();
    while (!guides.Eof()) {
      const Variant company = guides["CodigoEmpresa"].Value();
      const Variant contract = guides["CodigoFuncContr"].Value();
      // The wage queries go by the month of DataLctoCTR in both modes, even when the lines are
      // dated by due date.
      const TDateTime competence = StartOfTheMonth(guides["DataLctoCTR"].AsDateTime());
      // Loaded again for each guide, because the establishment is a column of the guide and not of
      // the contract.
      CarregarSQL(employer_, kEmployer, VariantArray{company, guides["CodigoEstab"].Value()});
      // Shared by both wage queries, and spans the first to the last day, so a period dated
      // anywhere in the month is found.
      const TParams month{{"pCodigoEmpresa", company},
                          {"pCodigoFuncContr", contract},
                          {"pDataIni", competence},
                          {"pDataFim", EndOfTheMonth(competence)}};
      CarregarSQL(monthly_pay_, Format(kMonthlyPay, ValorParaSQL(kMinimumWage)), month);
      CarregarSQL(thirteenth_, Format(kThirteenthPay, ValorParaSQL(kThirteenthTwelfths), ValorParaSQL(kMinimumWage)),
                  month);
      SetValues("pNomeEmpresa", employer_["NOMEESTAB"].AsString());
      const int kind = employer_["TIPOINSCR"].AsInteger();
      // Any other kind of registration prints the responsible partner's number. That partner comes
      // from a left join, so there may be none.
      SetValues("pInscrFed", (kind == kRegisteredByCpf || kind == kRegisteredByCnpj)
                                 ? employer_["INSCRFEDERAL"].AsString()
                                 : employer_["INSCRSOCIO"].AsString());
      SetValues("pLocalMunicipio", guides["NomeMunic"].AsString());
      SetValues("pLocalUF", guides["SiglaEstado"].AsString());
      // The test on done covers the first guide, when there is no earlier worker to compare with.
      if (done == 0 || company != previous_company_ || contract != previous_contract_) RepPrintSection(kEmployeeHeader);
      previous_company_ = company;
      previous_contract_ = contract;
      PrintGuide(guides, discounts, totals);
      RepShowProgress(++done, count);
      guides.Next();
      // The company and contract were copied before Next, so they still name the finished worker
      // here, even past the last row.
      const bool same_employee =
          !guides.Eof() && guides["CodigoEmpresa"].Value() == company && guides["CodigoFuncContr"].Value() == contract;
      if (same_employee) continue;
      // Gets the copies because the guides' cursor already stands on the next worker or at the
      // end.
      CloseEmployee(company, contract, totals);
      totals = Totals{};
    }
  }

  // The reference date and the competence of a guide.
  TDateTime ReferenceOf(const TDataSet& guide) const {
    // This date picks the rate and is the one shown on the line.
    return by_competence_ ? guide["DataLctoCTR"].AsDateTime() : guide["DataVencimento"].AsDateTime();
  }
  TDateTime CompetenceOf(const TDataSet& guide) const {
    // By due date, the competence is taken as the month before: a guide due on 07/11/2015 belongs
    // to 01/10/2015, though its line shows 11/2015. It is used to find the vacation third.
    return by_competence_ ? StartOfTheMonth(guide["DataLctoCTR"].AsDateTime())
                          : StartOfTheMonth(IncMonth(guide["DataVencimento"].AsDateTime(), -1));
  }

  // The 13th salary's share of the minimum wage: a twelfth for each month that it paid.
  double CalcularAvo13(const TDataSet& guide) {
    // With a minimum wage of 880 and 6 twelfths the share is 880 / 12 * 6 = 440.
    double share = Dividir(thirteenth_["VALOREVENTO"].AsFloat(), 12) * thirteenth_["ReferEvento"].AsFloat();
    const double base = guide["ValorSalContrib"].AsFloat();
    // With a base of 440.02 the difference of 0.02 is within the tolerance, so the share becomes
    // 440.02 and no stray cents are left over.
    if (std::abs(share - base) < kThirteenthTolerance) share = base;
    // Kept for DescontarAvo13, which therefore has to run after this method and for the same
    // guide.
    thirteenth_base_ = share;
    return share;
  }

  double DescontarAvo13(double contribution, TDateTime reference) const {
    // At 8 per cent, a contribution of 96 with a share of 440 leaves 96 - 35.20 = 60.80. A
    // negative rest becomes 0.
    const double rest = contribution - thirteenth_base_ * RateOn(reference) / 100;
    return rest > 0 ? rest : 0;
  }

  void PrintGuide(const TDataSet& guide, TDataSet& discounts, Totals& totals) {
    const TDateTime reference = ReferenceOf(guide);
    const bool thirteenth = guide["TipoGPS"].AsInteger() == kThirteenthGuide;
    const double rate = RateOn(reference) / 100;
    // FindKey moves the cursor to the matching month, and only then is the amount read. Without a
    // match nothing is taken off.
    const double discount =
        discounts.FindKey({guide["CodigoEmpresa"].Value(), guide["CodigoFuncContr"].Value(), CompetenceOf(guide)})
            ? RoundValor(discounts["VALOREVENTO"].AsFloat(), 2)
            : 0;
    const double minimum_wage = monthly_pay_["VALOREVENTO"].AsFloat();
    SetValues("R10",
              thirteenth ? "13º Sal/" + FormatDateTime("yyyy", reference) : FormatDateTime("mm/yyyy", reference));
    const double share = CalcularAvo13(guide);
    const double pay = thirteenth ? share : minimum_wage;
    SetValues("R12", FormatFloat(kLineAmount, pay));
    totals.pay += pay;
    // Only monthly guides lose the vacation third: 1600 with a third of 400 leaves a base of 1200,
    // while a 13th salary guide keeps its base whole.
    const double base = thirteenth ? guide["ValorSalContrib"].AsFloat() : guide["ValorSalContrib"].AsFloat() - discount;
    SetValues("R11", FormatFloat(kLineAmount, base));
    totals.base += base;
    // Rounded to cents before it is added, so the total equals the sum of the printed lines. A
    // base of 1200 at 8 per cent gives 96.
    const double contribution = RoundValor(base * rate, 2);
    SetValues("R13", FormatFloat(kLineAmount, contribution));
    totals.contribution += contribution;
    // For a month with a contribution of 96 and a minimum wage of 880, the excess is 96 - 70.40 =
    // 25.60.
    const double excess = contribution - rate * minimum_wage;
    if (excess > 0) {
      const double shown = thirteenth ? DescontarAvo13(contribution, reference) : excess;
      SetValues("R14", FormatFloat(kLineAmount, shown));
      totals.excess += shown;
    } else {
      // A month whose contribution does not exceed that on the minimum wage shows 0.00 and takes
      // nothing off the total.
      SetValues("R14", FormatFloat(kLineAmount, 0.0));
    }
    if (!thirteenth) {
      // Sets aside the contribution on the third at this guide's own rate, for instance 400 at 8
      // per cent = 32. PrintVacationThird adds it back when the worker is closed.
      totals.vacation += RoundValor(discount * rate, 2);
      totals.discounts += discount;
    }
    RepPrintSection(kGuideLine);
  }

  void CloseEmployee(const Variant& company, const Variant& contract, Totals& totals) {
    // Has to come before the totals are set, since the vacation line adds to them. Without any
    // vacation contribution the line is left out.
    if (totals.vacation > 0) PrintVacationThird(company, contract, totals);
    SetValues("T11", FormatFloat(kTotalAmount, totals.pay));
    SetValues("T12", FormatFloat(kTotalAmount, totals.base));
    SetValues("T13", FormatFloat(kTotalAmount, totals.contribution));
    SetValues("T14", FormatFloat(kTotalAmount, totals.excess > 0 ? totals.excess : 0.0));
    RepPrintSection(kRuleAboveTotals);
    RepPrintSection(kTotals);
    RepPrintSection(kClosing);
    RepEndOfPage();
  }

  // The contribution on the vacation thirds, less that on a third of the minimum wage of the month of the vacation.
  void PrintVacationThird(const Variant& company, const Variant& contract, Totals& totals) {
    // Min without grouping returns one row even when no receipt qualifies, and the date in it is
    // then null.
    const TDataSet paid = ExecutarSQL(Format(kVacationPayment, IntToStr(YearOf(base_year_))),
                                      TParams{{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}});
    // Cut to the first of the month because the next query compares COMPET for equality. RateOn
    // gets this same day, so the rate follows the month of payment.
    const TDateTime month = StartOfTheMonth(paid["DataPgto"].AsDateTime());
    const TDataSet pay =
        ExecutarSQL(Format(kMonthlyPayOfCompetence, ValorParaSQL(kMinimumWage)),
                    TParams{{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pCompet", month}});
    const double minimum_wage = pay["VALOREVENTO"].AsFloat();
    SetValues("R10", "1/3 Ferias");
    SetValues("R12", FormatFloat(kLineAmount, minimum_wage));
    totals.pay += minimum_wage;
    SetValues("R11", FormatFloat(kLineAmount, totals.discounts));
    // Puts back into the base what PrintGuide took off month by month, as the contribution below
    // does for its own total.
    totals.base += totals.discounts;
    SetValues("R13", FormatFloat(kLineAmount, totals.vacation));
    totals.contribution += totals.vacation;
    // With 32 of contribution, a minimum wage of 880 and 8 per cent, the part on a third is
    // 23.4667, rounded to 23.47, which leaves 8.53. A negative rest prints as 0.00 and does not
    // lower the total.
    const double rest = totals.vacation - RoundValor(minimum_wage / 3 * RateOn(month) / 100, 2);
    SetValues("R14", FormatFloat(kLineAmount, rest > 0 ? rest : 0.0));
    if (rest > 0) totals.excess += rest;
    RepPrintSection(kGuideLine);
  }

  TDateTime base_year_;
  // In per cent, and used only for days from the reduction on.
  double rate_ = kRateBeforeReduction;
  bool by_competence_ = true;
  // The 13th salary share of the latest guide, written by CalcularAvo13.
  double thirteenth_base_ = 0;
  // The worker of the guide printed last, which decides whether a new header is due.
  Variant previous_company_;
  Variant previous_contract_;
  // This and the two data sets below hold the figures of the current guide only; Walk refills them
  // before each PrintGuide.
  TDataSet employer_;
  TDataSet monthly_pay_;
  TDataSet thirteenth_;
};

}  // namespace

REGISTER_REPORT(TrptDomesticWorkerIncomeStatement)
