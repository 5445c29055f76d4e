#include "host/host.h"
#include "reports/vacation-receipts/letters/collective_letter.h"

namespace {

// Tells each union of the employees who take a collective vacation.
class TrptCollectiveVacationUnionNotice final : public CollectiveVacationLetter {
 public:
  using CollectiveVacationLetter::CollectiveVacationLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

 protected:
  void PrepareCopy() override {
    SetValues("pControleCustoEmpresa", StrToIntDef(ExternalVar("gCodigoEmpresaAtiva"), 0));
  }
};

}  // namespace

REGISTER_REPORT(TrptCollectiveVacationUnionNotice)
