/*
 * Prints the entries and exits of a period for each establishment, or for each of its units, with
 * totals. The report's main dataset drives the loop over establishments and a second one supplies
 * their units, while the lists themselves come ready from a Movements object built before the
 * loop. A hook that runs after each section repeats the headers on a new page, guided by two flags
 * that the printing methods set. Counts build up in PrintLists and are printed at the end of an
 * establishment or company.
 */
#include "host/host.h"
#include "reports/employee-listings/rptTransfersByBranch/movements.h"

namespace {

constexpr int kEstablishmentHeader = 8;
constexpr int kMovementLine = 9;
constexpr int kListCaption = 10;
constexpr int kSeparator = 11;
constexpr int kUnitHeader = 12;
constexpr int kTotalLine = 13;
constexpr int kCompanyRule = 14;

constexpr int kUnitsStep = 1;
// The unit's code is read by position, so this depends on the column order of the units' dataset.
constexpr int kClassificationColumn = 2;

enum class PageBreak { kCompany = 0, kEstablishment = 1, kUnit = 2 };  // pQuebraPag
enum class Direction { kEntries = 0, kExits = 1, kBoth = 2 };          // pTipoMovim

struct Options {
  PageBreak page_break = PageBreak::kCompany;
  bool by_unit = false;
  bool entries = false;
  bool exits = false;
};

struct Counts {
  std::size_t entries = 0;
  std::size_t exits = 0;
};

// Lists who came into and who left each establishment, or each of its units, in a period.
class TrptTransfersByBranch final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  MovementSelection ReadSelection() const;
  Options ReadOptions(const MovementSelection& selection) const;
  void AfterSection(int section);
  void PrintEstablishment(const Movements& movements, const Place& establishment);
  void PrintUnits(const Movements& movements, const Place& establishment);
  void PrintLists(const PlaceMovements& lists);
  void PrintList(const std::string& caption, const std::vector<Movement>& list);
  void CloseEstablishment();
  void PrintTotals(const std::string& level, const Counts& counts);

  Options options_;
  // Both are increased together in PrintLists but cleared apart: this one when an establishment
  // split by unit begins, the company's when its totals are printed.
  Counts establishment_counts_;
  Counts company_counts_;
  // A new page repeats the headers of the list that it continues, but not one that is itself opening the page.
  bool opening_establishment_ = false;
  bool inside_unit_ = false;
};

void TrptTransfersByBranch::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  const MovementSelection selection = ReadSelection();
  // Must come before the hook is set, since AfterSection reads the page break option.
  options_ = ReadOptions(selection);
  const Movements movements(selection);
  // PrintUnits sets a range on these two columns, which needs this order.
  DataSet(kUnitsStep).SetIndexFieldNames("CodigoEmpresa;CodigoEstab");
  const THook hook = Report().OnAfterSection.Hook([this](int section) { AfterSection(section); });

  for (auto& row : DataSet().Rows()) {
    ReportRowDone();
    PrintEstablishment(movements, {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()});
    CloseEstablishment();
  }
}

MovementSelection TrptTransfersByBranch::ReadSelection() const {
  // A text that is no date is replaced by the current time, for either end of the period.
  return {.first_day = StrToDateDef(Param("pDataInicial").GetAsString(), Now()),
          .last_day = StrToDateDef(Param("pDataFinal").GetAsString(), Now()),
          .companies = Param("pCodigoEmpresa").GetAsString(),
          .establishments = Param("pCodigoEstab").GetAsString(),
          .transfer_kind = Param("pTipoTransf").GetAsInteger()};
}

Options TrptTransfersByBranch::ReadOptions(const MovementSelection& selection) const {
  const auto direction = static_cast<Direction>(Param("pTipoMovim").GetAsInteger());
  return {.page_break = static_cast<PageBreak>(Param("pQuebraPag").GetAsInteger()),
          .by_unit = selection.ByUnit(),
          .entries = direction == Direction::kEntries || direction == Direction::kBoth,
          .exits = direction == Direction::kExits || direction == Direction::kBoth};
}

void TrptTransfersByBranch::AfterSection(int section) {
  // While an establishment is opening, its header is about to be printed anyway, so repeating it
  // here would show it twice. The hook sets no values: the repeated headers show the "Filial" and
  // "Organog" texts last set by the printing methods.
  if (section == kPageHeaderSection && !opening_establishment_) {
    RepPrintSection(kEstablishmentHeader);
    if (inside_unit_ && options_.page_break != PageBreak::kUnit) RepPrintSection(kUnitHeader);
  }
  // Cleared after whatever section comes first, so the flag covers no more than the opening
  // itself.
  opening_establishment_ = false;
}

