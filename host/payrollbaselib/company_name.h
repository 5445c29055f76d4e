// A company's name for headings.
#pragma once

#include <string>

// "Alfa", or "0001-Alfa" with the code. The name of an unknown company is empty.
std::string NomeEmpresa(int company, bool with_code);
