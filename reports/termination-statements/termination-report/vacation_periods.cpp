// The employee's vacation at the termination: the overdue vacation that the HomologNet rubrics read, the accrual
// periods, and the block "Informações dos Períodos de Férias" with the absences of each period.
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/hours_to_days.h"
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

// Shared by both forms of the query. The trailing space matters, because the FROM clause is
// appended directly.
constexpr char kOverdueEventColumns[] =
    "SELECT A.CODIGOEMPRESA , A.CodigoFuncContr , RF.DATAINICIAL , A.CODIGOEVENTO , A.REFEREVENTO , A.VALOREVENTO , "
    "A.BASEEVENTO , E.DESCREVENTO , E.TIPOEVENTO , E.CODIGOESTRUT , E.CODIGOPROCED , E.CLASSIFRESCISAO , "
    "E.REFEREVENTO AS EVENTOREFEREVENTO ";

// Both the statement and the summaries join each event to its own receipt, sequence included, so that a vacation
// paid in instalments adds each event once.
std::string OverdueEventsSql(bool simulated) {
  std::string sql = kOverdueEventColumns;
  // Simulated rows are also keyed by termination and payment date. Both the join and the filter
  // carry them, so events of another simulation of the same contract stay out.
  if (simulated) {
    sql +=
        "FROM FERIASEVENTOSIMUL A JOIN RECIBOFERIASSIMUL RF ON RF.CODIGOEMPRESA = A.CODIGOEMPRESA AND "
        "RF.CodigoFuncContr "
        "= A.CodigoFuncContr AND RF.DATAINICIAL = A.DATAINICIAL AND RF.DATARESC = A.DATARESC AND RF.DATAPGTORESC = "
        "A.DATAPGTORESC AND RF.DATAINICIALFERIAS = A.DATAINICIALFERIAS AND RF.SEQRECIBOFERIAS = A.SEQRECIBOFERIAS "
        "JOIN EVENTO E on A.CODIGOEVENTO = E.CODIGOEVENTO WHERE E.CODIGOEVENTOHOMOLOGNET = 30066 AND A.CODIGOEMPRESA = "
        ":pCodigoEmpresa AND A.CodigoFuncContr = :pCodigoFuncContr AND A.DATARESC = :pDataResc AND A.DATAPGTORESC = "
        ":pDataPgtoResc AND RF.TIPORECIBO = 3 ORDER BY A.CODIGOEMPRESA, A.CodigoFuncContr, A.DATAINICIAL, A.DATARESC, "
        "A.DATAPGTORESC, A.CODIGOEVENTO";
  } else {
    // These tables are joined without the termination dates, so this form takes just company and
    // contract as parameters.
    sql +=
        "FROM FERIASEVENTO A JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = A.CODIGOEMPRESA AND RF.CodigoFuncContr = "
        "A.CodigoFuncContr AND RF.DATAINICIAL = A.DATAINICIAL AND RF.DATAINICIALFERIAS = A.DATAINICIALFERIAS AND "
        "RF.SEQRECIBOFERIAS = A.SEQRECIBOFERIAS JOIN EVENTO E on A.CODIGOEVENTO = E.CODIGOEVENTO WHERE "
        "E.CODIGOEVENTOHOMOLOGNET = 30066 AND A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CodigoFuncContr = "
        ":pCodigoFuncContr AND RF.TIPORECIBO = 3 ORDER BY A.CODIGOEMPRESA, A.CodigoFuncContr, A.DATAINICIAL, "
        "A.CODIGOEVENTO";
  }
  return sql;
}

