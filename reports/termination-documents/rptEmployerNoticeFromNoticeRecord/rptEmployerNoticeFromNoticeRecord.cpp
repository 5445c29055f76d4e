/*
 * Walks the dataset from its first row and, for the row under the cursor, sets the label states
 * and clause values, has the shared RecordLetter fill its memos, and then prints the letter
 * section. That order matters: the section prints from what was set just before it, so a later
 * step would reach only the next letter. The clauses and the memos both belong to the current row,
 * so nothing may move the cursor between them.
 */
#include "host/host.h"
#include "reports/termination-documents/letters/notice_clauses.h"
#include "reports/termination-documents/letters/record_letter.h"

namespace {

constexpr int kLetter = 8;

// The employer's notice of dismissal of each notice record, with when and where the termination is paid and where the
// dismissal exam is taken.
class TrptEmployerNoticeFromNoticeRecord final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.28.0]"; }

  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    notice::RecordLetter memos(*this, notice::RecordLetterKind{});
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      PrepareClauses();
      memos.FillMemos();
      RepPrintSectionWithRetry(kLetter);
      if (RepShowProgress(++done, total)) return;
    }
  }

 private:
  void PrepareClauses() const {
    notice::PreparaNomeFuncionario(*this);
    const notice::DaysOff days_off = notice::ReadDaysOff(*this);
    const TDateTime termination = Column("DataResc").AsDateTime();
    const int kind = Column("AvisoPrevio").AsInteger();
    notice::SetOptionLines(*this, notice::OffersOptions(kind), /*always_blank=*/true, termination, days_off);
    // Assigned for every row, not just switched off when needed: after an indemnified notice, the
    // next row of another kind enables the memo again.
    LabelByName("Memorando5").SetEnabled(kind != notice::kIndemnified);
    LabelByName("Memorando2").SetEnabled(true);
    const notice::EmployerClauses clauses =
        notice::EmployerNoticeClauses(*this, Column("DiasAvInden").AsString(), Column("DESCRAVISOPREVIO").AsString());
    SetValues("pTexto", clauses.first);
    SetValues("pTexto2", clauses.second);
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployerNoticeFromNoticeRecord)
