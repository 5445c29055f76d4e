/*
 * Builds the monthly 13th-salary provision statement on top of ProvisionStatement, whose Run()
 * ImprimirInterno starts. Start fixes the month before and sizes the totals, PrintRow works out
 * one contract's 31 values and 9 group sums and adds them to every total level, and WriteTotals
 * prints a level and clears it. PrintRow depends on state left by the rows before it: the balances
 * and FGTS advances loaded last, and the last contract seen.
 */
#include <array>

#include "reports/provisions-and-accounting/provisions/provision_statement.h"

namespace {

// Values are numbered from 1, as the fields C1 to C31 are: 1-4 balance before, 5-8 adjustments,
// 9-12 the month, 13-16 balance, 17-20 paid, 21-23 indemnified (which has no INSS), 24-25 the
// month's advances, 26-29 payment differences, 30-31 earlier advances.
constexpr int kValues = 31;
constexpr int kGroups = 9;
constexpr char kAdvancePattern[] = "#,##0.00";

// The employee's 13th-salary payrolls of the year (the final payment and its difference).
constexpr char kYearCalculationsSql[] =
    "select PC.CODIGOPERCALCULO from PERIODOCALCULO PC join FUNCPERCALCULO FPC on PC.CODIGOEMPRESA=FPC.CODIGOEMPRESA "
    "and PC.CODIGOPERCALCULO=FPC.CODIGOPERCALCULO where PC.CODIGOEMPRESA=:pCODIGOEMPRESA and "
    "FPC.CodigoFuncContr=:pCodigoFuncContr and PC.CODIGOTIPOCALC in (21, 23) and  extract(year from PC.COMPET) = "
    "extract(year from cast(:pCOMPET as Date)) ";
// Each employee's balance of a month; one who left before it, that of the month of leaving.
constexpr char kPreviousBalanceSql[] =
    "select p.codigoempresa, p.CodigoFuncContr, p.saldo, p.saldoinss, p.saldofgts, p.saldopis, p.adiant, p.adiantfgts "
    "from provisao13 p join funccontrato f  on f.codigoempresa = p.codigoempresa and f.codigofunccontr = "
    "p.codigofunccontr where p.codigoempresa = :codigoempresa and p.compet = :compet and ((f.datadem is null) or "
    "{TIMESTAMPADD(DAY, - {EXTRACT(DAY, f.datadem)} + 1, f.datadem)} > p.compet) order by 1, 2, 3";
// The FGTS of the year's advances, month by month, of those still employed in each month.
constexpr char kFgtsAdvancesSql[] =
    "select sum(P.AdiantFGTS) AdiantFGTS ,P.COMPET ,P.CodigoFuncContr from PROVISAO13 P join FUNCIONARIO F on "
    "P.CODIGOEMPRESA = F.CODIGOEMPRESA and P.CodigoFuncContr = F.CodigoFuncContr where P.CodigoEmpresa = "
    ":CodigoEmpresa and P.Compet between :pCompetIni and :pCompetFim and ((extract(month from F.DataDem) <> "
    "extract(month from P.Compet) and extract(year from F.DataDem) = extract(year from P.Compet))or f.datadem is "
    "null) Group by P.COMPET, P.CodigoFuncContr having sum(P.AdiantFGTS) <> 0 order by P.CodigoFuncContr, P.COMPET";

// `month` must be the first day of a month. The time of day is dropped before comparing, so 31
// March at 18:00 still counts as March; a null or zero date is in no month.
bool InMonth(const TField& date, TDateTime month) {
  if (date.IsNull() || date.AsDateTime().IsZero()) return false;
  const TDateTime day = DateOf(date.AsDateTime());
  return day >= month && day <= IncMonth(month) - 1;
}

// The 13th-salary provision of a month: for each contract the balance before, adjustments, the month's provision,
// the balance, what was paid and indemnified, advances and payment differences, each with its INSS, FGTS and PIS.
class TrptThirteenthProvision final : public ProvisionStatement {
 public:
  explicit TrptThirteenthProvision(TkolReport& report)
      : ProvisionStatement(report, {.employee_order = "poStep1",
                                    .company_order = "poStep2",
                                    .by_accrual_year = false,
                                    .indented_totals = false}) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { Run(); }

