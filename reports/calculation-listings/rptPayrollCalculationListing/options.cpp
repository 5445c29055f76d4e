/*
 * Turns the report's parameters into two plain values, Period and Options. Period comes first: it
 * takes company and code from the parameters and loads the matching PeriodoCalculo record. Options
 * then needs that Period, because its type limits which payments may be shown and it can supply
 * the agreement. Members are initialised in the order of their declaration, and two of them rely
 * on it: shows calls ListsTotals, which reads kind, and by_class_type reads tree.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/options.h"

namespace {

bool IsOn(const TkolBaseDll& report, std::string_view name, bool by_default = false) {
  return report.RepOption(name, by_default ? 1 : 0) == 1;
}

TotalsRequest::Contents ReadContents(const TkolBaseDll& report, const Period& period, bool with_totals) {
  const std::string shown = report.RepParam("pExibir");
  TotalsRequest::Contents contents{.employees = Pos("FUNC", shown) > 0,
                                   .workers = Pos("TERC", shown) > 0,
                                   .other_companies = Pos("OUTEMP", shown) > 0};
  // When pExibir holds none of the three codes, the struct's own default values apply instead of
  // three explicit false ones.
  if (!contents.employees && !contents.workers && !contents.other_companies) contents = {};
  // Payments belong to the month, so only its monthly payroll shows them.
  if (period.type != kMonthlyCalculation) contents.workers = contents.other_companies = false;
  // Asking for guides has no effect on a listing of employees only, since with_totals is false
  // there.
  contents.guides = with_totals && IsOn(report, "pImprimirDebitoGPS");
  return contents;
}

}  // namespace

Period::Period(const TkolBaseDll& report)
    : company(report.RepOption("pEmpresaAtiva", 0)), code(report.RepOption("pCodigoPerCalculo", 0)) {
  TTableRecord record("PeriodoCalculo");
  // A missing record does not stop the constructor; exists keeps the answer and must be checked
  // before the dates are used.
  exists = record.Read({company, code});
  type = record["CodigoTipoCalc"].AsInteger();
  competence = record["Compet"].AsDateTime();
  first_day = record["DataInicialFolha"].AsDateTime();
  last_day = record["DataFinalFolha"].AsDateTime();
  if (type == kComplementaryCalculation) agreement = record["CodigoSindDissidioEmp"].AsInteger();
  instrument = record["TipoApuracaoAnterior"].AsInteger();
}

Options::Options(const TkolBaseDll& report, const Period& period)
    : kind(report.RepOption("pTipoRel", ListingKind{})),
      tree(report.RepOption("pQuebraImp", TotalsBreak{})),
      page_break(report.RepOption("pQuebraPagina", TotalsBreak{})),
      totalled_levels(report.RepParam("pTotalizar")),
      shows(ReadContents(report, period, ListsTotals())),
      by_class_type(report.RepParam("pDetalharTipoAula") == "1" && tree < TotalsBreak::kAllocation),
      agreement(report.RepOption("pCodigoSindDissidio", 0)),
      separate_columns(IsOn(report, "pSepararProvDesc")),
      base_events(IsOn(report, "pImprimirEventoFGTSPIS")),
      day_references(report.RepOption("pHoraDia", DayReferences::kNever)),
      teacher_salary(report.RepOption("pDetalharSalarioPorAula", TeacherSalary::kLessonRate)),
      inss_memory(IsOn(report, "pDetalharMemoriaCalcINSS")),
      additional_data(report.RepParam("pAdicionais")),
      bracket_tables(IsOn(report, "pExibirFaixaIRRFeINSS")),
      keep_together(IsOn(report, "pAjustarPagina", true)),
      striped(IsOn(report, "pZebrarLinha")),
      logo(!report.ParamUnCheck("pLogoTipo") || report.Param("pLogoTipo").GetAsBoolean()),
      companies_by_code(IsOn(report, "pOrdenarEmpresa", true)) {
  // An agreement given as a parameter wins. Otherwise the period's own is taken, which is 0 unless
  // the period is complementary.
  if (agreement == 0) agreement = period.agreement;
}
