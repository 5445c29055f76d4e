#include "host/host.h"
#include "reports/termination-documents/letters/notice_clauses.h"

namespace {

constexpr int kLetter = 8;

// The codes of the notice's kind on this letter's screen.
constexpr char kIndemnified[] = "1";
constexpr char kWorked[] = "2";
constexpr char kPartlyWorked[] = "4";

// The employer's notice of dismissal from what is typed on the screen, before any termination is recorded. The screen
// works out the day of the termination from the notice's date and days.
class TrptEmployerNoticeWithoutTermination final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.22.2]"; }

  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("pTipoAviso") || item.Is("pInicioContagem") || item.Is("pListarUltimoDiaTrab")) CalculaDataResc();
  }
  void DoParamEnter(TkevParamItem& item) override {
    if (!item.Is("pLocalComparec")) return;
    if (TnFraControle* place = Params().EdFindFieldControl("pLocalComparec")) {
      place->SetAsString(Trim(place->GetAsString()));
    }
  }
  void DoParamExit(TkevParamItem& item) override {
    if (item.Is("pDiasTrab") || item.Is("pDataAviso")) {
      CalculaDataResc();
    } else if (item.Is("pLocalComparec")) {
      // One blank after the place, so that the letter's sentence goes on after it.
      if (TnFraControle* place = Params().EdFindFieldControl("pLocalComparec")) {
        const std::string text = Trim(place->GetAsString());
        place->SetAsString(text.empty() ? "" : text + " ");
      }
    }
  }

  void ImprimirInterno() override {
    const std::string kind = RepParam("pTipoAviso");
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      PrepareLetter(kind);
      RepPrintSectionWithRetry(kLetter);
      if (RepShowProgress(++done, total)) break;
    }
    // The letter shows the kind's name; the next print from the same screen reads its code again.
    SetValues("pTipoAviso", kind);
  }

 private:
  // The termination is on the notice's day when the notice is paid in lieu, else after the days worked.
  void CalculaDataResc() const {
    TnFraControle* kind = Params().EdFindFieldControl("pTipoAviso");
    TnFraControle* notice_date = Params().EdFindFieldControl("pDataAviso");
    TnFraControle* termination = Params().EdFindFieldControl("pDataResc");
    if (kind == nullptr || notice_date == nullptr || termination == nullptr || notice_date->IsNull()) return;
    if (StrToIntDef(kind->GetAsString(), 0) == 1) {
      termination->SetAsDate(notice_date->GetAsDate());
      return;
    }
    const int worked = StrToIntDef(Params().Editor("pDiasTrab").GetAsString(), 0);
    const int start = StrToIntDef(Params().Editor("pInicioContagem").GetAsString(), 0);
    termination->SetAsDate(IncDay(notice_date->GetAsDate(), worked + start - 1));
  }

  void PrepareLetter(const std::string& kind) const {
    const notice::DaysOff days_off = notice::ReadDaysOff(*this);
    notice::PreparaNomeFuncionario(*this);
    const TDateTime termination = Param("pDataResc").GetAsDate();
    const bool offers_options = kind == kWorked || kind == kPartlyWorked;
    notice::SetOptionLines(*this, offers_options, /*always_blank=*/false, termination, days_off);
    const TDateTime notice_date = Param("pDataAviso").GetAsDate();
    const int start_after = StrToIntDef(Params().Editor("pInicioContagem").GetAsString(), 0);
    const std::string start = notice::DateOrBlank(IncDay(notice_date, start_after));
    const std::string end = notice::DateOrBlank(termination);
    const std::string worked = Trim(RepParam("pDiasTrab"));
    const std::string indemnified = Trim(RepParam("pDiasIndeniz"));
    if (kind == kIndemnified) {
      SetValues("pTipoAviso", "Indenizado");
      SetValues("R1", notice::IndemnifiedClause(notice::DateOrBlank(notice_date)));
      SetValues("R2", notice::IndemnifiedSecondClause(indemnified, "Indenizado"));
    } else if (kind == kWorked) {
      SetValues("pTipoAviso", "Trabalhado");
      SetValues("R1", notice::WorkedClause(worked));
      SetValues("R2", notice::CountingClause(start, end));
    } else if (kind == kPartlyWorked) {
      SetValues("pTipoAviso", "Trabalhado Parcial");
      SetValues("R1",
                notice::PartlyWorkedClause(Param("pDiasTrab").GetAsInteger() + Param("pDiasIndeniz").GetAsInteger(),
                                           worked, indemnified));
      SetValues("R2", notice::CountingClause(start, end));
    }
    if (kind == kIndemnified || kind == kWorked || kind == kPartlyWorked) {
      LabelByName("Memorando2").SetEnabled(kind != kIndemnified);
    }
    notice::SetPaymentDate(*this);
    SetValues("pHoraPgto1", notice::PaymentTimeShort(StrToIntDef(RepParam("pHoraPgto"), 0)));
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployerNoticeWithoutTermination)
