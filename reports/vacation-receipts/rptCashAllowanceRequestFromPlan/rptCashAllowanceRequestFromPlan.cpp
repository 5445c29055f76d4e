#include "host/host.h"
#include "reports/vacation-receipts/letters/allowance_letter.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

namespace {

// The employee's request to sell part of a planned vacation, which has no receipt yet, dated on the issue date.
class TrptCashAllowanceRequestFromPlan final : public AllowanceLetter {
 public:
  using AllowanceLetter::AllowanceLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

 protected:
  bool HasHeading() const override { return false; }

  void FillPlaceAndDate() override {
    const PlaceAndDate mode = PlaceAndDateOf(RepParam("pImpLocalData"));
    SetPlaceAndDate(*this, mode, Column("Nomemunic").AsString(),
                    mode == PlaceAndDate::kTownAndDate ? IssueDate() : TDateTime());
  }
};

}  // namespace

REGISTER_REPORT(TrptCashAllowanceRequestFromPlan)
