// The contracts whose main query has a row for each day of the employee's schedule. The rows of one document share the
// column Grupo.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/payrollbaselib/schedule_summary.h"
#include "reports/hr-documents/contract-clauses/contract_report.h"

// pListarHorarios
enum class ScheduleForm { kDayByDay = 1, kSummary = 2, kNone = 3 };

// Names the weekday of each row in the label Step_1.Data, and shows it only where it changes within a
// document.
class DayCaption {
 public:
  void Update(const TkolBaseDll& report);

 private:
  std::string group_;
  int previous_weekday_ = 0;
};

class ScheduleContract : public ContractReport {
 public:
  using ContractReport::ContractReport;

 protected:
  // Prints each document on pages of its own: PrintHead on its first row, PrintDay on every row and PrintEnd on its
  // last. A document that the user cancels gets no end. `accepts`, when given, is asked on every row.
  void PrintContracts(const std::function<bool()>& accepts = {});

  virtual void PrintHead() = 0;
  virtual void PrintDay() = 0;
  virtual void PrintEnd() = 0;
  virtual bool UltimoRegistroContrato() const;

  ScheduleForm ChosenScheduleForm() const;
  // Prints the row's day. In a cycle of several weeks, each week gets a title in R0.
  void ImprimirHorariosEscala(int week_title, int day_line);
  // Prints the whole schedule as a sentence, in R0.
  void PrintScheduleSummary(int section, bool list_intervals);
  // On the screen: intervals are an option of the summary only.
  void OfferIntervalsWithSummary() const;

  // Sets pDataAdm, and the last days of probation and of its extension; `blank` stands for one that was not agreed.
  void SetProbationDates(std::string_view blank) const;

 private:
  struct Cycle {
    int weeks;
    int week = 1;
  };

  void PrintWeekTitle(int section);

  TnHorarioResumido summary_;
  std::optional<Cycle> cycle_;  // From the first listed day of a document.
};
