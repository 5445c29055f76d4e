/*
 * Prints pay totals and tax bases from pyx formulas, for one employee or for a whole node. Both
 * versions go through the same functions, labels and sections, and differ in the formulas they
 * pass. Listing evaluates the formulas, so the employee or node they refer to must be in focus
 * before a call.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/pay_totals.h"

namespace {

// The formulas of one row: a tax's base for each kind of pay, and on the right a deposit with its base.
struct BasesRow {
  // In the constant tables, title and deposit are literal captions and the other fields are
  // formulas. PrintBases reuses the struct for finished texts. Trailing fields that a row leaves
  // out are empty.
  std::string_view title, normal, thirteenth, vacation, profit;
  std::string_view deposit, deposit_base, deposit_value;
};

// clang-format off
constexpr BasesRow kEmployeeBases[] = {
    {"IRRF", "pyx(104)", "pyx(105)", "pyx(106)", "pyx(107)", "FGTS GFIP", "pyx(111)+pyx(128)", "pyx(112)+pyx(129)"},
    {"INSS", "pyx(108)-pyx(110)", "pyx(109)", "pyx(110)", "", "FGTS GRRF", "pyx(113)+pyx(130)", "pyx(114)+pyx(131)"},
    {"INSS Empresa", "pyx(117)", "pyx(119)", "pyx(118)", "", "PIS", "pyx(115)", "pyx(116)"},
    {"Base Dif. Teto V.A.", "pyx(506)"},
};

// The INSS row differs in kind from the employee's: its normal base is read directly from
// pyx(158), while the employee's is pyx(108) less the vacation part pyx(110).
constexpr BasesRow kScopeBases[] = {
    {"IRRF", "pyx(154)", "pyx(155)", "pyx(156)", "pyx(157)", "FGTS GFIP", "pyx(161)+pyx(185)", "pyx(162)+pyx(186)"},
    {"INSS", "pyx(158)", "pyx(159)", "pyx(160)", "", "FGTS GRRF", "pyx(163)+pyx(187)", "pyx(164)+pyx(188)"},
    {"INSS Empresa", "pyx(167)", "pyx(169)", "pyx(168)", "", "PIS", "pyx(165)", "pyx(166)"},
    {"Base Dif. Teto V.A.", "pyx(507)"},
};
// clang-format on

void PrintBasesLine(const Listing& listing, const BasesRow& texts) {
  listing.Caption("etiBsTitulo", texts.title);
  listing.Caption("etiBsNormal", texts.normal);
  listing.Caption("etiBs13", texts.thirteenth);
  listing.Caption("etiBsFerias", texts.vacation);
  listing.Caption("etiBsLucro", texts.profit);
  listing.Caption("etiBsImpostoTitulo", texts.deposit);
  listing.Caption("etiBsFGTS_PIS", texts.deposit_base);
  listing.Caption("etiValorFGTS_PIS", texts.deposit_value);
  listing.Print(kBasesLine);
}

// The month's INSS base may be held to the ceiling, or cut by absences, below its vacation part.
std::string NormalBase(const Listing& listing, const BasesRow& row) {
  // With pyx(108) at 100 and pyx(110) at 150 the formula gives -50, and 0 is printed. The whole
  // title is compared, so "INSS Empresa" is not held at zero, and renaming the "INSS" row would
  // drop the floor.
  return row.title == "INSS" ? FormatAmount(std::max(listing.Value(row.normal), 0.0)) : listing.Text(row.normal);
}

void PrintBases(const Listing& listing, std::span<const BasesRow> rows) {
  listing.PrintLeftTitle("Base Impostos");
  PrintBasesLine(listing, {"", "Normal", "13º", "Férias", "Lucro", "", "Base", "Valor"});
  for (const BasesRow& row : rows) {
    // The row holds string views into temporaries such as the result of NormalBase. They live
    // until this call ends, so the row must not be stored in a variable first.
    PrintBasesLine(listing, {row.title, NormalBase(listing, row), listing.Text(row.thirteenth),
                             listing.Text(row.vacation), listing.Text(row.profit), row.deposit,
                             listing.Text(row.deposit_base), listing.Text(row.deposit_value)});
  }
}

// The labels are named after the employee's formulas, but they also carry the node's figures:
// pyx(100) shows pyx(150) when ImprimirTotaisContrato calls.
void PrintTotals(const Listing& listing, std::string_view earnings, std::string_view advantages,
                 std::string_view deductions, std::string_view net) {
  listing.Caption("pyx(100)", listing.Text(earnings));
  listing.Caption("pyx(101)", listing.Text(advantages));
  listing.Caption("pyx(102)", listing.Text(deductions));
  listing.Caption("pyx(103)", listing.Text(net));
  listing.Print(kPayTotals);
}

}  // namespace

void ImprimirTotaisEmpregado(const Listing& listing) {
  PrintTotals(listing, "pyx(100)", "pyx(101)", "pyx(102)", "pyx(103)-pyx(476)");
}

void ImprimirBasesEmpregado(const Listing& listing) {
  PrintBases(listing, kEmployeeBases);
  listing.ImprimirEspaco();
}

void ImprimirTotaisContrato(const Listing& listing) {
  listing.PrintLeftTitle("Totais");
  PrintTotals(listing, "pyx(150)", "pyx(151)", "pyx(152)", "pyx(153)-pyx(477)");
}

void ImprimirBasesContrato(const Listing& listing) { PrintBases(listing, kScopeBases); }
