/*
 * Loads a report plug-in's shared library and returns its print function together with the factory
 * that ClassDll answers.
 */
#include "standalone/engine/plugin.h"

#include <dlfcn.h>

#include <string>

#include "entry/kolBaseDllReg.h"
#include "host/rtl/errors.h"

namespace standalone {

Plugin LoadPlugin(const std::filesystem::path& file) {
  // RTLD_NOW makes an unresolved function fail here instead of in mid-print; RTLD_LOCAL keeps the
  // library's symbols from libraries loaded later.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw Exception(std::string("Não foi possível carregar o plug-in: ") + dlerror());
  const auto imprimir = reinterpret_cast<decltype(&Imprimir)>(dlsym(library, "Imprimir"));
  const auto class_dll = reinterpret_cast<decltype(&ClassDll)>(dlsym(library, "ClassDll"));
  if (!imprimir || !class_dll || !class_dll()) throw Exception(file.string() + " não é um plug-in de relatório.");
  return {imprimir, class_dll()};
}

}  // namespace standalone