// Returns one row per receipt, so a period with two receipts appears twice. The period must have
// ended before the vacation began; one that ends on the very day the vacation starts is not
// returned.
std::string OverduePeriodsSql(bool simulated) {
  if (simulated) {
    return "SELECT A.CODIGOEMPRESA , A.CodigoFuncContr , P.DATAINICIAL , P.DATAFINAL , A.DATAINICIALFERIAS , "
           "A.DIASFERIAS , P.DIASFALTAS , P.DIASSERVMILIT FROM RECIBOFERIASSIMUL A JOIN PERIODOAQUISSIMUL P ON "
           "A.CODIGOEMPRESA = P.CODIGOEMPRESA AND A.CodigoFuncContr = P.CodigoFuncContr AND A.DATAINICIAL = "
           "P.DATAINICIAL AND A.DATARESC = P.DATARESC AND A.DATAPGTORESC = P.DATAPGTORESC WHERE A.TIPORECIBO = 3 AND "
           "A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CodigoFuncContr = :pCodigoFuncContr AND A.DATARESC = :pDataResc "
           "AND A.DATAPGTORESC = :pDataPgtoResc AND P.DATAFINAL < A.DATAINICIALFERIAS ORDER BY A.CODIGOEMPRESA, "
           "A.CodigoFuncContr, P.DATAINICIAL, A.DATARESC, A.DATAPGTORESC";
  }
  return "SELECT A.CODIGOEMPRESA , A.CodigoFuncContr , P.DATAINICIAL , P.DATAFINAL , A.DATAINICIALFERIAS , "
         "A.DIASFERIAS , P.DIASFALTAS , P.DIASSERVMILIT FROM RECIBOFERIAS A JOIN PERIODOAQUIS P ON A.CODIGOEMPRESA = "
         "P.CODIGOEMPRESA AND A.CodigoFuncContr = P.CodigoFuncContr AND A.DATAINICIAL = P.DATAINICIAL WHERE "
         "A.TIPORECIBO = 3 AND A.CODIGOEMPRESA = :pCodigoEmpresa AND A.CodigoFuncContr = :pCodigoFuncContr AND "
         "P.DATAFINAL < A.DATAINICIALFERIAS ORDER BY A.CODIGOEMPRESA, A.CodigoFuncContr, P.DATAINICIAL";
}

// How "gCalculoFaltas" counts an accrual period's absences.
enum class AbsenceCount {
  // The values are the numbers stored in the setting, which is cast straight to this type, so they
  // must not be renumbered.
  kNone = 0,
  // The one mode counted in days, by ListarAfastamentos; the modes after it sum the absences'
  // reference in ListarFaltas.
  kLeaves = 1,
  // From here to kHalfMonths the values must stay contiguous, because ImprimirFaltasPeriodo tests
  // them as a range.
  kPeriodDays = 2,
  kWholeMonths = 3,
  kStartedMonths = 4,
  kHalfMonths = 5
};

// Sections of the block.
constexpr int kTitle = 22;
constexpr int kPeriodHeadings = 16;
constexpr int kPeriod = 17;
constexpr int kEnd = 23;
constexpr int kAbsenceHeadings = 25;
constexpr int kAbsence = 26;

// ListarAfastamentos counts leaves of these two situations and passes over the others.
constexpr int kSituationAbsence = 99;
constexpr int kSituationLostVacation = 27;
// A value of SitPerdeFerias, not of TipoSit: such a leave is skipped whatever its situation.
constexpr int kLeaveExcused = 3;
// The first day of the month on which a period starts too late for that month to count: a start on
// the 15th still takes it, one on the 16th does not.
constexpr int kHalfOfMonth = 16;

TDateTime FirstDay(TDateTime date) { return DateOf(StartOfTheMonth(date)); }
TDateTime LastDay(TDateTime date) { return DateOf(EndOfTheMonth(date)); }
bool IsLastDayOfMonth(TDateTime date) { return DateOf(date) == LastDay(date); }

