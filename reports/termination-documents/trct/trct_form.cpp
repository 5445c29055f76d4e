// The run of a TRCT: options, side data, the walk over the terminations and what follows each form.
#include "reports/termination-documents/trct/trct_form.h"

#include "host/baselib/environment.h"
#include "host/payrollbaselib/alimony.h"
#include "host/payrollbaselib/hours_to_days.h"

namespace trct {
namespace {

// Number of the form's section that ImprimirCabecalho hands to RepPrintSection; kSignatures does
// the same for ImprimirAssinatura, so both must match the sections of the form's layout.
constexpr int kHeader = 8;
constexpr int kSignatures = 12;

constexpr int kNetEvent = 5020;
// HomologNet code by which ExigeHomologacao finds the event whose reference holds the days of
// notice.
constexpr int kIndemnifiedNoticeCode = 30069;
constexpr int kComplementaryCalculation = 7;
constexpr int kDifferencesCalculation = 5;  // a month of a collective agreement's differences
// The answer of PegarTipoCon for which the differences' base amount is cast to 27 digits instead
// of 18.
constexpr int kWideConnection = 3;

// The bare mask of an entity code with no digits typed in. PrepararRescisao compares it character
// by character, so its spacing matters, and treats a match like NULL.
constexpr char kEmptyEntity[] = "   .   .     . ";
// Printed together with kMinistryName when the union has no entity code of its own; the two form a
// pair.
constexpr char kMinistryEntity[] = "999.000.000.00000-3";
constexpr char kMinistryName[] = "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE";
constexpr char kPercent[] = "###,##0.00%";
constexpr char kInstanceTRCT[] = "TRCT";

// The structures of the alimony events.
const std::initializer_list<std::string_view> kAlimonyStructures = {"97.02.01", "97.02.03", "97.02.05", "97.02.06"};

// An option read as an integer, `fallback` when it is not one or the definition lacks it.
int IntegerOption(const TkolBaseDll& report, std::string_view name, int fallback) {
  // A blank option also gives the fallback, because an empty text is no integer.
  return report.ParamUnCheck(name) ? StrToIntDef(Trim(report.RepParam(name)), fallback) : fallback;
}

// An option that is absent, blank or unreadable counts as false.
bool BooleanOption(const TkolBaseDll& report, std::string_view name) {
  return report.ParamUnCheck(name) && StrToBoolDef(Trim(report.RepParam(name)), false);
}

}  // namespace

// Only the kind and its events table are fixed here; options and data are read at each run. A
// process simulation gets the same table name as a recorded termination.
TrctForm::TrctForm(TkolReport& report, Kind kind)
    : TkolBaseDll(report),
      kind_(kind),
      events_table_(kind == Kind::kStoredSimulation ? "RESCISAOEVENTOSIMUL"
                    : kind == Kind::kDissolution    ? "RESILICAOEVENTO"
                                                    : "RESCISAOEVENTO") {}

void TrctForm::ImprimirInterno() {
  // A process simulation goes straight to Executar: neither CommitAll nor the transaction below is
  // applied to it.
  if (kind_ == Kind::kProcessSimulation) return Executar();
  // The print only reads; its transaction brackets the whole run, chained reports included, and is committed also
  // after a failure.
  CommitAll();
  TTransaction transaction;
  try {
    Executar();
  } catch (...) {
    // Takes every exception, a cancelled run included, and throws the same one on, so the caller
    // still learns why the print ended.
    transaction.Commit();
    throw;
  }
  transaction.Commit();
}

// The order matters: LerOpcoes sets the flags that CriarTermos tests and the filters that
// AbrirDados puts into its queries, and PercorrerRescisoes needs the data sets that AbrirDados has
// indexed.
void TrctForm::Executar() {
  avisos_ = std::make_unique<TnAviso>();
  LerOpcoes();
  if (Recorded()) {
    CriarTermos();
  } else if (Simulation()) {
    CriarDemonstrativo();
  }
  try {
    AbrirDados();
    PercorrerRescisoes();
  } catch (...) {
    // The warnings gathered up to the failure are listed before the exception goes on.
    avisos_->Listar();
    throw;
  }
  avisos_->Listar();
}

void TrctForm::LerOpcoes() {
  em_branco_ = RepParam("pListarEmBranco") == "1";
  listar_zerados_ = RepParam("pListarZerados") == "1";
  gerar_log_ = BooleanOption(*this, "pGerarLog");
  exibir_ = IntegerOption(*this, "pExibir", 4);
  // At least one copy is required by PercorrerRescisoes, which subtracts one and then compares
  // with zero: starting from 0 it would go to -1, miss the comparison and stay on the first
  // termination. An option of 0 therefore becomes 1.
  copias_ = std::max(1, IntegerOption(*this, "pCopias", Recorded() ? 2 : 1));
  separar_ev_hora_extra_ = IntegerOption(*this, "pSepararEvHorasExtras", 0);
  separar_ev_64_66_67_ = BooleanOption(*this, "pSepararEv64_66_67");
  campo27_origem_ = IntegerOption(*this, "pCampo27", 2);
  // Read for recorded terminations only, as CriarTermos and ImprimirTermos are called for no other
  // kind.
  if (Recorded()) {
    automatico_ = BooleanOption(*this, "pAnexarTermoAutomaticamente");
    homologacao_ = BooleanOption(*this, "pTermoHomologacao");
    quitacao_ = BooleanOption(*this, "pTermoQuitacao");
  }
  // The dissolution term has no fallback: an option that is no integer ends the print.
  imp_razao_social_ =
      Dissolution() ? Param("pImpRazaoSocial").GetAsInteger() : IntegerOption(*this, "pImpRazaoSocial", -1);
  hora_centesimal_ = ParamUnCheck("pImprHoraCentes") && RepParam("pImprHoraCentes") == "1";
  referencia_95_115_ = IntegerOption(*this, "pListarReferenciaEventos95And115", 0);
  preencher_nome_func_ = RepParam("pPreencherNomeFunc") == "1";
  // The dissolution ignores pExibir. Code that tests exibir_ for 4 therefore has to set the
  // dissolution apart, as ComAssinaturas and the heading's alignment do.
  if (Dissolution()) exibir_ = 4;
  // Armazenar writes to the log only while log_aberto_ is set; a blank form clears both flags
  // below.
  log_aberto_ = gerar_log_;

  const std::string companies =
      Trim(EmpresasGrupoCalculo(IntegerOption(*this, "pCodigoGrupoProc", 0), RepParam("pCodigoEmpresa")));
  // These filters are SQL text written for the alias R and appended after an existing condition. A
  // query in AbrirDados that takes them must therefore give the alias R to the table with the
  // company and contract, or rename the alias in the text, as the second half of the net's query
  // does.
  empresas_ = FilterInterval("R.CODIGOEMPRESA", companies) +
              FilterInterval("R.CodigoFuncContr", Trim(RepParam("pCodigoFuncContr")));
  // Kept apart from empresas_ because only the net's query adds it. The events of other
  // complements are read too, and the range set in CortarCursores leaves them out.
  if (Recorded()) complementos_ = FilterInterval("R.Complementar", Trim(RepParam("pComplementarCheck")));
  if (em_branco_) {
    // A blank form is shown at level 3 or above: an option of 1 becomes 3, while 4 stays 4. It
    // also writes no log.
    exibir_ = std::max(exibir_, 3);
    gerar_log_ = log_aberto_ = false;
  }
}

// The ratification term and the discharge term, made once for the run; one that cannot be made is left out of it.
void TrctForm::CriarTermos() {
  // Makes one term and fills in the options that hold for the whole run; ImprimirTermos adds the
  // company, contract and complement before each print. The result is empty when the term could
  // not be made, so it must be tested before use.
  const auto create = [this](const char* name, const char* copies, const char* net, bool with_reservation) {
    TCreated<TnDMReport> term;
    try {
      term = CriarDM<TnDMReport>(name);
      TkevPrismParam& target = term->Params();
      for (const char* copied : {"pLote", "pDataInicial", "pDataFinal", "pData", "pLocal", "pInfoCaixa",
                                 "pOrgaoHomolog", "pPreencherNomeFunc", "pImpRazaoSocial", "pCampo27", "oStep_1"}) {
        target.SetValues(copied, RepParam(copied));
      }
      if (with_reservation) target.SetValues("pRessalva", RepParam("pRessalva"));
      // The two terms share the option names pCopias and pListarLiquido, but this report keeps a
      // separate pair for each term, so the names to read from are passed in.
      target.SetValues("pCopias", RepParam(copies));
      target.SetValues("pListarLiquido", RepParam(net));
      // Only a negative step is replaced, so -1 becomes 0 and 3 stays 3. A text that is no integer
      // reads as 0 here and is left as it is.
      if (StrToIntDef(target.GetValues("oStep_1"), 0) < 0) target.SetValues("oStep_1", "0");
    } catch (const EAbort&) {
      // A cancellation must reach the caller. The general handler below would turn it into a
      // message and let the run continue.
      throw;
    } catch (const std::exception& error) {
      ShowMessage(error.what());
      // Drops a term whose options may be only partly set, so that ImprimirTermos skips it.
      term.reset();
    }
    return term;
  };
  // With the automatic option both terms are made in advance, because which one a termination
  // needs is known only when ExigeHomologacao is asked about it.
  if (automatico_ || homologacao_) {
    dm_homologacao_ = create("rrTerminationRatificationTerm", "pCopiasHomologacao", "pListarLiquidoHomolog", true);
  }
  if (automatico_ || quitacao_) {
    dm_quitacao_ = create("rrDischargeTerm", "pCopiasQuitacao", "pListarLiquidoQuit", false);
  }
}

// The summary that follows each form of a simulation. The host's failure to make it ends the print; a failure to set
// it up only leaves it out.
void TrctForm::CriarDemonstrativo() {
  // A later run on the same object keeps the summary already made and only sets its options again.
  if (!dm_demonst_) {
    dm_demonst_ = CriarDM<TnDMReport>(
        kind_ == Kind::kStoredSimulation ? "rrSimulatedTerminationSummary" : "rrTerminationAnalyticSummarySimulation",
        kInstanceTRCT);
  }
  try {
    TkevPrismParam& target = dm_demonst_->Params();
    // Every option of the summary gets a set value, so nothing depends on what it held before.
    // Company and contract are this run's own selection, which a stored simulation keeps
    // throughout; for a process simulation ImprimirDemonstrativo replaces them at each
    // termination.
    const std::pair<const char*, std::string> values[] = {
        {"pEmpresaAtiva", ExternalVar("gCodigoEmpresaAtiva")},
        {"pComLote", "0"},
        {"pLote", ""},
        {"pDataInicial", ""},
        {"pDataFinal", ""},
        {"pComplementarCheck", ""},
        {"pDemonstMed", "1"},
        {"pDetalharFaltas", "1"},
        {"pTipoEvento", ""},
        {"pCopias", "1"},
        {"pCodigoGrupoProc", ""},
        {"pCodigoEmpresa", RepParam("pCodigoEmpresa")},
        {"pCodigoEstab", ""},
        {"pCodigoFuncContr", RepParam("pCodigoFuncContr")},
        {"pCodigoSind", ""},
        {"pCodigoTipoContr", ""},
        {"pDetalharEventosProfessores", "0"},
        {"pDetalharValorHora", "0"},
        {"pSepararEv64_66_67", "0"},
        {"pPlanoSaude", "1"},
        {"pPensaoJudicial", "0"},
        {"pMediasNaoUtilizadas", "0"},
        {"oStep_1", "0"},
    };
    for (const auto& [name, value] : values) {
      // Two different summaries share this list, so an option that the chosen one does not define
      // is passed over.
      if (target.ParamUnCheck(name)) target.SetValues(name, value);
    }
    // The stored simulations' summary reads the simulation tables.
    if (kind_ == Kind::kStoredSimulation && target.ParamUnCheck("pSimulado")) target.SetValues("pSimulado", "1");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    ShowMessage(error.what());
    // With the pointer empty, ImprimirDemonstrativo returns at once and the forms print without a
    // summary.
    dm_demonst_.reset();
  }
}

// Reads the side data once for the whole selection and indexes it; CortarCursores then cuts most
// of it to each termination with SetRange. The key values there follow the order of the index
// fields here, so a change to the leading fields of an index must be made in both places.
void TrctForm::AbrirDados() {
  const std::string filters = empresas_;
  cur_evento_homolog_ =
      ExecutarSQL("SELECT CODIGOEVENTOHOMOLOGNET , DESCREVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1");
  // MontarListaRubricas sets a range of codes on this data set, which needs the index on the code.
  cur_evento_homolog_.SetIndexFieldNames("CODIGOEVENTOHOMOLOGNET");

  // The events whose HomologNet code is missing (TIPO 1) or undue (TIPO 2), which explain a net that differs.
  if (kind_ == Kind::kRecorded || kind_ == Kind::kStoredSimulation) {
    // One half of a UNION, with placeholders for the type and the condition. An event of type 1
    // without a code gives a row with TIPO 1, an event of type 4 with a code gives one with TIPO
    // 2, and an event of type 1 with a code gives none. The simulation's dates come last so that
    // the ORDER BY positions 1 to 4 mean the same columns for both tables.
    const std::string half =
        "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, %TIPO% AS TIPO, R.CODIGOEVENTO, E.DESCREVENTO" +
        std::string(kind_ == Kind::kStoredSimulation ? ", R.DATARESC, R.DATAPGTORESC" : "") + " FROM " + events_table_ +
        " R JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO WHERE %CONDITION% AND R.CODIGOEVENTO < " +
        IntToStr(kFirstTotalEvent) + " AND R.VALOREVENTO > 0 " + filters;
    cur_eventos_homolognet_ =
        ExecutarSQL(Replace(Replace(half, "%TIPO%", "1"), "%CONDITION%",
                            "E.CODIGOEVENTOHOMOLOGNET IS NULL AND E.TIPOEVENTO IN (1, 2, 3)") +
                    " UNION " +
                    Replace(Replace(half, "%TIPO%", "2"), "%CONDITION%",
                            "E.CODIGOEVENTOHOMOLOGNET IS NOT NULL AND E.TIPOEVENTO IN (4, 5, 6, 7)") +
                    " ORDER BY 1, 2, 3, 4");
    cur_eventos_homolognet_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;TIPO");
  }

  // The net of each termination: its event 5020, or, where an agreement's differences were paid, that of the
  // complementary calculations of the agreement.
  if (Recorded()) {
    // The terminations that paid differences, found once.
    constexpr char kWithDifferences[] =
        "(SELECT DISTINCT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.COMPLEMENTAR FROM SINDDISSIDIOCALCULOPARCDET D "
        "WHERE D.COMPLEMENTAR IS NOT NULL)";
    // A termination falls into one half of the union only: NOT IN the DIFERENCAS rows for the
    // first, IN them for the second, so its net is not counted twice. The test for a non-null
    // complement in DIFERENCAS matters to NOT IN, because a NULL there would make the comparison
    // unknown and drop terminations of the same company and contract from the first half. The
    // filters are written for the alias R, hence the Replace to RE in the second half.
    cur_liq_rescisao_ =
        ExecutarSQL("WITH DIFERENCAS AS MATERIALIZED " + std::string(kWithDifferences) +
                    " SELECT R.CODIGOEMPRESA, R.CodigoFuncContr, R.COMPLEMENTAR, SUM(R.VALOREVENTO) AS ValorEvento "
                    "FROM RESCISAOEVENTO R WHERE R.CODIGOEVENTO = " +
                    IntToStr(kNetEvent) +
                    " AND (R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR) NOT IN (SELECT * FROM DIFERENCAS) " +
                    filters + complementos_ +
                    " GROUP BY R.CODIGOEMPRESA, R.CodigoFuncContr, R.COMPLEMENTAR "
                    // The complementary calculations under the grouping period of the termination's difference
                    // periods. Joined in this order, so that the calculated events are looked up by period and
                    // contract.
                    "UNION ALL SELECT RE.CODIGOEMPRESA, RE.CodigoFuncContr, RE.COMPLEMENTAR, SUM(CE.VALOREVENTO) "
                    "FROM RESCISAO RE CROSS JOIN PERIODOCALCULO PC CROSS JOIN CALCULOEVENTO CE "
                    "WHERE PC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND PC.CODIGOPERCALCULOAGRUPADOR IN ("
                    "SELECT PD.CODIGOPERCALCULOAGRUPADOR FROM SINDDISSIDIOCALCULOPARCDET D JOIN PERIODOCALCULO PD "
                    "ON PD.CODIGOEMPRESA = D.CODIGOEMPRESA AND PD.CODIGOPERCALCULO = D.CODIGOPERCALCULO "
                    "AND PD.CODIGOTIPOCALC = " +
                    IntToStr(kDifferencesCalculation) +
                    " WHERE D.CODIGOEMPRESA = RE.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR "
                    "AND D.CODIGOSINDDISSIDIOEMP = RE.CODIGOSINDDISSIDIOEMP) AND PC.CODIGOTIPOCALC = " +
                    IntToStr(kComplementaryCalculation) +
                    " AND CE.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
                    "AND CE.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND CE.CODIGOEVENTO = " +
                    IntToStr(kNetEvent) +
                    " AND (RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR) IN (SELECT * FROM DIFERENCAS) " +
                    Replace(filters + complementos_, "R.", "RE.") +
                    " GROUP BY RE.CODIGOEMPRESA, RE.CodigoFuncContr, RE.COMPLEMENTAR ORDER BY 1, 2, 3, 4");
    cur_liq_rescisao_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR");
  } else if (kind_ == Kind::kStoredSimulation) {
    // Simulations are told apart by their two dates as well, so both are in the rows and in the
    // index. The amount is taken as stored, without a sum.
    cur_liq_rescisao_ = ExecutarSQL(
        "SELECT R.CODIGOEMPRESA, R.CodigoFuncContr, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, R.VALOREVENTO "
        "FROM RESCISAOEVENTOSIMUL R WHERE R.CODIGOEVENTO = " +
        IntToStr(kNetEvent) + " " + filters + " ORDER BY 1, 2, 3, 4");
    cur_liq_rescisao_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;DATARESC;DATAPGTORESC");
  } else if (Dissolution()) {
    // The sequence number is renamed COMPLEMENTAR so that the dissolution can use the same index
    // fields as a recorded termination. A process simulation opens no net at all, and
    // ImprimirRescisao skips its check.
    cur_liq_rescisao_ = ExecutarSQL(
        "SELECT R.CODIGOEMPRESA, R.CodigoFuncContr, R.Seq AS COMPLEMENTAR, R.VALOREVENTO FROM ResilicaoEVENTO R "
        "WHERE R.CODIGOEVENTO = " +
        IntToStr(kNetEvent) + " " + filters + " ORDER BY 1, 2, 3, 4");
    cur_liq_rescisao_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR");
  }

  // The collective agreement's differences that a termination paid.
  if (Recorded()) {
    const std::string precision = PegarTipoCon() == kWideConnection ? "(27,9)" : "(18,9)";
    // Sums the differences of each event over the months calculated: 10.00 and 5.50 of one event
    // in two months give one row of 15.50. The column names follow those of the events' query,
    // because fld_source_ points at either data set while lines are built. The event's own
    // REFEREVENTO is the kind of reference and is renamed EventoRefer, apart from the summed
    // reference.
    cur_rescisao_evento_dissidio_ = ExecutarSQL(
        "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, EV.CODIGOEVENTO, EV.CODIGOESTRUT, "
        "EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, EV.VALORCALCULO, EV.REFEREVENTO AS EventoRefer, "
        "CAST(SUM(D.REFEREVENTO) AS NUMERIC(18,2)) AS REFEREVENTO, CAST(SUM(D.BASEEVENTO) AS NUMERIC" +
            precision +
            ") AS BASEEVENTO, CAST(SUM(D.VALOREVENTO) AS NUMERIC(16,2)) AS VALOREVENTO, 0 AS EVENTOTOTALIZADO, "
            "EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO "
            "FROM RESCISAO R JOIN SINDDISSIDIOEMPRESA SE ON SE.CODIGOEMPRESA = R.CODIGOEMPRESA "
            "AND SE.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP "
            "JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = SE.CODIGOSINDDISSIDIOEMP "
            "JOIN SINDDISSIDIOCALCULOPARCDET D ON D.CODIGOEMPRESA = R.CODIGOEMPRESA "
            "AND D.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND D.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP "
            "JOIN PERIODOCALCULO PD ON PD.CODIGOEMPRESA = D.CODIGOEMPRESA AND PD.CODIGOPERCALCULO = D.CODIGOPERCALCULO "
            "AND PD.CODIGOTIPOCALC = " +
            IntToStr(kDifferencesCalculation) +
            " "
            "JOIN PERIODOCALCULO PA ON PA.CODIGOEMPRESA = PD.CODIGOEMPRESA "
            "AND PA.CODIGOPERCALCULO = PD.CODIGOPERCALCULOAGRUPADOR "
            "JOIN EVENTO EV ON EV.CODIGOEVENTO = D.CODIGOEVENTO AND EV.CODIGOEVENTO < :EV_INICIAL "
            "WHERE D.COMPLEMENTAR IS NULL AND R.CODIGOSINDDISSIDIOEMP IS NOT NULL " +
            filters +
            " GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, EV.CODIGOEVENTO, EV.CODIGOESTRUT, "
            "EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, EV.VALORCALCULO, EV.REFEREVENTO, "
            "EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO ORDER BY 1, 2, 3",
        TParams{{"EV_INICIAL", kFirstTotalEvent}});
    cur_rescisao_evento_dissidio_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR");
  }

  // The termination's events that have a HomologNet code, with the termination's date and agreement; apart, the
  // amounts of its pay and deductions whose event has none, which no field of the form shows.
  const std::string events =
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, " + std::string(Dissolution() ? "R.SEQ AS " : "R.") +
      "COMPLEMENTAR, R.CODIGOEVENTO, E.CODIGOEVENTOHOMOLOGNET, "
      "R.BASEEVENTO, R.REFEREVENTO, R.VALOREVENTO, E.VALORCALCULO, E.CODIGOESTRUT, E.DESCREVENTO, E.TIPOEVENTO, "
      "E.REFEREVENTO AS EventoRefer, " +
      std::string(Dissolution() ? "RC.DATARESILICAO AS DATARESC, NULL AS CODIGOSINDDISSIDIOEMP FROM RESILICAO RC "
                                  "JOIN RESILICAOEVENTO R ON R.CODIGOEMPRESA = RC.CODIGOEMPRESA "
                                  "AND R.CODIGOFUNCCONTR = RC.CODIGOFUNCCONTR AND R.SEQ = RC.SEQ "
                  : kind_ == Kind::kStoredSimulation
                      ? "R.DATARESC, R.DATAPGTORESC, NULL AS CODIGOSINDDISSIDIOEMP FROM RESCISAOEVENTOSIMUL R "
                      : "RC.DATARESC, RC.CODIGOSINDDISSIDIOEMP FROM RESCISAO RC JOIN RESCISAOEVENTO R "
                        "ON R.CODIGOEMPRESA = RC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RC.CODIGOFUNCCONTR "
                        "AND R.COMPLEMENTAR = RC.COMPLEMENTAR ") +
      "JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO WHERE ";
  // The fields up to the dates select the termination; the last two only order its rows. Lines of
  // one field thus come by rising VALORCALCULO, for example overtime at 50 before overtime at 100.
  const std::string events_index = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;DATARESC;" +
                                   std::string(kind_ == Kind::kStoredSimulation ? "DATAPGTORESC;" : "") +
                                   "VALORCALCULO;CODIGOEVENTO";
  cur_rescisao_evento_ = ExecutarSQL(events + "E.CODIGOEVENTOHOMOLOGNET IS NOT NULL " + filters);
  cur_rescisao_evento_.SetIndexFieldNames(events_index);
  // Takes any amount other than zero, negative ones included, whereas the query of missing and
  // undue codes above takes positive ones only.
  cur_eventos_sem_codigo_ =
      ExecutarSQL(events + "E.CODIGOEVENTOHOMOLOGNET IS NULL AND E.TIPOEVENTO IN (1, 2, 3) AND R.CODIGOEVENTO < " +
                  IntToStr(kFirstTotalEvent) + " AND R.VALOREVENTO <> 0 " + filters);
  // The same index as the coded events, so that CortarCursores can cut both with one key.
  cur_eventos_sem_codigo_.SetIndexFieldNames(events_index);

  // The overdue accrual periods that the termination's vacation receipts paid, and those receipts' events.
  const bool simulated = kind_ == Kind::kStoredSimulation;
  const std::string receipts = simulated ? "RECIBOFERIASSIMUL" : "RECIBOFERIAS";
  // Recorded terminations and dissolutions get a NULL in place of the date, and their indexes
  // below leave the dates out.
  const std::string date_column = simulated ? "R.DATARESC, R.DATAPGTORESC" : "NULL AS DATARESC";
  // A period counts as overdue when it ended before the vacation began: one that ended the day
  // before is kept, one that ends on the first day of the vacation is not.
  cur_periodo_aquis_ = ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAINICIAL, P.DATAFINAL, R.DATAINICIALFERIAS, R.DIASFERIAS, "
      "P.DIASFALTAS, P.DIASSERVMILIT, " +
      date_column + " FROM " + receipts +
      " R JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "AND P.DATAINICIAL = R.DATAINICIAL WHERE R.TIPORECIBO = 3 AND P.DATAFINAL < R.DATAINICIALFERIAS " +
      filters);
  // TextoLinha looks a period up with FindKey, building its key in exactly this order: company,
  // contract, the simulation's dates, then the start of the period.
  cur_periodo_aquis_.SetIndexFieldNames(simulated ? "CODIGOEMPRESA;CODIGOFUNCCONTR;DATARESC;DATAPGTORESC;DATAINICIAL"
                                                  : "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  // Unlike the periods above, these rows are not tested for the end of the period. Where the
  // period is not among those above, TextoLinha does not find it and the line prints without the
  // accrual dates. A simulated receipt is matched by its two dates, a real one by its sequence
  // number.
  cur_ferias_evento_venc_ = ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAINICIAL, F.CODIGOEVENTO, F.REFEREVENTO, F.VALOREVENTO, "
      "F.BASEEVENTO, E.DESCREVENTO, E.TIPOEVENTO, E.REFEREVENTO AS EVENTOREFER, E.CODIGOESTRUT, " +
      date_column + " FROM " + (simulated ? "FERIASEVENTOSIMUL" : "FERIASEVENTO") + " F JOIN " + receipts +
      " R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
      "AND R.DATAINICIAL = F.DATAINICIAL AND R.DATAINICIALFERIAS = F.DATAINICIALFERIAS " +
      (simulated ? "AND R.DATARESC = F.DATARESC AND R.DATAPGTORESC = F.DATAPGTORESC "
                 : "AND R.SEQRECIBOFERIAS = F.SEQRECIBOFERIAS ") +
      "JOIN EVENTO E ON E.CODIGOEVENTO = F.CODIGOEVENTO WHERE E.CODIGOEVENTOHOMOLOGNET = 30066 "
      "AND R.TIPORECIBO = 3 " +
      filters);
  cur_ferias_evento_venc_.SetIndexFieldNames(simulated
                                                 ? "CODIGOEMPRESA;CODIGOFUNCCONTR;DATARESC;DATAPGTORESC;DATAINICIAL;"
                                                   "CODIGOEVENTO"
                                                 : "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOEVENTO");

