/*
 * Keeps the parameter screen consistent with the chosen break and kind of listing, and supplies
 * the SQL for the company separator. AdjustEditors runs on parameter changes and derives what is
 * enabled from the editors' current values. DoSQLSeparadorEvent answers a separator request by
 * filling in its sql, or returns without touching it when the request is not about companies.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/screen.h"

#include "host/payrollcalclib/payroll_totals.h"

namespace {

TotalsBreak ChosenBreak(TkevPrismParam& params) {
  // Text that is not a number counts as 0. A value that matches no break gets no captions from
  // LevelsOf, and OfferTotals then leaves the entries alone.
  return TotalsBreak{StrToIntDef(params.Editor("pQuebraImp").GetAsString(), 0)};
}

// The captions of the entries of pTotalizar that a break has; none for an unknown break.
std::vector<std::string> LevelsOf(TotalsBreak tree) {
  switch (tree) {
    case TotalsBreak::kCompany: return {"Empresa"};
    case TotalsBreak::kEstablishment: return {"Empresa", "Filial"};
    case TotalsBreak::kUnit: return {"Empresa", "Filial", "Organograma"};
    case TotalsBreak::kAllocation: return {"Empresa", "Rateio"};
    case TotalsBreak::kAccountingPlace: return {"Empresa", "Local Contábil"};
    case TotalsBreak::kClassType: return {"Empresa", "Tipo Aula"};
  }
  return {};
}

void OfferTotals(TnFraControle& totals, const std::vector<std::string>& levels) {
  if (levels.empty()) return;
  for (int item = 0; item < std::ssize(totals.items); ++item) {
    // Entries are matched by caption, so those of pTotalizar must be spelled as in LevelsOf.
    const bool offered = InStrArray(totals.items[item].caption, levels);
    totals.SetItemEnabled(item, offered);
    // Unticked as well as disabled, so that a level ticked under an earlier break is not totalled.
    // Going from unit to allocation, for example, clears "Filial" and "Organograma".
    if (!offered) totals.SetChecked(item, false);
  }
}

std::string MontaSqlCodigoEmpresa(TkevPrismParam& params) {
  return "select CodigoEmpresa from Empresa join GrupoEmpresa on Empresa.CodigoEmpresa = "
         "GrupoEmpresa.CodigoEmpresaProc "
         "where GrupoEmpresa.CodigoGrupoProc = " +
         ValorParaSQL(StrToIntDef(params.GetValues("pCodigoGrupoProc"), 0));
}

}  // namespace

void AdjustEditors(TkevPrismParam& params, const TkevParamItem& changed) {
  const TotalsBreak tree = ChosenBreak(params);
  // Either parameter can change the answer, because class types are selectable when detailed or
  // when they are the break itself.
  if (changed.Is("pDetalharTipoAula") || changed.Is("pQuebraImp")) {
    TnFraControle& class_types = params.Editor("pCodigoProfTipoAula");
    class_types.enabled = params.Editor("pDetalharTipoAula").GetAsString() == "1" || tree == TotalsBreak::kClassType;
    if (!class_types.enabled) class_types.Clear();
  }
  if (changed.Is("pQuebraImp")) {
    params.EdEnabledField("pNivelQuebra", tree == TotalsBreak::kUnit);
    params.EdEnabledField("pCodigoOutEmp", tree == TotalsBreak::kAllocation);
    OfferTotals(params.Editor("pTotalizar"), LevelsOf(tree));
  }
  const std::string kind = params.Editor("pTipoRel").GetAsString();
  // The values 2 and 3 are kTotals and kBoth, the kinds for which Options::ListsTotals is true.
  params.EdEnabledField("pImprimirDebitoGPS", kind == "2" || kind == "3");
}

void DoSQLSeparadorEvent(TkevPrismParam& params, TkevSeparadorRequest& request) {
  const std::vector<TkevParamItem*> separators = params.GetSeparadores();
  // Only the last separator is answered, and only if it is the company one; index counts from 0.
  if (request.index != std::ssize(separators) - 1 || !separators.back()->Is("pCodigoEmpresa")) return;
  if (!params.EdEnabledField("pCodigoEmpresa")) return;

  const std::string companies = params.GetValues("pCodigoEmpresa");
  const bool has_group = params.EdEnabledField("pCodigoGrupoProc") && !IsBlank(params.GetValues("pCodigoGrupoProc"));
  // A processing group takes precedence over the companies typed in. A selection of one single
  // space also leads to the group's query.
  if (has_group || companies == " ") {
    request.sql = Format("select distinct T_T.%0:s from (%1:s) T_T order by T_T.%0:s", request.column,
                         MontaSqlCodigoEmpresa(params));
  } else {
    request.sql = Format("select distinct T_T.%s from %s T_T %s order by 1", request.column, request.table,
                         MontarWhere(FilterInterval("CodigoEmpresa", companies)));
  }
}
