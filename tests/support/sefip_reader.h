// Reads a SEFIP.RE and checks every line against the layout's table (standalone/payroll/sefip_layout.h): the width and
// the closing `*`, each field's kind and fill, the fields that must be informed, the values allowed, the rules that a
// field's category lists give, and the order of the records and of the workers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "standalone/payroll/sefip_layout.h"

namespace tests {

struct SefipLine {
  std::string text;  // without its line end
  const standalone::sefip::Record* record = nullptr;

  std::string Type() const { return text.substr(0, 2); }
  std::string Value(std::string_view field) const;  // as it stands, blanks kept
  std::string Trimmed(std::string_view field) const;
  std::int64_t Cents(std::string_view field) const;  // an amount's field, or a number's
};

struct SefipFile {
  std::vector<SefipLine> lines;
  std::vector<std::string> faults;  // each names the line and the field

  std::vector<const SefipLine*> OfType(std::string_view type) const;
};

SefipFile ReadSefip(const std::filesystem::path& file);

// What the workers' records declare for each establishment (by its registration, as record 10 has it), in cents.
struct SefipTotals {
  std::int64_t fgts = 0;            // the deposits that the pay and the 13th salary bear: 8 %, 2 % for an apprentice
  std::int64_t pay_fgts = 0;        // those of the pay alone
  std::int64_t employees_base = 0;  // the INSS bases of employees, apprentices and domestic employees
  std::int64_t directors_base = 0;  // of directors
  std::int64_t self_employed_base = 0;
};
std::map<std::string, SefipTotals> SefipTotalsByEstablishment(const SefipFile& file);

}  // namespace tests
