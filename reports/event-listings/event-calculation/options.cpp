/*
 * Turns the text parameters of a print into ListingOptions. Numbers that cannot be read and
 * choices out of range fall back to a default, but a break out of range throws, which stops the
 * print before its levels are planned.
 */
#include "reports/event-listings/event-calculation/options.h"

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

// A parameter that the definition lacks reads as blank, and so keeps its default.
int Number(const TkevPrismParam& params, const char* name, int fallback) {
  return StrToIntDef(Trim(params.GetValues(name)), fallback);
}

bool Flag(const TkevPrismParam& params, const char* name) { return Trim(params.GetValues(name)) == "1"; }

// With the company at 1 and no accounting place, 3 is level 2, which means the unit, and 4 throws.
// With an accounting place, 3 is that place and 4 the unit.
Innermost BreakOf(int value, BreakNumbering numbering, const char* parameter) {
  const int level = value - numbering.company;
  const int last = numbering.accounting_place ? 3 : 2;
  if (level < 0 || level > last) throw Exception(Format("Quebra inválida em %s: %d.", parameter, value));
  if (!numbering.accounting_place && level == 2) return Innermost::kUnit;
  return static_cast<Innermost>(level);
}

// The range is checked before the cast, so the enum only gets values from 0 to `last`; with a last
// of 2, a 3 becomes 0.
template <class Enum>
Enum Choice(const TkevPrismParam& params, const char* name, int last) {
  const int value = Number(params, name, 0);
  return static_cast<Enum>(value >= 0 && value <= last ? value : 0);
}

}  // namespace

ListingOptions ReadListingOptions(const TkevPrismParam& params, BreakNumbering numbering) {
  ListingOptions options;
  options.innermost = BreakOf(Number(params, "pQuebra", numbering.company + 1), numbering, "pQuebra");
  const int page_break = Number(params, "pQuebraPagina", numbering.company + 1);
  // Tested before BreakOf, which would throw on this number: with the company at 1, a 0 turns page
  // breaks off.
  if (numbering.page_break_none && page_break == numbering.company - 1) {
    options.page_breaks = false;
  } else {
    // A page break cannot lie deeper than the innermost level, which must therefore be read first.
    options.page_break = std::min(BreakOf(page_break, numbering, "pQuebraPagina"), options.innermost);
  }
  options.unit_depth = std::max(Number(params, "pNivelOrgram", 0), 0);
  options.situations = Flag(params, "pQuebraSituacao");
  options.synthetic_on_new_page = Flag(params, "pSepAnSi");
  options.employees_without_events = Flag(params, "pImpFuncSEve");
  options.two_columns = Flag(params, "pProvDescColSepar");
  options.employee_order = Choice<EmployeeSort>(params, "poStep_1", 2);
  // A blank sorts by code; a number other than 1 sorts by name.
  options.companies_by_code = Number(params, "pOrdenarEmpresa", 1) == 1;
  options.event_order = Choice<EventOrder>(params, "oqEvento", 2);
  options.kind = Choice<ListingKind>(params, "pTipo", 2);
  options.employer_inss = Number(params, "pINSSEmpresa", 0) == 1;
  options.currency = Number(params, "pMoeda", 0);
  options.rate_day = Number(params, "pDiaConver", 0);
  return options;
}
