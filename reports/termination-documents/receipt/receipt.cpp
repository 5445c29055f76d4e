/*
 * Groups the sorted rows of the main dataset into receipts and looks up what the head of the form
 * needs. WalkReceipts compares the keys of neighbouring rows, so the rows of one receipt have to
 * stand together; a key that came back later would start a second receipt.
 */
#include "reports/termination-documents/receipt/receipt.h"

#include "host/payrollbaselib/parents.h"

namespace termination_receipt {

namespace {

constexpr char kMotherKinship[] = "03";
constexpr int kFemale = 2;

}  // namespace

ReceiptKey KeyOf(const TDataSet& rows) {
  return {rows["CodigoEmpresa"].AsInteger(), rows["CodigoFuncContr"].AsInteger(), rows["Complementar"].AsString()};
}

int Copies(const TkolBaseDll& report) { return std::max(1, StrToIntDef(report.RepParam("pCopias"), 1)); }

std::string WithdrawalCode(int code) { return code != 0 ? FormatFloat("00", code) : "NÃO"; }

std::string PensionPercentage(int company, int contract, FlagAs flag) {
  const std::string condition =
      std::string("CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and") +
      (flag == FlagAs::kText ? " TipoPgto = 1 and IMPRIMIRCAMPO27RESC = '1'"
                             : " TipoPgto = 1 and IMPRIMIRCAMPO27RESC = 1");
  // A sum over no rows is null, so a contract without such a pension gives an empty text, as does
  // a sum of zero or less.
  const Variant percentage = PegarValorCampo("PensaoJud", "sum(PercValor) PercValor", condition, {company, contract});
  if (percentage.IsNull() || percentage.AsFloat() <= 0) return {};
  return FormatFloat("#,#00.0000", percentage.AsFloat());
}

std::string MotherName::Of(int company, int contract) {
  CarregarSQL(rows_, "Dependente02",
              TParams{{"pCodigoEmpresa", company},
                      {"pCodigoFuncContr", contract},
                      {"pParentesco", kMotherKinship},
                      {"pSexo", kFemale}});
  if (!rows_.IsEmpty()) return rows_.Fields(1).AsString();
  // Without her among the dependants, the person's record names her.
  return PegarPaiMae(company, contract).mae;
}

void WalkReceipts(const TkolBaseDll& report, const ReceiptWalk& walk) {
  TDataSet& rows = report.DataSet();
  const int total = rows.RecordCount();
  int done = 0;
  rows.First();
  while (!rows.Eof()) {
    const ReceiptKey key = KeyOf(rows);
    if (walk.open) walk.open(key);
    // The first row belongs to the receipt by definition, so the key is compared only after moving
    // on.
    do {
      if (walk.row) walk.row();
      rows.Next();
      if (report.RepShowProgress(++done, total)) return;
    } while (!rows.Eof() && KeyOf(rows) == key);
    // At the end of the data the cursor already stands on the last row.
    if (!rows.Eof()) rows.Prior();
    // With three rows in a receipt, the loop stops on the fourth, Prior returns to the third for
    // the print, and the Next below reaches the fourth again, which opens the next receipt.
    walk.print(key);
    rows.Next();
  }
}

}  // namespace termination_receipt
