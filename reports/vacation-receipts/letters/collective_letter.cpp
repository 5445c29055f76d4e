#include "reports/vacation-receipts/letters/collective_letter.h"

#include "host/host.h"

namespace {

constexpr int kLetter = 8;

}  // namespace

void CollectiveVacationLetter::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  const int total = rows.RecordCount();
  const int copies = Param("pCopias").GetAsInteger();
  int last_company = 0;
  int last_establishment = 0;
  int done = 0;
  while (!rows.Eof()) {
    if (TkevParamItem* due_date = ParamUnCheck("pDataVencimento")) due_date->SetAsDate(IssueDate());
    if (BySector()) {
      const int sector = Param("pSetor").GetAsInteger();
      if (sector == static_cast<int>(Sector::kEstablishment)) {
        SetValues("pNomeSetor", SectorName(Sector::kEstablishment, Column("NomeEstab").AsString()));
        // One letter for the adjacent rows of one establishment.
        const int company = Column("CodigoEmpresa").AsInteger();
        const int establishment = Column("CodigoEstab").AsInteger();
        if (company == last_company && establishment == last_establishment) {
          rows.Next();
          continue;
        }
        last_company = company;
        last_establishment = establishment;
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
