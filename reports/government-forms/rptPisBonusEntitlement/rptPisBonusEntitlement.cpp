#include <algorithm>
#include <map>

#include "host/host.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kRegisteredMonths = 60;  // five years in PIS
constexpr int kLeastPaidDays = 30;     // of paid work in the base year
// The bonus of a base year is paid in the second year after it.
constexpr int kYearsToPayment = 2;

// The pay limit of a base year, which the office keeps: in minimum wages of each month (the rule before the payment of
// 2026), or in reais with the least that it may come to in minimum wages of the year of payment.
constexpr char kPayLimit[] = R"(
select SalariosMinimos, ValorLimite, PisoSalariosMinimos from AbonoSalarialLimite
where :pAno between AnoBaseInicial and AnoBaseFinal
order by AnoBaseInicial desc limit 1)";

// The minimum wage in force on a day, by the INSS table of a kind of contract.
constexpr char kMinimumWage[] = R"(
select W.SalarioMinimo from TipoContrato T
join TabelaINSSPer W on W.CodigoTabINSS = T.CodigoTabINSS and W.DataInicial <= :pData
where T.CodigoTipoContr = :pCodigoTipoContr
order by W.DataInicial desc limit 1)";

struct PayLimit {
  double minimum_wages = 0;  // each month's pay in minimum wages of the month, on average; 0 when in reais
  double amount = 0;
  double least_minimum_wages = 0;
};

// One month of pay of the base year.
struct PaidMonth {
  TDateTime competence;
  double pay = 0;
};

// The employees entitled to the PIS wage bonus of the base year, the calendar year before the issue date: registered
// in PIS for five years at its end, of a kind of contract that the RAIS declares, with 30 days of paid work in it at
// least, and paid on average, over the months that they were paid, within the limit of the year.
class TrptPisBonusEntitlement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const std::int64_t total = rows.RecordCount();
    const int base_year = YearOf(Variant(RepParam("pDataEmissao")).AsDateTime()) - 1;
    const std::string year = IntToStr(base_year);
    year_end_ = StrToDate("31/12/" + year);
    first_competence_ = StrToDate("01/01/" + year);
    last_competence_ = StrToDate("01/12/" + year);
    payment_year_start_ = EncodeDate(base_year + kYearsToPayment, 1, 1);
    limit_ = ReadPayLimit(base_year);
    std::int64_t done = 0;
    TDataSet pay;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      if (Entitled(pay)) RepPrintSection(kEmployeeLine);
      rows.Next();
      RepShowProgress(++done, total);
    }
  }

 private:
  static PayLimit ReadPayLimit(int base_year) {
    TDataSet row = ExecutarSQL(kPayLimit, TParams{{"pAno", base_year}});
    if (row.IsEmpty()) {
      throw Exception(
          Format("Não há limite de remuneração do abono salarial para o ano-base %d: inclua-o na tabela "
                 "AbonoSalarialLimite.",
                 base_year));
    }
    return {.minimum_wages = row["SalariosMinimos"].AsFloat(),
            .amount = row["ValorLimite"].AsFloat(),
            .least_minimum_wages = row["PisoSalariosMinimos"].AsFloat()};
  }

  bool Entitled(TDataSet& pay) {
    if (TimeStampDiff(TimeInterval::Month, Column("DataCadPIS").AsDateTime(), year_end_) < kRegisteredMonths) {
      return false;
    }
    TDataSet wages = ExecutarSQL("TabelaINSSPer04", {Column("CodigoTipoContr").AsInteger(), Variant(year_end_)});
    wages.First();
    if (!wages["ConstaRais"].AsBoolean()) return false;
    const VariantArray values{Column("CodigoEmpresa").AsInteger(), Variant(first_competence_),
                              Variant(last_competence_), Column("CodigoFuncContr").AsInteger()};
    if (pay.Active()) {
      RefreshSQL(pay, values);
    } else {
      pay = ExecutarSQL("ImpostoCalculo16", values);
    }
    const std::vector<PaidMonth> months = PaidMonths(pay);
    if (PaidDays(months) < kLeastPaidDays) return false;
    if (limit_.minimum_wages > 0) {
      const double average = AverageInMinimumWages(months, wages);
      return average >= 0 && average <= limit_.minimum_wages;
    }
    return AveragePay(months) <= std::max(limit_.amount, limit_.least_minimum_wages * PaymentYearMinimumWage());
  }

  // The months of the base year with pay; a month without is no month worked.
  static std::vector<PaidMonth> PaidMonths(TDataSet& pay) {
    std::vector<PaidMonth> months;
    for (const TDataSet& month : pay.Rows()) {
      const double base = month["BaseFGTSNorm"].AsFloat();
      if (base > 0) months.push_back({month["Compet"].AsDateTime(), base});
    }
    return months;
  }

  // The days of the contract in the months with pay.
  int PaidDays(const std::vector<PaidMonth>& months) const {
    const TDateTime hired = DateOf(Column("DataAdm").AsDateTime());
    const TField left = Column("DataDem");
    int days = 0;
    for (const PaidMonth& month : months) {
      const TDateTime first = std::max(StartOfTheMonth(month.competence), hired);
      TDateTime last = DateOf(EndOfTheMonth(month.competence));
      if (!left.IsNull()) last = std::min(last, DateOf(left.AsDateTime()));
      if (last >= first) days += DaysBetween(first, last) + 1;
    }
    return days;
  }

  static double AveragePay(const std::vector<PaidMonth>& months) {
    double sum = 0;
    for (const PaidMonth& month : months) sum += month.pay;
    return sum / static_cast<double>(months.size());
  }

  // Each month's pay in minimum wages of the month after it, over the months whose wage is known; -1 when none is.
  static double AverageInMinimumWages(const std::vector<PaidMonth>& months, TDataSet& wages) {
    double sum = 0;
    int counted = 0;
    for (const PaidMonth& month : months) {
      wages.FindKey({Variant(TimeStampAdd(TimeInterval::Month, 1, month.competence))});
      const double minimum_wage = wages["SalarioMinimo"].AsFloat();
      if (minimum_wage <= 0) continue;
      sum += month.pay / minimum_wage;
      ++counted;
    }
    return counted == 0 ? -1 : sum / counted;
  }

  // The minimum wage at the start of the year of payment, by the contract's kind, looked up once for each kind.
  double PaymentYearMinimumWage() {
    const int kind = Column("CodigoTipoContr").AsInteger();
    const auto found = payment_year_wage_.find(kind);
    if (found != payment_year_wage_.end()) return found->second;
    TDataSet row =
        ExecutarSQL(kMinimumWage, TParams{{"pData", Variant(payment_year_start_)}, {"pCodigoTipoContr", kind}});
    const double wage = row.IsEmpty() ? 0 : row.Fields(0).AsFloat();
    payment_year_wage_.emplace(kind, wage);
    return wage;
  }

  TDateTime year_end_;
  TDateTime first_competence_;
  TDateTime last_competence_;
  TDateTime payment_year_start_;
  PayLimit limit_;
  std::map<int, double> payment_year_wage_;
};

}  // namespace

REGISTER_REPORT(TrptPisBonusEntitlement)
