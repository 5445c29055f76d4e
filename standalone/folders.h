// Where the host finds what it reads at run time. Everything lies in the build folder, beside the host's library.
#pragma once

#include <filesystem>

namespace standalone {

// The built plug-ins: rptName.so.
std::filesystem::path PluginsFolder();

// The reports: <family>/rptName/definition.toml, and the definitions that they include.
std::filesystem::path ReportsFolder();

// The SQL: schema/, statements/ and demo/.
std::filesystem::path DatabaseFolder();

// The build folder itself, which also keeps the demo databases.
std::filesystem::path BuildFolder();

}  // namespace standalone
