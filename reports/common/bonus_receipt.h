// The receipts of a bonus paid by voucher, of the payments' and the vacation's alike: the amount and the days in
// words, and the last day of the bonus.
#pragma once

#include "host/host.h"

// Writes pValorExtenso, the amount in words, and pPremio, the bonus's days in words. A bonus whose days are not
// recorded (none, or 0) has no days, nor a last day: both are left blank, to be written by hand.
void WriteBonusWords(const TkolBaseDll& report, double amount, int days);

// Prints `section` `copies` times for each row of the main query (ValorLiquido, NumeroParcela, DataVale), with the
// words and pDataPremio, the last of its days from DataVale on.
void PrintBonusReceipts(const TkolBaseDll& report, int copies, int section);
