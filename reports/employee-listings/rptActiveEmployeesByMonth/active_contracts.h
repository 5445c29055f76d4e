// The contracts that are active in a range of competences. Those of a closed establishment never count, nor those of a
// company that the user may not see.
#pragma once

#include <string>

#include "host/corelib/dataset.h"

struct ActiveSelection {
  TDateTime first_competence;
  TDateTime last_competence;
  std::string companies;
};

// One row for each contract that is active at some time in the range: CodigoEmpresa, NomeEmpresa, CodigoFuncContr and
// NomeFunc. Two more serve only to sort: TotalFunc, the size of its company before any contract is left out, and
// OrdemNome, the employee's name without accents or case.
TDataSet ActiveContracts(const ActiveSelection& selection);

// How many of those each company has: CodigoEmpresa, which is the key, and ContadorFunc.
TDataSet ActiveCountsByCompany(const ActiveSelection& selection);

// One row for each company and competence with a monthly payroll: CodigoEmpresa, NomeEmpresa, Compet and ContadorFunc.
// OrdemNome is the company's name without accents or case.
TDataSet ActiveCountsByMonth(const ActiveSelection& selection);
