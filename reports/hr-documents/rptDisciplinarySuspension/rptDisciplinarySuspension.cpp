/*
 * Prints suspension letters through the base class, with one rule added: a suspension that is too
 * long gets a warning in place of its letter, and the base class lists the warnings after the
 * rows.
 */
#include <string>

#include "host/host.h"
#include "reports/hr-documents/disciplinary/disciplinary_letters.h"

namespace {

// A longer suspension ends the contract as a dismissal without cause (artigo 474 da CLT).
constexpr int kLongestSuspension = 30;

class TrptDisciplinarySuspension final : public DisciplinaryLetters {
 public:
  using DisciplinaryLetters::DisciplinaryLetters;

 protected:
  // Asked only for a row that would open a letter, so further rows of the same key do not repeat
  // the warning.
  bool Refuses(const TDataSet& note, TnAviso& warnings) const override {
    const int days = note["DiasSuspensao"].AsInteger();
    // 30 days still pass; 31 are refused.
    if (days <= kLongestSuspension) return false;
    warnings.AddTituloMensagem(
        "Suspensões de mais de 30 dias, que o artigo 474 da CLT não permite: cartas não emitidas", TMsgKind::kWarning);
    warnings.AddAviso(
        "Suspensão de " + std::to_string(days) + " dias anotada em " + DateToStr(note["DataAnot"].AsDateTime()),
        note["CodigoEmpresa"].AsInteger(), note["CodigoFuncContr"].AsInteger());
    return true;
  }
};

}  // namespace

REGISTER_REPORT(TrptDisciplinarySuspension)
