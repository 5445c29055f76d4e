/*
 * Fills a numbered grid of cells for one employee at a time, list by list: vacations,
 * contributions, leaves in one of the models, then job and salary changes merged into one list.
 * Fill drives it: it fetches the contract's rows from walks over the whole selection, or from
 * histories the form already has, points a cursor at the list's first cell, and lets each filler
 * write cells in sequence through PreencherCelula. The cursor and the row limit are shared state,
 * so Start must precede each filler. Cells written for the previous employee are remembered, and
 * those not written again are emptied at the end.
 */
#include "reports/registration-forms/rptRegistrationFormLandscape/grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr char kDateFormat[] = "dd/mm/yyyy";
constexpr char kMonthFormat[] = "mm/yyyy";
constexpr char kAmountFormat[] = "#,###0.00";
constexpr int kCents = 2;  // the decimals of a month's contribution

// The union contributions of the selection's contracts, as rows: the grid sums each employee's by month and union
// itself, where a grouping in SQL would sort those of the whole selection.
constexpr char kContributionRows[] = R"(
select PC.Compet, GC.CodigoSind, S.NomeSind, GC.ValorContrib
from GRCS GC
join PeriodoCalculo PC on PC.CodigoEmpresa = GC.CodigoEmpresa and PC.CodigoPerCalculo = GC.CodigoPerCalculo
left join Sindicato S on S.CodigoSind = GC.CodigoSind
where GC.CodigoEmpresa = :pCodigoEmpresa and GC.CodigoFuncContr = :pCodigoFuncContr)";

// The grid's own statements.
constexpr char kVacations[] = "ReciboFerias08";
constexpr char kLeaves[] = "Afastamento27";
constexpr char kJobs[] = "FuncCargo11";
constexpr char kSalaries[] = "FuncSalario10";

// Types count from 1, so 3 gives "Aula". Anything outside 1 to 6, such as the 0 of a contract
// without salaries, gives an empty text.
std::string TipoSalario(int type) {
  constexpr const char* kTypes[] = {"Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa"};
  return type >= 1 && type <= static_cast<int>(std::size(kTypes)) ? kTypes[type - 1] : "";
}

// One merged change of job or salary: the job and the salary that it shows, and whose reason, or both.
struct Change {
  enum Reason { kJob, kSalary, kBoth };
  TDateTime date;
  // Both pointers refer to rows owned elsewhere, so a change is good only while those lists stay
  // untouched.
  const RegistrationGrid::Job* job;
  const RegistrationGrid::Salary* salary;
  Reason reason = kJob;
};

// The columns of a list of jobs or salaries: those of the form's history, from the oldest, or those of the grid's own
// statement, from the latest.
struct JobColumns {
  const char* date;
  const char* job;
  const char* cbo;
  const char* reason;
};
constexpr JobColumns kJobHistory{"fcDataInicial", "carDescrCargo", "carCBO", "motDescrMotivo"};
constexpr JobColumns kLatestJobs{"DataInicial", "DescrCargo", "Cbo", "DescrMotivo"};
struct SalaryColumns {
  const char* date;
  const char* value;
  const char* type;
  const char* reason;
};
constexpr SalaryColumns kSalaryHistory{"fsDataInicial", "fsValorSal", "fsTipoSalario", "motDescrMotivo"};
constexpr SalaryColumns kLatestSalaries{"DataInicial", "ValorSal", "TipoSalario", "DescrMotivo"};

// The jobs of the contract's rows, the latest first, in the first rows of `jobs`.
std::span<const RegistrationGrid::Job> JobsOf(ContractSpan rows, const JobColumns& columns, bool oldest_first,
                                              BoundColumns& bound, std::vector<RegistrationGrid::Job>& jobs) {
  // The fields come back in the order of the names given here, and the loop reads them by that
  // position.
  const std::vector<TField>& fields =
      bound.Of(rows.DataSet(), {columns.date, columns.job, columns.cbo, columns.reason});
  std::size_t count = 0;
  std::string copy;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // Rows left from an earlier employee are overwritten rather than rebuilt, which keeps the room
    // of their strings. The vector can therefore be longer than this contract's list, and only the
    // first `count` rows count.
    RegistrationGrid::Job& job = NextRow(jobs, count);
    job.date = fields[0].AsDateTime();
    job.job.assign(FieldText(fields[1], copy));
    job.cbo.assign(FieldText(fields[2], copy));
    job.reason.assign(FieldText(fields[3], copy));
  }
  // Reverses just the rows of this contract; reversing the whole vector would bring an earlier
  // employee's leftovers to the front. The span returned holds until the vector is filled again.
  if (oldest_first) std::reverse(jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(count));
  return {jobs.data(), count};
}

