/*
 * Helps termination listings choose between simulated and recorded batches: it reads the mode,
 * hides the batch switch and narrows the batch lookup.
 */
#include "reports/termination-documents/batches/batches.h"

namespace termination_batches {

namespace {

constexpr int kSimulatedMode = 1;

}  // namespace

bool Simulated(const TkevPrismParam& params) { return StrToIntDef(params.GetValues("pSimulado"), 0) == kSimulatedMode; }

void PutAwayBatchSwitch(TkolBaseDll& report, BatchSwitch how) {
  if (report.ParamUnCheck("pComLote") == nullptr) return;
  if (how == BatchSwitch::kLocked) report.Params().EdEnabledField("pComLote", false);
  report.Params().EdVisibleField("pComLote", false);
}

THook HookBatchFilter(TkevPrismParam& params, bool simulated) {
  TnFraControle* batch = params.EdFindFieldControl("pLote");
  if (batch == nullptr) return {};
  // The mode is captured by value because the hook runs later, after this function has returned. A
  // filter already there is kept and joined with AND.
  return batch->OnAfterFilter.Hook([simulated](std::string& filter) {
    if (!filter.empty()) filter += " AND ";
    filter += simulated ? " (Origem = -1)" : " (Origem <> -1)";
  });
}

}  // namespace termination_batches
