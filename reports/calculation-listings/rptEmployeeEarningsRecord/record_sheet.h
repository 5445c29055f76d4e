// The lines of the earnings record, and the rules that keep them together on a page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/payrollbaselib/event_reference.h"
#include "host/reportlib/base_dll.h"
#include "reports/calculation-listings/rptEmployeeEarningsRecord/event_history.h"

enum class RecordKind { kCards = 0, kSummaries = 1, kBoth = 2 };                 // pTipoRelat
enum class Averages { kNone = 0, kAll = 1, kCaptionOnly = 2, kEventsOnly = 3 };  // pListarMedia

struct RecordOptions {
  MonthSpan months;
  bool cards = true;
  bool summaries = false;
  bool bases = true;
  bool references = true;
  bool page_per_employee = true;
  bool page_per_summary = false;
  Averages averages = Averages::kAll;
};

// Whether the record prints and totals events of that type.
bool IsListedType(int type);

// While it lives, it completes every page header with the column captions.
class RecordSheet {
 public:
  RecordSheet(const TkolBaseDll& report, const RecordOptions& options);
  RecordSheet(const RecordSheet&) = delete;
  RecordSheet& operator=(const RecordSheet&) = delete;

  // A new page or a rule before a card, unless it follows its group's header.
  void SeparateCards();
  void PrintCard(const TDataSet& employee, const std::vector<EventHistory>& events);

  void PrintGroupCaption(std::string_view caption);
  void PrintSummary(std::string_view caption, const std::vector<EventHistory>& events);
  void PrintGroupTotal(std::string_view caption, const MonthAmounts& totals);

 private:
  // How a run of events prints. Only a card has bases and references, and so a way of writing hours.
  struct Block {
    int average_months;
    std::optional<TnFormatoHora> hours;
  };

  void AfterSection(int section);
  void WriteColumnCaptions();
  void WriteEmployee(const TDataSet& employee);
  void PrintEventsByType(const std::vector<EventHistory>& events, const Block& block);
  void PrintEvent(const EventHistory& event, const Block& block);
  void PrintReferences(const EventHistory& event, const Block& block);
  void PrintTypeTotal(std::string_view type_name, const MonthAmounts& totals, const Block& block);
  void PrintCaption(std::string_view caption, int following_section);
  void EndPageAroundSummary();
  std::optional<int> EventAverageMonths(const Block& block) const;
  void WriteMonths(const char* prefix, const MonthAmounts& amounts);
  void WriteWithTotal(const char* prefix, const MonthAmounts& amounts, std::optional<int> average_months);
  void WriteCell(const char* prefix, int column, std::string_view text);

  const TkolBaseDll& report_;
  const RecordOptions options_;
  const int month_count_;  // Also the column of the total, which the average follows.
  int last_section_ = 0;
  THook after_section_;
};
