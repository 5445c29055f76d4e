// The readers behind StrToInt, StrToFloat, StrToBool and StrToDateTime, for code that must not raise.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/rtl/datetime.h"

namespace standalone {

std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseFloat(std::string_view text);
std::optional<bool> ParseBoolean(std::string_view text);
std::optional<TDateTime> ParseDateTime(std::string_view text);

// Raises EConvertError: "'abc' não é " followed by `expected`.
[[noreturn]] void RaiseBadValue(std::string_view text, std::string_view expected);

}  // namespace standalone