// The salaries of the contract's rows, one for each date, the latest first, in the first rows of `salaries`. Of the
// history's rows of one date, which come in the order of their sequence, the last holds.
std::span<const RegistrationGrid::Salary> SalariesOf(ContractSpan rows, const SalaryColumns& columns, bool oldest_first,
                                                     BoundColumns& bound,
                                                     std::vector<RegistrationGrid::Salary>& salaries) {
  const std::vector<TField>& fields =
      bound.Of(rows.DataSet(), {columns.date, columns.value, columns.type, columns.reason});
  std::size_t count = 0;
  std::string copy;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const TDateTime date = fields[0].AsDateTime();
    // Only a history is merged by date. Two rows of one date with 1000 and then 1100 leave a
    // single salary of 1100, because the second overwrites the first. The rows of the grid's own
    // statement are taken as they come.
    const bool same_date = oldest_first && count > 0 && salaries[count - 1].date == date;
    RegistrationGrid::Salary& salary = same_date ? salaries[count - 1] : NextRow(salaries, count);
    salary.date = date;
    salary.value = fields[1].AsFloat();
    salary.type = fields[2].AsInteger();
    salary.reason.assign(FieldText(fields[3], copy));
  }
  if (oldest_first) std::reverse(salaries.begin(), salaries.begin() + static_cast<std::ptrdiff_t>(count));
  return {salaries.data(), count};
}

// The contract's rows summed by month and union, from the oldest month: SUM in SQL, rounded to cents, and null where
// every value is.
std::vector<RegistrationGrid::MonthContribution> ContributionsOf(ContractSpan rows, BoundColumns& bound) {
  const std::vector<TField>& fields = bound.Of(rows.DataSet(), {"Compet", "CodigoSind", "NomeSind", "ValorContrib"});
  const TField& month = fields[0];
  const TField& code = fields[1];
  const TField& name = fields[2];
  const TField& value = fields[3];
  std::vector<RegistrationGrid::MonthContribution> read;
  read.reserve(static_cast<std::size_t>(rows.RecordCount()));
  for (rows.First(); !rows.Eof(); rows.Next()) {
    RegistrationGrid::MonthContribution& row = read.emplace_back();
    row.month = month.AsDateTime();
    // A null code stays without a value instead of becoming 0, so it is not merged with a union
    // whose code is 0.
    if (!code.IsNull()) row.union_code = code.AsFloat();
    row.union_name = name.AsString();
    if (!value.IsNull()) row.sum = value.AsFloat();
  }
  // The tuple refers to the row's own code and name without copying them, so it must not outlive
  // the row. A missing code sorts before any other.
  const auto key = [](const RegistrationGrid::MonthContribution& row) {
    return std::tuple<double, const std::optional<double>&, const std::string&>(row.month.Days(), row.union_code,
                                                                                row.union_name);
  };
  // The loop below compares a row only with the last total, so equal keys must stand next to each
  // other.
  SortFew(read, key);
  std::vector<RegistrationGrid::MonthContribution> summed;
  summed.reserve(read.size());
  for (RegistrationGrid::MonthContribution& row : read) {
    if (!summed.empty() && key(summed.back()) == key(row)) {
      // Nulls are skipped: null, 30.10 and 20.05 add up to 50.15, while a group with nothing but
      // nulls keeps no sum at all.
      if (row.sum) summed.back().sum = summed.back().sum.value_or(0) + *row.sum;
    } else {
      summed.push_back(std::move(row));
    }
  }
  for (RegistrationGrid::MonthContribution& total : summed) {
    // Rounded once, after adding up, so that fractions of a cent are not lost row by row.
    if (total.sum) total.sum = RoundValor(*total.sum, kCents);
  }
  return summed;
}

}  // namespace

void RegistrationGrid::Clear() {
  // An empty names_ marks the first call, which looks up the 231 cells. A cell that the layout
  // lacks is kept as null, so that the index in cells_ remains the cell's number.
  if (names_.empty()) {
    for (int cell = 0; cell <= kLastCell; ++cell) {
      names_.push_back("R" + IntToStr(cell));
      cells_.push_back(report_.ParamUnCheck(names_.back()));
    }
    for (TkevParamItem* cell : cells_) {
      if (cell) cell->SetAsString("");
    }
    // Fill raises its counter before writing, so 0 stands for a cell not yet filled.
    filled_by_.assign(cells_.size(), 0);
  } else {
    for (const int cell : written_) {
      // The list of written cells can hold numbers past the last one, hence the bound before the
      // lookup.
      if (cell <= kLastCell && cells_[cell]) cells_[cell]->SetAsString("");
    }
  }
  written_.clear();
}

