#include "reports/common/bonus_receipt.h"

void WriteBonusWords(const TkolBaseDll& report, double amount, int days) {
  report.SetValues("pValorExtenso", ValorPorExtenso(amount, "real", "reais"));
  report.SetValues("pPremio", ValorPorExtenso(days, "dia", "dias"));
}

void PrintBonusReceipts(const TkolBaseDll& report, int copies, int section) {
  TDataSet& rows = report.DataSet();
  const int total = rows.RecordCount();
  const TField amount = rows["ValorLiquido"];
  const TField days = rows["NumeroParcela"];
  const TField first_day = rows["DataVale"];
  int done = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    for (int copy = 0; copy < copies; ++copy) {
      WriteBonusWords(report, amount.AsFloat(), days.AsInteger());
      const TDateTime last_day = IncDay(first_day.AsDateTime(), days.AsInteger() - 1);
      report.SetValues("pDataPremio", LeftStr(DateTimeToStr(last_day), 10));
      report.RepPrintSection(section);
    }
    report.RepShowProgress(++done, total);
  }
}
