// The lesson-type choice of a parameter screen, which only a company that pays its teachers by lesson type uses.
#pragma once

#include "host/baselib/environment.h"
#include "host/reportlib/params.h"
#include "host/rtl/numbers.h"

// Shows "pCodigoProfTipoAula" when the active company pays teachers by lesson type (gUTILCALCPROF), and hides it
// otherwise; a screen without that item is left as it is.
inline void OfferLessonTypesToTeachers(TkevPrismParam& params) {
  if (params.ParamUnCheck("pCodigoProfTipoAula") == nullptr) return;
  params.EdVisibleField("pCodigoProfTipoAula", StrToIntDef(ExternalVar("gUTILCALCPROF"), 0) != 0);
}
