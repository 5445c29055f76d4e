#include "host/host.h"

namespace {

constexpr int kDependantLine = 8;
constexpr int kFiller = 9;
constexpr int kEndOfList = 10;
constexpr int kClosing = 11;

constexpr char kParent[] = "03";  // Of the column Parentesco.

bool IsLastOfEmployee(const TDataSet& row) {
  const auto changes = [&](const char* column) { return row[column].NextValue() != row[column].Value(); };
  return row.IsLastRow() || changes("CodigoEmpresa") || changes("CodigoFuncContr");
}

// The term in which an employee answers for the dependants that they declared.
class TrptDependantResponsibilityTerm final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const bool lists_parents = RepParam("pListarSemDependentesInformados") != "0";
    int printed = 0;
    TBookmark last_line;  // Of the open term.
    for (TDataSet& row : DataSet().Rows()) {
      const bool listed = lists_parents || row["Parentesco"].AsString() != kParent;
      if (listed) {
        RepPrintSection(kDependantLine);
        last_line = row.GetBookmark();
      }
      if (!last_line.IsEmpty() && IsLastOfEmployee(row)) CloseTerm(std::exchange(last_line, {}));
      if (listed) RepShowProgress(++printed, row.RecordCount());
    }
  }

 private:
  // Blank lines push the signature to the foot of the page.
  void CloseTerm(const TBookmark& last_line) const {
    const TPositionGuard position(DataSet());
    DataSet().GotoBookmark(last_line);
    RepPrintSection(kEndOfList);
    while (EngineCanPrintSection({{kFiller, 1}, {kClosing, 1}})) RepPrintSection(kFiller);
    RepPrintSection(kClosing);
  }
};

}  // namespace

REGISTER_REPORT(TrptDependantResponsibilityTerm)