  // The dissolution has to be excluded by name, because LerOpcoes always gives it level 4.
  LabelByName("EtiCabecalho")
      .SetAlignment(!Dissolution() && (exibir_ == 3 || exibir_ == 4) ? TAlignment::kLeft : TAlignment::kCenter);
}

void TrctForm::PercorrerRescisoes() {
  TDataSet& rows = DataSet();
  rows.First();
  if (rows.IsEmpty()) {
    // An empty selection prints nothing but still saves the log.
    SalvarLog();
    return;
  }
  const int total = rows.RecordCount();
  int done = 0;
  int copies_left = copias_;
  linha_lida_ = 0;  // a print of its own reads and checks each termination again
  while (!rows.Eof()) {
    // With two copies the counter goes from 2 to 1 for the first print and to 0 for the second,
    // which is the last copy. Only then does the walk move on and the counter return to 2, so
    // every copy reads the same row.
    --copies_left;
    ImprimirRescisao(copies_left == 0);
    if (copies_left == 0) {
      rows.Next();
      copies_left = copias_;
      ++done;
    }
    // Progress counts terminations, not copies. Leaving the loop here still saves the log below.
    if (RepShowProgress(done, total)) break;
    // Every copy of every termination starts on a page of its own.
    SetCSLIsPageEnd();
  }
  SalvarLog();
}

