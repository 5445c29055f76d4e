// The payroll's charges of each company and establishment in a period: what its calculations stored of INSS, FGTS,
// income tax and PIS, and what it owes its unions.
#pragma once

#include "host/baselib/data_module.h"

// Created by its class name, "TnPyxDPImpostosPorEmpresa". Its parameters, all texts:
//   pDataInicial, pDataFinal   The period, "dd/mm/yyyy"; the calculations of the competences that begin in it count.
//   pEmpresas                  A selection of companies, "1;3..5"; blank for all.
//   pCodigoGrupoProc           A processing group; blank or 0 for none.
//   pListarTodasEmpresas       "1" lists every selected establishment, also one without any figure.
//   pConsiderarFGTS_GRRF       "1" adds the FGTS that the terminations dated in the period collect by their own guide:
//                              the previous month's deposit, that of the notice and the fine, as each termination
//                              stored them.
//   pConsiderarTiposGPS        The kinds of GPS whose INSS counts, "1;2": 1 the month's (guides of every type but 2, 6
//                              and 11), 2 the 13th salary's (guides of types 2 and 6); blank for both.
//
// After Processar (or Executar) the dataset "ncdsRelatorio" holds one row for each establishment, in the order of the
// companies' and establishments' codes: CodigoEmpresa, NomeEmpresa, CodigoEstab, NomeEstab, and the amounts, which
// show as "#,##0.00": GPS (for each kind, what the establishment's stored guides of the competence collect, those of a
// supplier's retention left out; without a guide of that kind, the INSS of the insured, of the employer and of other
// entities that the calculations stored, less the family allowance and maternity pay that the employer recovers), FGTS
// (the month's and the 13th salary's deposits), IRRF (the income tax withheld in the calculations, events of the
// structure 98.03), PIS (on the payroll) and SIND (the union debits of the competences). The INSS, FGTS and PIS are
// those of ImpostoCalculo that are due (ComProcesso 1), under the establishment that each row names.
class TnPyxDPImpostosPorEmpresa : public TnDMPrismParam {
 protected:
  using TnDMPrismParam::TnDMPrismParam;
};
