/*
 * Prints the receipt form with its head filled and no amounts. The walk calls `open` to set the
 * mother's name and `print` to produce the copies; it gets no `row` callback, since the events are
 * not added up.
 */
#include "host/host.h"
#include "reports/termination-documents/batches/batches.h"
#include "reports/termination-documents/receipt/receipt.h"

namespace {

using termination_receipt::ReceiptKey;

// The sections fall into two groups because PrintReceipt writes the cause, the withdrawal code and
// the pension percentage between them, in time for the body.
constexpr int kHeaderSections[] = {8, 9, 10};
constexpr int kBodySections[] = {11, 12, 13};

// The termination receipt as a blank form for the amounts, with the employee's head of the form filled.
class TrptBlankTerminationReceipt final : public TkolBaseDll {
 public:
  explicit TrptBlankTerminationReceipt(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kLocked);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    // Has to be read before the walk, whose print callback uses it.
    copies_ = termination_receipt::Copies(*this);
    termination_receipt::WalkReceipts(
        *this, {.open = [this](const ReceiptKey& key) { SetValues("pNomeMae", mother_.Of(key.company, key.contract)); },
                .print = [this](const ReceiptKey& key) { PrintReceipt(key); }});
  }

 private:
  void PrintReceipt(const ReceiptKey& key) const {
    for (int copy = 1; copy <= copies_; ++copy) {
      for (int section : kHeaderSections) RepPrintSection(section);
      // With "1", fields come from the termination itself, read from the receipt's last row, where
      // the walk leaves the cursor. Any other value prints the texts typed on the screen,
      // unchanged.
      if (RepParam("pImp2526") == "1") {
        SetValues("pCodigoSaque", termination_receipt::WithdrawalCode(Column("CodigoSaque").AsInteger()));
        SetValues("pDescrCausa", Column("DescrCausa").AsString());
      } else {
        SetValues("pCodigoSaque", RepParam("pInforma26"));
        SetValues("pDescrCausa", RepParam("pInforma25"));
      }
      SetValues("pPercValor",
                termination_receipt::PensionPercentage(key.company, key.contract, termination_receipt::FlagAs::kText));
      for (int section : kBodySections) RepPrintSection(section);
      // Done after each copy and not after each receipt, so that every copy numbers its pages from
      // the start.
      SetPageNo(0);
      SetCSLIsPageEnd(true);
    }
  }

  int copies_ = 1;
  termination_receipt::MotherName mother_;
};

}  // namespace

REGISTER_REPORT(TrptBlankTerminationReceipt)
