// The run: options, order, quotation, the two walks, copies, the end of each termination and the messages.
#include <utility>

#include "host/payrollbaselib/masks.h"
#include "reports/common/currency.h"
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kCaptionProblems[] = "Problemas";
constexpr char kCaptionError[] = "Erro";
constexpr char kAmount[] = "#,##0.00";
constexpr char kExceptionsJoin[] = "ON s0_Evento.CODIGOEVENTO = s0_Sindexcecaomedia.CODIGOEVENTO";
constexpr char kEmployeeUnionExceptionsJoin[] =
    "ON s0_Evento.CODIGOEVENTO = s0_Sindexcecaomedia.CODIGOEVENTO and "
    "s0_Funcsindicato.CODIGOSIND = s0_Sindexcecaomedia.Codigosind";

// pDiaConversao: the payment date; any other value is the termination date.
constexpr int kRateOfPaymentDate = 1;

bool Ativado(const TkevParamItem* item) { return item != nullptr && StrToIntDef(item->GetAsString(), 0) == 1; }

}  // namespace

TerminationReport::TerminationReport(TkolReport& report, Deliverable deliverable)
    : TkolBaseDll(report), deliverable_(deliverable) {
  // Whether a print is by batch is the report's to say, as the batch is chosen: the screen neither shows it nor takes
  // it typed.
  if (ParamUnCheck("pComLote") != nullptr) {
    Params().EdEnabledField("pComLote", false);
    Params().EdVisibleField("pComLote", false);
  }
  if (const TkevParamItem* simulacao = ParamUnCheck("pSimulacao"); simulacao && Trim(simulacao->GetAsString()) == "1") {
    const std::string today = DateToStr(Date());
    RepObjCaption("etqTitulo", "Simulação de Rescisão em " + today);
    RepObjCaption("etqTitulo2", "Simulação do Resumo Analítico dos Eventos da Rescisão em " + today);
  }
  after_section_hook_ = Report().OnAfterSection.Hook([this](int section) { OnAfterSection(section); });
  // A main query that joins the unions' exceptions to averages joins them to the employee's union only.
  before_open_hook_ = Report().OnBeforeOpen.Hook(
      [](std::string& sql) { sql = Replace(sql, kExceptionsJoin, kEmployeeUnionExceptionsJoin); });
}

TerminationReport::~TerminationReport() = default;

// The statement offers its three groupings itself, and narrows the batches to those of its mode.
void TerminationReport::DepoisConfigurar() {
  if (!Statement()) return;
  if (TnFraControle* grouping = Params().EdFindFieldControl("oStep_1")) {
    const std::string kept = grouping->GetAsString();
    grouping->items = {{"0", "Classificação Demonstrativo da Rescisão"}, {"1", "Campo Rescisão"}, {"2", "HomologNet"}};
    grouping->SetAsString(kept);
  }
  DefinirModo();
  if (TnFraControle* batch = Params().EdFindFieldControl("pLote")) {
    batch_filter_hook_ = batch->OnAfterFilter.Hook([this](std::string& filter) { DoDepoisCriarFiltro(filter); });
  }
}

// Batches of simulated terminations in simulation mode, and only the others outside it.
void TerminationReport::DoDepoisCriarFiltro(std::string& filter) const {
  if (!filter.empty()) filter += " AND ";
  // The mode as it stands when the batch is typed, not as the screen began.
  filter += Ativado(ParamUnCheck("pSimulado")) ? " (Origem = -1)" : " (Origem <> -1)";
}

// A batch of terminations stands for every selection: the summaries give the other parameters up while one is chosen.
void TerminationReport::DoParamChange(TkevParamItem& item) {
  if (Statement() || !item.Is("pLote")) return;
  TnFraControle* editor = item.Editor();
  const bool batch = !Trim(editor ? editor->GetAsString() : item.GetAsString()).empty();
  static constexpr std::string_view kShaping[] = {"pLote",           "pEmpresaAtiva", "oStep_1", "pDemonstMed",
                                                  "pDetalharFaltas", "pTipoEvento",   "pCopias", "pSepararEv64_66_67"};
  for (TkevParamItem* other : Params().GetParams()) {
    bool shaping = false;
    for (std::string_view name : kShaping) shaping = shaping || other->Is(name);
    if (shaping) continue;
    Params().EdEnabledField(other->Name(), !batch);
    if (batch && other->Editor() != nullptr) other->Editor()->SetAsString("");
  }
  if (TkevParamItem* com_lote = ParamUnCheck("pComLote")) com_lote->SetAsString(batch ? "1" : "0");
}

