#include "reports/vacation-simulation/rptVacationSimulation/receipt_base.h"

#include "host/host.h"

namespace {

constexpr int kMenuModule = static_cast<int>(TnModulo::kPyx);

bool HasMenuModule(int modules) { return (modules & (1 << kMenuModule)) != 0; }

}  // namespace

// --- TdmVacationReceiptBase

TdmVacationReceiptBase::TdmVacationReceiptBase(std::string component_name)
    : TnDMClientDataSet(std::move(component_name)) {
  nClientDataSet.SetCaption("Recibo de Férias Base");
}

void TdmVacationReceiptBase::GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules) {
  if (!HasMenuModule(modules)) return;
  TnAction& action = actions.Add("actTdmVacationReceiptBase");
  action.category = "00 Interno";
  action.caption = "Recibo de Férias Base";
  action.execute = std::move(on_execute);
  action.index = 1;
  action.selection_check = PegarVerificaSelecao();
  action.http = false;
}

void TdmVacationReceiptBase::MostrarAviso(std::string_view text) const {
  if (FCalculandoProgramadas || SemUsuario() || ModoTeste()) return;
  nMessageDlg(text, {"OK"});
}

void TdmVacationReceiptBase::AvisarReciboBaixado() const {
  nMessageDlg(
      "Funcionário possui recibo já baixado ou com Protocolo.\r\nPara alterar o movimento deste recibo de férias é "
      "necessário excluir a baixa do recibo e o protocolo",
      {"Ok"});
}

void TdmVacationReceiptBase::AvisarCalculosPosteriores() const {
  nMessageDlg(
      "Existem Períodos de Cálculo com competências superiores à competência do Recibo de Férias.\r\nPara alterar o "
      "movimento deste recibo de férias é necessário excluir os cálculos com competências superiores.",
      {"Ok"});
}

// --- TdmStartDateDataSet

void TdmStartDateDataSet::PrepararSQL() {
  TnDMClientDataSet::PrepararSQL();
  const std::string table = PegarNomeTabela();
  const std::string from = table + ".DataInicial>=:DataInicial_MAIORIGUAL";
  const std::string to = "((" + table + ".DataInicial>=(Select max(F.DataInicial) from " + table + " F " +
                         "where F.CodigoEmpresa = " + table + ".CodigoEmpresa and F.CodigoFuncContr = " + table +
                         ".CodigoFuncContr " + "and F.DataInicial <= :DataInicial_MAIORIGUAL)) or (" + table +
                         ".DataInicial >= :DataInicial_MAIORIGUAL))";
  nClientDataSet.SetCommandText(ReplaceText(nClientDataSet.CommandText(), from, to));
}

// --- TdmEmployeeStability

