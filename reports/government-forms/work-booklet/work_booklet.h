// The work-booklet sheets: for each employee a header and the chosen blocks of the history, each a title and a line
// per entry, to be copied into the employee's work booklet. The update sheet covers a period, names the blocks that
// have no entry in it and prints each sheet a chosen number of times; the notes sheet covers the whole history, groups
// the union contributions by union and adds the weekly schedule.
#pragma once

#include <array>
#include <string>

#include "host/host.h"
#include "reports/common/contract_rows.h"

enum class TBookletSheet { kUpdate, kNotes };

class TrptWorkBookletNotes : public TkolBaseDll {
 public:
  TrptWorkBookletNotes(TkolReport& report, TBookletSheet sheet) : TkolBaseDll(report), sheet_(sheet) {}
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }
  void ImprimirInterno() override;

 private:
  // The blocks, as "pTipoCons" numbers them.
  enum Block {
    kSalaries = 1,
    kLeaves = 2,
    kVacations = 3,
    kUnionContributions = 4,
    kJobs = 5,
    kSchedules = 6,
    kWorkplaces = 7,
    kStabilityPeriods = 8,
    kNotes = 9,
    kWeeklySchedule = 10,
    kTermination = 11,
  };
  static constexpr std::size_t kSlots = 13;
  // The slot of the terminations' union contributions, which no block number takes.
  static constexpr std::size_t kTerminationUnionSlot = 12;

  bool Update() const { return sheet_ == TBookletSheet::kUpdate; }
  bool BlocoSelecionado(int block) const;
  void ImprimirBlocoVazio(const std::string& title);
  bool EhProfessor();
  void CarregarCursoresProfessor();

  void ReadPeriod();
  void PrintHeader();
  void PrintBlocks();

  // A history block's rows of the employee, within the period of the update sheet when `ranged`.
  TDataSet& History(int block, std::string_view statement, std::string_view date_column, bool ranged = true);
  // A block of a title and a line per row, whose fields `fill` writes.
  template <class Fill>
  void PrintHistory(int block, std::string_view statement, std::string_view date_column, const char* title,
                    int title_section, int line_section, Fill fill);

  void PrintSalaries();
  void PrintTeacherSalaries();
  void PrintVacations();
  void PrintStabilityPeriods();
  void PrintSchedules();
  void PrintTeacherLoads();
  void PrintWeeklySchedule();
  void PrintTermination();

  // Block 4: the union contributions by month, then those of the termination's months that the first list lacks.
  std::string UnionSql() const;
  void PrintUnionContributions();
  void ImprimirValoresSindicais(TDataSet& rows, bool headings);
  void MergeTerminationMonths(TDataSet& regular, TDataSet& termination);
  void LimparColunas();

  TBookletSheet sheet_;
  std::string blocks_;
  TDateTime period_start_;
  TDateTime period_end_;
  std::string type_list_;     // the contribution kinds for SQL, "1;2;3;4;5" when none is ticked
  std::string ticked_types_;  // the same between ";", as BitLigado reads them
  std::string union_sql_;
  std::string termination_union_sql_;
  bool teacher_variant_ = false;
  ContractSelection selection_;
  TParams shared_;
  std::array<TDataSet, kSlots> slots_;
  TDataSet vacations_;
  TDataSet teachers_;
  TDataSet teacher_rates_;
  TDataSet teacher_loads_;
  int company_ = 0;
  int contract_ = 0;
};
