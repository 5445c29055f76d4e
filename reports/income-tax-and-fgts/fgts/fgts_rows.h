// What the FGTS reports read of a row of the debits' shares (fgts-debits.toml).
#pragma once

#include "host/host.h"

// TipoFGTS 1 and 5 are the month's pay; any other kind is the 13th salary.
inline bool IsMonthlyDeposit(int kind) { return kind == 1 || kind == 5; }

// The row's amount due: the deposit and what the guide collects beside it.
inline double DueOf(const TDataSet& row) { return row["ValorDevido"].AsFloat() + row["ValorAdicDevido"].AsFloat(); }

// Whether anything was collected against the row; its whole amount then counts as collected. Null reads as 0.
inline bool IsCredited(const TDataSet& row) { return row["ValorCredito"].AsFloat() > 0; }

// The money and percentage masks of the collection summaries.
inline constexpr char kFgtsAmountMask[] = "TR(11,2);AR;ED;FJD,SL,SM;MP(99.999.999.99Z,ZZ)";
inline constexpr char kFgtsPercentMask[] = "TR(6,2);AR;ED;FJD,SL,SM;MP(999.99Z,ZZ)";
inline constexpr char kFgtsPercent13Mask[] = "TR(3,2);AR;ED;FJD,SL,SM;MP(99Z,ZZ)";
