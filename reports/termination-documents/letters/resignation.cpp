/*
 * Prints one letter per row, writing the payment time both before and after the caller's
 * `prepare`: first as formatted minutes, then in the form that leaves a zero time blank.
 */
#include "reports/termination-documents/letters/resignation.h"

#include "host/payrollbaselib/masks.h"
#include "reports/termination-documents/letters/notice_clauses.h"

namespace notice {

namespace {
constexpr int kLetter = 8;
}  // namespace

void PrintResignationLetters(const TkolBaseDll& letter, const std::function<void()>& prepare) {
  TDataSet& rows = letter.DataSet();
  const int total = rows.RecordCount();
  int done = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const std::string typed_time = letter.RepParam("pHoraPgto");
    letter.SetValues("pHoraPgtoFormat", nFormatStr(kResignationTimeMask, StrToIntDef(Trim(typed_time), 0)));
    prepare();
    SetPaymentDate(letter);
    letter.SetValues("pHoraPgtoFormat", PaymentTimeMasked(kResignationTimeMask, typed_time));
    letter.RepPrintSectionWithRetry(kLetter);
    // Breaks instead of returning, so that the payment date is reset after a cancelled print too.
    if (letter.RepShowProgress(++done, total)) break;
  }
  letter.SetValues("pDataPgto", " ");
}

}  // namespace notice
