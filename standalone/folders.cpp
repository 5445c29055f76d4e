/*
 * Finds the build folder from the loaded library that holds this code, and the other folders from
 * there.
 */
#include "standalone/folders.h"

#include <dlfcn.h>

namespace standalone {

std::filesystem::path BuildFolder() {
  static const char in_this_library = 0;
  static const std::filesystem::path folder = [] {
    Dl_info library{};
    dladdr(&in_this_library, &library);
    // A library at /b/lib/x.so gives /b: the first parent drops the file, the second its folder.
    return std::filesystem::canonical(library.dli_fname).parent_path().parent_path();
  }();
  return folder;
}

std::filesystem::path PluginsFolder() { return BuildFolder() / "plugins"; }
std::filesystem::path ReportsFolder() { return BuildFolder() / "share" / "reports"; }
std::filesystem::path DatabaseFolder() { return BuildFolder() / "share" / "database"; }

}  // namespace standalone