// Writes the text to the current cell and moves on. A cell without a field in the layout goes to
// the report by its name instead. The cursor advances in either case, since a skipped step would
// shift the rest of the list by one cell.
void RegistrationGrid::PreencherCelula(const std::string& text) {
  written_.push_back(reg_);
  if (std::cmp_less(reg_, filled_by_.size())) filled_by_[reg_] = fill_;
  if (std::cmp_less(reg_, cells_.size()) && cells_[reg_]) {
    cells_[reg_]->SetAsString(text);
  } else if (std::cmp_less(reg_, names_.size())) {
    report_.SetValues(names_[reg_], text);
  } else {
    report_.SetValues("R" + IntToStr(reg_), text);
  }
  ++reg_;
}

// The same dates and amounts come back from employee to employee: each is written out once, found by its bits, so
// that 0 and -0 stay apart.
const std::string& RegistrationGrid::Formatted(const char* format, TDateTime date, TextsByBits& texts) {
  // The key is the date alone, not the format, so each format needs a cache of its own; sharing
  // one would return a month text where a full date is wanted.
  return TextOf(date.Days(), texts, [format, date] { return FormatDateTime(format, date); });
}

const std::string& RegistrationGrid::Amount(double amount) {
  return TextOf(amount, amounts_, [amount] { return FormatFloat(kAmountFormat, amount); });
}

// Sets where the next list begins and how many rows it may take; the fillers read both and set
// neither themselves.
void RegistrationGrid::Start(List list) {
  reg_ = list.first_cell;
  linhas_ = list.rows;
}

void RegistrationGrid::LimitarLinhas(ContractSpan& rows) const {
  rows.First();
  // Record numbers start at 1: with 15 rows and room for 12 it goes to record 4, which leaves rows
  // 4 to 15. A shorter list is read from its first row.
  if (rows.RecordCount() > linhas_) rows.SetRecNo(rows.RecordCount() - linhas_ + 1);
}

// Registers the reads that Fill will ask for, under the same statements. The conditions must
// follow those in Fill: leaves only for kMTEHist, jobs and salaries only without the form's
// histories. A walk that is already active has its rows and is left out.
void RegistrationGrid::ReadAhead(TnModeloRelat model, const ContractSelection& selection, bool histories,
                                 RowsReadAhead& ahead) const {
  const auto read = [&](const ContractWalk& rows, const char* statement) {
    if (!rows.Active()) ahead.AddContractRows(statement, selection);
  };
  read(vacations_, kVacations);
  read(contributions_, kContributionRows);
  if (model == TnModeloRelat::kMTEHist) read(leaves_, kLeaves);
  if (!histories) {
    read(jobs_, kJobs);
    read(salaries_, kSalaries);
  }
}

