// The calculation of the current receipt from its screen, and the receipt's later instalments that forbid it.
#include "host/host.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kCollectiveReceipt = 2;
constexpr int kThirdApart = 2;    // the ordinal of a receipt that pays the third apart
constexpr int kLaterPayroll = 1;  // the vacation falls into a monthly payroll that must be calculated again

// Sets the connection's control off for a scope, and back as it was at its end.
class ConnectionControlOff {
 public:
  ConnectionControlOff() { ControleConexao(false); }
  ConnectionControlOff(const ConnectionControlOff&) = delete;
  ConnectionControlOff& operator=(const ConnectionControlOff&) = delete;
  ~ConnectionControlOff() { ControleConexao(previous_); }

 private:
  bool previous_ = ControleConexao();
};

}  // namespace

void TdmVacationReceipt::CarregarRecibosParcelados() {
  CarregarSQL(FCursorReciboFeriasParcelado,
              "select RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias, RF.DataPgto, "
              "RF.SeqReciboFerias from ReciboFerias RF where RF.CodigoEmpresa = :pCodigoEmpresa and "
              "RF.CodigoFuncContr = :pCodigoFuncContr and RF.DataInicial = :pDataInicial and RF.DataInicialFerias = "
              ":DataInicialFerias and RF.seqreciboferias > 1 and Coalesce(RF.PERCENTUALRECIBOFERIAS, 0) > 0 order by "
              "RF.SeqReciboFerias",
              {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
               Campo("DATAINICIALFERIAS").Value()});
}

void TdmVacationReceipt::ExecutarCalculo() {
  DesabilitarAcoes();
  struct Enable {
    TdmVacationReceipt& module;
    ~Enable() { module.HabilitarAcoes(); }
  } enable{*this};
  if (ConfirmarAvisoPrevio()) Calcular();
}

void TdmVacationReceipt::Calcular() {
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  const TDateTime payment = Campo("DATAPGTO").AsDateTime();
  const int sequence = Campo("SEQRECIBOFERIAS").AsInteger();
  ValidarPeriodosApuracaoAbertos(company, start, payment);
  ValidarRecalculoParcelado();
  if (sequence == 2 && Campo("TIPORECIBO").AsInteger() == kThirdApart && Campo("PERCENTUALRECIBOFERIAS").IsNull()) {
    nMessageDlg(
        "Este recibo de 1/3 de férias é originário do cálculo de férias coletivas, diante disso não pode ser "
        "recalculado.",
        {"Ok"});
    throw EAbort();
  }
  const ConnectionControlOff control;
  GravarUmTerco();
  if (company == 0 || start.IsZero() || Campo("DATAFINALFERIAS").IsNull() || Campo("CODIGOFUNCCONTR").IsNull()) {
    return;
  }
  DesabilitarAcoes();
  // Whatever happens, the actions come back and the monthly payroll's re-run is dropped.
  struct Enable {
    TdmVacationReceipt& module;
    ~Enable() {
      module.HabilitarAcoes();
      module.FCalculoNormal.reset();
    }
  } enable{*this};
  if (!ModoTeste() && ClassificarPeriodoCalculo() == kLaterPayroll) PrepararCalculoNormal();

  TCalculoFolha calculation;
  calculation.SetTipoCalculo(Campo("TIPORECIBO").AsInteger() == kCollectiveReceipt ? kCalculoFeriasColetivas
                                                                                   : kCalculoFerias);
  calculation.SetOpcao(1, true);
  calculation.SetCompetencia(StartOfTheMonth(start));
  calculation.SetDataInicial(start);
  calculation.SetDataFinal(Campo("DATAFINALFERIAS").AsDateTime());
  calculation.SetDataPgto(payment);
  calculation.SetEmpresas(Campo("CODIGOEMPRESA").AsString());
  calculation.SetFuncionarios(Campo("CODIGOFUNCCONTR").AsString());
  calculation.SetSeqReciboFerias(sequence);
  calculation.SetOpcao(2, true);
  calculation.SetDataPgtoDireito(payment);
  calculation.SetOpcao(5, FCalculandoProgramadas || FCalculoNormal != nullptr);
  calculation.SetDescricao("Férias");
  calculation.SetOpcao(3, false);
  calculation.SetOpcao(6, false);
  calculation.SetOpcao(4, true);
  calculation.ExecutarCalculo();
  if (!EhExecutorJobs() && !EhCloud()) calculation.Avisos().Listar();
  if (FCalculoNormal) {
    FCalculoNormal->SetOpcao(6, true);
    ExecutarCalculoNormal();
    if (!EhCloud()) {
      for (const char* module : {"TnPyxDMCalculoEvento", "TnPyxDMCalculoRateio"})
        AtualizarDM(module, "_FichaFin", company);
    }
  }
  // What the calculation wrote is read again by the modules that others hold of it.
  if (!EhCloud()) {
    AtualizarDM("TdmVacationEvents", "AreaTrabalho", company);
    AtualizarDM("TnPyxDMFeriasEventoProf", "AreaTrabalho", company);
    for (const char* module :
         {"TnPyxDCFeriasEvento", "TnPyxDMVale", "TnPyxDCVale", "TnPyxDMValeParcela", "TnPyxDCValeParcela"}) {
      AtualizarDM(module, "", company);
    }
  }
  AtualizarEventosAreaTrabalho();
}
