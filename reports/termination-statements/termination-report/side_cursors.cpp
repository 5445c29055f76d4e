// The side cursors that several blocks cut per termination: the teachers' calculation lines and the teachers, the
// companies' lesson types and event settings, and the statement's INSS calculation memory. Each is read once for the
// whole run and keyed so that a termination's own rows are a range.
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kTeacherLinesSql[] =
    "Select CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, CP.SEQ, CP.CODIGOPERCALCULO, CP.DATAINICIAL, CP.DATAINICIALFERIAS, "
    "CP.COMPLEMENTAR, CP.RESILICAOSEQ, CP.CODIGOEVENTO, EV.DESCREVENTO, CP.CODIGOPROFTIPOAULA, CP.BASEEVENTO, "
    "CP.REFEREVENTO, CP.VALOREVENTO, CP.ORIGEMDADO, PTA.DESCRPROFTIPOAULA, EV.CODIGOESTRUT, RE.REFEREVENTO as "
    "REFEREVENTO_1%2:s From Rescisao%0:s R Join FuncContrato FC on FC.CodigoEmpresa = R.CodigoEmpresa And "
    "FC.CodigoFuncContr = R.CodigoFuncContr Join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa And "
    "FL.CodigoFuncContr = FC.CodigoFuncContr And FL.DataTransf = (Select Max(FLS.DATATRANSF) From FuncLocal FLS Where "
    "FLS.CODIGOEMPRESA = FL.CodigoEmpresa And FLS.CODIGOFUNCCONTR = FL.CodigoFuncContr And FLS.DATATRANSF <= "
    "R.DataResc) Join CalculoProf%0:s CP on CP.CodigoEmpresa = FC.CodigoEmpresa And CP.CodigoFuncContr = "
    "FC.CodigoFuncContr And CP.Complementar = R.Complementar Join Evento EV On EV.CodigoEvento = CP.CodigoEvento Join "
    "RescisaoEvento%0:s RE on RE.CodigoEmpresa = R.CodigoEmpresa And RE.CodigoFuncContr = R.CodigoFuncContr And "
    "RE.Complementar = R.Complementar And RE.CodigoEvento = EV.CodigoEvento Join ProfTipoAula PTA on PTA.CodigoEmpresa "
    "= FC.CodigoEmpresa And PTA.CodigoProfTipoAula = CP.CodigoProfTipoAula Join ESTAB E on E.CodigoEmpresa = "
    "FC.CodigoEmpresa And E.CodigoEstab = FL.CodigoEstab Join TipoContrato TC on TC.CodigoTipoContr = "
    "FC.CodigoTipoContr Join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa And FS.CodigoFuncContr = "
    "FC.CodigoFuncContr And FS.DataInicial = (Select Max(FSS.DATAINICIAL) From FUNCSINDICATO FSS Where "
    "FSS.CODIGOEMPRESA = FC.CodigoEmpresa And FSS.CODIGOFUNCCONTR = FC.CodigoFuncContr And FSS.DATAINICIAL <= "
    "R.DataResc) %3:sWhere R.DataResc Between :pDataInicial and :pDataFinal %4:s %1:s";

// The statement also shows the lesson's rate on the payment date, and lists only the lessons that have one.
constexpr char kLessonRateColumn[] = ", FSP.VALORAULA";
constexpr char kLessonRateJoin[] =
    "JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
    "FSP.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA ";
constexpr char kLessonRateCondition[] =
    " AND FSP.DATAINICIAL = (SELECT MAX(FSPS.DATAINICIAL) FROM FUNCSALARIOPROF FSPS WHERE FSPS.CODIGOEMPRESA = "
    "FSP.CODIGOEMPRESA AND FSPS.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR AND FSPS.CODIGOPROFTIPOAULA = "
    "FSP.CODIGOPROFTIPOAULA AND FSPS.DATAINICIAL <= R.DATAPGTORESC )";

constexpr char kTeachersSql[] =
    "select R.CodigoEmpresa, R.CodigoFuncContr from Rescisao%0:s R join FuncContrato FC on FC.CodigoEmpresa = "
    "R.CodigoEmpresa  and FC.CodigoFuncContr = R.CodigoFuncContr join FuncContratoProf FCP on FCP.CodigoEmpresa = "
    "R.CodigoEmpresa  and FCP.CodigoFuncContr = R.CodigoFuncContr Join FuncLocal FL  on FL.CodigoEmpresa = "
    "FC.CodigoEmpresa And FL.CodigoFuncContr = FC.CodigoFuncContr And FL.DataTransf = (Select Max(FLS.DATATRANSF) "
    "From FuncLocal FLS Where FLS.CODIGOEMPRESA = FL.CodigoEmpresa And FLS.CODIGOFUNCCONTR = FL.CodigoFuncContr And "
    "FLS.DATATRANSF <= R.DataResc) Join TipoContrato TC on TC.CodigoTipoContr = FC.CodigoTipoContr Join FuncSindicato "
    "FS on FS.CodigoEmpresa = FC.CodigoEmpresa And FS.CodigoFuncContr = FC.CodigoFuncContr And FS.DataInicial = "
    "(Select Max(FSS.DATAINICIAL) From FUNCSINDICATO FSS Where FSS.CODIGOEMPRESA = FC.CodigoEmpresa And "
    "FSS.CODIGOFUNCCONTR = FC.CodigoFuncContr And FSS.DATAINICIAL <= R.DataResc) Where R.DataResc Between "
    ":pDataInicial and :pDataFinal  and (FCP.DataFinal >= R.DataResc or FCP.DataFinal is null )  %1:s  order by 1, 2 ";