// Ties each list to its place in the layout and lets the lists overwrite the previous employee's
// cells. Emptying is left to the end, when it is known which of them were not written again.
void RegistrationGrid::Fill(TnModeloRelat model, const ContractSelection& selection, int company, int contract,
                            const Histories& histories, RowsReadAhead& ahead) {
  // A cell that this employee writes again is not emptied first.
  if (names_.empty()) Clear();
  // The swap hands over the previous employee's cells and lets both vectors keep their room. The
  // new fill number then tells this employee's writes from earlier ones.
  stale_.swap(written_);
  written_.clear();
  ++fill_;
  const bool mte = model == TnModeloRelat::kMTEHist;
  const ContractSpan vacations = vacations_.Take(kVacations, selection, company, contract, {}, "", &ahead);
  const std::vector<MonthContribution> contributions = ContributionsOf(
      contributions_.Take(kContributionRows, selection, company, contract, {}, "", &ahead), contribution_columns_);
  // A list takes rows times cells per row. Here a vacation has 6 cells, so 12 rows fill R0 to R71
  // and 10 rows fill R0 to R59, and the contributions start right after, at 72 or 60. Changing a
  // row count or the cells of a row moves into the next list.
  Start(mte ? List{0, 12} : List{0, 10});
  FillVacations(vacations);
  Start(mte ? List{72, 13} : List{60, 11});
  FillContributions(contributions);
  if (mte) {
    const ContractSpan leaves = leaves_.Take(kLeaves, selection, company, contract, {}, "DataAfast", &ahead);
    // Eight leaves of 5 cells take R111 to R150, just before the changes at R151.
    Start({111, 8});
    FillLeaves(leaves);
  }
  const std::span<const Job> jobs = histories.jobs
                                        ? JobsOf(*histories.jobs, kJobHistory, true, job_columns_, job_rows_)
                                        : JobsOf(jobs_.Take(kJobs, selection, company, contract, {}, "", &ahead),
                                                 kLatestJobs, false, job_columns_, job_rows_);
  const std::span<const Salary> salaries =
      histories.salaries ? SalariesOf(*histories.salaries, kSalaryHistory, true, salary_columns_, salary_rows_)
                         : SalariesOf(salaries_.Take(kSalaries, selection, company, contract, {}, "", &ahead),
                                      kLatestSalaries, false, salary_columns_, salary_rows_);
  // A change takes 5 cells in both models: 16 rows end at R230, the last cell, and 13 rows at
  // R215.
  Start(mte ? List{151, 13} : List{151, 16});
  FillJobsAndSalaries(model, jobs, salaries);
  // If the previous employee had three vacations and this one has one, R0 to R5 carry the present
  // fill number and stay, while R6 to R17 are emptied.
  for (const int cell : stale_) {
    if (cell <= kLastCell && cells_[cell] && filled_by_[cell] != fill_) cells_[cell]->SetAsString("");
  }
}

void RegistrationGrid::FillVacations(ContractSpan row) {
  if (row.IsEmpty()) return;
  const std::vector<TField>& fields =
      vacation_columns_.Of(row.DataSet(), {"DiasFerias", "DataInicialFerias", "DataFinalFerias", "DiasAbono",
                                           "DataAbono", "DataFimAbono", "DataInicial", "DataFinal"});
  const TField& vacation_start = fields[1];
  const TField& sold_start = fields[4];
  const TField& sold_end = fields[5];
  for (LimitarLinhas(row); !row.Eof(); row.Next()) {
    const double days = fields[0].AsFloat();
    TDateTime start = vacation_start.AsDateTime();
    TDateTime end = fields[2].AsDateTime();
    // Without sold days the stored dates stand. With them, the days actually taken are worked out
    // again from their count.
    if (fields[3].AsFloat() > 0) {
      // Days sold at the start of the span put the rest after them.
      if (vacation_start.AsDateTime() == sold_start.AsDateTime()) {
        // With 20 days taken and 10 sold from 01/03 to 10/03, a vacation starting on 01/03 is
        // shown from 11/03 to 30/03. Both ends count, hence the 1 added and the 1 taken off.
        start = sold_end.AsDateTime() + 1;
        end = start + days - 1;
      } else {
        // The sold days come later, so the start stands and 20 days from 01/03 end on 20/03.
        end = vacation_start.AsDateTime() + days - 1;
      }
    }
    PreencherCelula(fields[6].Text());
    PreencherCelula(fields[7].Text());
    PreencherCelula(sold_start.Text());
    PreencherCelula(sold_end.Text());
    // When no days were taken the two cells are still written, empty, to keep the six cells of the
    // row in step.
    PreencherCelula(days > 0 ? DateToStr(start) : "");
    PreencherCelula(days > 0 ? DateToStr(end) : "");
  }
}

// The last months, as many as the list has rows.
void RegistrationGrid::FillContributions(const std::vector<MonthContribution>& contributions) {
  // A negative row count would turn into a huge unsigned number, so it is held at 0.
  const std::size_t rows = static_cast<std::size_t>(std::max(linhas_, 0));
  // With 15 entries and 11 rows it starts at index 4. An entry is one month of one union, so a
  // month with two unions uses two rows.
  for (std::size_t i = contributions.size() > rows ? contributions.size() - rows : 0; i < contributions.size(); ++i) {
    const MonthContribution& row = contributions[i];
    PreencherCelula(Formatted(kMonthFormat, row.month, months_));
    PreencherCelula(row.union_name);
    // A month whose values are all null prints as zero.
    PreencherCelula(Amount(row.sum.value_or(0)));
  }
}

