/*
 * Builds a fresh instance of the registered class around the report a handle names, opens the
 * print with that instance's section list, then has it print.
 */
#include "entry/kolBaseDllReg.h"

#include <cstdio>
#include <string>

#include "host/baselib/handles.h"
#include "host/rtl/errors.h"

// Constant initialization makes this null before any dynamic initializer runs, so it cannot erase
// what REGISTER_REPORT stores from another source file.
constinit TkolBaseDllClass FClassDll = nullptr;

namespace {

std::string EightHexDigits(std::int32_t value) {
  char digits[sizeof "FFFFFFFF"];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<std::uint32_t>(value));
  return digits;
}

}  // namespace

void Imprimir(std::int32_t report_handle) {
  TkolReport* report = THandle::Find<TkolReport>(report_handle);
  if (!report) throw Exception("Erro: Endereço: " + EightHexDigits(report_handle) + " nao é de relatório.");
  if (!FClassDll) throw Exception("FClassDll está nil.");

  const std::unique_ptr<TkolBaseDll> instance = FClassDll(*report);
  report->BeginPrint(instance->CriarListaSectionsParaZebrar());
  instance->ImprimirInterno();
}

TkolBaseDllClass ClassDll() { return FClassDll; }
