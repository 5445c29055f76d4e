/*
 * Runs small scripted reports through PrintScript and compares the pages, messages and errors that
 * come out. An expected page is written as one string with its lines joined by "|", so "H1|a" is a
 * heading line followed by one row. Most page tests share kSmallPage and drive it with Play, whose
 * moves stand for calls on the report. Others hook events, create reports within reports, or look
 * at shared modules, messages and interruption.
 */
#include <gtest/gtest.h>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "standalone/database/connection.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

using tests::PrintScript;
using Texts = std::vector<std::string>;

// Four lines a page, of which the header takes one.
constexpr char kSmallPage[] = R"(
lines = 4
[sections]
1 = "H{#page}{pHead}"
2 = "a{pValue}"
3 = "b\nb"
4 = "1\n2\n3\n4\n5\n6"
5 = { text = "before", page_break = "before" }
6 = { text = "after", page_break = "after" }
7 = { text = "off", enabled = false }
8 = "{.half}│{.col 49}│"
9 = { text = "title", lines_below = 1 }
)";

// A digit prints that section, "e" ends the page, "m" and "u" set and withdraw the mark, "z" restarts the numbering.
void Play(TkolBaseDll& report, std::string_view moves) {
  // The moves run strictly from left to right, and every character that is not one of the four
  // letters is taken as a digit, so '8' prints section 8.
  for (const char move : moves) {
    switch (move) {
      case 'e': report.RepEndOfPage(); break;
      case 'm': report.SetCSLIsPageEnd(true); break;
      case 'u': report.SetCSLIsPageEnd(false); break;
      case 'z': report.SetPageNo(0); break;
      default: report.RepPrintSection(move - '0');
    }
  }
}

TEST(Pages, JoinHalfLinesInPairs) {
  const std::string half = "│" + std::string(47, ' ') + "│";
  const std::string whole = half + std::string(47, ' ') + "│";
  const auto print = PrintScript(kSmallPage, {.print = [](TkolBaseDll& r) { Play(r, "82888e8"); }});
  EXPECT_EQ(print.pages, (Texts{"H1|" + half + "|a|" + whole, "H2|" + half, "H3|" + half}));
}

// A page holds the heading and three lines. In "223" one line is left after two rows, so the
// two-line section moves on whole; in "242" the six-line section fits no page, so it starts at
// once and is split. Ending or marking a page on which nothing was printed has no effect, which is
// why "em" gives no pages and "eem2eemm2em" gives just two.
TEST(Pages, TurnWhereTheyShouldAndAreNeverBlank) {
  // The mark is used up by the next section that prints: "2m22" turns once, and the disabled
  // section of "2m7" opens no page. After "z" the current page goes on and the next one is
  // numbered 1. A heading printed by hand at the top, as in "121", is not doubled. Section 0 takes
  // a page without heading that still counts, so H3 follows it. The title of "2292" would land on
  // the last line with none below it, so it moves.
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"2222", {"H1|a|a|a", "H2|a"}},
      {"223", {"H1|a|a", "H2|b|b"}},
      {"eem2eemm2em", {"H1|a", "H2|a"}},
      {"em", {}},
      {"2mu2", {"H1|a|a"}},
      {"2m22", {"H1|a", "H2|a|a"}},
      {"2m2z2m2", {"H1|a", "H2|a|a", "H1|a"}},
      {"242", {"H1|a|1|2", "H2|3|4|5", "H3|6|a"}},
      {"55626", {"H1|before", "H2|before|after", "H3|a|after"}},
      {"121", {"H1|a|H1"}},
      {"202", {"H1|a", "", "H3|a"}},
      {"2m7", {"H1|a"}},
      {"292", {"H1|a|title|a"}},
      {"2292", {"H1|a|a", "H2|title|a"}},
  };
  for (const auto& [moves, pages] : cases) {
    const auto print = PrintScript(kSmallPage, {.print = [&](TkolBaseDll& r) { Play(r, moves); }});
    EXPECT_EQ(print.error, "") << moves;
    EXPECT_EQ(print.pages, pages) << moves;
    // The page count must agree with the collected pages, including the empty one of "202".
    EXPECT_EQ(print.result.pages, std::ssize(pages)) << moves;
  }
}

