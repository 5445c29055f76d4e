// What the listings of establishments and their employer unions share: the links of each establishment to its unions
// on a day, read with the screen's choices, the establishments still active on that day, each company's capital stock
// and the union's heading.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

// "1.234,50": the capitals, limits, rates and contributions of these listings.
std::string FormatUnionValue(double value);

// The named statement's rows on `day`. Its slot takes the conditions of pCodigoEmpresa on E.CODIGOEMPRESA,
// pCodigoEstab on `establishment_column` and pCodigoSind on S.CODIGOSIND.
TDataSet EmployerUnionLinks(const TkolBaseDll& report, std::string_view statement,
                            std::string_view establishment_column, TDateTime day);

// With pFiltrarBaixados "1", keeps in `rows` only the establishments whose activity spans `day`.
void KeepActiveEstablishments(const TkolBaseDll& report, TDataSet& rows, TDateTime day);

// The capital stock of all the establishments of each company of pCodigoEmpresa, whatever the other choices.
class CompanyCapital {
 public:
  explicit CompanyCapital(const TkolBaseDll& report);
  // As FormatUnionValue; "0,00" for a company that has no establishment.
  std::string Of(int company);

 private:
  TDataSet rows_;
};

// CodigoSind and NomeSind of the union of the row, then the section of its heading.
void PrintUnionHeading(const TkolBaseDll& report, const TDataSet& row, int section);