// The simulated or the reinstated tables, and in a simulation the order by name unless one was chosen.
void TerminationReport::DefinirModo() {
  simulado_ = Ativado(ParamUnCheck("pSimulado"));
  reintegracao_ = Ativado(ParamUnCheck("pReintegracao"));
  tabela_ = simulado_ == reintegracao_ ? "" : simulado_ ? "SIMUL" : "REINT";
  if (tabela_ == "SIMUL") {
    if (TkevParamItem* order = ParamUnCheck("pOrdenarFuncionario"); order && order->IsNull()) order->SetAsInteger(1);
  }
}

void TerminationReport::LerParametros() {
  separar_ev_64_66_67_ = Param("pSepararEv64_66_67").GetAsBoolean();
  medias_nao_utilizadas_ = static_cast<TMediasNaoUtilizadas>(Param("pMediasNaoUtilizadas").GetAsInteger());
  detalhar_faltas_ = Param("pDetalharFaltas").GetAsBoolean();
  demonst_media_ = Param("pDemonstMed").GetAsBoolean();
  controle_pensao_judicial_ = StrToIntDef(RepParam("pPensaoJudicial"), 0);
  controle_plano_saude_ = StrToIntDef(RepParam("pPlanoSaude"), 0);
  if (Statement()) {
    detalhar_valor_hora_ = Param("pDetalharValorHora").GetAsInteger() == 1;
    detalhar_faixa_inss_ = StrToIntDef(RepParam("pDetalharMemoriaCalcINSS"), 0) == 1;
  }
  // Also in the statement: a print instance never ran the screen's configuration.
  DefinirModo();
  const TkevParamItem* teachers = ParamUnCheck("pDetalharEventosProfessores");
  detalhar_professores_ = static_cast<DetalheProfessor>(teachers ? StrToIntDef(teachers->GetAsString(), 0) : 0);
  val_evento_prof_ = ref_evento_prof_ = 0;
}

void TerminationReport::ImprimirInterno() {
  avisos_ = std::make_unique<TnAviso>();
  LerParametros();
  std::string erro;
  try {
    valor_descont_ = valor_provento_ = rem_ = 0;
    dias_trab_ = 0;
    print_total_ = true;
    AbrirExcecoesMedia();
    AbrirTiposAula();
    if (Statement()) AbrirRecibosFeriasAteMomento();
    AbrirCursoresProfessor();
    CarregarEventosEmpresa();
    DefinirIndiceCursor();
    if (Statement()) {
      AbrirMemoriaCalculo();
      AbrirDiferencasConvencao();
    }
    TDataSet& rows = DataSet();
    rows.First();
    if (!rows.IsEmpty()) {
      copias_ = std::max(1, StrToIntDef(RepParam("pCopias"), 1));
      const std::string types = RepParam("pTipoEvento");
      tipos_ = Trim(types).empty() ? "1;2;3" : "1;2;3;" + types;
      ordenacao_ = static_cast<Ordenacao>(StrToInt(RepParam("oStep_1")));
      if (ordenacao_ == Ordenacao::kCampoRescisao) RepObjCaption("EtqClassifica", "[Step_1.CampoRescisao]");
      if (ordenacao_ == Ordenacao::kClassificacao) RepObjCaption("EtqClassifica", "[Step_1.ClassifRescisao]");
      LerPrimeiraRescisao();
      CarregarCotacao();
      if (ordenacao_ == Ordenacao::kHomolognet) {
        ImprimirPorHomolognet();
      } else {
        ImprimirPorClassificacao();
      }
    }
  } catch (const EAbort&) {
    ListarMensagens("");
    throw;
  } catch (const std::exception& error) {
    erro = error.what();
  }
  ListarMensagens(erro);
}

