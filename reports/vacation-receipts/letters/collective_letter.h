// The letters that announce a collective vacation: to the labour ministry, to the staff and to the union. Each prints
// its section 8 as many times as pCopias asks for every row of the main query, or, by establishment, for every run of
// rows of one establishment.
#pragma once

#include <string>

#include "host/reportlib/base_dll.h"

class CollectiveVacationLetter : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() final;

 protected:
  // The option pSetor.
  enum class Sector { kEstablishment = 1, kUnit = 2 };

  // Whether the letter goes by pSetor, and how it names the establishment or the unit.
  virtual bool BySector() const { return false; }
  virtual std::string SectorName(Sector /*sector*/, const std::string& name) const { return name; }
  // What a letter writes once for each row, and before each copy.
  virtual void PrepareRow() {}
  virtual void PrepareCopy() {}
  // Whether a copy that the engine declines is asked for again.
  virtual bool RetriesCopy() const { return true; }

  TDateTime IssueDate() const { return Param("pDataEmissao").GetAsDate(); }
};
