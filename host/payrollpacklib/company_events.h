// The settings that a company keeps for each event.
#pragma once

#include <set>
#include <string_view>
#include <utility>

class TnPyxEventoEmpUtil {
 public:
  // Reads the settings of the companies that meet the condition: FilterInterval("CODIGOEMPRESA", ...), or "" for all.
  void CarregaCursorEventoEmp(std::string_view condition);

  // Whether the event may be split by service taker or lesson type. It may unless a setting that was read forbids it.
  bool PermiteRateio(int company, int event) const { return !unsplit_.contains({company, event}); }

 private:
  std::set<std::pair<int, int>> unsplit_;
};
