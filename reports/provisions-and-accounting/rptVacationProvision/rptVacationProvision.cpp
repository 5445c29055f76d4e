#include <array>

#include "reports/provisions-and-accounting/provisions/provision_statement.h"

namespace {

constexpr int kValues = 29;
constexpr int kGroups = 6;
constexpr int kPreviousValues = 5;

// The main query's columns of V6 to V29: adjustment, month, balance, paid and the difference on payment.
constexpr const char* kRowColumns[] = {
    "Ajuste",      "Ajuste1Terc",      "AjusteInss",      "AjusteFgts",      "AjustePIS",
    "Mes",         "Mes1Terc",         "MesINSS",         "MesFGTS",         "MesPIS",
    "Saldo",       "Saldo1Terc",       "SaldoINSS",       "SaldoFGTS",       "SaldoPIS",
    "FeriasPagas", "FeriasPagas1Terc", "FeriasPagasInss", "FeriasPagasFgts", "FeriasPagasPis",
    "DiferPgto",   "DiferPgtoInss",    "DiferPgtoFgts",   "DiferPgtoPis"};
// The previous balance of an accrual year, as ProvisaoFerias05 gives it.
constexpr const char* kPreviousColumns[] = {"Saldo", "Saldo1Terc", "SaldoInss", "SaldoFgts", "SaldoPis"};

// The vacation provision of a month, for each open accrual year: the balance before, the adjustment, the month's
// provision, the balance, the vacation paid and the difference on payment, each with its third, INSS, FGTS and PIS.
class TrptVacationProvision final : public ProvisionStatement {
 public:
  explicit TrptVacationProvision(TkolReport& report)
      : ProvisionStatement(
            report,
            {.employee_order = "pStep1", .company_order = "pStep2", .by_accrual_year = true, .indented_totals = true}) {
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { Run(); }

 private:
  struct LevelTotals {
    std::array<double, kValues + 1> values{};
    std::array<double, kGroups + 1> groups{};
    int employees = 0;
    int twelfths = 0;
  };

  void Start() override {
    competence_ = StrToDate(RepParam("pCompet"));
    totals_.assign(LevelCount(), {});
  }

  void PrintRow() override {
    for (int i = 1; i <= kValues; ++i) SetValues("D" + IntToStr(i), "0,00");
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), "0,00");
    std::array<double, kValues + 1> v{};
    std::array<double, kGroups + 1> s{};
    CarregarSQL(previous_, "ProvisaoFerias05",
                TParams{{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                        {"pCodigoFuncContr", Column("CodigoFuncContr").AsInteger()},
                        {"pDataInicial", DateOf(Column("DataInicial").AsDateTime())},
                        {"pCompet", DateOf(competence_)}});
    previous_.First();
    if (!previous_.IsEmpty()) {
      for (int i = 1; i <= kPreviousValues; ++i) {
        v[i] = previous_[kPreviousColumns[i - 1]].AsFloat();
        SetValues("D" + IntToStr(i), Amount(v[i]));
        s[1] += v[i];
      }
    }
    for (int i = 0; i < static_cast<int>(std::size(kRowColumns)); ++i) v[6 + i] = AmountOf(kRowColumns[i]);
    for (int i = 6; i <= 10; ++i) s[2] += v[i];
    for (int i = 11; i <= 15; ++i) s[3] += v[i];
    for (int i = 16; i <= 20; ++i) s[4] += v[i];
    for (int i = 21; i <= 25; ++i) s[5] += v[i];
    for (int i = 26; i <= 29; ++i) s[6] += v[i];
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), Amount(s[i]));
    SetValues("pRemuneracao", Amount(AmountOf("SalBase") + AmountOf("Adicional") + AmountOf("MediaHoraExtra") +
                                     AmountOf("MediaValorVar")));
    if (Type() == 1) RepPrintSection(kDetail);

    // An employee with several accrual years counts once, as long as the years follow one another.
    const std::string employee = FormatFloat("0000", Column("CodigoEmpresa").AsInteger()) +
                                 FormatFloat("000000", Column("CodigoFuncContr").AsInteger());
    const int new_employee = employee != last_employee_ ? 1 : 0;
    for (LevelTotals& level : totals_) {
      for (int i = 1; i <= kValues; ++i) level.values[i] += v[i];
      for (int i = 1; i <= kGroups; ++i) level.groups[i] += s[i];
      level.employees += new_employee;
      level.twelfths += Column("Avos").AsInteger();
    }
    last_employee_ = employee;
  }

  void WriteTotals(int level) override {
    LevelTotals& totals = totals_[level];
    for (int i = 1; i <= kValues; ++i) SetValues("D" + IntToStr(i), Amount(totals.values[i]));
    SetValues("X0", IntToStr(totals.employees));
    SetValues("X1", IntToStr(totals.twelfths));
    for (int i = 1; i <= kGroups; ++i) SetValues("T" + IntToStr(i), Amount(totals.groups[i]));
    totals = {};
  }

  TDateTime competence_;
  std::vector<LevelTotals> totals_;
  TDataSet previous_;
  std::string last_employee_;
};

}  // namespace

REGISTER_REPORT(TrptVacationProvision)
