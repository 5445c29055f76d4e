/*
 * Reads the events of a vacation receipt, follows the receipt dataset as it scrolls, and turns the
 * rows into five formatted totals. The table mixes ordinary events with total rows coded from 5000
 * up. LoadValues lifts the row filter, takes the totals, then filters the rows down to ordinary
 * events with an amount. DepoisConfigurar ties the rows to the master and hooks its AfterScroll,
 * so a scroll reaches LoadValues through DataSetScroll; RestoreMasterHandler must undo that hook
 * before this module goes. The web client's grid query leaves the total rows out, so
 * GetValoresTotalizadoresCloudAjax reads them with a query of its own.
 */
#include "reports/vacation-simulation/rptVacationSimulation/vacation_events.h"

#include <algorithm>
#include <functional>

#include "host/host.h"

namespace {

// Rows with codes from here up hold results of the whole receipt; CalcularCampos skips them and
// the grid's filter hides them.
constexpr int kFirstTotal = 5000;
constexpr int kNet = 5020;
constexpr int kEarnings = 5021;
constexpr int kAdvantages = 5022;
constexpr int kDeductions = 5023;
// Ties event rows to their receipt in the master. It is ChavePrimaria without the event code, so
// one key value selects the events of one receipt.
constexpr char kReceiptKey[] = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";

constexpr char kEvents[] =
    "Select t_t.CODIGOEMPRESA,t_t.CODIGOFUNCCONTR,t_t.DATAINICIAL,t_t.DATAINICIALFERIAS,t_t.SEQRECIBOFERIAS,"
    "t_t.CODIGOEVENTO,t_t.BASEEVENTO,t_t.REFEREVENTO,t_t.VALOREVENTO,t_t.ORIGEMDADO,0.0 as Proventos,"
    "0.0 as Descontos from FERIASEVENTO t_t %0:s ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOFUNCCONTR,T_T.DATAINICIAL,"
    "T_T.DATAINICIALFERIAS,T_T.SEQRECIBOFERIAS,T_T.CODIGOEVENTO";

// How an event's amount shows in the grid, by its kind (Evento.TipoEvento).
bool IsEarning(int kind) { return kind == 1 || kind == 2 || kind == 4 || kind == 5; }
// A kind in neither list, such as the 0 used when the lookup finds none, counts as neither earning
// nor deduction.
bool IsDeduction(int kind) { return kind == 3 || kind == 6; }

// The stored texts of a field's lookup through a consultation module.
constexpr char kEventKey[] = "CodigoEvento";
constexpr char kEventConsultation[] = "nPyxDCEvento";
constexpr char kLookupModule[] = "ConsultaModulo";
// How the host names a grid form in its messages.
constexpr char kGridFormText[] = "Cadastro em Grade";

// The zero defaults are what a receipt without event rows shows.
struct Totals {
  double irrf_base = 0;
  double inss_base = 0;
  double earnings = 0;
  double deductions = 0;
  double net = 0;
};

// `structure_of` answers the structure code of the event of the current row.
Totals TotalsOf(TDataSet& rows, const std::function<std::string()>& structure_of) {
  // Expects the rows unfiltered: the codes read below are above 5000, which the grid's filter
  // hides.
  Totals totals;
  for (auto& row : rows.Rows()) {
    const int event = row["CODIGOEVENTO"].AsInteger();
    const std::string structure = structure_of();
    const double base = row["BASEEVENTO"].AsFloat();
    const double value = row["VALOREVENTO"].AsFloat();
    // The largest base wins: bases of 1000, 1500 and 1200 under these structures give 1500. As the
    // start is 0, a negative base has no effect.
    if (InStrArray(structure, {"98.03.02", "98.03.04", "98.03.05"}))
      totals.irrf_base = std::max(totals.irrf_base, base);
    // The last matching row wins, which in the query's order is the one with the highest event
    // code.
    if (structure == "98.02.03") totals.inss_base = base;
    // Earnings are the sum of two total rows: 3000 under 5021 and 1000 under 5022 give 4000.
    if (event == kEarnings || event == kAdvantages) totals.earnings += value;
    if (event == kDeductions) totals.deductions = value;
    if (event == kNet) totals.net = value;
  }
  return totals;
}

std::string Shown(double value) { return FormatFloat("#,##0.00", value); }

}  // namespace

