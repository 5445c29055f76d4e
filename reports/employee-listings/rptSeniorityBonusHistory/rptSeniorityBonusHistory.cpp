/*
 * Prints seniority-bonus tables at three levels: a header for a table, a line for each of its
 * validity dates and a line for each step. One pass over the rows compares the table code and the
 * start date with those of the row before, so the rows must arrive grouped by table and then by
 * date, or headers would repeat.
 */
#include "host/host.h"

namespace {

constexpr int kTableHeader = 8;
constexpr int kValidityLine = 9;
constexpr int kStepLine = 10;

enum class PageBreak { kNone = 0, kPerTable = 1 };  // pQuebra

// Lists the seniority-bonus tables with the steps of each of their versions.
class TrptSeniorityBonusHistory final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }
  void ImprimirInterno() override;

 private:
  void PrintTableHeader(const TDataSet& row);
  void PrintValidity(const TDataSet& row);
  void PrintStep(const TDataSet& row);
};

void TrptSeniorityBonusHistory::ImprimirInterno() {
  const bool page_per_table = RepOption("pQuebra", PageBreak::kNone) == PageBreak::kPerTable;
  // Empty before the first row, so that a table coded 0 gets its header too.
  std::optional<int> previous_table;
  TDateTime previous_validity;
  for (auto& row : DataSet().Rows()) {
    const int table = row["CodigoAnuidade"].AsInteger();
    const TDateTime validity = row["DataInicial"].AsDateTime();
    const bool new_table = table != previous_table;
    if (new_table) {
      // No page ends before the first table, which would leave an empty page in front.
      if (page_per_table && previous_table) SetCSLIsPageEnd();
      PrintTableHeader(row);
    }
    // The table is tested too, because two consecutive tables may start on the same date, and the
    // second still needs its validity line.
    if (new_table || validity != previous_validity) PrintValidity(row);
    PrintStep(row);
    previous_table = table;
    previous_validity = validity;
  }
}

void TrptSeniorityBonusHistory::PrintTableHeader(const TDataSet& row) {
  SetValues("R0", row["CodigoAnuidade"].AsString());
  SetValues("R1", row["DescrAnuidade"].AsString());
  SetValues("R2", row["ConsAnuidade"].Text());
  SetValues("R3", row["PagarAnuidade"].Text());
  SetValues("R4", row["TempoServico"].Text());
  SetValues("R5", row["TipoAnuidade"].Text());
  RepPrintSection(kTableHeader);
}

// R2 also serves the table header and the step line with other content, so each method sets it
// just before printing its section.
void TrptSeniorityBonusHistory::PrintValidity(const TDataSet& row) {
  SetValues("R2", row["DataInicial"].AsString());
  RepPrintSection(kValidityLine);
}

void TrptSeniorityBonusHistory::PrintStep(const TDataSet& row) {
  SetValues("R1", row["QtdeAnos"].AsString());
  SetValues("R2", row["Anuidades"].Text());
  SetValues("R3", FormatAmount(row["PercValor"].AsFloat()));
  SetValues("R4", FormatAmount(row["ValorMinimo"].AsFloat()));
  SetValues("R5", FormatAmount(row["ValorMaximo"].AsFloat()));
  RepPrintSection(kStepLine);
}

}  // namespace

REGISTER_REPORT(TrptSeniorityBonusHistory)
