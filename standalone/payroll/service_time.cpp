/*
 * Measures a contract's service in days and in months and finds its current union; the month count
 * builds on the day count, so a dismissal cuts both short.
 */
#include "host/payrollbaselib/service_time.h"

#include <algorithm>

#include "host/baselib/sql.h"

int CalcularTempoServicoEmDias(int company, int contract, TDateTime first, TDateTime last) {
  if (first.IsZero() || last.IsZero()) return 0;
  const Variant dismissal = PegarValorCampo(
      "FuncContrato", "DataDem", "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato", {company, contract});
  // The earlier date wins, so a dismissal after `last` never lengthens the period.
  if (!dismissal.IsNull()) last = std::min(DateOf(last), DateOf(dismissal.AsDateTime()));
  // Both ends count: 1 to 10 March gives 10 days.
  const double days = DateOf(last) - DateOf(first) + 1;
  return days > 0 ? static_cast<int>(days) : 0;
}

int CalcularTempoServico(int company, int contract, TDateTime first, TDateTime last) {
  const int days = CalcularTempoServicoEmDias(company, contract, first, last);
  if (days == 0) return 0;
  // The day after the last one served completes the month that ends on it.
  return TimeStampDiff(kIntervalMonth, DateOf(first), IncDay(DateOf(first), days));
}

int BuscarCodigoSindicatoFuncionarioAtual(int company, int contract) {
  // The latest row begun by today wins; one with a future start is ignored.
  const Variant union_code =
      PegarValorCampo("FuncSindicato", "CodigoSind",
                      "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial <= :pHoje "
                      "order by DataInicial desc limit 1",
                      {company, contract, Date()});
  return union_code.IsNull() ? 0 : union_code.AsInteger();
}
