#include "reports/vacation-receipts/letters/allowance_letter.h"

#include "host/host.h"

namespace {

constexpr int kLetter = 8;

TDateTime DateOrZero(std::string_view text) { return StrToDateDef(text, TDateTime()); }

}  // namespace

void AllowanceLetter::ImprimirInterno() {
  FDataInicial = DateOrZero(RepParam("pDataInicial"));
  FDataFinal = DateOrZero(RepParam("pDataFinal"));
  // Checked first: the requests choose their rows by these dates, so a span that ends before it begins has none.
  if (FDataInicial > FDataFinal) throw Exception("A data inicial deve ser inferior a data final.");
  if (DataSet().IsEmpty()) return;
  FMultiplaSelecaoFilial = StrToIntDef(RepParam("pCodigoEstab"), 0) == 0;
  const Keys keys{.establishment = DataSet()["CODIGOESTAB"], .company = DataSet()["CODIGOEMPRESA"]};
  if (!HasHeading()) return PrintLetters(keys);
  // The heading outlives the handler that prints it, and both end with the loop.
  TnCabecalhoRelatorio heading(Report(), Trim(RepParam("pCodigoEstab")));
  const THook after_section = Report().OnAfterSection.Hook([&heading](int section) {
    if (section == kPageHeaderSection) heading.ImpressaoCabecalho();
  });
  FCabecalho = &heading;
  PrintLetters(keys);
  FCabecalho = nullptr;
}

void AllowanceLetter::PrintLetters(const Keys& keys) {
  TDataSet& rows = DataSet();
  const int total = rows.RecordCount();
  int done = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    PrepareRow();
    FCodigoEstab = keys.establishment.AsInteger();
    FCodigoEmpresa = keys.company.AsInteger();
    if (FCabecalho) FCabecalho->Executar(FCodigoEmpresa);
    FillPlaceAndDate();
    Report().RepPrintSection(kLetter);
    // These letters cannot be cancelled half-way.
    RepShowProgress(++done, total);
  }
}
