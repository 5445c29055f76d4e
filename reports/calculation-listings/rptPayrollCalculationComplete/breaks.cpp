/*
 * Compares the open groups with the next guide and closes the changed levels from the innermost to
 * the outermost, printing totals where the options want them. ChavesNivel holds the code and name
 * of each open group: PrintOpeningHeaders fills it from the first guide, and closing a level moves
 * it on to the next one. NivelFechado carries the outermost closed level from CloseLevels to
 * PrintNextHeaders, which must run after it.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/breaks.h"

#include "reports/calculation-listings/rptPayrollCalculationComplete/trailers.h"

namespace {

constexpr std::array<std::string_view, kLevelCount> TituloTotalNivel = {
    "Total Geral da Empresa: ", "Total Geral da Filial: ", "Total Geral do Organograma: ",
    "Total Geral da Outra Empresa: "};
// "Total Geral da " and "Total Geral do " are equally long, so one cut serves all four titles:
// "Total Geral da Filial: " becomes "Filial: ".
constexpr std::size_t kTotalPrefixLength = std::string_view("Total Geral da ").size();

std::string Indent(int level) { return level == kTaker ? "   " : ""; }

}  // namespace

void Breaks::PrintOpeningHeaders() {
  const Guide& first = *listing_.guide;
  ChavesNivel = first.levels;
  // Set from the first guide alone and kept for the whole print, whatever later guides have.
  NivelVazioInicial = Open(kUnit).code.empty() || Open(kTaker).code.empty();
  if (!listing_.options.Analitico && !listing_.options.Sintetico) return;
  for (int level = kEstablishment; level <= kTaker; ++level) {
    if (Open(level).Filled()) listing_.PrintHeading(GroupHeading(level, first));
  }
}

void Breaks::CloseLevels(const Guide* next) {
  const Options& options = listing_.options;
  NivelFechado = kNoLevel;
  for (int level = kTaker; level >= kCompany; --level) {
    // Without a next guide every level closes. If only the taker differs, level 4 closes and the
    // loop ends at the unit.
    if (next && !NivelAlterado(level, *next)) {
      if (NivelVazioInicial && !options.Analitico) ImprimirTotaisNivel(listing_, kEstablishment);
      return;
    }
    // NivelFechado is still unset only before the first level closes, so the separator and page
    // end come once for a guide, however many levels follow.
    if (options.Sintetico && options.Analitico && options.SepAnSi && NivelFechado == kNoLevel) {
      listing_.Print(kSeparator);
      listing_.report.SetCSLIsPageEnd();
    }
    CloseLevel(level, next);
  }
}

void Breaks::CloseLevel(int level, const Guide* next) {
  if (HasNoTrailer(level)) {
    MoveOn(level, next);
    // A guide without a unit or a taker is no part of the totals of the next one that has.
    if (level >= kUnit) listing_.totals.levels[level - 1] = {};
    // The company's place is taken by what the establishment level still holds.
    if (level == kCompany && NivelVazioInicial) ImprimirTotaisNivel(listing_, kEstablishment);
  } else if (listing_.options.Sintetico) {
    PrintTrailer(level, next);
  } else if (level >= kUnit) {
    // No totals are wanted, but the next employees must not print under this unit's or taker's heading.
    MoveOn(level, next);
  }
}

bool Breaks::HasNoTrailer(int level) const {
  const Options& options = listing_.options;
  switch (level) {
    case kTaker:
      return NivelVazioInicial && !listing_.EmpresaComOutraEmpresa &&
             (options.Analitico || listing_.totals.UltimoGrupoSomado.taker.value_or(0) == 0);
    case kUnit: return NivelVazioInicial && !listing_.QuebraOrganograma;
    case kEstablishment: return options.no_company_total || options.Analitico;
    default: return options.no_company_total;
  }
}

void Breaks::PrintTrailer(int level, const Guide* next) {
  const bool named = Open(level).Filled();
  // The heading reads the open group, so it must be set before MoveOn replaces that group with the
  // next.
  if (named) listing_.report.SetValues("pCabecalho", TrailerHeading(level));
  MoveOn(level, next);
  // Open now gives the next guide's group or, after the last guide, still the one that closed.
  if (named && Open(level).Filled() && listing_.options.Analitico) {
    listing_.ImprimirLinhaTitulo();
    listing_.Print(kHeadingLine);
  }
  ImprimirTotaisNivel(listing_, level);
}

void Breaks::MoveOn(int level, const Guide* next) {
  if (next) ChavesNivel[level - 1] = next->PegarCodigoNomeNivel(level);
  // Levels close from the inside out, so the last value written is the outermost.
  NivelFechado = level;
}

// Whether that level, or one outside it, changes.
bool Breaks::NivelAlterado(int level, const Guide& next) const {
  // The same code under another parent is another group: taker 5 in establishments 1 and 2 counts
  // as changed.
  for (; level >= kCompany; --level) {
    if (!SameText(Open(level).code, next.PegarCodigoNomeNivel(level).code)) return true;
  }
  return false;
}

void Breaks::PrintNextHeaders(const Guide& next) {
  if (NivelFechado == kCompany || listing_.options.QuebraPorGrupo) listing_.report.SetCSLIsPageEnd();
  if (NivelFechado == kCompany) listing_.report.SetPageNo(0);
  // If nothing closed, NivelFechado lies beyond the taker and the loop adds no heading. A closed
  // company starts at the establishment, as it has no heading here.
  for (int level = std::max<int>(NivelFechado, kEstablishment); level <= kTaker; ++level) {
    if (level == kUnit && !listing_.QuebraOrganograma) continue;
    if (level == kTaker && !listing_.guide->key.taker && !next.key.taker) continue;
    listing_.pending_headings.push_back(GroupHeading(level, next));
  }
}

std::string Breaks::GroupHeading(int level, const Guide& guide) const {
  std::string heading =
      Indent(level) + std::string(TituloTotalNivel[level - 1].substr(kTotalPrefixLength)) + Open(level).Title();
  if (level == kEstablishment) heading += " CNPJ/CPF: " + guide.registration;
  if (level == kTaker) heading += " CEI/CNPJ: " + guide.taker_registration;
  return heading;
}

std::string Breaks::TrailerHeading(int level) const {
  std::string heading = Indent(level) + std::string(TituloTotalNivel[level - 1]) + Open(level).Title();
  if (level == kEstablishment) heading += " CNPJ/CPF: " + listing_.totals.UltimaInscrFederal;
  return heading;
}
