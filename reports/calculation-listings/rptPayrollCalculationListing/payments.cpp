/*
 * Prints payments to self-employed workers and to other companies, either one by one for each
 * payee or as a single line of sums. Both kinds run through the same functions, and a constant
 * PaymentTable says which sections, labels and formulas to use. The detailed path puts each payee,
 * then each of its payments, into the listing's focus while their lines print. The summary path
 * needs only the node in focus and prints nothing when its sums come to zero.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/payments.h"

namespace {

// A column of a payment line. One without sums describes the single payment, and a summary leaves it out.
struct PaymentColumn {
  // The label to write to, used alike for the heading and for the sums, which keeps them in one
  // column.
  std::string_view label;
  std::string_view heading;
  std::string_view payee_sum;
  std::string_view scope_sum;
};

struct PaymentTable {
  std::string_view title;
  std::string_view summary_title;
  int header_section;
  int line_section;
  std::span<const PaymentColumn> columns;  // The first also carries the word "Total".
};

// The first column must stay without sums, because PrintSums puts its caption there.
constexpr PaymentColumn kWorkerColumns[] = {
    {"pyx(250)", "Seq"},
    {"pyx(251)", "Valor Bruto", "pyx(262)", "pyx(269)"},
    {"pyx(252)", "Descontos", "pyx(263)", "pyx(270)"},
    {"pyx(253)", "Líquidos", "pyx(264)", "pyx(271)"},
    {"pyx(254)", "Base GPS", "pyx(265)", "pyx(272)"},
    {"pyx(255)", "Data"},
    {"pyx(256)", "Valor IRRF", "pyx(266)", "pyx(273)"},
    {"pyx(257)", "Contrib.Terc", "pyx(267)", "pyx(274)"},
    {"pyx(298)", "Acres RAT", "pyx(299)", "pyx(298)"},
    {"pyx(258)", "Origem GPS"},
    {"pyx(259)", "% GPS"},
    {"pyx(260)", "Valor INSS", "pyx(268)", "pyx(275)"},
    {"pyx(261)", "Cod.GPS"},
    {"pyx(465)", "INSS Empresa", "pyx(466)", "pyx(467)"},
};

constexpr PaymentColumn kCompanyColumns[] = {
    {"pyx(285)", "Seq"},
    {"pyx(286)", "Nº Dcto"},
    {"pyx(287)", "Valor Bruto", "pyx(291)", "pyx(294)"},
    {"pyx(288)", "Base Cálculo INSS", "pyx(292)", "pyx(295)"},
    {"pyx(289)", "Valor GPS", "pyx(293)", "pyx(296)"},
    {"pyx(290)", "Origem GPS"},
};

constexpr PaymentTable kWorkers{"Analítico Pagamentos a Autônomos", "Resumo Pagamento a Autônomos", kWorkerHeader,
                                kWorkerPayment, kWorkerColumns};
constexpr PaymentTable kCompanies{"Analítico Pagamentos a Outras Empresas", "Resumo Pagamento a Outras Empresas",
                                  kCompanyHeader, kCompanyPayment, kCompanyColumns};

void PrintHeadings(const Listing& listing, const PaymentTable& table, bool detailed) {
  listing.ImprimirSeparador();
  for (const PaymentColumn& column : table.columns) {
    // In a summary, columns without a sum get an empty heading: "Seq" and "Data" disappear, while
    // "Valor Bruto" stays.
    listing.Caption(column.label, detailed || !column.scope_sum.empty() ? column.heading : "");
  }
  listing.Print(table.line_section);
  listing.ImprimirSeparador();
}

// The member pointer selects which formula of each column is evaluated: payee_sum below a payee's
// payments, scope_sum in a summary.
void PrintSums(const Listing& listing, const PaymentTable& table, std::string_view caption,
               std::string_view PaymentColumn::*sum) {
  for (const PaymentColumn& column : table.columns) listing.Caption(column.label, listing.Text(column.*sum));
  // Must follow the loop, which also writes to the first label and would otherwise overwrite the
  // caption.
  listing.Caption(table.columns.front().label, caption);
  listing.Print(table.line_section);
  listing.ImprimirEspaco();
}

void PrintPayee(Listing& listing, const PaymentTable& table, const TotalsPayee& payee) {
  // Stays alive to the end of the function, so the payee is still in focus when its sums are
  // evaluated. The override for a payment lasts for one line only.
  const Override on_payee(listing.focus.payee, &payee);
  listing.ImprimirDetalhe(table.header_section);
  listing.ImprimirSeparador();
  for (const int payment : payee.payments) {
    const Override on_payment(listing.focus.payment, payment);
    listing.ImprimirDetalhe(table.line_section);
  }
  listing.ImprimirSeparador();
  PrintSums(listing, table, "Total", &PaymentColumn::payee_sum);
}

bool PrintPayees(Listing& listing, const PaymentTable& table, std::span<const TotalsPayee> payees) {
  if (payees.empty()) return false;
  listing.KeepTogether({{kTitle, 3}});
  listing.ImprimirSeparador();
  listing.ImprimirTitulo(table.title, Underline::kNo);
  PrintHeadings(listing, table, true);
  for (const TotalsPayee& payee : payees) PrintPayee(listing, table, payee);
  return true;
}

void PrintSummary(const Listing& listing, const PaymentTable& table) {
  // Serves only as a test for something to print, since it adds unlike columns. Gross 1000,
  // deductions 110 and net 890 already give 2000, so the table appears.
  double sum = 0;
  for (const PaymentColumn& column : table.columns) {
    if (!column.scope_sum.empty()) sum += listing.Value(column.scope_sum);
  }
  if (RoundValor(sum) == 0) return;
  listing.ImprimirTitulo(table.summary_title, Underline::kNo);
  PrintHeadings(listing, table, false);
  PrintSums(listing, table, "Totais", &PaymentColumn::scope_sum);
}

}  // namespace

bool ImprimirPagtoAutonomos(Listing& listing) { return PrintPayees(listing, kWorkers, listing.focus.node->workers); }

bool ImprimirPagtoOutrasEmpresas(Listing& listing) {
  return PrintPayees(listing, kCompanies, listing.focus.node->other_companies);
}

// The value is returned even if the summary was left out. It is the same formula that the "INSS
// Empresa" column sums over the scope.
double ImprimirResumoAutonomos(const Listing& listing) {
  PrintSummary(listing, kWorkers);
  return listing.Value("pyx(467)");
}

// The INSS returned here is the scope sum of the "Valor GPS" column.
double ImprimirResumoOutrasEmpresas(const Listing& listing) {
  PrintSummary(listing, kCompanies);
  return listing.Value("pyx(296)");
}
