// The sections of the termination statement and of the analytic summaries, and the codes that they know.
#pragma once

#include "host/payrollcalclib/termination_rubric.h"

namespace termination {

// Sections. The statement prints them all; the summaries only the event headings and totals (30), the lines of
// events not listed on the HomologNet form (10) and the blocks that follow the events.
inline constexpr int kEmployeeHeader = 8;        // The employer, the employee, the termination and the headings.
inline constexpr int kClassificationHeader = 9;  // The caption of a group of lines: EtqClassifica.
inline constexpr int kEventLine = 10;            // C4 code, C5 description, C0 base, C1 reference, C2, C3 values.
inline constexpr int kTotals = 11;               // C1 earnings, C2 deductions, C3 net, C0 thirty days' pay.
inline constexpr int kSalaryLine = 12;           // Under each page header: C1 salary, C2 hour value, C3 hours.
inline constexpr int kSubtotal = 18;             // C2 and C3 of a group.
inline constexpr int kSummaryTotals = 36;        // The summaries' totals: C1 earnings, C2 deductions, C3 net.
inline constexpr int kKeepTogetherTail = 21;     // Kept with every guarded section: a line of room.
inline constexpr int kBlockTitle = 22;           // C0 as a title.
inline constexpr int kBlockTitleEnd = 23;        // A rule that closes a title.
inline constexpr int kLessonTypeCaption = 29;    // C0: a lesson type, with its hour value.
inline constexpr int kEventHeading = 30;         // C0 event code, C1 description, C2 and C3 of an event's total.
inline constexpr int kFgtsTitle = 31;            // pDescrecisaoFGTS.
inline constexpr int kFgtsLine = 32;             // FGTS4 code, FGTS5 description, FGTS0 base, FGTS1 rate, FGTS2 value.
inline constexpr int kFgtsEventsTotal = 33;      // FGTS2.
inline constexpr int kFgtsTotals = 34;           // FGTS0 gross and FGTS1 net with the FGTS.
inline constexpr int kLaterReceiptsNote = 35;    // C0.

// Events from this code up are totals, never lines.
inline constexpr int kFirstTotalEvent = 5000;
inline constexpr int kEventSalarioBase = 5002;
inline constexpr int kEventLiquido = 5020;
inline constexpr int kEventProventos = 5021;
inline constexpr int kEventVantagens = 5022;
inline constexpr int kEventDescontos = 5023;

// Groups that are never listed: termination classification 17 (the totals) and termination field 1.
inline constexpr int kClassificationNotListed = 17;
inline constexpr int kFieldNotListed = 1;
// Classifications whose lines show their base.
inline constexpr int kFirstClassificationWithBase = 13;
inline constexpr int kLastClassificationWithBase = 16;
// The simulated termination's FGTS events.
inline constexpr int kClassificationFgts = 15;

// The HomologNet blocks: earnings from 30050 to 30099 and deductions from 30100 to 30150; a rubric is the code less
// 30000.
inline constexpr int kHomolognetBase = kBaseCodigoHomolognet;
inline constexpr int kFirstEarningCode = kPrimeiroCodigoRubrica;
inline constexpr int kLastEarningCode = 30099;
inline constexpr int kFirstDeductionCode = 30100;
inline constexpr int kLastDeductionCode = 30150;

}  // namespace termination
