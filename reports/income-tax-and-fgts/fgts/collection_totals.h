// What the FGTS collection summaries add up for each line and level: the amounts due, collected and still open of the
// month's pay and of the 13th salary, and how a level's totals are written.
#pragma once

#include <string>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/income-tax-and-fgts/fgts/fgts_rows.h"

// What was owed and collected of one kind of deposit; what was not collected is open.
struct Owed {
  double due = 0;
  double collected = 0;
  double open = 0;

  void Add(double amount, bool credited) {
    due += amount;
    (credited ? collected : open) += amount;
  }
};

struct CollectionTotals {
  Owed monthly;
  Owed thirteenth;
};

// The share collected of both kinds together, in per cent.
inline double PercentCollected(const CollectionTotals& totals) {
  return Dividir((totals.monthly.collected + totals.thirteenth.collected) * 100,
                 totals.monthly.due + totals.thirteenth.due);
}

inline std::string FgtsAmount(double value) { return nFormatStr(kFgtsAmountMask, value); }

// The fields of a level's totals: of the month's pay and of the 13th salary, what was due, collected and left open.
struct CollectionFields {
  const char* due;
  const char* collected;
  const char* open;
  const char* due_13;
  const char* collected_13;
  const char* open_13;
};

inline void WriteCollectionTotals(const TkolBaseDll& report, const CollectionFields& fields,
                                  const CollectionTotals& totals) {
  report.SetValues(fields.due, FgtsAmount(totals.monthly.due));
  report.SetValues(fields.collected, FgtsAmount(totals.monthly.collected));
  report.SetValues(fields.open, FgtsAmount(totals.monthly.open));
  report.SetValues(fields.due_13, FgtsAmount(totals.thirteenth.due));
  report.SetValues(fields.collected_13, FgtsAmount(totals.thirteenth.collected));
  report.SetValues(fields.open_13, FgtsAmount(totals.thirteenth.open));
}