 private:
  // The running sums of one total level; entry 0 of both arrays is unused, so that the indexes
  // match the field numbers.
  struct LevelTotals {
    std::array<double, kValues + 1> values{};
    std::array<double, kGroups + 1> groups{};
    int rows = 0;
    double salaries = 0;
    int twelfths = 0;
  };

  void Start() override {
    const TDateTime competence = StartOfTheMonth(StrToDate(RepParam("pCompet")));
    // January has no month before it within the year: previous_ becomes kMinDate and no earlier
    // balances are read.
    has_previous_ = MonthOf(competence) != 1;
    previous_ = has_previous_ ? IncMonth(competence, -1) : kMinDate;
    totals_.assign(LevelCount(), {});
  }

  void PrintRow() override {
    const TDateTime month = StartOfTheMonth(Column("Compet").AsDateTime());
    const int company = Column("CodigoEmpresa").AsInteger();
    const int contract = Column("CodigoFuncContr").AsInteger();
    const bool admitted = InMonth(Column("DataAdm"), month);
    const bool dismissed = InMonth(Column("DataDem"), month);
    const bool complement = InMonth(Column("DataPgtoRescCompl"), month);
    CarregarSQL(calculations_, kYearCalculationsSql,
                TParams{{"pCodigoEmpresa", company}, {"pCompet", month}, {"pCodigoFuncContr", contract}});
    const bool thirteenth_paid = !calculations_.IsEmpty();
    const TDateTime dismissal = Column("DataDem").IsNull() ? TDateTime() : Column("DataDem").AsDateTime();
    // True for someone who left in the year of the month before, but earlier than that month. In a
    // June statement previous_ is 1 May: a dismissal on 10 March qualifies and has March's balance
    // looked up, while one on 10 May doesn't and uses May's.
    const bool left_before =
        !dismissal.IsZero() && YearOf(dismissal) == YearOf(previous_) && StartOfTheMonth(dismissal) < previous_;
    const double balance_fgts = AmountOf("SaldoFgts");
    const double advance_fgts = AmountOf("AdiantFgts");
    const bool settled = dismissed || complement || thirteenth_paid;

    // The advance is taken off a positive balance, 500 with an advance of 120 showing 380, except
    // in a December in which the contract is settled. A zero or negative balance shows unchanged.
    SetValues("pSaldoFGTS", FormatFloat(kAdvancePattern, (settled && MonthOf(month) == 12) || balance_fgts <= 0
                                                             ? balance_fgts
                                                             : balance_fgts - advance_fgts));
    std::array<double, 4> advances{AmountOf("Adiant"), 0, advance_fgts, 0};  // pAdiant, pAdiantAnt, FGTS, previous
    std::array<double, kValues + 1> v{};
    // C1 to C4 are written below only when an earlier balance is found, and WriteTotals uses the
    // same names, so without this reset a row could show figures left from another row or from a
    // total.
    for (int i = 1; i <= kValues; ++i) SetValues("C" + IntToStr(i), "0,00");
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), "0,00");

