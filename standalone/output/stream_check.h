#pragma once

#include <ostream>

#include "host/rtl/errors.h"

namespace standalone {

// Raises when a write to the stream has failed, as on a full disk.
inline void CheckWritten(const std::ostream& stream) {
  if (!stream) throw Exception("Não foi possível gravar a saída do relatório.");
}

}  // namespace standalone
