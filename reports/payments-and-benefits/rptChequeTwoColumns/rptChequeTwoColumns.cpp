#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/payments-and-benefits/cheque-form/cheque_form.h"

namespace {

constexpr int kChequePair = 8;

constexpr const char* kColumnFields[] = {"pDataDia",     "pDataMes", "pDataAno",       "pNomeMunic",
                                         "pValorCheque", "pNominal", "pValorChequeExt"};

// Fills cheque forms that stand two to a row, the first cheque on the left and the next on the right, with the date
// of issue, the place, the value in figures and in words, and the payee.
class TrptChequeTwoColumns final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.1.0]"; }

  void ImprimirInterno() override {
    TDataSet& cheques = DataSet();
    const int count = cheques.RecordCount();
    const std::string year_digits = RepParam("pDigAno");
    std::string column = "1";
    int handled = 0;
    for (cheques.First(); !cheques.Eof();) {
      WriteCheque(cheques, column, year_digits);
      if (column == "2") {
        RepPrintSection(kChequePair);
        column = "1";
      } else {
        column = "2";
      }
      if (RepShowProgress(++handled, count)) return;
      cheques.Next();
    }
    // The last cheque alone on the left: the right keeps nothing of the pair before it.
    if (column == "2") {
      for (const char* field : kColumnFields) RepParam(std::string(field) + "2", "");
      RepPrintSection(kChequePair);
    }
  }

 private:
  void WriteCheque(const TDataSet& cheque, const std::string& column, const std::string& year_digits) const {
    const double value = cheque["ValorCheque"].AsFloat();
    const ChequeDate date = ChequeDateParts(cheque["DataEmissao"].AsDateTime(), year_digits);
    RepParam("pDataDia" + column, date.day);
    RepParam("pDataMes" + column, date.month);
    RepParam("pDataAno" + column, date.year);
    RepParam("pNomeMunic" + column, cheque["NomeMunic"].AsString());
    RepParam("pValorCheque" + column, TrimLeft(FormatFloat("###,###,##0.00", value)));
    RepParam("pNominal" + column, cheque["Nominal"].AsString());
    RepParam("pValorChequeExt" + column, ChequeAmountInWords(value));
  }
};

}  // namespace

REGISTER_REPORT(TrptChequeTwoColumns)
