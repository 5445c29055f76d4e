// The parents of an employee, as the person's record names them.
#pragma once

#include <string>

struct TPaiMae {
  std::string pai;
  std::string mae;
};

// The father's and the mother's name of a contract's person; empty where a parent is not registered, or the contract is
// unknown.
TPaiMae PegarPaiMae(int company, int contract);
