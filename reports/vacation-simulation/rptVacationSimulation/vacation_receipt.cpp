/*
 * Defines the fields of the normal and collective vacation receipt and runs its rules from insert
 * or edit to save. Leaving or changing a field calls handlers set in the constructor, which fill
 * dependent values or switch fields on and off. The dates to disregard live in
 * FDatasDesconsiderar; a linked grid shows them and its hooked events write changes back, putting
 * the receipt in edit. Calculation and movement actions go off when a receipt is inserted or
 * edited and come back after it is saved on a screen, where a receipt calculated before can be
 * calculated again.
 */
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

#include <cmath>
#include <utility>

#include "host/host.h"

namespace {

// Only receipt types 1 and 2 are read. VALORSAL is no stored column: the query supplies 0.0 for
// the field that the constructor defines as calculated.
constexpr char kReceipts[] =
    "select t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.DataInicial, t_t.DataInicialFerias, t_t.SEQRECIBOFERIAS, "
    "t_t.DiasFerias, t_t.DiasAbono, t_t.ConcessaoAbono, t_t.DataAbono, t_t.PagaUmTerco, t_t.PagaAdto13, t_t.DataPgto, "
    "t_t.DescAdto, t_t.DescontParcela, t_t.NumeroParcela, t_t.CompetInicial, t_t.FormaGeracao, t_t.DiasRemun, "
    "t_t.DataAviso, t_t.DataSolicAbono, t_t.DataRetornoFerias, t_t.TipoRecibo, t_t.DiasDobroFerias, "
    "t_t.DiasDobroAbono, t_t.DataFinalFerias, t_t.DiasPremio, t_t.DIASESTABILIDADE, t_t.DescTaxaSind, "
    "t_t.DescParVale, t_t.CodigoUsuario, t_t.DataHoraLcto, t_t.OrigemDado, PERCENTUALRECIBOFERIAS, t_t.ORIGEMCALCULO, "
    "0.0 as VALORSAL "
    "from RECIBOFERIAS t_t where (t_t.TipoRecibo = 1 or t_t.TipoRecibo = 2) "
    "ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOFUNCCONTR,T_T.DATAINICIAL,T_T.DATAINICIALFERIAS, t_t. SEQRECIBOFERIAS";

// What the receipt's screen shows of a field beside its label: hint, dictionary, display format and list of values.
struct ScreenText {
  const char* field;
  // An empty text means that the attribute is not set on the field. The pointers must not be null,
  // because the constructor's loop reads their first character.
  const char* hint;
  const char* dictionary;
  const char* display;
  // Pairs of label and stored value, separated by ";": in "Sim=1;Não=0" the user picks Sim and 1
  // is stored.
  const char* values;
};
constexpr ScreenText kScreenTexts[] = {
    {"CODIGOEMPRESA", "", "CODIGOEMPRESA", "", ""},
    {"CODIGOFUNCCONTR", "", "CODIGOFUNCCONTR", "", ""},
    {"DATAINICIAL", "Data Inicial Período Aquisitivo de Férias", "PERIODOAQUIS_DATAINICIAL", "", ""},
    {"DATAINICIALFERIAS", "Data Inicial das Férias", "", "", ""},
    {"DATAFINALFERIAS", "Data Final das Férias", "", "", ""},
    {"DIASFERIAS", "", "", "#0.00", ""},
    {"SEQRECIBOFERIAS", "", "SEQ", "", ""},
    {"DIASABONO", "", "", "#0.00", ""},
    {"CONCESSAOABONO", "", "CONCESSAOABONO", "", ""},
    {"DATARETORNOFERIAS", "Data do Retorno das Férias", "", "", ""},
    {"PAGAUMTERCO", "", "DICSIMNAO", "", ""},
    {"PAGAADTO13", "Paga Adiantamento de 13º Salário", "", "", "Sim=1;Não=0"},
    {"DATAPGTO", "", "", "DD/MM/YYYY - dddd", ""},
    {"PERCENTUALRECIBOFERIAS", "", "DICVALOR", "#,##0.00", ""},
    {"DESCADTO", "", "", "", "Sim=1;Não=0"},
    {"DESCONTPARCELA", "", "", "", "Sim=1;Não=0"},
    {"NUMEROPARCELA", "Número de Parcelas para Desconto em Vale", "", "", ""},
    {"COMPETINICIAL", "Mês/Ano de Competência Inicial para Desconto em Parcelas", "", "mm/yyyy", ""},
    {"FORMAGERACAO", "", "", "",
     "Nenhuma=0;Licença Remunerada=1;Licença Remunerada Dias de Direito Superior ao Gozo=4;Somente Dias Direito=2;"
     "Período Negativo=3"},
    {"DIASREMUN", "Dias de Licença Remunerada (Férias Coletivas)", "", "", ""},
    {"DATAAVISO", "Data do Aviso de Férias", "", "", ""},
    {"DATASOLICABONO", "Data de Solicitação do Abono Pecuniário", "", "", ""},
    {"DIASDOBROABONO", "Dias Dobro Abono Pecuniário", "", "", ""},
    {"DESCTAXASIND", "Calcular Descontos Sindicais nas Férias", "DICSIMNAO", "", ""},
    {"DESCPARVALE", "Calcular Descontos de Vales nas Férias", "DICSIMNAO", "", ""},
    {"CODIGOUSUARIO", "", "CODIGOUSUARIO", "", ""},
    {"ORIGEMDADO", "", "ORIGEMDADO", "", ""},
    {"TIPORECIBO", "", "TIPORECIBO", "", ""},
    {"VALORSAL", "", "", "#,##0.00", ""},
    {"ORIGEMCALCULO", "", "ORIGEMCALCULO", "", ""},
};

// The type a new receipt starts with, and the one whose days, payment and deduction fields can be
// changed by the user.
constexpr int kNormalReceipt = 1;
constexpr int kCollectiveReceipt = 2;

}  // namespace

