/*
 * Writes a receipt's values on the report and then prints its section, for each copy of each row,
 * so the values must be set before the section.
 */
#include "reports/common/bonus_receipt.h"

void WriteBonusWords(const TkolBaseDll& report, double amount, int days) {
  report.SetValues("pValorExtenso", ValorPorExtenso(amount, "real", "reais"));
  report.SetValues("pPremio", days > 0 ? ValorPorExtenso(days, "dia", "dias") : std::string());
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
      const int bonus_days = days.AsInteger();
      WriteBonusWords(report, amount.AsFloat(), bonus_days);
      // The first day counts as one of the bonus's days: 30 days from 1 June end on 30 June. The
      // first ten characters keep the date and drop any time.
      report.SetValues("pDataPremio", bonus_days > 0
                                          ? LeftStr(DateTimeToStr(IncDay(first_day.AsDateTime(), bonus_days - 1)), 10)
                                          : std::string());
      report.RepPrintSection(section);
    }
    report.RepShowProgress(++done, total);
  }
}
