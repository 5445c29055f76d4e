/*
 * Prints the totals of one break level and starts that level afresh. ImprimirTotaisNivel takes the
 * figures out of the listing, sets the text that says what they cover, and prints the sections in
 * a fixed order: staff, self-employed, invoices, other companies and taxes. A section without
 * positive figures leaves out its title and tables. The other levels are not touched, as each
 * holds its own sums.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/trailers.h"

#include "reports/calculation-listings/accident-rate/rat_breakdown.h"
#include "reports/calculation-listings/rptPayrollCalculationComplete/staff_trailer.h"

namespace {

// What the totals cover, from their first guide to the one just listed. Not every trailer has a heading to say so.
std::string Scope(const Listing& listing, const Guide& first, int level) {
  const Guide& last = *listing.guide;
  const auto title = [&](int of_level) { return last.PegarCodigoNomeNivel(of_level).Title(); };
  // Once the totals span two establishments, only the company can describe them, whatever the
  // level: a first guide in establishment 1 and a last one in 2 give "Empresa".
  if (level == kCompany || first.key.establishment != last.key.establishment) return "Empresa " + title(kCompany);
  std::string scope = "Filial " + last.PegarCodigoNomeNivel(kEstablishment).code;
  // The taker is named only if the first and last guides share it; two guides that both have none
  // also agree, and give ", sem outra empresa".
  if (listing.EmpresaComOutraEmpresa && first.key.taker == last.key.taker) {
    scope += last.key.taker ? ", Outra Empresa " + title(kTaker) : ", sem outra empresa";
  }
  // Below the unit's own level, the unit is named only when the totals hold a single guide. That
  // is told by comparing addresses, so first_guide must point to the same object as the listing's
  // current guide, not to a copy.
  if (last.key.unit && (level == kUnit || &first == &last)) scope += ", Organograma " + *last.key.unit;
  return scope;
}

// A trailer's title keeps with the heading and the line of figures under it.
void KeepTitleWithLines(const Listing& listing, int titles) {
  // Reserves room for the section's captions and its one line of figures, so all these sections
  // must keep to two lines after the title.
  listing.report.KeepTogether({{kTitleLine, titles}, {kThirdPartyLine, 2}});
}

void PrintThirdPartyLine(const Listing& listing, std::initializer_list<std::string_view> cells) {
  listing.SetThirdPartyLine(cells);
  listing.Print(kThirdPartyLine);
}

void ImprimirTotalAutonomos(const Listing& listing, const SelfEmployedTotals& sums) {
  if (SumOf(sums) <= 0) return;
  listing.Print(kSeparator);
  KeepTitleWithLines(listing, listing.options.Analitico ? 2 : 1);
  listing.PrintTitle("Totais dos Autônomos");
  listing.ImprimirLinhaTitulo();
  PrintThirdPartyLine(listing,
                      {"", "Valor Bruto", "Base GPS", "", "Valor IRRF", "Contr.Terc", "Valor INSS", "INSS Emp."});
  PrintThirdPartyLine(listing, {"", FormatAmount(sums[kGross]), FormatAmount(sums[kGuideBase]), "",
                                FormatAmount(sums[kWithheldTax]), FormatAmount(sums[kEntitiesShare]),
                                FormatAmount(sums[kWorkerInss]), FormatAmount(sums[kEmployerInss])});
}

void ImprimirTotalNotas(const Listing& listing, const InvoiceTotals& sums) {
  if (sums.billed + sums.withheld <= 0) return;
  listing.ImprimirLinhaTitulo();
  listing.Print(kSeparator);
  KeepTitleWithLines(listing, 1);
  listing.PrintTitle("Totais Notas Emitidas/Terceiros");
  PrintThirdPartyLine(listing, {"", "Valor NF", "Retenção 11% GPS"});
  PrintThirdPartyLine(listing, {"", FormatAmount(sums.billed), FormatAmount(sums.withheld)});
}

void ImprimirTotalOutrasEmpresas(const Listing& listing, double contribution) {
  if (contribution <= 0) return;
  listing.ImprimirLinhaTitulo();
  listing.Print(kSeparator);
  KeepTitleWithLines(listing, 1);
  listing.PrintTitle("Totais Pagamento Outras Empresas");
  PrintThirdPartyLine(listing, {"", "Valor GPS"});
  PrintThirdPartyLine(listing, {"", FormatAmount(contribution)});
}

void PrintGuideTable(const Listing& listing, const LevelTotals& level) {
  const GuideAmounts& amounts = level.guides.amounts;
  const EmployerParts& parts = level.guides.parts;
  // The guide's employer amount includes the parts that have columns of their own, so they are
  // taken off to avoid showing them twice: 1000 with parts of 25, 30, 0 and 45 leaves 900.
  const double employer = amounts.employer - parts.Sum();
  listing.SetAmounts({amounts.insured, employer, parts.financial, parts.accidents, parts.early_retirement,
                      parts.directors, amounts.other_entities, amounts.employees_pay, amounts.directors_pay,
                      amounts.self_employed_pay, amounts.other_entities_rate, amounts.deductions, amounts.offset,
                      amounts.labour_offset, amounts.net, amounts.net - amounts.offset - amounts.labour_offset,
                      amounts.exemption});
  listing.report.SetValues("R11", amounts.other_entities_rate);
  // The FAP share is already inside the accidents part: 30 with a share of 5 is broken down as 25
  // and 5.
  listing.report.SetValues("R50", RatBreakdown(parts.accidents - level.guides.fap, level.guides.fap));
  listing.Print(kGuideTable);

  // The employer's part again, by whom it is paid for.
  const double self_employed = level.self_employed[kEmployerInss];
  // The payments to the self-employed and to other companies have their own columns in the
  // summary, so they come off first: 900 less 200 and 150 leaves 550 before the surcharge is
  // added.
  const double staff = employer - self_employed - level.other_companies + listing.totals.ValorFinancFuncionario;
  // Rounding comes before the test, so that a tiny remainder of the subtractions does not print an
  // empty summary.
  if (RoundValor(staff + parts.early_retirement + level.other_companies + self_employed + parts.accidents) > 0) {
    listing.SetAmounts({staff, parts.early_retirement, level.other_companies, self_employed, parts.accidents});
    listing.Print(kEmployerSummary);
  }
  listing.Print(kSeparator);
}

bool HasFigures(std::initializer_list<double> amounts) {
  // The start value is 0.0 because std::accumulate adds in the type of that value; a plain 0 would
  // cut off the cents at every step.
  return std::accumulate(amounts.begin(), amounts.end(), 0.0) > 0;
}

void ImprimirTotalImpostos(const Listing& listing, const LevelTotals& level) {
  // The names are bound by position, not by name. Several members share a type, so reordering
  // TaxTotals would still compile and put figures in the wrong columns.
  const auto& [fgts_bases, fgts, severance, pis_bases, pis, tax_bases, tax, dues] = level.taxes;
  // The list refers to its numbers without owning them. They last as long as the array of tables
  // below, so a Table must not be kept after the function returns.
  struct Table {
    int section;
    std::initializer_list<double> amounts;
  };
  // clang-format off
  const Table tables[] = {
      {kFgtsTable, {fgts_bases.monthly, fgts_bases.thirteenth, fgts_bases.Sum(),
                    fgts.monthly, fgts.thirteenth, fgts.Sum(),
                    severance.monthly, severance.thirteenth, severance.Sum(),
                    fgts.monthly + severance.monthly, fgts.thirteenth + severance.thirteenth,
                    fgts.Sum() + severance.Sum()}},
      {kIncomeTaxTable, {tax_bases[kMonthlyPay], tax_bases[kVacationPay], tax_bases[kThirteenthPay], 0, SumOf(tax_bases),
                         tax[kMonthlyPay], tax[kVacationPay], tax[kThirteenthPay], 0, SumOf(tax)}},
      {kPisTable, {pis_bases.monthly, pis_bases.thirteenth, pis_bases.Sum(), pis.monthly, pis.thirteenth, pis.Sum()}},
      {kUnionTable, {dues.bases[0], dues.bases[1], dues.bases[2], dues.bases[3],
                     dues.values[0], dues.values[1], dues.values[2], dues.values[3]}}};
  // clang-format on

  listing.ImprimirLinhaTitulo();
  const auto has_figures = [](const Table& table) { return HasFigures(table.amounts); };
  // Beyond this point either the guide or at least one table has figures. The search for the first
  // table relies on that, as it uses its result without checking that it found one.
  if (!level.guides.has_figures && std::ranges::none_of(tables, has_figures)) return;
  listing.Print(kSeparator);
  // The title keeps with the first table under it, so that it never stands alone at the foot of a page.
  const int first_table = level.guides.has_figures ? kGuideTable : std::ranges::find_if(tables, has_figures)->section;
  listing.report.KeepTogether({{kTitleLine, listing.options.Analitico ? 2 : 1}, {first_table}});
  listing.PrintTitle("Totais dos Impostos");
  listing.ImprimirLinhaTitulo();
  if (level.guides.has_figures) PrintGuideTable(listing, level);
  // The tables come out in the order of the array, which is also the order in which the first one
  // was sought for the title; empty ones are skipped with their separator.
  for (const Table& table : tables) {
    if (!has_figures(table)) continue;
    listing.SetAmounts(table.amounts);
    listing.Print(table.section);
    listing.Print(kSeparator);
  }
}

}  // namespace

void ImprimirTotaisNivel(Listing& listing, int level) {
  // Levels count from 1 and the array from 0. The exchange leaves the level at zero for its next
  // group, while the local copy stays valid for the trailers that keep references to it.
  const LevelTotals totals = std::exchange(listing.totals.levels[level - 1], {});
  // Set before any section prints; a level that has met no guide gets an empty text, as there is
  // no first guide to read.
  listing.report.SetValues("pAbrangencia", totals.first_guide ? Scope(listing, *totals.first_guide, level) : "");
  PrintStaffTrailer(listing, totals, kContracts);
  PrintStaffTrailer(listing, totals, kDirectors);
  ImprimirTotalAutonomos(listing, totals.self_employed);
  ImprimirTotalNotas(listing, totals.invoices);
  ImprimirTotalOutrasEmpresas(listing, totals.other_companies);
  ImprimirTotalImpostos(listing, totals);
  // Cleared so that what prints next does not carry this level's scope.
  listing.report.SetValues("pAbrangencia", "");
}