TdmVacationReceipt::TdmVacationReceipt() : TdmVacationReceiptBase("nPyxDMReciboFerias") {
  nClientDataSet.SetCommandText(kReceipts);
  nClientDataSet.SetTableName("RECIBOFERIAS");
  nClientDataSet.SetCaption("Recibo de Férias");
  // Builds handlers that refresh the states of fields depending on this one. The handler keeps a
  // string_view, so the name must outlive it; the string literals passed below do.
  const auto checks_states = [this](std::string_view field) {
    return [this, field](const TField&) { ChecarConfigurarCampo(field); };
  };
  // Same pattern, but these handlers fill dependent values; the string_view rule applies here too.
  const auto checks_values = [this](std::string_view field) {
    return [this, field](const TField&) { ChecarConfigurarAutoValor(field); };
  };
  DefinirCampo("CODIGOEMPRESA").Obrigatorio();
  DefinirCampo("CODIGOFUNCCONTR")
      .Obrigatorio()
      .Consulta("FuncContrato", "CODIGOEMPRESA;CODIGOFUNCCONTR")
      .AoSair(checks_values("CODIGOFUNCCONTR"));
  DefinirCampo("DATAINICIAL")
      .Titulo("Período Aquisitivo")
      .Obrigatorio()
      .Consulta("PeriodoAquis", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL")
      .AoSair(checks_states("DATAINICIAL"));
  // Leaving a changed start fills the values that follow it, the payment date among them, before its states are set:
  // the payment date's state depends on whether it is empty. Leaving it as it was fills nothing, so that the first
  // receipt of a split vacation keeps its empty payment date.
  DefinirCampo("DATAINICIALFERIAS").Titulo("Data Inicial das Férias").Obrigatorio().AoSair([this](const TField& start) {
    // start_configured_ holds the start whose values were last filled: empty after an insert, the
    // stored date after an edit begins. It is updated before the fill, so a nested exit with the
    // same date does not fill again.
    if (start.AsString() != start_configured_) {
      start_configured_ = start.AsString();
      ChecarConfigurarAutoValor("DATAINICIALFERIAS");
    }
    ChecarConfigurarCampo("DATAINICIALFERIAS");
  });
  DefinirCampo("DATAFINALFERIAS").Titulo("Data Final das Férias").Obrigatorio();
  DefinirCampo("DIASFERIAS").Titulo("Dias de Férias").Obrigatorio().Padrao(0).AoSair(checks_values("DIASFERIAS"));
  DefinirCampo("SEQRECIBOFERIAS").Titulo("Seq. Recibo Férias").Obrigatorio().Padrao(1).Habilitado(false);
  // The kind of allowance reacts as soon as the sold days change; dependent values wait until the
  // field is left.
  DefinirCampo("DIASABONO")
      .Titulo("Dias de Abono")
      .Obrigatorio()
      .Padrao(0)
      .AoAlterar([this](const TField&) { ConfigurarConcessaoAbono(); })
      .AoSair(checks_values("DIASABONO"));
  DefinirCampo("CONCESSAOABONO").Padrao(1).AoAlterar(checks_states("CONCESSAOABONO"));
  // The allowance date also affects the days to disregard, which are updated after the field
  // states.
  DefinirCampo("DATAABONO").Titulo("Data do Abono").AoSair([this](const TField&) {
    ChecarConfigurarCampo("DATAABONO");
    AtualizarDiasDesconsiderarSindicato();
  });
  DefinirCampo("DATARETORNOFERIAS").Titulo("Data Retorno Férias");
  DefinirCampo("PAGAUMTERCO").Titulo("Paga 1/3").Obrigatorio().Padrao("1");
  DefinirCampo("PAGAADTO13").Titulo("Paga Adiantamento de 13º").Obrigatorio().Padrao("0");
  DefinirCampo("DATAPGTO").Titulo("Data do Pagamento").Obrigatorio();
  DefinirCampo("PERCENTUALRECIBOFERIAS").Titulo("Percentual da Parcela").Habilitado(false);
  DefinirCampo("DESCADTO").Titulo("Descontar Adiantamentos").Obrigatorio().Padrao("0");
  DefinirCampo("DESCONTPARCELA")
      .Titulo("Descontar em Parcelas")
      .Obrigatorio()
      .Padrao("0")
      .AoAlterar(checks_states("DESCONTPARCELA"));
  DefinirCampo("NUMEROPARCELA").Titulo("Número de Parcelas").Obrigatorio();
  DefinirCampo("COMPETINICIAL").Titulo("Competência Inicial");
  DefinirCampo("FORMAGERACAO").Titulo("Forma Geração").Obrigatorio().Habilitado(false);
  DefinirCampo("DIASREMUN").Titulo("Dias de Licença Remunerada").Obrigatorio().Padrao(0).Habilitado(false);
  DefinirCampo("DATAAVISO").Titulo("Data do Aviso").Habilitado(false);
  DefinirCampo("DATASOLICABONO").Titulo("Data Solicitação Abono").Habilitado(false);
  DefinirCampo("DIASDOBROFERIAS").Titulo("Dias Dobro Férias").Obrigatorio().Padrao(0).Habilitado(false);
  DefinirCampo("DIASDOBROABONO").Titulo("Dias Dobro Abono").Obrigatorio().Padrao(0).Habilitado(false);
  DefinirCampo("DIASPREMIO").Titulo("Dias Prêmio").Obrigatorio().Padrao(0);
  DefinirCampo("DIASESTABILIDADE").Titulo("Dias de Estabilidade").Habilitado(false);
  DefinirCampo("DESCTAXASIND").Titulo("Calcular Descontos Sindicais").Padrao("0");
  DefinirCampo("DESCPARVALE").Titulo("Descontar Vales").Padrao("0");
  DefinirCampo("CODIGOUSUARIO").Obrigatorio().Visivel(false);
  DefinirCampo("DATAHORALCTO").Obrigatorio().Visivel(false);
  DefinirCampo("ORIGEMDADO").Obrigatorio().Visivel(false);
  DefinirCampo("TIPORECIBO").Titulo("Tipo do Recibo").Obrigatorio().Habilitado(false);
  // Never typed in: the expression asks for the contract's salary by company, contract and
  // vacation start.
  DefinirCampo("VALORSAL")
      .Titulo("Salário Contratual")
      .Calculado()
      .Habilitado(false)
      .Atributo("ExpressaoValor",
                "EXTERNO(\"PEGARSALARIOCONTRATUAL\" , [CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS])");
  // Runs after the definitions above and adds the table's texts to them as attributes, skipping
  // empty ones.
  for (const ScreenText& text : kScreenTexts) {
    TnFieldDefinition& field = DefinirCampo(text.field);
    for (const auto& [name, value] : {std::pair{"Dica", text.hint}, std::pair{"Dicionario", text.dictionary},
                                      std::pair{"Formato", text.display}, std::pair{"Valores", text.values}}) {
      if (*value != '\0') field.Atributo(name, value);
    }
  }
  SetAtributo("CadCons", "npyxDCReciboFeriasNormColet");
  SetAtributo("Relatorios", "rrVacationReceiptGraphic");
  SetAtributo("Ordem", "CodigoEmpresa, NomeFunc, DataInicial, DataInicialFerias");
  SetAtributo("VerificaSelecao", "CodigoEmpresa;DataFinalFerias_MAIORIGUAL");
  SetAtributo("Widget0",
              "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;TIPORECIBO;VALORSAL");
  SetAtributo("Widget1",
              "DATAPGTO;DIASFERIAS;DIASABONO;CONCESSAOABONO;DATAABONO;DATAFINALFERIAS;DATARETORNOFERIAS;PAGAUMTERCO;"
              "PAGAADTO13;DESCTAXASIND;DESCPARVALE;DESCADTO;DESCONTPARCELA;NUMEROPARCELA;COMPETINICIAL;DIASPREMIO");
  SetAtributo("Widget2",
              "PERCENTUALRECIBOFERIAS;FORMAGERACAO;DIASREMUN;DATAAVISO;DIASDOBROFERIAS;DIASDOBROABONO;DATASOLICABONO;"
              "DIASESTABILIDADE;CODIGOUSUARIO;DATAHORALCTO;ORIGEMDADO");
  // DesabilitarAcoes and HabilitarAcoes find this action by its name, so a rename has to be made
  // there as well.
  TnAction& movement = Actions().Add("nActFeriasMovimento");
  movement.category = "Actions Zelmora";
  movement.caption = "Movimento Variável";
  movement.hint = "Movimento";
  movement.shortcut = "Ctrl+M";
  movement.http = true;
}

void TdmVacationReceipt::GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules) {
  // The mask has one bit per module; the action is added only when the kPyx bit is set.
  if ((modules & (1 << static_cast<int>(TnModulo::kPyx))) == 0) return;
  TnAction& action = actions.Add("actTdmVacationReceipt");
  action.category = "02 Funcionários\\050 Férias";
  action.caption = "Recibo Normal / Coletiva";
  action.execute = std::move(on_execute);
  action.index = 20;
  action.selection_check = PegarVerificaSelecao();
  action.shortcut = "Shift+Ctrl+F";
  action.work_area = "TnPyxDPAreaTrabalhoFerias";
}