TEST(Pages, CloseAFrameWhoseRowRuleEndsThem) {
  constexpr char kFramedPage[] = R"(
lines = 5
[sections]
1 = "H"
2 = "│x│\n├─┤"
3 = "  ├─┼─┤"
4 = "a ├─┤"
)";
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"222", {"H|│x│|├─┤|│x│|└─┘", "H|│x│|└─┘"}},
      {"223", {"H|│x│|├─┤|│x│|└─┘", "H|  └─┴─┘"}},
      {"24", {"H|│x│|├─┤|a ├─┤"}},
  };
  for (const auto& [moves, pages] : cases) {
    const auto print = PrintScript(kFramedPage, {.print = [&](TkolBaseDll& r) { Play(r, moves); }});
    EXPECT_EQ(print.pages, pages) << moves;
  }
}

// Five lines are free under the heading, so two blocks of section 3 leave one line, too little for
// a third. In "333" the third moves and takes the second along, because it would otherwise be the
// only thing under the new heading. In "3333" the fourth keeps it company and nothing else moves.
TEST(Pages, AMovedBlockNeverStandsAloneUnderTheHeadings) {
  constexpr char kBlocks[] = R"(
lines = 6
[sections]
1 = "H"
2 = "a"
3 = "b\nb"
4 = "c\nc\nc"
)";
  // A digit keeps that section together and prints it; "p" prints section 2 with no block of its own.
  const auto play = [](TkolBaseDll& report, std::string_view moves) {
    for (const char move : moves) {
      if (move == 'p') {
        report.RepPrintSection(2);
        continue;
      }
      // The block is announced before it is printed, so that the room for the whole of it can be
      // judged while nothing of it is on the page.
      report.KeepTogether({{move - '0', 1}});
      report.RepPrintSection(move - '0');
    }
  };
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"333", {"H|b|b", "H|b|b|b|b"}},           // the block before comes along
      {"3333", {"H|b|b|b|b", "H|b|b|b|b"}},      // another block follows it
      {"333p", {"H|b|b", "H|b|b|b|b|a"}},        // a line that is no block of its own is part of it
      {"344", {"H|b|b|c|c|c", "H|c|c|c"}},       // the two would not fit
      {"44", {"H|c|c|c", "H|c|c|c"}},            // the page before would keep only its headings
      {"3p3p3p", {"H|b|b|a|b|b", "H|a|b|b|a"}},  // no block moved: it did not fit, but a line did
  };
  for (const auto& [moves, pages] : cases) {
    const auto print = PrintScript(kBlocks, {.print = [&](TkolBaseDll& r) { play(r, moves); }});
    EXPECT_EQ(print.error, "") << moves;
    EXPECT_EQ(print.pages, pages) << moves;
  }
}

// Each pair is a section and how often it would print. The first list needs 1 + 2 + 0 lines, and
// the disabled section 7 adds none however often it is asked for, so it just fits the three free
// lines. Two of section 3 need four. After "22" one line is left, too little for section 3, but
// the mark makes the question refer to a fresh page. Asking prints nothing, as the single page
// shows.
TEST(Pages, TheFitTestLooksAtThePageThatTheNextSectionWouldUse) {
  const auto print = [](TkolBaseDll& r) {
    EXPECT_TRUE(r.EngineCanPrintSection({{2, 1}, {3, 1}, {4, 0}, {7, 9}}));
    EXPECT_FALSE(r.EngineCanPrintSection({{3, 2}}));
    Play(r, "22");
    EXPECT_FALSE(r.EngineCanPrintSection(3));
    Play(r, "m");
    EXPECT_TRUE(r.EngineCanPrintSection(3));
  };
  EXPECT_EQ(PrintScript(kSmallPage, {print}).pages, Texts{"H1|a|a"});
}

// The first row opens the page, so its heading handlers run while the row is waiting to be
// printed. Both "e" moves and the mark in the handler are without effect there; otherwise the
// heading would turn its own page.
TEST(Events, AHeaderHandlerPrintsBeforeTheInterruptedSectionAndCannotEndItsPage) {
  const auto print = [](TkolBaseDll& r) {
    const THook before = r.Report().OnBeforeSection.Hook([&](int section) {
      if (section == kPageHeaderSection) r.SetValues("pHead", "!");
    });
    {
      const THook after = r.Report().OnAfterSection.Hook([&](int section) {
        if (section != kPageHeaderSection) return;
        // Sets the new value and hands back the old one, which must be put back below, or the
        // waiting row would print as "a-heading" instead of "a1".
        const std::string interrupted = r.RepParam("pValue", "-heading");
        Play(r, "e2me");
        r.SetValues("pValue", interrupted);
      });
      for (const int row : {1, 2, 3}) {
        // Names are matched without regard to case, so this sets the same value as pValue.
        r.SetValues("PVALUE", row);
        Play(r, "2");
      }
    }
    // The inner hook ended with its block, so the third page has the "!" of the outer one but no
    // "a-heading", and pValue still holds 3.
    Play(r, "e2");
  };
  EXPECT_EQ(PrintScript(kSmallPage, {print}).pages, (Texts{"H1!|a-heading|a1|a2", "H2!|a-heading|a3", "H3!|a3"}));
}

