/*
 * Works out the days of vacation that one accrual period has earned by a base date, and formats
 * day and month counts for the listings. ComputeEntitlement reads the period's row, finds the days
 * away, counts the twelfths and turns them into days through the right that the absences leave. It
 * keeps no state between calls.
 */
#include "reports/vacation-listings/accrual/entitlement.h"

#include <cmath>
#include <cstdlib>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

Entitlement ComputeEntitlement(const TDataSet& period, TDateTime base, const EntitlementRules& rules) {
  const int company = period["CodigoEmpresa"].AsInteger();
  const int contract = period["CodigoFuncContr"].AsInteger();
  const TDateTime start = period["DataInicial"].AsDateTime();
  const TDateTime end = period["DataFinal"].AsDateTime();
  const bool by_day = period["ProporcCalculoFeriasDia"].AsString() == "1";

  Entitlement entitlement;
  entitlement.away = DiasAfastamento(company, contract, start, end <= base ? end : base);

  int twelfths = 0;
  // Reads the days of military service from entitlement.away, so the days away must be worked out
  // before the first call.
  const auto count = [&](int control, int threshold) {
    const TDateTime counted_to = TnPERIODOAQUIS::GetDataFinalAtual(start, end, base);
    return CalcularAvosFerias(start, counted_to, control, threshold, company, contract, by_day, 0,
                              entitlement.away.DiasServMilit);
  };
  if (period["CodigoSind"].AsInteger() < 1) {
    twelfths = count(kAvosPorMesDoPeriodo, rules.threshold_without_union);
  } else if (start < base) {
    // With a union, a period that starts on or after the base date is not counted and keeps 0
    // twelfths.
    twelfths = count(period["ContrPerAquis"].AsInteger(), period["DiasAvoFerias"].AsInteger());
  }

  const TnDiasDireitoFerias right = DiasDirFerias(company, contract, entitlement.away.DiasFaltas, start);
  const double months = by_day ? twelfths / kDiasPorMesFerias : twelfths;
  entitlement.right = PegarDiasDireitoFerias(right, months);
  // With 30 days of right, 32.5 earned come down to 30 when the rules cap them; otherwise 32.5
  // stands.
  if (rules.capped && entitlement.right > right.DiasDireito) entitlement.right = right.DiasDireito;
  return entitlement;
}

std::string DayCount(double days) { return days == 0 ? "" : FormatFloat("###0.00", days); }

MonthsToEnd MonthsToEndOf(TDateTime base, TDateTime end) {
  MonthsToEnd result;
  // An end three months before the base date gives -3, shown as "V" and "03"; one five months
  // ahead gives 5, shown as "A" and "05".
  result.months = TimeStampDiff(kIntervalMonth, base, end);
  result.due = result.months < 1;
  result.type = result.due ? "V" : "A";
  result.count = PreencherEsquerda(IntToStr(std::abs(result.months)), 2, '0');
  return result;
}
