// The kinds of disability on a person's record.
#pragma once

#include <algorithm>
#include <string_view>

#include "host/corelib/dataset.h"
#include "host/rtl/text.h"

struct Disability {
  int option;          // Its item in a check list of kinds.
  const char* column;  // Of FuncPessoa.
  const char* mark;
};

inline constexpr Disability kDisabilities[] = {
    {1, "DefFisica", "Fis"},      {2, "DefVisual", "Vis"}, {3, "DefAuditiva", "Aud"},
    {4, "DefIntelectual", "Int"}, {5, "DefMental", "Men"}, {6, "DefReabilitado", "Reab"},
};

// Whether the employee has one of the kinds that are checked in pDeficiencia: see disabilities.toml.
inline bool HasCheckedDisability(const TDataSet& employee, std::string_view checked) {
  return std::ranges::any_of(kDisabilities, [&](const Disability& kind) {
    return BitLigado(checked, kind.option) && employee[kind.column].AsBoolean();
  });
}
