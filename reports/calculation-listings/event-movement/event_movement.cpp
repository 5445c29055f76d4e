/*
 * Turns the pEvento selection into a fixed number of column codes, then goes through the report's
 * rows and prints the employee line until they end or ReportRowDone returns true.
 */
#include "reports/calculation-listings/event-movement/event_movement.h"

#include "host/host.h"

namespace {

constexpr int kEmployeeLine = 8;

// In ascending order. Unlike other selections, a blank one chooses nothing.
VariantArray ChosenEvents(const std::string& selection) {
  if (IsBlank(selection)) return {};
  const TDataSet events = ExecutarSQL("select CodigoEvento from Evento where 0 = 0" +
                                      FilterInterval("CodigoEvento", selection) + " order by CodigoEvento asc");
  return GetFieldRecordValues(events, "CodigoEvento");
}

}  // namespace

void PrintEventMovement(TkolBaseDll& report, int column_count) {
  VariantArray events = ChosenEvents(report.RepParam("pEvento"));
  // With 3 chosen events and 5 columns, the added nulls read as "", so E4 and E5 are written
  // blank; with 7 events, the two highest codes drop out.
  events.resize(column_count);
  for (int column = 1; column <= column_count; ++column) {
    report.SetValues("E" + IntToStr(column), events[column - 1].AsString());
  }

  TDataSet& rows = report.DataSet();
  for (rows.First(); !rows.Eof(); rows.Next()) {
    report.RepPrintSection(kEmployeeLine);
    if (report.ReportRowDone()) return;
  }
}
