// The averages of a termination: for each averages event, the options that the calculation weighed, month by month,
// which it used and which it discarded, as the host's averages query answers them.
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";
// The thirteen months take cells C1 to C13 of a month line; C0 holds the line's title and C14 its
// total, so this number cannot grow without moving the total.
constexpr int kMonthColumns = 13;

// Sections of the averages block.
constexpr int kSubtitle = 13;
constexpr int kOptionHeader = 14;
constexpr int kMonthLine = 15;
constexpr int kPeriodLine = 17;
constexpr int kSummary = 19;
constexpr int kEventRule = 20;
constexpr int kNote = 24;
constexpr int kEventHeader = 27;
constexpr int kOptionPeriod = 28;
constexpr int kBaseSalaryTitle = 29;
// Shares its section number with kNote: both fill C0 alone, so a change to that section's layout
// shows in the note and in the teachers' salary lines.
constexpr int kBaseSalaryLine = 24;

// The three parameters are filled by position from the key in AbrirEventosMedia, so their order
// here must stay company, contract, complementary.
constexpr char kAveragesEventsSql[] =
    "select RE.CODIGOEVENTO , RE.VALOREVENTO from RESCISAOEVENTO RE join EVENTO E on E.CodigoEvento = RE.CodigoEvento "
    "and E.CodigoProced in (23,24,25,26,48,49,89,92) where RE.CODIGOEMPRESA = :CodigoEmpresa and RE.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR and RE.COMPLEMENTAR = :Complementar order by 1";
// Event and lesson type come first because CarregarValoresMedia finds a row by that pair. The
// parameters stand in the same order as in the query above, as both get the same key.
constexpr char kTeachersAveragesEventsSql[] =
    "select CP.CODIGOEVENTO , CP.CODIGOPROFTIPOAULA , CP.VALOREVENTO from RESCISAOEVENTO RE join EVENTO E on "
    "E.CodigoEvento = RE.CodigoEvento and E.CodigoProced in (23,24,25,26,48,49,89,92) join CALCULOPROF CP on "
    "CP.CodigoEmpresa = RE.CodigoEmpresa and CP.CodigoFuncContr = RE.CodigoFuncContr and CP.Complementar = "
    "RE.Complementar where RE.CODIGOEMPRESA = :CodigoEmpresa and RE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR and "
    "RE.COMPLEMENTAR = :Complementar order by 1, 2";
// One row for each number of months: a repeated number would print the same discarded options
// again, since there is a pass for each row.
constexpr char kExceptionsSql[] = "select distinct MESESMEDIA from SINDEXCECAOMEDIADET where CODIGOSIND = :CODIGOSIND ";
constexpr char kLaterReceiptsSql[] =
    "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, CAST(SUM(FE.VALOREVENTO) AS NUMERIC(14,2)) VALOREVENTO FROM "
    "RECIBOFERIAS R JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = R.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = "
    "R.CODIGOFUNCCONTR AND FE.DATAINICIAL = R.DATAINICIAL AND FE.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND "
    "FE.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS AND FE.CODIGOEVENTO = 5020 WHERE R.DATAPGTO > CURRENT_DATE GROUP BY  "
    "R.CODIGOEMPRESA, R.CODIGOFUNCCONTR ORDER BY 1, 2";

// Whether the salary is the hour's value: an hourly salary's. A commission contract's is its fixed month.
bool HourlyPaid(int salary_type) { return salary_type == static_cast<int>(SalaryType::kHourly); }

// Whether the salary is no month's nor an hour's: a day's pay or a lesson's, valued at the month that it makes.
bool PaidByTheDayOrLesson(int salary_type) {
  return salary_type == static_cast<int>(SalaryType::kDaily) || salary_type == static_cast<int>(SalaryType::kLesson);
}

// The first month stands for the whole option. An option without months answers false and so
// counts as one of hours, which is why callers that set FMediaValor look for an empty list first.
bool IsValueAverage(const TnMediaCalculo& option) {
  return !option.Competencias.empty() &&
         dynamic_cast<const TnMediaCompetenciaValor*>(option.Competencias.front().get()) != nullptr;
}

// The blank depends on the text gathered so far, so empty lines at the start add nothing: "", "a",
// "b" gives "a b". An empty line in the middle leaves two blanks.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

// A date of the averages, blank for none.
std::string DateText(TDateTime date) { return date.IsZero() ? std::string() : DateToStr(date); }

std::string Cell(int column) { return "C" + std::to_string(column); }
std::string Label(int column) { return "Etq" + std::to_string(column); }

}  // namespace

// --- Cursors and the query

void TerminationBlocks::AbrirExcecoesMedia() {
  CarregarSQL(curExcecoes, kExceptionsSql, {r_.Col("CodigoSind").Value()});
}

// The result goes to the report's own cursor and not to one of this class. It has one row for each
// contract, summed over the receipts whose payment date is still to come.
void TerminationBlocks::AbrirRecibosFeriasAteMomento() {
  r_.cur_recibos_ferias_ate_momento_ = ExecutarSQL(Format(kLaterReceiptsSql, ""));
}

void TerminationBlocks::AbrirEventosMedia() {
  const VariantArray key{r_.codigo_empresa_, r_.codigo_func_contr_, r_.complementar_};
  CarregarSQL(curEventosMedia, kAveragesEventsSql, key);
  CarregarSQL(curEventosMediaProf, kTeachersAveragesEventsSql, key);
}

