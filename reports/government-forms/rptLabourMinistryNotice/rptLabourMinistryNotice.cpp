#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/schedule_array.h"

namespace {

constexpr int kTotalsAndAllowances = 8;
constexpr int kSchedule = 9;
constexpr char kPercentFormat[] = "###,##0.00";
constexpr char kLongScheduleWarning4[] = "Possui mais de 4 horários imprima o tipo completo";
constexpr char kLongScheduleWarning6[] = "Possui mais de 6 horários imprima o tipo completo";
// The complete layout prints at most the times of offsets 2 to 15 of a day.
constexpr int kLastTimeOffset = 15;
constexpr double kNoTime = -1;

// pTipo
constexpr int kComplete = 1;
constexpr int kShort = 2;

// A schedule as Escalas lays it out: element 0 is the width of a day, each day its label and its times. An element
// past the array's end reads as no time.
class ScheduleArray {
 public:
  explicit ScheduleArray(VariantArray elements) : elements_(std::move(elements)) {}

  int Width() const { return elements_.empty() ? 0 : VarToIntDef(elements_[0], 0); }
  int HighBound() const { return static_cast<int>(elements_.size()) - 1; }
  double Raw(int index) const {
    if (index < 0 || index > HighBound()) return kNoTime;
    return VarToFloatDef(elements_[index], kNoTime);
  }
  bool HasTime(int index) const { return Raw(index) != kNoTime; }
  std::string Time(int index) const { return nFormatStr(kTimeOfDayMask, Raw(index)); }
  std::string Label(int index) const { return index > HighBound() ? std::string() : VarToStrDef(elements_[index], ""); }

