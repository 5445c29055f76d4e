#include "host/host.h"
#include "reports/vacation-receipts/letters/allowance_letter.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

namespace {

// The employee's request to sell part of a vacation that has its receipt, dated on the day that it was made.
class TrptCashAllowanceRequestFromReceipt final : public AllowanceLetter {
 public:
  using AllowanceLetter::AllowanceLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // The screen starts with the town and the date of the request; the print takes what the user chose.
  void AntesConfigurar() override { Param("pImpLocalData").SetAsInteger(1); }
  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

 protected:
  bool HasHeading() const override { return true; }

  // A request of no known date gets lines for the date.
  void FillPlaceAndDate() override {
    PlaceAndDate mode = PlaceAndDateOf(RepParam("pImpLocalData"));
    const TField requested_on = DataSet().FindField("DataSolicAbono");
    if (mode == PlaceAndDate::kTownAndDate && (!requested_on || requested_on.IsNull()))
      mode = PlaceAndDate::kBlankLines;
    SetPlaceAndDate(*this, mode, Column("Nomemunic").AsString(),
                    requested_on ? requested_on.AsDateTime() : TDateTime());
  }
};

}  // namespace

REGISTER_REPORT(TrptCashAllowanceRequestFromReceipt)
