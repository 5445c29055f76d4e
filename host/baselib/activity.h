// What a report tells the application about its work, besides printing. The standalone host has neither a task list nor
// a progress window, so it accepts these calls and does nothing with them.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/datetime.h"

// Identifies the task, in the office's list of things due, that printing a report fulfils.
struct TFiltroBaixaAutomatica {
  std::string relatorio;
  int empresa = 0;
  int estab = 0;
  TDateTime data_pgto;
  TDateTime compet_inicial;
  TDateTime compet_final;
};

// Writes that task off. Doing so again changes nothing.
void BaixaAutomatica(const TFiltroBaixaAutomatica& filter);

// A window that tells what is being done before the pages come. It shows from its first text until Hide.
class TnFraProgresso {
 public:
  void ConfigurarProgressoTotal(std::string_view text, int steps);
  void IncProgressoTotal();
  void Hide();
};