void TerminationBlocks::BuscarMedias() {
  // FListaMedias and FMediaCalculo are plain pointers into these results, so what they held before
  // this call must not be used after it. ImprimirEventosMedia sets both again for an event that
  // has options.
  FEventoMediaCalculo.reset();
  TpyxOConsultaMedia query(r_.avisos_.get());
  bool cut_by_hire = false;
  const TDateTime termination = DateOf(r_.Col("DataResc").AsDateTime());
  const TDateTime start = CalcularDataInicialRescisao(r_.codigo_empresa_, r_.codigo_func_contr_, termination,
                                                      r_.Col("DataAdm").AsDateTime(), cut_by_hire);
  const TDateTime payment = DateOf(r_.Col("DataPgtoResc").AsDateTime());
  query.CodigoPerCalculo = 0;
  query.TipoCalculo = r_.complementar_ == 1 ? 60 : 61;
  // The month is passed as its first day: a termination on 17 May gives 1 May, while DataFinal
  // keeps the 17th.
  query.Competencia = DateOf(StartOfTheMonth(termination));
  query.DataInicial = start;
  query.DataFinal = termination;
  query.DataPgto = payment;
  query.IndicadorDataInicial = cut_by_hire;
  query.Adicional = 0;
  query.Empresas = std::to_string(r_.codigo_empresa_);
  query.Funcionarios = std::to_string(r_.codigo_func_contr_);
  query.Marcador = true;
  query.Selecao = 0;
  query.DataPgtoDireito = payment;
  query.TipoRescisao = r_.Col("TipoRescisao").AsInteger();
  query.Complementar = r_.complementar_;
  query.TabelasSimulacao = r_.simulado_ || r_.reintegracao_ || r_.deliverable_ == Deliverable::kSimulatedSummary;
  query.Executar();
  // The lists are taken out of the query, which is local and ends with this method.
  FEventoMediaCalculo = query.TakeResultados();
  // A report without the parameter, or with text that is no number, counts as 0. ImprimirMedias
  // may still change the value once it knows how the results are split.
  const TkevParamItem* teachers = r_.ParamUnCheck("pDetalharEventosProfessores");
  FDetalharEventosProfessores = teachers ? StrToIntDef(r_.RepParam("pDetalharEventosProfessores"), 0) : 0;
}

// The statement finds an event's options by the key of the contract and the event, the summaries by the event.
const TListaMediaCalculo* TerminationBlocks::ListaDoEvento(int event) const {
  // Null stands both for a query that has not run and for an event without options; the callers
  // skip the event in either case.
  if (!FEventoMediaCalculo) return nullptr;
  int key = event;
  if (r_.Statement()) {
    // The comparer has to be given all three codes before the hash is taken, as the hash is the
    // key under which the statement's lists are looked up.
    TKeyMediaComparer comparer;
    comparer.SetCodigoEmpresa(r_.codigo_empresa_);
    comparer.SetCodigoFuncContr(r_.codigo_func_contr_);
    comparer.SetCodigoEvento(event);
    key = comparer.GetHashCode(comparer.RetornaRecordChave());
  }
  const auto found = FEventoMediaCalculo->find(key);
  return found == FEventoMediaCalculo->end() ? nullptr : found->second.get();
}

// For a lesson type of 0 or less this succeeds and leaves FMediaCalculo as it was. Otherwise
// FMediaCalculo moves to the first option of that type, used or discarded; when there is none it
// stays where it was and the answer is false.
bool TerminationBlocks::LocalizarMediaCalculo(int lesson_type) {
  if (lesson_type <= 0) return true;
  if (!FListaMedias) return false;
  for (const auto& option : *FListaMedias) {
    if (option->CodigoProfTipoAula == lesson_type) {
      FMediaCalculo = option.get();
      return true;
    }
  }
  return false;
}

// Unlike LocalizarMediaCalculo it searches the list of the event given, leaves FListaMedias alone
// and has no shortcut for type 0.
bool TerminationBlocks::LocalizarMediaCalculoEvento(int lesson_type, int event) {
  const TListaMediaCalculo* list = ListaDoEvento(event);
  if (!list) return false;
  for (const auto& option : *list) {
    if (option->CodigoProfTipoAula == lesson_type) {
      FMediaCalculo = option.get();
      return true;
    }
  }
  return false;
}

// Works on the option in FMediaCalculo, which must be set. It fills the report's event value,
// workload, salary and hour value, which the event's heading and the summary line print later, so
// it has to run before them.
void TerminationBlocks::CarregarValoresMedia() {
  AbrirEventosMedia();
  const TnMediaCalculo& option = *FMediaCalculo;
  // With detail 2 the value is that of the event and lesson type together, otherwise that of the
  // event. Where the termination has no such row, the option's own value takes its place.
  if (FDetalharEventosProfessores == 2) {
    r_.valor_evento_ = curEventosMediaProf.FindKey({option.EventoMedia, option.CodigoProfTipoAula})
                           ? curEventosMediaProf["VALOREVENTO"].AsFloat()
                           : option.ValorProfessor;
  } else {
    r_.valor_evento_ = curEventosMedia.FindKey({option.EventoMedia}) ? curEventosMedia["VALOREVENTO"].AsFloat()
                                                                     : option.ValorEventoMedia;
  }
  // The workload is in minutes, hence the factor 60 below. A monthly salary of 2,200.00 with
  // 13,200 minutes gives 2200 / 13200 * 60 = 10.00 an hour; an hourly salary of 10.00 gives 10 *
  // 13200 / 60 = 2,200.00 a month.
  r_.carga_hor_mensal_ = r_.Col("CargaHorMensal").AsInteger();
  const int salary_type = r_.Col("TipoSalario").AsInteger();
  if (PaidByTheDayOrLesson(salary_type)) {
    // Valued at the month's worth, as the statement's salary line is.
    r_.CalcularValorHoraFuncionario();
  } else {
    const double salary = r_.Conv(r_.Col("ValorSal").AsFloat());
    // A contract without a workload has no hour value.
    r_.valor_hora_func_ = HourlyPaid(salary_type) ? salary : Dividir(salary, r_.carga_hor_mensal_) * 60;
    r_.valor_sal_ = r_.valor_hora_func_ * r_.carga_hor_mensal_ / 60;
  }
  // An option of a lesson type replaces both values by its own hour value, so the summary line
  // shows no difference between the base hour and the averaged one.
  if (option.CodigoProfTipoAula > 0) r_.valor_hora_func_ = r_.valor_sal_ = option.ValorHora;
  // Rounded after the month's value is worked out, so that the rounding does not spread into it:
  // 1,000.00 over 13,200 minutes is 4.5454... an hour and prints as 4.55, but 4.55 * 220 would
  // make 1,001.00.
  r_.valor_hora_func_ = RoundValor(r_.valor_hora_func_, 2);
}