void TrctForm::ImprimirRescisao(bool last_copy) {
  PrepararRescisao();
  // A termination that failed the check prints no copy and gets no closing checks; the walk goes
  // on to the next one.
  if (!registro_completo_) return;
  ImprimirCabecalho();
  // Filled again by the two list builds below, so it must be empty before the first of them and
  // must not be cleared between them.
  eventos_no_formulario_.clear();
  // Tells CampoDoEvento which side is being built, so it must be set before each list. An event of
  // the general "others" code goes to field 95 while it is false and to 115 while it is true. With
  // such an event of type 3, the first pass refuses it as an earning and the second takes it as a
  // deduction.
  rubrica_deducoes_ = false;
  rubricas_verbas_ = MontarListaRubricas(kFirstEarningsCode, kLastEarningsCode);
  rubrica_deducoes_ = true;
  rubricas_deducoes_ = MontarListaRubricas(kFirstDeductionsCode, kLastDeductionsCode);
  linhas_verbas_ = AlturaLista(rubricas_verbas_);
  linhas_deducoes_ = AlturaLista(rubricas_deducoes_);
  CalcularLinhasEmBranco();
  ImprimirVerbas();
  ImprimirDeducoes();
  ImprimirLiquido();
  ImprimirAssinatura();
  // What follows belongs to the termination and not to the copy, so it happens once, after the
  // last copy.
  if (!last_copy) return;
  VerificarEventosForaDoFormulario();
  if (Recorded()) {
    ImprimirTermos();
  } else if (Simulation()) {
    ImprimirDemonstrativo();
  }
  // AbrirDados reads no net for a process simulation, so there is nothing to compare.
  if (kind_ != Kind::kProcessSimulation) VerificarLiquido();
}

