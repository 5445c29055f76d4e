// The figures of the receipt's accrual period: what it has paid, the absences and leaves, the twelfths earned, the
// days of right and the balance.
#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kOpenPeriod = 1;
constexpr int kMonthBasis = 1;
constexpr int kDayThreshold = 15;

}  // namespace

void TdmVacationReceipt::AtualizarDadosPeriodoAquisitivo() {
  if (SemUsuario()) return;
  FDataFimPerAquisAlterada = {};
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const int contract = Campo("CODIGOFUNCCONTR").AsInteger();
  const TDateTime accrual_start = Campo("DATAINICIAL").AsDateTime();
  const TDateTime vacation_start = Campo("DATAINICIALFERIAS").AsDateTime();
  CarregarEstabilidadeSindicato();

  // A receipt's figures never come from the receipt edited before it.
  _FDiasJaPagos = _FDiasAbonoJaPagos = 0;
  _FDiasFaltas = _FDiasAfast = _FDiasLicRem = _FDiasLicMatern = _FDiasServMilit = 0;
  _FAvosFerias = 0;
  CarregarSQL(cPeriodoAquis03, "PeriodoAquis03", {company, contract, accrual_start});
  if (!cPeriodoAquis03.IsEmpty()) {
    _FDiasJaPagos = cPeriodoAquis03["DiasJaPagos"].AsFloat();
    _FDiasAbonoJaPagos = cPeriodoAquis03["DiasAbono"].AsFloat();
    _FDiasFaltas = cPeriodoAquis03["DiasFaltas"].AsInteger();
    _FDiasAfast = cPeriodoAquis03["DiasAfast"].AsInteger();
    _FDiasLicRem = cPeriodoAquis03["DiasLicRem"].AsInteger();
    _FDiasLicMatern = cPeriodoAquis03["DiasLicMatern"].AsInteger();
    _FDiasServMilit = cPeriodoAquis03["DiasServMilit"].AsInteger();
  }

  int military_days = 0;
  _FSituacPeriodo = VarToIntDef(EdFindValueDataSetLookup("DATAINICIAL", "SitPeriodo"), 0);
  if (_FSituacPeriodo == kOpenPeriod) {
    TDateTime end = VarToDateTimeDef(EdFindValueDataSetLookup("DATAINICIAL", "DataFinal"), {});
    if (end.IsZero() || end > vacation_start) end = vacation_start;
    const TnDiasAfastamento away = DiasAfastamento(company, contract, accrual_start, end);
    _FDiasAfast = away.DiasAfast;
    _FDiasServMilit = away.DiasServMilit;
    _FDiasLicMatern = away.DiasLicMatern;
    _FDiasLicRem = away.DiasLicRem;
    _FDiasFaltas = away.DiasFaltas;
    military_days = away.DiasServMilit;
  }

  FCodigoSind = 0;
  int contract_type = 0;
  if (company > 0 && contract > 0) {
    contract_type = VarToIntDef(PegarValorCampo("Funcionario", "CodigoTipoContr",
                                                "CodigoEmpresa = :0 and CodigoFuncContr = :1", {company, contract}),
                                0);
    FCodigoSind = PegarSindicatoFuncionario(vacation_start);
  }

  CarregarSQL(cPeriodoAquisMudarDataFinal,
              "select DataFinal, DataLimPgto, DiasJaPagos + DiasAbono Dias from PeriodoAquis where CodigoEmpresa = "
              ":CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial",
              {company, contract, accrual_start});
  TDateTime period_end;
  if (!cPeriodoAquisMudarDataFinal.IsEmpty()) {
    period_end = cPeriodoAquisMudarDataFinal["DataFinal"].AsDateTime();
    FDataFimPerAquisAlterada = period_end;
    _FDataLimPgto = cPeriodoAquisMudarDataFinal["DataLimPgto"].AsDateTime();
  }
  const TDateTime counted_to = TnPERIODOAQUIS::GetDataFinalAtual(accrual_start, period_end, vacation_start);

  // The union's way of counting twelfths, else the law's: months from the period's start, a fraction of 15 days.
  bool by_day = false;
  int basis = kMonthBasis;
  int threshold = kDayThreshold;
  if (FCodigoSind > 0 && contract_type > 0) {
    TDataSet convention = ExecutarSQL("Convencao01", {FCodigoSind, vacation_start});
    TDataSet type = ExecutarSQL("TipoContrato03", {contract_type});
    if (!convention.IsEmpty() && !type.IsEmpty()) {
      by_day = type["ProporcCalculoFeriasDia"].AsString() == "1";
      basis = convention["ContrPerAquis"].AsInteger();
      threshold = convention["DiasAvoFerias"].AsInteger();
    }
  }
  _FAvosFerias =
      CalcularAvosFerias(accrual_start, counted_to, basis, threshold, company, contract, by_day, 0, military_days);
  const double earned = by_day ? _FAvosFerias / kDiasPorMesFerias : _FAvosFerias;

  const TnDiasDireitoFerias right = DiasDirFerias(company, contract, _FDiasFaltas, accrual_start);
  FDiasDireitoTotal = right.DiasDireito != 0 ? right.DiasDireito : right.MaxDiasFerias;
  _FDiasDireito = PegarDiasDireitoFerias(right, earned);
  if (_FDiasDireito > right.DiasDireito) _FDiasDireito = RoundValor(right.DiasDireito, 2);
  _FDiasSaldo = _FDiasDireito - _FDiasJaPagos - _FDiasAbonoJaPagos;

  EdEnabledField("DATARETORNOFERIAS", Campo("DIASFERIAS").AsFloat() > 0);
  ConfigurarDescontosSindicais();
  ConfigurarDescontoVales();
  ConfigurarConcessaoAbono();
}
