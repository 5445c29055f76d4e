/*
 * Connects the report's sections and labels with the formulas over the totals. A formula label's
 * name is itself the formula, so filling a section means evaluating the names of its labels with
 * the current focus. The constructor leaves totals null, and it must be set before any formula is
 * evaluated.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// The options are built from period, which therefore has to be declared before them. The labels
// are indexed by section once, here.
Listing::Listing(TkolBaseDll& owner) : report(owner), period(owner), options(owner, period) {
  for (TkevLabel* label : report.Report().GetObjects()) {
    if (label->Name().starts_with("pyx")) formula_labels_[label->Section()].push_back(label);
  }
}

std::string Listing::Text(std::string_view formula) const {
  return formula.empty() ? "" : totals->ProcessarRegra(formula, focus).text;
}

void Listing::PrintFields(int section, std::initializer_list<std::string_view> texts, int first) const {
  // With first = 3, two texts go to R3 and R4.
  for (const std::string_view text : texts) report.SetValues("R" + IntToStr(first++), text);
  Print(section);
}

void Listing::RequireRoom(std::initializer_list<TSectionTimes> block) const { report.KeepTogether(block); }

void Listing::KeepTogether(std::initializer_list<TSectionTimes> block) const {
  if (options.keep_together) RequireRoom(block);
}

void Listing::ImprimirSeparador() const {
  if (report.EngineCanPrintSection(kSeparator)) Print(kSeparator);
}

void Listing::ImprimirEspaco() const {
  if (report.EngineCanPrintSection(kSpace)) Print(kSpace);
}

void Listing::ImprimirTitulo(std::string_view title, Underline underline) const {
  report.SetValues("RTitulo1", title);
  Print(kTitle);
  if (underline == Underline::kYes) ImprimirSeparador();
}

void Listing::PrintLeftTitle(std::string_view title) const {
  Caption("etiTituloEsquerda", title);
  Print(kLeftTitle);
}

std::span<TkevLabel* const> Listing::FormulaLabels(int section) const {
  const auto found = formula_labels_.find(section);
  // A section without formula labels gives an empty span, so the loops over it do nothing.
  if (found == formula_labels_.end()) return {};
  return found->second;
}

void Listing::ProcessarRegraDetalhe(int section) const {
  for (TkevLabel* label : FormulaLabels(section)) label->SetCaption(Text(label->Name()));
}

void Listing::AcumularRegraDetalhe(int section, std::initializer_list<std::string_view> except) const {
  for (TkevLabel* label : FormulaLabels(section)) {
    if (InStrArray(label->Name(), except)) continue;
    // The running sum lives in the caption: one that shows 100 with a value of 50 becomes 150, and
    // text that is no number counts as 0.
    label->SetCaption(FormatAmount(StrToFloatDef(label->GetCaption(), 0) + Value(label->Name())));
  }
}

void Listing::LimparValorDetalhe(int section, std::string_view text) const {
  for (TkevLabel* label : FormulaLabels(section)) label->SetCaption(text);
}

void Listing::ImprimirDetalhe(int section) const {
  ProcessarRegraDetalhe(section);
  Print(section);
}
