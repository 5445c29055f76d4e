// For each vacation of the demo, the vacation averages listing shows the averages that its receipt paid: the monthly
// average of amounts is the base of the receipt's average of amounts, and the monthly average of hours, for the days of
// rest, is the reference of its average of hours.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

constexpr int kEventTitle = 13;
constexpr int kBlockHeader = 10;
constexpr int kMonthLine = 9;

std::string ShownOr(const standalone::SectionRecord& section, std::string_view name) {
  return tests::Shown(section, name).value_or("");
}

// "1.234,56", or "012:30" as minutes.
double Figure(const std::string& text, bool hours) {
  if (!hours) return StrToFloat(Replace(text, ".", ""));
  const int colon = Pos(":", text);
  return StrToInt(Copy(text, 1, colon - 1)) * 60.0 + StrToInt(Copy(text, colon + 1));
}

// For each average event that the listing shows, the sum of its options' monthly averages: their corrected totals
// over their divisors.
std::map<int, double> MonthlyAverages(const tests::RecordedPrint& print) {
  std::map<int, double> averages;
  int event = 0;
  int divisor = 0;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section == kEventTitle) event = StrToInt(ShownOr(section, "E6"));
    if (section.section == kBlockHeader) divisor = StrToInt(ShownOr(section, "E5"));
    if (section.section != kMonthLine || ShownOr(section, "C0") != "Corr %" || divisor == 0) continue;
    const std::string total = ShownOr(section, "C14");
    const bool hours = Pos(":", total) > 0;
    averages[event] += hours ? Figure(total, true) / divisor : RoundValor(Figure(total, false) / divisor);
  }
  return averages;
}

TEST(VacationAverages, ShowTheAveragesThatTheReceiptsPaid) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet receipts = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicialFerias, R.DiasFerias, E.CodigoEstrut, F.CodigoEvento,
      F.ReferEvento, F.BaseEvento
    from ReciboFerias R
    join FeriasEvento F using (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
    join Evento E on E.CodigoEvento = F.CodigoEvento
    where R.SeqReciboFerias = 1 and E.CodigoEstrut in ('03.02.07.01', '03.02.11.01')
    order by 1, 2, 3)");
  ASSERT_GT(receipts.RecordCount(), 10);

  int hour_lines = 0;
  for (auto& receipt : receipts.Rows()) {
    const std::string vacation_start = DateToStr(receipt["DataInicialFerias"].AsDateTime());
    SCOPED_TRACE("company " + receipt["CodigoEmpresa"].AsString() + ", contract " +
                 receipt["CodigoFuncContr"].AsString() + ", from " + vacation_start + ", event " +
                 receipt["CodigoEvento"].AsString());
    const tests::RecordedPrint print =
        tests::RecordPrint(demo, "rptVacationAverages",
                           {.values = {{"pCodigoEmpresa", receipt["CodigoEmpresa"].AsString()},
                                       {"pCodigoFuncContr", receipt["CodigoFuncContr"].AsString()},
                                       {"pDataInicialFerias", vacation_start},
                                       {"pDataFinalFerias", vacation_start}}});
    ASSERT_EQ(print.error, "");
    const std::map<int, double> averages = MonthlyAverages(print);
    const auto shown = averages.find(receipt["CodigoEvento"].AsInteger());
    ASSERT_NE(shown, averages.end());
    if (receipt["CodigoEstrut"].AsString() == "03.02.07.01") {
      EXPECT_NEAR(shown->second, receipt["BaseEvento"].AsFloat(), 0.005);
    } else {
      ++hour_lines;
      EXPECT_EQ(std::round(shown->second * receipt["DiasFerias"].AsFloat() / 30), receipt["ReferEvento"].AsFloat());
    }
  }
  EXPECT_GT(hour_lines, 5);
}

}  // namespace