TdmVacationEvents::TdmVacationEvents() : TnDMClientDataSet("nPyxDMFeriasEvento") {
  nClientDataSet.SetCommandText(Format(kEvents, ""));
  nClientDataSet.SetTableName("FERIASEVENTO");
  nClientDataSet.SetCaption("Eventos");
  for (const char* field :
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS"}) {
    DefinirCampo(field).Obrigatorio().Visivel(false);
  }
  DefinirCampo("CODIGOEVENTO").Obrigatorio().Consulta("Evento", "CODIGOEVENTO");
  DefinirCampo("BASEEVENTO")
      .Titulo("Base Evento")
      .Obrigatorio()
      .Atributo("Dica", "Base do Evento")
      .Atributo("Formato", "#0.000000000");
  DefinirCampo("REFEREVENTO")
      .Titulo("Referência Evento")
      .Obrigatorio()
      .Atributo("Dica", "Referência do Evento")
      .Atributo("Formato", "#0.00");
  DefinirCampo("VALOREVENTO")
      .Titulo("Valor Evento")
      .Obrigatorio()
      .Visivel(false)
      .Atributo("Dica", "Valor do Evento")
      .Atributo("Formato", "#0.00");
  DefinirCampo("ORIGEMDADO")
      .Titulo("Origem do Dado")
      .Obrigatorio()
      .Visivel(false)
      .Atributo("Valores", "Calculado=1;Digitado=2;Importado=3");
  SetAtributo("CadCons", "nPyxDCFeriasEvento");
  SetAtributo("Ordem", "CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento");
  SetAtributo("VerificaSelecao", "CodigoEmpresa;CodigoFuncContr;DataInicialFerias_MAIORIGUAL;DataDem_MAIORIGUAL");
  DefinirCampo("PROVENTOS").Calculado();
  DefinirCampo("DESCONTOS").Calculado();
}

// The hooked handler captures this module's pointer, so a scroll of the master after destruction
// would call into a dead object.
TdmVacationEvents::~TdmVacationEvents() { RestoreMasterHandler(); }

void TdmVacationEvents::GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules) {
  // The mask has one bit per module, at the position of its enum value; without the kPyx bit no
  // action is added.
  if ((modules & (1 << static_cast<int>(TnModulo::kPyx))) == 0) return;
  TnAction& action = actions.Add("actTdmVacationEvents");
  action.category = "02 Funcionários\\050 Férias";
  action.caption = "Eventos";
  action.execute = std::move(on_execute);
  action.index = 0;
  action.selection_check = PegarVerificaSelecao();
  action.http = false;
}

