/*
 * Checks datasets through their public interface, mostly on the four rows of Employees: Davi, Bia,
 * Ana and Caio, in that order. Caio has no company and Ana no admission date, which supplies the
 * null cases. Names lists the visible rows without moving the dataset, so a test can compare a
 * view and go on checking its position. Each test builds its own data, so none depends on another.
 */
#include "host/corelib/dataset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/rtl/errors.h"

namespace {

// Nome holds 5 characters and Salario 2 decimals, limits that the conversion test relies on. An
// insert leaves the dataset on the new row, hence the final First.
TDataSet Employees() {
  TDataSet rows;
  rows.CreateDataSet({{"Empresa", FieldType::Integer},
                      {"Nome", FieldType::Text, 5},
                      {"Salario", FieldType::Decimal, 2},
                      {"Admissao", FieldType::Date}});
  rows.InsertRecord({2, "Davi", 1500.5, EncodeDate(2020, 3, 1)});
  rows.InsertRecord({1, "Bia", 3000, EncodeDate(2021, 7, 15)});
  rows.InsertRecord({2, "Ana", 2000});
  rows.InsertRecord({{}, "Caio", 0, EncodeDate(2019, 1, 2)});
  rows.First();
  return rows;
}

// The guard puts the position back after the walk; without it, the checks of RecNo that follow a
// call would see the end of the rows.
std::string Names(TDataSet& rows) {
  const TPositionGuard guard(rows);
  std::string names;
  for (auto& row : rows.Rows()) names += (names.empty() ? "" : " ") + row["Nome"].AsString();
  return names;
}

void Set(TDataSet& rows, std::string_view column, const Variant& value) {
  rows.Edit();
  rows[column].SetValue(value);
  rows.Post();
}

TEST(DataSet, StaysOnTheLastRowAtEofAndReadsNullWhenEmpty) {
  TDataSet rows = Employees();
  rows.Prior();
  EXPECT_TRUE(rows.Bof());
  EXPECT_EQ(rows["nome"].NextValue(), "Bia");
  while (!rows.Eof()) rows.Next();
  // Reaching Eof leaves Caio, the fourth row, current, so one Prior goes to Ana, row 3.
  EXPECT_EQ(rows["NOME"].AsString(), "Caio");
  rows.Prior();
  EXPECT_FALSE(rows.Eof());
  EXPECT_EQ(rows.RecNo(), 3);
  EXPECT_THROW(rows.SetRecNo(0), EDatabaseError);

  // No row has the key 9. An empty view is at both ends at once, its fields read as null or 0, and
  // its record number is 0.
  rows.SetRange({9});
  EXPECT_TRUE(rows.Bof() && rows.Eof() && rows["Nome"].IsNull());
  EXPECT_EQ(rows["Salario"].AsFloat(), 0);
  EXPECT_EQ(rows.RecNo(), 0);
}

TEST(DataSet, FieldsConvertCutAndRoundAndFollowAMovedDataset) {
  TDataSet first = Employees();
  // Taken before the move and used after it: the field must follow the rows to their new dataset.
  const TField salary = first["Salario"];
  TDataSet rows = std::move(first);
  EXPECT_EQ(&salary.DataSet(), &rows);
  EXPECT_EQ(salary.AsString(), "1500,5");
  EXPECT_EQ(rows["Empresa"].AsString(), "2");
  EXPECT_EQ(rows["Empresa"].AsFloat(), 2);
  EXPECT_EQ(salary.AsInteger(), 1500);
  EXPECT_EQ(salary.AsDateTime(), TDateTime(1500.5));
  EXPECT_THROW(rows["Nome"].AsDateTime(), EConvertError);
  salary.SetDisplayFormat("#,##0.00");
  EXPECT_EQ(salary.DisplayText(), "1.500,50");

  // The largest 64-bit integer would lose digits if it passed through a double. 2.675 is stored in
  // binary slightly below its written value, yet must round to 2.68, and the name is cut to 5
  // characters.
  rows.InsertRecord({INT64_MAX, "Conceição", 2.675, "31/03/2024"});
  EXPECT_EQ(rows["Empresa"].AsInt64(), INT64_MAX);
  EXPECT_EQ(rows["Empresa"].AsString(), "9223372036854775807");
  EXPECT_EQ(rows["Nome"].AsString(), "Conce");
  EXPECT_EQ(salary.AsFloat(), 2.68);
  EXPECT_EQ(rows["Admissao"].AsDateTime(), EncodeDate(2024, 3, 31));

  // InsertRecord has already posted, so no edit is pending and a write is refused.
  EXPECT_THROW(salary.SetValue(1), EDatabaseError);
  EXPECT_THROW(rows["Nome"].AsInteger(), EConvertError);
  EXPECT_THROW(rows["Cargo"], EDatabaseError);
  // FindField returns a field that tests false for an unknown name, and only reading it throws,
  // whereas the subscript throws at once.
  EXPECT_FALSE(rows.FindField("Cargo"));
  EXPECT_THROW(rows.FindField("Cargo").AsString(), EDatabaseError);
}

TEST(DataSet, KeepsItsIdentityUntilAnotherIsAssignedOverIt) {
  TDataSet first = Employees();
  const std::uint64_t identity = first.Identity();
  TDataSet rows = std::move(first);
  rows.CreateDataSet({{"Nome", FieldType::Text}});
  EXPECT_EQ(rows.Identity(), identity);
  std::set<std::uint64_t> seen = {identity};
  // Each assignment frees the former cursor, whose memory a later one may get, so an identity
  // taken from an address could repeat here.
  for (int run = 0; run < 3; ++run) {
    rows = Employees();
    EXPECT_TRUE(seen.insert(rows.Identity()).second) << "given again in run " << run;
  }
}

TEST(DataSet, GivesTheStoredTextWhereItIsShownAsItStands) {
  TDataSet rows = Employees();
  const TField name = rows["Nome"];
  EXPECT_EQ(name.StoredDisplayText(), "Davi");
  EXPECT_EQ(rows["Salario"].StoredDisplayText(), std::nullopt);
  rows.Last();
  // Caio's company is null, which shows as an empty text; the salary above gives nothing, since a
  // number has to be formatted first.
  EXPECT_EQ(rows["Empresa"].StoredDisplayText(), "");
  name.SetDictionary([](const Variant& value) { return "<" + value.AsString() + ">"; });
  EXPECT_EQ(name.StoredDisplayText(), std::nullopt);
  EXPECT_EQ(name.DisplayText(), "<Caio>");
}

TEST(DataSet, AnIndexIsStableKeepsTheRowAndDropsTheRange) {
  TDataSet rows = Employees();
  const TBookmark davi = rows.GetBookmark();
  // Blanks, letter case, a repeated name and a trailing separator make no difference. The null
  // company sorts first, and Davi and Ana, both of company 2, keep their inserted order.
  rows.SetIndexFieldNames(" empresa; Empresa;");
  EXPECT_EQ(Names(rows), "Caio Bia Davi Ana");
  EXPECT_EQ(rows.RecNo(), 3);
  rows.SetRange({1});
  EXPECT_FALSE(rows.GotoBookmark(davi));
  // The new index drops the range but keeps Bia current. With all rows visible again, Davi can be
  // reached and is the fourth name.
  rows.SetIndexFieldNames("Nome");
  EXPECT_FALSE(rows.Ranged());
  EXPECT_EQ(rows["Nome"].AsString(), "Bia");
  EXPECT_TRUE(rows.GotoBookmark(davi));
  EXPECT_EQ(rows.RecNo(), 4);
  EXPECT_THROW(rows.SetIndexFieldNames("Cargo"), EDatabaseError);
  // The index has a single column, so a key of two values is refused.
  EXPECT_THROW(rows.FindKey({"Ana", 1}), EDatabaseError);
}

// As by_name() orders in SQL; a search still finds only the very text.
TEST(DataSet, AnIndexPutsNamesInTheirPlaces) {
  TDataSet rows;
  rows.CreateDataSet({{"Nome", FieldType::Text}});
  for (const char* name : {"Tânia", "Ângela", "otávio", "Ícaro", "ana", "Ana"}) rows.InsertRecord({name});
  rows.SetIndexFieldNames("Nome");
  // Accents and case do not move a name away from its letter. "ana" was inserted before "Ana" yet
  // comes after it, so case settles the tie, not the order of insertion.
  EXPECT_EQ(Names(rows), "Ana ana Ângela Ícaro otávio Tânia");
  EXPECT_TRUE(rows.FindKey({"ana"}));
  EXPECT_EQ(rows.RecNo(), 2);
  EXPECT_FALSE(rows.FindKey({"ANA"}));
}

// Ranges taken one after another, as a report takes each employee's rows, in any order and across edits.
TEST(DataSet, EachRangeOfAWalkHasTheRowsOfItsKeys) {
  TDataSet rows;
  rows.CreateDataSet({{"Empresa", FieldType::Integer}, {"Contrato", FieldType::Integer}, {"Nome", FieldType::Text}});
  std::map<std::pair<int, int>, std::string> expected;
  for (int company = 1; company <= 2; ++company) {
    for (int contract = 1; contract <= 60; ++contract) {
      // A contract has from 0 to 3 rows, by its remainder on division by 4, so each company has 15
      // * (0 + 1 + 2 + 3) = 90 rows and every fourth contract has none.
      for (int line = 0; line < contract % 4; ++line) {
        const std::string name = std::to_string(company) + "." + std::to_string(contract) + "." + std::to_string(line);
        rows.InsertRecord({company, contract, name});
        expected[{company, contract}] += (expected[{company, contract}].empty() ? "" : " ") + name;
      }
    }
  }
  rows.SetIndexFieldNames("Empresa;Contrato");
  // Goes to neighbours, jumps ahead, turns back and asks for keys that do not exist, such as
  // company 0 or contract 61. For those, the map supplies an empty text.
  const std::pair<int, int> walk[] = {{1, 1},  {1, 2}, {1, 3}, {1, 4},  {1, 7},  {1, 59}, {2, 1}, {2, 2},
                                      {1, 30}, {0, 5}, {3, 1}, {2, 59}, {2, 60}, {2, 61}, {1, 1}, {1, 5}};
  for (const auto& [company, contract] : walk) {
    rows.SetRange({company, contract});
    EXPECT_EQ(Names(rows), expected[std::pair(company, contract)]) << company << "." << contract;
  }
  // Contract 10 has two rows, and the edit moves the first, 1.10.0, to contract 9. There it
  // follows 1.9.0, so ranges taken after the edit must see the new order.
  rows.SetRange({1, 10});
  rows.Edit();
  rows["Contrato"].SetValue(9);
  rows.Post();
  expected[{1, 9}] += " 1.10.0";
  expected[{1, 10}] = "1.10.1";
  for (const auto& [company, contract] : {std::pair{1, 9}, std::pair{1, 10}, std::pair{1, 11}}) {
    rows.SetRange({company, contract});
    EXPECT_EQ(Names(rows), expected[std::pair(company, contract)]) << company << "." << contract;
  }
  // Both bounds are included: two rows of contract 2 and three of contract 3.
  rows.SetRange({1, 2}, {1, 3});
  EXPECT_EQ(Names(rows), "1.2.0 1.2.1 1.3.0 1.3.1 1.3.2");
  // A range may give only the first index column. The edit stayed within company 1, so company 2
  // still has its 90 rows.
  rows.SetRange({2});
  EXPECT_EQ(rows.RecordCount(), 90);
  rows.SetRange({1, 3});
  EXPECT_EQ(Names(rows), expected[std::pair(1, 3)]);
}

TEST(DataSet, ASavePointKeepsEofAndIsUsedOnce) {
  TDataSet rows = Employees();
  rows.Last();
  rows.SetSavePoint();
  rows.First();
  rows.RestoreSavePoint();
  EXPECT_TRUE(rows.Eof());
  // The save point is already used up, so the second restore leaves the dataset on row 1, as does
  // the empty bookmark.
  rows.First();
  rows.RestoreSavePoint();
  EXPECT_FALSE(rows.GotoBookmark({}));
  EXPECT_EQ(rows.RecNo(), 1);
}

TEST(DataSet, KeysTakeTheTypeOfTheirColumn) {
  // A key is converted to the type of its column: twenty digits read as 1, and half a day added to
  // a date is ignored. A null key finds the null company but 0 does not, and "x", which is no
  // number, finds nothing instead of throwing.
  const struct {
    const char* column;
    Variant key;
    Variant found;
  } cases[] = {
      {"Empresa", "00000000000000000001", "Bia"},
      {"Empresa", 2.0, "Davi"},
      {"Empresa", {}, "Caio"},
      {"Empresa", 0, {}},
      {"Empresa", "x", {}},
      {"Salario", "1500,5", "Davi"},
      {"Admissao", "15/07/2021", "Bia"},
      {"Admissao", EncodeDate(2019, 1, 2) + 0.5, "Caio"},
  };
  const TDataSet rows = Employees();
  for (const auto& c : cases) EXPECT_EQ(rows.Lookup(c.column, {c.key}, "Nome"), c.found) << c.key.AsString();
}

TEST(DataSet, AnApproximateSearchFallsBackToTheNearestEnd) {
  // By salary the rows are Caio 0, Davi 1500.5, Ana 2000 and Bia 3000. Nothing lies after 9000 or
  // before -1, so those searches settle on the last and the first row.
  const struct {
    double salary;
    KeyMatch match;
    const char* found;
  } cases[] = {
      {1600, KeyMatch::AtOrAfter, "Ana"},   {2000, KeyMatch::AtOrAfter, "Ana"},  {9000, KeyMatch::AtOrAfter, "Bia"},
      {1600, KeyMatch::AtOrBefore, "Davi"}, {2000, KeyMatch::AtOrBefore, "Ana"}, {-1, KeyMatch::AtOrBefore, "Caio"},
  };
  TDataSet rows = Employees();
  rows.SetIndexFieldNames("Salario");
  for (const auto& c : cases) {
    EXPECT_TRUE(rows.GotoKeyAproximado({c.salary}, c.match));
    EXPECT_EQ(rows["Nome"].AsString(), c.found) << c.salary;
  }
}

TEST(DataSet, Filters) {
  // "and" binds tighter than "or": the fourth condition keeps Bia, where the other grouping would
  // leave only Ana. A comparison or "not in" on Caio's null company is false, even "= null", but a
  // leading "not" turns that false into true, so the fifth keeps him.
  const std::pair<const char*, const char*> cases[] = {
      {" EMPRESA = 2 AND Salario > 1500.5", "Ana"},
      {"Empresa <> 1", "Davi Ana"},
      {"(Admissao is null) or (Admissao > '2020-03-01')", "Bia Ana"},
      {"Empresa = 1 or Empresa = 2 and Nome = 'Ana'", "Bia Ana"},
      {"not Empresa = 2 and Salario >= -1", "Bia Caio"},
      {"Nome in ('Ana', 'D''avi') or Empresa not in (2)", "Bia Ana"},
      {"Empresa = null", ""},
  };
  TDataSet rows = Employees();
  rows.SetFiltered(true);
  for (const auto& [filter, names] : cases) {
    rows.SetFilter(filter);
    EXPECT_EQ(Names(rows), names) << filter;
  }
  // An unknown column, a missing value, a stray parenthesis, an open quote and a missing operator
  // are each refused when the condition is set.
  for (const char* bad : {"Cargo = 1", "Empresa =", "Empresa = 1)", "Nome = 'Ana", "Empresa 1"}) {
    EXPECT_THROW(rows.SetFilter(bad), EDatabaseError) << bad;
  }
}

TEST(DataSet, DeletingTheLastRowEndsAWalkAndEditsCanBeUndone) {
  TDataSet rows = Employees();
  int visits = 0;
  while (!rows.Eof()) {
    ++visits;
    // Delete moves on to the following row by itself, so only the kept row needs Next. Deleting
    // Caio, the last, must set Eof or the loop would not end.
    rows["Empresa"].AsInteger() == 1 ? rows.Next() : rows.Delete();
  }
  EXPECT_EQ(visits, 4);
  EXPECT_EQ(Names(rows), "Bia");
  // The inserts since CreateDataSet count as edits too, so undoing them leaves no rows.
  rows.CancelUpdates();
  EXPECT_TRUE(rows.IsEmpty());
}

TEST(DataSet, ACloneSharesRowsButNotItsPlaceAndOutlivesTheSource) {
  TDataSet rows = Employees();
  rows.SetIndexFieldNames("Empresa;Nome");
  rows.SetRange({2});
  TDataSet same = CloneCDS(rows);
  TDataSet all = CloneCDS(rows, CloneView::Reset);
  // The range starts on Ana, who becomes Eva and sorts behind Davi; the dataset stays with her at
  // place 2. Both clones show the new name, the reset one in inserted order without range.
  Set(rows, "Nome", "Eva");
  EXPECT_EQ(rows.RecNo(), 2);
  rows = TDataSet();
  EXPECT_EQ(Names(same), "Davi Eva");
  EXPECT_EQ(Names(all), "Davi Bia Eva Caio");

  // The bookmark must not match Gil, although he is now the only row of the shared table. He
  // belongs to company 2, so he falls within the range the clone took over.
  const TBookmark gone = same.GetBookmark();
  all.EmptyDataSet();
  all.InsertRecord({2, "Gil"});
  EXPECT_FALSE(same.GotoBookmark(gone));
  EXPECT_EQ(Names(same), "Gil");
}

TEST(DataSet, ADetailFollowsItsMaster) {
  TDataSet companies;
  companies.CreateDataSet({{"Codigo", FieldType::Integer}});
  LoadDatasetFromJSON(companies, R"([{"codigo": 1}, {"Codigo": 2}])");
  TDataSet rows = Employees();
  rows.SetIndexFieldNames("Nome");
  rows.SetMaster(companies, "Codigo", "Empresa");
  EXPECT_EQ(Names(rows), "Bia");
  companies.Next();
  EXPECT_EQ(Names(rows), "Ana Davi");
  // The range on Nome applies on top of the link: of Ana and Davi, only Davi lies between B and Z.
  // Clearing the master leaves the range in force, so only Ana stays hidden.
  rows.SetRange({"B"}, {"Z"});
  EXPECT_EQ(Names(rows), "Davi");
  rows.ClearMaster();
  EXPECT_EQ(Names(rows), "Bia Caio Davi");
  EXPECT_THROW(rows.SetMaster(rows, "Empresa"), EDatabaseError);
  EXPECT_THROW(LoadDatasetFromJSON(companies, "[{"), EConvertError);
}

}  // namespace
