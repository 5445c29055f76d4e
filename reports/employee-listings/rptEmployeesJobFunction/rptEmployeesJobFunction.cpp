#include "host/host.h"
#include "reports/employee-listings/jobs/functions.h"

namespace {

constexpr int kEmployeeLine = 8;

// The headings and the values of the two function columns.
constexpr std::array kFunctionLabels{"Etiqueta4", "Etiqueta7", "Step_1.Codigofuncao", "Step_1.Descrfuncao"};

// Lists the employees with their job and, when the active company uses functions, their function.
class TrptEmployeesJobFunction final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const bool shows_functions = ActiveCompanyUsesFunctions();
    for (const char* label : kFunctionLabels) LabelByName(label).SetEnabled(shows_functions);

    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      RepPrintSection(kEmployeeLine);
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeesJobFunction)
