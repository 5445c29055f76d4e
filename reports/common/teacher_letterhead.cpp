/*
 * Reads the letterhead rows of the selected companies in one query, then fills the report's values
 * from one company's first row. WriteLetterhead works on the dataset that ReadLetterheads gave and
 * runs no query itself.
 */
#include "reports/common/teacher_letterhead.h"

#include "host/host.h"

namespace {

// Ordering by company and then establishment puts the lowest selected establishment code first
// within a company, and that row is the one printed.
constexpr char kEstablishments[] = R"(
select Es.*, E.LogotipoEmpresa
from VEstab Es
join Empresa E on E.CodigoEmpresa = Es.CodigoEmpresa
%s
order by Es.CodigoEmpresa, Es.CodigoEstab)";

}  // namespace

TDataSet ReadLetterheads(const std::string& companies, const std::string& establishments) {
  const std::string conditions =
      FilterInterval("E.CodigoEmpresa", companies) + FilterInterval("Es.CodigoEstab", establishments);
  return ExecutarSQL(Format(kEstablishments, MontarWhere(conditions)));
}

void WriteLetterhead(TkolBaseDll& report, TDataSet& letterheads, const Variant& company) {
  TDataSet& office = letterheads;
  // The name office is a reference to the caller's dataset, so the range stays on it after the
  // return; it also selects the row that the reads below use.
  office.SetRange({company});
  report.ImageByName("ImgLogoEmpresa").SetImage(office["LogotipoEmpresa"].AsString());
  report.SetValues("rEmpresa", Format("%s - %s", office["CodigoEmpresa"], office["NomeEmpresa"]));
  report.SetValues("rInscFederal", office["InscrFederal"].AsString());
  report.SetValues("rEndereco",
                   Format("%s %s N° %s", office["DescrTipoLograd"], office["EnderecoEstab"], office["NumEnderEstab"]));
  report.SetValues("rBairro", office["BairroEnderEstab"].AsString());
  report.SetValues("rFone", Format("(%s) %s", office["DDDFone"], office["NumeroFone"]));
  report.SetValues("rCompl", office["ComplEnderEstab"].AsString());
  report.SetValues("rMunic", Format("%s - %s - %s", office["NomeMunic"], office["SiglaEstado"], office["CepMunic"]));
}
