/*
 * Prints the transport-voucher receipts by handing the shared receipt printer a layout that names
 * the columns to read and the fields to fill.
 */
#include "host/host.h"
#include "reports/payments-and-benefits/voucher-receipt/voucher_receipt.h"

namespace {

// Each employee's receipt of the transport passes of the month, by line and fare.
class TrptTransportVoucherReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // A new receipt line starts when the line code or the fare changes. The line's name is only
    // shown and never compared.
    PrintVoucherReceipts(*this, {.quantity = "QtdePasse",
                                 .unit_value = "ValorPasse",
                                 .kind_keys = {"CodigoLinhaVT"},
                                 .kind_texts = {{"NomeLinhaVT", "pNomeLinhaVT"}},
                                 .quantity_field = "pQtdePasse",
                                 .unit_value_field = "pValorLinha",
                                 .retry = true});
  }
};

}  // namespace

REGISTER_REPORT(TrptTransportVoucherReceipt)
