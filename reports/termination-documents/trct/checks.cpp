// What the form checks before and after printing a termination, and the log of the amounts it put on the forms.
#include "reports/termination-documents/trct/trct_form.h"

namespace trct {
namespace {

constexpr char kOtherProblems[] = "Outras Inconsistências";
constexpr char kMissingValue[] = "Campo \"%s\" do Cadastro de %s sem valor.";
constexpr char kNetDiffers[] = "O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.";
constexpr char kNoHomolognet[] = "Campo Evento Homolognet não informado no cadastro do Evento";
constexpr char kUndueHomolognet[] = "Campo Evento Homolognet indevido no cadastro do Evento";
constexpr char kLogFile[] = "TermoRescisaoTRCT_Log.txt";
constexpr char kDissolutionLogFile[] = "TermoResilicaoTRCT_Log.txt";

struct Required {
  const char* column;
  const char* registration;
  bool not_for_dissolution = false;  // Of a termination only: the dissolution term does not ask for it.
};

// The registration that the form needs, in the order in which it is checked.
constexpr Required kRequired[] = {
    {"TIPOAFASTSEFIP", "Rescisão", /*not_for_dissolution=*/true},
    {"NOMEESTAB", "Filial"},
    {"INSCRFEDERAL", "Filial"},
    {"DESCRTIPOLOGRAD_1", "Filial"},
    {"EnderEstab", "Filial"},
    {"Numero", "Filial"},
    {"Bairro", "Filial"},
    {"SIGLAESTADO", "Filial"},
    {"Cep", "Filial"},
    {"CODIGOATIVFEDERAL", "Filial"},
    {"TIPOINSCR", "Filial"},
    {"CODIGOSIND", "Contratos"},
    {"CODIGOTIPOCONTR", "Contratos"},
    {"NOMEFUNC", "Contratos"},
    {"DATANASC", "Contratos"},
    {"PISFUNC", "Contratos"},
    {"DATAADM", "Contratos"},
    {"NUMEROCTPS", "Contratos"},
    {"SERIECTPS", "Contratos"},
    {"SIGLAESTADOCTPS", "Contratos"},
    {"CATEGORIA", "Contratos"},
    {"CPFFUNC", "Contratos"},
    {"Tipocontrhomolognet_Codigo", "Contratos", /*not_for_dissolution=*/true},
    {"TIPOCONTRHOMOLOGNET", "Contratos", /*not_for_dissolution=*/true},
    {"NOMEMUNIC", "Municípios"},
    {"PORTEEMP", "Configuração Porte Empresa e Regime Apuração Super Simples", /*not_for_dissolution=*/true},
    {"NomeMae", "Dependentes"},
    {"Causaafasthomolognet_Codigo", "Causa de Demissão", /*not_for_dissolution=*/true},
    {"CAUSAAFASTHOMOLOGNET", "Causa de Demissão", /*not_for_dissolution=*/true},
    {"CODIGOENTID", "Sindicato"},
    {"NOMESIND", "Sindicato"},
    {"InscrfederalSindicato", "Sindicato"},
};

}  // namespace

bool TrctForm::VerificarAntesImprimir() {
  if (em_branco_) return true;
  bool passed = true;
  for (const Required& required : kRequired) {
    if (required.not_for_dissolution && Dissolution()) continue;
    const TField value = Col(required.column);
    if (!value.IsNull()) continue;
    avisos_->AddTituloMensagem(kOtherProblems, TMsgKind::kWarning);
    avisos_->AddAviso(Format(kMissingValue, value.DisplayLabel(), required.registration), Empresa(), Contrato());
    passed = false;
  }
  return passed;
}

// The net on the form against the net that the calculation stored for the termination. A blank form has no net to
// compare.
void TrctForm::VerificarLiquido() {
  if (em_branco_) return;
  if (Dissolution()) return VerificarLiquidoResilicao();
  double stored = 0;
  VariantArray key{Empresa(), Contrato(), Complementar()};
  AddSimulationDates(key);
  cur_liq_rescisao_.SetRange(key);
  for (auto& net : cur_liq_rescisao_.Rows()) stored += net["ValorEvento"].AsFloat();
  cur_liq_rescisao_.CancelRange();
  if (TruncateValor(stored, 2) == TruncateValor(total_, 2)) return;
  avisos_->AddTituloMensagem(
      Recorded() ? "ATENÇÃO: Inconsistência no relatório!" : "ATENÇÃO: Inconcistência no relatório!", TMsgKind::kError);
  avisos_->AddErro(kNetDiffers);
  avisos_->AddErro("", Empresa(), Contrato());
  ListarEventosHomolognet(1, kNoHomolognet);
  ListarEventosHomolognet(2, kUndueHomolognet);
}

// The dissolution's net against the one stored for its sequence number.
void TrctForm::VerificarLiquidoResilicao() {
  const double stored = cur_liq_rescisao_.FindKey({Empresa(), Contrato(), Complementar()})
                            ? cur_liq_rescisao_["VALOREVENTO"].AsFloat()
                            : 0;
  if (TruncateValor(stored, 2) == TruncateValor(total_, 2)) return;
  avisos_->AddTituloMensagem("ATENÇÃO: " + std::string(kNetDiffers), TMsgKind::kError);
  avisos_->AddErro("", Empresa(), Contrato());
}

// The termination's events whose HomologNet code is missing (1) or undue (2).
void TrctForm::ListarEventosHomolognet(int kind, const char* title) {
  cur_eventos_homolognet_.SetRange({Empresa(), Contrato(), Complementar(), kind});
  bool titled = false;
  for (auto& event : cur_eventos_homolognet_.Rows()) {
    if (kind_ == Kind::kStoredSimulation && (event["DATARESC"].AsString() != Col("DataResc").AsString() ||
                                             event["DATAPGTORESC"].AsString() != Col("DataPgtoResc").AsString())) {
      continue;
    }
    if (!titled) avisos_->AddTituloMensagem(title, TMsgKind::kWarning);
    titled = true;
    avisos_->AddAviso(event["CODIGOEVENTO"].AsString() + " - " + event["DESCREVENTO"].AsString());
  }
  cur_eventos_homolognet_.CancelRange();
}

void TrctForm::LogCabecalho() {
  if (!gerar_log_) return;
  log_aberto_ = true;
  arquivo_log_.push_back("Empresa .....: " + Col("CODIGOEMPRESA").AsString());
  arquivo_log_.push_back("Filial ......: " + Col("NOMEESTAB").AsString());
  arquivo_log_.push_back("Contrato .: " + Col("CodigoFuncContr").AsString() + " - " + Col("NOMEFUNC").AsString());
  arquivo_log_.push_back(std::string(59, '_'));
}

// The log goes into the print's folder; the user is told where.
void TrctForm::SalvarLog() {
  if (!gerar_log_) return;
  SalvarArquivoUsuario(Dissolution() ? kDissolutionLogFile : kLogFile, arquivo_log_);
}

}  // namespace trct
