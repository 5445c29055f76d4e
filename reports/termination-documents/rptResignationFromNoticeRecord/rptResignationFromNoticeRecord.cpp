/*
 * Goes through the dataset row by row, setting the formatted payment time and the body text, then
 * letting RecordLetter fill its memos, and then printing the section. Body picks the text from the
 * row's dates: a termination on the notice's own day gives the non-compliance clause, any other
 * day the clause with the days served. The memo object is built once, before the loop, and reused
 * for the rows.
 */
#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/termination-documents/letters/notice_clauses.h"
#include "reports/termination-documents/letters/record_letter.h"
#include "reports/termination-documents/letters/resignation.h"

namespace {

constexpr int kLetter = 8;

constexpr char kClinicAddressSql[] =
    "(TL.DescrTipoLograd || ' ' || OE.EnderOutEmp || ' ' || OE.NumeroEnder || ' - ' || OE.BairroOutEmp || ' - ' || "
    "cast(M.NomeMunic || '/' || OE.SiglaEstado as varchar(100)))";

// The employee's resignation letter of each notice record of a resignation, with when and where the termination is
// paid and where the dismissal exam is taken. The typed values are read as the screen's editors show them.
class TrptResignationFromTermination final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.22.3]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    // The payment time's parameter name and mask given here are the same ones that the loop uses
    // to set the value, so a change to either must be made in both places.
    notice::RecordLetter memos(*this, notice::RecordLetterKind{.resignation = true,
                                                               .exam_memo = "Memorando2",
                                                               .payment_memo = "Memorando3",
                                                               .payment_time = "pHoraPgtoFormat",
                                                               .time_mask = notice::kResignationTimeMask,
                                                               .clinic_address_sql = kClinicAddressSql});
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      SetValues("pHoraPgtoFormat",
                nFormatStr(notice::kResignationTimeMask, StrToIntDef(Trim(RepParam("pHoraPgto")), 0)));
      SetValues("pTexto", Body());
      memos.FillMemos();
      RepPrintSectionWithRetry(kLetter);
      // Leaves the loop without returning, so that the reset of pDataPgto below also runs when
      // printing is stopped early.
      if (RepShowProgress(++done, total)) break;
    }
    SetValues("pDataPgto", " ");
  }

 private:
  std::string Body() const {
    const TDateTime termination = Column("DataResc").AsDateTime();
    const TDateTime notice_date = Column("DataAvPrevio").AsDateTime();
    // Compared before the start is worked out, so a termination on the notice's day never reaches
    // the day count; its days come from DiasAvReav instead.
    if (termination == notice_date) {
      return notice::NonComplianceClause(notice::DaysText(Column("DiasAvReav").AsInteger(), /*lower=*/true));
    }
    const TDateTime start = notice::WorkedStart(notice_date, Column("InicioContagem").AsInteger());
    // Without both days the count is left out.
    const std::string days =
        start == TDateTime() || termination == TDateTime() ? "" : std::to_string(DaysBetween(start, termination) + 1);
    // The count includes both the first and the last day: a start on the 10th and a termination on
    // the 12th are 2 days apart and give "3".
    return notice::ResignationClause(days, notice::DateOrBlank(start), notice::DateOrBlank(termination));
  }
};

}  // namespace

REGISTER_REPORT(TrptResignationFromTermination)
