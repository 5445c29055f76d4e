// The employees who left a company in the provision statement's month (pCompet), whose provisions the accounting must
// move between establishments by hand: a warning, then a line for each, under the company's totals.
#pragma once

#include <string_view>

#include "host/host.h"

class TransferredEmployees {
 public:
  // Prints nothing when none left the company; otherwise a blank line, the warning and the employees, each by
  // `section` with its text in `field`.
  void Print(const TkolBaseDll& report, int company, std::string_view field, int section);

 private:
  TDataSet rows_;  // Read again for each company.
};
