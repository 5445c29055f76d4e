// The month-by-month detail of a 13th salary paid on termination by a company that pays on revenue: each month's
// twelfth at that month's rate and factor.
#include "host/payrollbaselib/allocation_lookup.h"
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/contributions/rptInssStatementSummary/inss_statement_summary.h"

namespace inss_statement_summary {

namespace {

constexpr int kInternalThirteenthEvent = 5043;
constexpr int kAccumulatedCalculation = 21;
constexpr int kThirteenthOfTermination = 23;
constexpr int kCollectedInTheMonth = 1;

std::string Amount(double value) { return FormatFloat("#,##0.00", value); }
std::string Rate(double value) { return FormatFloat("#,##0.0000", value); }

std::string KindOfTwelfth(int code) {
  switch (code) {
    case 1: return " - 13° Normal";
    case 2: return " - 13° API";
    case 3: return " - 13° APP";
    default: return "";
  }
}

bool HasDismissal(const TDataSet& row) { return !row["DataDem"].IsNull(); }

}  // namespace

// The contract's event 5043 of the row's competence; answers whether it has twelfths.
bool TrptInssStatementSummary::CarregarDetalheRescisao() {
  const TDataSet& row = DataSet();
  const int kind = row["INSSRecolhidoNoMes"].AsInteger() == kCollectedInTheMonth ? row["CodigoTipoCalc"].AsInteger()
                                                                                 : kThirteenthOfTermination;
  CarregarSQL(FcdsDetalheRescisao ? *FcdsDetalheRescisao : FcdsDetalheRescisao.emplace(),
              "select P.Compet, F.DataAdm, C.ReferEvento, C.BaseEvento, C.ValorEvento from CalculoEvento C "
              "join PeriodoCalculo P on P.CodigoPerCalculo = C.CodigoPerCalculo and P.CodigoEmpresa = C.CodigoEmpresa "
              "join FuncContrato F on F.CodigoEmpresa = C.CodigoEmpresa and F.CodigoFuncContr = C.CodigoFuncContr "
              "where C.CodigoEmpresa = :pCodigoEmpresa and C.CODIGOFUNCCONTR = :pCodigofuncContr "
              "and C.CODIGOEVENTO = :pCodigoEvento and P.COMPET = :pCompet and P.CODIGOTIPOCALC = :pCodigoTipoCalc",
              {row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(), kInternalThirteenthEvent,
               row["Compet"].AsDateTime(), kind});
  FcdsDetalheRescisao->First();
  return (*FcdsDetalheRescisao)["ReferEvento"].AsInteger() != 0;
}

void TrptInssStatementSummary::ImprimirTituloDecimoTerceiro(int section) {
  if (!EngineCanPrintSection({{section, 2}})) {
    ImprimirSeparador();
    RepEndOfPage(true);
  }
  SetValues("E13", DataSet()["CodigoTipoCalc"].AsInteger() == kAccumulatedCalculation ? "Avo 13º" : "13º Prop");
  ImprimirSecaoNaPagina(section);
}

void TrptInssStatementSummary::ImprimirRodapeDetalhe() {
  if (EngineCanPrintSection(kDetailFooter)) RepPrintSection(kDetailFooter);
}

// Before the revenue-based 13th salary's rule: the twelfths counted back from the last month, each at its month's rate.
void TrptInssStatementSummary::ImprimirDecimoTerceiroAntesLei() {
  const TDataSet& row = DataSet();
  const TDateTime competence = row["Compet"].AsDateTime();
  if (EhContratoVerdeAmarelo(row["Categesocial"].AsInteger()) || Param("pDetalharCalculo").GetAsInteger() == 0 ||
      competence >= TnPyxOCalculoINSSReceita::DataLei12715())
    return;
  if ((HasDismissal(row) && row["DataDem"].AsDateTime() > EndOfTheMonth(competence)) ||
      row["INSSRecolhidoNoMes"].AsInteger() == kCollectedInTheMonth)
    return;
  if (!CarregarDetalheRescisao()) return;
  const TDataSet& detail = *FcdsDetalheRescisao;
  const int twelfths = detail["ReferEvento"].AsInteger();
  const TDateTime admission = StartOfTheMonth(detail["DataAdm"].AsDateTime());
  const TDateTime year = StartOfTheYear(detail["Compet"].AsDateTime());
  TDateTime month = admission < year ? IncMonth(year, twelfths - 1) : IncMonth(admission, twelfths);
  const int company = row["CodigoEmpresa"].AsInteger();
  if (!IsRevenueBased(company) || (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime() > competence) return;
  const TDateTime option_date = (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime();
  const TAvosNaCompet codes = ConverterDoubleParaAvosNaCompet(detail["BaseEvento"].AsFloat());
  TnPyxOCalculoINSSReceita& calculator = *FCalcINSSReceita;
  const int size = PegarPorteEmp(company, competence);
  ConfigureCalculator(calculator, competence, PegarDataOpcaoVigente(company, competence), size);
  calculator.Configurar();
  if (calculator.PerdeuDesoneracao() || calculator.DesenquatramentoSimples()) return;
  ImprimirTituloDecimoTerceiro(kThirteenthBeforeTitle);
  const double accumulated = calculator.PegarFatorAcumulado();
  const double twelfth = Dividir(row["BaseInss13emp"].AsFloat(), twelfths);
  double twelfths_sum = 0, base_sum = 0, total_sum = 0, share_sum = 0;
  for (int count = 0; count < twelfths; ++count, month = IncMonth(month, -1)) {
    const double rate = PegarPercEmpresa(row["CodigoOutEmp"].AsInteger(), calculator.PorteEmp,
                                         row["ClassiForgan"].AsString(), EndOfTheMonth(month)) /
                        100;
    const double share = calculator.CalcularPropCompetencia(twelfth * rate, month, codes);
    const double factor =
        month >= option_date && calculator.CalcularPelaLei12715(month) ? accumulated : calculator.Fator;
    SetValues("R1", FormatDateTime("mm/yyyy", month));
    SetValues("R2", Amount(twelfth));
    SetValues("R3", Amount(calculator.ReceitaBase));
    SetValues("R4", Amount(calculator.ReceitaTotal));
    SetValues("R5", Rate(factor));
    SetValues("R6", Rate(rate));
    SetValues("R7", Rate(factor * rate));
    SetValues("R8", Amount(share));
    ImprimirSecaoNaPagina(kThirteenthBeforeLine);
    twelfths_sum += twelfth;
    base_sum += calculator.ReceitaBase;
    total_sum += calculator.ReceitaTotal;
    share_sum += share;
  }
  SetValues("R1", Amount(twelfths_sum));
  SetValues("R2", Amount(base_sum));
  SetValues("R3", Amount(total_sum));
  SetValues("R4", Amount(share_sum));
  ImprimirSecaoNaPagina(kThirteenthBeforeTotal);
  ImprimirRodapeDetalhe();
}

// Under the revenue-based 13th salary's rule: the twelfths by the month in which each accrued, the months of paying on
// revenue at the accumulated factor, with those months listed apart.
void TrptInssStatementSummary::ImprimirDecimoTerceiroDesonerado() {
  const TDataSet& row = DataSet();
  const TDateTime competence = row["Compet"].AsDateTime();
  if (EhContratoVerdeAmarelo(row["Categesocial"].AsInteger()) ||
      (Param("pDetalharCalculo").GetAsInteger() == 1 && competence < TnPyxOCalculoINSSReceita::DataLei12715()))
    return;
  if (HasDismissal(row) && row["DataDem"].AsDateTime() > EndOfTheMonth(competence) &&
      row["INSSRecolhidoNoMes"].AsInteger() == kCollectedInTheMonth)
    return;
  if (!CarregarDetalheRescisao()) return;
  const TDataSet& detail = *FcdsDetalheRescisao;
  const int company = row["CodigoEmpresa"].AsInteger();
  const TDateTime detail_competence = detail["Compet"].AsDateTime();
  CarregarOpcoesEmpresa(detail_competence);
  const bool revenue_based =
      IsRevenueBased(company) && (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime() <= detail_competence;
  // The options stay loaded at the print's competence whatever the detail reloads.
  struct Reload {
    TrptInssStatementSummary& report;
    ~Reload() { report.CarregarOpcoesEmpresa(report.FCompet); }
  } reload{*this};
  if (!revenue_based && !MudouPorteNoAno()) return;
  const TAvosNaCompet codes = ConverterDoubleParaAvosNaCompet(detail["BaseEvento"].AsFloat());
  TnPyxOCalculoINSSReceita& calculator = *FCalcINSSReceita;
  const int size = PegarPorteEmp(company, competence);
  IsRevenueBased(company);
  const TDateTime option_date =
      revenue_based ? (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime() : PegarDataOpcaoVigente(company, competence);
  ConfigureCalculator(calculator, competence, option_date, size);
  calculator.CodigoFuncContr = row["CodigoFuncContr"].AsInteger();
  calculator.MesHomologacao = PegarDataHomologacao();
  calculator.DecimoTerceiro = true;
  calculator.Configurar();
  if (calculator.PerdeuDesoneracao() || calculator.DesenquatramentoSimples()) return;
  const double accumulated = calculator.PegarFatorAcumulado();
  const auto [start, end] = PegarPeriodoAnexoIV(calculator, true);
  const double annex_iv = calculator.PegarPercAnexoIV(start, EndOfTheMonth(end));
  const double accumulated_base = calculator.ReceitaBaseAcum, accumulated_total = calculator.ReceitaTotalAcum;
  const int twelfths = detail["ReferEvento"].AsInteger();
  const double base13 = row["BaseInss13emp"].AsFloat();
  const double twelfth = Dividir(base13, twelfths);
  const TDateTime year = StartOfTheYear(competence);
  const int dismissal_size = HasDismissal(row) ? calculator.PorteEmp : 0;
  const TDateTime dismissal = HasDismissal(row) ? row["DataDem"].AsDateTime() : TDateTime();
  const double proportional =
      TruncateValor(calculator.CalcPorOpcaoEmpresaPropPorMes(twelfths, base13, accumulated,
                                                             detail["DataAdm"].AsDateTime(), dismissal, codes, true),
                    2);
  ImprimirTituloDecimoTerceiro(kThirteenthTitle);

  std::string revenue_months;
  double revenue_sum = 0, total_sum = 0, last_share = 0;
  bool any_revenue_month = false;
  for (int index = static_cast<int>(codes.size()) - 1; index >= 0; --index) {
    if (codes[index] == 0) continue;
    const TDateTime month = IncMonth(year, index);
    CarregarOpcoesEmpresa(month);
    const int taker = PegarUltimoRateioCompet(company, row["CodigoFuncContr"].AsInteger(), month);
    const int month_size = PegarPorteEmp(company, month);
    // The company's own option of paying on revenue in force at the month, not another company's.
    const TDateTime loaded_option =
        IsRevenueBased(company) ? (*curCFGEmpresaDesonerada)["DataOpcao"].AsDateTime() : TDateTime();
    TnPyxOCalculoINSSReceita month_calculator;
    ConfigureCalculator(month_calculator, month, PegarDataOpcaoVigente(company, month), month_size);
    month_calculator.CodigoOutEmp = taker;
    month_calculator.CodigoFuncContr = row["CodigoFuncContr"].AsInteger();
    month_calculator.DecimoTerceiro = !loaded_option.IsZero() && month > loaded_option;
    month_calculator.Configurar();
    const bool on_revenue = month_calculator.Desonerada(taker, month_size, month);
    if (on_revenue) {
      revenue_months = FormatDateTime("mm", month) + (revenue_months.empty() ? "" : "," + revenue_months);
      any_revenue_month = true;
      revenue_sum += twelfth;
    }
    total_sum += twelfth;
    double factor = 1, share = 0, rate = 0;
    if (!(month_size == kPorteSimples ||
          (month_size == kPorteIsento && (month_size == dismissal_size || !HasDismissal(row))))) {
      share = PegarPercEmpresa(taker, month_size, "", EndOfTheMonth(HasDismissal(row) ? dismissal : month)) / 100;
      factor = on_revenue                                                                           ? accumulated
               : (month_size == kPorteAnexoIV && month_calculator.TemAtividadeConcomitantes(month)) ? annex_iv
                                                                                                    : 1;
      rate = factor * share;
    }
    last_share = share;
    SetValues("R1", FormatDateTime("mm/yyyy", month) + KindOfTwelfth(codes[index]));
    SetValues("R2", Amount(twelfth));
    SetValues("R3", Rate(factor));
    SetValues("R4", Rate(share));
    SetValues("R5", Rate(rate));
    SetValues("R6", Amount(twelfth * rate));
    ImprimirSecaoNaPagina(kThirteenthLine);
  }
  SetValues("R1", Amount(total_sum));
  SetValues("R2", Amount(proportional));
  ImprimirSecaoNaPagina(kThirteenthTotal);
  if (any_revenue_month) {
    SetValues("R1", revenue_months);
    SetValues("R3", Amount(accumulated_base));
    SetValues("R4", Amount(accumulated_total));
    SetValues("R5", Rate(accumulated));
    SetValues("R6", Rate(accumulated * last_share));
    SetValues("R7", Amount(revenue_sum));
    SetValues("R8", Amount(proportional));
    ImprimirSecaoNaPagina(kThirteenthRevenue);
  }
  if (EngineCanPrintSection({{kThirteenthLine, 2}})) ImprimirSeparador();
}

}  // namespace inss_statement_summary
