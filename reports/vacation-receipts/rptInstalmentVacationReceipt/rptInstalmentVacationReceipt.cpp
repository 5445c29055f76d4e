/*
 * Sets up the shared VacationReceipt for instalment receipts: the class overrides nothing and only
 * hands the base constructor a set of named options.
 */
#include "reports/vacation-receipts/graphic-receipt/receipt.h"

namespace {

// The receipt of one instalment of a vacation paid in several, numbered n of N.
class TrptVacationReceipt final : public VacationReceipt {
 public:
  // Designated initializers must follow the order in which the options' struct declares them, and
  // an option left out takes its default there.
  explicit TrptVacationReceipt(TkolReport& report)
      : VacationReceipt(report, {.kind = ReceiptKind::kInstalment,
                                 .sequence = 2,
                                 .teacher_modes = false,
                                 .sets_titles = false,
                                 .pensions_per_event = false,
                                 .stored_sequence_offset = 1,
                                 .pension_code_97_02_10 = false,
                                 .employer_share = false,
                                 .salary_base_statement = "FeriasEvento05",
                                 .signature_column = "NomeFunc"}) {}
};

}  // namespace

REGISTER_REPORT(TrptVacationReceipt)
