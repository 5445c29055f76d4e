#include "host/host.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kRegisteredMonths = 60;     // five years in PIS
constexpr double kMaxMinimumWages = 2.0;  // the average pay that still gives the bonus
constexpr int kMonthsOfYear = 12;

// The employees entitled to the PIS wage bonus of the base year, the calendar year before the issue date: registered
// in PIS for five years at its end, of a kind of contract that the RAIS declares, and paid on average no more than two
// minimum wages a month.
class TrptPisBonusEntitlement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const std::int64_t total = rows.RecordCount();
    const std::string year = IntToStr(YearOf(Variant(RepParam("pDataEmissao")).AsDateTime()) - 1);
    const TDateTime year_end = StrToDate("31/12/" + year);
    const TDateTime first_competence = StrToDate("01/01/" + year);
    const TDateTime last_competence = StrToDate("01/12/" + year);
    std::int64_t done = 0;
    TDataSet pay;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      if (Entitled(pay, year_end, first_competence, last_competence)) RepPrintSection(kEmployeeLine);
      rows.Next();
      RepShowProgress(++done, total);
    }
  }

 private:
  bool Entitled(TDataSet& pay, TDateTime year_end, TDateTime first_competence, TDateTime last_competence) const {
    if (TimeStampDiff(TimeInterval::Month, Column("DataCadPIS").AsDateTime(), year_end) < kRegisteredMonths) {
      return false;
    }
    TDataSet wages = ExecutarSQL("TabelaINSSPer04", {Column("CodigoTipoContr").AsInteger(), Variant(year_end)});
    wages.First();
    if (!wages["ConstaRais"].AsBoolean()) return false;
    const VariantArray values{Column("CodigoEmpresa").AsInteger(), Variant(first_competence), Variant(last_competence),
                              Column("CodigoFuncContr").AsInteger()};
    if (pay.Active()) {
      RefreshSQL(pay, values);
    } else {
      pay = ExecutarSQL("ImpostoCalculo16", values);
    }
    return AverageInMinimumWages(pay, wages) <= kMaxMinimumWages;
  }

  // Each month's FGTS base in minimum wages of the month after it, over the twelve months of the year.
  static double AverageInMinimumWages(TDataSet& pay, TDataSet& wages) {
    double sum = 0;
    for (const TDataSet& month : pay.Rows()) {
      wages.FindKey({Variant(TimeStampAdd(TimeInterval::Month, 1, month["Compet"].AsDateTime()))});
      const double minimum_wage = wages["SalarioMinimo"].AsFloat();
      if (minimum_wage > 0) sum += month["BaseFGTSNorm"].AsFloat() / minimum_wage;
    }
    return sum / kMonthsOfYear;
  }
};

}  // namespace

REGISTER_REPORT(TrptPisBonusEntitlement)
