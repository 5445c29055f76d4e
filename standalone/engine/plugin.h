// The two exports of a plug-in's library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "host/reportlib/base_dll.h"

namespace standalone {

struct Plugin {
  std::function<void(std::int32_t report_handle)> imprimir;
  // Makes an instance of the class that `ClassDll` answers.
  std::function<std::unique_ptr<TkolBaseDll>(TkolReport& report)> create;
};

// Raises when the file is missing or is no plug-in. A library is never unloaded, since an exception that it raised may
// outlive the print.
Plugin LoadPlugin(const std::filesystem::path& file);

}  // namespace standalone
