#include "host/host.h"

namespace {

constexpr int kDeclaration = 8;
// The observations are one text of the form, of limited room.
constexpr int kObservationLength = 3000;

// The employer's declaration of an employee's INSS contribution time, with the leave in force on the issue date.
class TrptContributionTimeDeclaration final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    const std::int64_t total = rows.RecordCount();
    std::int64_t done = 0;
    TDataSet leave;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      const int company = Column("CodigoEmpresa").AsInteger();
      const int contract = Column("CodigoFuncContr").AsInteger();
      ReadLeave(leave, company, contract);
      RepParam("pObserv", LeftStr(RepParam("pObserv"), kObservationLength));
      RepPrintSectionWithRetry(kDeclaration);
      rows.Next();
      if (RepShowProgress(++done, total)) break;
      // Each employee's declaration ends its page.
      const bool same_contract =
          Column("CodigoEmpresa").AsInteger() == company && Column("CodigoFuncContr").AsInteger() == contract;
      RepEndOfPage(rows.Eof() || !same_contract);
    }
  }

 private:
  void ReadLeave(TDataSet& leave, int company, int contract) const {
    const VariantArray values{company, contract, Variant(StrToDate(RepParam("pDataEmissao")))};
    if (leave.Active()) {
      RefreshSQL(leave, values);
    } else {
      leave = ExecutarSQL("Afastamento22", values);
    }
    RepParam("pDataAfast", leave.IsEmpty() ? std::string() : leave.FieldByName("DataAfast").AsString());
  }
};

}  // namespace

REGISTER_REPORT(TrptContributionTimeDeclaration)
