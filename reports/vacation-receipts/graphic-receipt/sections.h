// The sections of the graphic vacation receipt and the codes that it knows.
#pragma once

#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"

inline constexpr int kHeader = 8;
inline constexpr int kColumnHeadings = 9;
inline constexpr int kEventLine = 10;
inline constexpr int kFooter = 11;
inline constexpr int kBlankLine = 12;
inline constexpr int kDetailLine = 13;
inline constexpr int kDaysNotCountedTitle = 14;  // Also closes a simulation's page that a receipt overflows.
inline constexpr int kDaysNotCounted = 15;

inline constexpr int kIntern = 5;  // CodigoTipoContr

inline constexpr char kMaskedTotal[] = "********";
inline constexpr char kContinued[] = "Continua na próxima página";
inline constexpr char kDaysMask[] = "TR(4,2);AR;ED;FSM,JD;MP(9Z,ZZ)";
