// What the listings of registered events on a sorted key list share: the order that the options ask for, and the
// reference sum of a group, printed with the settings of its last line in hours.
//
//   pQuebra         1 groups by employee, with the events as lines; 2 by event, with the employees as lines
//   poStepQuebra_1  1 orders the groups by name or description, else by code
//   poStep_1        the lines of a group: 0 by code, 1 by name or description, 2 by sequence
#pragma once

#include <string>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/row_order.h"

enum class KeyGrouping { kEmployee = 1, kEvent = 2 };

struct KeyListOptions {
  KeyGrouping grouping = KeyGrouping::kEmployee;
  bool groups_by_name = false;
  int line_order = 0;
};

// Raises for a grouping or a line order outside the lists.
KeyListOptions ReadKeyListOptions(const TkevPrismParam& params);

// The order: the company, the group (by name first when asked), `between` (such as the period), the lines, Seq.
RowOrder KeyListOrder(const KeyListOptions& options, const RowOrder& between = {});

// The hours of a group: the sum of the references of its lines in hours, which prints as the last of them.
class HoursSum {
 public:
  // Adds the row when its reference (ReferEvento_1) is in hours.
  void Add(const TDataSet& row);
  // Empty when the sum is 0 or less.
  std::string Text() const;
  void Clear() { total_ = 0; }

 private:
  std::int64_t total_ = 0;
  TnFormatoHora format_;
};

// The walk of such a listing: the rows in the order of the options, a group's header where a new one starts, a line
// for each row, and the totals of value and hours that the listing prints.
class KeyListListing : public TkolBaseDll {
 public:
  KeyListListing(TkolReport& report, int line_section) : TkolBaseDll(report), line_section_(line_section) {}
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

 protected:
  // Reads the options and walks the rows; a cancel stops it without the last total.
  void PrintRows(const RowOrder& between = {});

  // Before each row's line, with the dataset on the row.
  virtual void StartGroupIfNew() = 0;
  virtual void BeforeLine() {}
  // After the last row.
  virtual void PrintLastTotal() = 0;

  bool ByEmployee() const { return options_.grouping == KeyGrouping::kEmployee; }
  // R0 to R2 of a group's header: the label, the group's code and its name.
  void WriteGroupHeader(int key);
  // Prints the group's value and hours in R1 and R2, and starts them again.
  void PrintTotal(int section);

  KeyListOptions options_;

 private:
  void PrintLine();

  int line_section_;
  double value_ = 0;
  HoursSum hours_;
};
