#include "host/host.h"
#include "host/payrollbaselib/spelled_out.h"
#include "reports/hr-documents/family-allowance-notice/vaccination.h"

namespace {

constexpr int kNotice = 8;

// Warns the employees whose young children lack a current vaccination record in a competence.
class TrptVaccinationNotice final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const TDateTime issued = StrToDate(RepParam("pCompetEmissao"));
    // A record counts by competences, that of its own date being the first.
    const auto holds = [issued](TDateTime shown, int months) {
      const TDateTime first = StartOfTheMonth(shown);
      return issued >= first && issued <= IncMonth(first, months - 1);
    };
    for (const TDataSet& child : DataSet().Rows()) {
      if (!IsOfVaccinationAge(AgeInMonths(child, issued))) continue;
      SetValues("pCompetEmissaoExt", DataExtenso(issued));
      if (LacksVaccinationRecord(child, holds)) RepPrintSection(kNotice);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptVaccinationNotice)