// The employee's key sorts the rows of one termination together, with the namesakes' apart; names go in the order of
// names, accents and case aside (OrdemNome).
void TerminationReport::DefinirIndiceCursor() {
  if (ParamUnCheck("pOrdenarFuncionario") == nullptr) return;
  const int order = StrToIntDef(RepParam("oStep_1"), -1);
  static constexpr std::string_view kGroupColumn[] = {"CLASSIFRESCISAO", "CAMPORESCISAO", "CODIGOEVENTOHOMOLOGNET"};
  if (order < 0 || order > 2) return;
  const std::string employee =
      StrToIntDef(RepParam("pOrdenarFuncionario"), 0) == 1 ? "ORDEMNOME;CODIGOFUNCCONTR" : "CODIGOFUNCCONTR";
  DataSet().SetIndexFieldNames("CODIGOEMPRESA;" + employee + ";COMPLEMENTAR;" + std::string(kGroupColumn[order]) +
                               ";CODIGOEVENTO");
}

TDateTime TerminationReport::DataConversao() const {
  const bool payment = StrToIntDef(RepParam("pDiaConversao"), 0) == kRateOfPaymentDate;
  return Col(payment ? "DataPgtoResc" : "DataResc").AsDateTime();
}

void TerminationReport::CarregarCotacao() {
  valor_cotacao_ = CurrencyRate(StrToIntDef(RepParam("pMoeda"), 0), DataConversao());
}

// The names of the groups, for the caption that the layout reads from the row.
void TerminationReport::LerPrimeiraRescisao() {
  TDataSet classifications = ExecutarSQL("select ClassifRescisao, DescrClassifRescisao from ClassifRescisao");
  for (auto& row : classifications.Rows()) descricoes_classif_[row.Fields(0).AsInteger()] = row.Fields(1).AsString();
  TDataSet fields = ExecutarSQL("select CampoRescisao, DescrCampoRescisao from CampoRescisao");
  for (auto& row : fields.Rows()) descricoes_campo_[row.Fields(0).AsInteger()] = row.Fields(1).AsString();
  const auto named = [](const std::map<int, std::string>& names) {
    return [&names](const Variant& value) {
      if (value.IsNull()) return std::string();
      const auto found = names.find(value.AsInteger());
      return found == names.end() ? value.AsString() : value.AsString() + " - " + found->second;
    };
  };
  Col("ClassifRescisao").SetDictionary(named(descricoes_classif_));
  Col("CampoRescisao").SetDictionary(named(descricoes_campo_));
}

bool TerminationReport::MesmaRescisao() const {
  return Col("CodigoEmpresa").AsInteger() == codigo_empresa_ &&
         Col("CodigoFuncContr").AsInteger() == codigo_func_contr_ &&
         StrToIntDef(Col("Complementar").AsString(), 1) == complementar_;
}

bool TerminationReport::GrupoMudou() const {
  if (!MesmaRescisao()) return true;
  if (ordenacao_ == Ordenacao::kClassificacao) {
    const int classification = Col("ClassifRescisao").AsInteger();
    return classification != 0 && classification != classif_rescisao_;
  }
  if (ordenacao_ == Ordenacao::kCampoRescisao) {
    const int field = Col("CampoRescisao").AsInteger();
    return field != 0 && field != campo_rescisao_;
  }
  return false;
}

// A termination, or a teacher's lesson type within it, starts its totals.
void TerminationReport::AbrirRescisao() {
  dias_trab_ = Col("DiasTrab").AsInteger();
  sal_base_ = rem_ = total_pro_ = total_des_ = total_liq_ = 0;
  total_geral_provento_ = total_geral_descont_ = 0;
  valor_provento_ = valor_descont_ = 0;
  eventos_media_.clear();
  totais_contados_.clear();
  print_total_ = true;
  imp_cab_classifica_ = false;
  classif_rescisao_ = Col("ClassifRescisao").AsInteger();
  campo_rescisao_ = Col("CampoRescisao").AsInteger();
}