// Sections 3 and 2 take all three lines under the heading. The waiting row would need another
// page, whose handler would fill that too, so the print must stop with an error. The handler
// prints nothing for other sections, which keeps it from calling itself endlessly.
TEST(Events, HeadingsThatFillThePageAreAnErrorAndNotALoop) {
  const auto print = [](TkolBaseDll& r) {
    const THook hook = r.Report().OnAfterSection.Hook([&](int section) { Play(r, section == 1 ? "32" : ""); });
    Play(r, "2");
  };
  EXPECT_TRUE(PrintScript(kSmallPage, {print}).error.ends_with("não deixa lugar para as linhas do relatório."));
}

// The handler asks for a stripe on every section, yet only the listed section 2 gets one, on every
// second print: a, ~a, a. Section 6 stays plain.
TEST(Sections, ListedOnesAreStripedInTurn) {
  const auto print = [](TkolBaseDll& r) {
    const THook hook = r.Report().OnBeforeSection.Hook([&](int section) { r.Report().ZebrarSection(section); });
    Play(r, "2226");
  };
  EXPECT_EQ(PrintScript(kSmallPage, {.print = print, .striped_sections = {2}}).pages, (Texts{"H1|a|~a|a", "H2|after"}));
}

// The first call uses up three of the five refusals and gives up. The second meets the remaining
// two and succeeds on its third try, so only section 2 reaches the page.
TEST(Sections, ARefusedOneIsAskedForThreeTimesAtMost) {
  int refusals = 5;
  const auto print = [](TkolBaseDll& r) {
    EXPECT_FALSE(r.RepPrintSectionWithRetry(3));
    EXPECT_TRUE(r.RepPrintSectionWithRetry(2));
  };
  EXPECT_EQ(PrintScript(kSmallPage, {print}, {.refuse_section = [&](int) { return refusals-- > 0; }}).pages,
            Texts{"H1|a"});
}

// Next() is written twice in the section but gives "11" and then "22", so an operation runs once
// for each print of a section and its result is reused.
TEST(Sections, ShowLabelsCaptionsOperationsAndTheCurrentRow) {
  const auto connection = standalone::Connection::InMemory();
  const std::string definition = R"(
    unshown = ["R1..R2"]
    steps = [{ sql = "select 'Ana' Nome, cast('2024-03-05' as date) Dia union all select 'Bia', null" }]
    labels = { Who = "<{Step_1.Nome}>" }
    sections = { 8 = "{@Who} {Next()}{Next()} {@Note}" })";
  const auto print = [](TkolBaseDll& r) {
    int calls = 0;
    const THook hook = r.Report().Publish("Next", [&] { return ++calls; });
    // Only pForgotten is reported as unshown: R2 is within the declared range R1..R2, and the
    // caption below uses pCity.
    for (const char* name : {"pCity", "R2", "pForgotten"}) r.SetValues(name, "Lins");
    EXPECT_EQ(r.ParamUnCheck("pCity"), nullptr);
    r.RepObjCaption("Missing", "x");
    // A bracketed name that is not known, like [other], stays in the text as written.
    r.RepObjCaption("note", "[pCity] [other] @var(pyxVFormatDateTime;'MM/YYYY';[Step_1.Dia])");
    r.RepPrintSection(8);
    r.LabelByName("Note").SetEnabled(false);
    r.DataSet().Next();
    r.RepPrintSection(8);
    // The label keeps working on the replaced dataset, where the column is second and in capitals,
    // so it is found by name and not by position.
    r.DataSet() = ExecutarSQL("select 1 Other, 'Caio' NOME");
    r.RepPrintSection(8);
    // Reopens the same dataset with other columns. The last query has no Nome, so the print ends
    // in an error that names the step, while the four lines already printed are kept.
    const auto rerun = [&](const char* sql) {
      r.DataSet().Close();
      r.DataSet().SetCommandText(sql);
      r.DataSet().Open();
      r.RepPrintSection(8);
    };
    rerun("select 'Dora' Nome");
    rerun("select 'Ana' Other");
  };
  const auto printed = PrintScript(definition, {print});
  EXPECT_EQ(printed.pages, Texts{"<Ana> 11 Lins [other] 03/2024|<Bia> 22|<Caio> 33|<Dora> 44"});
  EXPECT_EQ(printed.error, "reports/family/rptTest/definition.toml: Step_1 has no column Nome");
  EXPECT_EQ(printed.result.unshown_fields, (Texts{"Missing", "pForgotten"}));
}

