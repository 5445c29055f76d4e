// Whether the eSocial reason of dismissal of a cause of termination may be used on a day.
#pragma once

#include "host/rtl/datetime.h"

class TnPyxUtilRescisaoESocialMotivo {
 public:
  // Raises, naming the reason and the day, when the cause's reason (CausaRescisao.CodigoMotivoESocial) is not in force
  // on `date`. A cause without a reason, and an unknown cause, pass.
  void VerificarVigenciaMotivoESocial(int cause, TDateTime date) const;
};
