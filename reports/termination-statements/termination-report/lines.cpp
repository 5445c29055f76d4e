// Event lines: the tests of what is detailed elsewhere, the lesson-type lines of teachers and the printer of a
// HomologNet rubric.
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";
constexpr char kPercent[] = "#,##0.00 %";

// Alimony detailed by beneficiary: a termination's of the month, the 13th, the vacations and the other indemnities;
// "97.02.02", on vacation, never is.
constexpr std::string_view kPensionStructures[] = {"97.02.01", "97.02.03", "97.02.04", "97.02.05", "97.02.06"};
// Lines that show the termination event's reference as a rate.
constexpr std::string_view kRateStructures[] = {"01.01.11.01", "97.09.02",    "05.08.11.01",
                                                "05.12.11.01", "01.01.14.01", "05.11.11.01"};

bool EhEstruturaTaxa(std::string_view structure) {
  for (std::string_view code : kRateStructures) {
    if (structure == code) return true;
  }
  return false;
}

bool MostraBase(int classification) {
  return classification >= kFirstClassificationWithBase && classification <= kLastClassificationWithBase;
}

bool EhProvento(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }
bool EhDesconto(int type) { return type == 3 || type == 6; }

}  // namespace

bool TerminationReport::EhPensaoDestacada(std::string_view structure) const {
  if (controle_pensao_judicial_ != 1) return false;
  for (std::string_view code : kPensionStructures) {
    if (structure == code) return true;
  }
  return false;
}

// The health-plan structures whose beneficiaries a line details: "97.09.01" to "97.09.06", "97.09.13" and "97.09.14".
// Those of 07 to 12 stand for no expense of the beneficiaries, so they print as ordinary lines.
bool TerminationReport::EhPlanoSaudeDestacado(std::string_view structure) const {
  if (controle_plano_saude_ <= 1 || structure.size() != 8 || structure.substr(0, 6) != "97.09.") return false;
  const int plan = StrToIntDef(structure.substr(6), 0);
  return (plan >= 1 && plan <= 6) || plan == 13 || plan == 14;
}

// Whether the current row's employee holds a teacher's contract.
bool TerminationReport::EhProfessor() const {
  if (!cur_prof_.Active()) return false;
  return const_cast<TDataSet&>(cur_prof_).FindKey({Col("CodigoEmpresa"), Col("CodigoFuncContr")});
}

bool TerminationReport::DetalhaProfPorEvento() const {
  return detalhar_professores_ == DetalheProfessor::kPorEvento && EhProfessor();
}

bool TerminationReport::DetalhaProfPorTipoAula() const {
  return detalhar_professores_ == DetalheProfessor::kPorTipoAula && EhProfessor();
}

bool TerminationReport::EhBaseMemoriaINSS(std::string_view structure) const {
  return Statement() && detalhar_faixa_inss_ && (structure == "98.02.01" || structure == "98.02.04");
}

std::string TerminationReport::ReferenciaTexto(double reference, int kind) const {
  return GetReferEvent(reference, kind, {.centesimal = hora_cent_ == "1", .rounded = arredonda_hora_cent_});
}

void TerminationReport::LimparValoresLinha() {
  SetValues("C2", "");
  SetValues("C3", "");
}

std::string TerminationReport::ValorProfessor(std::string_view column) const {
  return FormatFloat(kAmount, Conv(cur_calculo_prof_[column].AsFloat()));
}

// A line of the current lesson-type row under the current event of the main row.
void TerminationReport::AplicarLinhaTipoAula() {
  const int classification = Col("ClassifRescisao").AsInteger();
  const bool detailed = EhDetalhado(codigo_estrut_);
  SetValues("C0", MostraBase(classification) ? ValorProfessor("BASEEVENTO") : "");
  std::string reference;
  if (refer_evento_ != 0 && !detailed) {
    if (MostraBase(classification) || EhEstruturaTaxa(cur_calculo_prof_["CODIGOESTRUT"].AsString())) {
      reference = FormatFloat(kPercent, cur_calculo_prof_["REFEREVENTO_1"].AsFloat());
    } else {
      reference = ReferenciaTexto(cur_calculo_prof_["REFEREVENTO"].AsFloat(), ref_evento_1_);
    }
  }
  SetValues("C1", reference);
  if (detailed) return;
  if (EhProvento(tip_event_)) SetValues("C2", ValorProfessor("VALOREVENTO"));
  if (EhDesconto(tip_event_)) SetValues("C3", ValorProfessor("VALOREVENTO"));
}

// An event not on the HomologNet form, with a line for each of the teacher's lesson types.
void TerminationReport::ImprimirTiposAulaNaoListado() {
  cur_calculo_prof_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), complementar_, Col("CodigoEvento")});
  ImprimirTiposAulaEvento();
  FecharGrupoClassificacao();
}

// The event's heading and a line for each lesson type, on the range that the caller set.
void TerminationReport::ImprimirTiposAulaEvento() {
  cur_calculo_prof_.First();
  if (cur_calculo_prof_.Eof()) return;
  if (cur_calculo_prof_["CODIGOEVENTO"].AsInteger() != 0) {
    SetValues("C0", cur_calculo_prof_["CODIGOEVENTO"].AsString());
    SetValues("C1", cur_calculo_prof_["DESCREVENTO"].AsString());
    LimparValoresLinha();
    ImprimirSecaoComLinha(kEventHeading);
  }
  for (; !cur_calculo_prof_.Eof(); cur_calculo_prof_.Next()) {
    AplicarLinhaTipoAula();
    SetValues("C5", cur_calculo_prof_["CODIGOPROFTIPOAULA"].AsString() + " - " +
                        (Statement() ? LegendaTipoAula() : cur_calculo_prof_["DESCRPROFTIPOAULA"].AsString()));
    if (Statement() && Conv(cur_calculo_prof_["VALOREVENTO"].AsFloat()) != 0) ImprimirSecaoComLinha(kEventLine);
  }
}

