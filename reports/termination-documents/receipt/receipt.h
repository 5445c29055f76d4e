// What the termination receipts share: the walk over their terminations, and the head of the form that the plug-in
// fills (the mother's name, the FGTS withdrawal code and the alimony percentage). Their definition is
// termination-receipt.toml, whose rows are the events of each termination, one termination's rows together.
#pragma once

#include <functional>
#include <string>

#include "host/host.h"

namespace termination_receipt {

// A receipt is one termination run of a contract: a supplementary run prints a receipt of its own.
struct ReceiptKey {
  int company = 0;
  int contract = 0;
  std::string complement;

  bool operator==(const ReceiptKey&) const = default;
};

// The key of the row under the cursor.
ReceiptKey KeyOf(const TDataSet& rows);

// pCopias: 1 when it is blank, no number or below 1.
int Copies(const TkolBaseDll& report);

// "07", or "NÃO" for a cause that lets nothing be drawn (0).
std::string WithdrawalCode(int code);

// Whether the pension's flag of field 27 is compared as the text '1' or as the number 1: stored data may hold either.
enum class FlagAs { kText, kNumber };

// The percentage of the court-ordered pensions that field 27 shows, "05,0000"; empty without such a pension. Only
// pensions paid as a percentage (TipoPgto 1) with ImprimirCampo27Resc set count.
std::string PensionPercentage(int company, int contract, FlagAs flag);

// The employee's mother, among the dependants (kinship 03 and sex 2), else as the person's record names her. One
// statement for the whole print.
class MotherName {
 public:
  // Empty when there is none.
  std::string Of(int company, int contract);

 private:
  TDataSet rows_;
};

// Walks the receipts of the main dataset. `row` runs for each row of a receipt, its first included, after `open` has
// run on the first; `print` runs once the receipt is complete, with the cursor on its own last row. Progress is shown
// after each row; on cancellation the walk ends at once and the receipt being gathered is not printed.
struct ReceiptWalk {
  std::function<void(const ReceiptKey&)> open;
  std::function<void()> row;
  std::function<void(const ReceiptKey&)> print;
};
void WalkReceipts(const TkolBaseDll& report, const ReceiptWalk& walk);

}  // namespace termination_receipt
