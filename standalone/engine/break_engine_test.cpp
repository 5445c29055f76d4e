/*
 * Drives the engine over five fixed rows by scripts of one letter per call, and compares the log
 * of headers and totals that its events leave. Further tests cover a filtered view and an engine
 * without levels.
 */
#include "host/baselib/break_engine.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace {

// Companies, which end the page, and their units at depth 1. The log holds "<level text" for a header,
// "level>sum/count" for a total ("!" when it ends the page), and what the script asks for.
class Walk {
 public:
  Walk() {
    rows.CreateDataSet({{"Company", FieldType::Integer}, {"Unit", FieldType::Text}, {"Amount", FieldType::Float}});
    rows.InsertRecord({1, "01.1", 1});
    rows.InsertRecord({1, "01.2", 2});
    rows.InsertRecord({1, "02", 4});
    // The null company is a group of its own, and its unit repeats the "02" before it, so only the
    // outer key parts the two.
    rows.InsertRecord({{}, "02", 8});
    rows.InsertRecord({{}, "02", {}});
    rows.First();
    // An unset field adds 0 to each sum. It comes before the levels and Amount after them, which
    // tries both orders of adding.
    breaks.AddTotalizador({});
    breaks.AddQuebra("company", rows["Company"]);
    breaks.AddQuebra(
        "unit", rows["Unit"], [this] { return rows["Unit"].AsString(); }, 1);
    breaks.AddTotalizador(rows["Amount"]);
    breaks.SetFieldQuebraPagina(rows["Company"]);
    // No level has Amount as its key, so this must change nothing.
    breaks.SetFieldQuebraPagina(rows["Amount"]);
    breaks.OnCabecalhoQuebra = [this](const std::string& text) { Log(Format("<%d %s", breaks.NivelAtual(), text)); };
    breaks.OnTotalQuebra = [this](const std::string&, bool endsPage, const TnTotais& totals, int count) {
      // Repeating the headers nests a handled level within the total's own; the entry logged next
      // shows whether that one came back.
      if (repeatHeaders_) breaks.PrintCabecalho();
      Log(Format("%d>%s/%d%s", breaks.NivelAtual(), totals[0] + totals[1], count, endsPage ? "!" : ""));
    };
  }

  // Runs one call per letter, and answers the log.
  std::string Run(std::string_view script) {
    // A letter without a case, such as the space between blocks, does nothing.
    for (const char step : script) {
      switch (step) {
        case 'I': breaks.IniciarBloco(); break;
        case 'V': breaks.VaiQuebrar(); break;
        case 'F': breaks.FinalizarBloco(); break;
        case 'N': rows.Next(); break;
        case 'H': repeatHeaders_ = true; break;
        case 'W': breaks.GetQuebra(1).Totais[1] = 99; break;
        case 'L': Log(Format("level=%d", breaks.NivelQuebra())); break;
        case 'Q': Log(Format("broke=%d,%d", breaks.Quebrou(), breaks.QuebrarPagina())); break;
      }
    }
    return Join(log_, " ");
  }

  TDataSet rows;
  TnQuebra breaks;

 private:
  void Log(std::string entry) { log_.push_back(std::move(entry)); }

  bool repeatHeaders_ = false;
  std::vector<std::string> log_;
};

TEST(BreakEngine, Scenarios) {
  // Unit group 01 sums 1 + 2 over two rows and 02 has 4, so company 1 closes with 7 over 3 rows.
  // The null company has 8 and an empty amount, which adds 0 but still counts: 8 over 2.
  constexpr char kWholeList[] = "<1 01.1 1>3/2 <1 02 1>4/1 0>7/3! <1 02 1>8/2 0>8/2!";
  const struct {
    const char* name;
    const char* script;
    const char* log;
  } cases[] = {
      {"the ordinary loop", "IFN IFN IFN IFN IFN", kWholeList},
      {"closing only at breaks still counts each row once", "IVN IVVFN IVFN IVN IVFN", kWholeList},
      {"closing after the cursor has moved on", "IVNF IVNF IVNF IVNF IVNF", kWholeList},
      {"a row given neither call is not counted", "IN IF", "<1 01.1 1>2/1"},
      {"the row that is added is the one that began the block", "INF", "<1 01.1 1>1/1"},
      {"skipped rows leave a level to close first", "IFN NN I Q", "<1 01.1 1>1/1 0>1/1! <1 02 broke=0,0"},
      {"the same key opens again", "N IF IF F Q", "<1 01.2 1>2/1 <1 01.2 1>2/1 broke=0,0"},
      {"overwritten totals stand", "N IVWF", "<1 01.2 1>99/1"},
      {"the ending level", "IVLN ILVLFLN IVL", "<1 01.1 level=2 level=0 level=1 1>3/2 level=1 <1 02 level=0"},
      {"only closing changes the flags", "NN IVQ FN IVQ FQ", "<1 02 broke=0,0 1>4/1 0>4/1! <1 02 broke=1,1 broke=0,0"},
      {"headers repeated inside the group are made anew", "H IFN IF", "<1 01.1 <1 01.2 1>3/2"},
      {"headers repeated past the group keep their text", "H IFN IVNF", "<1 01.1 <1 01.1 1>3/2"},
      {"a repeated header restores the level", "H NN IF", "<1 02 <1 02 1>4/1 0>4/1!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk().Run(c.script), c.log) << c.name;
}

TEST(BreakEngine, LooksAheadOnlyWithinTheView) {
  Walk walk;
  // Hides the row "01.2" with amount 2, which shares the first row's groups. Were it still seen
  // ahead, F would close nothing.
  walk.rows.SetFilter("Amount < 2");
  walk.rows.SetFiltered(true);
  EXPECT_EQ(walk.Run("I"), "<1 01.1");
  // Between calls the level is the innermost open one, 1 here, at three spaces a level.
  EXPECT_EQ(walk.breaks.EspacamentoNivelQuebra(), "   ");
  EXPECT_EQ(walk.Run("F"), "<1 01.1 1>1/1 0>1/1!");
}

TEST(BreakEngine, DoesNothingWithoutLevels) {
  TnQuebra breaks;
  breaks.IniciarBloco();
  breaks.PrintCabecalho();
  // Without levels there is no key to take a dataset from, so the calls must return before they
  // need one.
  EXPECT_FALSE(breaks.VaiQuebrar());
  EXPECT_FALSE(breaks.FinalizarBloco());
  EXPECT_THROW(breaks.GetQuebra(0), Exception);
}

}  // namespace
