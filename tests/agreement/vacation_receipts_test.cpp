// For each vacation of the demo, every report that prints its receipt's net pay prints the receipt's stored event 5020,
// and the inquiry that calculates it again prints the same, without the third that a receipt of its own pays; none
// prints a termination's receipt of a year due as a vacation.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

// Where a report shows a receipt's net: the last print of the section.
struct Source {
  const char* report;
  // Compared with the number that a recorded section carries. A wrong number here fails the first
  // test, but would satisfy the second, which expects nothing to be printed.
  int section;
  const char* field;
};

// The first two tests walk this list, one expecting the net and the other expecting nothing, so a
// report added here is held to both.
const Source kSources[] = {
    {"rptVacationReceipt", 12, "TotLiquido"},
    {"rptVacationReceiptGraphic", 11, "TotLiquido"},
    {"rptVacationNetPay", 8, "pValor"},
};

// Each section with the wanted number overwrites the result, so the last one decides, even where
// it lacks the field and an earlier one had it. Empty when no such section was printed.
std::optional<std::string> LastShown(const tests::RecordedPrint& print, const Source& source) {
  std::optional<std::string> shown;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section == source.section) shown = tests::Shown(section, source.field);
  }
  return shown;
}

TEST(VacationReceipts, PrintTheStoredNetPayInEveryReport) {
  const standalone::Connection demo = tests::DemoDatabase();
  // The join takes the receipt's whole key, since a looser one could pair a receipt with the net
  // of another vacation of the same contract.
  TDataSet receipts = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicialFerias, E.ValorEvento
    from ReciboFerias R
    join FeriasEvento E using (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
    where R.SeqReciboFerias = 1 and E.CodigoEvento = 5020)");
  // Without this floor a query that found nothing would leave the loop empty and the test green.
  ASSERT_GT(receipts.RecordCount(), 10);

  for (auto& receipt : receipts.Rows()) {
    const std::string vacation_start = DateToStr(receipt["DataInicialFerias"].AsDateTime());
    // The comparison is between texts, so the stored amount goes through FormatAmount to get the
    // form of a printed one.
    const std::string stored = FormatAmount(receipt["ValorEvento"].AsFloat());
    for (const Source& source : kSources) {
      SCOPED_TRACE(std::string(source.report) + ", company " + receipt["CodigoEmpresa"].AsString() + ", contract " +
                   receipt["CodigoFuncContr"].AsString() + ", from " + vacation_start);
      // The vacation's start serves as both ends of the period asked for, to keep other vacations
      // of the contract out of the print: LastShown would take the net of whichever came last.
      const tests::RecordedPrint print =
          tests::RecordPrint(demo, source.report,
                             {.values = {{"pCodigoEmpresa", receipt["CodigoEmpresa"].AsString()},
                                         {"pCodigoFuncContr", receipt["CodigoFuncContr"].AsString()},
                                         {"pDataInicialFerias", vacation_start},
                                         {"pDataFinalFerias", vacation_start}}});
      EXPECT_EQ(print.error, "");
      // A net that was not printed becomes a text that no amount equals, so the failure shows
      // these words instead of an empty optional.
      EXPECT_EQ(LastShown(print, source).value_or("not printed"), stored);
    }
  }
}

// The receipts that a termination keeps of the accrual years due that it paid (type 3) are no rest taken: no vacation
// report prints them as a vacation, and the termination's form names each of their years.
TEST(VacationReceipts, LeaveOutTheReceiptsOfTheYearsThatATerminationPaid) {
  const standalone::Connection demo = tests::DemoDatabase();
  // PeriodoAquis gives the accrual year's first and last day, which the termination's form is
  // expected to name further down.
  TDataSet receipts = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicialFerias, A.DataInicial, A.DataFinal
    from ReciboFerias R join PeriodoAquis A using (CodigoEmpresa, CodigoFuncContr, DataInicial)
    where R.TipoRecibo = 3)");
  ASSERT_GT(receipts.RecordCount(), 5);

  for (auto& receipt : receipts.Rows()) {
    const std::string company = receipt["CodigoEmpresa"].AsString();
    const std::string contract = receipt["CodigoFuncContr"].AsString();
    const std::string vacation_start = DateToStr(receipt["DataInicialFerias"].AsDateTime());
    for (const Source& source : kSources) {
      SCOPED_TRACE(std::string(source.report) + ", company " + company + ", contract " + contract + ", from " +
                   vacation_start);
      const tests::RecordedPrint print = tests::RecordPrint(demo, source.report,
                                                            {.values = {{"pCodigoEmpresa", company},
                                                                        {"pCodigoFuncContr", contract},
                                                                        {"pDataInicialFerias", vacation_start},
                                                                        {"pDataFinalFerias", vacation_start}}});
      EXPECT_EQ(print.error, "");
      // A print that failed could look the same, hence the check of its error just before.
      EXPECT_EQ(LastShown(print, source), std::nullopt);
    }
    SCOPED_TRACE("rptTRCTContractTerm, company " + company + ", contract " + contract);
    // Printed once for each receipt, outside the loop over the reports, as the form is asked for
    // by company and contract alone.
    const tests::RecordedPrint form = tests::RecordPrint(
        demo, "rptTRCTContractTerm",
        {.values = {{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pComplementarCheck", "1"}}});
    EXPECT_EQ(form.error, "");
    // Field 66's caption ends with "Per. Aquis."; its year follows on the field's second line.
    const std::string year =
        DateToStr(receipt["DataInicial"].AsDateTime()) + " à " + DateToStr(receipt["DataFinal"].AsDateTime()) + " ";
    // Turns true at the first match and stays so: a contract may have several years due on
    // different lines, and which line holds this one does not matter. The text sought is like
    // "02/05/2024 à 01/05/2025 ", with a blank after the last date.
    bool named = false;
    for (const standalone::SectionRecord& section : form.sections) {
      constexpr int kAmounts = 10;
      if (section.section != kAmounts) continue;
      for (const char* line : {"M1", "M2", "M3"})
        named = named || tests::Shown(section, line).value_or("").starts_with(year);
    }
    EXPECT_TRUE(named) << year;
  }
}

TEST(VacationReceipts, CalculatedAgainPayWhatTheirReceiptsPaid) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet vacations = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicialFerias, E.ValorEvento as Net
    from ReciboFerias R
    join FeriasEvento E using (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
    where E.CodigoEvento = 5020 and R.SeqReciboFerias = 1)");
  ASSERT_GT(vacations.RecordCount(), 10);

  for (auto& vacation : vacations.Rows()) {
    SCOPED_TRACE("company " + vacation["CodigoEmpresa"].AsString() + ", contract " +
                 vacation["CodigoFuncContr"].AsString());
    const tests::RecordedPrint print =
        tests::RecordPrint(demo, "rptVacationEventInquiry",
                           {.values = {{"pCodigoEmpresa", vacation["CodigoEmpresa"].AsString()},
                                       {"pCodigoFuncContr", vacation["CodigoFuncContr"].AsString()},
                                       {"pDataInicialFerias", DateToStr(vacation["DataInicialFerias"].AsDateTime())}}});
    EXPECT_EQ(print.error, "");
    // A Source made on the spot: the inquiry stays out of kSources, whose reports are also tried
    // with a termination's receipts.
    EXPECT_EQ(LastShown(print, {"rptVacationEventInquiry", 8, "R5"}).value_or("not printed"),
              FormatAmount(vacation["Net"].AsFloat()));
  }
}

}  // namespace
