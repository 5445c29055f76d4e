// The receipt's field states as its screen shows them, field by field or ("") for the whole record, and the small
// questions about the current receipt that the checks, the screen and the calculation ask.
#include <cmath>

#include "host/host.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kCalculated = 1;
constexpr int kCollectiveReceipt = 2;
constexpr int kCollectivePeriod = 7;

// An empty field name equals none of the listed names, so the callers that must also react to a
// whole-record refresh test for it separately.
bool Is(std::string_view field, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [field](std::string_view name) { return SameText(field, name); });
}

}  // namespace

// The base class configures first and the receipt's own rules follow. Steps guarded by whole run
// on a full refresh as well as for their named fields. Steps without it, such as suggesting days
// or the payment date, run only when that one field is named, so a refresh of the screen does not
// set them off.
void TdmVacationReceipt::ConfigurarCampo(std::string_view field) {
  TdmVacationReceiptBase::ConfigurarCampo(field);
  const bool whole = field.empty();
  // Planned vacations are calculated only while a receipt is edited; the simulation's instance always calculates so.
  if (!nClientDataSet.Editing() && !EhSimulacao()) FCalculandoProgramadas = false;
  // This reads FCalculandoProgramadas, so it has to stay below the line that resets it. It needs
  // both a user and a form.
  if (!SemUsuario() && TemForm() && !FCalculandoProgramadas && Is(field, {"DATAINICIAL"})) OferecerProgramacaoFerias();

  // This block runs whatever field was named, as long as DATAINICIAL is filled, so FProgFerias
  // follows changes of the other fields too.
  if (!Campo("DATAINICIAL").IsNull()) {
    const Variant situation = EdFindValueDataSetLookup("DataInicial", "SitPeriodo");
    // A null lookup means that no accrual period matches DATAINICIAL. The date is then cleared,
    // but only while the row is being edited, since a row that is merely being browsed cannot take
    // a value.
    if (situation.IsNull()) {
      if (nClientDataSet.Editing()) nClientDataSet.SetField("DATAINICIAL", Variant());
    } else {
      _FSituacPeriodo = VarToIntDef(situation, 0);
    }
    // This must come after _FSituacPeriodo is set, because the method compares that field with the
    // collective period.
    AtualizarSituacaoProgramacao();
  }

  if (whole && !nClientDataSet.IsEmpty()) HabilitarAcoes();
  if (whole || Is(field, {"DESCONTPARCELA"})) ConfigurarParcelamento();
  if (whole) ConfigurarCamposTipoRecibo();
  if (whole || Is(field, {"DATAINICIALFERIAS", "DIASFERIAS"})) ConfigurarDescontosSindicais();
  if (EhDataInicialFeriasDigitada(field)) SugerirDiasFerias();
  if (Is(field, {"DATAINICIALFERIAS"})) ConfigurarDataPagamento();
  // These are the dates and day counts that trigger a refresh of the accrual period's figures. The
  // inner test keeps the refresh away from a closed or empty dataset, which has no current
  // receipt.
  if (whole || Is(field, {"DATAINICIALFERIAS", "DATAINICIAL", "DIASABONO", "DATAABONO", "DIASFERIAS", "DATAPGTO"})) {
    if (nClientDataSet.Active() && !nClientDataSet.IsEmpty()) AtualizarDadosPeriodoAquisitivo();
  }
  if (Is(field, {"DATAINICIAL"})) CarregarDiasDesconsiderar();
}

void TdmVacationReceipt::AntesConfigurar() {
  TdmVacationReceiptBase::AntesConfigurar();
  DefinirCampo("DATAPGTO").Atributo("Largura", "22");
  // DiasDescon is defined only when the dataset does not have it yet, so a second configuration
  // does not define it again.
  if (nClientDataSet.Definicao("DiasDescon") == nullptr) {
    DefinirCampo("DiasDescon").Calculado().Atributo("Tipo", "Inteiro").Atributo("Precisao", "18");
  }
  ConfigurarExpressoesCloud();
}

