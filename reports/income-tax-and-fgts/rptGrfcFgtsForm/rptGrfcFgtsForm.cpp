#include "host/host.h"

namespace {

constexpr int kGuide = 8;

constexpr char kAmountPattern[] = "##,###,##0.00";

// The boxes of the guide whose amounts the plug-in writes: each label and its column.
struct AmountBox {
  const char* label;
  const char* column;
};
constexpr AmountBox kAmountBoxes[] = {
    {"Step_1.Campo25", "Campo25"}, {"Step_1.Campo26", "Campo26"}, {"Step_1.Campo27", "Campo27"},
    {"Step_1.Campo28", "Campo28"}, {"Step_1.Campo29", "Campo29"}, {"Step_1.Campo34", "Campo34"},
};

// The day from which every contract has the FGTS: an earlier option date is the guide's business.
constexpr char kCompulsorySince[] = "05/10/1988";

// Prints the FGTS guide of each termination.
class TrptGrfcFgtsForm final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    const int count = rows.RecordCount();
    int done = 0;
    for (auto& row : rows.Rows()) {
      CaptionOptionalBoxes(row);
      for (const auto& [label, column] : kAmountBoxes) {
        RepObjCaption(label, FormatFloat(kAmountPattern, row[column].AsFloat()));
      }
      const TField option = row["DataOpcaoFGTS"];
      RepObjCaption("DataOpcaoFGTS", option.AsDateTime() < compulsory_since_ ? option.AsString() : "");
      RepPrintSection(kGuide);
      if (RepShowProgress(++done, count)) return;
    }
  }

 private:
  // The principal and the interest and fine of the guide, each when it has one and the user asked for them.
  const TDateTime compulsory_since_ = StrToDate(kCompulsorySince);

  void CaptionOptionalBoxes(const TDataSet& row) const {
    const bool shown = RepParam("pMostrarJuros") == "1";
    const double original = row["Original"].AsFloat();
    const double interest = row["JurosMulta"].AsFloat();
    const bool with_original = shown && original > 0;
    const bool with_interest = shown && interest > 0;
    RepObjCaption("Etiqueta8", with_original ? "Valor Original GRFC" : "");
    RepObjCaption("Etiqueta30", with_original ? FormatFloat(kAmountPattern, original) : "");
    RepObjCaption("Etiqueta53", with_interest ? "Valor Ref. Juros/Multa GRFC" : "");
    RepObjCaption("Etiqueta54", with_interest ? FormatFloat(kAmountPattern, interest) : "");
  }
};

}  // namespace

REGISTER_REPORT(TrptGrfcFgtsForm)
