/*
 * Prints the social-security guides of the node in focus as sums in one section. Each public
 * method picks two lists: the guides in scope, which decide whether a summary may appear, and the
 * guides to print. The latter are split into withholding and other guides, and each part is added
 * up guide by guide, partly in the section's labels and partly in Sums. The focus is pointed at
 * the guides being worked on and goes back to its former value afterwards.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/gps_summary.h"

#include "reports/calculation-listings/accident-rate/rat_breakdown.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/contributions.h"
#include "reports/common/selection.h"

namespace {

std::vector<std::string> CarregarCurOrganograma(const TkolBaseDll& report) {
  const std::string units = FilterInterval("O.ClassifOrgan", report.RepParam("pClassifOrgan"), ValueKind::Text);
  // Without a filter on units the list stays empty and no query is run; CoversSelectedUnits then
  // accepts any guides.
  if (units.empty()) return {};
  const std::string companies = SelectedCompanies(report.Params());
  TDataSet rows = ExecutarSQL("select distinct O.ClassifOrgan from Organograma O" +
                              MontarWhere(units + FilterInterval("O.CodigoEmpresa", companies)));
  std::vector<std::string> selected;
  for (const auto& row : rows.Rows()) selected.push_back(row["ClassifOrgan"].AsString());
  return selected;
}

std::vector<TotalsGuide> OfKind(std::span<const TotalsGuide> guides, bool withholding) {
  std::vector<TotalsGuide> kept;
  std::ranges::copy_if(guides, std::back_inserter(kept), [&](const TotalsGuide& guide) {
    return (guide.kind == TotalsGuide::kWithholding) == withholding;
  });
  return kept;
}

}  // namespace

GpsSummary::GpsSummary(Listing& listing) : listing_(listing), selected_units_(CarregarCurOrganograma(listing.report)) {}

void GpsSummary::PrintCompany() {
  const Guides guides = listing_.totals->Root().scope.guides;
  ImprimirResumoGPS(guides, guides);
}

void GpsSummary::PrintGroup() {
  const TotalsNode& node = *listing_.focus.node;
  ImprimirResumoGPS(node.scope.guides, TnPyxDPListarPyxTotal::GuidesByKind(node));
}

void GpsSummary::PrintOwnOfUnit() {
  const TotalsNode& node = *listing_.focus.node;
  std::vector<TotalsGuide> own = node.scope.guides;
  // For node 01.02, guides of units 01.02, 01.03 and none leave just the first. The test for an
  // empty unit keeps a guide without one from matching a node without one.
  std::erase_if(own, [&](const TotalsGuide& guide) { return guide.unit.empty() || guide.unit != node.unit; });
  // Coverage is judged by the whole company's guides, not by the unit's own.
  ImprimirResumoGPS(listing_.totals->Root().scope.guides, own);
}

void GpsSummary::ImprimirResumoGPS(Guides in_scope, Guides printed) {
  // No guides in scope means no output at all, while a selected unit that lacks a guide brings the
  // notice instead of the sums.
  if (in_scope.empty()) return;
  if (!CoversSelectedUnits(in_scope)) {
    listing_.PrintFields(kNoteLine,
                         {"Resumo GPS não impresso, devido a informação no filtro organograma do relatório"});
    listing_.ImprimirEspaco();
  } else if (!printed.empty()) {
    ImprimirGPSGeral(OfKind(printed, false));
    ImprimirGPSDiretor(OfKind(printed, true));
  }
}

// A unit without a guide of its own is paid in one that also pays for units outside the selection.
bool GpsSummary::CoversSelectedUnits(Guides guides) const {
  // With units 01 and 02 selected, guides for 01 alone give false.
  return std::ranges::all_of(selected_units_, [&](const std::string& unit) {
    return std::ranges::find(guides, unit, &TotalsGuide::unit) != guides.end();
  });
}

GpsSummary::Sums GpsSummary::AddUp(Guides guides) {
  Sums sums;
  for (const TotalsGuide& guide : guides) {
    const Override on_guide(listing_.focus.guide, &guide);
    // The first guide replaces what the labels showed, and the later ones add to it. The
    // comparison is by address, so it holds even if two guides have equal contents.
    if (&guide == &guides.front()) {
      listing_.ProcessarRegraDetalhe(kGpsSummary);
    } else {
      // These are already of all the guides.
      listing_.AcumularRegraDetalhe(
          kGpsSummary, {"pyx(352)", "pyx(353)", "pyx(354)", "pyx(355)", "pyx(365)", "pyx(366)", "pyx(367)"});
    }
    // These are added as numbers because PrintSums writes over their labels.
    sums.employer += listing_.Value("pyx(351)");
    sums.other_entities += listing_.Value("pyx(356)");
    sums.due += listing_.Value("pyx(361)");
  }
  return sums;
}

void GpsSummary::WriteRates(std::string_view fap_unit, std::string_view directors) const {
  const auto rate = [this](std::string_view formula) { return FloatToStr(listing_.Value(formula)); };
  listing_.Caption("EtqPartEmp", Format("Parte Empresa (%s%%) :", rate("pyx(454)")));
  listing_.Caption("EtqEntidadeFinan", Format("Entidade Financeira (%s%%) :", rate("pyx(455)")));
  listing_.Caption("EtqParteRAT", Format("Parte RAT (%n%%) + Acrés. FAP (%s%s) :", listing_.Value("pyx(456)"),
                                         rate("pyx(463)"), fap_unit));
  listing_.Caption("EtqDiretor", Format("%s (%s%%) :", directors, rate("pyx(457)")));
  listing_.Caption("EtqTerceiros", Format("Terceiros (%s%%) :", rate("pyx(458)")));
}

// A guide stores the employer's part as one sum, from which those with a line of their own are taken.
void GpsSummary::PrintSums(const Sums& sums, double parts_shown_apart) const {
  // An employer's part of 1000, with 300 shown apart and a surcharge of 50, is printed as 650.
  // This has to follow AddUp, which fills the section's formula labels.
  listing_.Caption("pyx(351)", sums.employer - parts_shown_apart - listing_.Value(kWorkersSurcharge));
  listing_.Caption("pyx(356)", sums.other_entities);
  listing_.Caption("pyx(361)", sums.due);
  listing_.Print(kGpsSummary);
  listing_.ImprimirEspaco();
}

void GpsSummary::ImprimirGPSGeral(Guides guides) {
  const Override on_guides(listing_.focus.guides, guides);
  // AddUp touches no label when there are no guides, so what an earlier summary left must be
  // cleared here.
  listing_.LimparValorDetalhe(kGpsSummary, "");
  listing_.KeepTogether({{kTitle}, {kGpsSummary}});
  listing_.ImprimirTitulo("Resumo GPS", Underline::kYes);
  WriteRates("", "Diretor / Contribuinte Individual");

  const Sums sums = AddUp(guides);
  const auto of_guides = [&](std::string_view formula) { return guides.empty() ? 0 : listing_.Value(formula); };
  const double fap_share = of_guides("pyx(368;0)+pyx(368;1)");
  // If the guides give 120 and the FAP share is 20, rat is 100: the breakdown receives 100 and 20,
  // and the label shows 120.
  const double rat = of_guides("pyx(353;0)+pyx(353;1)") - fap_share;
  listing_.Caption("etq_par_rat_gps", RatBreakdown(rat, fap_share));
  listing_.Caption("pyx(353)", rat + fap_share);
  // Like the caption above, this replaces what AddUp left in the label, so it cannot move before
  // it.
  listing_.Caption("pyx(352)", of_guides(kWorkersSurcharge) + of_guides("pyx(175)"));
  PrintSums(sums, of_guides("pyx(352;0)+pyx(352;1)+pyx(353;0)+pyx(353;1)+pyx(354;0)+pyx(354;1)+pyx(355;0)+pyx(355;1)"));
}

void GpsSummary::ImprimirGPSDiretor(Guides guides) {
  // Unlike the general summary, this one is left out when it has no guides. Otherwise it follows
  // that summary without a title of its own.
  if (guides.empty()) return;
  const Override on_guides(listing_.focus.guides, guides);
  const Sums sums = AddUp(guides);
  WriteRates("%", "Diretor");
  listing_.Caption("etq_par_rat_gps", "(0.00 + 0.00)");
  PrintSums(sums, 0);
}
