// The values of a receipt that follow from those the user chooses (the contract, the accrual period, the start, the
// days of rest and sold, the kind of allowance): payment date, end, first day sold, return, the 13th's advance, the
// union's dates to disregard, and who changed the record and when.
#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kAllowanceFirst = kAbonoNoInicio;
constexpr int kAllowanceLast = kAbonoNoFim;
constexpr int kNoAllowance = kSemAbono;
// The value of the payroll option, not a number of days: option 1 pays 3 days before the start and
// any other value 2.
constexpr int kThreeDaysBefore = 1;
constexpr int kJanuary = 1;
constexpr int kDecember = 12;

// Ignores case, and an empty field name matches none of the names. A call for the whole record
// therefore reaches only the steps that test for it or that run without a name.
bool Is(std::string_view field, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [field](std::string_view name) { return SameText(field, name); });
}

}  // namespace

// Takes the name of the field that changed, or an empty one for the whole record. The steps run in
// order of dependence: the kind of allowance, then the end, then the return, each reading what the
// one before stored.
void TdmVacationReceipt::ConfigurarAutoValor(std::string_view field) {
  TdmVacationReceiptBase::ConfigurarAutoValor(field);
  TnClientDataSet& rows = nClientDataSet;
  if (!rows.Editing()) return;
  const bool whole = field.empty();
  // Opening a record for edit without changing anything leaves the previous user and time in
  // place.
  if (rows.State() == TDataSetState::dsInsert || rows.HouveAlteracoes()) {
    rows.SetField("CODIGOUSUARIO", CodigoUsuario());
    rows.SetField("DATAHORALCTO", Now());
  }
  AjustarOrigemDado();
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const int contract = Campo("CODIGOFUNCCONTR").AsInteger();

  if (Is(field, {"CODIGOFUNCCONTR"})) {
    if (rows.State() == TDataSetState::dsInsert && !SemUsuario()) {
      // A new receipt is offered the first period the query returns. With none, DATAINICIAL stays
      // as it was, and outside the cloud the user is told.
      CarregarSQL(cPeriodoAquis, "PeriodoAquis01", {company, contract});
      if (cPeriodoAquis.IsEmpty()) {
        if (!EhCloud()) MostrarAviso("Nenhum Período Aquisitivo Aberto!");
      } else {
        rows.SetField("DATAINICIAL", cPeriodoAquis["DataInicial"].Value());
      }
    }
    if (!SomenteLeitura()) rows.SetField("DATAINICIALFERIAS", Date());
  }

  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  if (Is(field, {"DATAINICIAL", "DATAINICIALFERIAS"}) && !start.IsZero()) {
    if (!SemUsuario()) {
      // For a start on 10 March the payment falls on 7 or 8 March before the employee's schedule
      // is applied to it.
      const int days_before = PegarOpcaoDiaPgtoFerias() == kThreeDaysBefore ? 3 : 2;
      if (!SomenteLeitura()) {
        rows.SetField("DATAPGTO", PegarProximaDataPelaEscala(company, contract, IncDay(start, -days_before), -1, 0));
      }
    }
    const Variant advance = PegarAdto13FeriasSindicato(start);
    const int month = MonthOf(start);
    // January and December starts get "0" whatever the union chose, as does a union without a
    // convention in force.
    rows.SetField("PAGAADTO13",
                  advance.IsNull() || month == kJanuary || month == kDecember ? std::string("0") : advance.AsString());
  }

  if (Is(field, {"DIASABONO"})) AtualizarConcessaoAbono();
  if (Campo("DESCONTPARCELA").AsString() == "0") rows.SetField("NUMEROPARCELA", 0);

  // The end needs a start and at least one day of rest or sold; until then it is left alone.
  if (whole || Is(field, {"DATAINICIALFERIAS", "DIASFERIAS", "DATAABONO", "DIASABONO"})) {
    if (!Campo("DATAINICIALFERIAS").IsNull() &&
        (Campo("DIASABONO").AsFloat() > 0 || Campo("DIASFERIAS").AsInteger() > 0)) {
      AtualizarDataFinalFerias(PegarDiasDesconsiderar(FDatasDesconsiderar));
    }
    ConfigurarDescontosSindicais();
  }

  // Has to follow the end date above, because the return is worked out from DATAFINALFERIAS. An
  // empty return date is filled whichever field changed.
  if (Campo("DATARETORNOFERIAS").IsNull() || Is(field, {"DATAINICIALFERIAS", "DIASABONO", "DATAABONO", "DIASFERIAS"})) {
    AtualizarConcessaoAbono();
    AtualizarDataRetorno();
  }

  // The dates to disregard were picked for the former kind, so they are dropped first and the
  // union's are sought again. The first day sold depends on those dates, and the return on the
  // first day sold.
  if (Is(field, {"CONCESSAOABONO"})) {
    LimparDiasDesconsiderar();
    AtualizarDiasDesconsiderarSindicato();
    AtualizarDataAbono();
    AtualizarDataRetorno();
  }
}