namespace {

// The expressions of one field for the web client: its value, when it is enabled, its first and second further
// conditions, and whether the web client may change it.
struct CloudExpressions {
  // The texts are pointers to string literals, and an empty text means that the field has no such
  // expression. SetCloudExpressions depends on this, so a text must never be a null pointer.
  const char* field;
  const char* value;
  const char* enabled;
  const char* first_condition;
  const char* second_condition;
  bool changes;
};

constexpr char kNormalReceiptOnly[] = "IGUAL(TIPORECIBO,1)";
// Both conditions must hold: a receipt of type 1 and DESCONTPARCELA equal to 1. NUMEROPARCELA uses
// it twice, as its enabled expression and as its first condition.
constexpr char kInstalments[] = "AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])";

// Some rows depend on each other. With DIASABONO at 0, CONCESSAOABONO becomes 2, and 2 disables
// DATAABONO. With CONCESSAOABONO at 0, DATAABONO takes the vacation's first day, and with 1 it
// takes the result of PEGARDATAFINALABONO. A changed code in one row therefore has to be changed
// in the others.
constexpr CloudExpressions kCloudExpressions[] = {
    {"DATAINICIALFERIAS", "EXTERNO(\"DATENOW\",[])", "", "", "", true},
    {"PAGAADTO13", "", kNormalReceiptOnly, "", "", false},
    {"DESCADTO", "", kNormalReceiptOnly, "", "", false},
    {"DESCONTPARCELA", "", kNormalReceiptOnly, "", "", false},
    {"DESCPARVALE", "", kNormalReceiptOnly, "", "", false},
    {"DIASFERIAS", "", kNormalReceiptOnly, "", "", false},
    {"DIASABONO", "", kNormalReceiptOnly, "", "", false},
    {"DIASPREMIO",
     "IF(IGUAL(TIPORECIBO,1),EXTERNO(\"PREMIOASSIDUIDADE\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,"
     "DATAINICIAL,DATAFINALFERIAS]),0)",
     kNormalReceiptOnly, "", "", true},
    {"DATAABONO",
     "CASE(CONCESSAOABONO,[0,1],[DATAINICIALFERIAS,EXTERNO(\"PEGARDATAFINALABONO\",[CODIGOEMPRESA,CODIGOFUNCCONTR,"
     "DATAINICIAL,DATAINICIALFERIAS,DIASFERIAS,false])])",
     "DIFERENTE(CONCESSAOABONO,2)", "", "IGUAL(CONCESSAOABONO,2)", true},
    {"CONCESSAOABONO",
     "IF(AND([MAIORQUE(DIASABONO,0),IGUAL(TIPORECIBO,1)]),IF(IGUAL(CONCESSAOABONO,2),1,EXTERNOSEMCACHE("
     "\"CONCESSAODOABONO\",[DIASABONO])),2)",
     "OR([MAIORQUE(DIASABONO,0),IGUAL(EXTERNO(\"CONCESSAODOABONO\",[DIASABONO]),1)])", "", "", true},
    {"DATARETORNOFERIAS",
     "EXTERNO(\"DATARETORNOFERIAS\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,DATAFINALFERIAS,DATAABONO,"
     "DIASABONO])",
     "MAIORQUE(DIASFERIAS,0)", "", "", true},
    {"NUMEROPARCELA", "IF(IGUAL(DESCONTPARCELA,0),0,NUMEROPARCELA)", kInstalments, kInstalments, "", true},
    {"COMPETINICIAL", "", "IGUAL(DESCONTPARCELA,1)", "", "IGUAL(DESCONTPARCELA,0)", false},
};

// Each text goes to the attribute paired with it here. An empty text is skipped and not written,
// so a value which the definition already had for that attribute stays.
void SetCloudExpressions(TnFieldDefinition& field, const CloudExpressions& expressions) {
  for (const auto& [name, text] :
       {std::pair{"ExpressaoValor", expressions.value}, std::pair{"ExpressaoHabilitado", expressions.enabled},
        std::pair{"Condicao1", expressions.first_condition}, std::pair{"Condicao2", expressions.second_condition}}) {
    if (*text != '\0') field.Atributo(name, text);
  }
  if (expressions.changes) field.Atributo("AlteraCloud", "1");
}

// The quotation marks are part of the result, because it is pasted into an expression as a string
// argument: true becomes "true" with its quotes.
std::string Quoted(bool value) { return value ? "\"true\"" : "\"false\""; }

}  // namespace

// Outside the cloud nothing is defined. AntesConfigurar calls this last, after its own field
// definitions.
void TdmVacationReceipt::ConfigurarExpressoesCloud() {
  if (!EhCloud()) return;
  DefinirCampo("DATAINICIAL").Atributo("ExpressaoValor", PegarExpressaoVerificaPeriodo());
  for (const CloudExpressions& expressions : kCloudExpressions) {
    SetCloudExpressions(DefinirCampo(expressions.field), expressions);
  }
  // DATAPGTO stands apart from the table because its expression depends on a state known only at
  // run time: a read-only receipt gets no proposed payment date.
  if (!SomenteLeitura()) {
    SetCloudExpressions(
        DefinirCampo("DATAPGTO"),
        {"DATAPGTO", "EXTERNO(\"PEGARPROXIMADATAESCALA\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,-1])",
         kNormalReceiptOnly, "", "", true});
  }
}

