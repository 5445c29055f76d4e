// The listing of the averages of variable pay that the host's averages query computes: for each vacation of the main
// query (rptVacationAverages) or each employee of a calculated payroll (rptPayrollAverages). For each average event it
// prints the options that the calculation discarded, on request, and those it used, each as blocks of up to 13
// months with their original and corrected values; then the event's grand totals and a summary of its values.
//
// Both reports share the sections, fields and layout objects of averages-listing.toml. Where they differ, the kind
// says how.
#pragma once

#include "host/host.h"

enum class AveragesKind {
  kVacation,  // one run of the averages query per vacation; page breaks and page numbers by level
  kPayroll,   // one run per employee of a calculation period; levels start no page
};

// Prints the listing. Any error of the run ends it quietly, as a line in the message list that tells how far it came.
void PrintAveragesListing(const TkolBaseDll& report, AveragesKind kind);
