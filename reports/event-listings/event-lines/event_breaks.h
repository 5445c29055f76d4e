// The calculated-event listings grouped by company, establishment, organisational unit and event, with a total line
// for each group. The rows are the events of employees; a listing says what one row adds and how it prints.
//
//   pQuebra        1 company, 2 establishment, 3 unit, 4 event: the deepest level of groups besides the event,
//                  which always groups the rows (4 groups by company and event, as 1 does, but always sorts)
//   pQuebraPagina  the level whose change starts a page, on the same scale; 0 for none, never deeper than pQuebra
//   pNivelOrg      the depth of the classification by which units group; 0 for the whole classification
//   poStep_1       1 lists a group's employees by name, else by contract code
#pragma once

#include <string>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/level_walk.h"
#include "reports/event-listings/event-lines/event_text.h"

// What a group has summed.
struct EventTotals {
  double value = 0;      // In the chosen currency.
  double reference = 0;  // Summed as stored, whatever its kind.
  double base = 0;
  int lines = 0;
};

enum class EventBreak { kCompany = 1, kEstablishment = 2, kUnit = 3, kEvent = 4 };

struct EventBreakOptions {
  EventBreak depth = EventBreak::kCompany;
  int page_level = 1;  // As pQuebraPagina, 0 for none.
  int unit_depth = 0;
  bool by_name = false;
};

// Raises for a pQuebra outside 1..4.
EventBreakOptions ReadEventBreakOptions(const TkevPrismParam& params);

class EventBreakListing : public TkolBaseDll, protected LevelWalk<EventTotals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

 protected:
  static constexpr int kDetailLine = 8;
  static constexpr int kTotalFigures = 9;
  static constexpr int kGroupLine = 10;
  static constexpr int kTotalRule = 11;
  static constexpr int kAfterWorkplaceHeader = 12;

  // Prints the rows. `leading` are the keys before the company in every order, such as the calculation period.
  void PrintListing(const RowOrder& leading);

  // The total line of the event groups: the summed reference and base, as the listing shows them.
  virtual std::string EventReference(const EventTotals& totals) = 0;
  virtual std::string EventBase(const EventTotals& totals);
  virtual std::string LineCount(const EventTotals& totals) { return IntToStr(totals.lines); }
  // Whether the rule under a total prints; only when it fits, in some listings.
  virtual bool PrintsRule() { return true; }
  // Called before a header prints, on the group's first row.
  virtual void BeforeHeader() {}

  void PrintHeader(const Group& group) override;
  void PrintTotal(const Group& group, const EventTotals& totals) override;

  EventBreakOptions options_;
  TnNomesEventos names_;

 private:
  std::string UnitText();
  std::string EstablishmentText();
  std::string EventText();
};
