/*
 * Runs the loops over rows and copies for the letters built on it, which supply what is printed.
 */
#include "reports/hr-documents/letters/letter_report.h"

#include "host/rtl/text.h"

void LetterReport::PrintEachRow(const std::function<void()>& print) const {
  for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
    print();
    // Checked after printing, so a cancelled run still finishes the current row.
    if (ReportRowDone()) return;
  }
}

void LetterReport::PrintCopies(int copies, SectionRange sections) const {
  for (int copy = 0; copy < copies; ++copy) PrintSections(sections);
}

std::optional<int> LetterReport::AssessmentCopies() const {
  const std::string copies = RepParam("pCopias");
  if (DataSet().IsEmpty() || IsBlank(copies)) return std::nullopt;
  return StrToInt(copies);
}
