// The calculated events of the payroll that a report covers: see definitions/calculation-period.toml.
#pragma once

#include "host/payrollpacklib/period_events.h"

enum class Allocation { kWholeEvents, kSplitByKey };

// Runs the host's module for the report's pEmpresaAtiva, pCodigoPerCalculo, pCodigoGrupoProc, pCodigoEmpresa and
// pCodigoFuncContr. The cursors that it gives are the caller's own and outlive it.
class PeriodEvents {
 public:
  explicit PeriodEvents(const TkevPrismParam& report, Allocation allocation = Allocation::kWholeEvents);

  // Indexed on "CodigoEmpresa;CodigoFuncContr;CodigoPerCalculo;CodigoEvento".
  TDataSet Lines() const;
  TDataSet LineCounts() const;

 private:
  TCreated<TnPyxDPCalculoEventoRateio> module_;
};