// The values of a termination that stand outside its rubrics: percentages, the union's entity, the FGTS withdrawal
// code and the alimony; and the side data cut to it.
void TrctForm::PrepararRescisao() {
  // The further copies of a termination print what its first one read.
  if (DataSet().RecNo() != linha_lida_) {
    LerRescisao();
    linha_lida_ = DataSet().RecNo();
    // What the registration lacks is told once, whatever the number of copies.
    registro_completo_ = VerificarAntesImprimir();
  }

  // NULL needs its own test, since its text differs from the bare mask and would pass the first
  // comparison.
  if (Col("CodigoEntid").AsString() != kEmptyEntity && !Col("CodigoEntid").IsNull()) {
    SetValues("RCodigoEntid", Col("CodigoEntid").AsString());
    SetValues("RNomeEntid", Col("InscrFederalSindicato").AsString() + " - " + Col("NomeSind").AsString());
  } else {
    SetValues("RCodigoEntid", kMinistryEntity);
    SetValues("RNomeEntid", kMinistryName);
  }

  if (Dissolution()) {
    // The dissolution's form has no withdrawal code.
  } else if (campo27_origem_ == 2) {
    // Origin 2 prints the withdrawal code with at least two digits, so 1 becomes 01; any other
    // origin prints the HomologNet cause as stored. A NULL prints NÃO in both cases.
    SetValues("RCodigoSaque", Col("CodigoSaque").IsNull() ? "NÃO" : FormatFloat("00", Col("CodigoSaque").AsFloat()));
  } else {
    SetValues("RCodigoSaque",
              Col("Causaafasthomolognet_Codigo").IsNull() ? "NÃO" : Col("Causaafasthomolognet_Codigo").AsString());
  }

  // A percentage takes precedence over amounts. LerRescisao leaves it at 0 when an amount was
  // typed, which leads to the sum below: lines of 150 and 50 print as 200 with two decimals.
  if (pensao_percentual_ != 0) {
    SetValues("RPensaoJudicial", FormatFloat("#0.00", pensao_percentual_) + "%");
  } else if (em_branco_) {
    // A blank form is not cut to a termination: it has no amounts of its own to add up.
    SetValues("RPensaoJudicial", "");
  } else {
    double sum = 0;
    for (auto& event : cur_rescisao_evento_.Rows()) {
      if (InStrArray(event["CODIGOESTRUT"].AsString(), kAlimonyStructures)) sum += event["VALOREVENTO"].AsFloat();
    }
    SetValues("RPensaoJudicial", FormatFloat("#,##0.00", sum));
  }
  SetValues("RPensaoJudicialFGTS", FormatFloat("#0.00", pensao_fgts_));
}

