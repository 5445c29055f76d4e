/*
 * Runs the event calculation module once, on construction, with the report's own parameters; the
 * accessors then hand out clones of its result datasets, so the module has to run before either is
 * called.
 */
#include "reports/common/period_events.h"

PeriodEvents::PeriodEvents(const TkevPrismParam& report, Allocation allocation)
    : module_(CriarDM<TnPyxDPCalculoEventoRateio>("TnPyxDPCalculoEventoRateio", "Relatorio")) {
  TkevPrismParam& params = module_->Params();
  params.SetValues("pCodigoEmpresa", report.GetValues("pEmpresaAtiva"));
  params.SetValues("pCodigoPerCalculo", report.GetValues("pCodigoPerCalculo"));
  params.SetValues("pCodigoGrupoProc", report.GetValues("pCodigoGrupoProc"));
  // The report's pCodigoEmpresa goes in as the filter, since the module's parameter of that name
  // already holds the active company.
  params.SetValues("pCodigoEmpresaFiltro", report.GetValues("pCodigoEmpresa"));
  params.SetValues("pCodigoFuncContr", report.GetValues("pCodigoFuncContr"));
  params.SetValues("pUtilizaRateio", allocation == Allocation::kSplitByKey ? "1" : "0");
  module_->Executar();
}

TDataSet PeriodEvents::Lines() const {
  TDataSet lines = CloneCDS(*module_->FindComponent(TnPyxDPCalculoEventoRateio::kLines));
  lines.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoPerCalculo;CodigoEvento");
  // After the index is set, so that reading starts at the first row in that order.
  lines.First();
  return lines;
}

TDataSet PeriodEvents::LineCounts() const {
  return CloneCDS(*module_->FindComponent(TnPyxDPCalculoEventoRateio::kLineCounts));
}