TdmEmployeeStability::TdmEmployeeStability() : TdmStartDateDataSet("nPyxDMFuncEstabil") {
  nClientDataSet.SetCommandText(
      "select t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.DataInicial, t_t.CodigoEstabil, t_t.DataFinal, "
      "t_t.CodigoMotivo, t_t.DataAfast, t_t.SeqAfast from FuncEstabil t_t ORDER BY t_t.CodigoEmpresa, "
      "t_t.CodigoFuncContr, t_t.DataInicial");
  nClientDataSet.SetCaption("Histórico de Estabilidades");
  DefinirCampo("CODIGOEMPRESA").Obrigatorio().Atributo("Dicionario", "CODIGOEMPRESA");
  DefinirCampo("CODIGOFUNCCONTR").Obrigatorio().Consulta("FuncContrato", "CODIGOEMPRESA;CODIGOFUNCCONTR");
  DefinirCampo("DATAINICIAL")
      .Titulo("Data Inicial")
      .Obrigatorio()
      .Atributo("ExpressaoValor", "EXTERNO(\"PEGADATAADMISSAO\",[CODIGOEMPRESA,CODIGOFUNCCONTR]) ");
  DefinirCampo("CODIGOESTABIL").Titulo("Estabilidade").Obrigatorio().Atributo("Dica", "Código da Estabilidade");
  DefinirCampo("DATAFINAL")
      .Titulo("Data Final")
      .Obrigatorio()
      .Atributo("ExpressaoValor", "EXTERNO(\"CALCULADATAFINALESTABILIDADE\",[CODIGOESTABIL,DATAINICIAL, \"\"]) ");
  DefinirCampo("CODIGOMOTIVO").Titulo("Motivo").Obrigatorio().Atributo("Dica", "Código do Motivo");
  DefinirCampo("DATAAFAST")
      .Titulo("Data Afastamento")
      .Visivel(false)
      .Atributo("Dica", "Data do Afastamento")
      .Atributo("ChavesLigacao", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
  DefinirCampo("SEQAFAST")
      .Titulo("Seqüência")
      .Visivel(false)
      .Atributo("Dica", "Seqüência do Afastamento")
      .Atributo("ChavesLigacao", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQAFAST");
  SetAtributo("CadCons", "nPyxDCFuncEstabil");
  SetAtributo("Relatorios", "rrEmployeeStability");
}

void TdmEmployeeStability::GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules) {
  if (!HasMenuModule(modules)) return;
  TnAction& action = actions.Add("actTdmEmployeeStability");
  action.http = true;
  action.category = "02 Funcionários\\030 Históricos";
  action.caption = "Estabilidades - Históricos";
  action.execute = std::move(on_execute);
  action.index = 50;
  action.selection_check = PegarVerificaSelecao();
}

void TdmEmployeeStability::ValidarDado() {
  TdmStartDateDataSet::ValidarDado();
  const auto refuse = [this](std::string_view field, const char* message) { throw EnField(Campo(field), message); };
  if (Campo("CODIGOEMPRESA").AsInteger() < 1) refuse("CODIGOEMPRESA", "Código da Empresa inválido!");
  if (Campo("CODIGOESTABIL").AsInteger() < 1) refuse("CODIGOESTABIL", "Código da Estabilidade Inválido!");
  if (Campo("CODIGOFUNCCONTR").AsInteger() < 1) refuse("CODIGOFUNCCONTR", "Código de Contrato Inválido!");
  if (Campo("CODIGOMOTIVO").AsInteger() < 1) refuse("CODIGOMOTIVO", "Código do Motivo Inválido!");
  const TDateTime start = Campo("DATAINICIAL").AsDateTime();
  if (start > Campo("DATAFINAL").AsDateTime()) {
    refuse("DATAINICIAL", "Data final não pode ser menor que a data inicial!");
  }
  if (start.IsZero()) refuse("DATAINICIAL", "Data Inicial não pode ser vazia!");
  const Variant hired = EdFindValueDataSetLookup("CodigoFuncContr", "DataAdm");
  if (!hired.IsNull() && start < hired.AsDateTime()) {
    refuse("DATAINICIAL", "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!");
  }
}

void TdmEmployeeStability::ConfigurarCampo(std::string_view field) {
  TdmStartDateDataSet::ConfigurarCampo(field);
  if (field.empty() || SameText(field, "CODIGOFUNCCONTR")) EdVisibleField("CODIGOFUNCCONTR", DmMaster() == nullptr);
}

// A stability that overlaps another of the same contract is refused.
void TdmEmployeeStability::DoBeforePost() {
  TdmStartDateDataSet::DoBeforePost();
  const bool overlaps =
      PegarTemRegistro("FuncEstabil",
                       "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial <> :2 and DataInicial <= :3 "
                       "and DataFinal >= :2",
                       {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
                        Campo("DATAFINAL").Value()});
  if (overlaps) throw Exception("Funcionário já possui estabilidade neste período.");
}

REGISTER_DATA_MODULE("TdmVacationReceiptBase", TdmVacationReceiptBase)
REGISTER_DATA_MODULE("TdmEmployeeStability", TdmEmployeeStability)
