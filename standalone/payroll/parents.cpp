/*
 * Looks up the names of a contract's father and mother through the person it belongs to; an
 * unknown contract gives a default TPaiMae.
 */
#include "host/payrollbaselib/parents.h"

#include "host/baselib/sql.h"

TPaiMae PegarPaiMae(int company, int contract) {
  TDataSet person = ExecutarSQL(
      "select P.NomePai, P.NomeMae from FuncContrato C join FuncPessoa P on P.CodigoFuncPessoa = C.CodigoFuncPessoa "
      "where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr",
      {company, contract});
  if (person.IsEmpty()) return {};
  return {.pai = person["NomePai"].AsString(), .mae = person["NomeMae"].AsString()};
}