// The months whose absences count for a period, as their first days.
std::pair<TDateTime, TDateTime> AbsenceWindow(AbsenceCount mode, TDateTime start, TDateTime end) {
  switch (mode) {
    // The period's own dates, not moved to the first of a month.
    case AbsenceCount::kPeriodDays: return {start, end};
    // The starting month counts in full, the ending one only if the period reaches its last day.
    // From 10/03/2023 to 09/03/2024 the window is 01/03/2023 to 01/02/2024, twelve months.
    case AbsenceCount::kWholeMonths:
      return {FirstDay(start), IsLastDayOfMonth(end) ? FirstDay(end) : IncMonth(FirstDay(end), -1)};
    // The reverse choice: the ending month always counts, the starting one only if the period
    // begins on its first day. The same period gives 01/04/2023 to 01/03/2024, again twelve
    // months.
    case AbsenceCount::kStartedMonths:
      return {DayOf(start) == 1 ? FirstDay(start) : IncMonth(FirstDay(start)), FirstDay(end)};
    // Reached with kHalfMonths. A start on 10/03/2023 follows the whole-month rule; a period from
    // 20/03/2023 to 19/03/2024 gives 01/04/2023 to 01/03/2024.
    default:
      if (DayOf(start) < kHalfOfMonth) {
        return {FirstDay(start), IsLastDayOfMonth(end) ? FirstDay(end) : IncMonth(FirstDay(end), -1)};
      }
      return {IncMonth(FirstDay(start)), FirstDay(end)};
  }
}

}  // namespace

// Loads both overdue cursors with one list of values, since the two queries take the same
// parameters in either form.
void TerminationBlocks::AbrirFeriasVencidas() {
  VariantArray values{r_.codigo_empresa_, r_.codigo_func_contr_};
  // The dates are added only for a simulation, whose SQL has the two extra parameters, and in the
  // order it names them. DateOf drops the time, which would spoil the comparison by equality.
  if (r_.simulado_) {
    values.push_back(DateOf(r_.Col("DataResc").AsDateTime()));
    values.push_back(DateOf(r_.Col("DataPgtoResc").AsDateTime()));
  }
  CarregarSQL(r_.cur_ferias_evento_venc_, OverdueEventsSql(r_.simulado_), values);
  CarregarSQL(r_.cur_periodo_aquis_, OverduePeriodsSql(r_.simulado_), values);
}

// The absence days of the termination, from the main dataset's rows, which the report has cut to them.
void TerminationBlocks::PegarFaltasRescisao() {
  TDataSet& rows = r_.DataSet();
  const int folha = PegarFolhaHoraDia(rows["FolhaHoraDia"].AsInteger(), rows["TipoSalario"].AsInteger());
  const int daily = PegarCargaHoraDiaria(r_.codigo_empresa_, r_.codigo_func_contr_, rows["DataResc"].AsDateTime());
  // Kept in the report, where DescricaoRubrica quotes it in the caption of rubric 50.
  r_.faltas_ = PegarDiasFaltas(rows, folha, daily);
}

// ImprimirInfPeriodosFerias reads this result by column position, so a change in the query's
// column order must be matched there.
void TerminationBlocks::AbrirPeriodosAquisitivos() {
  CarregarSQL(cPerAq, "PeriodoAquis07",
              TParams{{"pCodigoEmpresa", r_.codigo_empresa_}, {"pCodigoFuncContr", r_.codigo_func_contr_}});
}

