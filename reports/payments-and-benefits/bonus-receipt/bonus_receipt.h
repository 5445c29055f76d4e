// The words of a receipt of a bonus paid by voucher: its amount and its days.
#pragma once

#include "host/host.h"

// Writes pValorExtenso, the amount in words, and pPremio, the bonus's days in words.
void WriteBonusWords(const TkolBaseDll& report, double amount, int days);