    // The balances of the month before, read once a company and month.
    const TDateTime asked = left_before ? StartOfTheMonth(dismissal) : previous_;
    // The month is compared as well as the company because an employee who left earlier asks for
    // another month; the next one still employed then brings the usual month back in.
    if (company != last_company_ || asked != last_asked_) {
      OpenFgtsAdvances(company);
      if (!has_previous_) {
        previous_balances_ = TDataSet();
      } else {
        CarregarSQL(previous_balances_, kPreviousBalanceSql, TParams{{"CodigoEmpresa", company}, {"Compet", asked}});
      }
    }
    last_company_ = company;
    last_asked_ = asked;
    // Without an earlier balance the whole advance counts as the month's own; for someone who left
    // before, there is none.
    v[24] = left_before ? 0 : AmountOf("Adiant");
    v[25] = left_before ? 0 : advance_fgts;
    // In January the dataset is an empty one that was never opened, hence the test of Active
    // before the search.
    const bool found = previous_balances_.Active() && previous_balances_.FindKey({company, contract});
    double previous_total = 0;
    if (found) {
      const TDataSet& before = previous_balances_;
      v[1] = before["Saldo"].AsFloat();
      v[2] = before["SaldoInss"].AsFloat();
      if (left_before) {
        v[3] = before["SaldoFgts"].AsFloat();
        advances = {0, 0, 0, 0};
      } else {
        // The advance is split into the part new since the month before and the part already
        // there: 800 now and 500 before give 300 in value 24 and 500 in value 30.
        v[24] = AmountOf("Adiant") - before["Adiant"].AsFloat();
        v[25] = advance_fgts - before["AdiantFgts"].AsFloat();
        v[30] = before["Adiant"].AsFloat();
        v[31] = before["AdiantFgts"].AsFloat();
        // The balance before is shown net of its FGTS advance here, whereas for someone who left
        // earlier it is taken whole.
        v[3] = before["SaldoFgts"].AsFloat() - before["AdiantFgts"].AsFloat();
        advances = {v[24], v[30], v[25], v[31]};
      }
      v[4] = before["SaldoPis"].AsFloat();
      // Has to come after value 3 is set and before C3 is written and the previous total added up,
      // so that both carry the corrected balance.
      CorrectByFgtsAdvances(contract, v[3]);
      for (int i = 1; i <= 4; ++i) SetValues("C" + IntToStr(i), Amount(v[i]));
      previous_total = v[1] + v[2] + v[3] + v[4];
    }
    SetValues("pAdiant", FormatFloat(kAdvancePattern, advances[0]));
    SetValues("pAdiantAnt", FormatFloat(kAdvancePattern, advances[1]));
    SetValues("pAdiantFGTS", FormatFloat(kAdvancePattern, advances[2]));
    SetValues("pAdiantFGTSAnt", FormatFloat(kAdvancePattern, advances[3]));

    const char* const amounts[] = {"Ajuste",  "AjusteInss", "AjusteFgts", "AjustePIS", "Mes",
                                   "MesINSS", "MesFGTS",    "MesPIS",     "Saldo",     "SaldoInss"};
    for (int i = 0; i < 10; ++i) v[5 + i] = AmountOf(amounts[i]);
    // Must be called before last_row_ takes this row's contract; otherwise each row would look
    // like a repeat of the one before it and FgtsBalance would take the wrong branch.
    v[15] = FgtsBalance(settled && !admitted, dismissed || complement, thirteenth_paid, month, found);
    last_row_ = {company, contract};
    const char* const others[] = {"SaldoPis",  "Pago",          "PagoInss",      "PagoFgts",
                                  "PagoPis",   "Indeniz",       "IndenizFgts",   "IndenizPis",
                                  "DiferPgto", "DiferPgtoInss", "DiferPgtoFgts", "DiferPgtoPis"};
    for (int i = 0; i < 8; ++i) v[16 + i] = AmountOf(others[i]);
    // Values 24 and 25, the month's advances, are already set, so the list jumps from 23 to 26.
    for (int i = 8; i < 12; ++i) v[26 + i - 8] = AmountOf(others[i]);