// A created report continues on its creator's page: n1 and n2 fill the page headed H1. The child's
// third print turns it, so the new page has the child's heading. Its value 0 asks for section 9,
// which does not exist, and the error comes out of the creator's print.
TEST(CreatedReports, RunTheirQueryEachTimeAndGoOnInTheCallersPage) {
  const auto connection = standalone::Connection::InMemory();
  const auto definition = tests::DefinitionOf(R"(
    lines = 4
    parameters.pN = { label = "N", type = "integer", default = 1 }
    steps = [{ sql = "select 9 N union all select :pN" }]
    sections = { 1 = "child", 8 = "n{Step_1.N}" })");
  const tests::Script child = {.print = [](TkolBaseDll& r) { r.RepPrintSection(8 + (r.RepParam("pN") == "0")); },
                               .screen = [](auto&&...) { FAIL() << "a created report has no screen"; }};
  const auto print = [&](TkolBaseDll& r) {
    const TCreated<TnDMReport> created = standalone::CreateReport(definition, tests::PluginOf(child));
    // Sorting puts the row of pN before the fixed 9, so the first row shows the value just set; in
    // the query's own order each print would show 9.
    created->SetIndexFieldNames("N");
    Play(r, "2");
    for (const int n : {1, 2, 3, 0}) {
      created->Params().SetValues("pN", n);
      created->Params().SetValues("pMisspelt", n);
      r.RepInterno(*created);
    }
  };
  const auto printed = PrintScript(kSmallPage, {print});
  EXPECT_EQ(printed.pages, (Texts{"H1|a|n1|n2", "child|n3"}));
  EXPECT_EQ(printed.error, "reports/family/rptTest/definition.toml: there is no section 9");
  EXPECT_EQ(printed.result.unshown_fields, Texts{"pMisspelt"});
}

// A report printed again and again with the same values is done again from what its last print did, wherever on the
// page it starts: the same pages, page numbers and messages as running it each time, which reading the counter forces.
TEST(CreatedReports, PrintedAgainAlikeAreDoneAgainWithoutRunning) {
  const auto connection = standalone::Connection::InMemory();
  const auto definition = tests::DefinitionOf(R"(
    lines = 4
    parameters.pN = { label = "N", type = "integer", default = 1 }
    sections = { 1 = "c{#page}", 8 = "n{pN}{pLeft}" })");
  // Runs the same nine prints with and without the counter being read, and returns the pages with
  // the number of times the child's code really ran.
  const auto pages_and_runs = [&](bool reads_counter) {
    int runs = 0;
    const tests::Script child = {.print = [&](TkolBaseDll& r) {
      ++runs;
      if (reads_counter) std::ignore = r.Report().GetPageNo();
      for (int line = 0; line < 3; ++line) r.RepPrintSection(8);
      MsgMensagem(TMsgKind::kNotice, "m");
      r.SetValues("pLeft", "x");  // which the next print shows
    }};
    const auto print = [&](TkolBaseDll& r) {
      const TCreated<TnDMReport> created = standalone::CreateReport(definition, tests::PluginOf(child));
      for (int form = 0; form < 9; ++form) {
        // One or two rows before each print vary the line on which the child starts.
        Play(r, form % 2 == 0 ? "2" : "22");
        // The parameter changes at the eighth print, so that one cannot be taken from an earlier
        // result.
        created->Params().SetValues("pN", form < 7 ? 1 : 2);
        r.RepInterno(*created);
      }
    };
    const auto printed = PrintScript(kSmallPage, {print});
    EXPECT_EQ(printed.error, "");
    // A print that is done again repeats its message as well, hence one for each of the nine.
    EXPECT_EQ(printed.result.messages.size(), 9u);
    return std::pair(printed.pages, runs);
  };
  const auto [pages, runs] = pages_and_runs(false);
  const auto [run_pages, all_runs] = pages_and_runs(true);
  EXPECT_EQ(pages, run_pages);
  // The first print shows "n1" because pLeft is still blank; the second, which falls on page 3,
  // already shows the "x" left by the first.
  EXPECT_EQ(pages.at(2), "c3|n1x|n1x|n1x");
  EXPECT_EQ(pages.back(), "c14|n2x");
  EXPECT_EQ(all_runs, 9);
  EXPECT_LT(runs, 8);
}

