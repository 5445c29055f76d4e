// The organisational units of many establishments, read once, for a listing that names a unit on every line or group.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/corelib/dataset.h"

class UnitChart {
 public:
  // Takes the selections of companies and establishments to read. Nothing is read before the first search.
  UnitChart(std::string_view companies, std::string_view establishments);

  // The name of the unit `classification` in the row's CodigoEmpresa and CodigoEstab; none when the chart lacks it.
  std::optional<std::string> Description(const TDataSet& row, std::string_view classification);

 private:
  std::string conditions_;
  TDataSet units_;
};
