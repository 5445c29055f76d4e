/*
 * Checks how typed values are stored, refused, defaulted and passed to queries, by running
 * scripted reports through PrintScript with a job's values and separators. A value goes from the
 * job into an editor, may set off the report's handlers, and is then read in the print or by the
 * SQL of a step. kEveryType has one parameter of each type and needs no tables. The tests that
 * query rows use the STAFF table of ScreenWithRows, mostly with the definition kStaff.
 */
#include <gtest/gtest.h>

#include "standalone/database/connection.h"
#include "tests/support/scripted_report.h"

namespace {

using tests::PrintScript;
using Texts = std::vector<std::string>;

// Choices without a value of their own are stored by position, so the check list stores 1, 2 and
// 9.
constexpr char kEveryType[] = R"(
[parameters]
pText = { label = "Texto", type = "text" }
pInteger = { label = "Inteiro", type = "integer", min = -5, max = 9 }
pNumber = { label = "Número", type = "number" }
pDate = { label = "Data", type = "date" }
pFlag = { label = "Opção", type = "boolean", stored_as = ["S", "N"] }
pChoice = { label = "Ordem", type = "choice", choices = [{ label = "A", sql = "'x'" }, { label = "B", sql = ":pInteger" }] }
pList = { label = "Lista", type = "checklist", choices = [{ label = "A" }, { label = "B" }, { value = 9, label = "C" }] }
pCodes = { label = "Códigos", type = "selection" }
pUnits = { label = "Setores", type = "text-selection" }
)";

TEST(Screen, StoresWhatIsTypedByItsTypeOrRefusesIt) {
  // A case without a stored text expects the value to be refused.
  struct Case {
    std::string name, typed;
    std::optional<std::string> stored;
  };
  // Text keeps its blanks, while numbers lose theirs and their leading zeros. "1.234,50" is read
  // with a decimal comma, and "3/2024" becomes the first day of that month. A blank date or check
  // list is stored as a single space, whereas a blank check box or choice is refused. The check
  // list comes out in the order of its items and without duplicates.
  const Case cases[] = {
      {"pText", " a ", " a "},
      {"pInteger", " 07", "7"},
      {"pInteger", "10"},
      {"pInteger", "1,5"},
      {"pNumber", "1.234,50", "1234,5"},
      {"pNumber", "x"},
      {"pDate", "3/2024", "01/03/2024"},
      {"pDate", "2024-02-29", "29/02/2024"},
      {"pDate", "", " "},
      {"pDate", "30/02/2024"},
      {"pFlag", "true", "S"},
      {"pFlag", "2"},
      {"pFlag", " "},
      {"pChoice", "2", "2"},
      {"pChoice", "3"},
      {"pChoice", ""},
      {"pList", "9; 1;9", "1;9"},
      {"pList", "", " "},
      {"pList", "3"},
      {"pCodes", "1;3..5", "1;3..5"},
      {"pCodes", "1) or (1=1"},
  };
  for (const auto& [name, typed, expected] : cases) {
    std::optional<std::string> stored;
    // After a refusal the handler never runs, so stored stays without a value and matches the
    // case's missing one.
    const auto print = PrintScript(kEveryType, {[&](TkolBaseDll& r) { stored = r.RepParam(name); }}, {{{name, typed}}});
    EXPECT_EQ(stored, expected) << name << '=' << typed;
    if (expected) continue;
    // Asserted before the rethrow, which needs an exception to be there.
    ASSERT_TRUE(print.error.starts_with("Parâmetro " + name)) << print.error;
    EXPECT_THROW(std::rethrow_exception(print.result.error), standalone::UsageError);
  }
  EXPECT_EQ(PrintScript(kEveryType, {}, {{{"pDat", ""}}}).error, "Parâmetro desconhecido: pDat. Seria pDate?");
}

