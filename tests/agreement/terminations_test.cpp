// For each termination of the demo, and each supplement, every report that prints its net prints its stored event
// 5020.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

// Where a report shows a termination's net. A contract's terminations (the termination and its supplements) print
// together, each net in their order; a copy repeats it.
struct Source {
  const char* report;
  int section;
  const char* field;
  bool grouped = false;
  // Where the section prints other totals too, the caption of the net's line, and its field.
  const char* caption_field = nullptr;
  const char* net_caption = nullptr;
  // The summary of simulations prints recorded terminations only when its caller asks for them.
  bool asks_for_recorded = false;
};

const Source kSources[] = {
    {"rptTerminationStatement", 11, "C3", true},
    {"rptTerminationAnalyticSummary", 36, "C3", true},
    {.report = "rptSimulatedTerminationSummary",
     .section = 36,
     .field = "C3",
     .grouped = true,
     .asks_for_recorded = true},
    {"rptTerminationReceipt", 12, "C41"},
    {"rptTerminationReceiptByEvent", 15, "pTotalLiquido"},
    {"rptTerminationNetPay", 8, "pValor"},
    // The calculated terminations: the stored net beside the stored totals of earnings and deductions.
    {"rptCalculatedTerminations", 8, "Liquido"},
    // The termination contract term: its totals lines end with the net.
    {"rptTRCTContractTerm", 11, "C6", false, "C3", "VALOR LÍQUIDO"},
};

// The nets shown, a copy's repetition left out.
std::vector<std::string> NetsShown(const tests::RecordedPrint& print, const Source& source) {
  std::vector<std::string> shown;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section != source.section) continue;
    if (source.caption_field != nullptr && tests::Shown(section, source.caption_field) != source.net_caption) continue;
    const std::string net = tests::Shown(section, source.field).value_or("");
    if (shown.empty() || shown.back() != net) shown.push_back(net);
  }
  return shown;
}

// A contract's terminations of one day: the termination and its supplements, with their stored nets in order.
struct StoredTerminations {
  std::string company;
  std::string contract;
  TDateTime day;
  std::vector<std::string> nets;
};

std::vector<StoredTerminations> Stored() {
  TDataSet rows = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataResc, E.ValorEvento
    from Rescisao R
    join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar)
    where E.CodigoEvento = 5020
    order by R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar)");
  std::vector<StoredTerminations> stored;
  for (auto& row : rows.Rows()) {
    const std::string company = row["CodigoEmpresa"].AsString();
    const std::string contract = row["CodigoFuncContr"].AsString();
    if (stored.empty() || stored.back().company != company || stored.back().contract != contract) {
      stored.push_back({company, contract, row["DataResc"].AsDateTime(), {}});
    }
    stored.back().nets.push_back(FormatAmount(row["ValorEvento"].AsFloat()));
  }
  return stored;
}

TEST(Terminations, PrintTheStoredNetInEveryReport) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::vector<StoredTerminations> terminations = Stored();
  ASSERT_GE(terminations.size(), 3);
  ASSERT_TRUE(std::ranges::any_of(terminations, [](const auto& termination) { return termination.nets.size() > 1; }))
      << "the demo has a termination with a supplement";

  for (const StoredTerminations& termination : terminations) {
    const std::string day = DateToStr(termination.day);
    for (const Source& source : kSources) {
      SCOPED_TRACE(std::string(source.report) + ", company " + termination.company + ", contract " +
                   termination.contract + ", on " + day);
      const std::vector<const char*> groupings = source.grouped ? std::vector{"0", "1", "2"} : std::vector{""};
      for (const char* grouping : groupings) {
        standalone::PrintJob job{.values = {{"pCodigoEmpresa", termination.company},
                                            {"pCodigoFuncContr", termination.contract},
                                            {"pDataInicial", day},
                                            {"pDataFinal", day}}};
        if (source.grouped) job.values.push_back({"oStep_1", grouping});
        if (source.asks_for_recorded) job.forced_values.push_back({"pSimulado", "0"});
        const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, job);
        EXPECT_EQ(print.error, "");
        EXPECT_EQ(NetsShown(print, source), termination.nets) << "grouped by " << grouping;
      }
    }
  }
}