void TrptTransfersByBranch::PrintEstablishment(const Movements& movements, const Place& establishment) {
  // Has to be set before the header is printed, because that print may itself start a page.
  opening_establishment_ = true;
  // "Filial: 2 Alfa Filial, Filial", from the establishment's own row, also where nobody has ever worked.
  const TDataSet& row = DataSet();
  SetValues("Filial", Format("Filial: %d %s, %s", establishment.establishment, row["NomeEstab"].AsString(),
                             row["ApelidoEstab"].AsString()));
  RepPrintSection(kEstablishmentHeader);
  // Without units there is no total for the establishment, as each list already ends with its own.
  if (!options_.by_unit) return PrintLists(movements.At(establishment));

  establishment_counts_ = {};
  PrintUnits(movements, establishment);
  RepPrintSection(kSeparator);
  PrintTotals("Filial", establishment_counts_);
}

void TrptTransfersByBranch::PrintUnits(const Movements& movements, const Place& establishment) {
  TDataSet& units = DataSet(kUnitsStep);
  units.SetRange({establishment.company, establishment.establishment});
  bool first = true;
  for (auto& row : units.Rows()) {
    const Place unit{establishment.company, establishment.establishment, row.Fields(kClassificationColumn).AsString()};
    const PlaceMovements& lists = movements.At(unit);
    // A unit with nothing to show in the chosen directions is passed over, header and all. With
    // entries only, a unit that has just exits is skipped; its exits are missing from the counts,
    // but that total is not printed either.
    const bool has_lines = (options_.entries && !lists.entries.empty()) || (options_.exits && !lists.exits.empty());
    if (!has_lines) continue;

    // The first unit printed stays on the page of the establishment header. The skipped units have
    // already gone past by "continue", so they do not use up the flag.
    if (!std::exchange(first, false) && options_.page_break == PageBreak::kUnit) SetCSLIsPageEnd();
    SetValues("Organog", " Organograma: " + movements.UnitTitle(unit));
    // Room for two unit headers is required, so that one does not end the page without any of its
    // list.
    if (!EngineCanPrintSection({{kUnitHeader, 2}})) SetCSLIsPageEnd();
    RepPrintSection(kUnitHeader);
    // Set only after the unit header is out. If that header itself opens a page, the hook must not
    // print it as well.
    inside_unit_ = true;
    PrintLists(lists);
    inside_unit_ = false;
  }
}

void TrptTransfersByBranch::PrintLists(const PlaceMovements& lists) {
  if (options_.entries) PrintList("Entradas", lists.entries);
  if (options_.exits) PrintList("Saídas", lists.exits);
  // Both directions are counted whatever the options; PrintTotals picks the ones to show.
  for (Counts* counts : {&establishment_counts_, &company_counts_}) {
    counts->entries += lists.entries.size();
    counts->exits += lists.exits.size();
  }
}

void TrptTransfersByBranch::PrintList(const std::string& caption, const std::vector<Movement>& list) {
  if (list.empty()) return;
  SetValues("Movim", caption);
  RepPrintSection(kListCaption);
  for (const Movement& movement : list) {
    SetValues("Func", movement.employee);
    SetValues("Motivo", movement.reason);
    SetValues("DataMovim", DateToStr(movement.date));
    SetValues("Origem", movement.other_end);
    RepPrintSection(kMovementLine);
  }
  // The caption section is used again for the total: three entries give "Entradas", three lines
  // and "Total de Entradas: 3". An empty list prints neither.
  SetValues("Movim", Format("Total de %s: %d", caption, list.size()));
  RepPrintSection(kListCaption);
}

// Closes the company too after its last establishment. Every company starts a page.
void TrptTransfersByBranch::CloseEstablishment() {
  const TField company = DataSet()["CodigoEmpresa"];
  // Looks ahead to the next row, so the rows of a company must be next to each other in the main
  // dataset.
  const bool ends_company = company.NextValue() != company.Value();
  if (ends_company) {
    // The rule is left out when it would not fit together with something below it; the totals are
    // printed in either case.
    if (EngineCanPrintSection({{kCompanyRule, 2}})) RepPrintSection(kCompanyRule);
    PrintTotals("Empresa", std::exchange(company_counts_, {}));
  }

  // Breaking by establishment or by unit ends the page after every establishment. Breaking by
  // company ends it only between companies, not after the last row, and otherwise a separator is
  // printed if there is room.
  if (options_.page_break != PageBreak::kCompany || (ends_company && !DataSet().IsLastRow())) {
    SetCSLIsPageEnd();
  } else if (EngineCanPrintSection(kSeparator)) {
    RepPrintSection(kSeparator);
  }
}

void TrptTransfersByBranch::PrintTotals(const std::string& level, const Counts& counts) {
  const auto print = [&](std::string_view caption, std::size_t count) {
    // Gives, for instance, "Total de Entradas da Filial: 4".
    SetValues("Total", Format("Total de %s da %s: %d", caption, level, count));
    RepPrintSection(kTotalLine);
  };
  if (options_.entries) print("Entradas", counts.entries);
  if (options_.exits) print("Saídas", counts.exits);
}

}  // namespace

REGISTER_REPORT(TrptTransfersByBranch)