// The three flags are written into the text with the values they have at this moment. A flag that
// changes later reaches the web client only when the expression is built and assigned again.
std::string TdmVacationReceipt::PegarExpressaoVerificaPeriodo() const {
  return "EXTERNO(\"VERIFICAPERIODOAQUISITIVO\",         [CODIGOEMPRESA, CODIGOFUNCCONTR, " +
         Quoted(FCalculandoProgramadas) + "," + Quoted(SemUsuario()) + "," + Quoted(ModoTeste()) + " ])";
}

// How the receipt came about: "1" from the plan with its receipt, "2" the normal way, "3" from a plan in part, "4" a
// collective vacation.
void TdmVacationReceipt::AtualizarSituacaoProgramacao() {
  // Collective vacations are settled first, by the period's situation or by the receipt's type,
  // and need no query.
  if (_FSituacPeriodo == kCollectivePeriod || Campo("TIPORECIBO").AsInteger() == kCollectiveReceipt) {
    FProgFerias = "4";
    return;
  }
  // The plan must match on the receipt's sequence number and first vacation day as well as on
  // contract and period, so a plan for other dates in the same period does not count.
  const bool planned =
      PegarTemRegistro("ProgFerias",
                       "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and SeqReciboFerias = :3 "
                       "and InicProgFerias = :4",
                       {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
                        Campo("SEQRECIBOFERIAS").Value(), Campo("DATAINICIALFERIAS").Value()});
  // The second query runs only when a plan was found. A receipt without a plan therefore gives
  // false here, and the next line turns that into "2".
  const bool has_receipt =
      planned && PegarTemRegistro("ReciboFerias",
                                  "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and "
                                  "DataInicialFerias = :3",
                                  {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(),
                                   Campo("DATAINICIAL").Value(), Campo("DATAINICIALFERIAS").Value()});
  FProgFerias = has_receipt ? "1" : planned ? "3" : "2";
}

// The parameters with which a receipt report prints this receipt: both dates are its first day.
std::vector<std::string> TdmVacationReceipt::PegarParamRelatorios(std::string_view /*report*/) const {
  // The text alternates names and values, parted by semicolons, so each name has to be followed
  // directly by its value.
  return StrToStrArray("pDataInicialFerias;" + Campo("DATAINICIALFERIAS").AsString() + ";pDataFinalFerias;" +
                           Campo("DATAINICIALFERIAS").AsString() + ";pCodigoEmpresa;" +
                           Campo("CODIGOEMPRESA").AsString() + ";pCodigoFuncContr;" +
                           Campo("CODIGOFUNCCONTR").AsString(),
                       ";");
}

// --- Questions about the current receipt

int TdmVacationReceipt::TipoRecibo() const { return Campo("TIPORECIBO").AsInteger(); }

// A receipt whose ORIGEMDADO is 1 gives false even for the right field, and so does an empty field
// name. ConfigurarCampo thus proposes days only after this date itself was named.
bool TdmVacationReceipt::EhDataInicialFeriasDigitada(std::string_view field) const {
  return SameText(field, "DATAINICIALFERIAS") && Campo("ORIGEMDADO").AsInteger() != kCalculated;
}

// The time of day is dropped before comparing, so the last day counts in full: a start on
// 24/08/2021 at 15:00 is still inside, and one on 25/08/2021 is not.
bool TdmVacationReceipt::EhInicioPeriodoEspecial() const {
  const TDateTime start = DateOf(Campo("DATAINICIALFERIAS").AsDateTime());
  return start >= EncodeDate(2021, 4, 27) && start <= EncodeDate(2021, 8, 24);
}

// A new receipt is offered the days that the accrual period has left.
void TdmVacationReceipt::SugerirDiasFerias() {
  // Only a row being inserted gets a proposal, so editing a stored receipt keeps its DIASFERIAS.
  // The state is tested first, which means that the balance is not checked for other rows.
  if (nClientDataSet.State() != TDataSetState::dsInsert || !ValidarSaldoDias()) return;
  nClientDataSet.SetField("DIASFERIAS", _FDiasSaldo);
}

// The instalment receipts are loaded before the questions about them are asked. Either answer
// stops the recalculation with an exception that is not tied to a field.
void TdmVacationReceipt::ValidarRecalculoParcelado() {
  CarregarRecibosParcelados();
  if (TemRecibosParcelados() || EhParcelaInicialSemPagamento()) {
    throw Exception(
        "Atenção! \r\nRecibo de férias com parcelamento, para recalculo é necessário excluir os recibos das parcelas "
        "posteriores.");
  }
}
