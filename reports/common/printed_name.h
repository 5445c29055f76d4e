// The name by which a document calls an employee. In SQL it is the column NomeImpresso.
#pragma once

#include <string>

#include "host/corelib/dataset.h"
#include "host/rtl/text.h"

// The row's NomeSocial when it has one that is not blank, else its NomeFunc.
inline std::string PrintedName(const TDataSet& row) {
  const TField social_name = row.FindField("NomeSocial");
  return (social_name && !IsBlank(social_name.AsString()) ? social_name : row["NomeFunc"]).AsString();
}
