/*
 * Connects the dataset walk to the host's break engine, which calls back to print group headers
 * and totals. For each row the groups open, the detail line prints and the ending groups close,
 * all before the dataset moves on, so the handlers can still read columns of the current row. A
 * total that ends a page only sets a flag, which PrintRows acts on once the row's closing is done.
 */
#include "reports/event-listings/event-lines/engine_breaks.h"

#include "reports/event-listings/event-lines/event_text.h"

void EngineBreakListing::SetUpBreaks() {
  breaks_.OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
  breaks_.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
    PrintTotal(caption, ends_page, totals, count);
  };
  // The order of these two calls fixes the positions in the totals: the reference is kReferenceSum
  // (0) and the value kValueSum (1).
  breaks_.AddTotalizador(Column("ReferEvento"));
  breaks_.AddTotalizador(Column("ValorEvento"));
}

void EngineBreakListing::AppendToIndex(std::string_view column) {
  DataSet().SetIndexFieldNames(DataSet().IndexFieldNames() + ";" + std::string(column));
}

void EngineBreakListing::PrintRows() {
  for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
    BeforeRow();
    breaks_.IniciarBloco();
    PrintDetail();
    breaks_.FinalizarBloco();
    // The totals of the outer levels that close with the same row stay on the page of the level that ends it.
    if (std::exchange(page_ends_, false)) SetCSLIsPageEnd();
  }
}

std::string EngineBreakListing::ReferenceOf(double reference) const {
  // The kind comes from the current row, so a summed reference is written by the kind of the row
  // that closes its group.
  if (reference == 0) return "";
  return ReferenceText(reference, Column("ReferEvento_1").AsInteger(), DataSet());
}

// A header keeps its first row under it.
void EngineBreakListing::PrintHeader(const std::string& text) {
  SetValues("R0", text);
  if (!EngineCanPrintSection({{kHeader, 2}})) SetCSLIsPageEnd();
  RepPrintSection(kHeader);
}

void EngineBreakListing::PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
  SetValues("R0", "Total " + caption);
  SetValues("R1", ShowsReference(caption) && totals[kReferenceSum] > 0 ? ReferenceOf(totals[kReferenceSum]) : "");
  SetValues("R2", FormatAmount(totals[kValueSum]));
  SetValues("R3", IntToStr(count));
  if (!EngineCanPrintSection(kTotalRoom)) {
    RepEndOfPage();
    breaks_.PrintCabecalho();
  }
  RepPrintSection(kTotal);
  if (EngineCanPrintSection(kUnderTotal)) RepPrintSection(kUnderTotal);
  AfterTotal();
  if (ends_page) page_ends_ = true;
}