// --- Option totals

void TerminationBlocks::ObterMediaAtual() {
  // Options with the same accrual day, divisor, averaged event and lesson type share one TnMedia,
  // so their sums run on from one option to the next. The time of day is cut off, or two dates of
  // one day would make two keys.
  const TnMediaCalculo& option = *FMediaCalculo;
  const TRecMedia key{static_cast<int>(std::trunc(option.DataPerAquisicao.Days())), option.Divisor, option.EventoOrigem,
                      option.CodigoProfTipoAula};
  std::unique_ptr<TnMedia>& totals = FTotalMedia[key];
  if (!totals) totals = std::make_unique<TnMedia>();
  // Points at an object that FTotalMedia owns; it holds until LimparTotalMedia empties the map.
  FMediaAtual = totals.get();
}

void TerminationBlocks::LimparTotalMedia() {
  // Cleared before the map, whose objects it points into. MontarMesesMedia tests it for null
  // before it reads a sum.
  FMediaAtual = nullptr;
  FTotalMedia.clear();
}

// Starts the sums of an event afresh. Anything gathered before is lost, the shared sums of
// ObterMediaAtual included, so that method has to be called again afterwards.
void TerminationBlocks::ZerarTotaisMedia() {
  LimparTotalMedia();
  FTotalGeralOriginal = FTotalGeralCorrigido = 0;
  hours_totals_ = value_totals_ = {};
}

// Each used month enters the event's totals once, also when options of one key share their sums.
void TerminationBlocks::SomarTotalGeralMedia() {
  // Takes the sums of this option and not those in FMediaAtual. With two options of one key worth
  // 100 and 50, the tables show 100 and then 150, while the event's total is 150 and not 250.
  FTotalGeralOriginal += option_original_;
  FTotalGeralCorrigido += option_corrected_;
  // Minutes and money are also kept apart, for an event that has options of both kinds.
  KindTotals& kind = FMediaValor ? value_totals_ : hours_totals_;
  kind.original += option_original_;
  kind.corrected += option_corrected_;
  kind.any = true;
}

// In these modes the discarded options stand in blocks of their own after the used ones, one block
// for each number of months among the exceptions.
bool TerminationBlocks::ModoComQuebra() const {
  return r_.medias_nao_utilizadas_ == TMediasNaoUtilizadas::mnuMediaSemCalculoComQuebra ||
         r_.medias_nao_utilizadas_ == TMediasNaoUtilizadas::mnuMediaComCalculoComQuebra;
}

// In these modes the discarded options stand within their event, just before the used ones. A mode
// that is in neither group prints the used options alone.
bool TerminationBlocks::ModoPorEvento() const {
  return r_.medias_nao_utilizadas_ == TMediasNaoUtilizadas::mnuMediaSemCalculo ||
         r_.medias_nao_utilizadas_ == TMediasNaoUtilizadas::mnuMediaComCalculo;
}

// --- The block

void TerminationBlocks::ImprimirMedias() {
  // The flag is cleared at the end, so a second call prints nothing until it is set again.
  if (!r_.tem_evento_medias_) return;
  AbrirPeriodosAquisitivos();
  // Has to come before TemMediasPorTipoAula, which searches the results, and before the detail is
  // adjusted, as it reads the detail from the parameter.
  BuscarMedias();
  r_.cur_tipo_aula_.SetRange({r_.Col("CodigoEmpresa").Value()});
  // A teacher's averages go by lesson type only where the query split them so: averages of the whole contract print
  // once, as anyone's, which the lesson types would find none of, whatever detail by lesson type was asked for.
  if (!TemMediasPorTipoAula()) {
    FDetalharEventosProfessores = 0;
  } else if (FDetalharEventosProfessores == 0) {
    // Detail 0 becomes 2 when the options are split by lesson type and the termination has
    // teachers' events. A detail of 1 or 2 that was asked for stays.
    AbrirEventosMedia();
    if (!curEventosMediaProf.IsEmpty()) FDetalharEventosProfessores = 2;
  }
  FImprimiuMedias = false;
  // Detail 2 goes through all events for one lesson type, then for the next. Detail 1 turns this
  // round, with the lesson types inside each event in ImprimirEventosMedia. Detail 0 passes lesson
  // type 0, which filters nothing.
  if (FDetalharEventosProfessores == 2) {
    for (auto& lesson_type : r_.cur_tipo_aula_.Rows()) {
      // Cleared so that the first event printed for this lesson type brings the type's heading
      // with it.
      r_.imprimiu_titulo_prof_ = false;
      ImprimirMediasTipoAula(lesson_type["CODIGOPROFTIPOAULA"].AsInteger());
    }
  } else {
    ImprimirMediasTipoAula(0);
  }
  if (FImprimiuMedias) {
    r_.SetValues("C0", "Obs: Colunas de média em itálico são de competências não utilizadas.");
    // The note is left out when the page has no room for it; no new page is begun for its sake.
    if (r_.EngineCanPrintSection(kNote)) r_.RepPrintSection(kNote);
  }
  r_.tem_evento_medias_ = false;
}

