// The kinds of disability on a person's record.
#pragma once

struct Disability {
  int option;          // Its item in a check list of kinds.
  const char* column;  // Of FuncPessoa.
  const char* mark;
};

inline constexpr Disability kDisabilities[] = {
    {1, "DefFisica", "Fis"},      {2, "DefVisual", "Vis"}, {3, "DefAuditiva", "Aud"},
    {4, "DefIntelectual", "Int"}, {5, "DefMental", "Men"}, {6, "DefReabilitado", "Reab"},
};
