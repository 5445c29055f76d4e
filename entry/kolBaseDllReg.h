// The entry of a plug-in: compiled into every library, it holds the library's report class and its two exports.
#pragma once

#include <cstdint>
#include <memory>

#include "host/reportlib/base_dll.h"

extern "C" {

// Prints the report that the handle stands for, with a new instance of the library's class. Raises when the handle is
// not a report's or no class is registered; what the instance raises passes unchanged, after it has been destroyed.
[[gnu::visibility("default")]] void Imprimir(std::int32_t report_handle);

// The library's report class, with which the host makes the instance of its parameter screen; none until registered.
[[gnu::visibility("default")]] TkolBaseDllClass ClassDll();
}

// Written once, while the library loads.
extern TkolBaseDllClass FClassDll;

// Names the library's report class. It stands once in a plug-in, at the end of its main source file.
#define REGISTER_REPORT(Class)                                  \
  [[maybe_unused]] static const TkolBaseDllClass kReportClass = \
      FClassDll = [](TkolReport& report) -> std::unique_ptr<TkolBaseDll> { return std::make_unique<Class>(report); };