// The screen and the print each get an instance, hence two "create" entries, and the values carry
// over between them. Each click on the list raises its own change, first for 9 and then for 2,
// while enter and exit come once.
TEST(Screen, RunsItsOperationsInOrderOnAnInstanceOfItsOwn) {
  std::string log;
  const auto screen = [&](TkolBaseDll& r, const std::string& operation, TkevParamItem* item) {
    log += operation + (item ? "=" + item->Editor()->GetAsString() : "") + " ";
    // Records the position of the item just clicked. The last click is on value 2 at index 1,
    // which is the "print=1" at the end of the log.
    if (operation == "change" && item->Is("PLIST"))
      r.Params().Editor("pText").SetAsInteger(item->Editor()->GetItemIndex());
  };
  PrintScript(kEveryType,
              {.print = [&](TkolBaseDll& r) { log += "print=" + r.RepParam("pText"); },
               .create = [&](auto&&...) { log += "create "; },
               .screen = screen},
              {{{"pinteger", "3"}, {"pList", "9;2"}}});
  EXPECT_EQ(log, "create before after enter= change=3 exit=3 enter= change=9 change=2;9 exit=2;9 create print=1");
}

// The exception from the exit of pText arrives with its own type and not as a UsageError. Leaving
// pFlag makes pDate required, which is noticed only after all values are typed and still stops the
// print.
TEST(Screen, NothingPrintsAfterARefusalOrWithoutARequiredValue) {
  const auto screen = [](TkolBaseDll& r, const std::string& operation, TkevParamItem* item) {
    if (operation != "exit") return;
    if (item->Is("pText")) throw EnParam(*item, "Não.");
    r.Params().EdRequiredField("pDate", true);
  };
  const tests::Script script = {.print = [](TkolBaseDll&) { FAIL(); }, .screen = screen};
  EXPECT_THROW(std::rethrow_exception(PrintScript(kEveryType, script, {{{"pText", "x"}}}).result.error), EnParam);
  EXPECT_EQ(PrintScript(kEveryType, script, {{{"pFlag", "1"}}}).error, "Parâmetro pDate (Data): é obrigatório.");
}

// The day does not exist, so the default fails to read. That must be an error and not count as a
// database without a value, which would end quietly with nothing printed.
TEST(Screen, ADefaultThatCannotBeReadIsNotTakenForAValueLeftOut) {
  const auto connection = standalone::Connection::InMemory();
  const auto definition = [](const char* answer) {
    return std::string(R"(
[parameters]
pCompet = { label = "Competência", type = "date", required = true, default_sql = ")") +
           answer + "\" }\n";
  };
  const tests::Script script = {.print = [](TkolBaseDll& r) { r.RepParam("pCompet"); }};
  EXPECT_EQ(PrintScript(definition("select '31/02/2024'"), script).error,
            "Parâmetro pCompet (Competência): o valor padrão que o banco de dados deu não pôde ser lido. '31/02/2024' "
            "não é uma data válida.");
}

// As a month asked of a company without a payroll: the print matches nothing, which is no usage error.
TEST(Screen, ARequiredValueLeftOutOfWhichTheDatabaseHasNoneMatchesNothing) {
  const auto connection = standalone::Connection::InMemory();
  constexpr char kDefinition[] = R"(
[parameters]
pCompet = { label = "Competência", type = "date", required = true, default_sql = "select null" }
)";
  const tests::Script script = {.print = [](TkolBaseDll&) { FAIL(); }};
  // With the parameter left out the print ends without pages or error; typing a blank for the same
  // parameter is refused.
  const tests::ScriptedPrint left_out = PrintScript(kDefinition, script);
  EXPECT_EQ(left_out.error, "");
  EXPECT_TRUE(left_out.pages.empty());
  EXPECT_EQ(PrintScript(kDefinition, script, {{{"pCompet", ""}}}).error,
            "Parâmetro pCompet (Competência): é obrigatório.");
}

// Holds the in-memory database for the whole test. The member is ready before the constructor's
// body fills the table.
class ScreenWithRows : public testing::Test {
 protected:
  ScreenWithRows() {
    connection_.ExecuteScript(R"(
      create table STAFF (Company integer, Unit text, Name text);
      insert into STAFF values (1, 'a', 'Ana'), (1, 'b', 'Bia'), (2, 'a', 'Caio'), (2, 'b', 'Davi'), (3, 'a', 'Eva'))");
  }

