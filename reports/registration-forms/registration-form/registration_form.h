// The employee's registration form, which the portrait and the landscape forms share: the run over the employees, the
// statements read for each, the dependants and parents, the history blocks and the union contributions. The two
// plug-ins derive from it and print each employee's header in their own way.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/host.h"
#include "reports/common/contract_rows.h"
#include "reports/registration-forms/registration-form/texts_by_bits.h"

// The fields of a dataset's columns, found by name once for as long as the dataset keeps its cursor: the forms walk
// the same datasets' rows for every employee.
class BoundColumns {
 public:
  // The fields of `names`, in their order; the same names are asked each time.
  const std::vector<TField>& Of(const TDataSet& rows, std::initializer_list<const char*> names) {
    if (rows.Identity() != rows_ || fields_.empty()) {
      fields_.clear();
      for (const char* name : names) fields_.push_back(rows[name]);
      rows_ = rows.Identity();
    }
    return fields_;
  }

 private:
  std::uint64_t rows_ = 0;
  std::vector<TField> fields_;
};

// A column's text as AsString gives it: a view of the text that the column stores, or else of `copy`, which then holds
// it. The view holds until the rows change or move.
inline std::string_view FieldText(const TField& field, std::string& copy) {
  if (const std::optional<std::string_view> stored = field.StoredDisplayText()) return *stored;
  return copy = field.AsString();
}

