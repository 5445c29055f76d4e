#include "reports/income-tax-and-fgts/payee-irrf/payee_irrf_listing.h"

namespace {

constexpr int kLine = 8;
constexpr const char* kCompetenceWindow = "0";

}  // namespace

void PayeeIrrfListing::FilterTheWindow() {
  const std::string first = ValorParaFiltro(StrToDateDef(RepParam("pDataInicial"), TDateTime()));
  const std::string last = ValorParaFiltro(StrToDateDef(RepParam("pDataFinal"), TDateTime()));
  const std::string column = Trim(RepParam("pFiltrar")) == kCompetenceWindow ? "Compet" : "DataPgto";
  TDataSet& rows = DataSet();
  rows.SetFiltered(false);
  rows.SetFilter("(" + column + " >= " + first + ") and " + "(" + column + " <= " + last + ") ");
  rows.SetFiltered(true);
}

void PayeeIrrfListing::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  FilterTheWindow();
  if (rows.IsEmpty()) return;

  const TField payee = rows[payees_.code_column];
  const TField company = rows["CodigoEmpresa"];
  const int total = rows.RecordCount();
  int previous_payee = 0;
  int done = 0;
  while (!rows.Eof()) {
    const bool same_payee = payee.AsInteger() == previous_payee;
    LabelByName(payees_.code_label).SetEnabled(!same_payee);
    LabelByName(payees_.name_label).SetEnabled(!same_payee);
    RepPrintSection(kLine);
    previous_payee = payee.AsInteger();
    const int previous_company = company.AsInteger();
    rows.Next();
    // The first line of each company names its payee again.
    if (company.AsInteger() != previous_company) previous_payee = 0;
    RepShowProgress(++done, total);
  }
}
