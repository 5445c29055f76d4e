/*
 * Runs the statement from parameter entry to the last employee line. Printing first checks the
 * chosen calculation period against the competence, then loads the company options, the breaks and
 * the warnings, and walks the dataset once. Rows are added into one set of sums until the
 * contract's line or its break group ends; the line is then printed and the sums start again. The
 * walk also keeps the current row's keys and size class in members, which the page header, the
 * look-ahead and the recalculation of employer parts read, so they must be set before any of those
 * run.
 */
#include "host/baselib/messages.h"
#include "host/payrollbaselib/company_options.h"
#include "host/reportlib/report_header.h"
#include "reports/contributions/rptInssStatementSummary/inss_statement_summary.h"

namespace inss_statement_summary {

namespace {

constexpr char kAmountFormat[] = "#,##0.00";
// Rows with this contract type have their employer amounts recalculated by the company's option
// before they are summed.
constexpr int kThirdPartyContractType = 99999;
constexpr int kListedItems = 3;

std::string Amount(double value) { return FormatFloat(kAmountFormat, value); }

}  // namespace

// The employee filters stay enabled; each of the other two follows its own item, and all do while employees are not
// listed.
void TrptInssStatementSummary::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pListar") || item.Editor() == nullptr) return;
  const TnFraControle& list = *item.Editor();
  bool checked[kListedItems] = {};
  // Stops at the shorter of the two lengths; items the list lacks stay unchecked.
  for (int index = 0; index < kListedItems && index < static_cast<int>(list.items.size()); ++index)
    checked[index] = list.IsChecked(index);
  // With only the second item checked, this is true and every filter is enabled. With the first
  // and second checked it is false, so pCodigoTerc is enabled and pCodigoOutEmp2 is not.
  const bool none = !checked[0];
  for (const char* editor : {"pCodigoGrupoProc", "pCodigoEmpresa", "pCodigoEstab", "pClassifOrgan", "pCodigoFuncContr",
                             "pCodigoPerCalculo", "pCodigoOutEmp"})
    Params().EdEnabledField(editor, checked[0] || none);
  Params().EdEnabledField("pCodigoTerc", checked[1] || none);
  Params().EdEnabledField("pCodigoOutEmp2", checked[2] || none);
}

// The companies chosen, directly or by their processing group, as a condition on CodigoEmpresa; empty for all.
std::string TrptInssStatementSummary::CompanySelection() const {
  return EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa")));
}

// Returns the zero date when no period matches, which ImprimirInterno then rejects as a mismatch
// with the chosen competence.
TDateTime TrptInssStatementSummary::PegarCompetPeriodo() const {
  const std::string companies =
      FilterInterval("CodigoEmpresa", CompanySelection(), ValueKind::Number, Conjunction::None);
  const std::string period = "CodigoPerCalculo = " + ValorParaSQL(Param("pCodigoPerCalculo").GetAsInteger());
  const Variant competence =
      PegarValorCampo("PeriodoCalculo", "Compet", companies.empty() ? period : companies + " and " + period);
  return competence.IsNull() ? TDateTime() : competence.AsDateTime();
}

int TrptInssStatementSummary::PegarTipoCalculoPeriodo() const {
  std::string condition = FilterInterval("CodigoEmpresa", CompanySelection(), ValueKind::Number, Conjunction::None) +
                          FilterInterval("CodigoPerCalculo", Trim(RepParam("pCodigoPerCalculo")));
  if (condition.empty()) return 0;
  // Without a company filter the period filter comes first and brings its own conjunction.
  // Dropping four characters turns " and X" into " X", which can open a condition.
  if (condition.starts_with(" and")) condition = condition.substr(4);
  return StrToIntDef(PegarValorCampo("PeriodoCalculo", "CodigoTipoCalc", condition).AsString(), 0);
}

int TrptInssStatementSummary::PegarTipoDocumentoCompl() const {
  if (Param("pCodigoPerCalculo").GetAsInteger() <= 0) return 0;
  const std::string companies =
      FilterInterval("CodigoEmpresa", CompanySelection(), ValueKind::Number, Conjunction::None);
  const std::string period = "CodigoPerCalculo = " + ValorParaSQL(Param("pCodigoPerCalculo").GetAsInteger());
  const Variant kind =
      PegarValorCampo("PeriodoCalculo", "TipoDctoCompl", companies.empty() ? period : companies + " and " + period);
  return kind.IsNull() ? 0 : StrToIntDef(kind.AsString(), 0);
}

// Left out when it does not fit, so a separator by itself never turns the page.
void TrptInssStatementSummary::ImprimirSeparador() {
  if (EngineCanPrintSection(kSeparator)) RepPrintSection(kSeparator);
}