// Discarded options count too: a single one with a lesson type is enough.
bool TerminationBlocks::TemMediasPorTipoAula() const {
  for (const int event : r_.eventos_media_) {
    const TListaMediaCalculo* list = ListaDoEvento(event);
    if (!list) continue;
    for (const auto& option : *list) {
      if (option->CodigoProfTipoAula > 0) return true;
    }
  }
  return false;
}

void TerminationBlocks::ImprimirMediasTipoAula(int lesson_type) {
  r_.SetCSLIsPageEnd(true);
  using enum TMediasNaoUtilizadas;
  // The flags tell ImprimirEventosMedia whether to print used options, discarded options and the
  // discarded ones' month tables. The modes with a break need a first pass for the used options
  // and then one for each exception, so a union without exceptions gets no discarded block.
  switch (r_.medias_nao_utilizadas_) {
    case mnuMediaSemCalculo: ImprimirEventosMedia(lesson_type, true, true, false, 0); break;
    case mnuMediaComCalculo: ImprimirEventosMedia(lesson_type, true, true, true, 0); break;
    case mnuMediaSemCalculoComQuebra:
    case mnuMediaComCalculoComQuebra: {
      ImprimirEventosMedia(lesson_type, true, false, false, 0);
      const bool with_calculation = r_.medias_nao_utilizadas_ == mnuMediaComCalculoComQuebra;
      AbrirExcecoesMedia();
      for (auto& exception : curExcecoes.Rows()) {
        ImprimirEventosMedia(lesson_type, false, true, with_calculation, exception["MESESMEDIA"].AsInteger());
      }
      break;
    }
    default: ImprimirEventosMedia(lesson_type, true, false, false, 0); break;
  }
}

void TerminationBlocks::ImprimirEventosMedia(int lesson_type, bool used, bool discarded, bool with_calculation,
                                             int months) {
  r_.print_inf_func_ = true;
  // Cleared for each pass, so that every number of months can print its own title over the
  // discarded options.
  FImprimiuCabNaoUtilizadas = false;
  // A pass for discarded options alone prints no title here; ImprimirTituloDescartadas does so at
  // the first option that it finds.
  if (used) {
    r_.SetValues("C0", "Eventos de Médias");
    r_.ImprimirSecaoComLinha(kBlockTitle);
  }
  for (const int event : r_.eventos_media_) {
    FListaMedias = ListaDoEvento(event);
    if (!FListaMedias || FListaMedias->empty()) continue;
    // The event's heading may be printed before an option is chosen and reads its texts from
    // FMediaCalculo, so that starts at the first option of the list.
    FMediaCalculo = FListaMedias->front().get();
    // Cleared for each event and not for each lesson type: with detail 1 the heading stands once
    // over all the lesson types of the event.
    FImprimiuTituloEvento = false;
    if (FDetalharEventosProfessores == 1) {
      for (auto& type : r_.cur_tipo_aula_.Rows()) {
        r_.imprimiu_titulo_prof_ = false;
        const int code = type["CODIGOPROFTIPOAULA"].AsInteger();
        // Passes over the lesson types without options in this event and leaves FMediaCalculo on
        // the first option of the others.
        if (LocalizarMediaCalculoEvento(code, event)) {
          ImprimirMediasUtilizadas(event, code, used, discarded, with_calculation, months);
        }
      }
    } else {
      ImprimirMediasUtilizadas(event, lesson_type, used, discarded, with_calculation, months);
    }
    FImprimiuMedias = true;
  }
}

