// Display masks, hours and the registration numbers of a payroll.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/variant.h"

inline constexpr char kAmountMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";  // 1.234,50
inline constexpr char kUngroupedMask[] = "TR(11,2);AR;ED;FSM,JD;MP(9999999999Z,ZZ)";  // 1234,50
inline constexpr char kPercentMask[] = "TR(3,2);AR;ED;FJD,SL,SM;MP(99Z,ZZ)";          // 7,50
inline constexpr char kMonthYearMask[] = "TD;FJT,SL,PL;MP(MM/CCYY);CDT=/";            // 03/2023
inline constexpr char kTimeOfDayMask[] = "THM;AL;EL;MP(HH:NN)";                       // 480 minutes: 08:00
inline constexpr char kDurationMask[] = "THM;AL;ER;MP(HHH:NN)";                       // 440 minutes: 7:20
inline constexpr char kCentesimalDurationMask[] = "THM;AL;EL;FCH;MP(HHH:NN)";         // 440 minutes: 7:33
inline constexpr char kCpfMask[] = "TI(11);AR;EL;FFE;MP(ZZZ.ZZZ.ZZZ-ZZ)";             // 012.345.678-90
inline constexpr char kPisMask[] = "TI(11);AR;EL;FFE;MP(ZZZ.ZZZZZ.ZZ.Z)";             // 012.34567.89.0

// Shows a number, a date or the text of either (even if already formatted) by a mask. It never pads and never cuts
// digits. Of the mask's ";" clauses only three count: the type (TR number, TD date, THM minutes, otherwise digits),
// the picture in MP(...), where Z is a digit always shown and 9 one shown when significant, and FCH, for durations in
// hundredths of an hour. A bare picture such as "000.000.000-00" is a mask too. A blank text gives ""; null is 0 for
// numbers and minutes, and gives "" for dates and digits.
std::string nFormatStr(std::string_view mask, const Variant& value);

// The value's digits in a picture in which every 9 is a digit, zero-filled: "999.99999.99.9" gives "012.34567.89.0".
std::string nMaskDoFormatText(std::string_view picture, const Variant& value);

// Minutes as hours, which never wrap. `centesimal` is the company's setting: "1" or "True" shows hundredths of an hour.
// The hours have at least as many digits as `hourPattern`: (930, "0", "000") gives "015:30", (90, "1", "0") "1:50".
// A pattern of more than three digits only makes room for totals, and fills nothing: (930, "0", "000000") is "15:30".
std::string FormatTime(double minutes, std::string_view centesimal, std::string_view hourPattern);

// Minutes by a pattern: %h, %hh and %hhh are hours of at least that many digits, %mm the minutes or, when centesimal,
// hundredths. (450, "%hh:%mm") gives "07:30". The Def form answers the default for null or a value that is no number.
std::string ConverteMinutoEmHoraStr(double minutes, std::string_view pattern, bool centesimal = false);
std::string ConverteMinutoEmHoraStrDef(const Variant& minutes, std::string_view pattern, bool centesimal,
                                       std::string_view fallback);

// The kinds of federal registration. The column TipoInscr numbers them differently, from 1.
enum class TnTipoInscricao { Cpf = 0, Cnpj = 1, Cei = 2 };

// The text's digits, zero-filled, as "000.000.000-00", "00.000.000/0000-00" or "00.000.00000/00"; "" without digits.
std::string FormatarInscrFederal(TnTipoInscricao kind, std::string_view text);

// "(48) 3333-4444" or "(48) 99999-4444". A blank or zero area code is left out; a blank or zero number gives "".
std::string FormatarDddFone(std::string_view areaCode, std::string_view number);

// The first `depth` groups of a dotted classification: ("01.02.03", 2) gives "01.02". A shorter code comes back whole,
// as does any code for a depth below 1.
std::string PontoIdenta(std::string_view classification, int depth);