// Brings one planned vacation into the receipts. If that receipt is already open for editing, the
// plan is merged into it; if it does not exist, it is appended; if it exists but is not being
// edited, it is only located and keeps its data.
void TdmVacationReceipt::ImportarProgramacaoFerias(const TDataSet& plan) {
  if (plan.IsEmpty()) return;
  TnClientDataSet& rows = nClientDataSet;
  // The order must match both the field list below and the Locate call. The planned start
  // InicProgFerias stands for DATAINICIALFERIAS.
  const VariantArray key{plan["CodigoEmpresa"].Value(), plan["CodigoFuncContr"].Value(), plan["DataInicial"].Value(),
                         plan["InicProgFerias"].Value(), plan["SeqReciboFerias"].Value()};
  const char* const fields[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS",
                                "SEQRECIBOFERIAS"};
  bool same = true;
  for (std::size_t i = 0; i < std::size(fields); ++i)
    same = same && CompareVariants(Campo(fields[i]).Value(), key[i]) == 0;
  // Another receipt may be half edited. Its pending changes are dropped, so that the plan is not
  // written into the wrong record.
  if (!same) rows.Cancel();
  if (rows.Editing()) {
    ImportaDadosProgFerias(plan, true);
    rows.Post();
  } else if (!rows.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS", key)) {
    rows.Append();
    ImportaDadosProgFerias(plan, false);
    rows.Post();
  }
}