 private:
  VariantArray elements_;
};

// Every day with a first time: its label and its times, "das" before an entry and "às" before an exit.
std::string CompleteText(const ScheduleArray& days) {
  const int width = days.Width();
  if (width != 4 && width < 6) return "";
  std::string text;
  for (int i = 0; i < days.HighBound(); i += width) {
    if (!days.HasTime(i + 2)) continue;
    text += " " + days.Label(i + 1) + ": " + days.Time(i + 2);
    if (days.HasTime(i + 3)) text += " às " + days.Time(i + 3);
    if (width == 4) continue;
    if (days.HasTime(i + 4)) text += " e das " + days.Time(i + 4);
    if (days.HasTime(i + 5)) text += " às " + days.Time(i + 5);
    for (int k = 6; k <= kLastTimeOffset; ++k) {
      if (width > k && days.HasTime(i + k)) text += (k % 2 == 0 ? " e das " : " às ") + days.Time(i + k);
    }
  }
  return text;
}

// The first day's times only; a day of more stretches than the layout holds is named in a warning.
std::string ShortText(const ScheduleArray& days) {
  const int width = days.Width();
  std::string text;
  if (width > 6) {
    if (days.HasTime(7)) {
      // The day's first entry and last exit, which would read as one number without a word between them.
      text += " " + days.Time(2) + " às " + days.Time(width - 1);
      MsgMensagem(TMsgKind::kWarning, kLongScheduleWarning4);
    }
  } else if (width == 6) {
    if (days.HasTime(2)) text += "  " + days.Time(2);
    if (days.HasTime(3)) text += "  " + days.Time(3);
    text += " às ";
    if (days.HasTime(4)) text += "  " + days.Time(4);
    if (days.HasTime(5)) text += "  " + days.Time(5);
  } else if (width == 4) {
    // A day of width 4 holds two times, which fit.
    if (days.HasTime(2)) text += " " + days.Time(2);
    if (days.HasTime(3)) text += " " + days.Time(3);
  }
  return text;
}

// The labour-ministry notice: for each employee of a payroll, the totals of two groups of events, of the payroll and
// of the complementary calculations of its month, the allowance percentages in force at the period's end and the work
// schedule.
class TrptLabourMinistryNotice final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.Eof()) return;
    const std::string event_total =
        "select sum(ValorEvento) as ValorEvento from CalculoEvento "
        "where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo "
        "and CodigoFuncContr = :pCodigoFuncContr";
    // The first total sums the events of the second group, and the other the reverse, as the sheet prints them.
    const std::string total_a = event_total + FilterInterval("CodigoEvento", RepParam("pEvento2"));
    const std::string total_b = event_total + FilterInterval("CodigoEvento", RepParam("pEvento1"));
    // A group of no events has no total: every event of a calculation, earnings, deductions and bases together, adds
    // up to no figure of the notice.
    const bool group_a = !Trim(RepParam("pEvento2")).empty();
    const bool group_b = !Trim(RepParam("pEvento1")).empty();
    // A complementary calculation that names no company, or company 0, complements one of its own company.
    const std::string complementary =
        "select pc1.CodigoEmpresa, pc1.CodigoPerCalculo from PeriodoCalculo pc1 join PeriodoCalculo pc2 "
        "on coalesce(nullif(pc1.CodigoEmpresaCompl, 0), pc1.CodigoEmpresa) = pc2.CodigoEmpresa "
        "and pc1.CodigoPerCalcCompl = pc2.CodigoPerCalculo "
        "where pc1.CodigoEmpresa = :pCOdigoEmpresa and pc1.Compet = :pCompet and pc1.CodigoTipoCalc = 7 "
        "and pc2.CodigoTipoCalc = 1 order by 1, 2";
    const std::string allowances =
        "select A.DataInicial, A.PercInsalub, A.PercPericul from FuncAdicional A "
        "where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr "
        "and A.DataInicial = (select max(B.DataInicial) from FuncAdicional B where B.CodigoEmpresa = A.CodigoEmpresa "
        "and B.CodigoFuncContr = A.CodigoFuncContr and B.DataInicial <= :pDataFinalFolha) order by 1";

    const TField company = Column("CodigoEmpresa");
    const TField schedule = Column("CodigoEscala");
    const TField contract = Column("CodigoFuncContr");
    const TField period = Column("CodigoPerCalculo");
    const TField competence = Column("Compet");
    const TField period_end = Column("DataFinalFolha");
    const int total = rows.RecordCount();
    int progress = 1;
    Variant previous_company = 0;
    Variant previous_competence;
    TParams params;
    TDataSet sum_a, sum_b, complements, allowance;
    while (!rows.Eof()) {
      params.Set("pCodigoEmpresa", company.Value());
      params.Set("pCodigoPerCalculo", period.Value());
      params.Set("pCodigoFuncContr", contract.Value());
      params.Set("pCompet", competence.Value());
      params.Set("pDataFinalFolha", period_end.Value());
      double total_1 = group_a ? Sum(sum_a, total_a, params) : 0;
      double total_2 = group_b ? Sum(sum_b, total_b, params) : 0;
      // The complementary calculations depend on the company and the month.
      if (!complements.Active() || company.Value() != previous_company || competence.Value() != previous_competence) {
        CarregarSQL(complements, complementary, params);
      }
      for (complements.First(); !complements.Eof(); complements.Next()) {
        params.Set("pCodigoEmpresa", complements["CodigoEmpresa"].Value());
        params.Set("pCodigoPerCalculo", complements["CodigoPerCalculo"].Value());
        if (group_a) total_1 += Sum(sum_a, total_a, params);
        if (group_b) total_2 += Sum(sum_b, total_b, params);
      }
      CarregarSQL(allowance, allowances, params);
      const double unhealthy = allowance.IsEmpty() ? 0 : allowance["PercInsalub"].AsFloat();
      const double hazard = allowance.IsEmpty() ? 0 : allowance["PercPericul"].AsFloat();
      SetValues("pTotEvento1", group_a ? FormatFloat(kPercentFormat, total_1) : "");
      SetValues("pTotEvento2", group_b ? FormatFloat(kPercentFormat, total_2) : "");
      SetValues("pInsalub", FormatFloat(kPercentFormat, unhealthy));
      SetValues("pPeric", FormatFloat(kPercentFormat, hazard));
      // The schedule is written first, so that the employee's notice is measured whole and stays on one page.
      SetValues("pHorario", ScheduleText(schedule.AsInteger()));
      KeepTogether({{kTotalsAndAllowances, 1}, {kSchedule, 1}});
      RepPrintSection(kTotalsAndAllowances);
      for (const char* field : {"pTotEvento1", "pTotEvento2", "pTotEvento3", "pTotEvento4", "pInsalub", "pPeric"}) {
        SetValues(field, "");
      }

      RepPrintSection(kSchedule);
      if (RepShowProgress(++progress, total)) break;
      previous_company = company.Value();
      previous_competence = competence.Value();
      rows.Next();
    }
  }

 private:
  static double Sum(TDataSet& rows, const std::string& sql, const TParams& params) {
    CarregarSQL(rows, sql, params);
    rows.First();
    return rows.Eof() ? 0 : rows["ValorEvento"].AsFloat();
  }

  std::string ScheduleText(int schedule) const {
    const int layout = StrToInt(RepParam("pTipo"));
    const ScheduleArray days(
        Escalas(schedule, TnModoEscala::kStretches, layout == kComplete ? TnNomeDia::kShort : TnNomeDia::kLong, true));
    if (layout == kComplete) return CompleteText(days);
    if (layout == kShort) return ShortText(days);
    return "";
  }
};

}  // namespace

REGISTER_REPORT(TrptLabourMinistryNotice)