void TerminationBlocks::ImprimirMediasUtilizadas(int event, int lesson_type, bool used, bool discarded,
                                                 bool with_calculation, int months) {
  FListaMedias = ListaDoEvento(event);
  if (!FListaMedias) return;
  if (lesson_type > 0 && !LocalizarMediaCalculo(lesson_type)) return;
  // Discarded options are printed first and may bring out the event's heading; the flag then keeps
  // the used options from repeating it.
  FImprimiuCabEvento = false;
  if (discarded) {
    ZerarTotaisMedia();
    AImprimiuSubTituloNaoUtilizada = false;
    if (ModoPorEvento()) {
      // The number of months passed in is 0 in these modes, so the exceptions are gone through
      // here, within the event.
      AbrirExcecoesMedia();
      for (auto& exception : curExcecoes.Rows()) {
        ImprimirMediasDescartadas(lesson_type, with_calculation, exception["MESESMEDIA"].AsInteger());
      }
    } else {
      ImprimirMediasDescartadas(lesson_type, with_calculation, months);
    }
  }
  // Keeps the discarded sums out of the used total. The heading clears them as well, but does
  // nothing if it is already printed.
  ZerarTotaisMedia();
  int last_divisor = 0;
  TDateTime last_accrual;
  // The passes for discarded options end here.
  if (!used) return;
  if (ModoPorEvento()) {
    r_.SetValues("C0", "Opções de Média Utilizadas para Cálculo");
    r_.ImprimirSecaoComLinha(kSubtitle);
  }
  // The order of the headings follows the order of the loops: with detail 1 the event comes first
  // and its lesson types below it, with detail 2 the lesson type comes first and its events below
  // it.
  if (FDetalharEventosProfessores == 1 && lesson_type > 0) {
    if (!FImprimiuTituloEvento) {
      ImprimirCabecalhoEventoMedia();
      FImprimiuTituloEvento = true;
    }
    r_.ImprimirCabecalhoTipoAula();
  } else if (FDetalharEventosProfessores == 2) {
    if (!r_.imprimiu_titulo_prof_) r_.ImprimirCabecalhoTipoAula();
    ImprimirCabecalhoEventoMedia();
    FImprimiuTituloEvento = true;
  } else {
    ImprimirCabecalhoEventoMedia();
  }
  bool printed = false;
  for (const auto& option : *FListaMedias) {
    if (!option->Utilizada) continue;
    // Moved before the lesson type is compared. With detail 0 the summary after the loop therefore
    // describes the last used option of the list.
    FMediaCalculo = option.get();
    if (lesson_type > 0 && option->CodigoProfTipoAula != lesson_type) continue;
    CarregarValoresMedia();
    ObterMediaAtual();
    // Without months there is nothing to tell hours from values and no table to print.
    if (option->Competencias.empty()) continue;
    printed = true;
    FMediaValor = IsValueAverage(*option);
    // The period line is printed when the accrual date or the divisor changes: options of one
    // accrual date with divisors 12, 12 and 6 get it before the first and the third.
    if (option->DataPerAquisicao != last_accrual || option->Divisor != last_divisor) ImprimirPeriodoMedia();
    MontarMesesMedia();
    last_accrual = option->DataPerAquisicao;
    last_divisor = option->Divisor;
  }
  // An event whose used options all lack months, or belong to other lesson types, gets neither
  // total nor summary.
  if (!printed) return;
  ImprimirTotalEventoMedia();
  if (FDetalharEventosProfessores == 0) {
    ImprimirResumoMedia();
  } else {
    ImprimirResumoDoTipoAula(lesson_type);
  }
}

// The summary line of the first used option of the lesson type; none when there is none.
void TerminationBlocks::ImprimirResumoDoTipoAula(int lesson_type) {
  for (const auto& option : *FListaMedias) {
    // ImprimirResumoMedia reads the option from FMediaCalculo, so the search moves it along.
    FMediaCalculo = option.get();
    if (option->Utilizada && option->CodigoProfTipoAula == lesson_type) {
      ImprimirResumoMedia();
      return;
    }
  }
}

void TerminationBlocks::ImprimirMediasDescartadas(int lesson_type, bool with_calculation, int months) {
  // A number of months of 0 takes every discarded option; any other takes those averaged over just
  // that many months.
  const auto matches = [&](const TnMediaCalculo& option) {
    return !option.Utilizada && (months == 0 || option.MesesMedia == months);
  };
  // The averaged events of the discarded options, in the order in which they first come.
  std::vector<int> groups;
  // Collects the averaged events first so that the loop below can keep their options together:
  // options of events 10, 20, 10 print as 10, 10, 20.
  for (const auto& option : *FListaMedias) {
    if (matches(*option) && std::ranges::find(groups, option->EventoOrigem) == groups.end()) {
      groups.push_back(option->EventoOrigem);
    }
  }
  int last_divisor = 0;
  TDateTime last_accrual;
  for (const int group : groups) {
    for (const auto& option : *FListaMedias) {
      if (option->EventoOrigem != group || !matches(*option)) continue;
      if (lesson_type > 0 && option->CodigoProfTipoAula != lesson_type) continue;
      FMediaCalculo = option.get();
      // The block's title has to stand above the event's heading. Both calls return at once when
      // theirs is already printed, so they can be made for each option.
      ImprimirTituloDescartadas(months);
      ImprimirCabecalhoEventoMedia();
      // Comes after the heading, which empties the map of sums when it prints.
      ObterMediaAtual();
      if (!option->Competencias.empty()) FMediaValor = IsValueAverage(*option);
      if (!AImprimiuSubTituloNaoUtilizada && ModoPorEvento()) {
        r_.SetValues("C0", "Opções de Média Descartadas do cálculo");
        r_.RepPrintSection(kSubtitle);
        AImprimiuSubTituloNaoUtilizada = true;
      }
      if (option->Divisor != last_divisor || option->DataPerAquisicao != last_accrual) ImprimirPeriodoMedia();
      // Without the calculation an option shows just its period line, and no sums are gathered for
      // it.
      if (with_calculation && !option->Competencias.empty()) {
        MontarMesesMedia();
        // With detail 1 the total follows each option's table, so it is not printed again after
        // the loop.
        if (FDetalharEventosProfessores == 1) ImprimirTotalEventoMedia();
      }
      last_divisor = option->Divisor;
      last_accrual = option->DataPerAquisicao;
    }
  }
  // last_divisor is still 0 when no option was printed, and then there is no total either.
  if (!with_calculation || last_divisor == 0) return;
  if (FDetalharEventosProfessores != 1) ImprimirTotalEventoMedia();
  if (FDetalharEventosProfessores == 0) {
    ImprimirResumoMedia();
  } else {
    ImprimirResumoDoTipoAula(lesson_type);
  }
}

// --- Its lines

void TerminationBlocks::LimparColunasMedia() {
  // Covers title, months and total, in style and in text, so that no bold or italic cell is left
  // over from the line before.
  for (int column = 0; column <= 14; ++column) {
    r_.AtribuirEstiloFonte(Label(column), false, false);
    r_.SetValues(Cell(column), "");
  }
}