void TerminationBlocks::ImprimirInfPeriodosFerias() {
  const bool demonst_media = r_.demonst_media_;
  const bool detalhar_faltas = r_.detalhar_faltas_;
  r_.SetValues("C0", "Informações dos Períodos de Férias");
  // The title prints even when the employee has no accrual period; headings, lines and end section
  // need at least one.
  r_.ImprimirSecaoComLinha(kTitle);
  AbrirPeriodosAquisitivos();
  cPerAq.First();
  if (!cPerAq.IsEmpty()) {
    // Asks for room for the headings, the period lines and the end section together, and marks the
    // page as ended if they don't fit. The absence lines under each period are not part of the
    // estimate.
    if (demonst_media &&
        !r_.EngineCanPrintSection({{kTitle, 1}, {kPeriodHeadings, 1}, {kPeriod, PeriodCount()}, {kEnd, 1}})) {
      r_.SetCSLIsPageEnd(true);
    }
    // With neither option on, the periods are walked but no line of theirs prints.
    const bool shown = demonst_media || detalhar_faltas;
    if (shown) r_.ImprimirSecaoComLinha(kPeriodHeadings);
    // Twelfths are the days of right over the days that each twelfth gives.
    const double days_per_twelfth = r_.DataSet()["AvoDiasFerias"].AsFloat();
    for (auto& period : cPerAq.Rows()) {
      const double days = period.Fields(4).AsFloat();
      r_.SetValues("C0", period.Fields(2).AsString());
      r_.SetValues("C1", period.Fields(3).AsString());
      r_.SetValues("C5", period.Fields(5).AsString());
      r_.SetValues("C4", period.Fields(6).AsString());
      r_.SetValues("C3", FormatFloat("#,##0.00", days));
      // With 2.5 days per twelfth, 20 days of right give 8 twelfths.
      r_.SetValues("C2", FloatToStr(Dividir(days, days_per_twelfth)));
      if (shown) r_.ImprimirSecaoComLinha(kPeriod);
      // Has to follow the period's line, because the absence lines overwrite C1 and C2.
      if (detalhar_faltas && period.Fields(6).AsFloat() > 0) {
        // Held on the periods' cursor during the nested call and released before the loop moves
        // on.
        const TPositionGuard kept(cPerAq);
        ImprimirFaltasPeriodo(period.Fields(0).AsInteger(), period.Fields(1).AsInteger(),
                              DateOf(period.Fields(2).AsDateTime()), DateOf(period.Fields(3).AsDateTime()));
      }
    }
    r_.ImprimirSecaoComLinha(kEnd);
  }
  r_.print_inf_func_ = true;
}

// Lists one period's absences and closes them with a total in days. Leaves arrive already in days
// and the other modes as a sum of references, so at most one of the two totals is filled.
void TerminationBlocks::ImprimirFaltasPeriodo(int company, int contract, TDateTime start, TDateTime end) {
  r_.SetValues("C1", "");
  r_.SetValues("C2", "");
  // Back to plain type, since the total line of the previous period left these labels bold.
  for (const char* label : {"etqDataFalta", "etqFalta"}) r_.LabelByName(label).SetFontStyle({});
  // A setting that is missing or not a number becomes 0, which is kNone; like a number above 5, it
  // lists nothing.
  const auto mode = static_cast<AbsenceCount>(StrToIntDef(ExternalVar("gCalculoFaltas"), 0));
  int day_total = 0;
  double refer_total = 0;
  if (mode == AbsenceCount::kLeaves) {
    day_total = ListarAfastamentos(company, contract, start, end);
  } else if (mode >= AbsenceCount::kPeriodDays && mode <= AbsenceCount::kHalfMonths) {
    refer_total = ListarFaltas(static_cast<int>(mode), company, contract, start, end);
  }
  // Nothing counted means no total line.
  if (day_total <= 0 && refer_total <= 0) return;
  for (const char* label : {"etqDataFalta", "etqFalta"}) r_.LabelByName(label).SetFontStyle({.bold = true});
  // The schedule is looked up with the period's end date.
  TDataSet schedule = ExecutarSQL("FuncEscala05", {company, contract, end});
  const double daily_minutes = schedule.IsEmpty() ? 0 : schedule["CargaHorDiaria"].AsFloat();
  r_.SetValues("C1", "Total em dias:");
  // The references are divided by the minutes of a working day and cut to whole days: 1000 minutes
  // at 440 a day are 2 days, and the remaining 120 are dropped.
  r_.SetValues("C2", static_cast<int>(std::trunc(Dividir(refer_total, daily_minutes))) + day_total);
  r_.ImprimirSecaoComLinha(kAbsence);
}

