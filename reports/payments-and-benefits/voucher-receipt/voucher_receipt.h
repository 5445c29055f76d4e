// The receipts of vouchers handed over: for each employee of the main query, whose rows come together, a header, one
// line per run of rows of the same kind and unit value with their vouchers summed, and the closing block with the
// employee's totals, each employee on a page of its own.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

// Where a receipt reads its rows and writes its values.
struct VoucherReceiptLayout {
  const char* quantity;    // Column of the vouchers of a row
  const char* unit_value;  // Column of the value of one
  std::vector<const char*> kind_keys;
  std::vector<std::pair<const char*, const char*>> kind_texts;  // Column, and the field that shows it
  const char* quantity_field;
  const char* unit_value_field;
  // Whether a section that the engine does not print is asked for again, three calls in all.
  bool retry = false;
};

// Prints the receipts. Cancelling stops at once, without the line and closing block in hand.
void PrintVoucherReceipts(const TkolBaseDll& report, const VoucherReceiptLayout& layout);