void TrptInssStatementSummary::ImprimirSecaoNaPagina(int section) {
  // The employee line is exempt because ImprimirDetalhe makes its own room check before calling
  // here.
  if (section != kEmployeeLine && !EngineCanPrintSection({{section, 2}})) {
    ImprimirSeparador();
    RepEndOfPage(true);
  }
  RepPrintSection(section);
}

void TrptInssStatementSummary::ImprimirInterno() {
  // The parameter is reduced to the first of its month, so 15/03 is compared as 01/03 and the
  // period's stored competence must be a first day too. Without a chosen period nothing is
  // compared.
  if (Param("pCodigoPerCalculo").GetAsInteger() > 0 &&
      PegarCompetPeriodo() != StartOfTheMonth(Param("pCompetencia").GetAsDate()))
    throw Exception("Período de cálculo informado não é da competência informada.");
  // Leaves before any report state is created; the steps below read the current row and rely on
  // there being one.
  if (DataSet().IsEmpty()) return;
  FCodigoTipoCalc = PegarTipoCalculoPeriodo();
  FTipoDocumentoCompl = PegarTipoDocumentoCompl();
  FQuebra = static_cast<TnQuebras>(Param("pQuebra").GetAsInteger());
  FQuebraPagina = static_cast<TnQuebras>(Param("pQuebraPagina").GetAsInteger());
  FOrdenar = StrToIntDef(RepParam("pOrdenar"), 0);
  FCompet = StartOfTheMonth(StrToDateDef(RepParam("pCompetencia"), TDateTime()));

  // Clears the run's state on every exit, exceptions included, and lists the warnings before
  // dropping them. Being declared ahead of the heading and the hook, it is destroyed after them,
  // so the hook's handler does not outlive the option data it reads.
  struct Release {
    TrptInssStatementSummary& report;
    ~Release() {
      report.curCFGEmpresaDesonerada.reset();
      report.FcdsCfgOpcaoEmpresa.reset();
      report.FcdsDetalheRescisao.reset();
      if (report.FAvisos) report.FAvisos->Listar();
      report.FAvisos.reset();
      report.FCalcINSSReceita.reset();
      report.Quebra.reset();
    }
  } release{*this};
  CarregarOpcoesEmpresa(FCompet);
  FAvisos.emplace();
  // Needs both the revenue companies loaded and FAvisos created, since it loops over the former
  // and writes to the latter.
  VerificarEvento5043();
  FMapDetalhe = {};
  // Refills the revenue companies, whose cursor the check above left at the end. The full list of
  // options is kept from the first call.
  CarregarOpcoesEmpresa(FCompet);
  ConfigurarQuebras();
  const TnCabecalhoRelatorio heading(Report(), Trim(RepParam("pCodigoEstab")));
  const THook after_section = Report().OnAfterSection.Hook([this](int section) {
    if (section == 1) ImprimirCabecalhoReceita();
  });
  // Must exist before Walk, because RecalcularLinhaReceita dereferences it.
  FCalcINSSReceita = std::make_unique<TnPyxOCalculoINSSReceita>();
  FMapDetalhe = {};
  Walk();
}

void TrptInssStatementSummary::Walk() {
  TDataSet& rows = DataSet();
  const int total = rows.RecordCount();
  int done = 0;
  for (rows.First(); !rows.Eof();) {
    // Set ahead of AcumularDetalhe, whose recalculation uses the size class of this row's company
    // and competence.
    FPorteEmp = PegarPorteEmp(rows["CodigoEmpresa"].AsInteger(), rows["Compet"].AsDateTime());
    FCompetAgrupador = rows["Compet"].AsDateTime();
    FCodigoEmpresa = rows["CodigoEmpresa"].AsInteger();
    FCodigoFuncContr = rows["CodigoFuncContr"].AsInteger();
    FCodigoTipoContr = rows["Codigotipocontr"].AsInteger();
    FCategesocial = rows["Categesocial"].AsInteger();
    FCodigoOutEmp = rows["CodigoOutEmp"].AsInteger();
    AcumularDetalhe();
    SetValues("R20", TextoTipoCalculo());
    Quebra->IniciarBloco();
    // A line also ends where a group does, so that its amounts print in their own group.
    if (FimDoFuncionario() || Quebra->VaiQuebrar()) {
      ImprimirDetalhe();
      ImprimirDecimoTerceiroAntesLei();
      ImprimirDecimoTerceiroDesonerado();
    }
    Quebra->FinalizarBloco();
    // Progress counts dataset rows, not printed lines.
    RepShowProgress(++done, total);
    rows.Next();
  }
}

