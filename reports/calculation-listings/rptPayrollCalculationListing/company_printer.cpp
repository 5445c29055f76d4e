/*
 * Prints a company by walking its tree depth first: a node's caption, its employees and payments,
 * its children, and then its total. The company's own total comes last. The printers called here
 * read the totals, node and employee from the shared listing, so the focus must be set before they
 * run; scoped overrides do that on the way down. A hook on the page header repeats the current
 * caption while repeats_caption_ is set. With class types detailed, a second tree supplies the
 * totals by class type after a group's last employee.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/company_printer.h"

#include "reports/calculation-listings/rptPayrollCalculationListing/additional_data.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/bracket_tables.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/pay_totals.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/payments.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/staff_summaries.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/union_debits.h"

namespace {

// The word in the captions of the nodes after which a page ends. A company always starts one.
std::string_view PageBreakLabel(TotalsBreak page_break) {
  switch (page_break) {
    case TotalsBreak::kEstablishment: return "Filial";
    case TotalsBreak::kUnit: return "Organograma";
    case TotalsBreak::kAllocation: return "Rateio";
    case TotalsBreak::kAccountingPlace: return "Local Contábil";
    case TotalsBreak::kClassType: return kClassTypeLabel;
    default: return "";
  }
}

}  // namespace

// The employee block is given events_, so events_ must stay declared before it in the class:
// members are built in the order of their declaration.
CompanyPrinter::CompanyPrinter(Listing& listing)
    : listing_(listing),
      options_(listing.options),
      events_(listing),
      employee_(listing, events_),
      hours_(listing),
      gps_(listing) {}

void CompanyPrinter::Print(int company, TnPyxDPListarPyxTotal& totals, TnPyxDPListarPyxTotal* class_types) {
  const TotalsNode& root = totals.Root();
  listing_.company = company;
  // These locals last until the end of Print, as the company total also needs the root in focus
  // and the totals in place.
  const Override on_totals(listing_.totals, &totals);
  const Override on_root(listing_.focus.node, &root);
  const Override with_class_types(class_types_, class_types);
  const THook after_section =
      listing_.report.Report().OnAfterSection.Hook([this](int section) { DoAfterSection(section); });
  // One printer serves several companies, so the walk's state starts afresh here. last_employee_
  // may stay, because its key holds the company.
  repeats_caption_ = false;
  nodes_done_ = 0;
  node_count_ = totals.NodeCount();
  // The extra step is for the company total, which is counted below.
  listing_.report.RepShowProgress(0, node_count_ + 1);

  // Without breaks the root is printed as a node of its own; otherwise the walk begins at its
  // children.
  if (root.children.empty()) {
    PrintNode(root, false);
  } else {
    PrintCompanyCaptionAbove(root);
    ImprimirRel(root);
  }
  if (options_.ListsTotals() && options_.VerificaTotalizar(root.level_name)) {
    PrintCompanyTotal();
    CountNode();
  }
}

// Repeats the node's caption under the page header. The section that turned the page may be waiting with its own R1.
void CompanyPrinter::DoAfterSection(int section) {
  if (section != kPageHeaderSection || !repeats_caption_) return;
  // Printing the caption uses R1 as well. Without saving and restoring it, the section that waits
  // would print the caption in place of its own text.
  const std::string waiting = listing_.report.RepParam("R1");
  listing_.PrintLine(listing_.focus.node->caption);
  listing_.ImprimirEspaco();
  listing_.report.SetValues("R1", waiting);
}

void CompanyPrinter::PrintCaption(const std::string& caption) {
  listing_.PrintLine(caption);
  // Set only after printing: if the caption itself turns the page while the flag is false, the
  // hook must not print it a second time.
  repeats_caption_ = true;
}

// The answer is not tested: the listing runs to its end.
void CompanyPrinter::CountNode() { listing_.report.RepShowProgress(++nodes_done_, node_count_ + 1); }

// --- The tree

// The levels of a teacher's detail print no captions, so right below the company it would go unnamed.
void CompanyPrinter::PrintCompanyCaptionAbove(const TotalsNode& parent) {
  if (options_.by_class_type && options_.tree == TotalsBreak::kCompany && options_.kind != ListingKind::kTotals) {
    PrintCaption(parent.caption);
  }
}

void CompanyPrinter::ImprimirRel(const TotalsNode& parent) {
  // The class types lie deepest and the employees one level above. With levels group 1, employee 2
  // and class type 3, LevelCount is 3 and this gives 2.
  const int employee_level = listing_.totals->LevelCount() - 1;
  const TotalsNode* last_employee = nullptr;
  for (const TotalsNode* child : parent.children) {
    // The last employee has to be known before the printing starts, since the group's totals by
    // class type follow that child. Without a second tree none is marked.
    if (class_types_ && child->level == employee_level) last_employee = child;
  }
  for (const TotalsNode* child : parent.children) PrintNode(*child, child == last_employee);
}

void CompanyPrinter::PrintNode(const TotalsNode& node, bool ends_employees) {
  const Override on_node(listing_.focus.node, &node);
  // Cleared before the caption, or a page turned at this point would show a caption that this node
  // has not printed yet.
  repeats_caption_ = false;
  if (HasCaption(node)) PrintCaption(node.caption);
  // In a listing without employees the contents are not called at all, so payments to others are
  // not detailed there either.
  const bool printed_detail = options_.ListsEmployees() && PrintContents(node);
  ImprimirRel(node);

  if (options_.ListsTotals()) {
    // These totals belong to the parent group and take the place of the last employee's own total.
    if (ends_employees) PrintClassTypeTotals(*node.parent);
    if (printed_detail) {
      listing_.report.RepEndOfPage(StrToBool(listing_.report.RepParam("pQuebraPaginaAnalitSint")) &&
                                   options_.tree != TotalsBreak::kClassType);
    }
    if (!ends_employees && IsTotalled(node)) PrintGroupTotal();
  }
  FinishNode(node);
}

bool CompanyPrinter::HasCaption(const TotalsNode& node) {
  if (!hours_.VerificarTipoAula(node)) return false;
  if (node.level_name == "ClassifOrgan" && node.unit.empty()) return false;  // Only its total names it.
  // The walk skips these captions because PrintClassTypeOfEmployee prints the class type itself,
  // below the employee's header.
  if (options_.by_class_type && (Pos(kClassTypeLabel, node.caption) > 0 || Pos(kEmployeeLabel, node.caption) > 0)) {
    return false;
  }
  // A listing of totals alone shows a caption only where a total will follow.
  return options_.kind != ListingKind::kTotals || IsTotalled(node);
}

bool CompanyPrinter::IsTotalled(const TotalsNode& node) const {
  return node.level > 0 && options_.VerificaTotalizar(node.level_name);
}

void CompanyPrinter::FinishNode(const TotalsNode& node) {
  // The break is recognised by a word in the caption: with a break by establishment, a caption
  // that contains "Filial" ends the page.
  listing_.report.RepEndOfPage(Pos(PageBreakLabel(options_.page_break), node.caption) > 0);
  CountNode();
}

// After a group's employees, its totals by class type; these print whether or not the user totals that level.
void CompanyPrinter::PrintClassTypeTotals(const TotalsNode& group) {
  // The two trees are matched by the group's key; a group that the second one lacks gets no such
  // totals.
  const TotalsNode* same_group = class_types_->FindNode(group.key);
  if (!same_group) return;
  // Totals and focus must move together, as the figures are evaluated on the tree to which the
  // node belongs.
  const Override on_class_types(listing_.totals, class_types_);
  const Override on_group(listing_.focus.node, same_group);
  PrintCompanyCaptionAbove(*same_group);
  for (const TotalsNode* class_type : same_group->children) {
    // This tree has no employee level, so its class types lie at LevelCount itself: group 1 and
    // class type 2 give 2.
    if (class_type->level != class_types_->LevelCount()) continue;
    const Override on_class_type(listing_.focus.node, class_type);
    repeats_caption_ = false;
    PrintGroupTotal();
    FinishNode(*class_type);
  }
}

// --- What lies in a node. These answer whether they printed a block with a title of the node's own.

bool CompanyPrinter::PrintContents(const TotalsNode& node) {
  // The three results are stored first because all three must print; joined directly by ||, the
  // first true would skip the rest.
  const bool employees = PrintEmployees(node);
  const bool workers = ImprimirPagtoAutonomos(listing_);
  const bool companies = ImprimirPagtoOutrasEmpresas(listing_);
  if (!node.employees.empty()) listing_.ImprimirSeparador();
  return employees || workers || companies;
}

bool CompanyPrinter::PrintEmployees(const TotalsNode& node) {
  bool titled = false;
  for (const TotalsEmployee* employee : node.employees) {
    // Skipped before the title, so a node whose employees are all left out prints none.
    if (employee_.IgnorarFuncionario(*employee) || hours_.ProfessorSemHoras(*employee)) continue;
    const Override on_employee(listing_.focus.employee, employee);
    if (options_.by_class_type) {
      // This path leaves titled false, so the caller's page end after the detail then depends on
      // the payments alone.
      PrintClassTypeOfEmployee(node);
    } else {
      if (!std::exchange(titled, true)) PrintContractsTitle();
      PrintEmployee();
    }
  }
  return titled;
}

void CompanyPrinter::PrintContractsTitle() {
  employee_.AjustarPaginaFuncionario();
  listing_.ImprimirSeparador();
  listing_.ImprimirTitulo("Analítico Contratos", Underline::kYes);
}

void CompanyPrinter::PrintEmployee() {
  employee_.AjustarPaginaFuncionario();
  employee_.ImprimirCabecalhoEmpregado();
  employee_.PrintCalculation();
  ImprimirDadosAdicionais(listing_);
}

// The header prints once, before the first of the employee's class types.
void CompanyPrinter::PrintClassTypeOfEmployee(const TotalsNode& node) {
  // last_employee_ is empty only until the first employee is printed this way, so the title
  // appears once for this printer.
  if (!last_employee_) PrintContractsTitle();
  employee_.AjustarPaginaFuncionario();
  const std::pair key(listing_.company, listing_.focus.employee->contract);
  // An employee with three class types comes here three times: the header and the additional data
  // print the first time, the caption and the calculation all three times. The same contract must
  // therefore come in succession.
  if (std::exchange(last_employee_, key) != key) {
    employee_.ImprimirCabecalhoEmpregado();
    ImprimirDadosAdicionais(listing_);
  }
  PrintCaption(node.caption);
  employee_.PrintCalculation();
}

// --- Totals of the node in focus

// A group without employees has none at the deepest level of the break; above it, one of zeros.
bool CompanyPrinter::HasContractSummary() const {
  if (!options_.shows.employees) return false;
  const TotalsNode& node = *listing_.focus.node;
  if (node.scope.employees.empty()) {
    // With the break's value less one at 2 and three levels in the totals, an empty group at level
    // 1 gets a summary and one at level 2 does not.
    return node.level < std::min(static_cast<int>(options_.tree) - 1, listing_.totals->LevelCount());
  }
  const auto ignored = [this](const TotalsEmployee* employee) { return employee_.IgnorarFuncionario(*employee); };
  // A group whose employees are all ignored has no summary either.
  return !std::ranges::all_of(node.scope.employees, ignored);
}

void CompanyPrinter::ImprimirResumoContrato() {
  if (!HasContractSummary()) return;
  listing_.KeepTogether({{kTitle, 3}});
  listing_.ImprimirTitulo("Resumo Contrato", Underline::kYes);
  events_.PrintSummary();
  listing_.ImprimirSeparador();
  ImprimirTotaisContrato(listing_);
  listing_.ImprimirSeparador();
  ImprimirBasesContrato(listing_);
  listing_.ImprimirSeparador();
  listing_.ImprimirDetalhe(kContractSummary);
  listing_.ImprimirEspaco();
}

PaymentContributions CompanyPrinter::PrintPaySummaries(const std::string& caption) {
  listing_.PrintLine(caption);
  listing_.ImprimirSeparador();
  ImprimirResumoContrato();
  // The braces evaluate from left to right, so the workers' summary prints before that of the
  // other companies.
  return {.workers = ImprimirResumoAutonomos(listing_), .other_companies = ImprimirResumoOutrasEmpresas(listing_)};
}

void CompanyPrinter::PrintGroupTotal() {
  // Must come first: it prints the payment summaries and returns the contributions that the INSS
  // summary needs.
  const PaymentContributions payments = PrintPaySummaries("Total " + listing_.focus.node->caption);
  listing_.KeepTogether({{kInssSummary}});
  listing_.ImprimirTitulo("Resumos Gerais da Folha", Underline::kNo);
  listing_.ImprimirEspaco();
  ImprimirResumoINSS(listing_, payments);
  ImprimirResumoTipoContrato(listing_);
  ImprimirResumoSituacao(listing_);
  gps_.PrintGroup();
  ImprimirResumoFGTS(listing_);
  ImprimirResumoIRRF(listing_);
  if (options_.tree == TotalsBreak::kUnit) gps_.PrintOwnOfUnit();
  ImprimirResumoPIS(listing_);
  ImprimirResumoImpostosSindicais(listing_);
}

void CompanyPrinter::PrintCompanyTotal() {
  // The argument is evaluated before the call, so the caption and the pay summaries still print
  // ahead of the INSS summary.
  ImprimirResumoINSS(listing_, PrintPaySummaries("Total Empresa: " + listing_.focus.node->caption));
  ImprimirResumoTipoContrato(listing_);
  ImprimirResumoSituacao(listing_);
  gps_.PrintCompany();
  ImprimirResumoFGTS(listing_);
  ImprimirResumoIRRF(listing_);
  ImprimirResumoSindical(listing_);
  ImprimirResumoPIS(listing_);
  ImprimirResumoImpostosSindicais(listing_);
  if (options_.bracket_tables) {
    ImprimirFaixasINSS(listing_);
    ImprimirFaixasIRRF(listing_);
  }
}