// --- Opening and inserting

void TdmVacationReceipt::DoBeforeOpen() {
  TdmVacationReceiptBase::DoBeforeOpen();
  FTotDiasDesconsidera = 0;
  // In a simulation this flag, together with an unattended run, makes the methods that set fields
  // and actions return early.
  if (EhSimulacao()) FCalculandoProgramadas = true;
}

void TdmVacationReceipt::DoAfterInsert() {
  TdmVacationReceiptBase::DoAfterInsert();
  DesabilitarAcoes();
  ConfigurarCamposTipoRecibo();
  TnClientDataSet& rows = nClientDataSet;
  rows["TIPORECIBO"].SetValue(kNormalReceipt);
  rows["FORMAGERACAO"].SetValue(0);
  FAtualizarDiasADesconsiderarSind = true;
  // Cleared so that the first start date entered counts as a change and fills the values that
  // follow it.
  start_configured_.clear();
}

void TdmVacationReceipt::DoAfterEdit() {
  // Without a grid, which scrolling fills, the stored dates come with the record being changed: its end counts them,
  // and saving it writes them again.
  if (FDiasDescon == nullptr) CarregarDiasDesconsiderar();
  AtualizarDadosPeriodoAquisitivo();
  DesabilitarAcoes();
  // Remembers the stored start, so leaving the field untouched does not refill values such as the
  // payment date.
  start_configured_ = Campo("DATAINICIALFERIAS").AsString();
}

