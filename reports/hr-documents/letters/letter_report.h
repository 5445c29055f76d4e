// The base class of the letters and forms that print once for each row of the main query.
#pragma once

#include <functional>
#include <optional>

#include "reports/hr-documents/documents/document_report.h"

class LetterReport : public DocumentReport {
 public:
  using DocumentReport::DocumentReport;

 protected:
  // Calls `print` with the main dataset on each row and reports the rows done, until the user cancels.
  void PrintEachRow(const std::function<void()>& print) const;
  void PrintCopies(int copies, int section) const { PrintCopies(copies, {section, section}); }
  void PrintCopies(int copies, SectionRange sections) const;

  // The copies that an assessment form's pCopias asks for; none when it is blank or there is nobody to assess.
  std::optional<int> AssessmentCopies() const;
};
