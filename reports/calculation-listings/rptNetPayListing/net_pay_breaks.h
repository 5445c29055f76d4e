// The groups of the net-pay listing: what each value of pQuebra breaks by, and which amount it lists.
#pragma once

#include <string>
#include <vector>

#include "host/baselib/break_engine.h"
#include "host/corelib/dataset.h"

// The first six are the values of pQuebraPagina.
enum class PayGroup { kCompany, kEstablishment, kUnit, kBank, kAccountingPlace, kServiceTaker, kAgency };

enum class AmountSource {
  kNetPay,      // The whole net pay of the contract.
  kTakerShare,  // The part of it that falls to the row's service taker.
  kPlaceShare,  // The part that falls to the takers of the row's accounting place.
};

class NetPayBreaks {
 public:
  // An unknown `choice` groups by company alone. `unit_depth` is how many levels of a classification make a unit.
  NetPayBreaks(int choice, int unit_depth);

  AmountSource Source() const;
  // The key columns, outermost first: "CodigoEmpresa;CodigoBanco".
  std::string IndexFields() const;
  // Adds the levels. When `page_break` names a group, that one and the company end a page.
  void AddTo(TnQuebra& engine, const TDataSet& rows, int page_break) const;

 private:
  std::vector<PayGroup> groups_;
  int unit_depth_;
};