// What the form reads of a termination besides its row: the hazard percentages, its side data cut to it, its
// absences and its alimony.
void TrctForm::LerRescisao() {
  if (!Dissolution()) {
    // Takes the row with the latest start date; the termination's own date plays no part in the
    // choice.
    const TDataSet additional = ExecutarSQL(
        "SELECT PercInsalub, PercPericul FROM FuncAdicional WHERE CodigoEmpresa = :company AND CodigoFuncContr = "
        ":contract ORDER BY DataInicial DESC LIMIT 1",
        {Empresa(), Contrato()});
    percentual_insalubridade_ = FormatFloat(kPercent, additional["PercInsalub"].AsFloat());
    percentual_periculosidade_ = FormatFloat(kPercent, additional["PercPericul"].AsFloat());
  }

  // Must be reset for each termination: CortarCursores sets it for recorded ones only and is not
  // called for a blank form, so the previous answer would otherwise remain.
  tem_dissidio_ = false;
  if (em_branco_) {
    faltas_ = 0;
  } else {
    // Must come before the absences are counted, because PegarDiasFaltas is handed the events'
    // cursor, which would still be cut to another termination or to none.
    CortarCursores();
    // The dissolution's absences are always counted in days.
    faltas_ = PegarDiasFaltas(cur_rescisao_evento_,
                              Dissolution()
                                  ? kFolhaEmDias
                                  : PegarFolhaHoraDia(Col("FOLHAHORADIA").AsInteger(), Col("TipoSalario").AsInteger()),
                              PegarCargaHoraDiaria(Empresa(), Contrato(), DataResc()));
  }

  // An alimony typed into the termination as an amount prints as that amount; otherwise as the order's percentage.
  const std::string typed_lines =
      Dissolution() ? "RESILICAOMOVIM RM WHERE RM.SEQ" : "RESCISAOMOVIM RM WHERE RM.COMPLEMENTAR";
  // The text in typed_lines ends at the complement's column. Replace slips the join in before
  // WHERE, and the comparison is then appended, giving "RESCISAOMOVIM RM JOIN EVENTO E ... WHERE
  // RM.COMPLEMENTAR = :complement". The values follow the order of the parameters in the text. The
  // structures repeat kAlimonyStructures, so the two lists must change together.
  const bool typed =
      !ExecutarSQL("SELECT 1 FROM " +
                       Replace(typed_lines, " WHERE ", " JOIN EVENTO E ON E.CODIGOEVENTO = RM.CODIGOEVENTO WHERE ") +
                       " = :complement AND RM.CODIGOEMPRESA = :company AND RM.CODIGOFUNCCONTR = :contract "
                       "AND E.CODIGOESTRUT IN ('97.02.01', '97.02.03', '97.02.05', '97.02.06')",
                   {Complementar(), Empresa(), Contrato()})
           .IsEmpty();
  // The FGTS percentage on the next line is read even when an amount was typed; only the alimony
  // on the pay gives way to it.
  pensao_percentual_ = typed ? 0 : PegarPensaoJudicialPercentual(Empresa(), Contrato(), DataResc(), false);
  pensao_fgts_ = PegarPensaoJudicialPercentual(Empresa(), Contrato(), DataResc(), true);
}

