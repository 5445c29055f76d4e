#include "host/host.h"
#include "reports/common/printed_name.h"
#include "reports/vacation-receipts/letters/allowance_letter.h"
#include "reports/vacation-receipts/letters/fractioning_memo.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

namespace {

// Tells each employee of a planned vacation, which has no receipt yet, the dates typed on the screen.
class TrptVacationNoticeFromPlan final : public AllowanceLetter {
 public:
  using AllowanceLetter::AllowanceLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // Keeps the end of the vacation in step with its start and its days; the payment and the return are typed again.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Name() != "pDiasFerias" && item.Name() != "pDataInicialFerias") return;
    const TDateTime start = StrToDateDef(Params().Editor("pDataInicialFerias").GetAsString(), TDateTime());
    std::string end;
    if (start > TDateTime()) {
      const std::string days = Params().Editor("pDiasFerias").GetAsString();
      if (!days.empty()) end = DateToStr(IncDay(start, StrToIntDef(days, 0) - 1));
    }
    Params().Editor("pDataFinal").SetAsString(end);
    Params().Editor("pDataPgto").SetAsString("");
    Params().Editor("pDataRetornoFerias").SetAsString("");
  }
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

 protected:
  bool HasHeading() const override { return true; }

  void PrepareRow() override {
    if (TkevParamItem* due_date = ParamUnCheck("pDataVencimento")) due_date->SetAsDate(IssueDate());
    PreparaNomeFuncionario();
  }

  void FillPlaceAndDate() override {
    SetFractioningMemo(*this);
    const int mode = StrToIntDef(RepParam("pImpLocalData"), 0);
    if (mode < 0 || mode > 2) return;
    const auto place_and_date = static_cast<PlaceAndDate>(mode);
    SetPlaceAndDate(*this, place_and_date, Column("Nomemunic").AsString(),
                    place_and_date == PlaceAndDate::kTownAndDate ? IssueDate() : TDateTime());
  }

 private:
  void PreparaNomeFuncionario() const { SetValues("pNomeFuncSocial", PrintedName(DataSet())); }
};

}  // namespace

REGISTER_REPORT(TrptVacationNoticeFromPlan)
