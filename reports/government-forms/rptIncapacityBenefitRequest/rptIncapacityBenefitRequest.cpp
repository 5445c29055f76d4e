#include <vector>

#include "host/host.h"
#include "reports/government-forms/benefit-requests/benefit_marks.h"

namespace {

constexpr int kRequest = 8;
constexpr int kLeave = 9;
constexpr int kDependant = 10;
constexpr int kSignature = 11;
constexpr int kEmptyDependantLines = 2;

constexpr int kOtherActivity = 1;  // pOutraAtivINSS

// The box of a marital status (EstadoCivil); 0 for a code of none.
int MaritalBox(int status) {
  switch (status) {
    case 1: return 3;  // single
    case 2:
    case 5:
    case 7:
    case 8:
    case 9: return 4;  // married or living together
    case 4: return 5;  // widowed
    case 3:
    case 6: return 6;  // divorced or other
    default: return 0;
  }
}

// The box of a kind of leave (pTipoAfastamento 1 to 3); 0 for none.
int LeaveBox(int kind) { return kind >= 1 && kind <= 3 ? 8 + kind : 0; }

// The request for an INSS incapacity benefit, with the dependants still under the family-allowance age; each employee
// starts a page.
class TrptIncapacityBenefitRequest final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.22.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const std::int64_t total = rows.RecordCount();
    const TField company = rows["CodigoEmpresa"];
    const TField contract = rows["CodigoFuncContr"];
    const TField sex = rows["Sexo"];
    const TField marital = rows["EstadoCivil"];
    std::int64_t done = 0;
    TDataSet dependants;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      const int other_activity = StrToIntDef(RepParam("pOutraAtivINSS"), 0);
      const int leave = StrToIntDef(RepParam("pTipoAfastamento"), 0);
      MarkOne(*this, {1, 2}, SexBox(sex.AsInteger()));
      MarkOne(*this, {3, 4, 5, 6}, MaritalBox(marital.AsInteger()));
      MarkOne(*this, {7, 8}, other_activity == kOtherActivity ? 7 : 8);
      MarkOne(*this, {9, 10, 11}, LeaveBox(leave));
      RepPrintSection(kRequest);
      RepPrintSection(kLeave);
      PrintDependants(dependants, company.AsInteger(), contract.AsInteger());
      RepPrintSection(kSignature);
      const int printed_company = company.AsInteger();
      const int printed_contract = contract.AsInteger();
      rows.Next();
      if (RepShowProgress(++done, total)) break;
      if (rows.Eof()) break;
      RepEndOfPage(company.AsInteger() != printed_company || contract.AsInteger() != printed_contract);
    }
  }

 private:
  void PrintDependants(TDataSet& dependants, int company, int contract) const {
    const TDateTime issue = Param("pDataEmissao").GetAsDate();
    const VariantArray values{company, contract, Variant(issue)};
    if (dependants.Active()) {
      RefreshSQL(dependants, values);
    } else {
      dependants = ExecutarSQL("Dependente04", values);
    }
    SetValues("pNomeDepend", "");
    SetValues("pDataNasc", "");
    // Those past the age of the family allowance leave the list.
    dependants.First();
    while (!dependants.Eof()) {
      const int months = TimeStampDiff(TimeInterval::Month, dependants["DataNasc"].AsDateTime(), issue);
      if (months > dependants["IdadeLimSalFam"].AsInteger() * 12) {
        dependants.Delete();
      } else {
        dependants.Next();
      }
    }
    dependants.First();
    if (dependants.IsEmpty()) {
      for (int line = 0; line < kEmptyDependantLines; ++line) RepPrintSection(kDependant);
      return;
    }
    for (const TDataSet& dependant : dependants.Rows()) {
      RepParam("pNomeDepend", dependant["NomeDepend"].AsString());
      RepParam("pDataNasc", dependant["DataNasc"].AsString());
      RepPrintSection(kDependant);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptIncapacityBenefitRequest)
