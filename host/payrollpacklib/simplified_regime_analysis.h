// The figures of the companies in the simplified tax regime, month by month: what their calculated payrolls bore in
// contribution salaries, INSS and FGTS, and the FGTS fines of their terminations.
#pragma once

#include "host/baselib/data_module.h"

// Created by its class name, "TnpyxDPAnaliseSuperSimples". Its parameters:
//   CompetInicial, CompetFinal   The competences, as dates (SetAsDate); any day of a month stands for the month.
//   CodigoGrupoProc              A processing group; blank or 0 for none.
//   CodigoEmpresa, CodigoEstab   Selections of companies and of establishments, as "1;3..5"; blank for all.
//   Ordenacao                    "1" orders by the company's name and the establishment's short name, anything else by
//                                their codes; the months of an establishment follow each other.
//
// A company counts in the months in which its option in force on the first day has a size class of the simplified
// regime (VCfgEmpresaOpcao.SimplesNacional). The figures of an establishment and month add up the stored taxes of every
// calculation of the month (ImpostoCalculo, the figures that are due) and the FGTS fines (98.01.10) of the terminations
// dated in it, under the establishment in which the contract then worked.
//
// After Processar (or Executar) the parameters pRefer and pRefer2 hold the handles (THandle) of its two datasets, which
// it owns and keeps until it runs again or is destroyed:
//   pRefer    One row for each establishment and month with any figure: CodigoEmpresa, CodigoEstab, Compet,
//             SalContrib (the contribution salaries of employees and directors, month and 13th salary), ValorINSS (all
//             of their INSS: the insured's, the employer's and that of other entities), ValorTerc (other entities),
//             ValorEmpresa (the employer's share: its part, RAT with the FAP, the surcharges and that on directors),
//             ValorFGTS (the month's and the 13th salary's deposits) and ValorFGTSMultaRescisao.
//   pRefer2   The selected establishments, keyed by CodigoEmpresa and CodigoEstab: NomeEmpresa, ApelidoEstab,
//             DataInicioAtiv and DataEncerAtiv, which is 31/12/2100 for one still active.
class TnpyxDPAnaliseSuperSimples : public TnDMPrismParam {
 protected:
  using TnDMPrismParam::TnDMPrismParam;
};