    std::array<double, kGroups + 1> t{};
    t[1] = found ? previous_total : 0;
    t[2] = v[5] + v[6] + v[7] + v[8];
    t[3] = v[9] + v[10] + v[11] + v[12];
    t[4] = v[13] + v[14] + v[15] + v[16];
    t[5] = v[17] + v[18] + v[19] + v[20];
    t[6] = v[21] + v[22] + v[23];
    t[7] = v[24] + v[25];
    t[8] = v[26] + v[27] + v[28] + v[29];
    t[9] = v[30] + v[31];
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), Amount(t[i]));
    SetValues("pRemuneracao", Amount(AmountOf("SalBase") + AmountOf("Adicional") + AmountOf("MediaHoraExtra") +
                                     AmountOf("MediaValorVar")));
    // Only the printing of the detail depends on pTipo; the row enters the totals below in either
    // case.
    if (RepParam("pTipo") == "1") RepPrintSection(kDetail);

    // Each row is added to every level directly, so no level is built from another and WriteTotals
    // can clear one without touching the rest.
    for (LevelTotals& level : totals_) {
      for (int i = 1; i <= kValues; ++i) level.values[i] += v[i];
      for (int i = 1; i <= kGroups; ++i) level.groups[i] += t[i];
      ++level.rows;
      level.salaries += AmountOf("ValorSal");
      level.twelfths += Column("Avos").AsInteger();
    }
  }

  // The FGTS balance: that of a contract whose 13th is settled in the month shows its advance's FGTS only in a
  // December that follows a row of another contract.
  double FgtsBalance(bool settled_not_admitted, bool left, bool thirteenth_paid, TDateTime month, bool found) {
    const double balance = AmountOf("SaldoFgts");
    const double advance = AmountOf("AdiantFgts");
    // A contract admitted in this same month also ends here, even if it is settled in it.
    if (!settled_not_admitted) return balance - advance;
    // For a settled contract, a balance remains only if a 13th payroll exists in the year, or if
    // the contract ended in the month with a positive balance.
    if (!((balance > 0 && left) || thirteenth_paid)) return 0;
    // A further row of the same contract directly after the first gets the full balance, without
    // the advance taken off again.
    if (last_row_ == std::pair{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()}) {
      return balance;
    }
    double fgts = balance - advance;
    // Gives back the advance of the month before: a balance of 400, an advance of 150 and an
    // earlier one of 100 make 400 - 150 + 100 = 350. It reads the row on which PrintRow's search
    // left previous_balances_, hence the test of `found`.
    if (MonthOf(month) == 12 && found && fgts_advances_.Active()) fgts += previous_balances_["AdiantFgts"].AsFloat();
    return fgts;
  }

  void OpenFgtsAdvances(int company) {
    // A statement of January or February has no earlier advance of the year.
    if (!has_previous_ || MonthOf(previous_) == 1) {
      fgts_advances_ = TDataSet();
      return;
    }
    // A June statement reads the advances from 1 January to 1 May.
    CarregarSQL(fgts_advances_, kFgtsAdvancesSql, {company, StartOfTheYear(previous_), previous_});
  }

  // The year's first two months with an FGTS advance decide a correction of the FGTS balance before.
  void CorrectByFgtsAdvances(int contract, double& fgts) {
    if (!fgts_advances_.Active()) return;
    fgts_advances_.SetFilter("CodigoFuncContr = " + ValorParaFiltro(contract));
    fgts_advances_.SetFiltered(true);
    // The query sorts by month within a contract, so the first row left by the filter is the
    // earliest advance. One made in January leaves the balance as it is.
    if (!fgts_advances_.IsEmpty() && MonthOf(fgts_advances_["COMPET"].AsDateTime()) != 1) {
      const double earlier = fgts_advances_["AdiantFGTS"].AsFloat();
      fgts_advances_.Next();
      const double now = fgts_advances_["AdiantFGTS"].AsFloat();
      if (earlier != 0 && now != earlier && now != 0) {
        // With 100 in March and 160 in April, a balance of 500 becomes 500 - (100 - 160) = 560.
        // Equal amounts, or a zero one, change nothing.
        fgts -= MonthOf(fgts_advances_["COMPET"].AsDateTime()) != 1 ? earlier - now : now;
      }
    }
    fgts_advances_.SetFiltered(false);
  }

  void WriteTotals(int level) override {
    LevelTotals& totals = totals_[level];
    for (int i = 1; i <= kValues; ++i) SetValues("C" + IntToStr(i), Amount(totals.values[i]));
    SetValues("X0", IntToStr(totals.rows));
    SetValues("X1", Amount(totals.salaries));
    SetValues("X2", IntToStr(totals.twelfths));
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), Amount(totals.groups[i]));
    // Cleared once written, so that the level's next group starts from zero.
    totals = {};
  }

  bool has_previous_ = false;
  TDateTime previous_;
  std::vector<LevelTotals> totals_;
  TDataSet calculations_;
  // Its cursor stays on the row found for the current contract until FgtsBalance has read it.
  TDataSet previous_balances_;
  TDataSet fgts_advances_;
  // The company and, below, the month for which the earlier balances were last loaded.
  int last_company_ = 0;
  TDateTime last_asked_;
  // Company and contract of the row handled last, by which FgtsBalance recognises a repeated
  // contract.
  std::pair<int, int> last_row_{0, 0};
};

}  // namespace

REGISTER_REPORT(TrptThirteenthProvision)
