// The company options that the summary reads, the revenue block of the page header, and the employer's part of the
// self-employed workers by the company's option.
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"
#include "reports/contributions/rptInssStatementSummary/inss_statement_summary.h"

namespace inss_statement_summary {

namespace {

constexpr int kAccumulatedCalculation = 21;
constexpr int kSettlementCalculation = 7;
constexpr int kInternalThirteenthEvent = 5043;

TDateTime ThresholdOfAnnexIvPeriod() { return EncodeDate(2021, 12, 1); }

}  // namespace

// The companies' options: those that pay on revenue, in force at the end of the date's month, and all of them.
void TrptInssStatementSummary::CarregarOpcoesEmpresa(TDateTime date) {
  const std::string companies = FilterInterval("C.CodigoEmpresa", CompanySelection());
  const TParams at{{"pDataOpcao", EndOfTheMonth(date)}};
  CarregarSQL(curCFGEmpresaDesonerada ? *curCFGEmpresaDesonerada : curCFGEmpresaDesonerada.emplace(),
              "select C.CodigoEmpresa, C.DataOpcao from CfgEmpresaPyxOpcao C where C.PorteEmp in (10, 11)" + companies +
                  " AND C.DATAOPCAO = (SELECT MAX(O.DATAOPCAO) from CfgEmpresaPyxOpcao O "
                  "where O.CodigoEmpresa = C.CodigoEmpresa AND O.PORTEEMP = C.PORTEEMP "
                  "AND O.DATAOPCAO <= :pDataOpcao) ORDER BY C.CODIGOEMPRESA",
              at);
  if (!FcdsCfgOpcaoEmpresa) {
    FcdsCfgOpcaoEmpresa = ExecutarSQL(
        "select C.CodigoEmpresa, C.DataOpcao, C.PorteEmp, C.QuebraGPS from CfgEmpresaPyxOpcao C where 1 = 1" +
        companies + " order by C.CodigoEmpresa, C.DataOpcao desc");
  }
}

// Whether the company has an option of paying on revenue in force at the month loaded last; leaves the cursor on it.
bool TrptInssStatementSummary::IsRevenueBased(int company) {
  return curCFGEmpresaDesonerada && curCFGEmpresaDesonerada->FindKey({company});
}

// The day from which the company's option in force at the date holds.
TDateTime TrptInssStatementSummary::PegarDataOpcaoVigente(int company, TDateTime date) {
  TDataSet& options = *FcdsCfgOpcaoEmpresa;
  // Latest first within a company: the first row at or after (company, date) is the one in force.
  options.First();
  for (; !options.Eof(); options.Next()) {
    if (options["CodigoEmpresa"].AsInteger() == company && options["DataOpcao"].AsDateTime() <= date)
      return options["DataOpcao"].AsDateTime();
  }
  throw Exception("Problema com as configurações de Porte Empresa");
}

bool TrptInssStatementSummary::MudouPorteNoAno() {
  const TDataSet& row = DataSet();
  const int company = row["CodigoEmpresa"].AsInteger();
  const TDateTime competence = row["Compet"].AsDateTime();
  const int size = PegarPorteEmp(company, competence);
  const TDataSet options = ExecutarSQL(
      "select C.DataOpcao, C.PorteEmp from CfgEmpresaPyxOpcao C where C.CodigoEmpresa = :pCodigoEmpresa "
      "and C.DataOpcao = (select max(C1.DataOpcao) from CfgEmpresaPyxOpcao C1 "
      "where C1.CodigoEmpresa = C.CodigoEmpresa and C1.DATAOPCAO <= :pDataInicial) "
      "union select C.DataOpcao, C.PorteEmp from CfgEmpresaPyxOpcao C where C.CodigoEmpresa = :pCodigoEmpresa "
      "and C.DATAOPCAO BETWEEN :pDataInicial AND :pDataFinal ORDER BY 1",
      {company, StartOfTheYear(competence), EndOfTheMonth(competence)});
  for (auto& option : const_cast<TDataSet&>(options).Rows()) {
    if (option["PorteEmp"].AsInteger() != size) return true;
  }
  return false;
}

double TrptInssStatementSummary::PegarPercEmpresa(int other_company, int size_class, std::string_view unit,
                                                  TDateTime date) {
  const TDataSet& row = DataSet();
  return PegarPercParteEmpresa(row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(), date, other_company,
                               size_class, unit, false);
}

// The month of the homologation of a court settlement's calculation of the row's contract; 0 for any other.
TDateTime TrptInssStatementSummary::PegarDataHomologacao() {
  const TDataSet& row = DataSet();
  if (row["CodigoTipoCalc"].AsInteger() != kSettlementCalculation) return TDateTime();
  const TDataSet settlement = ExecutarSQL(Format(
      "select PCI.DataHomolg from PeriodoCalculo PC "
      "join FuncPerCalculo FC on FC.CodigoEmpresa = PC.CodigoEmpresa and FC.CodigoPerCalculo = PC.CodigoPerCalculo "
      "join PeriodoCalculoOutInf PCI on PCI.CodigoEmpresa = PC.CodigoEmpresa "
      "and PCI.CodigoPerCalculo = PC.CodigoPerCalculo "
      "join FuncContrato F on F.CodigoEmpresa = FC.CodigoEmpresa and F.CodigoFuncContr = FC.CodigoFuncContr "
      "where PC.COMPET = %s and PC.TIPOAPURACAOANTERIOR IN (1,2,3,4) and COALESCE(PC.CODIGOPERCALCULOAGRUPADOR,0) = 0 "
      "and PC.CODIGOTIPOCALC = 7 and FC.CODIGOFUNCCONTR = %s and PC.CODIGOEMPRESA = %s",
      ValorParaSQL(FCompet, ValueKind::Date), ValorParaSQL(FCodigoFuncContr), ValorParaSQL(FCodigoEmpresa)));
  if (settlement.IsEmpty() || settlement["DataHomolg"].IsNull()) return TDateTime();
  return StartOfTheMonth(settlement["DataHomolg"].AsDateTime());
}

std::pair<TDateTime, TDateTime> TrptInssStatementSummary::PegarPeriodoAnexoIV(
    const TnPyxOCalculoINSSReceita& calculator, bool yearly) {
  const TDataSet& row = DataSet();
  const TDateTime homologation = calculator.MesHomologacao;
  const TDateTime competence = calculator.GetCompet();
  const TDateTime chosen = StartOfTheMonth(Param("pCompetencia").GetAsDate());
  const bool dismissed = !row["DataDem"].IsNull();
  const bool accumulated = row["CodigoTipoCalc"].AsInteger() == kAccumulatedCalculation;
  if (homologation >= ThresholdOfAnnexIvPeriod()) return {homologation, homologation};
  if (chosen >= ThresholdOfAnnexIvPeriod() && dismissed) return {chosen, chosen};
  if (chosen >= ThresholdOfAnnexIvPeriod() && accumulated) return {IncMonth(chosen, -12), IncMonth(chosen, -1)};
  if (!yearly && (accumulated || dismissed)) return {StartOfTheYear(competence), competence};
  if (yearly) return {StartOfTheYear(competence), StartOfTheMonth(EndOfTheYear(competence))};
  return {competence, competence};
}

// Gives the calculator the row's company, contract and unit, then the competence, option date and size class.
void TrptInssStatementSummary::ConfigureCalculator(TnPyxOCalculoINSSReceita& calculator, TDateTime competence,
                                                   TDateTime option_date, int size_class) {
  const TDataSet& row = DataSet();
  calculator = {};
  calculator.CodigoEmpresa = row["CodigoEmpresa"].AsInteger();
  calculator.SetCompet(competence);
  calculator.SetCompetOpcao(option_date);
  calculator.PorteEmp = size_class;
  calculator.CodigoOutEmp = row["CodigoOutEmp"].AsInteger();
  calculator.DataDem = row["DataDem"].IsNull() ? TDateTime() : row["DataDem"].AsDateTime();
  calculator.CodigoEstab = row["CodigoEstab"].AsInteger();
  calculator.ClassifOrgan = row["ClassiForgan"].AsString();
  calculator.CategESocial = row["Categesocial"].AsInteger();
}

// The revenue block under each page header: the month's (or the year's) revenue of a company that pays on it, or the
// share of Annex IV activities of one that has them beside others. The header keeps a calculator of its own, so that
// a page turned inside a detail leaves the detail's calculator as it was.
void TrptInssStatementSummary::ImprimirCabecalhoReceita() {
  const TDataSet& row = DataSet();
  if (row.IsEmpty()) return;
  const int company = row["CodigoEmpresa"].AsInteger();
  const TDateTime competence = StartOfTheMonth(StrToDateDef(RepParam("pCompetencia"), TDateTime()));
  const bool revenue_based = IsRevenueBased(company);
  const TDateTime option_date = revenue_based ? (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime()
                                              : PegarDataOpcaoVigente(company, row["Compet"].AsDateTime());
  TnPyxOCalculoINSSReceita calculator;
  ConfigureCalculator(calculator, competence, option_date, FPorteEmp);
  calculator.CodigoTipoCalc = row["CodigoTipoCalc"].AsInteger();
  calculator.MesHomologacao = PegarDataHomologacao();
  calculator.Configurar();
  const double share =
      PegarPercEmpresa(row["CodigoOutEmp"].AsInteger(), FPorteEmp, "", EndOfTheMonth(row["Compet"].AsDateTime())) / 100;
  if (revenue_based) {
    calculator.GetReceitaBaseINSS(competence);
    double base = calculator.ReceitaBase, total = calculator.ReceitaTotal, factor = calculator.Fator;
    if (row["CodigoTipoCalc"].AsInteger() == kAccumulatedCalculation) {
      calculator.PegarFatorAcumulado();
      base = calculator.ReceitaBaseAcum;
      total = calculator.ReceitaTotalAcum;
      factor = calculator.FatorAcum;
    }
    SetValues("R21", FormatFloat("#,##0.00", base));
    SetValues("R22", FormatFloat("#,##0.00", total));
    SetValues("R23", FormatFloat("#,##0.0000", factor));
    SetValues("R24", FormatFloat("#,##0.00000", factor * share));
    IsRevenueBased(company);
    SetValues("R25", FormatDateTime("dd/mm/yyyy", (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime()));
  } else if (calculator.TemAtividadeConcomitantes(competence)) {
    ImprimirAnexoIV(calculator);
  } else {
    RepPrintSection(kColumnHeadings);
    return;
  }
  if (!EngineCanPrintSection({{kColumnHeadings, 3}})) SetCSLIsPageEnd(true);
  RepPrintSection(kRevenueHeader);
  RepPrintSection(kColumnHeadings);
}

void TrptInssStatementSummary::ImprimirAnexoIV(TnPyxOCalculoINSSReceita& calculator) {
  const TDataSet& row = DataSet();
  const double share =
      PegarPercEmpresa(row["CodigoOutEmp"].AsInteger(), FPorteEmp, "", EndOfTheMonth(row["Compet"].AsDateTime())) / 100;
  const auto [start, end] = PegarPeriodoAnexoIV(calculator, false);
  calculator.PegarPercAnexoIV(start, EndOfTheMonth(end));
  SetValues("R21", FormatFloat("#,##0.00", calculator.ReceitaAnexoIV));
  SetValues("R22", FormatFloat("#,##0.00", calculator.ReceitaTotalAnexoIV));
  SetValues("R23", FormatFloat("#,##0.0000", calculator.PercAnexoIV));
  SetValues("R24", FormatFloat("#,##0.0000", calculator.PercAnexoIV * share));
  SetValues("R25", calculator.DataAnexoIV.IsZero() ? "" : FormatDateTime("mm/yyyy", calculator.DataAnexoIV));
}

// A self-employed worker's employer part, stored before the company's option, by that option.
void TrptInssStatementSummary::RecalcularLinhaReceita() {
  TDataSet& row = DataSet();
  const TDateTime competence = row["Compet"].AsDateTime();
  ConfigureCalculator(*FCalcINSSReceita, competence,
                      PegarDataOpcaoVigente(row["CodigoEmpresa"].AsInteger(), competence), FPorteEmp);
  FCalcINSSReceita->Configurar();
  row.Edit();
  row["InssParteEmp"].SetValue(RoundValor(FCalcINSSReceita->CalcPorOpcaoEmpresa(row["InssParteEmp"].AsFloat()), 2));
  row["InssEntFinanc"].SetValue(RoundValor(FCalcINSSReceita->CalcPorOpcaoEmpresa(row["InssEntFinanc"].AsFloat()), 2));
  row.Post();
}

// Lists the contracts of the companies that pay on revenue whose 13th-salary twelfths were stored without their months.
void TrptInssStatementSummary::VerificarEvento5043() {
  TDataSet& companies = *curCFGEmpresaDesonerada;
  std::string sql =
      "select C.CodigoEmpresa, C.CodigoFuncContr from CalculoEvento C "
      "join PeriodoCalculo P on P.CodigoPerCalculo = C.CodigoPerCalculo and P.CodigoEmpresa = C.CodigoEmpresa "
      "join FuncContrato F on F.CodigoEmpresa = C.CodigoEmpresa and F.CodigoFuncContr = C.CodigoFuncContr "
      "where P.Compet = :pCompet and C.CodigoEvento = :pCodigoEvento and coalesce(C.BaseEvento, 0) = 0 "
      "and C.CodigoEmpresa = :CodigoEmpresa";
  if (!Trim(RepParam("pCodigoFuncContr")).empty())
    sql += FilterInterval("c.CodigoFuncContr", Trim(RepParam("pCodigoFuncContr")));
  if (!Trim(RepParam("pCodigoTipocalc")).empty())
    sql += FilterInterval("p.codigotipocalc", Trim(RepParam("pCodigoTipocalc")));
  for (companies.First(); !companies.Eof(); companies.Next()) {
    const TDataSet missing = ExecutarSQL(
        sql, {DataSet()["Compet"].AsDateTime(), kInternalThirteenthEvent, companies["CodigoEmpresa"].AsInteger()});
    FAvisos->AddTituloMensagem("Falta informações no evento interno 5043", TMsgKind::kError);
    FAvisos->SetGroupShown(!missing.IsEmpty());
    for (auto& line : const_cast<TDataSet&>(missing).Rows())
      FAvisos->AddErro("", line["CodigoEmpresa"].AsInteger(), line["CodigoFuncContr"].AsInteger());
  }
}

}  // namespace inss_statement_summary
