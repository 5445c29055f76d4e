#include "reports/hr-documents/probation-end/probation_end.h"

#include <algorithm>

namespace {

constexpr int kDocument = 8;

}  // namespace

void ProbationEndDocument::PrintTerms(const std::function<TDateTime()>& last_day, const ProbationEndForm& form) const {
  const int copies = std::max(StrToInt(RepParam(form.copies_parameter)), 1);
  PrintEachRow([&] {
    SetValues("pDataContr", EndOfRunningTerm(last_day(), form.blank_date));
    for (int copy = 0; copy < copies; ++copy) RepPrintSectionWithRetry(kDocument);
  });
}

void ProbationEndDocument::PrintLetters(const ProbationEndForm& form) const {
  const int copies = std::max(RepOption(form.copies_parameter, 0), 1);
  PrintEachRow([&] {
    SetValues("pDataContr", EndOfRunningTerm(StrToDate(RepParam("pDataEmissao")), form.blank_date));
    PrintCopies(copies, kDocument);
  });
}

// The end of the first term, or else of its extension, that `day` does not pass.
std::string ProbationEndDocument::EndOfRunningTerm(TDateTime day, std::string_view blank_date) const {
  for (const char* end : {"DataContrExp", "DataContProrrog"}) {
    if (day <= Column(end).AsDateTime()) return DateText(Column(end));
  }
  return std::string(blank_date);
}
