// The account into which a contract is paid.
#pragma once

#include <string>

// "Banco 001 Ag. 1234-5 C/C 98765-4", with "Poup." for a savings account. What the contract lacks is left out, so one
// without a bank gives "".
std::string RetornarDadosBancariosContrato(int company, int contract);
