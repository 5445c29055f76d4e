// The base of the vacation-receipt module, and the job-stability history that a receipt keeps after the vacation.
#pragma once

#include <string>
#include <string_view>

#include "host/baselib/client_data_module.h"

// The base of the vacation-receipt module: its messages and the flag of planned vacations being calculated.
class TdmVacationReceiptBase : public TnDMClientDataSet {
 public:
  TdmVacationReceiptBase() : TdmVacationReceiptBase("nPyxDMReciboFeriasBase") {}

  // Adds the module's menu action when `modules` holds module 2.
  static void GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules);
  static std::string PegarVerificaSelecao() { return {}; }

  // A warning for the user; none while planned vacations are calculated, unattended or in test mode.
  void MostrarAviso(std::string_view text) const;
  void AvisarReciboBaixado() const;
  void AvisarCalculosPosteriores() const;

  bool FCalculandoProgramadas = false;

 protected:
  explicit TdmVacationReceiptBase(std::string component_name);
};

// A module of a history by start date, whose selection from a date on also keeps the row valid on that date.
class TdmStartDateDataSet : public TnDMClientDataSet {
 protected:
  using TnDMClientDataSet::TnDMClientDataSet;
  void PrepararSQL() override;
};

// The job-stability history of a contract (FuncEstabil).
class TdmEmployeeStability final : public TdmStartDateDataSet {
 public:
  TdmEmployeeStability();

  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL"; }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;DataDem_MAIORIGUAL;DataInicial_MAIORIGUAL"; }
  static bool PegarTipoObjeto() { return true; }
  static void GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules);

  void ValidarDado() override;
  void ConfigurarCampo(std::string_view field) override;
  void DoBeforePost() override;
};
