// The named statements: one file each, statements/<Name>.sql in the database folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace standalone {

// Whether the text is a single word, and so cannot be SQL.
bool IsStatementName(std::string_view text);

// The statement without its description and final semicolon. Case is ignored; an unknown name raises EDatabaseError.
std::string NamedStatement(std::string_view name);

// The "A;B" of a first line "-- key: A;B", or nothing.
std::string_view DeclaredKey(std::string_view sql);

// Raises EDatabaseError when the file cannot be read.
std::string ReadSqlFile(const std::filesystem::path& file);

}  // namespace standalone