 private:
  standalone::Connection connection_ = standalone::Connection::InMemory();
};

void PrintRows(TkolBaseDll& r) {
  for (; !r.DataSet().Eof(); r.DataSet().Next()) r.RepPrintSection(8);
}

// Placeholders are replaced only in the SQL itself, not in a quoted text, in a comment or in a
// value just put in, so ":pFlag" inside the typed text survives. 1-:pInteger with -2 must give 3,
// though the bare characters "1--2" would start a comment. The second choice has :pInteger as its
// SQL and gives -2, and the range 3..7 leaves just Eva.
TEST_F(ScreenWithRows, ValuesReachTheQueryAsLiterals) {
  const std::string definition = kEveryType + std::string(R"toml(
    [[steps]]
    sql = """select Name, :pText T, 1-:pInteger I, {.choice pChoice} C, -- it's :x
                    :pDate is null D, :pFlag F, ':pText' S
             from STAFF where selected(coalesce(Company, 0), :pCodes) and selected(Unit, :pUnits)"""
    [sections]
    8 = "{Step_1.Name} {Step_1.T} {Step_1.I} {Step_1.C} {Step_1.D} {Step_1.F} {Step_1.S}")toml");
  const auto print = PrintScript(definition, {PrintRows},
                                 {{{"pText", "d':pFlag"}, {"pInteger", "-2"}, {"pChoice", "2"}, {"pCodes", "3..7"}}});
  EXPECT_EQ(print.pages, Texts{"Eva d':pFlag 3 -2 1 0 :pText"}) << print.error;
}

// The default of pLast depends on pCompany, and its lookup supplies the description that
// "{pLast|choice}" prints.
constexpr char kStaff[] = R"toml(
[parameters.pCompany]
label = "Empresa"
type = "selection"
separator = { column = "Company" }
[parameters.pUnit]
label = "Setor"
type = "text-selection"
separator = { column = "Unit", table = "STAFF" }
[parameters.pLast]
label = "Último"
type = "text"
default_sql = "select max(Name) from STAFF where selected(Company, :pCompany)"
lookup = "select Name, 'da ' || Company Description, Company from STAFF"
[[steps]]
sql = "select * from STAFF where selected(Company, :pCompany) and selected(Unit, :pUnit) order by Name"
[sections]
8 = "{Step_1.Name}"
9 = "{pLast} {pLast|choice}"
)toml";

// A blank company selects all rows, so the greatest name is Eva; company 1 gives Bia. Once Caio is
// typed, the company typed after it no longer changes the name.
TEST_F(ScreenWithRows, ADefaultFollowsEarlierValuesUntilItIsTyped) {
  const tests::Script script = {[](TkolBaseDll& r) { r.RepPrintSection(9); }};
  EXPECT_EQ(PrintScript(kStaff, script).pages, Texts{"Eva da 3"});
  EXPECT_EQ(PrintScript(kStaff, script, {{{"pCompany", "1"}}}).pages, Texts{"Bia da 1"});
  EXPECT_EQ(PrintScript(kStaff, script, {{{"pLast", "Caio"}, {"pCompany", "1"}}}).pages, Texts{"Caio da 2"});
}

TEST_F(ScreenWithRows, ANarrowedLookupRefusesWhatItNoLongerOffers) {
  const auto create = [](TkolBaseDll& r, std::vector<THook>& hooks) {
    // The hook is kept in the caller's list, because it has to last until the value is typed,
    // after this function has returned. The filter leaves company 2, so Caio is accepted and Ana
    // refused.
    hooks.push_back(
        r.Params().Editor("pLast").OnAfterFilter.Hook([](std::string& filter) { filter = "T_T.Company = 2"; }));
  };
  EXPECT_EQ(PrintScript(kStaff, {.create = create}, {{{"pLast", "Caio"}}}).error, "");
  EXPECT_TRUE(PrintScript(kStaff, {.create = create}, {{{"pLast", "Ana"}}}).error.starts_with("Parâmetro pLast"));
}

