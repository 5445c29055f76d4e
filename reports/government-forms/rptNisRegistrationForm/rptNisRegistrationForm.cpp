#include "reports/government-forms/nis-forms/nis_form.h"

namespace {

// The form that registers a worker for a NIS (PIS) number.
class TrptNisRegistrationForm final : public NisForm {
 public:
  using NisForm::NisForm;
  std::string Versao() const override { return "[versao: 1.1.89.0]"; }

 private:
  bool HasMailboxAndPhone() const override { return true; }
};

}  // namespace

REGISTER_REPORT(TrptNisRegistrationForm)
