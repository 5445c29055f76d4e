#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/disabilities/disabilities.h"
#include "reports/employee-listings/workplace-breaks/workplace_breaks.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupHeader = 9;
constexpr int kGroupCount = 10;

const char* SexLetter(int sex) { return sex == kMale ? "M" : sex == kFemale ? "F" : ""; }

// Lists and counts the employees who have one of the chosen kinds of disability.
class TrptDisabledEmployees final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  WorkplaceBreaks ReadBreaks() const;
  void PrintHeader(const std::string& text);
  void PrintCount(const std::string& caption, bool, const TnTotais&, int count);
};

void TrptDisabledEmployees::ImprimirInterno() {
  TDataSet& listed = DataSet();
  if (listed.IsEmpty()) return;

  TnQuebra breaks;
  breaks.OnCabecalhoQuebra = std::bind_front(&TrptDisabledEmployees::PrintHeader, this);
  breaks.OnTotalQuebra = std::bind_front(&TrptDisabledEmployees::PrintCount, this);
  listed.SetIndexFieldNames(AddWorkplaceBreaks(breaks, listed, ReadBreaks()));

  // Progress goes by all the rows; groups open and close by the listed ones.
  TDataSet all = CloneCDS(listed);
  listed.SetOnFilterRecord(
      [checked = RepParam("pDeficiencia")](const TDataSet& row) { return HasCheckedDisability(row, checked); });
  listed.SetFiltered(true);
  for (const TDataSet& row : all.Rows()) {
    if (listed.GotoBookmark(row.GetBookmark())) {
      breaks.IniciarBloco();
      RepObjCaption("Step_1.SexoMF", SexLetter(row["Sexo"].AsInteger()));
      RepPrintSection(kEmployeeLine);
      breaks.FinalizarBloco();
      // Only after the outer counts too: a page opened by one company's count would head the next company's staff.
      SetCSLIsPageEnd(breaks.QuebrarPagina());
    }
    RepShowProgress(row.RecNo(), row.RecordCount());
  }
}

// Only the page header names the company, so a page level that is not grouped by falls to the deepest that is.
WorkplaceBreaks TrptDisabledEmployees::ReadBreaks() const {
  const TnQuebras deepest = RepOption("pQuebra", TnQuebras::tnqEmpresa);
  const TnQuebras page_level = RepOption("pQuebraPagina", TnQuebras::tnqEmpresa);
  const bool names_level = page_level <= TnQuebras::tnqOrganograma;
  return {.deepest = deepest, .page_level = names_level ? std::min(page_level, deepest) : page_level};
}

void TrptDisabledEmployees::PrintHeader(const std::string& text) {
  SetValues("R0", text);
  RepPrintSection(kGroupHeader);
}

void TrptDisabledEmployees::PrintCount(const std::string& caption, bool, const TnTotais&, int count) {
  SetValues("R1", "Registros para " + caption + ": " + IntToStr(count));
  RepPrintSection(kGroupCount);
}

}  // namespace

REGISTER_REPORT(TrptDisabledEmployees)
