#include "host/host.h"
#include "reports/payments-and-benefits/contribution-booklet/booklet_listing.h"

namespace {

// Lists what the self-employed workers pay by booklet, month by month, with totals for each of them.
class TrptThirdPartyContributionBookletListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    PrintBookletListing(*this, {.person_keys = {"CodigoTerc"},
                                .name_column = "NomeTerc",
                                .caption_prefix = "Total Terc: ",
                                .name_characters = 21,
                                .caption_field = "pQuebra",
                                .sum_fields = {"pTRemun", "pTSCont", "pTVCont", "pTDeduc", "pTVDevi"}});
  }
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyContributionBookletListing)
