/*
 * Prints the description of the chosen kind of note and then one line for each row of the report's
 * dataset.
 */
#include "host/host.h"

namespace {

constexpr int kNoteLine = 8;

// Lists the employees who have a note of the chosen kind.
class TrptEmployeeNotes final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    const TDataSet kind = ExecutarSQL("Anotacao02", {StrToInt(RepParam("pCodigoAnot"))});
    // A kind that is not found leaves a blank in the heading, and the rows are still listed.
    SetValues("pDescrAnot", kind.IsEmpty() ? " " : kind["DescrAnot"].AsString());

    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      RepPrintSection(kNoteLine);
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeeNotes)