void TdmVacationReceipt::DoBeforePost() {
  TdmVacationReceiptBase::DoBeforePost();
  if (!EhCloud()) ProcessarAntesGravar();
  // Values are completed before the next step copies the key, so that the cloud data carries the
  // final ones.
  ConfigurarAutoValor("");
  // An unattended run outside the cloud goes through both ProcessarAntesGravar and this step.
  if (EhCloud() || SemUsuario()) PrepararDadosCloud();
}

void TdmVacationReceipt::PrepararDadosCloud() {
  // Starts from a new document, so nothing of a previously saved receipt stays in it.
  FDataLimiteDadosCloud = TJSONDocument();
  FDataLimiteDadosCloud.Set("CodigoEmpresa", Campo("CODIGOEMPRESA").AsInteger());
  FDataLimiteDadosCloud.Set("CodigoFuncContr", Campo("CODIGOFUNCCONTR").AsInteger());
  FDataLimiteDadosCloud.SetDate("DataInicial", Campo("DATAINICIAL").AsDateTime());
}

// On a screen, a receipt that was calculated before may be calculated again at once.
void TdmVacationReceipt::DoAfterPost() {
  // Has to be a named local: it lives until the method returns, whereas a temporary would be
  // destroyed at the end of its own statement.
  const TReceiptProgress progress;
  TdmVacationReceiptBase::DoAfterPost();
  // Tests, unattended runs and web requests stop here, before the question that needs someone to
  // answer it.
  if (ModoTeste() || SemUsuario() || EhWebOrHttp()) return;
  HabilitarAcoes();
  // The order of the conditions matters: events are counted only when there is a form, and the
  // user is asked only when events exist.
  if (TemForm() && PossuiEventosCalculados() && ConfirmarRecalculo()) ExecutarCalculo();
  AtualizarCadastrosRelacionados();
}

void TdmVacationReceipt::Refresh() {
  TdmVacationReceiptBase::Refresh();
  AtualizarEventosAreaTrabalho();
}

