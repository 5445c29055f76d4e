/*
 * Reads one establishment's row from VEstab and prints it as a report's header section. The
 * constructor takes the establishment and Executar the company, which must be set first, since a
 * company of 0 prints nothing. The texts go into three report parameters before the section is
 * printed.
 */
#include "host/reportlib/report_header.h"

#include "host/baselib/sql.h"
#include "host/reportlib/report.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr int kHeadOffice = 0;

// Blank parts are skipped with their separator: {"10", " ", "Centro "} joined by ", " gives "10,
// Centro".
std::string Joined(std::initializer_list<std::string> parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (IsBlank(part)) continue;
    if (!text.empty()) text += separator;
    text += Trim(part);
  }
  return text;
}

std::string RegistrationName(int kind) {
  switch (kind) {
    case 1: return "CPF";
    case 3: return "CEI";
    default: return "CNPJ";
  }
}

}  // namespace

// Text that is no single number falls back to 0, which the query below takes as any establishment,
// so the lowest code wins.
TnCabecalhoRelatorio::TnCabecalhoRelatorio(TkolReport& report, std::string_view establishments)
    : report_(report), establishment_(StrToIntDef(Trim(establishments), kHeadOffice)) {}

void TnCabecalhoRelatorio::Executar(int company) { company_ = company; }

void TnCabecalhoRelatorio::ImpressaoCabecalho() {
  if (company_ == 0) return;
  TDataSet estab = ExecutarSQL(
      "select NomeEmpresa, TipoInscr, InscrFederal, DescrTipoLograd, EnderecoEstab, NumEnderEstab, "
      "ComplEnderEstab, BairroEnderEstab, NomeMunic, SiglaEstado, CepEnderEstab from VEstab "
      "where CodigoEmpresa = :company and (CodigoEstab = :estab or :estab = 0) order by CodigoEstab limit 1",
      {company_, establishment_});
  const auto text = [&estab](std::string_view column) { return estab[column].AsString(); };
  const std::string street = Joined({text("DescrTipoLograd"), text("EnderecoEstab")}, " ");
  const std::string town = Joined({text("NomeMunic"), text("SiglaEstado")}, "/");
  TkevPrismParam& values = report_.Params();
  // The prefix is added only to a filled code, because "CEP " alone would not count as blank in
  // Joined.
  const std::string cep = IsBlank(text("CepEnderEstab")) ? "" : "CEP " + text("CepEnderEstab");
  values.SetValues("pCabecalhoEmpresa", text("NomeEmpresa"));
  values.SetValues("pCabecalhoInscricao",
                   Joined({RegistrationName(estab["TipoInscr"].AsInteger()), text("InscrFederal")}, " "));
  values.SetValues(
      "pCabecalhoEndereco",
      Joined({street, text("NumEnderEstab"), text("ComplEnderEstab"), text("BairroEnderEstab"), town, cep}, ", "));
  report_.EnginePrintSection(kReportHeaderSection);
}