// A postal code without a digit is none: blank, or only the mask's characters that an editor leaves, as "     -   ".
inline bool IsBlankPostalCode(std::string_view code) {
  return std::none_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An address on one line, of the parts that are there: each part that is not blank follows the one before it after its
// own separator, so that a missing number or district leaves no comma or dash behind.
class AddressLine {
 public:
  explicit AddressLine(std::string& text) : text_(text) { text_.clear(); }
  void Add(std::string_view separator, std::string_view part) {
    if (part.empty()) return;
    if (!text_.empty()) text_.append(separator);
    text_.append(part);
  }

 private:
  std::string& text_;
};

// Sorts stably by `key` the few rows of one employee, which come nearly in order: a row out of place moves up one row
// at a time, where a sort of many rows would take a buffer first.
template <typename Row, typename Key>
void SortFew(std::span<Row> rows, const Key& key) {
  constexpr std::size_t kFew = 64;
  if (rows.size() > kFew) {
    std::ranges::stable_sort(rows, {}, key);
    return;
  }
  for (std::size_t next = 1; next < rows.size(); ++next) {
    if (!(key(rows[next]) < key(rows[next - 1]))) continue;
    Row row = std::move(rows[next]);
    std::size_t at = next;
    for (; at > 0 && key(row) < key(rows[at - 1]); --at) rows[at] = std::move(rows[at - 1]);
    rows[at] = std::move(row);
  }
}

template <typename Row, typename Key>
void SortFew(std::vector<Row>& rows, const Key& key) {
  SortFew(std::span<Row>(rows), key);
}

// The next row of a list that is filled again for each employee, whose rows keep their texts' room: `count` rows are
// in use.
template <typename Row>
Row& NextRow(std::vector<Row>& rows, std::size_t& count) {
  if (count == rows.size()) rows.emplace_back();
  return rows[count++];
}

class RegistrationForm : public TkolBaseDll {
 public:
  // What the two forms set differently.
  struct Layout {
    int section_offset = 0;              // the landscape form numbers its history sections two higher
    const char* relationship_parameter;  // the dependants' kinships to list
    const char* contribution_sum;        // the monthly total of a union contribution, as its SQL writes it
    const char* termination_month;       // the first day of the month of a termination, as its SQL writes it
    bool clears_every_column = false;    // a contribution line empties each of "C0" to "C9" that the layout has
  };

  // What the employees' pages read of the whole selection is read while the main query runs.
  RegistrationForm(TkolReport& report, const Layout& layout);

  // Notes can print their text only when the notes are chosen.
  void DoParamChange(TkevParamItem& item) override;

 protected:
  // The history's items, as "pTipoCons" numbers them.
  enum Item {
    kSalaries = 1,
    kLeaves = 2,
    kVacations = 3,
    kUnionContributions = 4,
    kJobs = 5,
    kSchedules = 6,
    kWorkplaces = 7,
    kStabilityPeriods = 8,
    kNotes = 9,
    kWeeklyTimetable = 10,
    kAllowances = 11,
    kTermination = 14,
  };

  static constexpr int kEmployeeHeader = 8;
  static constexpr char kMoneyMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";
  static constexpr char kPercentageMask[] = "TR(3,2);AR;ED;FJD,SL,SM;MP(99Z,ZZ)";
  static constexpr char kHoursMask[] = "THM;AL;EL;MP(HHH:NN)";
  static constexpr char kMonthMask[] = "TD;FJT,SL,PL;MP(MM/CCYY);CDT=/";
  // The names of the history lines' columns, by number.
  static constexpr const char* kColumns[] = {"C0", "C1", "C2", "C3",  "C4",  "C5", "C6",
                                             "C7", "C8", "C9", "C10", "C11", "C12"};

  // Reads the options of the run, before the first employee.
  void SetUp();
  // The reads that a form adds of its own to those of the history, which it reads first: those of its header.
  virtual void ReadAheadOwn(RowsReadAhead& /*reads*/) {}
  RowsReadAhead& Ahead() { return ahead_; }
  // Whether only the last two records of each history are listed.
  bool LastTwo() const { return last_two_; }
  // Reads ahead the rows that ContractRows reads of a statement into a slot, or of the whole history of an item.
  void ReadContractRowsAhead(int slot, std::string_view statement);
  void ReadHistoryAhead(int item) { ReadContractRowsAhead(item, StatementOf(item)); }
  // Whether item n of "pTipoCons" is ticked.
  bool ItemSelecionado(int item) const;
  // Whether "pTipoCons" is one blank: employees then follow each other on a page.
  bool SharesPages() const { return items_ == "; ;"; }

  // The employee of the main dataset's row: its codes, termination, shared statement values and weekday.
  void StartEmployee();
  TParams& SharedParams() { return shared_; }
  int Company() const { return company_; }
  int Contract() const { return contract_; }
  // The salary in words.
  const std::string& SalaryInWords();
  // A column of the main query's row, found by name once for the print: `name` is one of the forms' own constants,
  // told apart by its address. The reference holds until the print ends, however many columns are found after it.
  const TField& MainColumn(const char* name);
  // SetValues of a field that each employee writes, found by name once for the print: `name` is one of the forms' own
  // constants, told apart by its address.
  void SetText(const char* name, std::string_view text);

  // The father and the mother as the employee's record names them, or a blank. A dependant recorded as a parent, which
  // AddDependant takes afterwards, names them instead.
  void WriteParents();
  // The nine dependant slots, empty.
  void ClearDependants();
  // Takes a dependant or parent row: the father or the mother, and a line when its kinship is listed. `listed` counts
  // the lines, which stop at nine.
  void AddDependant(const TDataSet& row, int& listed);

  // The history of one employee, after their header.
  void ImprimirHistoricos();
  // The employee's rows of a history block, all of them; none where the form reads only the last two.
  std::optional<ContractSpan> WholeHistory(int item);

  // A teacher's salary and workload take the place of the ordinary blocks; the landscape form has no teachers.
  virtual bool IsTeacher() { return false; }
  virtual void PrintTeacherSalary() {}
  virtual void PrintTeacherWorkload() {}

  int Section(int portrait_section) const { return portrait_section + layout_.section_offset; }
  // Asks whether the section fits once, and starts a page when it does not.
  void CheckFits(int section);

  // Writes a history line's column "C0" to "C12": a text, or a column's text as AsString gives it, without a copy of
  // the text that the column stores.
  void SetColumn(int column, std::string_view text);
  void SetColumn(int column, const TField& field);

  // The text of a date column, or "" when it is null.
  static std::string DateText(const TField& field);

  // The result of a statement run with the shared values: opened for the first employee, run again for the others.
  static constexpr int kDependantsSlot = 0;
  static constexpr int kCouncilSlot = 12;
  TDataSet& Slot(int slot, std::string_view statement);
  // The employee's rows of a statement written for one contract, read for the whole selection with the first
  // employee that needs them (ContractWalk).
  ContractSpan ContractRows(int slot, std::string_view statement, std::string_view index = "");
  const ContractSelection& Selection() const { return selection_; }

 private:
  static constexpr std::size_t kSlots = 15;
  static constexpr int kTerminationContributionsSlot = 13;

  void ReadAhead();
  void ReadHistoriesAhead();
  static std::vector<std::string> MainQueryParts(const std::string& sql);
  const char* StatementOf(int item) const;
  // The fields of a history block's rows, by name, found with the block's first employee: the rows of a history keep
  // their fields from one employee to the next.
  const std::vector<TField>& FieldsOf(int item, TDataSet& rows, std::initializer_list<const char*> names);
  // The rows of a history block's statement for the employee.
  ContractSpan History(int item);
  // The first ten characters of a column's text, and the text of a date column, "" when it is null. The dates come
  // back from employee to employee: each is written out once. The text holds until the next call.
  const std::string& FirstTen(const TField& field);
  const std::string& DayText(const TField& field);
  // A schedule's hours as the history writes them; the same few come back for every employee.
  const std::string& HoursText(const TField& field);

  void PrintSalaries();
  static const std::string& Masked(const char* mask, double value, TextsByBits& texts);
  void PrintLeaves();
  void PrintVacations();
  void PrintJobs();
  void PrintSchedules();
  void PrintWorkplaces();
  void PrintStabilityPeriods();
  void PrintAllowances();
  void PrintNotes();
  // A line of the weekly timetable, as it prints.
  struct TimetableLine {
    std::string day;
    std::string entry;
    std::string exit;
    std::string hours;
  };
  void PrintWeeklyTimetable();
  // The week of the employee's current schedule (FuncEscala07).
  const std::vector<TimetableLine>& WeeklyTimetable();
  static std::vector<TimetableLine> TimetableLines(TDataSet rows);
  void PrintTermination();

  // The union contributions, by month and type.
  struct Contribution {
    Variant month;         // as the statement gives it
    TDateTime month_date;  // the zero date where the month is null; two months are one where their dates are
    int type = 0;
    std::optional<double> union_code;
    std::string union_name;
    std::optional<double> sum;  // none where every value is null
  };
  struct ContributionFields {
    TField month;
    TField type;
    TField union_code;
    TField union_name;
  };
  std::string ContributionSql() const;
  static void ReadContribution(const ContributionFields& fields, double sum, bool has_sum, Contribution& into,
                               std::string& copy);
  static Contribution ContributionOf(const ContributionFields& fields, double sum, bool has_sum);
  // The employee's, in rows of the form's own that hold until the next employee's.
  std::span<const Contribution> MonthlyContributions(ContractSpan rows);
  void PrintUnionContributions();
  void PrintContributionLines(std::span<const Contribution> rows);
  static constexpr int kLastContributionColumn = 9;
  void ClearContributionColumns(std::optional<std::bitset<kLastContributionColumn + 1>>& written);
  const std::string& MonthText(const Contribution& row);
  const std::string& UnionText(const Contribution& row);
  const std::string& TotalText(double sum);
  // The contributions of the periods of terminations (GRCS02), with the first day of their month as the form writes it.
  const std::string& TerminationContributionSql();
  void MergeTerminationMonth(std::span<const Contribution> contributions, TDataSet& termination);

  Layout layout_{};
  bool last_two_ = false;
  int union_mode_ = 2;
  std::string type_list_;
  std::array<bool, 6> ticked_types_{};  // of union contribution, by number: type_list_
  std::string contribution_sql_;
  std::string termination_contribution_sql_;
  std::vector<int> contribution_columns_;  // those that a line of contributions empties
  // The fields of the columns, found with their first value; none for a column that the layout lacks.
  std::array<TkevParamItem*, std::size(kColumns)> column_fields_{};
  std::array<bool, std::size(kColumns)> column_found_{};
  std::string items_;
  std::array<bool, kTermination + 1> ticked_{};                     // items_, by number
  std::array<std::vector<TField>, kTermination + 1> block_fields_;  // by item
  std::string relationships_;
  ContractSelection selection_;
  TParams shared_;
  std::array<TDataSet, kSlots> slots_;
  std::array<ContractWalk, kSlots> walks_;  // of the slots that ContractRows reads
  // Found by MainColumn. A deque keeps every column where it is while later ones are added, so that the references
  // that MainColumn hands out stay good for the whole print.
  std::deque<std::pair<const char*, TField>> main_columns_;
  // The columns of the names that MainColumn was asked last, by their address.
  struct RecentColumn {
    const char* name = nullptr;
    const TField* field = nullptr;
  };
  std::array<RecentColumn, 64> recent_columns_{};
  std::unordered_map<const char*, TkevParamItem*> texts_;  // found by SetText; none for a field not declared
  // The fields of texts_ that SetText wrote last, by the address of their name: a look-up touches one place.
  struct RecentText {
    const char* name = nullptr;
    TkevParamItem* field = nullptr;
  };
  std::array<RecentText, 128> recent_texts_{};
  int company_ = 0;
  int contract_ = 0;
  TDateTime dismissal_;
  // Each contract's current schedule, read with the first weekly timetable; none without one.
  using ScheduleCode = std::optional<std::int64_t>;
  static std::uint64_t ContractKey(std::int64_t company, std::int64_t contract) {
    return static_cast<std::uint64_t>(company) << 32 ^ static_cast<std::uint32_t>(contract);
  }
  std::optional<std::unordered_map<std::uint64_t, ScheduleCode>> current_schedules_;  // by ContractKey
  // The week of each schedule, as FuncEscala07 gave it for the first employee on that schedule.
  std::map<ScheduleCode, std::vector<TimetableLine>> weeks_;
  std::array<TkevLabel*, 8> timetable_labels_{};  // the headings' and the lines' labels, found with the first timetable
  ContractWalk vacations_;
  TextsByBits salaries_in_words_;
  TextsByBits month_texts_;  // of the contributions, by the month's date
  // The text of each union's code, with the name that it was written with.
  std::unordered_map<std::uint64_t, std::pair<std::string, std::string>> union_texts_;
  std::vector<Contribution> read_contributions_;               // MonthlyContributions's rows as read
  std::vector<Contribution> summed_contributions_;             // and summed
  TextsByBits allowance_texts_;                                // of the allowances' percentages
  TextsByBits total_texts_;                                    // of the contributions' amounts
  TextsByBits first_ten_texts_;                                // of FirstTen's dates
  std::string first_ten_;                                      // FirstTen's text of anything else
  TextsByBits day_texts_;                                      // of DayText's
  std::unordered_map<std::int64_t, std::string> hours_texts_;  // of HoursText's whole numbers
  std::string hours_;                                          // HoursText's text of anything else
  TextsByBits money_texts_;                                    // of the salaries
  TextsByBits percentage_texts_;                               // of their changes
  BoundColumns dependant_columns_;                             // of the rows that AddDependant takes
  // The dependant lines that the last employee wrote, 0 for the heading alone; none before the first employee.
  std::optional<int> dependant_lines_;
  RowsReadAhead ahead_;
  THook before_open_;
  THook split_main_query_;
};