// The creating definition must list the name under creates; the same script without it fails. The
// page count is asserted first because the next check reads page 0.
TEST(CreatedReports, AreFoundByTheirRegisteredNameWhenTheCreatorListsIt) {
  const auto print = [](TkolBaseDll& r) {
    const TCreated<TnDMReport> back = CriarDM<TnDMReport>("rrEnvelopedPayslipBack");
    back->Params().SetValues("R3", "Ana Lima");
    r.RepInterno(*back);
  };
  const auto connection = tests::EmptyDatabase();
  const auto printed = PrintScript("creates = ['rrEnvelopedPayslipBack']", {print});
  ASSERT_EQ(printed.pages.size(), 1u) << printed.error;
  EXPECT_NE(printed.pages[0].find("Ana Lima"), std::string::npos);
  EXPECT_TRUE(PrintScript("", {print}).error.ends_with("em creates."));
}

class Counter final : public TnDMPrismParam {
 public:
  Counter() : TnDMPrismParam({"pCount"}) {}
  // An unset pCount counts as 0, so the first call stores 1.
  void Executar() override { Params().SetValues("pCount", Params().Param("pCount").GetAsInteger() + 1); }
};

REGISTER_DATA_MODULE("TestCounter", Counter)

TEST(DataModules, AreSharedByNameAndInstanceWhileHeld) {
  // While this handle is held, the same name and instance, in any case, lead to the same module.
  // "B" is another one with a blank count, and once the handle is reset "A" starts anew.
  auto held = CriarDM<Counter>("TestCounter", "A");
  held->Executar();
  EXPECT_EQ(CriarDM<Counter>("testcounter", "a")->Params().GetValues("pCount"), "1");
  EXPECT_EQ(CriarDM<Counter>("TestCounter", "B")->Params().GetValues("pCount"), "");
  held.reset();
  EXPECT_EQ(CriarDM<Counter>("TestCounter", "A")->Params().GetValues("pCount"), "");
  // A registered name asked for as another type is refused just like an unknown name.
  EXPECT_THROW(std::ignore = CriarDM<TnDMReport>("TestCounter"), Exception);
  EXPECT_THROW(std::ignore = CriarDM<TnDMReport>("rrUnknown"), Exception);
}

// Clearing the list drops the plain message but not the box. The title without lines is left out,
// a repeated title is not listed twice, and "again" comes out with kind 0 like its title. EAbort
// leaves no error, yet the listed errors still mark the print as failed unless the definition
// calls its messages informative.
TEST(Messages, OutliveASilentAbortAndFailThePrintUnlessInformative) {
  const auto print = [](TkolBaseDll&) {
    MsgMensagem("dropped");
    ShowMessage("box");
    MsgLimparListaMensagem();
    TnAviso warnings;
    warnings.AddTituloMensagem("First", TMsgKind::kError);
    warnings.AddErro("", 1, 7);
    warnings.AddTituloMensagem("Without lines", TMsgKind::kWarning);
    warnings.AddTituloMensagem("First", TMsgKind::kError);
    warnings.AddAviso("again");
    warnings.Listar();
    throw EAbort();
  };
  const standalone::PrintResult result = PrintScript("", {print}).result;
  Texts listed;
  for (const auto& message : result.messages) listed.push_back(std::to_string(message.kind) + message.text);
  EXPECT_EQ(listed, (Texts{"1box", "0First", "0Empresa 1, contrato 7", "0again"}));
  EXPECT_FALSE(result.error);
  EXPECT_TRUE(result.reported_error);
  EXPECT_FALSE(PrintScript("informative_messages = true", {print}).result.reported_error);
}

TEST(Interrupts, EndAReportThatIgnoresProgressAndRollBackWhatItLeftOpen) {
  auto connection = standalone::Connection::InMemory();
  connection.ExecuteScript("create table Simulated (N integer)");
  bool interrupted = false;
  // Declared outside the print so that the transaction is still open when the interruption unwinds
  // the handler; the missing row at the end shows that it was rolled back all the same.
  std::optional<TTransaction> left_open;
  const auto print = [&](TkolBaseDll& r) {
    left_open.emplace();
    ExecutarSQLDireto("insert into Simulated values (1)");
    Play(r, "2");
    // The interruption takes effect at the next section, so the page printed before it is kept and
    // section 3 never appears.
    interrupted = true;
    Play(r, "3");
  };
  const auto printed = PrintScript(kSmallPage, {print}, {.is_interrupted = [&] { return interrupted; }});
  EXPECT_EQ(printed.pages, Texts{"H1|a"});
  EXPECT_TRUE(printed.result.cancelled && !printed.result.error);
  EXPECT_FALSE(PegarTemRegistro("Simulated", ""));
}

}  // namespace