void TdmVacationEvents::ValidarDado() {
  // The base checks come first, then these stop at the first failure, so the user sees one message
  // at a time.
  TnDMClientDataSet::ValidarDado();
  if (Campo("CODIGOEMPRESA").AsInteger() <= 0) throw Exception("Código da Empresa inválido!");
  if (Campo("CODIGOEVENTO").AsInteger() <= 0) throw Exception("Código do Evento Inválido!");
  if (Campo("CODIGOFUNCCONTR").AsInteger() <= 0) throw Exception("Código de Contrato Inválido!");
  if (Campo("DATAINICIAL").AsDateTime().IsZero()) throw Exception("Data Inicial não pode ser vazia!");
  if (Campo("DATAINICIALFERIAS").AsDateTime().IsZero()) throw Exception("Data Inicial das Férias não pode ser vazia!");
  const int origin = Campo("ORIGEMDADO").AsInteger();
  if (origin < 1 || origin > 3) throw Exception("Origem do Dado Inválida!");
  const Variant active = PegarValorCampo("EventoEmp", "Ativo", "CodigoEmpresa = :0 and CodigoEvento = :1",
                                         {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOEVENTO").Value()});
  // Only a stored 0 blocks the event. A null answer, as when the company has no setting for the
  // event, lets it pass.
  if (!active.IsNull() && active.AsInteger() == 0) {
    throw Exception(
        "Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
        "Cadastros\\Específicos "
        "Empresa\\Eventos por Empresa.");
  }
}

void TdmVacationEvents::ConfigurarAutoValor(std::string_view field) {
  TnDMClientDataSet::ConfigurarAutoValor(field);
  // 2 is "Digitado" in the field's value list: a row whose values are filled while it is being
  // edited counts as typed in.
  if (nClientDataSet.Editing()) nClientDataSet.SetField("ORIGEMDADO", 2);
}

void TdmVacationEvents::DoBeforeOpen() {
  TnDMClientDataSet::DoBeforeOpen();
  EdVisibleField("ORIGEMDADO", false);
  if (EhCloud()) {
    // Total rows are cut here in the query itself, so they never reach the web grid.
    nClientDataSet.SetCommandText(
        Format(kEvents, "WHERE CodigoEvento < " + std::to_string(kFirstTotal) + " and ValorEvento > 0"));
  }
}

void TdmVacationEvents::DoAfterOpen() {
  TnDMClientDataSet::DoAfterOpen();
  CalcularCampos();
}

// Events come from the calculation, or from code that runs unattended: nobody types them in.
void TdmVacationEvents::DoAfterInsert() {
  TnDMClientDataSet::DoAfterInsert();
  if (!SemUsuario()) {
    // The new row is cancelled before the abort, so the dataset is not left with a pending insert.
    nClientDataSet.Cancel();
    throw EAbort();
  }
}

// Each row's amount under earnings or deductions, by the event's kind.
void TdmVacationEvents::CalcularCampos() {
  if (SemUsuario()) return;
  TDataSet& rows = nClientDataSet.Rows();
  const TPositionGuard keep(rows);
  for (auto& row : rows.Rows()) {
    const int event = row["CODIGOEVENTO"].AsInteger();
    // Total rows keep the 0.0 of the query in both columns; their amounts already sum up other
    // events.
    if (event >= kFirstTotal) continue;
    const int kind = VarToIntDef(PegarValorCampo("Evento", "TipoEvento", "CodigoEvento = :0", {event}), 0);
    const double value = row["VALOREVENTO"].AsFloat();
    row.Edit();
    // One column gets the amount and the other 0: kind 3 with a value of 250 gives PROVENTOS 0 and
    // DESCONTOS 250.
    row["PROVENTOS"].SetValue(IsEarning(kind) ? value : 0.0);
    row["DESCONTOS"].SetValue(IsDeduction(kind) ? value : 0.0);
    row.Post();
  }
}

void TdmVacationEvents::LoadValues(TnClientDataSet& dataset) {
  TDataSet& rows = dataset.Rows();
  // A filter left by the previous call would hide the total rows, and earnings, deductions and net
  // would come out as 0.
  rows.SetFiltered(false);
  rows.SetFilter("");
  // The web client looks the structure up as its own lookups do; the screen by the event of the row.
  const std::function<std::string()> structure_of = [&]() -> std::string {
    if (EhCloud()) return VarToStrDef(EdFindValueDataSetLookupCloud(dataset, "CodigoEvento", "CodigoEstrut"), "");
    return VarToStrDef(PegarValorCampo("Evento", "CodigoEstrut", "CodigoEvento = :0", {rows["CODIGOEVENTO"].Value()}),
                       "");
  };
  // Totals are gathered in a local first, so if reading fails the FEdt texts keep their previous
  // values.
  Totals totals;
  try {
    totals = TotalsOf(rows, structure_of);
  } catch (...) {
    // The grid's filter is put back on failure too; otherwise the total rows would appear among
    // the events.
    rows.SetFilter("CodigoEvento < " + std::to_string(kFirstTotal) + " and ValorEvento > 0");
    rows.SetFiltered(true);
    throw;
  }
  FEdtIRRF = Shown(totals.irrf_base);
  FEdtINSS = Shown(totals.inss_base);
  FEdtProventos = Shown(totals.earnings);
  FEdtDescontos = Shown(totals.deductions);
  FEdtLiquido = Shown(totals.net);
  rows.SetFilter("CodigoEvento < " + std::to_string(kFirstTotal) + " and ValorEvento > 0");
  rows.SetFiltered(true);
}

void TdmVacationEvents::DataSetScroll(TnClientDataSet& master) {
  // The master's own handler runs first, as it would without this module.
  if (FDataSetEvent) FDataSetEvent(master);
  LoadValues(nClientDataSet);
}

void TdmVacationEvents::DepoisConfigurar() {
  // Unhooking first matters when this runs twice: otherwise FDataSetEvent would hold this module's
  // own handler, and DataSetScroll would call itself without end.
  RestoreMasterHandler();
  TnDMClientDataSet::DepoisConfigurar();
  if (DmMaster() == nullptr) return;
  TnClientDataSet& master = DmMaster()->nClientDataSet;
  nClientDataSet.Rows().SetMaster(master.Rows(), kReceiptKey);
  FDataSetEvent = master.AfterScroll;
  hooked_master_ = &master;
  master.AfterScroll = [this](TnClientDataSet& scrolled) { DataSetScroll(scrolled); };
  // Fills the totals for the receipt the master already stands on, without waiting for its first
  // scroll.
  DataSetScroll(master);
}

void TdmVacationEvents::DoFormDestroy() {
  TnDMClientDataSet::DoFormDestroy();
  RestoreMasterHandler();
  FEdtIRRF = FEdtINSS = FEdtProventos = FEdtDescontos = FEdtLiquido = "";
}

void TdmVacationEvents::RestoreMasterHandler() {
  // Nothing hooked means nothing to do, so both DoFormDestroy and the destructor can call this.
  // The master must still exist when a hook is in place.
  if (hooked_master_ == nullptr) return;
  hooked_master_->AfterScroll = std::move(FDataSetEvent);
  FDataSetEvent = nullptr;
  hooked_master_ = nullptr;
}

void TdmVacationEvents::Refresh() {
  TnDMClientDataSet::Refresh();
  LoadValues(nClientDataSet);
}

std::string TdmVacationEvents::GetValoresTotalizadoresCloudAjax(int company, int contract, TDateTime accrual_start,
                                                                TDateTime vacation_start, int sequence) {
  const std::string where = "WHERE t_t.CODIGOEMPRESA=" + ValorParaSQL(company) +
                            " AND t_t.CODIGOFUNCCONTR=" + ValorParaSQL(contract) +
                            " AND t_t.DATAINICIAL=" + ValorParaSQL(accrual_start) +
                            " AND t_t.DATAINICIALFERIAS=" + ValorParaSQL(vacation_start) +
                            " AND t_t.SEQRECIBOFERIAS=" + ValorParaSQL(sequence);
  // A separate dataset leaves the grid's rows alone, but LoadValues still overwrites the FEdt
  // texts of this module.
  TnClientDataSet totals;
  totals.SetCommandText(Format(kEvents, where));
  totals.Open();
  LoadValues(totals);
  return FEdtIRRF + ";" + FEdtINSS + ";" + FEdtProventos + ";" + FEdtDescontos + ";" + FEdtLiquido;
}

Variant TdmVacationEvents::EdFindValueDataSetLookupCloud(TnClientDataSet& dataset, std::string_view key_field,
                                                         std::string_view result_field) {
  try {
    TnFieldDefinition& definition = dataset.DefinirCampo(key_field);
    // The lookup is set up on whichever dataset is passed, because
    // GetValoresTotalizadoresCloudAjax hands over one without the constructor's field definitions.
    definition.Consulta(definition.LookupTable(), kEventKey, kEventKey).Atributo(kLookupModule, kEventConsultation);
    if (definition.LinkKeys().empty() || definition.LookupKeys().empty()) {
      throw Exception("LinkKeyFields ou LinkLookupKeyFields esta nulo.");
    }
    const std::string module = definition.Attribute(kLookupModule);
    if (module.empty()) throw Exception("LinkLookupDataSetNome esta nulo");
    // Created on first use and kept, since TotalsOf asks for a structure on each row.
    if (!FLookupEventos) FLookupEventos = CriarDM<TnDMClientDataSet>("T" + module);
    TnClientDataSet& lookup = FLookupEventos->nClientDataSet;
    if (!lookup.Active()) lookup.Open();

    const std::vector<std::string> links = StrToStrArray(definition.LinkKeys(), ";");
    const std::vector<std::string> keys = StrToStrArray(definition.LookupKeys(), ";");
    VariantArray values;
    for (const std::string& link : links) values.push_back(dataset[link].Value());

    TDataSet& rows = lookup.Rows();
    const std::string filter = rows.Filter();
    const bool filtered = rows.Filtered();
    // A filter on the consultation could hide the event sought, so it is lifted for the lookup and
    // restored on success and failure alike.
    rows.SetFiltered(false);
    rows.SetFilter("");
    Variant found;
    try {
      found = rows.Lookup(definition.LookupKeys(), values, result_field);
    } catch (...) {
      if (rows.Filter() != filter) rows.SetFilter(filter);
      if (rows.Filtered() != filtered) rows.SetFiltered(filtered);
      throw;
    }
    if (rows.Filter() != filter) rows.SetFilter(filter);
    if (rows.Filtered() != filtered) rows.SetFiltered(filtered);

    // An event added since the consultation was read is found in its table.
    if (found.IsNull() && !values.front().IsNull()) {
      // Pairs keys with values into a condition such as "CodigoEvento = 120"; two pairs would be
      // joined by " and ".
      std::string condition;
      for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        condition += (i == 0 ? "" : " and ") + keys[i] + " = " + ValorParaSQL(values[i]);
      }
      try {
        // Several result fields arrive separated by ";" and must become a comma list for the
        // query.
        found = PegarValorCampo(FLookupEventos->PegarNomeTabela(), Replace(result_field, ";", ","), condition);
      } catch (const std::exception&) {
        // A failed table read counts as not found and gives null without the warning below.
        found = Variant();
      }
    }
    return found;
  } catch (const EAbort&) {
    // Handlers are tried in order, so this one must precede the general one, or an abort could end
    // up as a warning.
    throw;
  } catch (const std::exception& error) {
    nMessageDlg(std::string("Há problema de configuração no módulo: ") + kGridFormText + ": " + dataset.Caption() +
                    "\r\n" + "Não é recomendável utilizar o módulo, consulte o suporte.\r\n" +
                    "TnDMClientDataSet.EdFindValueDataSetLookup(" + std::string(key_field) + ", " +
                    std::string(result_field) + ")" + "Msg Original: " + error.what(),
                {"Ok"});
    // LoadValues turns this null into an empty structure, so the row adds to neither base, while
    // totals taken by event code still count.
    return {};
  }
}

REGISTER_DATA_MODULE("TdmVacationEvents", TdmVacationEvents)