void TerminationReport::SomarTotalRescisao() {
  const int code = Col("CodigoEvento").AsInteger();
  if (code < kFirstTotalEvent || !totais_contados_.insert(code).second) return;
  const double value = Conv(Col("ValorEvento").AsFloat());
  switch (code) {
    case kEventSalarioBase: sal_base_ += value; break;
    case kEventLiquido: total_liq_ += value; break;
    case kEventProventos:
    case kEventVantagens: total_pro_ += value; break;
    case kEventDescontos: total_des_ += value; break;
    default: break;
  }
}

// A teacher whose termination has no share by lesson type, as a termination that the host calculates, is walked as
// any other employee: a walk by lesson type would find none of its lines.
DetalheProfessor TerminationReport::ModoProfessorRescisao() {
  const DetalheProfessor mode = DetalhaProfPorEvento()     ? DetalheProfessor::kPorEvento
                                : DetalhaProfPorTipoAula() ? DetalheProfessor::kPorTipoAula
                                                           : DetalheProfessor::kNenhum;
  if (mode == DetalheProfessor::kNenhum || !cur_calculo_prof_.Active()) return mode;
  cur_calculo_prof_.SetRange({codigo_empresa_, codigo_func_contr_, complementar_});
  const bool shares = !cur_calculo_prof_.IsEmpty();
  cur_calculo_prof_.CancelRange();
  return shares ? mode : DetalheProfessor::kNenhum;
}

// Each termination from the current row: its keys and options, then each copy from its first row by `print_copy`,
// which ends on its last row, and what follows its events.
void TerminationReport::ImprimirRescisoes(bool homolognet, const std::function<void()>& print_copy) {
  TDataSet& rows = DataSet();
  while (!rows.Eof()) {
    codigo_empresa_ = Col("CodigoEmpresa").AsInteger();
    codigo_func_contr_ = Col("CodigoFuncContr").AsInteger();
    complementar_ = StrToIntDef(Col("Complementar").AsString(), 1);
    carga_hor_mensal_ = Col("CargaHorMensal").AsInteger();
    hora_cent_ = Col("HoraCent").AsString();
    arredonda_hora_cent_ = Col("ARRENDCENTHORA").AsString() == "1";
    tem_evento_medias_ = false;
    val_evento_prof_ = ref_evento_prof_ = 0;
    primeira_linha_ = rows.GetBookmark();
    modo_prof_ = ModoProfessorRescisao();
    TBookmark ultima;
    for (int copia = 1; copia <= copias_; ++copia) {
      rows.GotoBookmark(primeira_linha_);
      print_copy();
      ultima = rows.GetBookmark();
      FinalizarTermino(homolognet);
    }
    rows.GotoBookmark(ultima);
    rows.Next();
  }
}

void TerminationReport::ImprimirPorClassificacao() {
  ImprimirRescisoes(/*homolognet=*/false, [this] {
    if (Statement()) ImprimirCabecalhoPrincipal();
    if (modo_prof_ == DetalheProfessor::kPorTipoAula) {
      ImprimirRescisaoTipoAula(false);
    } else {
      ImprimirRescisaoClassificacao();
    }
  });
}

// One pass over the termination's rows, from its first; it ends on its last row.
void TerminationReport::ImprimirRescisaoClassificacao() {
  TDataSet& rows = DataSet();
  AbrirRescisao();
  CalcularValorHoraFuncionario();
  tem_evento_ = false;
  while (true) {
    if (modo_prof_ == DetalheProfessor::kPorEvento) {
      cur_calculo_prof_.SetRange({codigo_empresa_, codigo_func_contr_, complementar_, Col("CodigoEvento")});
      if (!cur_calculo_prof_.IsEmpty()) {
        ProcessarEventoClassificacao();
      } else {
        SomarTotalRescisao();
      }
    } else {
      ProcessarEventoClassificacao();
    }
    const TBookmark linha = rows.GetBookmark();
    rows.Next();
    if (rows.Eof() || !MesmaRescisao()) {
      FecharGrupoClassificacao();
      rows.GotoBookmark(linha);
      return;
    }
    if (GrupoMudou()) {
      if (print_total_) FecharGrupoClassificacao();
      imp_cab_classifica_ = false;
      print_total_ = true;
      classif_rescisao_ = Col("ClassifRescisao").AsInteger();
      campo_rescisao_ = Col("CampoRescisao").AsInteger();
    }
  }
}