// Prints each leave that costs vacation and returns the sum of their days inside the period.
int TerminationBlocks::ListarAfastamentos(int company, int contract, TDateTime start, TDateTime end) {
  TDataSet leaves = ExecutarSQL("Afastamento04", {company, contract, end, start});
  if (!leaves.IsEmpty()) r_.ImprimirSecaoComLinha(kAbsenceHeadings);
  int total = 0;
  for (auto& leave : leaves.Rows()) {
    // Despite the name, this is the first day after the employer's days: a leave from 01/03 with
    // 15 such days gives 16/03, where counting can start.
    const TDateTime paid_by_employer_end = DateOf(leave["DataAfast"].AsDateTime()) + leave["DiasLicMedica"].AsInteger();
    const TDateTime first = std::max(start, paid_by_employer_end);
    const bool open = leave["DataTermino"].IsNull() || leave["DataTermino"].AsDateTime().IsZero();
    // An open leave, or one that outlasts the period, counts up to the period's end.
    const TDateTime last =
        open || DateOf(leave["DataTermino"].AsDateTime()) > end ? end : DateOf(leave["DataTermino"].AsDateTime());
    // Both ends count, so 16/03 to 20/03 is 5 days. The result is zero or negative when the leave
    // ends before its first countable day.
    const int days = static_cast<int>(std::trunc(last - first + 1));
    const int situation = leave["TipoSit"].AsInteger();
    if (leave["SitPerdeFerias"].AsInteger() == kLeaveExcused) continue;
    if (situation != kSituationLostVacation && situation != kSituationAbsence) continue;
    if (!leave["PerdeFerias"].AsBoolean()) continue;
    // A leave that the employer's days cover in full leaves no day to count.
    if (days < 1) continue;
    // The printed range keeps the leave's own end, which may lie past the period, while the days
    // stop at the period's end.
    const TDateTime shown_end = open ? end : DateOf(leave["DataTermino"].AsDateTime());
    r_.SetValues("C1", FormatDateTime("dd/mm/yyyy", first) + " a " + FormatDateTime("dd/mm/yyyy", shown_end));
    r_.SetValues("C2", std::to_string(days) + (days > 1 ? " Dias" : " Dia"));
    r_.ImprimirSecaoComLinha(kAbsence);
    total += days;
  }
  return total;
}

// Prints the absences in the mode's window and returns their sum in the unit of Refer, which the
// caller turns into days.
double TerminationBlocks::ListarFaltas(int mode, int company, int contract, TDateTime start, TDateTime end) {
  TDataSet& main = r_.DataSet();
  const bool proportional = main["ProporcCalculoFeriasDia"].AsString() == "1";
  const TnFormatoHora hours{.centesimal = StrToBoolDef(main["HoraCent"].AsString(), false),
                            .rounded = main["ARRENDCENTHORA"].AsString() == "1"};
  const TDateTime termination = DateOf(main["DataResc"].AsDateTime());
  // The window depends on the mode, while the query also receives the first and last day of the
  // termination's month.
  const auto [first, last] = AbsenceWindow(static_cast<AbsenceCount>(mode), start, end);
  TDataSet absences = ExecutarSQL("FaltasDemonstRescisao",
                                  {company, contract, first, last, FirstDay(termination), LastDay(termination)});
  TDataSet schedules = ExecutarSQL("FuncEscala08", {company, contract});
  // Without a schedule it leaves before any heading prints, and the zero keeps the caller from
  // printing a total.
  if (schedules.IsEmpty()) return 0;
  if (!absences.IsEmpty()) r_.ImprimirSecaoComLinha(kAbsenceHeadings);
  double total = 0;
  TDataSet typed;
  for (auto& absence : absences.Rows()) {
    double value = absence["Refer"].AsFloat();
    // Only with this option does the sum take in more than the absence's own reference.
    if (proportional) {
      CarregarSQL(typed, "RescisaoMovim04", {company, contract});
      // The absences typed into the termination add to each month's; none add nothing.
      if (!typed.IsEmpty()) value += typed["Refer"].AsFloat();
    }
    r_.SetValues("C1", FormatDateTime("dd/mm/yyyy", absence["Compet"].AsDateTime()));
    // Shows the absence's own reference; what was typed into the termination goes into the total
    // alone.
    r_.SetValues("C2", GetValueFormatted(absence["Refer"].AsFloat(), hours));
    r_.ImprimirSecaoComLinha(kAbsence);
    total += value;
  }
  return total;
}

}  // namespace termination
