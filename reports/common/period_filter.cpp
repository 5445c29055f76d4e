/*
 * Narrows rows through the dataset's own filter; a blank company or a list such as "1,2" parses to
 * 0 and removes it.
 */
#include "reports/common/period_filter.h"

#include "host/rtl/numbers.h"

void FilterByPeriod(TDataSet& rows, const TkevPrismParam& params, std::optional<int> period) {
  if (StrToIntDef(params.GetValues("pCodigoEmpresa"), 0) == 0) {
    rows.SetFiltered(false);
    rows.SetFilter("");
  } else {
    if (!period) period = StrToInt(params.GetValues("pCodigoPerCalculo"));
    rows.SetFilter("CodigoPerCalculo = " + IntToStr(*period));
    rows.SetFiltered(true);
  }
  rows.First();
}
