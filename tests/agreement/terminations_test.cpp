// For each termination of the demo, every report that prints its net prints the termination's stored event 5020.
#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

// Where a report shows a termination's net: the last print of the section. The statements print it under each of
// their groupings of the events.
struct Source {
  const char* report;
  int section;
  const char* field;
  bool grouped = false;
};

const Source kSources[] = {
    {"rptTerminationStatement", 11, "C3", true},
    {"rptTerminationAnalyticSummary", 36, "C3", true},
    {"rptSimulatedTerminationSummary", 36, "C3", true},
    {"rptTerminationReceipt", 12, "C41"},
    {"rptTerminationReceiptByEvent", 15, "pTotalLiquido"},
    {"rptTerminationNetPay", 8, "pValor"},
    // The calculated terminations: the stored net beside the stored totals of earnings and deductions.
    {"rptCalculatedTerminations", 8, "Liquido"},
    // The termination contract term: its last totals line is the net.
    {"rptTRCTContractTerm", 11, "C6"},
};

std::optional<std::string> LastShown(const tests::RecordedPrint& print, const Source& source) {
  std::optional<std::string> shown;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section == source.section) shown = tests::Shown(section, source.field);
  }
  return shown;
}

TEST(Terminations, PrintTheStoredNetInEveryReport) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet terminations = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataResc, E.ValorEvento
    from Rescisao R
    join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar)
    where R.Complementar = 1 and E.CodigoEvento = 5020)");
  ASSERT_GE(terminations.RecordCount(), 3);

  for (auto& termination : terminations.Rows()) {
    const std::string day = DateToStr(termination["DataResc"].AsDateTime());
    const std::string stored = FormatAmount(termination["ValorEvento"].AsFloat());
    for (const Source& source : kSources) {
      SCOPED_TRACE(std::string(source.report) + ", company " + termination["CodigoEmpresa"].AsString() + ", contract " +
                   termination["CodigoFuncContr"].AsString() + ", on " + day);
      const std::vector<const char*> groupings = source.grouped ? std::vector{"0", "1", "2"} : std::vector{""};
      for (const char* grouping : groupings) {
        standalone::PrintJob job{.values = {{"pCodigoEmpresa", termination["CodigoEmpresa"].AsString()},
                                            {"pCodigoFuncContr", termination["CodigoFuncContr"].AsString()},
                                            {"pDataInicial", day},
                                            {"pDataFinal", day}}};
        if (source.grouped) job.values.push_back({"oStep_1", grouping});
        const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, job);
        EXPECT_EQ(print.error, "");
        EXPECT_EQ(LastShown(print, source).value_or("not printed"), stored) << "grouped by " << grouping;
      }
    }
  }
}

}  // namespace
