#include "host/host.h"
#include "reports/income-tax-and-fgts/declarations/income_tax_dependants.h"

namespace {

constexpr int kEmptyPage = 0;
constexpr int kDeclaration = 8;

// The employees who have a dependant for income tax; %s takes a condition on the company.
constexpr const char* kWithDependantsSql = R"(
select distinct D.CODIGOEMPRESA, D.CODIGOFUNCCONTR
from Dependente D
where D.IDADELIMIR is not null %s and %s
order by D.CODIGOEMPRESA, D.CODIGOFUNCCONTR)";

// The declaration of each employee of the main query who has no dependant for income tax on "pDataFinal". Another
// report prints it through rrNoDependantsDeclaration.
class TrptNoDependantsDeclaration final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    const std::string companies = FilterInterval("D.CODIGOEMPRESA", Trim(RepParam("pCodigoEmpresa")));
    TDataSet with_dependants = ExecutarSQL(Format(kWithDependantsSql, companies, kDependantCountsForIncomeTax),
                                           {StrToDate(RepParam("pDataFinal"))});

    const int total = rows.RecordCount();
    int printed = 0;
    for ([[maybe_unused]] auto& row : rows.Rows()) {
      PreparaNomeFuncionario();
      if (with_dependants.FindKey({Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()})) {
        continue;
      }
      RepPrintSection(kDeclaration);
      RepShowProgress(++printed, total);
    }
    if (printed == 0 && RepParam("pImprimirPagVazia") == "1") RepPrintSection(kEmptyPage);
  }

 private:
  // The name that the employee signs with: the social name, when there is one.
  void PreparaNomeFuncionario() {
    SetValues("pNomeFuncSocial", Column("NOMEFUNC").AsString());
    const TField social = DataSet().FindField("NOMESOCIAL");
    if (social && !Trim(social.AsString()).empty()) SetValues("pNomeFuncSocial", social.AsString());
  }
};

}  // namespace

REGISTER_REPORT(TrptNoDependantsDeclaration)
