// The registered-event listings on the host's break engine: a header line when a group starts and a total line when
// it ends, with the summed value, the summed reference of an event group and the number of rows. The plug-in sets the
// dataset's index, adds the levels and prints the detail lines.
//
// Sections: 8 a group's header (R0), 9 a detail line, 10 a group's total (R0 to R3), 11 under it when it fits; 12 is
// only measured, to end the page before a total that would not fit.
#pragma once

#include <string>

#include "host/host.h"

class EngineBreakListing : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

 protected:
  static constexpr int kHeader = 8;
  static constexpr int kDetail = 9;
  static constexpr int kTotal = 10;
  static constexpr int kUnderTotal = 11;
  static constexpr int kTotalRoom = 12;

  static constexpr int kReferenceSum = 0;
  static constexpr int kValueSum = 1;

  // Hooks the handlers and adds the two sums, the reference's and the value's.
  void SetUpBreaks();

  // Appends ";column" to the dataset's index.
  void AppendToIndex(std::string_view column);

  // Walks every row: opens its groups, prints its line, closes the groups that end there.
  void PrintRows();

  // Before the row's groups open.
  virtual void BeforeRow() {}
  virtual void PrintDetail() = 0;
  // Whether this total line shows the summed reference.
  virtual bool ShowsReference(const std::string& caption) const = 0;
  virtual void AfterTotal() {}

  // The event's reference, by the kind in ReferEvento_1: empty for a reference of 0.
  std::string ReferenceOf(double reference) const;

  TnQuebra breaks_;

 private:
  void PrintHeader(const std::string& text);
  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals, int count);

  bool page_ends_ = false;
};
