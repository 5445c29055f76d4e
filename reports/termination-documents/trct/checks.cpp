// What the form checks before and after printing a termination, and the log of the amounts it put on the forms.
#include "reports/termination-documents/trct/trct_form.h"

namespace trct {
namespace {

constexpr char kOtherProblems[] = "Outras Inconsistências";
constexpr char kMissingValue[] = "Campo \"%s\" do Cadastro de %s sem valor.";
constexpr char kFillIn[] = " Preencha %s.";
constexpr char kNetDiffers[] = "O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.";
constexpr char kNoHomolognet[] = "Campo Evento Homolognet não informado no cadastro do Evento";
constexpr char kUndueHomolognet[] = "Campo Evento Homolognet indevido no cadastro do Evento";
constexpr char kOutsideTheForm[] = "Eventos da rescisão fora do TRCT";
constexpr char kEventOutside[] =
    "Evento %d - %s, de %s, sem campo no TRCT: informe em Evento.CodigoEventoHomolognet um código de "
    "EventoHomolognet que tenha campo no termo.";
constexpr char kLogFile[] = "TermoRescisaoTRCT_Log.txt";
constexpr char kDissolutionLogFile[] = "TermoResilicaoTRCT_Log.txt";

// Where a column of the main query comes from a registration that the termination names, such as its cause: with
// none named the clerk is to name one, not to fill the registration's columns.
struct Source {
  const char* key;        // the main query's column of the registration's code
  const char* stored_in;  // where that code is typed
};
constexpr Source kOwnRow{nullptr, nullptr};
constexpr Source kCause{"CodigoCausa", "Rescisao.CodigoCausa"};
constexpr Source kUnion{"CodigoSind", "FuncSindicato.CodigoSind"};
constexpr Source kContractType{"CodigoTipoContr", "FuncContrato.CodigoTipoContr"};

struct Required {
  const char* column;
  const char* registration;
  const char* stored_in;             // the table and column to fill, as the database's documentation names them
  bool not_for_dissolution = false;  // Of a termination only: the dissolution term does not ask for it.
  Source source = kOwnRow;
};

// The registration that the form needs, in the order in which it is checked.
constexpr Required kRequired[] = {
    {"TIPOAFASTSEFIP", "Rescisão", "CausaRescisao.CodigoAfastSEFIP", /*not_for_dissolution=*/true, kCause},
    {"NOMEESTAB", "Filial", "Estab.NomeEstab"},
    {"INSCRFEDERAL", "Filial", "Estab.InscrFederal"},
    {"DESCRTIPOLOGRAD_1", "Filial", "Estab.CodigoTipoLograd"},
    {"EnderEstab", "Filial", "Estab.EnderecoEstab"},
    {"Numero", "Filial", "Estab.NumEnderEstab"},
    {"Bairro", "Filial", "Estab.BairroEnderEstab"},
    {"SIGLAESTADO", "Filial", "Estab.SiglaEstado"},
    {"Cep", "Filial", "Estab.CepEnderEstab"},
    {"CODIGOATIVFEDERAL", "Filial", "Estab.CodigoAtivFederal"},
    {"TIPOINSCR", "Filial", "Estab.TipoInscr"},
    {"CODIGOSIND", "Contratos", "FuncSindicato.CodigoSind"},
    {"CODIGOTIPOCONTR", "Contratos", "FuncContrato.CodigoTipoContr"},
    {"NOMEFUNC", "Contratos", "FuncPessoa.NomeFunc"},
    {"DATANASC", "Contratos", "FuncPessoa.DataNasc"},
    {"PISFUNC", "Contratos", "FuncPessoa.PISFunc"},
    {"DATAADM", "Contratos", "FuncContrato.DataAdm"},
    {"NUMEROCTPS", "Contratos", "FuncCTPS.NumeroCTPS"},
    {"SERIECTPS", "Contratos", "FuncCTPS.SerieCTPS"},
    {"SIGLAESTADOCTPS", "Contratos", "FuncCTPS.SiglaEstadoCTPS"},
    {"CATEGORIA", "Contratos", "FuncContrato.CategESocial"},
    {"CPFFUNC", "Contratos", "FuncPessoa.CPFFunc"},
    {"Tipocontrhomolognet_Codigo", "Contratos", "TipoContrato.CodigoTipoContrHomolognet", /*not_for_dissolution=*/true,
     kContractType},
    {"TIPOCONTRHOMOLOGNET", "Contratos", "TipoContrato.DescrTipoContrHomolognet", /*not_for_dissolution=*/true,
     kContractType},
    {"NOMEMUNIC", "Municípios", "Estab.CodigoMunic"},
    {"PORTEEMP", "Configuração Porte Empresa e Regime Apuração Super Simples", "CfgEmpresaPyxOpcao.PorteEmp",
     /*not_for_dissolution=*/true},
    {"NomeMae", "Dependentes", "FuncPessoa.NomeMae"},
    {"Causaafasthomolognet_Codigo", "Causa de Demissão", "CausaRescisao.CodigoCausaHomolognet",
     /*not_for_dissolution=*/true, kCause},
    {"CAUSAAFASTHOMOLOGNET", "Causa de Demissão", "CausaRescisao.DescrCausaHomolognet", /*not_for_dissolution=*/true,
     kCause},
    {"CODIGOENTID", "Sindicato", "Sindicato.CodigoEntid", false, kUnion},
    {"NOMESIND", "Sindicato", "Sindicato.NomeSind", false, kUnion},
    {"InscrfederalSindicato", "Sindicato", "Sindicato.InscrFederalSind", false, kUnion},
};

}  // namespace

bool TrctForm::VerificarAntesImprimir() {
  if (em_branco_) return true;
  bool passed = true;
  for (const Required& required : kRequired) {
    if (required.not_for_dissolution && Dissolution()) continue;
    const TField value = Col(required.column);
    if (!value.IsNull()) continue;
    // Without the registration's code, the code is what is missing.
    const Source& source = required.source;
    const bool unnamed = source.key != nullptr && Col(source.key).IsNull();
    avisos_->AddTituloMensagem(kOtherProblems, TMsgKind::kWarning);
    avisos_->AddAviso(Format(kMissingValue, value.DisplayLabel(), required.registration) +
                          Format(kFillIn, unnamed ? source.stored_in : required.stored_in),
                      Empresa(), Contrato());
    passed = false;
  }
  return passed;
}

// The amounts of the termination's pay and deductions that no field of the form shows: their events have no
// HomologNet code, or one whose field the form lacks or that takes no amount of their type.
void TrctForm::VerificarEventosForaDoFormulario() {
  if (em_branco_) return;
  std::vector<std::string> outside;
  const auto note = [&](TDataSet& events, bool placed_or_not) {
    for (auto& event : events.Rows()) {
      const int code = event["CODIGOEVENTO"].AsInteger();
      const int type = event["TIPOEVENTO"].AsInteger();
      if (type < 1 || type > 3 || code >= kFirstTotalEvent || event["VALOREVENTO"].AsFloat() == 0) continue;
      if (placed_or_not && eventos_no_formulario_.contains(code)) continue;
      outside.push_back(Format(kEventOutside, code, event["DESCREVENTO"].AsString(),
                               FormatFloat("#,##0.00", event["VALOREVENTO"].AsFloat())));
    }
  };
  note(cur_rescisao_evento_, true);
  note(cur_eventos_sem_codigo_, false);
  if (outside.empty()) return;
  avisos_->AddTituloMensagem(kOutsideTheForm, TMsgKind::kWarning);
  for (const std::string& text : outside) avisos_->AddAviso(text, Empresa(), Contrato());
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
