// What goes on the paper besides the payroll: the company's logo and the back of the sheet.
#pragma once

#include <optional>

#include "host/baselib/data_module.h"
#include "host/reportlib/base_dll.h"
#include "reports/payslips/sheet/payslip.h"

namespace payslip {

class Logo {
 public:
  explicit Logo(TkolBaseDll& report);

  // Puts the company's logo on the layout, if the user asked for logos. One that is missing or unreadable leaves the
  // place empty and adds a note.
  void Load(int company);

 private:
  TkolBaseDll& report_;
  bool wanted_ = false;
  std::optional<int> company_;
  std::optional<int> last_noted_;
};

// pImprFrenteVerso
enum class BackSideOrder { kBefore = 0, kAfter = 1, kNone = 2 };

class BackSide {
 public:
  explicit BackSide(TkolBaseDll& report) : report_(report) {}

  // Prints the back for the main dataset's row. A failure is shown to the user and the payslips go on.
  void Print(const Notes& notes);

 private:
  TkolBaseDll& report_;
  TCreated<TnDMReport> back_;
};

}  // namespace payslip