// A teacher detailed by lesson type: the termination's rows once for each lesson type of the company, each under its
// caption, and each lesson type after the first on a page of its own. The totals are the termination's, of all its
// lesson types.
void TerminationReport::ImprimirRescisaoTipoAula(bool homolognet) {
  TDataSet& rows = DataSet();
  AbrirRescisao();
  CalcularValorHoraFuncionario();
  tem_evento_ = false;
  cur_tipo_aula_.SetRange({codigo_empresa_});
  const int lesson_types = cur_tipo_aula_.RecordCount();
  bool primeiro_tipo = true;
  TBookmark ultima;
  for (cur_tipo_aula_.First(); !cur_tipo_aula_.Eof(); cur_tipo_aula_.Next()) {
    rows.GotoBookmark(primeira_linha_);
    print_total_ = true;
    imp_cab_classifica_ = false;
    classif_rescisao_ = Col("ClassifRescisao").AsInteger();
    campo_rescisao_ = Col("CampoRescisao").AsInteger();
    bool primeira_linha = true;
    bool legenda = false;
    const auto imprimir_legenda = [&](bool has_rows) {
      if (!has_rows || legenda) return;
      if (lesson_types > 1 && !primeiro_tipo) RepEndOfPage();
      SetValues("C0", LegendaTipoAula());
      ImprimirSecaoComLinha(kLessonTypeCaption);
      legenda = true;
      primeiro_tipo = false;
    };
    while (true) {
      cur_calculo_prof_.SetRange({codigo_empresa_, codigo_func_contr_, complementar_,
                                  cur_tipo_aula_["CODIGOPROFTIPOAULA"], Col("CodigoEvento")});
      const bool lines = !cur_calculo_prof_.IsEmpty();
      if (homolognet && primeira_linha && !lines) {
        // The first row builds the rubrics of all the lesson type's events: its caption goes before them when the
        // lesson type has any.
        cur_calculo_prof_.SetRange(
            {codigo_empresa_, codigo_func_contr_, complementar_, cur_tipo_aula_["CODIGOPROFTIPOAULA"]});
        imprimir_legenda(!cur_calculo_prof_.IsEmpty());
        cur_calculo_prof_.SetRange({codigo_empresa_, codigo_func_contr_, complementar_,
                                    cur_tipo_aula_["CODIGOPROFTIPOAULA"], Col("CodigoEvento")});
      }
      imprimir_legenda(lines);
      if (homolognet && primeira_linha) {
        // The rubrics of this lesson type, built from all the termination's rows.
        ProcessarFuncionarioHomolognet();
      } else if (lines) {
        if (homolognet) {
          ProcessarEventoHomolognet();
        } else {
          ProcessarEventoClassificacao();
        }
      } else {
        SomarTotalRescisao();
      }
      primeira_linha = false;
      const TBookmark linha = rows.GetBookmark();
      rows.Next();
      if (rows.Eof() || !MesmaRescisao()) {
        FecharGrupoClassificacao();
        rows.GotoBookmark(linha);
        break;
      }
      if (!homolognet && GrupoMudou()) {
        if (print_total_) FecharGrupoClassificacao();
        imp_cab_classifica_ = false;
        print_total_ = true;
        classif_rescisao_ = Col("ClassifRescisao").AsInteger();
        campo_rescisao_ = Col("CampoRescisao").AsInteger();
      }
    }
    ultima = rows.GetBookmark();
  }
  cur_tipo_aula_.CancelRange();
  if (!ultima.IsEmpty()) rows.GotoBookmark(ultima);
}

void TerminationReport::ImprimirPorHomolognet() {
  AbrirEventosHomolognet();
  ImprimirRescisoes(/*homolognet=*/true, [this] {
    if (modo_prof_ == DetalheProfessor::kPorTipoAula) {
      if (Statement()) ImprimirCabecalhoPrincipal();
      ImprimirRescisaoTipoAula(true);
    } else {
      ImprimirRescisaoHomolognet();
    }
  });
}