// The cells of a TRCT's fields and totals, as printed: caption lines and amounts. The 13th salary's caption is left
// out: a simulation keeps no twelfths of its own, and names those of each line.
std::vector<std::string> FormCells(const tests::RecordedPrint& print) {
  constexpr const char* kCells[][3] = {{"L1", "M1", "C4"}, {"L2", "M2", "C5"}, {"L3", "M3", "C6"}};
  std::vector<std::string> cells;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section != 10 && section.section != 11) continue;
    if (!tests::Shown(section, "L1")) continue;
    std::string line;
    for (const auto& [caption, more, amount] : kCells) {
      const std::string first = tests::Shown(section, caption).value_or("");
      if (first.starts_with("63")) {
        line += "63";
      } else {
        line += first + " " + tests::Shown(section, more).value_or("");
      }
      line += " " + tests::Shown(section, amount).value_or("") + " | ";
    }
    cells.push_back(line);
  }
  return cells;
}

// The first company's simulations are its terminations as the clerk simulated them before recording them: each
// simulated form, overdue vacation and its accrual periods included, is the recorded one.
TEST(Terminations, ASimulatedFormIsTheRecordedOneOfTheSameTermination) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet simulated = ExecutarSQL(R"(
    select CodigoFuncContr,
      (select count(*) from Rescisao T where T.CodigoEmpresa = 1 and T.CodigoFuncContr = R.CodigoFuncContr)
        as Terminations,
      (select count(*) from FeriasEventoSimul F where F.CodigoEmpresa = 1
        and F.CodigoFuncContr = R.CodigoFuncContr) as VacationEvents
    from RescisaoSimul R where CodigoEmpresa = 1)");
  bool overdue_vacation = false;
  for (auto& row : simulated.Rows()) {
    if (row["Terminations"].AsInteger() > 1) continue;  // a supplement's form differs by its agreement's fields
    const std::string contract = row["CodigoFuncContr"].AsString();
    SCOPED_TRACE("contract " + contract);
    overdue_vacation = overdue_vacation || row["VacationEvents"].AsInteger() > 0;
    standalone::PrintJob job{.values = {{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", contract}, {"pCopias", "1"}}};
    const tests::RecordedPrint simulation = tests::RecordPrint(demo, "rptTRCTProcessSimulation", job);
    job.values.push_back({"pTermoHomologacao", "0"});
    const tests::RecordedPrint recorded = tests::RecordPrint(demo, "rptTRCTContractTerm", job);
    ASSERT_EQ(simulation.error, "");
    ASSERT_EQ(recorded.error, "");
    EXPECT_FALSE(FormCells(recorded).empty());
    EXPECT_EQ(FormCells(simulation), FormCells(recorded));
  }
  EXPECT_TRUE(overdue_vacation) << "a simulation of the demo pays overdue vacation";
}

// A supplement that pays a collective agreement's back pay: the statement details what the agreement added to each
// month, event by event, as the calculation stored it.
TEST(Terminations, TheStatementDetailsEachMonthOfAnAgreementsSupplement) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet supplements = ExecutarSQL(
      "select CodigoEmpresa, CodigoFuncContr, CodigoSindDissidioEmp from Rescisao "
      "where Complementar > 1 and CodigoSindDissidioEmp is not null");
  ASSERT_FALSE(supplements.IsEmpty());
  for (auto& supplement : supplements.Rows()) {
    SCOPED_TRACE("company " + supplement["CodigoEmpresa"].AsString() + ", contract " +
                 supplement["CodigoFuncContr"].AsString());
    // "mm/yyyy code - description" and the amount of each stored difference that the detail lists.
    std::map<std::string, std::string> stored;
    TDataSet differences = ExecutarSQL(
        "select P.Compet, E.CodigoEvento, E.DescrEvento, total(D.ValorEvento) as Valor "
        "from SindDissidioCalculoParcDet D join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
        "join Evento E using (CodigoEvento) where D.CodigoEmpresa = :0 and D.CodigoFuncContr = :1 "
        "and D.CodigoSindDissidioEmp = :2 and P.CodigoTipoCalc = 5 and E.TipoEvento in (1, 2, 3, 5, 6) "
        "and substr(E.CodigoEstrut, 1, 5) not in ('98.03', '97.02') and E.CodigoEstrut not like '01.01.16%' "
        "group by 1, 2, 3 having Valor > 0",
        {supplement["CodigoEmpresa"], supplement["CodigoFuncContr"], supplement["CodigoSindDissidioEmp"]});
    for (auto& row : differences.Rows()) {
      stored[FormatDateTime("mm/yyyy", row["Compet"].AsDateTime()) + " " + row["CodigoEvento"].AsString() + " - " +
             row["DescrEvento"].AsString()] = FormatAmount(row["Valor"].AsFloat());
    }
    ASSERT_FALSE(stored.empty());

    const tests::RecordedPrint print =
        tests::RecordPrint(demo, "rptTerminationStatement",
                           {.values = {{"pCodigoEmpresa", supplement["CodigoEmpresa"].AsString()},
                                       {"pCodigoFuncContr", supplement["CodigoFuncContr"].AsString()}}});
    ASSERT_EQ(print.error, "");
    constexpr int kDifferenceLine = 32;
    std::map<std::string, std::string> shown;
    for (const standalone::SectionRecord& section : print.sections) {
      if (section.section != kDifferenceLine) continue;
      const std::string earning = tests::Shown(section, "C2").value_or("-");
      shown[tests::Shown(section, "C0").value_or("") + " " + tests::Shown(section, "C1").value_or("")] =
          earning == "-" ? tests::Shown(section, "C3").value_or("") : earning;
    }
    EXPECT_EQ(shown, stored);
  }
}

// The listing of calculated terminations shows, for each termination and supplement, what its FGTS guide collects
// before any interest: the guide form's original value, which the guides' receipt delivers with the interest.
TEST(Terminations, TheCalculatedTerminationsShowWhatTheirFgtsGuideCollects) {
  const standalone::Connection demo = tests::DemoDatabase();
  constexpr int kListingLine = 8;
  constexpr int kGuide = 8;
  constexpr int kReceiptItem = 13;
  const auto cents = [](const std::string& amount) { return Round(StrToFloatDef(amount, 0) * 100); };
  for (const StoredTerminations& termination : Stored()) {
    const std::string day = DateToStr(termination.day);
    SCOPED_TRACE("company " + termination.company + ", contract " + termination.contract + ", on " + day);
    const standalone::PrintJob job{.values = {{"pCodigoEmpresa", termination.company},
                                              {"pCodigoFuncContr", termination.contract},
                                              {"pDataInicial", day},
                                              {"pDataFinal", day}}};
    const auto shown = [&](const char* report, int section_number, const char* field) {
      const tests::RecordedPrint print = tests::RecordPrint(demo, report, job);
      EXPECT_EQ(print.error, "") << report;
      std::vector<std::string> amounts;
      for (const standalone::SectionRecord& section : print.sections) {
        if (section.section == section_number) amounts.push_back(tests::Shown(section, field).value_or(""));
      }
      std::ranges::sort(amounts);
      return amounts;
    };
    const std::vector<std::string> guides = shown("rptGrfcFgtsForm", kGuide, "Etiqueta30");
    ASSERT_EQ(guides.size(), termination.nets.size());
    EXPECT_EQ(shown("rptCalculatedTerminations", kListingLine, "FGTSGRRF"), guides);

    // The guides' receipt delivers the day's guides of the contract as one item, at what they collect: their
    // original values with the JAM of a guide collected late.
    const tests::RecordedPrint receipt = tests::RecordPrint(demo, "rptTaxGuideReceipt",
                                                            {.values = {{"pTipo", "10"},
                                                                        {"pCodigoEmpresa", termination.company},
                                                                        {"pCodigoFuncContr", termination.contract},
                                                                        {"pDataInicialGRFC", day},
                                                                        {"pDataFinalGRFC", day}}});
    EXPECT_EQ(receipt.error, "");
    std::int64_t delivered = 0;
    for (const standalone::SectionRecord& section : receipt.sections) {
      if (section.section == kReceiptItem) delivered += cents(tests::Shown(section, "pVal").value_or(""));
    }
    std::int64_t collected = 0;
    for (const std::string& guide : guides) collected += cents(guide);
    for (const std::string& interest : shown("rptGrfcFgtsForm", kGuide, "Etiqueta54")) collected += cents(interest);
    EXPECT_EQ(delivered, collected);
  }
}

// A notice worked runs from the day after it is given: the simulated resignation of a notice given on 01/12/2026
// ends on the day that the resignation letter of the same notice says it ends, and a day earlier is refused.
TEST(Terminations, ASimulatedResignationEndsWhereTheLetterOfItsNoticeSaysItEnds) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::vector<std::pair<std::string, std::string>> employee = {{"pCodigoEmpresa", "3"},
                                                                     {"pCodigoFuncContr", "16"}};
  standalone::PrintJob letter{.values = employee};
  letter.values.insert(letter.values.end(), {{"pTipoAviso", "2"}, {"pDias", "30"}, {"pDataAviso", "01/12/2026"}});
  const tests::RecordedPrint letter_print = tests::RecordPrint(demo, "rptResignationWithoutTermination", letter);
  ASSERT_EQ(letter_print.error, "");
  std::smatch end;
  ASSERT_TRUE(std::regex_search(letter_print.text, end, std::regex(R"(terminando\s+em\s+(\d\d/\d\d/\d{4}))")));
  EXPECT_EQ(end[1], "31/12/2026");

  const auto simulate = [&](const std::string& day) {
    standalone::PrintJob job{.values = employee};
    job.values.insert(
        job.values.end(),
        {{"pCodigoCausa", "4"}, {"pAvisoPrevio", "1"}, {"pDataAvisoPrevio", "01/12/2026"}, {"pData", day}});
    return tests::RecordPrint(demo, "rptTerminationSimulation", job);
  };
  const tests::RecordedPrint simulated = simulate(end[1]);
  EXPECT_EQ(simulated.error, "");
  EXPECT_NE(simulated.text.find("Rescisão: " + end[1].str()), std::string::npos) << simulated.text;
  const tests::RecordedPrint refused = simulate("30/12/2026");
  EXPECT_NE(refused.error.find("30/12/2026"), std::string::npos) << refused.error;
  EXPECT_NE(refused.error.find(end[1].str()), std::string::npos) << refused.error;
}