void TrptInssStatementSummary::AcumularDetalhe() {
  TDataSet& rows = DataSet();
  // Comes before the sums because it rewrites InssParteEmp and InssEntFinanc in the row itself;
  // adding first would total the stored amounts instead.
  if (rows["Codigotipocontr"].AsInteger() == kThirdPartyContractType) RecalcularLinhaReceita();
  TnMapDetalhe& sums = FMapDetalhe;
  sums.BaseInssEmp += rows["BaseInssEmp"].AsFloat();
  sums.BaseInssFunc += rows["BaseInssFunc"].AsFloat();
  sums.ValorInss += rows["ValorInss"].AsFloat();
  sums.APIInssNormal += rows["APIInssNormal"].AsFloat();
  sums.BaseInss13emp += rows["BaseInss13emp"].AsFloat();
  sums.DecTercPercInss += rows["DecTercPercInss"].AsFloat();
  sums.ValorInss13 += rows["ValorInss13"].AsFloat();
  sums.DecTercAPI += rows["DecTercAPI"].AsFloat();
  sums.DecTercProp += rows["DecTercProp"].AsFloat();
  sums.RatFap += rows["RatFap"].AsFloat();
  sums.SalFamilia += rows["SalFamilia"].AsFloat();
  sums.AuxilioMaternidade += rows["AuxilioMaternidade"].AsFloat();
  sums.InssParteTerc += rows["InssParteTerc"].AsFloat();
  sums.InssParteEmp += rows["InssParteEmp"].AsFloat();
  sums.InssEntFinanc += rows["InssEntFinanc"].AsFloat();
  sums.BaseInssCVA += rows["BaseInssCVA"].AsFloat();
}

// Whether the next row starts another line: another company, contract, category, service taker or competence.
bool TrptInssStatementSummary::FimDoFuncionario() {
  TDataSet& rows = DataSet();
  // Looks one row ahead and compares it with the keys Walk saved, since the cursor has left the
  // current row. A next row with the same contract but another CodigoOutEmp, say 15 after 0, ends
  // the line. Eof is tested first, so no field is read past the last row.
  const TBookmark here = rows.GetBookmark();
  rows.Next();
  const bool ends =
      rows.Eof() || rows["CodigoEmpresa"].AsInteger() != FCodigoEmpresa ||
      rows["CodigoFuncContr"].AsInteger() != FCodigoFuncContr || rows["Categesocial"].AsInteger() != FCategesocial ||
      rows["CodigoOutEmp"].AsInteger() != FCodigoOutEmp || rows["Compet"].AsDateTime() != FCompetAgrupador;
  // Without this return, the detail would print from the next row and Walk's own Next would skip
  // one.
  rows.GotoBookmark(here);
  return ends;
}

void TrptInssStatementSummary::ImprimirDetalhe() {
  const TDataSet& row = DataSet();
  const TnMapDetalhe& sums = FMapDetalhe;
  SetValues("R0", row["CodigoFuncContr"].AsString());
  SetValues("R1", row["NomeFunc"].AsString());
  SetValues("R2", Amount(sums.BaseInssEmp));
  SetValues("R3", Amount(sums.BaseInssFunc));
  // The two percentages come from the line's last row, not from the sums: two rows at 11% must
  // show 11.00, while their amounts of 100.00 and 50.00 show 150.00.
  SetValues("R4", Amount(row["PercInss"].AsFloat()));
  SetValues("R5", Amount(sums.ValorInss));
  SetValues("R6", Amount(sums.APIInssNormal));
  SetValues("R7", Amount(sums.BaseInss13emp));
  SetValues("R8", Amount(row["DecTercPercInss"].AsFloat()));
  SetValues("R9", Amount(sums.ValorInss13));
  SetValues("R10", Amount(sums.DecTercAPI));
  SetValues("R11", Amount(sums.DecTercProp));
  SetValues("R12", Amount(sums.RatFap));
  SetValues("R13", Amount(sums.SalFamilia));
  SetValues("R14", Amount(sums.AuxilioMaternidade));
  SetValues("R15", Amount(sums.InssParteTerc));
  SetValues("R16", Amount(sums.InssParteEmp));
  SetValues("R17", Amount(sums.InssEntFinanc));
  SetValues("R18", Amount(sums.BaseInssCVA));
  if (!EngineCanPrintSection({{kEmployeeLine, 2}})) SetCSLIsPageEnd(true);
  ImprimirSecaoNaPagina(kEmployeeLine);
  // The next line starts from zero; otherwise this contract's amounts would carry into it.
  FMapDetalhe = {};
}

}  // namespace inss_statement_summary

REGISTER_REPORT(inss_statement_summary::TrptInssStatementSummary)
