// Company, establishment and organisational unit as levels of the break engine, for the listings whose pQuebra and
// pQuebraPagina count from 0. Their definitions include workplace-breaks.toml.
#pragma once

#include <string>

#include "host/baselib/break_engine.h"
#include "host/corelib/dataset.h"

enum class TnQuebras { tnqEmpresa = 0, tnqFilial = 1, tnqOrganograma = 2 };

enum class BreakHeaders {
  kBelowCompany,  // The page header names the company; the other headers are not indented.
  kAllIndented,
};

struct WorkplaceBreaks {
  TnQuebras deepest = TnQuebras::tnqEmpresa;
  TnQuebras page_level = TnQuebras::tnqEmpresa;  // One that is deeper than `deepest` marks no level.
  BreakHeaders headers = BreakHeaders::kBelowCompany;
};

// Adds the levels "Empresa", "Filial" and "Organograma", as far as the deepest, with headers such as "Filial: 2 -
// Centro". Answers their key columns, as the index that brings the rows of each group together.
std::string AddWorkplaceBreaks(TnQuebra& breaks, const TDataSet& rows, const WorkplaceBreaks& options);
