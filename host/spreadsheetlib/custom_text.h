// What fills a text in the user's own words with an employee's data. docs/custom-texts.md lists the fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/data_module.h"
#include "host/corelib/dataset.h"
#include "host/reportlib/report.h"

// The employees that a print covers. Texts are selections, and a zero hire date sets no bound.
struct TSelecaoPlanilha {
  TDateTime issue_date;  // The fields are read as on this day.
  TDateTime first_hire;
  TDateTime last_hire;
  int company_group = 0;
  std::string companies;
  std::string contracts;
  std::string units;
  std::string establishments;
  std::string unions;
  std::string contract_types;
};

// Carries the selection of a print to the layout functions.
class TnDMPlanilha final : public TnDataModule {
 public:
  TSelecaoPlanilha selection;
};

// The layout functions of one print. They write fields to the report's parameter set, from which a caption takes
// "[NomeFunc]" and the like when it prints. Their result sets go with this object.
//
//   PyxVSetParam    a TnDMPlanilha's handle, company, establishment, contract, a TkevPrismParam's handle: writes the
//                   employee's fields.
//   PyxVSetEmpresa  a selection of companies: writes the fields of that employee's employer, which must be among them.
class TkevRepVar {
 public:
  // Raises for an unknown name.
  static int IndexOf(std::string_view function);
  // Raises for a wrong number of arguments, a stale handle or an employee who does not exist.
  void Execute(int function, const std::vector<std::string>& arguments);

 private:
  void SetEmployee(const std::vector<std::string>& arguments);
  void SetEmployer(const std::vector<std::string>& arguments);

  TDataSet employee_;
  TDataSet establishments_;
  VariantArray workplace_;  // The company and establishment of the employee last set.
  std::int32_t params_handle_ = 0;
};

// Whether the layout shows that label as a plain memo (TkevMemo), which cannot take rich text.
bool IsPlainMemo(const TkolReport& report, std::string_view label);