// One pass over the termination's rows: the first builds the rubrics, each lists what the form has not.
void TerminationReport::ImprimirRescisaoHomolognet() {
  TDataSet& rows = DataSet();
  CalcularValorHoraFuncionario();
  bool primeira = true;
  while (true) {
    if (primeira) {
      ProcessarFuncionarioHomolognet();
      primeira = false;
    } else {
      ProcessarEventoHomolognet();
    }
    const TBookmark linha = rows.GetBookmark();
    rows.Next();
    if (rows.Eof() || !MesmaRescisao()) {
      FecharGrupoClassificacao();
      rows.GotoBookmark(linha);
      return;
    }
  }
}

// On the termination's last row: what follows its events, and the page end before the next one.
void TerminationReport::FinalizarTermino(bool homolognet) {
  if (Statement()) ImprimirSalarioBaseProfessor();
  const bool by_lesson_type = modo_prof_ == DetalheProfessor::kPorTipoAula;
  const auto totals = [&] {
    if (homolognet) {
      ImprimirTotaisHomolognet();
    } else {
      tem_evento_ = true;
      ImprimirTotaisRescisao();
    }
  };
  if (!homolognet && Statement()) ImprimirGrupoDiferencas();
  if (!by_lesson_type) totals();
  print_total_ = true;
  imp_cab_classifica_ = false;
  // A teacher by lesson type gets the termination's totals once. In the statement they are the only ones, and the
  // summaries' walk by classification closes every termination with them; the summaries' HomologNet walk gives them
  // with the averages.
  const bool teacher_totals_always = Statement() || !homolognet;
  if (by_lesson_type && teacher_totals_always) totals();
  if (demonst_media_ || detalhar_faltas_) {
    if (by_lesson_type && !teacher_totals_always) totals();
    if (demonst_media_ && !(homolognet && reintegracao_)) ImprimirMedias();
    ImprimirInfPeriodosFerias();
  }
  if (Statement()) ImprimirDiferencasConvencao();
  if (print_inf_func_) SetCSLIsPageEnd(true);
  imprimiu_cabecalho_principal_ = false;
}

// The messages under "Problemas", then what ended the run under "Erro".
void TerminationReport::ListarMensagens(const std::string& erro) {
  if (avisos_ && !avisos_->IsEmpty()) {
    MsgMensagem(TMsgKind::kWarning, kCaptionProblems);
    avisos_->Listar();
  }
  LiberarRecursos();
  if (!erro.empty()) {
    MsgMensagem(TMsgKind::kError, kCaptionError);
    MsgMensagem(TMsgKind::kError, ": " + erro);
  }
}

void TerminationReport::LiberarRecursos() {
  avisos_.reset();
  LiberarBlocos();
  for (TDataSet* rows : {&cur_evento_homolog_, &c_descr_evento_, &cur_ferias_evento_venc_, &cur_periodo_aquis_,
                         &cur_prof_, &cur_calculo_prof_, &cur_tipo_aula_, &cur_memoria_calc_,
                         &cur_recibos_ferias_ate_momento_, &cur_resc_evento_dissidio_}) {
    *rows = TDataSet();
  }
}

// Under each page header, the salary line of the employee whose statement it continues.
void TerminationReport::OnAfterSection(int section) {
  if (section != kPageHeaderSection) return;
  if (Statement() && !imprimiu_cabecalho_principal_) return;
  ImprimirLinhaSalario();
}

void TerminationReport::ImprimirLinhaSalario() {
  const std::string c1 = RepParam("C1"), c2 = RepParam("C2"), c3 = RepParam("C3");
  SetValues("C1", FormatFloat(kAmount, valor_sal_));
  SetValues("C2", FormatFloat(kAmount, valor_hora_func_));
  SetValues("C3", FormatTime(Trunc(carga_hor_mensal_), hora_cent_, "0") + " hs");
  RepPrintSection(kSalaryLine);
  SetValues("C1", c1);
  SetValues("C2", c2);
  SetValues("C3", c3);
}

}  // namespace termination
