/*
 * Supplies the column and field names of the meal vouchers and leaves the reading and printing of
 * the receipts to the shared PrintVoucherReceipts.
 */
#include "host/host.h"
#include "reports/payments-and-benefits/voucher-receipt/voucher_receipt.h"

namespace {

// Each employee's receipt of the meal vouchers of the month, by kind, supplier and value.
class TrptMealVoucherReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // These names are plain text, so the compiler will not notice when a column or a report field
    // is renamed; change them here as well.
    PrintVoucherReceipts(*this, {.quantity = "Qtderefeicao",
                                 .unit_value = "Valorrefeicao",
                                 .kind_keys = {"CodigoTipoRefeicao", "CodigoOutEmp"},
                                 .kind_texts = {{"DescrTipoRefeicao", "pNomeTipoRef"}, {"NomeOutEmp", "pNomeOutEmp"}},
                                 .quantity_field = "pQtderefeicao",
                                 .unit_value_field = "pValorrefeicao",
                                 .retry = false});
  }
};

}  // namespace

REGISTER_REPORT(TrptMealVoucherReceipt)
