/*
 * Writes texts and amounts into the page's named fields and prints the section that shows them,
 * for the other parts of the listing. Values go in first, since printing a section takes them as
 * they stand.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

namespace {

constexpr std::size_t kThirdPartyCells = 11;

std::string CellName(std::size_t number) { return "R" + std::to_string(number); }

}  // namespace

void Listing::PrintDetail(int section) const {
  if (options.Analitico) Print(section);
}

void Listing::PrintHeading(std::string_view text) const {
  report.SetValues("pCabecalho", text);
  Print(kHeadingLine);
}

void Listing::PrintPendingHeadings() {
  for (const std::string& heading : pending_headings) {
    PrintHeading(heading);
    PrintTitle("");
  }
  // Emptied once printed, so that a second call before the next break prints nothing.
  pending_headings.clear();
}

void Listing::PrintTitle(std::string_view text) const {
  report.SetValues("pTitulo", text);
  Print(kTitleLine);
}

void Listing::ImprimirLinhaTitulo() const {
  if (options.Analitico) PrintTitle("");
}

void Listing::SetCells(std::initializer_list<std::string_view> texts) const {
  std::size_t cell = 0;
  for (const std::string_view text : texts) report.SetValues(CellName(++cell), text);
}

void Listing::SetAmounts(std::initializer_list<double> amounts) const {
  std::size_t cell = 0;
  for (const double amount : amounts) report.SetValues(CellName(++cell), FormatAmount(amount));
}

void Listing::SetThirdPartyLine(std::initializer_list<std::string_view> texts) const {
  SetCells(texts);
  // Blanks what an earlier, longer line left behind: four texts fill R1 to R4, and R5 to R11
  // become empty.
  for (std::size_t cell = texts.size() + 1; cell <= kThirdPartyCells; ++cell) report.SetValues(CellName(cell), "");
}