// With the kind of allowance still open, the days sold decide it.
void TdmVacationReceipt::AtualizarConcessaoAbono() {
  if (!nClientDataSet.Editing()) return;
  // A kind already chosen is kept. This must be settled before AtualizarDataAbono runs, because
  // ZerarDiasAbono wipes the days sold while the kind is still none.
  if (Campo("CONCESSAOABONO").AsInteger() == kNoAllowance) {
    const int kind = PegarConcessaodoAbono(static_cast<int>(std::trunc(Campo("DIASABONO").AsFloat())));
    // The user may change the kind only when the days sold led to an allowance at the end.
    EdEnabledField("CONCESSAOABONO", kind == kAllowanceLast);
    nClientDataSet.SetField("CONCESSAOABONO", kind);
  }
  AtualizarDiasDesconsiderarSindicato();
  AtualizarDataAbono();
  AtualizarDataRetorno();
}

// Days sold first begin with the vacation. Days sold last begin where the rest ends, which the
// disregarded dates push back, so FDatasDesconsiderar must be current. No allowance clears both
// the date and the days, and an unknown kind leaves the date as it is.
void TdmVacationReceipt::AtualizarDataAbono() {
  if (!nClientDataSet.Editing()) return;
  ZerarDiasAbono();
  switch (Campo("CONCESSAOABONO").AsInteger()) {
    case kAllowanceFirst: nClientDataSet.SetField("DATAABONO", Campo("DATAINICIALFERIAS").Value()); break;
    case kAllowanceLast:
      nClientDataSet.SetField("DATAABONO", PegarDataFinalAbono(Campo("DATAINICIALFERIAS").AsDateTime(),
                                                               Campo("DIASFERIAS").AsFloat(), FDatasDesconsiderar));
      break;
    case kNoAllowance: nClientDataSet.SetField("DATAABONO", Variant()); break;
    default: break;
  }
}

void TdmVacationReceipt::ZerarDiasAbono() {
  if (Campo("CONCESSAOABONO").AsInteger() == kNoAllowance) nClientDataSet.SetField("DIASABONO", 0);
}

void TdmVacationReceipt::AtualizarDataRetorno() {
  // Set before the test for edit mode, so the field is enabled or disabled while merely viewing a
  // receipt too.
  EdEnabledField("DATARETORNOFERIAS", Campo("DIASFERIAS").AsFloat() > 0);
  if (!nClientDataSet.Editing()) return;
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  // Without a start there is nothing to count from, and the return date is emptied instead of
  // being computed from a zero date.
  nClientDataSet.SetField("DATARETORNOFERIAS",
                          start.IsZero() ? Variant()
                                         : Variant(PegarDataRetornoFerias(
                                               Campo("CODIGOEMPRESA").AsInteger(), Campo("CODIGOFUNCCONTR").AsInteger(),
                                               start, Campo("DATAFINALFERIAS").AsDateTime(),
                                               Campo("DATAABONO").AsDateTime(), Campo("DIASABONO").AsFloat())));
}

