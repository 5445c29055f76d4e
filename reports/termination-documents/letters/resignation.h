// What the resignation letters share: the time mask of their payment line, and the print of one letter per row that
// leaves the payment date as it found it.
#pragma once

#include <functional>

#include "host/host.h"

namespace notice {

inline constexpr char kResignationTimeMask[] = "THM;AL;ER;FCH;MP(HH:NN)";

// Prints a letter for each row after `prepare` has written its body into pTexto, with the payment's date and time.
// After the last row, pDataPgto is " " again, so that the next print from the same screen finds it unfilled.
void PrintResignationLetters(const TkolBaseDll& letter, const std::function<void()>& prepare);

}  // namespace notice
