// The employee's assent to a vacation split in parts, which the notices print when pFeriasFrac is 1.
#pragma once

#include "host/reportlib/base_dll.h"

// Captions the label Memorando2 with the assent, or empties it when pFeriasFrac is not "1".
void SetFractioningMemo(const TkolBaseDll& report);
