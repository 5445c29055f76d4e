// Small operations that the walks and the blocks share.
#include <cmath>

#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";
constexpr double kDaysOfMonth = 30;
constexpr double kHalfCent = 0.005;

// Salary types whose salary is worth the monthly hours at the hour value: commission, lesson, day, hour, task.
bool PagoPorHora(int salary_type) { return salary_type >= 2 && salary_type <= 6; }

// The procedures of the events that pay averages.
bool EhProcedimentoMedia(int procedure) {
  switch (procedure) {
    case 23:
    case 24:
    case 25:
    case 26:
    case 48:
    case 49:
    case 89:
    case 92: return true;
    default: return false;
  }
}

}  // namespace

// Kept together with a line of room; a section that the engine declines is asked for again, three times in all.
void TerminationReport::ImprimirSecaoComLinha(int section) {
  if (!EngineCanPrintSection({{section}, {kKeepTogetherTail}})) SetCSLIsPageEnd(true);
  RepPrintSectionWithRetry(section);
}

void TerminationReport::CalcularValorHoraFuncionario() {
  const double salary = Conv(Col("SalFinal").AsFloat());
  valor_hora_func_ = Dividir(salary, carga_hor_mensal_) * 60;
  valor_sal_ = PagoPorHora(Col("TipoSalario").AsInteger()) ? carga_hor_mensal_ * valor_hora_func_ / 60 : salary;
}

void TerminationReport::AtribuirEstiloFonte(std::string_view label, bool bold, bool italic) {
  LabelByName(label).SetFontStyle({.bold = bold, .italic = italic});
}

void TerminationReport::GarantirCabecalhoClassificacao() {
  if (imp_cab_classifica_) return;
  if (Statement()) ImprimirSecaoComLinha(kClassificationHeader);
  imp_cab_classifica_ = true;
}

// The statement prints the group's subtotal; all reports then start the next group's sums.
void TerminationReport::FecharGrupoClassificacao() {
  if (Statement() && valor_provento_ + valor_descont_ > 0) {
    SetValues("C2", valor_provento_ > 0 ? FormatFloat(kAmount, valor_provento_) : "");
    SetValues("C3", valor_descont_ > 0 ? FormatFloat(kAmount, valor_descont_) : "");
    ImprimirSecaoComLinha(kSubtotal);
  }
  valor_provento_ = valor_descont_ = 0;
  print_total_ = false;
}

void TerminationReport::AdicionarEventoMedia(int event) { eventos_media_.push_back(event); }

bool TerminationReport::ClassificacaoImprimivel() const {
  switch (ordenacao_) {
    case Ordenacao::kClassificacao: return Col("ClassifRescisao").AsInteger() != kClassificationNotListed;
    case Ordenacao::kCampoRescisao: return Col("CampoRescisao").AsInteger() != kFieldNotListed;
    case Ordenacao::kHomolognet: break;
  }
  return true;
}

void TerminationReport::ImprimirCabecalhoTipoAula() {
  if (!EngineCanPrintSection({{kBlockTitle, 2}, {kBlockTitleEnd}})) SetCSLIsPageEnd(true);
  RepPrintSection(kBlockTitleEnd);
  SetValues("C0", "Detalhamento Tipo Aula : " + cur_tipo_aula_["CodigoProfTipoAula"].AsString() + "-" +
                      cur_tipo_aula_["DescrProfTipoAula"].AsString());
  RepPrintSection(kBlockTitle);
  imprimiu_titulo_prof_ = true;
}

// The current row's event: what its line and its averages need.
void TerminationReport::CarregarEventoAtual() {
  const std::string structure = Col("CodigoEstrut").AsString();
  if (structure == "01.01.04.01" || structure == "01.01.05.01") {
    val_evento_prof_ += Conv(Col("ValorEvento").AsFloat());
    ref_evento_prof_ += Col("ReferEvento").AsFloat();
  }
  codigo_proced_ = Col("CodigoProced").AsInteger();
  codigo_estrut_ = structure;
  base_evento_ = Conv(Col("BaseEvento").AsFloat());
  refer_evento_ = Col("ReferEvento").AsFloat();
  tip_event_ = Col("TipoEvento").AsInteger();
  ref_evento_1_ = Col("ReferEvento_1").AsInteger();
  hora_cent_ = Col("HoraCent").AsString();
  arredonda_hora_cent_ = Col("ARRENDCENTHORA").AsString() == "1";
  CalcularValorHoraFuncionario();
  tem_evento_ = true;
  if (EhProcedimentoMedia(codigo_proced_)) {
    AdicionarEventoMedia(codigo_evento_);
    tem_evento_medias_ = true;
  }
}

// A balance of days is stored rounded to the cent, and worked back to thirty days that rounding grows by 30 / days:
// 733,33 for 10 days of 2.200,00 would give 2.199,99. An event whose stored value is its base for its reference in
// days gives that share unrounded instead, so that the thirty days come out as the base.
double TerminationReport::ParcelaRemuneracao() const {
  const int counted = Col("RemunRescisao").AsInteger();
  if (counted == 0) return 0;
  const double stored = Col("ValorEvento").AsFloat();
  const double unrounded = Col("BaseEvento").AsFloat() * Col("ReferEvento").AsFloat() / kDaysOfMonth;
  const bool balance_of_base = unrounded > 0 && std::abs(RoundValor(unrounded) - stored) < kHalfCent;
  // A teacher's lesson type holds a share of the row's value, which stays as it is.
  const bool whole_row = std::abs(valor_evento_ - Conv(stored)) < kHalfCent;
  return counted * (balance_of_base && whole_row ? Conv(unrounded) : valor_evento_);
}

// An event's description, read once per event.
std::string TerminationReport::DescricaoEvento(int event) {
  CarregarSQL(c_descr_evento_, "Evento10", {event});
  return c_descr_evento_.Fields(0).AsString();
}

// A lesson type as its lines name it; the statement adds its hour value when asked.
std::string TerminationReport::LegendaTipoAula() const {
  std::string caption = cur_calculo_prof_["DESCRPROFTIPOAULA"].AsString();
  if (Statement() && detalhar_valor_hora_) {
    caption += "  (Valor Hora : " + FormatFloat(kAmount, RoundValor(cur_calculo_prof_["ValorAula"].AsFloat())) + ")";
  }
  return caption;
}

}  // namespace termination
