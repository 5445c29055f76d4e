/*
 * Spells the amount in reais and the count of days, each with its singular and plural noun, into
 * two report values.
 */
#include "reports/payments-and-benefits/bonus-receipt/bonus_receipt.h"

void WriteBonusWords(const TkolBaseDll& report, double amount, int days) {
  report.SetValues("pValorExtenso", ValorPorExtenso(amount, "real", "reais"));
  report.SetValues("pPremio", ValorPorExtenso(days, "dia", "dias"));
}