// The point, the hyphen, the blank and the letter are dropped from "12.345-6 x", which leaves
// 123456.
TEST(Screen, AnEditorThatAcceptsSomeCharactersDropsTheOthersAsTheyAreTyped) {
  std::string stored;
  const auto create = [](TkolBaseDll& r, std::vector<THook>&) {
    r.Params().Editor("pText").accepted_characters = "0123456789";
  };
  const auto print =
      PrintScript(kEveryType, {.print = [&](TkolBaseDll& r) { stored = r.RepParam("pText"); }, .create = create},
                  {{{"pText", "12.345-6 x"}}});
  EXPECT_EQ(print.error, "");
  EXPECT_EQ(stored, "123456");

  // A number's editor refuses what is no number, as it would without the filter.
  const auto digits = [](TkolBaseDll& r, std::vector<THook>&) {
    r.Params().Editor("pInteger").accepted_characters = "0123456789";
  };
  EXPECT_TRUE(
      PrintScript(kEveryType, {.create = digits}, {{{"pInteger", "abc"}}}).error.starts_with("Parâmetro pInteger"));
}

// Each value of a separator gets a print of its own: company 2 gives one page with two names and
// company 3 another.
TEST_F(ScreenWithRows, SeparatorsPrintEachAcceptedCombinationWithOneInstance) {
  EXPECT_EQ(PrintScript(kStaff, {PrintRows}, {.values = {{"pCompany", "2..3"}}, .separators = {"pCompany"}}).pages,
            (Texts{"Caio|Davi", "Eva"}));

  int instances = 0;
  const auto create = [&](TkolBaseDll& r, std::vector<THook>& hooks) {
    ++instances;
    hooks.push_back(r.Params().OnSQLSeparador.Hook([](TkevSeparadorRequest& request) {
      // Index 0 is the company, the first separator of the definition, although the job names the
      // unit first. The query sets the order 2, 1, so company 2 prints with units a and b before
      // company 1.
      if (request.index == 0) request.sql = "select 2 union all select 1";
    }));
    hooks.push_back(r.Report().OnListaValueParamsSeparador.Hook([&r](bool& accept) {
      // Turns down company 1 with unit a, so Ana is missing and three pages remain.
      accept = r.Report().IsSeparatorPrint() && r.RepParam("pCompany") + r.RepParam("pUnit") != "1a";
    }));
  };
  EXPECT_EQ(PrintScript(kStaff, {PrintRows, create}, {.separators = {"pUnit", "pCompany"}}).pages,
            (Texts{"Caio", "Davi", "Bia"}));
  // The three prints share one instance.
  EXPECT_EQ(instances, 1);
}

// The blank and the null row belong to no separator value, so they print nowhere and raise a
// single warning.
TEST(Separators, KeepTheFieldsOfTheMainDatasetAndWarnOfRowsThatNoValueSelects) {
  const auto connection = standalone::Connection::InMemory();
  const std::string definition = R"toml(
    parameters.pUnit = { label = "U", type = "text-selection", separator = { column = "Unit" } }
    steps = [{ sql = "select column1 Unit from (values ('a'), (' '), ('b'), (null)) where selected(Unit, :pUnit)" }]
    sections = { 8 = "{pShown}" })toml";
  TField unit;
  // Taken once when the instance is made; the field must still belong to the main dataset in every
  // later print.
  const auto create = [&](TkolBaseDll& r, std::vector<THook>&) { unit = r.DataSet().FindField("Unit"); };
  const auto print = [&](TkolBaseDll& r) {
    ASSERT_TRUE(unit.SameField(r.DataSet()["Unit"]));
    r.SetValues("pShown", unit.DisplayText());
    r.RepPrintSection(8);
    // None of this reaches the next print.
    unit.SetDictionary([](const Variant&) { return "stale"; });
    // A filter that lasted would leave the print for "b" without its row, and the dictionary above
    // would show "stale" in place of the value.
    r.DataSet().SetFilter("Unit = 'a'");
    r.DataSet().SetFiltered(true);
  };
  const auto printed = PrintScript(definition, {print, create}, {.separators = {"pUnit"}});
  EXPECT_EQ(printed.pages, (Texts{"a", "b"})) << printed.error;
  EXPECT_EQ(printed.result.messages.size(), 1u);
}

}  // namespace
