// The data module that reads the calculated events of one payroll.
#pragma once

#include "host/baselib/data_module.h"

// Created by its class name. Its parameters are texts:
//   pCodigoEmpresa, pCodigoPerCalculo       The active company and one of its periods. Every other company contributes
//                                           its periods of the same competence and type.
//   pCodigoGrupoProc, pCodigoEmpresaFiltro  The processing group (0 or blank for none) and a selection of companies.
//   pCodigoFuncContr                        A selection of contracts; blank for all.
//   pUtilizaRateio                          "1" splits each event by allocation key.
class TnPyxDPCalculoEventoRateio : public TnDMPrismParam {
 public:
  // One row for each event of a contract and period, total events included, in no promised order: CodigoEmpresa,
  // CodigoFuncContr, CodigoPerCalculo, CodigoEvento, CodigoEstab, ClassifOrgan, ValorEvento, BaseEvento, ReferEvento,
  // TipoEvento, DescrEvento, CodigoEstrut, CodigoProced, ReferEventoEv, the kind of the reference, and IncideINSS.
  //
  // When split, an allocated event has a row for each key (CodigoOutEmp, CodigoCentroCusto, CodigoProfTipoAula, any of
  // them null when the key has none) with its share in ValorEventoRateio, BaseEventoRateio and ReferEventoRateio, the
  // whole staying in ValorEvento, BaseEvento and ReferEvento. An event that is not allocated has a null key and all of
  // it. The shares are those that the payroll stored: where they fall short of the whole, so do the rows.
  static constexpr char kLines[] = "cdsDados";

  // One row for each employee, indexed on its first three columns: CodigoEmpresa, CodigoEstab, CodigoFuncContr, and the
  // numbers of earning and of deduction lines, NumeroProventos and NumeroDescontos.
  static constexpr char kLineCounts[] = "cdsNumeroEventosFunc";

 protected:
  using TnDMPrismParam::TnDMPrismParam;
};
