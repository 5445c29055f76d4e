// The grid that the landscape registration form's footer can fill: the latest vacations, union contributions, leaves
// and changes of job and salary, in the numbered cells "R0" to "R230" of a fixed layout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "reports/registration-forms/registration-form/registration_form.h"

// The footer models of "pImprimirRodape".
enum class TnModeloRelat { kNenhum = 0, kNormal = 1, kMTE = 2, kNormalHist = 3, kMTEHist = 4 };

class RegistrationGrid {
 public:
  static constexpr int kLastCell = 230;

  explicit RegistrationGrid(TkolBaseDll& report) : report_(report) {}

  // The form's histories of the employee's jobs and salaries, all of them, from the oldest: they spare the grid its own
  // reads. None where the form has only the last two.
  struct Histories {
    std::optional<ContractSpan> jobs;
    std::optional<ContractSpan> salaries;
  };
  // A job of the contract, and a salary of one date.
  struct Job {
    TDateTime date;
    std::string job;
    std::string cbo;
    std::string reason;
  };
  struct Salary {
    TDateTime date;
    double value = 0;
    int type = 0;
    std::string reason;
  };
  // A month's union contributions to one union.
  struct MonthContribution {
    TDateTime month;
    std::optional<double> union_code;
    std::string union_name;
    std::optional<double> sum;  // none where every value is null
  };

  // Empties every cell that the layout has: all of them the first time, and afterwards those written since.
  void Clear();
  // Fills the cells of a model with history, 3 or 4, for the employee, and empties the others, as Clear would first.
  // The lists are read for the whole selection with the first employee, unless `ahead` read them.
  void Fill(TnModeloRelat model, const ContractSelection& selection, int company, int contract,
            const Histories& histories, RowsReadAhead& ahead);
  // Reads the lists of the model ahead; `histories` where the form's histories will spare the grid its own reads.
  void ReadAhead(TnModeloRelat model, const ContractSelection& selection, bool histories, RowsReadAhead& ahead) const;

 private:
  struct List {
    int first_cell;
    int rows;
  };

  void PreencherCelula(const std::string& text);
  const std::string& Formatted(const char* format, TDateTime date, TextsByBits& texts);
  const std::string& Amount(double amount);
  void Start(List list);
  // Goes to the first of the last rows of the employee's, as many as the list has.
  void LimitarLinhas(ContractSpan& rows) const;

  void FillVacations(ContractSpan row);
  void FillContributions(const std::vector<MonthContribution>& contributions);
  void FillLeaves(ContractSpan row);
  void FillJobsAndSalaries(TnModeloRelat model, std::span<const Job> jobs, std::span<const Salary> salaries);

  TkolBaseDll& report_;
  int reg_ = 0;                        // the next cell
  int linhas_ = 0;                     // the rows of the list being filled
  std::vector<std::string> names_;     // of the cells, by number; filled by the first Clear
  std::vector<TkevParamItem*> cells_;  // the fields of the cells that the layout has, by number; null for the others
  std::vector<int> written_;           // the cells written since the last Clear or Fill
  std::vector<int> stale_;             // those of the Fill before, which this one empties unless it writes them
  std::vector<unsigned> filled_by_;    // the Fill that last wrote each cell, by number
  unsigned fill_ = 0;                  // the present one
  ContractWalk vacations_;
  ContractWalk contributions_;
  ContractWalk jobs_;
  ContractWalk salaries_;
  ContractWalk leaves_;
  // The fields of the lists' rows.
  BoundColumns job_columns_;
  BoundColumns salary_columns_;
  BoundColumns contribution_columns_;
  BoundColumns vacation_columns_;
  BoundColumns leave_columns_;
  // The lists of the employee's jobs and salaries, whose rows keep their room from employee to employee.
  std::vector<Job> job_rows_;
  std::vector<Salary> salary_rows_;
  TextsByBits dates_;
  TextsByBits months_;
  TextsByBits amounts_;
};