// Printed once for each event, or for each event and lesson type, until ImprimirMediasUtilizadas
// clears the flag. It loads the values itself because C8 shows the event's value, and it resets
// the sums, so an option's sums must be fetched after it.
void TerminationBlocks::ImprimirCabecalhoEventoMedia() {
  if (FImprimiuCabEvento) return;
  CarregarValoresMedia();
  FImprimiuCabEvento = true;
  r_.SetValues("C0", FMediaCalculo->EventoMedia);
  r_.SetValues("C1", FMediaCalculo->DescrEventoMedia);
  r_.SetValues("C2", FMediaCalculo->GetTipoMediaHoraExtFMT());
  r_.SetValues("C8", FormatFloat(kAmount, r_.valor_evento_));
  ZerarTotaisMedia();
  r_.ImprimirSecaoComLinha(kEventRule);
  r_.ImprimirSecaoComLinha(kEventHeader);
}

void TerminationBlocks::ImprimirTituloDescartadas(int months) {
  if (FImprimiuCabNaoUtilizadas) return;
  // The title with the number of months belongs to the modes with a break, for example "... - 6"
  // for options of six months. The other modes just set the flag.
  if (ModoComQuebra()) {
    r_.SetCSLIsPageEnd(true);
    r_.SetValues("C0", "Opções de Média Descartadas do cálculo - " + std::to_string(months));
    r_.ImprimirSecaoComLinha(kBlockTitle);
  }
  FImprimiuCabNaoUtilizadas = true;
}

void TerminationBlocks::AtribuirEventoDescartado(int event) {
  const std::string description = r_.DescricaoEvento(event);
  if (description.empty()) return;
  const int contract = r_.Col("CodigoFuncContr").AsInteger();
  const int company = r_.Col("CodigoEmpresa").AsInteger();
  // MontarMesesMedia sets FCodFunc to 0 before a table, so the second condition holds and the
  // averaged event is written. An event without a description returns above and leaves both cells
  // blank, as that method has emptied them.
  if ((contract == FCodFunc && company == FCodEmp && event == FCodEvento) || FCodFunc == 0) {
    r_.SetValues("C0", FormatFloat("0000", event));
    r_.SetValues("C1", description);
  }
  FCodFunc = contract;
  FCodEmp = company;
  FCodEvento = event;
}

void TerminationBlocks::ImprimirCabecalhoOpcaoMedia() {
  const TnMediaCalculo& option = *FMediaCalculo;
  AtribuirEventoDescartado(option.EventoOrigem);
  r_.SetValues("C9", option.Texto4);
  r_.SetValues("C10", option.Texto3);
  r_.SetValues("C11", option.Texto5);
  // A missing correction index comes as the text "null", which must not reach the page.
  // MontarMesesMedia leaves the corrected months blank on the same test.
  r_.SetValues("C12", option.IndiceCorrecao == "null" ? std::string() : option.IndiceCorrecao);
  r_.SetValues("C13", option.Texto2);
  r_.SetValues("C14", option.Texto1);
  r_.SetValues("C42", "Descrição");
  // Asks for the room of the whole table, so that it is not split: the header, up to four month
  // lines (reference, original, factors, corrected), the period lines and the closing line.
  if (!r_.EngineCanPrintSection(
          {{kOptionHeader, 1}, {kMonthLine, 4}, {kPeriodLine, PeriodCount()}, {kBlockTitleEnd, 1}})) {
    r_.SetCSLIsPageEnd(true);
  }
  r_.ImprimirSecaoComLinha(kOptionHeader);
}

void TerminationBlocks::ImprimirPeriodoMedia() {
  const TnMediaCalculo& option = *FMediaCalculo;
  r_.SetValues("C3", DateText(option.DataInicial));
  r_.SetValues("C4", DateText(option.DataFinal));
  r_.SetValues("C5", option.MesesMedia);
  r_.SetValues("C6", option.Quantidade);
  r_.SetValues("C7", option.Divisor);
  r_.SetValues("C8", DateText(option.DataPerAquisicao));
  // Asks for the option's whole table as well as the period line, so that the line does not stand
  // alone at the foot of a page. Without that room the block is closed first.
  if (!r_.EngineCanPrintSection({{kOptionPeriod, 1},
                                 {kOptionHeader, 1},
                                 {kMonthLine, 4},
                                 {kPeriodLine, PeriodCount()},
                                 {kBlockTitleEnd, 1}})) {
    r_.ImprimirSecaoComLinha(kBlockTitleEnd);
    r_.SetCSLIsPageEnd(true);
  }
  r_.ImprimirSecaoComLinha(kOptionPeriod);
}