void TdmVacationReceipt::DoAfterCancel() {
  // Grid changes have already altered FDatasDesconsiderar, so cancelling reads the stored dates
  // again.
  CarregarDiasDesconsiderar();
  TdmVacationReceiptBase::DoAfterCancel();
}

void TdmVacationReceipt::DoAfterApplyUpdates() {
  TdmVacationReceiptBase::DoAfterApplyUpdates();
  FAlterouMovim = false;
}

// --- Field states

void TdmVacationReceipt::ConfigurarCamposTipoRecibo() {
  if (SemUsuario() && FCalculandoProgramadas) return;
  const bool normal = Campo("TIPORECIBO").AsInteger() == kNormalReceipt;
  for (const char* field : {"DIASFERIAS", "DIASABONO", "PAGAADTO13", "DATAPGTO", "DESCADTO", "DESCONTPARCELA",
                            "DIASPREMIO", "DESCPARVALE"}) {
    EdEnabledField(field, normal);
  }
  // Instalment fields depend on the receipt type as well, so they are set again along with it.
  ConfigurarParcelamento();
}

void TdmVacationReceipt::ConfigurarParcelamento() {
  // Both conditions are needed: a collective receipt keeps the instalment fields off even if
  // DESCONTPARCELA is "1".
  const bool instalments =
      Campo("TIPORECIBO").AsInteger() == kNormalReceipt && Campo("DESCONTPARCELA").AsString() == "1";
  EdEnabledField("NUMEROPARCELA", instalments);
  EdEnabledField("COMPETINICIAL", instalments);
}

void TdmVacationReceipt::ConfigurarDataPagamento() {
  if (!TemForm()) return;
  CarregarRecibosParcelados();
  // The date is enabled and required together. Receipt 1 with no payment date gets neither;
  // receipt 2 with an empty date gets both, provided there are no split receipts.
  const bool typed = !TemRecibosParcelados() && !EhParcelaInicialSemPagamento();
  EdEnabledField("DATAPGTO", typed);
  EdRequiredField("DATAPGTO", typed);
}

void TdmVacationReceipt::ConfigurarDescontoVales() {
  // Without vacation days a normal receipt has its voucher deduction set to "0". Outside editing
  // the stored value stays untouched.
  if (Campo("TIPORECIBO").AsInteger() == kNormalReceipt && Campo("DIASFERIAS").AsInteger() <= 0 &&
      nClientDataSet.Editing()) {
    nClientDataSet.SetField("DESCPARVALE", "0");
  }
}

void TdmVacationReceipt::ConfigurarDescontosSindicais() {
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  // Both limits count: a start on the 15th with 21 days asks for the choice, while a start on the
  // 16th, or 20 days, does not. An empty start is ruled out before its day is taken.
  const bool asked = !start.IsZero() && DayOf(start) <= 15 && Campo("DIASFERIAS").AsInteger() > 20;
  EdEnabledField("DESCTAXASIND", asked);
  EdRequiredField("DESCTAXASIND", asked);
}

// On a screen, the kind of cash allowance is chosen only for a normal receipt that sells whole days; otherwise it is
// none (2).
void TdmVacationReceipt::ConfigurarConcessaoAbono() {
  if (!TemForm()) return;
  constexpr int kNoAllowance = 2;
  const double sold = StrToFloatDef(Campo("DIASABONO").AsString(), 0);
  // Read as a decimal so that fractions are noticed: 10 allows the choice, 10.5 does not. Text
  // that is no number counts as 0 and does not allow it either.
  const bool chosen = sold != 0 && sold == std::trunc(sold) && Campo("TIPORECIBO").AsInteger() == kNormalReceipt;
  // The value changes only during editing, while the enabled state below is set in any case.
  if (!chosen && nClientDataSet.Editing()) nClientDataSet.SetField("CONCESSAOABONO", kNoAllowance);
  EdEnabledField("CONCESSAOABONO", chosen);
}

void TdmVacationReceipt::DesabilitarAcoes() {
  // Skipped for unattended runs only when they calculate planned vacations; HabilitarAcoes is
  // skipped for any unattended run.
  if ((SemUsuario() && FCalculandoProgramadas) || TravaAcoes()) return;
  for (const char* action : {"actExecutarCalculo", "actMovimento", "nActFeriasMovimento"}) {
    HabilitaDesabilitaActions(action, false);
  }
}

