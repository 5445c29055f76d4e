/*
 * Sets up the booklet listing for employees: it hands PrintBookletListing the keys, captions and
 * total fields, and that call prints the listing.
 */
#include "host/host.h"
#include "reports/payments-and-benefits/contribution-booklet/booklet_listing.h"

namespace {

constexpr int kPagePerCompany = 1;  // pQuebra

// Lists what the employees pay by booklet, month by month, with totals for each employee and company.
class TrptEmployeeContributionBookletListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // Any number but 1 leaves page_per_company false. StrToInt takes no default, so a blank or a
    // text in pQuebra ends the print here, before anything is listed.
    const bool page_per_company = StrToInt(RepParam("pQuebra")) == kPagePerCompany;
    PrintBookletListing(*this, {.person_keys = {"CodigoEmpresa", "CodigoFuncContr"},
                                .name_column = "NomeFunc",
                                .caption_prefix = "Total Func: ",
                                .name_characters = 23,
                                .caption_field = "pTipoQuebra",
                                .sum_fields = {"T1", "T2", "T3", "T4", "T5"},
                                .company_key = "CodigoEmpresa",
                                .page_per_company = page_per_company,
                                .cancellable = true});
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeeContributionBookletListing)
