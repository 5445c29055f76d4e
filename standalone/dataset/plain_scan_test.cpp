// Random edits, indexes, ranges, filters and searches, each checked against a plain scan of a vector.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "host/corelib/dataset.h"

namespace {

// The values are positions in a Row, so they must follow the order of the columns in SetUp.
enum Column { kA, kB, kId };
using Row = VariantArray;

struct Index {
  const char* names;
  std::vector<int> key;
};
// The empty name leaves the rows in load order, yet its key still says which columns a range
// covers.
const Index kIndexes[] = {{"", {kA, kB}}, {"A;B", {kA, kB}}, {"B;A", {kB, kA}}, {"B", {kB}}};

struct Filter {
  const char* text;
  bool (*accepts)(const Row&);
};
const Filter kFilters[] = {
    {"", [](const Row&) { return true; }},
    {"A = 3", [](const Row& row) { return row[kA] == 3; }},
    {"B = 'c' and A > 1", [](const Row& row) { return row[kB] == "c" && row[kA] > 1; }},
    {"A is null or B >= 'd'", [](const Row& row) { return row[kA].IsNull() || row[kB] >= "d"; }},
};

// Takes the first `count` columns of a key, which is how partial keys for ranges and searches are
// made.
Row Project(const Row& row, const std::vector<int>& columns, std::size_t count) {
  Row key;
  for (std::size_t i = 0; i < count; ++i) key.push_back(row[columns[i]]);
  return key;
}

class PlainScan : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    rows_.CreateDataSet({{"A", FieldType::Integer}, {"B", FieldType::Text}, {"Id", FieldType::Integer}});
    rows_.SetFiltered(true);
    rows_.SetIndexFieldNames(index_->names);
    for (int i = 0; i < GetParam(); ++i) Append();
  }

  // Gives 0 to limit - 1, so the limit must not be zero.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  Row RandomRow() {
    // One value in eight is null and the rest come from five or six choices, so ties, hits and
    // empty results are all common. A braced list is evaluated left to right, which keeps the
    // random sequence the same on each run.
    return {Below(8) ? Variant(Below(6)) : Variant(), Below(8) ? Variant(std::string(1, 'a' + Below(5))) : Variant(),
            nextId_++};
  }

  std::vector<Row> Expected() const {
    const auto keyOf = [&](const Row& row, std::size_t count) { return Project(row, index_->key, count); };
    std::vector<Row> view;
    std::ranges::copy_if(model_, std::back_inserter(view), [&](const Row& row) {
      return filter_->accepts(row) && (!evenOnly_ || row[kId].AsInteger() % 2 == 0) &&
             keyOf(row, low_.size()) >= low_ && keyOf(row, high_.size()) <= high_;
    });
    // Stable sorts from the last key column to the first leave the first one as the main order and
    // ties in load order. For "A;B" it sorts by B, then by A.
    for (auto column = index_->key.rbegin(); *index_->names && column != index_->key.rend(); ++column) {
      std::ranges::stable_sort(view, [&](const Row& a, const Row& b) { return a[*column] < b[*column]; });
    }
    return view;
  }

  void Append() {
    model_.push_back(RandomRow());
    rows_.InsertRecord(model_.back());
  }

  void EditOrDelete() {
    if (rows_.IsEmpty()) return;
    rows_.SetRecNo(1 + Below(rows_.RecordCount()));
    // A position in the view says nothing about the place in the model, so the row is found by its
    // unique id.
    const auto row = std::ranges::find_if(model_, [&](const Row& r) { return r[kId] == rows_["Id"].Value(); });
    if (Below(2)) {
      model_.erase(row);
      return rows_.Delete();
    }
    (*row)[kA] = RandomRow()[kA];
    // Only A changes, which can move the row within an index or take it in or out of a filter or
    // range.
    rows_.Edit();
    rows_["A"].SetValue((*row)[kA]);
    rows_.Post();
  }

  void ChangeRange() {
    const std::size_t size = Below(index_->key.size() + 1);
    low_ = Project(RandomRow(), index_->key, size);
    // Equal bounds select a single key; independent ones may also be reversed, which must give an
    // empty view.
    high_ = Below(2) ? low_ : Project(RandomRow(), index_->key, size);
    size == 0 ? rows_.CancelRange() : rows_.SetRange(low_, high_);
  }

  void ChangeSomething() {
    switch (Below(7)) {
      case 0:
        index_ = &kIndexes[Below(std::size(kIndexes))];
        // A new index is expected to drop the range, so the model drops it too.
        low_ = high_ = {};
        return rows_.SetIndexFieldNames(index_->names);
      case 1: filter_ = &kFilters[Below(std::size(kFilters))]; return rows_.SetFilter(filter_->text);
      case 2:
        evenOnly_ = Below(3) == 0;
        if (!evenOnly_) return rows_.SetOnFilterRecord({});
        return rows_.SetOnFilterRecord([](const TDataSet& row) { return row["Id"].AsInteger() % 2 == 0; });
      case 3: return Append();
      case 4: return EditOrDelete();
      default: return ChangeRange();
    }
  }

  // Searches by key, or by the named columns when there are any.
  void CheckSearch(const std::vector<Row>& view, const Index& by, std::string_view names) {
    // Uses at least one column, at most the whole key.
    const Row key = Project(RandomRow(), by.key, 1 + Below(by.key.size()));
    const auto first = std::ranges::find_if(view, [&](const Row& r) { return Project(r, by.key, key.size()) == key; });
    // A failed search must leave the current record where it was, and a successful one must stop
    // at the first match, counted from 1.
    const int before = rows_.RecNo();
    ASSERT_EQ(names.empty() ? rows_.FindKey(key) : rows_.Locate(names, key), first != view.end());
    ASSERT_EQ(rows_.RecNo(), first == view.end() ? before : first - view.begin() + 1);
  }

  std::mt19937 random_{7};
  TDataSet rows_;
  std::vector<Row> model_;
  int nextId_ = 0;
  const Index* index_ = &kIndexes[1];
  const Filter* filter_ = &kFilters[0];
  bool evenOnly_ = false;
  Row low_;
  Row high_;
};

TEST_P(PlainScan, AgreesAfterEveryChange) {
  // Each step sorts and compares the whole view, so the largest table gets fewer steps.
  const int steps = GetParam() > 1000 ? 60 : 1500;
  // An ASSERT inside CheckSearch returns only from that method, so the loop has to look for
  // failures itself.
  for (int step = 0; step < steps && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    ChangeSomething();
    const std::vector<Row> view = Expected();
    VariantArray ids;
    for (const Row& row : view) ids.push_back(row[kId]);
    ASSERT_TRUE(GetFieldRecordValues(rows_, "Id") == ids);
    CheckSearch(view, *index_, "");
    // Skips the first index, whose empty name would make CheckSearch use FindKey instead of
    // Locate.
    const Index& other = kIndexes[1 + Below(3)];
    CheckSearch(view, other, other.names);
  }
}

// The largest spans several blocks of an order and several chunks of the table.
INSTANTIATE_TEST_SUITE_P(Rows, PlainScan, testing::Values(0, 150, 4500));

}  // namespace
