#include "reports/vacation-receipts/letters/collective_letter.h"

#include <tuple>

#include "host/host.h"

namespace {

constexpr int kLetter = 8;

}  // namespace

void CollectiveVacationLetter::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  const int total = rows.RecordCount();
  const int copies = Param("pCopias").GetAsInteger();
  // The establishment of the last letter, and the collective vacation that it announced.
  std::tuple<int, int, int> last_letter{0, 0, 0};
  const TField vacation = rows.FindField("CodigoFeriasColetivas");
  int done = 0;
  while (!rows.Eof()) {
    if (TkevParamItem* due_date = ParamUnCheck("pDataVencimento")) due_date->SetAsDate(IssueDate());
    if (BySector()) {
      const int sector = Param("pSetor").GetAsInteger();
      if (sector == static_cast<int>(Sector::kEstablishment)) {
        SetValues("pNomeSetor", SectorName(Sector::kEstablishment, Column("NomeEstab").AsString()));
        // One letter for the adjacent rows of one establishment, for each collective vacation that it takes.
        const std::tuple letter{Column("CodigoEmpresa").AsInteger(), Column("CodigoEstab").AsInteger(),
                                vacation ? vacation.AsInteger() : 0};
        if (letter == last_letter) {
          rows.Next();
          continue;
        }
        last_letter = letter;
      } else if (sector == static_cast<int>(Sector::kUnit)) {
        SetValues("pNomeSetor", SectorName(Sector::kUnit, Column("DescrOrgan").AsString()));
      }
    }
    PrepareRow();
    for (int copy = 0; copy < copies; ++copy) {
      PrepareCopy();
      if (RetriesCopy()) {
        RepPrintSectionWithRetry(kLetter);
      } else {
        RepPrintSection(kLetter);
      }
    }
    rows.Next();
    // A letter is never left half-printed.
    RepShowProgress(++done, total);
  }
}
