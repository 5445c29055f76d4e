// The listings of terminations that may be printed for a batch of terminations (LoteRescisao): recorded ones, or the
// simulated ones of a simulation, as the hidden parameter pSimulado says.
#pragma once

#include "host/host.h"

namespace termination_batches {

// Whether pSimulado is 1; false without it or when it is no number.
bool Simulated(const TkevPrismParam& params);

// Whether a print goes by batch follows from the batch chosen, so a definition's pComLote switch is put away: hidden,
// and with kLocked also not to be typed. Without that parameter nothing changes.
enum class BatchSwitch { kHidden, kLocked };
void PutAwayBatchSwitch(TkolBaseDll& report, BatchSwitch how);

// Narrows what the pLote lookup offers to the batches of simulated terminations, or to the others. Without that editor
// nothing is hooked.
THook HookBatchFilter(TkevPrismParam& params, bool simulated);

}  // namespace termination_batches