// The notice that a termination indemnified, an agreement's half included, is the one that the work booklet notes:
// the whole days of its notice line, and its end projected by them from the day after the termination.
TEST(Terminations, TheWorkBookletNotesTheNoticeThatTheTerminationIndemnified) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet notices = ExecutarSQL(R"(
    select R.CodigoEmpresa, R.CodigoFuncContr, R.DataResc, cast(E.ReferEvento as integer) as Dias, C.TipoCausa
    from Rescisao R
    join CausaRescisao C using (CodigoCausa)
    join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar)
    join Evento V on V.CodigoEvento = E.CodigoEvento and V.CodigoEstrut = '05.02.01.01'
    where R.Complementar = 1 and R.AvisoPrevio = 2 and coalesce(R.InicioContagem, 0) <> 1)");
  ASSERT_FALSE(notices.IsEmpty());
  bool agreement = false;
  for (auto& notice : notices.Rows()) {
    const std::string company = notice["CodigoEmpresa"].AsString();
    const std::string contract = notice["CodigoFuncContr"].AsString();
    SCOPED_TRACE("company " + company + ", contract " + contract);
    agreement = agreement || notice["TipoCausa"].AsInteger() == 7;
    const tests::RecordedPrint print = tests::RecordPrint(
        demo, "rptWorkBookletNotes",
        {.values = {{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pTipoCons", "11"}}});
    EXPECT_EQ(print.error, "");
    const auto line = std::ranges::find_if(print.sections, [](const auto& section) { return section.section == 30; });
    ASSERT_NE(line, print.sections.end());
    const int days = notice["Dias"].AsInteger();
    EXPECT_EQ(tests::Shown(*line, "C5"), std::to_string(days));
    EXPECT_EQ(tests::Shown(*line, "C6"), DateToStr(IncDay(notice["DataResc"].AsDateTime(), days)));
  }
  EXPECT_TRUE(agreement) << "the demo has a dismissal by agreement with its notice in lieu";
}

}  // namespace
