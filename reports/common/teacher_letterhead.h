// The letterhead of the teachers' listings: the company's first selected establishment, usually the head office,
// with its logo, whatever establishment the teachers work at. Their page header prints the values that it writes:
// "rEmpresa", "rInscFederal", "rEndereco", "rBairro", "rFone", "rCompl", "rMunic" and the image "ImgLogoEmpresa".
#pragma once

#include <string>

#include "host/corelib/dataset.h"
#include "host/rtl/variant.h"

class TkolBaseDll;

// The selected establishments of the selected companies (a selection for FilterInterval), with their addresses and
// their company's logo, by company and establishment.
TDataSet ReadLetterheads(const std::string& companies, const std::string& establishments);

// Writes the letterhead of that company. It leaves `letterheads` within the company's rows, on the first.
void WriteLetterhead(TkolBaseDll& report, TDataSet& letterheads, const Variant& company);