void RegistrationGrid::FillLeaves(ContractSpan row) {
  if (row.IsEmpty()) return;
  const std::vector<TField>& fields =
      leave_columns_.Of(row.DataSet(), {"DataTermino", "DescrSit", "DataAfast", "Observ"});
  const TField& end = fields[0];
  const TField& start = fields[2];
  for (LimitarLinhas(row); !row.Eof(); row.Next()) {
    const bool ended = !end.IsNull();
    PreencherCelula(fields[1].AsString());
    PreencherCelula(FormatDateTime(kDateFormat, start.AsDateTime()));
    // A leave that goes on has no end and no count of days yet.
    PreencherCelula(ended ? FormatDateTime(kDateFormat, end.AsDateTime()) : "");
    // Both the first and the last day count: from 01/03 to 10/03 the difference is 9 and the leave
    // has 10 days.
    PreencherCelula(ended ? IntToStr(static_cast<int>(end.AsDateTime() - start.AsDateTime()) + 1) : "");
    PreencherCelula(fields[3].AsString());
  }
}

// Both lists come the latest first. Each step takes the later of the two current rows; a list at its end still lends
// its last row's job or salary, but no longer its date or its reason.
void RegistrationGrid::FillJobsAndSalaries(TnModeloRelat model, std::span<const Job> jobs,
                                           std::span<const Salary> salaries) {
  std::vector<Change> changes;
  std::size_t next_job = 0;
  std::size_t next_salary = 0;
  bool jobs_ended = jobs.empty();
  bool salaries_ended = salaries.empty();
  // Used when a contract has no jobs or no salaries at all, so that each change has something to
  // point to: empty texts and a value of 0. They live as long as the changes are read.
  const Job no_job;
  const Salary no_salary;
  // As the latest rows come first, stopping at the row limit drops the oldest changes.
  while ((!jobs_ended || !salaries_ended) && std::cmp_less(changes.size(), linhas_)) {
    const Job& job = jobs.empty() ? no_job : jobs[next_job];
    const Salary& salary = salaries.empty() ? no_salary : salaries[next_salary];
    Change change{.job = &job, .salary = &salary};
    bool advance_jobs = false;
    bool advance_salaries = false;
    // Jobs of 2020 and 2018 with salaries of 2021, 2020 and 2019 give four changes: 2021 by salary
    // with the job of 2020, 2020 by both, 2019 by salary with the job of 2018, and 2018 by job,
    // still showing the salary of 2019.
    if (jobs_ended) {
      change.date = salary.date;
      change.reason = Change::kSalary;
      advance_salaries = true;
    } else if (salaries_ended) {
      change.date = job.date;
      change.reason = Change::kJob;
      advance_jobs = true;
    } else if (job.date <= salary.date) {
      change.date = salary.date;
      // Reached only when the job is not later, so this second comparison holds just for equal
      // dates. Both lists then move on, and one row covers the two changes.
      if (salary.date <= job.date) {
        change.reason = Change::kBoth;
        advance_jobs = advance_salaries = true;
      } else {
        change.reason = Change::kSalary;
        advance_salaries = true;
      }
    } else {
      change.date = job.date;
      change.reason = Change::kJob;
      advance_jobs = true;
    }
    changes.push_back(change);
    // At its last row a list is marked as ended and its index stays there, which is how that row
    // can still be shown. Otherwise the index moves on and the comma expression yields false.
    if (advance_jobs) jobs_ended = next_job + 1 == jobs.size() || (++next_job, false);
    if (advance_salaries) salaries_ended = next_salary + 1 == salaries.size() || (++next_salary, false);
  }
  // The merge ran from the latest to the oldest; the grid shows the changes in ascending order of
  // date.
  SortFew(changes, [](const Change& change) { return change.date; });
  for (const Change& change : changes) {
    PreencherCelula(Formatted(kDateFormat, change.date, dates_));
    PreencherCelula(change.job->job);
    // The kMTEHist row spends its fifth cell on the CBO and has none for the reason, so `reason`
    // matters only in the other layout.
    if (model == TnModeloRelat::kMTEHist) {
      PreencherCelula(change.job->cbo);
      PreencherCelula(Amount(change.salary->value));
      PreencherCelula(TipoSalario(change.salary->type));
    } else {
      PreencherCelula(Amount(change.salary->value));
      PreencherCelula(TipoSalario(change.salary->type));
      switch (change.reason) {
        case Change::kJob: PreencherCelula(change.job->reason); break;
        case Change::kSalary: PreencherCelula(change.salary->reason); break;
        case Change::kBoth: PreencherCelula(change.job->reason + "/" + change.salary->reason); break;
      }
    }
  }
}
