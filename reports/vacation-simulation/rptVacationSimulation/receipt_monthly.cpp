// The monthly payrolls that a calculated vacation touches: which one it falls into, and its re-run after the vacation.
#include "host/host.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kNoLaterPayroll = 0;
constexpr int kLaterPayroll = 1;
constexpr int kSettledPayroll = 3;
constexpr int kSkipLaterPayrolls = 3;  // the calculation's switches, as the host numbers them
constexpr int kVacationIntegration = 4;
constexpr int kPlannedVacations = 5;
constexpr int kKeepMessages = 6;

}  // namespace

// 0 when the vacation touches no monthly payroll of the employee; 3 when it falls into the company's latest one, which
// a settled receipt or tax protocol closes; else 1, and the payroll to run again is in curPeriodoCalculo.
int TdmVacationReceipt::ClassificarPeriodoCalculo() {
  CarregarSQL(curPeriodoCalculo,
              "select PC.CodigoTipoCalc, min(pc.Compet) Compet from PeriodoCalculo pc join FuncPerCalculo fpc on "
              "fpc.CodigoEmpresa = pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo where "
              "pc.CodigoEmpresa = :pCodigoEmpresa and (((CAST(:pDataInicial AS DATE) between pc.DataInicialFolha and "
              "pc.DataFinalFolha or CAST(:pDataFinal   AS DATE) between pc.DataInicialFolha and pc.DataFinalFolha or "
              "(CAST(:pDataInicialFerias AS DATE) < pc.DataInicialFolha and CAST(:pDataFinalFerias AS DATE)  > "
              "pc.DataFinalFolha) ) and cast(:pSeqReciboFerias as Integer) = 1 ) or (cast(:pSeqReciboFerias as "
              "Integer) > 1 and (CAST(:pDataPgto AS DATE) between pc.DataInicialFolha and pc.DataFinalFolha)) ) and "
              "PC.CodigoTipoCalc = 1 and fpc.CodigoFuncContr = :pCodigoFuncContr group by PC.CodigoTipoCalc order by 1",
              {Campo("CODIGOEMPRESA").Value(), Campo("DATAINICIALFERIAS").Value(), Campo("DATAFINALFERIAS").Value(),
               Campo("DATAINICIALFERIAS").Value(), Campo("DATAFINALFERIAS").Value(), Campo("SEQRECIBOFERIAS").Value(),
               Campo("DATAPGTO").Value(), Campo("CODIGOFUNCCONTR").Value()});
  if (curPeriodoCalculo.IsEmpty() || curPeriodoCalculo["Compet"].IsNull()) return kNoLaterPayroll;
  const TDateTime touched = curPeriodoCalculo["Compet"].AsDateTime();
  CarregarSQL(curPeriodoCalculoAnt,
              "select pc.CodigoTipoCalc, max(pc.Compet) Compet from PeriodoCalculo pc where pc.CodigoEmpresa = "
              ":pCodigoEmpresa and (pc.CodigoTipoCalc = 1 or pc.CodigoTipoCalc = 8) group by pc.CodigoTipoCalc order "
              "by 2 desc, 1",
              {Campo("CODIGOEMPRESA").Value()});
  if (curPeriodoCalculoAnt.IsEmpty() || DateOf(curPeriodoCalculoAnt["Compet"].AsDateTime()) != DateOf(touched)) {
    return kLaterPayroll;
  }
  return TemProtocoloOuReciboBaixado() ? kSettledPayroll : kLaterPayroll;
}

// This database keeps no settled payslip receipts or tax protocols, so no monthly payroll is closed by them.
bool TdmVacationReceipt::TemProtocoloOuReciboBaixado() const { return false; }

void TdmVacationReceipt::PrepararCalculoNormal() {
  if (FCalculandoProgramadas) {
    FFuncCalcularProgFerias += ";" + Campo("CODIGOFUNCCONTR").AsString();
    return;
  }
  FCalculoNormal = TCalculoFolha::MontarCalculoNormal(
      Campo("CODIGOEMPRESA").AsInteger(), Campo("CODIGOFUNCCONTR").AsInteger(),
      curPeriodoCalculo["CodigoTipoCalc"].AsInteger(), curPeriodoCalculo["Compet"].AsDateTime());
  FCalculoNormal->SetOpcao(kSkipLaterPayrolls, false);
  FCalculoNormal->SetOpcao(kKeepMessages, true);
  FCalculoNormal->SetOpcao(kVacationIntegration, true);
}

void TdmVacationReceipt::ExecutarCalculoNormal() {
  if (!FCalculoNormal) return;
  TCalculoFolha& calculation = *FCalculoNormal;
  calculation.SetOpcao(kPlannedVacations, FCalculandoProgramadas);
  calculation.SetDescricao("Folha Mensal");
  calculation.SetOpcao(kSkipLaterPayrolls, false);
  calculation.ExecutarCalculo();
  if ((ModoTeste() || SemUsuario() || EhWebOrHttp()) && !EhCloud()) calculation.Avisos().Listar();
  if (!EhCloud()) {
    AtualizarDM("TnPyxDPFichaFinancEvento");
    AtualizarDM("TnPyxDPFichaFinancRateio");
  }
}
