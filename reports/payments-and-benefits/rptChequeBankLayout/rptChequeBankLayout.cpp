#include "host/host.h"
#include "reports/payments-and-benefits/cheque-form/cheque_form.h"

namespace {

constexpr int kCheque = 8;

// Fills the bank's cheque form, one cheque after another, with the date of issue and the amount in words.
class TrptChequeBankLayout final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& cheques = DataSet();
    const int count = cheques.RecordCount();
    const std::string year_digits = RepParam("pDigAno");
    int printed = 0;
    for (cheques.First(); !cheques.Eof();) {
      const ChequeDate date = ChequeDateParts(cheques["DataEmissao"].AsDateTime(), year_digits);
      RepParam("pDataDia", date.day);
      RepParam("pDataMes", date.month);
      RepParam("pDataAno", date.year);
      RepParam("pValorCheque", ChequeAmountInWords(cheques["ValorCheque"].AsFloat()));
      RepPrintSectionWithRetry(kCheque);
      cheques.Next();
      if (RepShowProgress(++printed, count)) return;
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptChequeBankLayout)
