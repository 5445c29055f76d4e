// The base class of the documents that an employee signs or receives.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/payrollbaselib/masks.h"
#include "host/reportlib/base_dll.h"

// Consecutive sections, both ends included.
struct SectionRange {
  int first;
  int last;

  bool Contains(int section) const { return first <= section && section <= last; }
};

// A date column as "dd/mm/yyyy", without its time; "" when it is null.
std::string DateText(const TField& date);

class DocumentReport : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

 protected:
  // Sets pNomeFunc to the employee's name, or to the social name when the query has one that is not blank.
  void PreparaNomeFuncionario() const;
  // Rewrites pCPFTestemunha1 and pCPFTestemunha2 with their punctuation.
  void FormatWitnessCpfs(std::string_view mask = kCpfMask) const;

  void PrintSections(SectionRange sections) const;
};
