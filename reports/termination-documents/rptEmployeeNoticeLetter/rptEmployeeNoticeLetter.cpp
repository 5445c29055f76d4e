#include "host/host.h"

namespace {

constexpr int kLetter = 8;

// The employee's letter giving notice, with the days typed on the screen, in as many copies as asked.
class TrptEmployeeNoticeLetter final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const int copies = Param("pCopias").GetAsInteger();
    const int total = rows.RecordCount();
    int done = 0;
    while (!rows.Eof()) {
      // At least one copy of each letter, whatever the count asked.
      for (int copy = 0; copy == 0 || copy < copies; ++copy) {
        SetValues("pDiasExt", ValorPorExtenso(Param("pDias").GetAsInteger(), " ", " "));
        RepPrintSection(kLetter);
      }
      rows.Next();
      if (RepShowProgress(++done, total)) return;
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeeNoticeLetter)
