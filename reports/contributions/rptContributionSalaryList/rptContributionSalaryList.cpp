#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/working_days.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kCompetenceLine = 9;
constexpr int kHistoryHeading = 11;
constexpr int kHistoryLine = 12;
constexpr int kSpacer = 13;

constexpr char kPercentMask[] = "TR(6,2);AR;ED;FSM,JD;MP(99Z,ZZ)";
constexpr char kMonthMask[] = "TD;FJT,SL,PL;MP(MM/CCYY);CDT=/";
// The INSS of a month is due on the 20th of the next, a household employer's on the 7th; that of the 13th salary on
// 20 December, unless a calculation of the month paid it, as a termination does, whose INSS is due with the month's.
constexpr int kDueDay = 20;
constexpr int kHouseholdDueDay = 7;
constexpr int kRegisteredByCpf = 1;  // Estab.TipoInscr of a household employer
constexpr int kDecember = 12;
constexpr int kSunday = 1;
constexpr int kSaturday = 7;

std::string Valor(double value) { return FormatFloat("#,##0.00", value); }

// A salary as a month's pay, so that a change from an hourly or daily rate to a monthly salary, or of the schedule of
// an hourly one, is measured as the change of what the month pays; a rate per lesson or task, and an hourly one
// without a schedule, are compared as they stand.
double MonthsPay(const TDataSet& salary) {
  const auto type = static_cast<SalaryType>(salary["TipoSalario"].AsInteger());
  const double rate = salary["ValorSal"].AsFloat();
  const double monthly_minutes = salary["CargaHorMensal"].AsFloat();
  if (type == SalaryType::kHourly && monthly_minutes <= 0) return rate;
  return MonthlySalary(type, rate, monthly_minutes);
}

// For each contract, the contribution salary and INSS of each competence with the day by which it is due, and the
// contract's salaries with the change of each.
class TrptContributionSalaryListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.Eof()) return;
    const int total = rows.RecordCount();
    const TField company = rows["CodigoEmpresa"];
    const TField contract = rows["CodigoFuncContr"];
    const TField establishment = rows["CodigoEstab"];
    const TField competence = rows["Compet"];
    const TField normal = rows["Normal"];
    const TField thirteenth = rows["Decimo"];
    const TField collected = rows["VlrContribRec"];
    const TField salary = rows["SalINSSContrib"];
    const TField registration = rows["TipoInscr"];

    int last_company = 0;
    int last_contract = 0;
    int lines = 0;
    while (!rows.Eof()) {
      DataDeRecolhimento(company.AsInteger(), establishment.AsInteger(), competence.AsDateTime(), normal.AsBoolean(),
                         thirteenth.AsBoolean(), registration.AsInteger() == kRegisteredByCpf);
      if (company.AsInteger() != last_company || contract.AsInteger() != last_contract)
        RepPrintSection(kEmployeeHeader);
      last_company = company.AsInteger();
      last_contract = contract.AsInteger();
      const TDateTime group_competence = competence.AsDateTime();
      const int group_normal = normal.AsInteger();
      const int group_thirteenth = thirteenth.AsInteger();
      double sum = collected.AsFloat();
      double largest = salary.AsFloat();
      rows.Next();
      while (!rows.Eof() && company.AsInteger() == last_company && contract.AsInteger() == last_contract &&
             competence.AsDateTime() == group_competence && normal.AsInteger() == group_normal &&
             thirteenth.AsInteger() == group_thirteenth) {
        sum += collected.AsFloat();
        if (salary.AsFloat() > largest) largest = salary.AsFloat();
        rows.Next();
      }
      RepParam("pSalINSSContrib", Valor(largest));
      RepParam("pVlrContribRec", Valor(sum));
      RepPrintSection(kCompetenceLine);
      ++lines;
      if (RepShowProgress(lines, total)) return;
      if (rows.Eof() || company.AsInteger() != last_company || contract.AsInteger() != last_contract) {
        RepPrintSection(kSpacer);
        HistoricoSalarial(last_company, last_contract);
        RepPrintSection(kSpacer);
        RepEndOfPage(true);
      }
    }
  }

 private:
  // The 20th after the competence, or the 7th for a household employer, or 20 December for the 13th salary of a 13th
  // salary's calculation. A 13th salary is shown as month 13 of its year. A day
  // without banking brings the payment forward to the working day before it, as the law has it for contributions that
  // an employer collects: a holiday moves it back one day, a Saturday to the Friday, a Sunday to the Friday.
  void DataDeRecolhimento(int company, int establishment, TDateTime competence, bool normal, bool thirteenth,
                          bool household) {
    TDateTime due;
    if (normal) {
      const TDateTime next = IncMonth(competence, 1);
      due = EncodeDate(YearOf(next), MonthOf(next), household ? kHouseholdDueDay : kDueDay);
    } else {
      due = EncodeDate(YearOf(competence), kDecember, kDueDay);
    }
    if (normal && !thirteenth) {
      RepParam("pCompet", PreencherEsquerda(std::to_string(MonthOf(competence)), 2, '0') + "/" +
                              std::to_string(YearOf(competence)));
    } else {
      RepParam("pCompet", "13/" + std::to_string(YearOf(competence)));
    }
    due = PegarDiaUtil(due, 0, /*forward=*/false, 1);
    bool moved = true;
    while (moved) {
      moved = false;
      CarregarSQL(holidays_, "Feriado04", {company, establishment, due, due});
      if (!holidays_.IsEmpty()) {
        due = TimeStampAdd(kIntervalDay, -1, due);
        moved = true;
      }
      const int weekday = DayOfWeek(due);
      if (weekday == kSunday) {
        due = TimeStampAdd(kIntervalDay, -2, due);
        moved = true;
      } else if (weekday == kSaturday) {
        due = TimeStampAdd(kIntervalDay, -1, due);
        moved = true;
      }
      RepParam("pDataRecol", DateToStr(due).substr(0, 10));
    }
  }

  void HistoricoSalarial(int company, int contract) {
    const TDateTime issue = StrToDate(Trim(RepParam("pDataEmissao")));
    CarregarSQL(salaries_, "FuncSalario09", {company, contract, issue});
    if (!salaries_.IsEmpty()) RepPrintSection(kHistoryHeading);
    double previous = 1.0;
    bool first = true;
    for (auto& row : salaries_.Rows()) {
      const double value = MonthsPay(row);
      if (first) previous = value > 0 ? value : 1.0;
      RepParam("pData", nFormatStr(kMonthMask, row["DataInicial"].AsString()));
      RepParam("pMotivo", row["DescrMotivo"].AsString());
      RepParam("pPercentual", nFormatStr(kPercentMask, (value / previous - 1) * 100));
      if (!first) previous = value > 0 ? value : 1.0;
      first = false;
      RepPrintSection(kHistoryLine);
    }
  }

  // Made at the first use in a print and run again for the later ones.
  TDataSet holidays_;
  TDataSet salaries_;
};

}  // namespace

REGISTER_REPORT(TrptContributionSalaryListing)
