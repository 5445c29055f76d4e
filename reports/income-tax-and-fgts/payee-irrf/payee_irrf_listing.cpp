#include "reports/income-tax-and-fgts/payee-irrf/payee_irrf_listing.h"

namespace {

constexpr int kLine = 8;
constexpr int kCompanyHeading = 10;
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

// Each page, and each company that begins within a page, starts with the company's heading.
void PayeeIrrfListing::PrintCompanyHeading() {
  heading_pending_ = true;
  RepPrintSection(kCompanyHeading);
  heading_pending_ = false;
}

void PayeeIrrfListing::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  FilterTheWindow();
  if (rows.IsEmpty()) return;

  const THook headings = Report().OnAfterSection.Hook([this](int section) {
    if (section == kPageHeaderSection && !heading_pending_) RepPrintSection(kCompanyHeading);
  });
  const TField payee = rows[payees_.code_column];
  const TField company = rows["CodigoEmpresa"];
  const int total = rows.RecordCount();
  // The payee of the line before, in the same company; none at a company's first line, so that a payee 0 is named too.
  bool after_payee = false;
  int previous_payee = 0;
  std::optional<int> previous_company;
  int done = 0;
  while (!rows.Eof()) {
    if (previous_company && company.AsInteger() != *previous_company) PrintCompanyHeading();
    // A line that opens a page names its payee again.
    const bool same_payee = after_payee && payee.AsInteger() == previous_payee && EngineCanPrintSection(kLine);
    LabelByName(payees_.code_label).SetEnabled(!same_payee);
    LabelByName(payees_.name_label).SetEnabled(!same_payee);
    RepPrintSection(kLine);
    previous_payee = payee.AsInteger();
    after_payee = true;
    previous_company = company.AsInteger();
    rows.Next();
    // The first line of each company names its payee again.
    if (company.AsInteger() != *previous_company) after_payee = false;
    RepShowProgress(++done, total);
  }
}
