/*
 * Prints one letter section per dataset row, after PrepareLetter has turned that row's termination
 * date, notice kind and days into label states and the values R1, R2 and pHoraPgto1. Both clauses
 * come from a single call, as a pair, and the payment date and time come from the screen's
 * parameters. The loop ends early when the progress call returns true.
 */
#include "host/host.h"
#include "reports/termination-documents/letters/notice_clauses.h"

namespace {

constexpr int kLetter = 8;

// The employer's notice of dismissal of each termination with a notice, from what the termination records.
class TrptEmployerNoticeFromTermination final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.28.0]"; }

  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      PrepareLetter();
      RepPrintSectionWithRetry(kLetter);
      if (RepShowProgress(++done, total)) return;
    }
  }

 private:
  void PrepareLetter() const {
    const notice::DaysOff days_off = notice::ReadDaysOff(*this);
    notice::PreparaNomeFuncionario(*this);
    const TDateTime termination = Column("DataResc").AsDateTime();
    const int kind = Column("AvisoPrevio").AsInteger();
    notice::SetOptionLines(*this, notice::OffersOptions(kind), /*always_blank=*/true, termination, days_off);
    // Leading blanks are cut from the day count before it goes into the clause. The kind's wording
    // is the fixed word here, whatever the row's AvisoPrevio holds.
    const notice::EmployerClauses clauses =
        notice::EmployerNoticeClauses(*this, TrimLeft(Column("DiasAvInden").AsString()), "Indenizado");
    SetValues("R1", clauses.first);
    SetValues("R2", clauses.second);
    LabelByName("Memorando5").SetEnabled(kind != notice::kIndemnified);
    notice::SetPaymentDate(*this);
    // An empty or non-numeric time counts as 0 and is still passed on for formatting.
    SetValues("pHoraPgto1", notice::PaymentTimeShort(StrToIntDef(RepParam("pHoraPgto"), 0)));
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployerNoticeFromTermination)