void TdmVacationReceipt::HabilitarAcoes() {
  if (SemUsuario() || TravaAcoes()) return;
  // A read-only receipt still gets its movement actions, but not the calculation.
  HabilitaDesabilitaActions("actExecutarCalculo", !SomenteLeitura());
  HabilitaDesabilitaActions("actMovimento", true);
  HabilitaDesabilitaActions("nActFeriasMovimento", true);
}

// --- The dates to disregard

// The receipt's stored dates to disregard, which the module holds whether or not a grid shows them.
void TdmVacationReceipt::CarregarDiasDesconsiderar() {
  // The five key values follow the order in which the parameters appear in the query.
  TDataSet dates = ExecutarSQL(
      "select Data   from RECIBOFERIASDIASDESCON  where CodigoEmpresa = :CodigoEmpresa    and CodigoFuncContr = "
      ":CodigoFuncContr    and DataInicial = :DataInicial    and DataInicialFerias = :DataInicialFerias    and "
      "SeqReciboFerias = :SeqReciboFerias ",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
       Campo("DATAINICIALFERIAS").Value(), Campo("SEQRECIBOFERIAS").Value()});
  // Replaces the whole list, so unsaved date changes are lost; a linked grid is then redrawn from
  // it.
  FDatasDesconsiderar.clear();
  for (auto& row : dates.Rows()) FDatasDesconsiderar.push_back(row["Data"].AsDateTime());
  ShowDatesToDisregard();
}

void TdmVacationReceipt::ShowDatesToDisregard() {
  if (FDiasDescon == nullptr) return;
  TnClientDataSet& grid = *FDiasDescon;
  // The hooked AfterPost would run on each Post below. It puts the receipt in edit and rebuilds
  // FDatasDesconsiderar from the half-filled grid, while the loop is still walking that very list.
  TnClientDataSet::Event after_post = std::move(grid.AfterPost);
  grid.AfterPost = nullptr;
  try {
    grid.EmptyDataSet();
    for (const TDateTime date : FDatasDesconsiderar) {
      grid.Append();
      grid.SetField("Data", date);
      grid.Post();
    }
  } catch (...) {
    // Put back on failure too, or later changes by the user would no longer reach the receipt.
    grid.AfterPost = std::move(after_post);
    throw;
  }
  grid.AfterPost = std::move(after_post);
}

void TdmVacationReceipt::LimparDiasDesconsiderar() {
  if (FDiasDescon != nullptr) FDiasDescon->EmptyDataSet();
}

// Rows left without a date go; the others are the receipt's dates.
void TdmVacationReceipt::AtualizarDatasDesconsiderar() {
  if (FDiasDescon == nullptr) return;
  TnClientDataSet& grid = *FDiasDescon;
  // Deleting an empty row would otherwise fire DoDiasDesconDelete, which calls this method again
  // in the middle of the loop.
  TnClientDataSet::Event after_delete = std::move(grid.AfterDelete);
  grid.AfterDelete = nullptr;
  FDatasDesconsiderar.clear();
  grid.Rows().First();
  while (!grid.Eof()) {
    if (grid["DATA"].IsNull()) {
      // The next row moves into the place of the deleted one, so the loop continues without Next,
      // which would skip it. A grid with 10 March, an empty row and 12 March ends with two rows
      // and two dates.
      grid.Delete();
      continue;
    }
    FDatasDesconsiderar.push_back(grid["DATA"].AsDateTime());
    grid.Rows().Next();
  }
  grid.AfterDelete = std::move(after_delete);
}

void TdmVacationReceipt::LigarGradeDiasDescon(TnClientDataSet& grid) {
  // Releases any earlier grid first. Linking the same grid twice would otherwise save this
  // module's handlers as the grid's own, and they would call themselves.
  DesligarGradeDiasDescon();
  FDiasDescon = linked_grid_ = &grid;
  // The exchange installs the new handler and keeps the old one, which the new one still calls.
  // The grid must exist until DesligarGradeDiasDescon, and this module must unlink before it goes.
  FDiasDesconPost = std::exchange(grid.AfterPost, [this](TnClientDataSet& dates) { DoDiasDesconPost(dates); });
  FDiasDesconEdit = std::exchange(grid.AfterEdit, [this](TnClientDataSet& dates) { DoDiasDesconEdit(dates); });
  FDiasDesconDelete = std::exchange(grid.AfterDelete, [this](TnClientDataSet& dates) { DoDiasDesconDelete(dates); });
}

void TdmVacationReceipt::DesligarGradeDiasDescon() {
  if (linked_grid_ == nullptr) return;
  linked_grid_->AfterPost = std::move(FDiasDesconPost);
  linked_grid_->AfterEdit = std::move(FDiasDesconEdit);
  linked_grid_->AfterDelete = std::move(FDiasDesconDelete);
  // A moved-from handler has no defined content, so the three are emptied explicitly.
  FDiasDesconPost = FDiasDesconEdit = FDiasDesconDelete = nullptr;
  // FDiasDescon is cleared only if it still points to the released grid; a different grid set
  // there stays.
  if (FDiasDescon == linked_grid_) FDiasDescon = nullptr;
  linked_grid_ = nullptr;
}

namespace {

// A change in the grid is a change of the receipt.
void EditReceipt(TnClientDataSet& receipt) {
  // An empty dataset has no receipt to change. Starting the edit does not reload the stored dates
  // while a grid is linked, so the row just changed in it survives.
  if (!receipt.Editing() && !receipt.IsEmpty()) receipt.Edit();
}

}  // namespace

void TdmVacationReceipt::DoDiasDesconPost(TnClientDataSet& grid) {
  EditReceipt(nClientDataSet);
  if (FDiasDesconPost) FDiasDesconPost(grid);
  // Dates are collected before the states and the allowance are worked out, so both see the new
  // list.
  AtualizarDatasDesconsiderar();
  ConfigurarCampo("DIASFERIAS");
  // The allowance is looked at again only for a receipt with sold days.
  if (Campo("DIASABONO").AsInteger() > 0) AtualizarConcessaoAbono();
}

// The dates are not collected here: the edit has only begun, and the new date arrives with
// DoDiasDesconPost.
void TdmVacationReceipt::DoDiasDesconEdit(TnClientDataSet& grid) {
  EditReceipt(nClientDataSet);
  if (FDiasDesconEdit) FDiasDesconEdit(grid);
  if (Campo("DIASABONO").AsInteger() > 0) AtualizarConcessaoAbono();
}

void TdmVacationReceipt::DoDiasDesconDelete(TnClientDataSet& grid) {
  EditReceipt(nClientDataSet);
  if (FDiasDesconDelete) FDiasDesconDelete(grid);
  AtualizarDatasDesconsiderar();
  ConfigurarCampo("DIASFERIAS");
  // A removed date updates the allowance date, where an added or edited one updates the kind of
  // allowance.
  if (Campo("DIASABONO").AsInteger() > 0) AtualizarDataAbono();
}

bool TdmVacationReceipt::EhParcelaInicialSemPagamento() const {
  // Marks the first receipt of a split vacation that carries no payment date;
  // ConfigurarDataPagamento then leaves the date disabled and optional.
  return Campo("SEQRECIBOFERIAS").AsInteger() == 1 && Campo("DATAPGTO").IsNull();
}

bool TdmVacationReceipt::PossuiEventosCalculados() const {
  // One event row under the receipt's full key is enough to count it as calculated.
  return PegarQtdRegistro(
             "FeriasEvento",
             "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and DataInicialFerias = :3 "
             "and SeqReciboFerias = :4",
             {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
              Campo("DATAINICIALFERIAS").Value(), Campo("SEQRECIBOFERIAS").Value()}) > 0;
}

REGISTER_DATA_MODULE("TdmVacationReceipt", TdmVacationReceipt)
