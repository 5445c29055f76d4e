/*
 * Tries a section print up to three times, runs the change rules of those named parameters that
 * ParamUnCheck finds, and prints a report that the caller has created.
 */
#include "host/reportlib/base_dll.h"

#include "host/baselib/data_module.h"

bool TkolBaseDll::RepPrintSectionWithRetry(int section) const {
  constexpr int kMostCalls = 3;
  for (int call = 0; call < kMostCalls; ++call) {
    if (RepPrintSection(section)) return true;
  }
  return false;
}

void TkolBaseDll::ApplyChangeRules(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (TkevParamItem* item = ParamUnCheck(name)) DoParamChange(*item);
  }
}

void TkolBaseDll::RepInterno(TnDMReport& created) const { created.Print(); }
