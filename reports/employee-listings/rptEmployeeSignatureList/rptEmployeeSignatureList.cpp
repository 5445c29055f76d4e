#include "host/host.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kCompanyHeader = 9;
constexpr int kColumnHeadings = 10;
constexpr int kCompanyClosing = 11;

// Lists the employees with a line to sign on, each company on its own pages.
class TrptEmployeeSignatureList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // Closing the last company is left to the layout.
  void ImprimirInterno() override {
    int open_company = 0;
    for (auto& row : DataSet().Rows()) {
      const int company = row["CodigoEmpresa"].AsInteger();
      if (company != open_company) {
        open_company = company;
        RepPrintSection(kCompanyHeader);
        RepPrintSection(kColumnHeadings);
      }
      RepPrintSection(kEmployeeLine);
      if (company > 0 && !row.IsLastRow() && row["CodigoEmpresa"].NextValue().AsInteger() != company) {
        RepPrintSection(kCompanyClosing);
        RepEndOfPage();
      }
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeeSignatureList)