void TerminationBlocks::MontarMesesMedia() {
  LimparColunasMedia();
  // The rows are month, original, corrected and factor, and in the fifth an "N" for a month that
  // was not used.
  for (auto& row : FCampos) row.fill("");
  FCodFunc = 0;
  option_original_ = option_corrected_ = 0;
  const TnMediaCalculo& option = *FMediaCalculo;
  // Up to thirteen months all are shown, the unused ones in italics. Fifteen months of which
  // twelve were used show those twelve. With fifteen used, thirteen are shown and all fifteen are
  // summed.
  const bool skip_unused = option.Competencias.size() > kMonthColumns;
  int column = 0;
  for (const auto& month : option.Competencias) {
    if (!month->Utilizada && skip_unused) continue;
    ObterMediaAtual();
    // The table has thirteen columns: a month beyond them is not shown, though a used one still counts.
    if (column < kMonthColumns) {
      FCampos[0][column] = month->Periodo == 0 ? "Rescisão" : FormatDateTime("mm/yyyy", month->Competencia);
      FCampos[1][column] = month->TextoOriginal(r_.hora_cent_, r_.arredonda_hora_cent_);
      FCampos[2][column] =
          option.IndiceCorrecao == "null" ? "" : month->TextoCorrigido(r_.hora_cent_, r_.arredonda_hora_cent_);
      // A month without a factor stays blank; if all are blank, ImprimirTabelaMeses leaves the
      // factor line out.
      if (month->Fator > 0) FCampos[3][column] = FormatFloat("0.0000", month->Fator);
      FCampos[4][column] = month->Utilizada ? "" : "N";
    }
    // Both sums are needed: the shared one is the total at the end of the table, the option's own
    // goes into the event's total.
    if (month->Utilizada) {
      FMediaAtual->ValorOriginal += month->ValorOriginal;
      FMediaAtual->ValorCorrigido += month->ValorCorrigido;
      option_original_ += month->ValorOriginal;
      option_corrected_ += month->ValorCorrigido;
    }
    ++column;
  }
  // An option whose shared original sum is not above zero prints no table. It adds nothing to the
  // event's total either, since SomarTotalGeralMedia is called at the end of the table.
  if (FMediaAtual && FMediaAtual->ValorOriginal > 0) ImprimirTabelaMeses();
}

// An hours total: each report writes it in its own way.
std::string TerminationBlocks::TotalHoras(double minutes, bool original) const {
  const TnFormatoHora hours{.centesimal = StrToBoolDef(r_.hora_cent_, false), .rounded = r_.arredonda_hora_cent_};
  // Drops the fraction of a minute, so 90.7 becomes 90. The statement's original total and the
  // analytic summary's corrected one are formatted from the full number instead.
  const double whole = std::trunc(minutes);
  switch (r_.deliverable_) {
    case Deliverable::kStatement:
      return original ? GetValueFormatted(minutes, hours) : FormatTime(whole, r_.hora_cent_, "000");
    case Deliverable::kAnalyticSummary:
      return original ? GetReferEvent(whole, r_.ref_evento_1_, hours) : GetValueFormatted(minutes, hours);
    case Deliverable::kSimulatedSummary: break;
  }
  return FormatTime(whole, r_.hora_cent_, "000");
}

std::string TerminationBlocks::TotalGeral(double amount, bool value) const {
  return value ? FormatFloat(kAmount, amount) : FormatTime(std::trunc(amount), r_.hora_cent_, "000");
}

void TerminationBlocks::ImprimirTabelaMeses() {
  if (!r_.EngineCanPrintSection({{kEventLine, 1}, {kMonthLine, 1}, {kClassificationHeader, 4}})) {
    if (r_.EngineCanPrintSection(kBlockTitleEnd)) r_.RepPrintSection(kBlockTitleEnd);
    r_.SetCSLIsPageEnd(true);
  }
  // Comes first because it writes its own texts into C0, C1 and C9 to C14, which the month lines
  // use too; the columns are emptied after it.
  ImprimirCabecalhoOpcaoMedia();
  const auto cells = [&](int row, bool bold) {
    for (int column = 1; column <= kMonthColumns; ++column) {
      // Column 1 shows index 0 of FCampos. An unused month is in italics and never in bold, also
      // in the bold line of references.
      const bool unused = FCampos[4][column - 1] == "N";
      r_.AtribuirEstiloFonte(Label(column), bold && !unused, unused);
      r_.SetValues(Cell(column), FCampos[row][column - 1]);
    }
  };
  LimparColunasMedia();
  // Makes the whole line bold, title and total included. The cells must follow, as they take the
  // bold away again from the unused months.
  for (int column = 0; column <= 14; ++column) r_.AtribuirEstiloFonte(Label(column), true, false);
  cells(0, true);
  r_.SetValues("C0", "Referência");
  r_.SetValues("C14", "Total");
  r_.ImprimirSecaoComLinha(kMonthLine);

  LimparColunasMedia();
  cells(1, false);
  r_.SetValues("C0", "Original");
  r_.SetValues("C14", FMediaValor ? FormatFloat(kAmount, FMediaAtual->ValorOriginal)
                                  : TotalHoras(FMediaAtual->ValorOriginal, true));
  r_.ImprimirSecaoComLinha(kMonthLine);

  // Factors exist for averages of values alone. The columns need no emptying here, because all
  // fifteen cells are written anew.
  if (FMediaValor) {
    cells(3, false);
    r_.SetValues("C0", FMediaCalculo->DescrFatores);
    r_.SetValues("C14", "");
    if (std::ranges::any_of(FCampos[3], [](const std::string& cell) { return !cell.empty(); })) {
      r_.ImprimirSecaoComLinha(kMonthLine);
    }
  }

  LimparColunasMedia();
  cells(2, false);
  r_.SetValues("C0", "Corr %");
  r_.SetValues("C14", FMediaValor ? FormatFloat(kAmount, FMediaAtual->ValorCorrigido)
                                  : TotalHoras(FMediaAtual->ValorCorrigido, false));
  r_.ImprimirSecaoComLinha(kMonthLine);
  // Called once for each table, at its end, with the sums of the option that was just printed.
  SomarTotalGeralMedia();
}

