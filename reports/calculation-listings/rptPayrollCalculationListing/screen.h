// The listing's parameter screen and its separator of companies.
#pragma once

#include "host/host.h"

// Enables the editors that the chosen break and kind of listing give a meaning.
void AdjustEditors(TkevPrismParam& params, const TkevParamItem& changed);

// Has the company separator list the selected companies, or those of the processing group.
void DoSQLSeparadorEvent(TkevPrismParam& params, TkevSeparadorRequest& request);