// A new receipt is offered the union's dates to disregard, once; those that do not fit the vacation go.
void TdmVacationReceipt::AtualizarDiasDesconsiderarSindicato() {
  if (FDiasDescon == nullptr || nClientDataSet.State() != TDataSetState::dsInsert) return;
  TnClientDataSet& grid = *FDiasDescon;
  // The grid's own handler is taken off while rows are posted from code, or it would run for each
  // of them. It is put back on both ways out, after an exception as well.
  TnClientDataSet::Event after_post = std::move(grid.AfterPost);
  grid.AfterPost = nullptr;
  const auto restore = [&] { grid.AfterPost = std::move(after_post); };
  try {
    const int days = Campo("DIASFERIAS").AsInteger();
    if (days > 0) {
      const int kind = Campo("CONCESSAOABONO").AsInteger();
      const int sold = static_cast<int>(std::trunc(Campo("DIASABONO").AsFloat()));
      const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
      // The union's dates are fetched only while none are held and the flag still allows it. The
      // flag falls once at least one date fits, so a vacation that none of them fits tries again
      // at the next change.
      if (PegarDiasDesconsiderar(FDatasDesconsiderar) == 0 && FAtualizarDiasADesconsiderarSind) {
        FDatasDesconsiderar = PegarDatasDesconsiderarSindicato(kind, FCodigoSind, start, days, sold);
      }
      // Filtered on every call, also when the dates were held already, since a new start, length
      // or kind may push some outside the vacation.
      FDatasDesconsiderar = PegarDatasDesconsiderarValido(kind, FDatasDesconsiderar, start,
                                                          Campo("DATAFINALFERIAS").AsDateTime(), days, sold);
      if (PegarDiasDesconsiderar(FDatasDesconsiderar) > 0) {
        FAtualizarDiasADesconsiderarSind = false;
        try {
          grid.EmptyDataSet();
          int placed = 0;
          for (const TDateTime date : FDatasDesconsiderar) {
            grid.Append();
            grid.SetField("Data", date);
            grid.Post();
            // The end is moved after each date, with the count placed so far: three dates give
            // calls with 1, 2 and 3, and the last one leaves the final end.
            AtualizarDataFinalFerias(++placed);
          }
        } catch (const std::exception& error) {
          throw Exception(std::string("Inserção das datas a desconsiderar erro: \r\n") + error.what());
        }
      }
      // Repeated here because placing the dates has moved the end from which the return is
      // counted.
      AtualizarDataRetorno();
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TdmVacationReceipt::DoAfterScroll() {
  TdmVacationReceiptBase::DoAfterScroll();
  // On the web and in the cloud only the base class's step runs; the three loads below belong to
  // the other environments.
  if (EhWeb() || EhCloud()) return;
  AtualizarEventosAreaTrabalho();
  CarregarEstabilidadeSindicato();
  CarregarDiasDesconsiderar();
}

// The union convention's choice of paying the 13th's advance with the vacation, on a date; null without one.
Variant TdmVacationReceipt::PegarAdto13FeriasSindicato(TDateTime date) const {
  // Among the union's conventions the latest one that began on or before the date applies: with
  // starts in May of two successive years, a date in the March between them takes the earlier. The
  // union itself is looked up on DATAINICIALFERIAS, the same day the caller passes as date.
  TDataSet rows = ExecutarSQL(
      "Select S.CodigoSind, Adto13Ferias from Sindicato S  join SindConvencao SC on SC.Codigosind = S.CodigoSind "
      "where S.CodigoSind = :CodigoSind and SC.Datainicial = (Select max(SCs.Datainicial) from SindConvencao SCs "
      "where SCs.CodigoSind = SC.CodigoSind and SCs.DataInicial <= :DataInicial) ",
      {PegarSindicatoFuncionario(Campo("DATAINICIALFERIAS").AsDateTime()), date});
  return rows.IsEmpty() ? Variant() : rows["Adto13Ferias"].Value();
}
