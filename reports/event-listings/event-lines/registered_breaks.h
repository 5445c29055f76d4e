// The listings of registered events on the break engine: the variable events of calculation periods, and the fixed
// events of a range of months, grouped by company, (period,) establishment and unit, and then by employee or event.
//
//   pQuebra        the deepest level of groups from 0: company, (period,) establishment, unit
//   pQuebraPagina  the level, on the same scale, whose change ends the page
//   pAgrupar       0 groups by employee with the events as lines, 1 by event with the employees as lines
//   pOrdenar       0 orders the lines of a group by code, 1 by name or description
#pragma once

#include "reports/event-listings/event-lines/engine_breaks.h"

enum class RegisteredEvents { kVariable, kFixed };

class RegisteredEventBreaks : public EngineBreakListing {
 public:
  RegisteredEventBreaks(TkolReport& report, RegisteredEvents kind) : EngineBreakListing(report), kind_(kind) {}
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void AddLevels();
  void PrintDetail() override;
  bool ShowsReference(const std::string& caption) const override;

  RegisteredEvents kind_;
  bool by_event_ = false;
};
