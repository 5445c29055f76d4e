/*
 * Prints the summaries of INSS, FGTS, IRRF, PIS and union taxes for the node in focus. The INSS
 * one reads its parts from formulas, shifts a negative employer part onto the others, and only
 * then tests, writes and prints the result, followed by the employer's shares. The others go
 * through PrintTaxSummary, which prints a section only if the sum of a given formula is above 0.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/contributions.h"

#include "host/payrollbaselib/company_options.h"
#include "reports/calculation-listings/accident-rate/rat_breakdown.h"

namespace {

// What the guide is made of.
struct InssParts {
  double insured;
  double employer;
  double financial_entity;
  double rat;
  double fap_share;
  double directors;
  double other_entities;
  double rat_surcharge;
  double exemption;
  double deductions;  // Family allowance, maternity pay and offsets.

  // Computed from the parts as they stand, so it follows what AbsorbNegativeEmployerPart changes.
  double Net() const {
    return insured + employer + financial_entity + rat + fap_share + directors + other_entities + rat_surcharge -
           deductions - exemption;
  }
};

InssParts ReadInssParts(const Listing& listing) {
  // The surcharge moves from one part to another without changing the net: 1000 with a surcharge
  // of 50 leaves 950 for the employer and adds 50 to the financial entity. The FAP share is
  // likewise taken out of the RAT, so 300 with a share of 100 is held as 200 and 100.
  const double surcharge = listing.Value(kWorkersSurcharge);
  return {.insured = listing.Value("pyx(173)+pyx(274)+pyx(461)"),
          .employer = RoundValor(listing.Value("pyx(174)+pyx(467)+pyx(482)") - surcharge),
          .financial_entity = surcharge + listing.Value("pyx(175)"),
          .rat = listing.Value("pyx(176)-pyx(368)"),
          .fap_share = listing.Value("pyx(368)"),
          .directors = listing.Value("pyx(177)"),
          .other_entities = listing.Value("pyx(178)"),
          .rat_surcharge = listing.Value("pyx(481)+pyx(504)+pyx(505)"),
          .exemption = listing.Value("pyx(484)"),
          .deductions = listing.Value("pyx(180)+pyx(181)+pyx(197)+pyx(277)+pyx(468)")};
}

// A guide has no negative field, so a credit of the employer is taken from the other parts in turn.
void AbsorbNegativeEmployerPart(InssParts& parts) {
  if (parts.employer >= 0) return;
  double credit = -std::exchange(parts.employer, 0);
  // The order of the list is the order of use. An employer part of -500 with 200, 100 and 300 in
  // the first three leaves 0, 0 and 100. The net stays the same as long as the listed parts cover
  // the credit.
  for (double* part : {&parts.financial_entity, &parts.fap_share, &parts.rat, &parts.directors, &parts.other_entities,
                       &parts.insured}) {
    // The exact comparison holds: when a part covers the credit, the amount taken is the credit
    // itself and the subtraction gives 0.
    if (credit == 0) break;
    const double taken = std::min(credit, *part);
    *part -= taken;
    credit -= taken;
  }
}

// An adjustment of the 13th salary prints no INSS summary for a company without the employer's share (size class 9) or
// one that pays on its revenue by law (10); one that pays on revenue by its own option (11) prints it as any other.
bool LeavesOutThirteenthAdjustment(const Listing& listing) {
  const int size_class = PegarCfgEmpresaOpcao("PorteEmp", listing.company, listing.period.competence + 1);
  return size_class == kPorteIsento || size_class == kPorteReceitaObrigatoria;
}

void WriteInssParts(const Listing& listing, const InssParts& parts) {
  // The section's rules are processed before the captions are set, so that the adjusted amounts
  // replace the evaluated ones. The formulas below serve as names of fields; the amounts come from
  // the parts.
  listing.ProcessarRegraDetalhe(kInssSummary);
  listing.Caption("pyx(173)+pyx(274)+pyx(461)", parts.insured);
  listing.Caption("EtqParteEmpInss", parts.employer);
  listing.Caption("pyx(175)", parts.financial_entity);
  listing.Caption("etq_parte_rat", "(+) Parte RAT + Acrés. FAP :");
  listing.Caption("pyx(176)", parts.rat + parts.fap_share);
  listing.Caption("etq_par_rat_inss", RatBreakdown(parts.rat, parts.fap_share));
  listing.Caption("pyx(177)", parts.directors);
  listing.Caption("pyx(178)", parts.other_entities);
  listing.Caption("pyx(481)", parts.rat_surcharge);
  listing.Caption("pyx(484)", parts.exemption);
  listing.Caption("pyx(182)+pyx(276)+pyx(274)+pyx(296)-pyx(277)-pyx(468)", parts.Net());
}

void PrintEmployerShares(const Listing& listing, const InssParts& parts, const PaymentContributions& payments) {
  // Read again from its formula, so it shows the directors' amount before any credit was taken
  // from it; the RAT below is the adjusted one.
  const double directors = listing.Value("pyx(177)");
  const double rat = parts.rat + parts.fap_share;
  if (RoundValor(parts.employer + directors + rat) <= 0) return;
  listing.PrintFields(kEmployerShares,
                      {listing.Text("pyx(174)+pyx(175)"), FormatAmount(directors),
                       FormatAmount(payments.other_companies), FormatAmount(payments.workers), FormatAmount(rat)});
  listing.ImprimirEspaco();
}

void PrintTaxSummary(const Listing& listing, std::string_view title, Underline underline, int section,
                     std::string_view something_to_show) {
  // Tested before the title, so a tax without amounts leaves neither a title nor a space.
  if (listing.Value(something_to_show) <= 0) return;
  listing.KeepTogether({{kTitle}, {kSeparator}, {section}});
  listing.ImprimirTitulo(title, underline);
  listing.ImprimirDetalhe(section);
  listing.ImprimirEspaco();
}

}  // namespace

void ImprimirResumoINSS(const Listing& listing, const PaymentContributions& payments) {
  if (listing.period.type == kThirteenthSalaryAdjustment && LeavesOutThirteenthAdjustment(listing)) return;
  InssParts parts = ReadInssParts(listing);
  // Must precede the test and the captions, as both use the adjusted parts.
  AbsorbNegativeEmployerPart(parts);
  const auto is_zero = [](double amount) { return RoundValor(amount) == 0; };
  // Amounts count as zero after rounding. A net of zero is not enough to skip: 100 of the insured
  // offset by 100 of deductions still prints.
  if (std::ranges::all_of(std::array{parts.insured, parts.employer, parts.Net(), parts.rat_surcharge}, is_zero)) return;

  WriteInssParts(listing, parts);
  listing.KeepTogether({{kInssSummary}, {kTitle}});
  listing.ImprimirTitulo("Resumo INSS", Underline::kNo);
  // Only prints, as WriteInssParts has already filled the section.
  listing.Print(kInssSummary);
  listing.ImprimirEspaco();
  PrintEmployerShares(listing, parts, payments);
}

void ImprimirResumoFGTS(const Listing& listing) {
  PrintTaxSummary(listing, "Resumo FGTS", Underline::kYes, kFgtsSummary, "pyx(162)+pyx(186)+pyx(164)+pyx(188)");
}

void ImprimirResumoIRRF(const Listing& listing) {
  PrintTaxSummary(listing, "Resumo IRRF", Underline::kNo, kIrrfSummary,
                  "pyx(193)+pyx(194)+pyx(195)+pyx(196)+pyx(154)+pyx(155)+pyx(156)+pyx(157)+pyx(472)");
}

void ImprimirResumoPIS(const Listing& listing) {
  // The PIS summary appears only when the listing shows employees, whatever the amounts are.
  if (!listing.options.shows.employees) return;
  PrintTaxSummary(listing, "Resumo PIS", Underline::kNo, kPisSummary, "pyx(451)+pyx(453)+pyx(474;2)");
}

void ImprimirResumoImpostosSindicais(const Listing& listing) {
  PrintTaxSummary(listing, "Resumo Impostos Sindicais", Underline::kYes, kUnionTaxSummary,
                  "pyx(374)+pyx(375)+pyx(376)+pyx(377)");
}