// The termination's events, differences and overdue vacations; a stored simulation's also by its dates.
void TrctForm::CortarCursores() {
  // The values stand in the order of events_index. The dissolution fits too, since its query
  // renames its sequence and its date to COMPLEMENTAR and DATARESC.
  VariantArray events{Empresa(), Contrato(), Complementar(), Col("DataResc")};
  if (kind_ == Kind::kStoredSimulation) events.push_back(Col("DataPgtoResc"));
  cur_rescisao_evento_.SetRange(events);
  cur_eventos_sem_codigo_.SetRange(events);
  if (Recorded()) {
    cur_rescisao_evento_dissidio_.SetRange({Empresa(), Contrato(), Complementar()});
    tem_dissidio_ = !cur_rescisao_evento_dissidio_.IsEmpty();
  }
  VariantArray receipts{Empresa(), Contrato()};
  AddSimulationDates(receipts);
  // The receipts have no complement to cut by, so a contract's first termination and its
  // supplements see the same ones. MontarRubrica for that reason does not take a supplement's
  // amounts straight from them.
  cur_periodo_aquis_.SetRange(receipts);
  cur_ferias_evento_venc_.SetRange(receipts);
  // PegarDiasFaltas receives this cursor next, so it is left on the first row of the termination.
  cur_rescisao_evento_.First();
}

