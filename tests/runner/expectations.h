// What a case can expect of its print; docs/testing.md lists the keys.
#pragma once

#include <string_view>
#include <vector>

#include "tests/runner/case_file.h"
#include "tests/runner/test.h"

namespace tests {

std::vector<std::string_view> ExpectationKeys();

void CheckExpectations(const toml::table& test_case, const RecordedPrint& print, Faults& faults);

}  // namespace tests
