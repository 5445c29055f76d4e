/*
 * Registers the base class's letters unchanged; Refuses keeps its default, so no note is refused.
 */
#include "host/host.h"
#include "reports/hr-documents/disciplinary/disciplinary_letters.h"

namespace {

class TrptDisciplinaryWarning final : public DisciplinaryLetters {
 public:
  using DisciplinaryLetters::DisciplinaryLetters;
};

}  // namespace

REGISTER_REPORT(TrptDisciplinaryWarning)