void TrctForm::ImprimirCabecalho() {
  // With -1 neither value is set. With 0 the line names the company, with any other number the
  // establishment; a code of 12 prints as 0012, a hyphen and the name.
  if (imp_razao_social_ != -1) {
    SetValues("R0", Col("INSCRFEDERAL").AsString());
    SetValues("R1",
              imp_razao_social_ != 0
                  ? PreencherEsquerda(Col("CODIGOESTAB").AsString(), 4, '0') + "-" + Col("NOMEESTAB").AsString()
                  : PreencherEsquerda(Col("Codigoempresa_1").AsString(), 4, '0') + "-" + Col("NOMEEMPRESA").AsString());
  }
  // The values have to be set before this call, which prints the section that shows them.
  RepPrintSection(kHeader);
  LogCabecalho();
}

// Level 4 has no signatures, but the dissolution, which is always at level 4, keeps them.
bool TrctForm::ComAssinaturas() const { return exibir_ < 4 || Dissolution(); }

void TrctForm::ImprimirAssinatura() {
  if (!ComAssinaturas()) return;
  LabelByName("EtqAssinaturaFunc").SetEnabled(preencher_nome_func_);
  RepPrintSection(kSignatures);
}

// Service long enough for the union to ratify the termination: the months from hiring to the end of the notice.
bool TrctForm::ExigeHomologacao() {
  // Days left at 0 on the termination are those its calculation paid, which the notice event's reference holds.
  int notice_days = Col("DiasAvInden").AsInteger();
  // A blank form has no events cut to it, so its days stay as they are in the row.
  if (notice_days == 0 && !em_branco_) {
    for (auto& event : cur_rescisao_evento_.Rows()) {
      if (event["CODIGOEVENTOHOMOLOGNET"].AsInteger() != kIndemnifiedNoticeCode) continue;
      notice_days = event["REFEREVENTO"].AsInteger();
      // The first notice event decides; later ones are not added to it.
      break;
    }
  }
  // The notice counts as service. With 11 months and 10 days worked and 30 days of notice, the end
  // falls past the twelfth month, so the count is 12 and a limit of 12 months is met.
  const TDateTime notice_end = IncDay(DataResc(), notice_days);
  return TimeStampDiff(TimeInterval::Month, Col("DataAdm").AsDateTime(), notice_end) >=
         Col("Meseshomologresc").AsInteger();
}