void TerminationBlocks::ImprimirTotalEventoMedia() {
  LimparColunasMedia();
  if (!r_.EngineCanPrintSection({{kEventRule, 1}, {kClassificationHeader, 2}})) {
    r_.SetCSLIsPageEnd(true);
  } else if (r_.EngineCanPrintSection(kMonthLine)) {
    r_.ImprimirSecaoComLinha(kEventRule);
  } else if (r_.EngineCanPrintSection(kBlockTitleEnd)) {
    r_.ImprimirSecaoComLinha(kBlockTitleEnd);
  }
  r_.AtribuirEstiloFonte("Etq0", true, false);
  r_.AtribuirEstiloFonte("Etq13", true, false);
  // An event with 600 minutes and 150.00 in money gets two pairs of total lines, as the joint sum
  // of 750 would mean nothing. With one kind alone the joint sum is that kind's, and FMediaValor
  // tells how to write it.
  if (hours_totals_.any && value_totals_.any) {
    ImprimirLinhasTotalEvento(hours_totals_.original, hours_totals_.corrected, false);
    ImprimirLinhasTotalEvento(value_totals_.original, value_totals_.corrected, true);
  } else {
    ImprimirLinhasTotalEvento(FTotalGeralOriginal, FTotalGeralCorrigido, FMediaValor);
  }
}

void TerminationBlocks::ImprimirLinhasTotalEvento(double original, double corrected, bool value) {
  r_.SetValues("C0", "Total");
  r_.SetValues("C13", "Original");
  r_.SetValues("C14", TotalGeral(original, value));
  r_.ImprimirSecaoComLinha(kMonthLine);
  r_.SetValues("C0", "");
  r_.SetValues("C13", "Corr %");
  r_.SetValues("C14", TotalGeral(corrected, value));
  r_.ImprimirSecaoComLinha(kMonthLine);
}

void TerminationBlocks::ImprimirResumoMedia() {
  const TnMediaCalculo& option = *FMediaCalculo;
  r_.LabelByName("Etiqueta99").SetEnabled(true);
  // The hour values and their labels make sense for averages of hours alone. With a base hour of
  // 10.00 and an averaged hour of 12.50 the line shows 10.00, 2.50 and 12.50.
  const bool hours = !IsValueAverage(option);
  for (const char* label : {"Etiqueta92", "Etiqueta93", "Etiqueta97"}) r_.LabelByName(label).SetEnabled(hours);
  r_.SetValues("C1", hours ? FormatFloat(kAmount, r_.valor_hora_func_) : "");
  r_.SetValues("C2", hours ? FormatFloat(kAmount, option.ValorHora - r_.valor_hora_func_) : "");
  r_.SetValues("C3", hours ? FormatFloat(kAmount, option.ValorHora) : "");
  if (!r_.EngineCanPrintSection(kSummary)) r_.ImprimirSecaoComLinha(kBlockTitleEnd);
  r_.SetValues("C4", Joined(option.Formula));
  r_.SetValues("C8", FormatFloat(kAmount, r_.valor_evento_));
  r_.ImprimirSecaoComLinha(kSummary);
  r_.ImprimirSecaoComLinha(kEventRule);
}

// --- The base salary

void TerminationBlocks::AtribuirSalarioBase() {
  constexpr char kBase[] = "##,###,##0.00";
  if (r_.Col("FormaCalculo").AsInteger() != 2) {
    r_.SetValues("pSalarioBase", FormatFloat(kBase, r_.valor_sal_));
    return;
  }
  // The teacher's events gathered so far give the value of an hour: 600.00 for 1,800 minutes is
  // 600 / 1800 * 60 = 20.00. Without minutes it is 0.
  const double hour = r_.ref_evento_prof_ > 0 ? Dividir(r_.val_evento_prof_, r_.ref_evento_prof_) * 60 : 0;
  r_.SetValues("pSalarioBase", FormatFloat(kBase, hour));
  // Both sums are emptied once they are used, so that they do not run on into the next base
  // salary.
  r_.val_evento_prof_ = r_.ref_evento_prof_ = 0;
}

void TerminationBlocks::ImprimirSalarioBaseProfessor() {
  TDataSet& lines = r_.cur_calculo_prof_;
  if (!lines.Active()) return;
  lines.CancelRange();
  // Stands before the new range is set, so that it covers the early return below as well as the
  // normal end.
  const TRangeGuard cancelled(lines);
  lines.SetRange({r_.Col("CodigoEmpresa").Value(), r_.Col("CodigoFuncContr").Value(), r_.complementar_});
  if (lines.IsEmpty() || !r_.detalhar_valor_hora_ || r_.detalhar_professores_ != DetalheProfessor::kNenhum) return;
  // Its lines stand inside the statement's frame, like its title.
  struct Framed {
    // The field is set for as long as this object lives. The destructor clears it however the
    // method is left, so it cannot stay set for later sections.
    TerminationReport& report;
    explicit Framed(TerminationReport& framed) : report(framed) { report.SetValues("pSalarioBaseProf", "1"); }
    ~Framed() { report.SetValues("pSalarioBaseProf", ""); }
  } framed{r_};
  r_.SetValues("C0", "Salário Base Professor");
  r_.ImprimirSecaoComLinha(kBaseSalaryTitle);
  int last = 0;
  for (auto& line : lines.Rows()) {
    const int type = line["CODIGOPROFTIPOAULA"].AsInteger();
    // Compares with the row before, so rows of one type must follow each other: types 1, 1, 2 give
    // two lines. As last starts at 0, leading rows without a lesson type are passed over.
    if (type == last) continue;
    r_.SetValues("C0", std::string(15, ' ') + r_.LegendaTipoAula());
    r_.ImprimirSecaoComLinha(kBaseSalaryLine);
    last = type;
  }
}

}  // namespace termination
