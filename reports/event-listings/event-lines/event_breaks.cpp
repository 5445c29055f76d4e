#include "reports/event-listings/event-lines/event_breaks.h"

#include "reports/event-listings/event-lines/event_text.h"

namespace {

constexpr int kFirstDepth = 1;
constexpr int kLastDepth = 4;

// pQuebraPagina of a page break by event: one level below pQuebra's units.
constexpr int kPageByEvent = 4;

// A level grouped by a column's value; the plug-in writes its lines itself.
Level KeyLevel(const TDataSet& rows, LevelKind kind, const char* column) {
  return {.kind = kind,
          .key = [key = rows[column]] { return key.AsString(); },
          .description = [] { return std::string(); }};
}

}  // namespace

EventBreakOptions ReadEventBreakOptions(const TkevPrismParam& params) {
  EventBreakOptions options;
  const int depth = StrToIntDef(params.GetValues("pQuebra"), kFirstDepth);
  if (depth < kFirstDepth || depth > kLastDepth) {
    throw Exception("Totalizar até: escolha Empresa, Filial, Organograma ou Evento (1 a 4), não " + IntToStr(depth) +
                    ".");
  }
  options.depth = static_cast<EventBreak>(depth);
  options.page_level = std::min(StrToIntDef(params.GetValues("pQuebraPagina"), 1), depth);
  options.unit_depth = std::max(StrToIntDef(params.GetValues("pNivelOrg"), 0), 0);
  options.by_name = StrToIntDef(params.GetValues("poStep_1"), 0) == 1;
  return options;
}

std::string EventBreakListing::EstablishmentText() {
  const TDataSet& rows = DataSet();
  return rows["CodigoEstab"].AsString() + " " +
         names_.Establishment(rows["CodigoEmpresa"].AsInteger(), rows["CodigoEstab"].AsInteger());
}

std::string EventBreakListing::EventText() {
  const TDataSet& rows = DataSet();
  return rows["CodigoEvento"].AsString() + " " + names_.Event(rows["CodigoEvento"].AsInteger());
}

std::string EventBreakListing::EventBase(const EventTotals& totals) { return BaseText(totals.base); }

// The unit of the row, or the one of the chosen depth that holds it.
std::string EventBreakListing::UnitText() {
  const TDataSet& rows = DataSet();
  const std::string unit = PontoIdenta(rows["ClassifOrgan"].AsString(), options_.unit_depth);
  return unit + " " + names_.Unit(rows["CodigoEmpresa"].AsInteger(), rows["CodigoEstab"].AsInteger(), unit);
}

void EventBreakListing::PrintListing(const RowOrder& leading) {
  options_ = ReadEventBreakOptions(Params());
  const TDataSet& rows = DataSet();
  const int depth = options_.unit_depth;
  const bool workplace = options_.depth == EventBreak::kEstablishment || options_.depth == EventBreak::kUnit;

  Levels levels;
  levels.push_back(KeyLevel(rows, LevelKind::kCompany, "CodigoEmpresa"));
  RowOrder order = leading + RowOrder{"CodigoEmpresa"};
  int page_level = options_.page_level >= 1 ? 1 : 0;
  if (workplace) {
    levels.push_back(KeyLevel(rows, LevelKind::kEstablishment, "CodigoEstab"));
    order = order + RowOrder{"CodigoEstab"};
    if (options_.page_level == 2) page_level = 2;
  }
  if (options_.depth == EventBreak::kUnit) {
    // The key is the unit of the chosen depth, so that a group holds all of its units' rows.
    levels.push_back(
        {.kind = LevelKind::kUnit,
         .caption = "Organograma: ",
         .total_caption = "Total do Organograma: ",
         .key = [unit = rows["ClassifOrgan"], depth] { return UpperCase(PontoIdenta(unit.AsString(), depth)); },
         .description = [] { return std::string(); }});
    order = order + RowOrder{ByUnit(depth)};
    if (options_.page_level == 3) page_level = 3;
  }
  levels.push_back(KeyLevel(rows, LevelKind::kOther, "CodigoEvento"));
  order = order + RowOrder{"CodigoEvento"} + EmployeeOrder(options_.by_name);
  if (options_.page_level == kPageByEvent) page_level = static_cast<int>(levels.size());

  WalkPlan plan{.levels = std::move(levels), .page_level = page_level, .company_header = CompanyHeader::kNever};
  // By company in code order the rows come as the query gives them.
  const bool query_order = options_.depth == EventBreak::kCompany && !options_.by_name;
  if (!query_order) plan.order = std::move(order);
  Walk(Report(), DataSet(), plan);
}

void EventBreakListing::PrintHeader(const Group& group) {
  BeforeHeader();
  switch (group.level.kind) {
    case LevelKind::kEstablishment: SetValues("R0", "Filial: " + EstablishmentText()); break;
    case LevelKind::kUnit: SetValues("R0", "Organograma: " + UnitText()); break;
    default: SetValues("R0", "Evento: " + EventText()); break;
  }
  SetValues("pTValor", "");
  // A heading keeps with what follows it, so that none is left alone at the foot of a page: an event's with its first
  // line, a workplace's with the heading under it.
  const bool workplace = group.level.kind == LevelKind::kEstablishment || group.level.kind == LevelKind::kUnit;
  if (workplace) {
    KeepTogether({{kGroupLine, 1}, {kAfterWorkplaceHeader, 1}, {kGroupLine, 1}});
  } else {
    KeepTogether({{kGroupLine, 1}, {kDetailLine, 1}});
  }
  RepPrintSection(kGroupLine);
  if (workplace) RepPrintSection(kAfterWorkplaceHeader);
}

void EventBreakListing::PrintTotal(const Group& group, const EventTotals& totals) {
  const TDataSet& rows = DataSet();
  SetValues("pTValor", FormatAmount(totals.value));
  SetValues("pTFunc", LineCount(totals));
  SetValues("pTRefer", "");
  SetValues("pTBase", "");
  switch (group.level.kind) {
    case LevelKind::kCompany:
      SetValues("R0", "Total da Empresa: " + names_.Company(rows["CodigoEmpresa"].AsInteger()));
      break;
    case LevelKind::kEstablishment: SetValues("R0", "Total da Filial: " + EstablishmentText()); break;
    case LevelKind::kUnit: SetValues("R0", "Total do Organograma: " + UnitText()); break;
    default:
      SetValues("R0", "Total do Evento: " + EventText());
      SetValues("pTRefer", EventReference(totals));
      SetValues("pTBase", EventBase(totals));
      break;
  }
  // The total's caption and its figures stay on one page.
  KeepTogether({{kGroupLine, 1}, {kTotalFigures, 1}});
  RepPrintSection(kGroupLine);
  RepPrintSection(kTotalFigures);
  if (PrintsRule()) RepPrintSection(kTotalRule);
}