void TrctForm::ImprimirTermos() {
  // Narrows the term's selection to the current termination and prints it within this run. The
  // group option is emptied because company and contract are given directly.
  const auto print = [this](TCreated<TnDMReport>& term) {
    TkevPrismParam& target = term->Params();
    target.SetValues("pComplementarCheck", Col("COMPLEMENTAR").AsString());
    target.SetValues("pCodigoGrupoProc", "");
    target.SetValues("pCodigoEmpresa", Col("CODIGOEMPRESA").AsString());
    target.SetValues("pCodigoFuncContr", Col("CodigoFuncContr").AsString());
    RepInterno(*term);
  };
  const bool ratified = automatico_ && ExigeHomologacao();
  // A term prints when its own option asks for it or when the automatic mode selects it. Automatic
  // mode alone gives exactly one of the two if both were made: ratification for long service,
  // discharge otherwise. The pointers are tested first because a term may have failed to be made.
  if (dm_homologacao_ && (homologacao_ || ratified)) print(dm_homologacao_);
  // Asks ExigeHomologacao again instead of negating ratified, which is also false when the
  // automatic mode is off.
  if (dm_quitacao_ && (quitacao_ || (automatico_ && !ExigeHomologacao()))) print(dm_quitacao_);
}

void TrctForm::ImprimirDemonstrativo() {
  // Empty when CriarDemonstrativo could not set the summary up.
  if (!dm_demonst_) return;
  if (kind_ == Kind::kProcessSimulation) {
    // Each summary covers the termination printed just before it.
    TkevPrismParam& target = dm_demonst_->Params();
    const std::string company = Col("CODIGOEMPRESA").AsString();
    target.SetValues("pEmpresaAtiva", company);
    target.SetValues("pCodigoEmpresa", company);
    target.SetValues("pCodigoFuncContr", Col("CodigoFuncContr").AsString());
  }
  RepInterno(*dm_demonst_);
}

// The simulation TRCTs keep the options of the form, of the terms that may follow it and of the batch consistent.
void TrctForm::DoParamChange(TkevParamItem& item) {
  if (!Simulation()) return;
  TkevPrismParam& params = Params();
  const auto editor = [&params](std::string_view name) -> TnFraControle& { return params.Editor(name); };
  params.EdEnabledField("pListarZerados", !editor("pListarEmBranco").GetAsBoolean());
  if (item.Is("pExibir")) {
    // The options of the terms are open at level 4 only; at another level the choice of terms is
    // also cleared, so none remains selected behind a closed field.
    const bool full = Pos("4", editor("pExibir").GetAsString()) > 0;
    for (const char* name : {"pRelatorios", "pCopiasHomologacao", "pCopiasQuitacao", "pListarLiquidoHomolog",
                             "pListarLiquidoQuit", "pLocal", "pData", "pInfoCaixa"}) {
      params.EdEnabledField(name, full);
    }
    TnFraControle& terms = editor("pRelatorios");
    terms.SetAsString(full ? terms.GetAsString() : "");
  }
  const int shown = StrToIntDef(editor("pExibir").GetAsString(), 0);
  params.EdEnabledField("pSepararEv64_66_67", shown != 4);
  // Closing the field does not change its value, so the split of fields 64, 66 and 67 is also
  // switched off.
  if (shown == 4) editor("pSepararEv64_66_67").SetAsInteger(0);
  if (shown == 4 && item.Is("pRelatorios")) {
    TnFraControle& terms = editor("pRelatorios");
    automatico_ = Pos("1", terms.GetAsString()) > 0;
    if (automatico_) {
      editor("pCopiasHomologacao").SetAsInteger(4);
      editor("pCopiasQuitacao").SetAsInteger(4);
      // The automatic mode excludes choosing the terms by hand: items 1 and 2 of the list, whose
      // marks are read below as "2" and "3", are cleared here and then closed.
      terms.SetChecked(1, false);
      terms.SetChecked(2, false);
    }
    terms.SetItemEnabled(1, !automatico_);
    terms.SetItemEnabled(2, !automatico_);
    // Read again because the two marks may just have been cleared. In automatic mode the copies of
    // both terms therefore stay open through automatico_, while the options on listing the net,
    // which depend on the marks alone, close.
    const std::string checked = terms.GetAsString();
    params.EdEnabledField("pCopiasHomologacao", Pos("2", checked) > 0 || automatico_);
    params.EdEnabledField("pListarLiquidoHomolog", Pos("2", checked) > 0);
    params.EdEnabledField("pCopiasQuitacao", Pos("3", checked) > 0 || automatico_);
    params.EdEnabledField("pListarLiquidoQuit", Pos("3", checked) > 0);
    for (const char* name : {"pLocal", "pData", "pInfoCaixa"}) params.EdEnabledField(name, !Trim(checked).empty());
  } else if (item.Is("pLote")) {
    // The options that keep their state when a batch is given. Any other option with an editor is
    // closed by a batch and opened again once the batch is blank, so a new option that should stay
    // usable with a batch must be added here.
    static const std::initializer_list<std::string_view> kBatchOptions = {"pLote",
                                                                          "pPreencherNomeFunc",
                                                                          "pEmpresaAtiva",
                                                                          "oStep_1",
                                                                          "pOrgaoHomolog",
                                                                          "pSepararEv64_66_67",
                                                                          "pListarEmBranco",
                                                                          "pExibir",
                                                                          "pGerarLog",
                                                                          "pCampo27",
                                                                          "pRelatorios",
                                                                          "pInfoCaixa",
                                                                          "pData",
                                                                          "pLocal",
                                                                          "pCopias",
                                                                          "pCopiasHomologacao",
                                                                          "pListarLiquidoHomolog",
                                                                          "pCopiasQuitacao",
                                                                          "pListarLiquidoQuit"};
    const bool batch = !Trim(editor("pLote").GetAsString()).empty();
    for (TkevParamItem* other : params.GetParams()) {
      // Options without an editor have no field to open or close.
      if (!other->Editor() || InStrArray(other->Name(), kBatchOptions)) continue;
      params.EdEnabledField(other->Name(), !batch);
    }
    if (ParamUnCheck("pComLote")) SetValues("pComLote", batch ? "1" : "0");
  }
}

}  // namespace trct
