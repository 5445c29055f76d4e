// The calculated events of a vacation receipt (FeriasEvento), shown under the receipt with the totals of the receipt:
// the income-tax and INSS bases, earnings, deductions and net.
#pragma once

#include <string>
#include <string_view>

#include "host/baselib/client_data_module.h"

class TdmVacationEvents final : public TnDMClientDataSet {
 public:
  TdmVacationEvents();
  ~TdmVacationEvents() override;

  std::string ChavePrimaria() const override {
    return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTO";
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  static bool PegarTipoObjeto() { return true; }
  static void GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules);

  void ValidarDado() override;
  void ConfigurarAutoValor(std::string_view field) override;
  void DoBeforeOpen() override;
  void DoAfterOpen() override;
  void DoAfterInsert() override;
  // Shows the receipt's events under the master's current receipt, and follows it as it moves.
  void DepoisConfigurar() override;
  // Gives the master its own after-scroll handler back.
  void DoFormDestroy() override;
  void Refresh() override;

  // Adds up the totals of all the rows, then lists only the events below 5000 with an amount.
  void LoadValues(TnClientDataSet& rows);
  void DataSetScroll(TnClientDataSet& master);
  // The five totals of a receipt, joined by ";": base IRRF, base INSS, earnings, deductions, net.
  std::string GetValoresTotalizadoresCloudAjax(int company, int contract, TDateTime accrual_start,
                                               TDateTime vacation_start, int sequence);

  // The web client's lookup of an event's `result_field` (";" between several) for the current row of `dataset`, by
  // its `key_field`: read from the events' consultation module, else from its table; null when not found. A lookup
  // that cannot run is shown as a warning, and answers null.
  Variant EdFindValueDataSetLookupCloud(TnClientDataSet& dataset, std::string_view key_field,
                                        std::string_view result_field);

  // The totals as the panel shows them, "#,##0.00".
  std::string FEdtIRRF, FEdtINSS, FEdtProventos, FEdtDescontos, FEdtLiquido;

 private:
  void CalcularCampos();
  void RestoreMasterHandler();

  TCreated<TnDMClientDataSet> FLookupEventos;  // the consultation module of the web client's lookups, made once
  TnClientDataSet* hooked_master_ = nullptr;
  TnClientDataSet::Event FDataSetEvent;  // the master's own after-scroll handler
};