// The memory of the recorded terminations, whatever tables the run reads.
constexpr char kMemorySql[] =
    "select C.CODIGOEMPRESA , C.CodigoFuncContr , C.COMPLEMENTAR , C.CODIGOEVENTO , C.SEQ , C.DESCFORMULA from "
    "MEMORIACALCULO C join rescisao r on r.codigoempresa = C.codigoempresa and r.CodigoFuncContr = C.CodigoFuncContr "
    "and r.complementar = C.Complementar where R.DataResc between :pDataInicial and :pDataFinal  %s order by 1, 2, 3, "
    "4, "
    "5";

// Lesson type before event, or event before lesson type, as the teachers' lines are walked.
constexpr char kByEvent[] = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;CODIGOPROFTIPOAULA";
constexpr char kByLessonType[] = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOPROFTIPOAULA;CODIGOEVENTO";

}  // namespace

// The months of every termination of the run, from the first day of the earliest to the last of the latest, so that
// a run over several months finds each termination's own lines.
VariantArray TerminationBlocks::JanelaRescisoes() {
  TDataSet& rows = r_.DataSet();
  const TPositionGuard kept(rows);
  TDateTime first, last;
  for (auto& row : rows.Rows()) {
    const TDateTime date = DateOf(row["DataResc"].AsDateTime());
    if (date.IsZero()) continue;
    if (first.IsZero() || date < first) first = date;
    if (date > last) last = date;
  }
  return {DateOf(StartOfTheMonth(first)), DateOf(EndOfTheMonth(last))};
}

std::string TerminationBlocks::Empresas() const {
  return EmpresasGrupoCalculo(StrToIntDef(r_.RepParam("pCodigoGrupoProc"), 0), Trim(r_.RepParam("pCodigoEmpresa")));
}

void TerminationBlocks::AbrirCursoresProfessor() {
  const VariantArray window = JanelaRescisoes();
  const std::string filter = FilterInterval("FC.CodigoEmpresa", Empresas()) +
                             FilterInterval("FL.CodigoEstab", Trim(r_.RepParam("pCodigoEstab"))) +
                             FilterInterval("FC.CodigoFuncContr", Trim(r_.RepParam("pCodigoFuncContr"))) +
                             FilterInterval("FS.CodigoSind", Trim(r_.RepParam("pCodigoSind"))) +
                             FilterInterval("TC.CodigoTipoContr", Trim(r_.RepParam("pCodigoTipoContr")));
  const bool statement = r_.Statement();
  r_.cur_calculo_prof_ = ExecutarSQL(Format(kTeacherLinesSql, r_.tabela_, filter, statement ? kLessonRateColumn : "",
                                            statement ? kLessonRateJoin : "", statement ? kLessonRateCondition : ""),
                                     window);
  // The summaries walk the lines of a teacher not detailed by nothing; the statement by lesson type, for the base
  // salary.
  switch (r_.detalhar_professores_) {
    case DetalheProfessor::kPorEvento: r_.cur_calculo_prof_.SetIndexFieldNames(kByEvent); break;
    case DetalheProfessor::kPorTipoAula: r_.cur_calculo_prof_.SetIndexFieldNames(kByLessonType); break;
    case DetalheProfessor::kNenhum:
      r_.cur_calculo_prof_.SetIndexFieldNames(statement ? kByLessonType : kByEvent);
      break;
  }
  r_.cur_prof_ = ExecutarSQL(Format(kTeachersSql, r_.tabela_, filter), window);
}

void TerminationBlocks::AbrirTiposAula() {
  std::string filter = FilterInterval("CodigoEmpresa", Empresas(), ValueKind::Number, Conjunction::None);
  if (!Trim(filter).empty()) filter = " Where " + filter;
  r_.cur_tipo_aula_ = ExecutarSQL(Format(
      "Select CODIGOEMPRESA, CODIGOPROFTIPOAULA, DescrProfTipoAula From PROFTIPOAULA %s order by 1, 2 ", filter));
}

void TerminationBlocks::CarregarEventosEmpresa() {
  r_.evento_emp_.CarregaCursorEventoEmp(FilterInterval("CodigoEmpresa", Empresas()));
}

void TerminationBlocks::AbrirMemoriaCalculo() {
  const std::string filter = FilterInterval("C.CodigoEmpresa", Empresas()) +
                             FilterInterval("C.CodigoFuncContr", Trim(r_.RepParam("pCodigoFuncContr")));
  r_.cur_memoria_calc_ = ExecutarSQL(Format(kMemorySql, filter), JanelaRescisoes());
}

}  // namespace termination