// The event within the lesson type that the walk is on.
void TerminationReport::ImprimirLinhaTipoAula() {
  AplicarLinhaTipoAula();
  if (Statement() && Conv(cur_calculo_prof_["VALOREVENTO"].AsFloat()) != 0) ImprimirSecaoComLinha(kEventLine);
}

void TerminationReport::ImprimirCabecalhoPrincipal() {
  RepPrintSection(kEmployeeHeader);
  imprimiu_cabecalho_principal_ = true;
}

// The lines of a rubric, each under its caption, with their events; teachers' events by lesson type.
void TerminationReport::ImprimirRubricaHomolognet(const TRubricaItem& rubrica) {
  const bool por_evento = modo_prof_ == DetalheProfessor::kPorEvento;
  const bool por_tipo_aula = modo_prof_ == DetalheProfessor::kPorTipoAula;
  int ultimo_evento = 0;
  for (int item = 0; item < rubrica.Count(); ++item) {
    const std::vector<TEventoUtilizado>& eventos = rubrica.Item(item).EventosUtilizados();
    imp_cab_classifica_ = false;
    RepObjCaption("EtqClassifica", DescricaoRubrica(rubrica, item));
    GarantirCabecalhoClassificacao();
    const bool varios = eventos.size() >= 2 || (por_tipo_aula && !eventos.empty());
    bool cabecalho = false;
    const auto ultimo_do_evento = [&](std::size_t i) {
      return i + 1 == eventos.size() || eventos[i + 1].codigo_evento != ultimo_evento;
    };
    for (std::size_t i = 0; i < eventos.size(); ++i) {
      const TEventoUtilizado& evento = eventos[i];
      const bool rateio = evento_emp_.PermiteRateio(codigo_empresa_, evento.codigo_evento);
      if (por_evento && evento.codigo_evento != ultimo_evento) {
        if (cabecalho && ultimo_do_evento(i) && rateio) FecharGrupoClassificacao();
        ultimo_evento = evento.codigo_evento;
        LimparValoresLinha();
        if (rateio) {
          SetValues("C0", IntToStr(evento.codigo_evento));
          SetValues("C1", evento.descr_evento);
          ImprimirSecaoComLinha(kEventHeading);
        }
        cabecalho = true;
      }
      // Base and reference, from the event's own figures.
      const bool base = MostraBase(evento.classif_rescisao) && evento.base != 0;
      SetValues("C0", base ? FormatFloat(kAmount, evento.base) : "");
      std::string reference;
      if (evento.referencia != 0 && !(Statement() && evento.diferenca)) {
        if ((por_evento || por_tipo_aula) && EhDetalhado(evento.codigo_estrut)) {
          reference.clear();
        } else if ((por_evento || por_tipo_aula) && (base || EhEstruturaTaxa(evento.codigo_estrut))) {
          reference = FormatFloat(kPercent, evento.referencia);
        } else {
          reference = ReferenciaTexto(evento.referencia, evento.refer_evento_tipo);
        }
      }
      SetValues("C1", reference);
      LimparValoresLinha();
      if (EhProvento(evento.tipo_evento)) {
        if (!varios) AtribuirEstiloFonte("Etiqueta2", true, false);
        SetValues("C2", FormatFloat(kAmount, evento.valor));
        valor_provento_ += evento.valor;
      } else if (EhDesconto(evento.tipo_evento)) {
        if (!varios) AtribuirEstiloFonte("Etiqueta1", true, false);
        SetValues("C3", FormatFloat(kAmount, evento.valor));
        valor_descont_ += evento.valor;
      }
      SetValues("C4", por_evento ? "" : IntToStr(evento.codigo_evento));
      SetValues("C5", por_evento ? IntToStr(evento.codigo_prof_tipo_aula) + " - " + evento.descr_prof_tipo_aula
                                 : DescricaoEvento(evento.codigo_evento));
      if (!EngineCanPrintSection({{kEventLine, 2}})) {
        imp_cab_classifica_ = false;
        GarantirCabecalhoClassificacao();
      }
      if (rateio || !por_evento) {
        if (Statement()) ImprimirSecaoComLinha(kEventLine);
      } else if (ultimo_do_evento(i)) {
        // An event that may not be split by lesson type: one total for its lesson types, which the rubric's
        // totals keep.
        SetValues("C0", IntToStr(ultimo_evento));
        SetValues("C1", evento.descr_evento);
        LimparValoresLinha();
        if (valor_provento_ > 0) SetValues("C2", FloatToStr(valor_provento_));
        if (valor_descont_ > 0) SetValues("C3", FloatToStr(valor_descont_));
        total_geral_provento_ += valor_provento_;
        total_geral_descont_ += valor_descont_;
        valor_provento_ = valor_descont_ = 0;
        ImprimirSecaoComLinha(kEventHeading);
        LimparValoresLinha();
      }
      AtribuirEstiloFonte("Etiqueta1", false, false);
      AtribuirEstiloFonte("Etiqueta2", false, false);
    }
    total_geral_provento_ += valor_provento_;
    total_geral_descont_ += valor_descont_;
    const bool rateio_ultimo =
        eventos.empty() || evento_emp_.PermiteRateio(codigo_empresa_, eventos.back().codigo_evento);
    if (varios && (rateio_ultimo || !por_evento)) {
      FecharGrupoClassificacao();
    } else {
      valor_provento_ = valor_descont_ = 0;
    }
  }
}

}  // namespace termination
