/*
 * Prints two tables for the node in focus, one by contract type and one by situation. Both fill
 * the same row of eleven labels through Cells, so the position in the array decides the column,
 * not the label's name. Each table asks the node which types or situations it has, prints nothing
 * if there are none, and otherwise goes through StartTable, PrintCells and EndTable. Their totals
 * differ in origin: contract types evaluate the formulas again without a type, while situations
 * add up the figures read.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/staff_summaries.h"

namespace {

// Both tables print in these columns, which are named after the first.
constexpr std::array kColumns = {"etiResumoDescr",    "etiResumoQtd",      "etiResumoProventos", "etiResumoDescontos",
                                 "etiResumoLiquido",  "etiResumoBaseINSS", "etiResumoBaseGFIP",  "etiResumoBaseGRRF",
                                 "etiResumoBaseIRRF", "etiResumoBasePIS",  "etiResumoValorPIS"};

using Cells = std::array<std::string, kColumns.size()>;

// Every label is written on each line, so a table with fewer columns blanks the remaining ones.
void PrintCells(const Listing& listing, const Cells& cells) {
  for (std::size_t column = 0; column < kColumns.size(); ++column) listing.Caption(kColumns[column], cells[column]);
  listing.Print(kSummaryLine);
}

void StartTable(const Listing& listing, std::string_view title, const Cells& headings) {
  listing.KeepTogether({{kSummaryLine, 3}});
  listing.ImprimirTitulo(title, Underline::kYes);
  PrintCells(listing, headings);
}

void EndTable(const Listing& listing, const Cells& totals) {
  listing.ImprimirSeparador();
  PrintCells(listing, totals);
  listing.ImprimirEspaco();
}

// `qualifiers` goes into each total: ";1;4" for contract type 4, or nothing for all.
Cells ContractTypeCells(const Listing& listing, std::string name, const std::string& qualifiers) {
  // The qualifiers go before each closing parenthesis, so sums work too: for type 4,
  // "pyx(161)+pyx(185)" becomes "pyx(161;1;4)+pyx(185;1;4)".
  const auto text = [&](std::string_view formula) { return listing.Text(Replace(formula, ")", qualifiers + ")")); };
  return {std::move(name),           text("pyx(170)"),          text("pyx(150)"),
          text("pyx(152)"),          text("pyx(153)"),          text("pyx(158)+pyx(159)+pyx(160)"),
          text("pyx(161)+pyx(185)"), text("pyx(163)+pyx(187)"), text("pyx(154)"),
          text("pyx(165)"),          text("pyx(166)")};
}

struct SituationFigures {
  double earnings = 0;
  double deductions = 0;
  double information = 0;
  double other_earnings = 0;
  double other_deductions = 0;
  double workers = 0;

  // The information and the other earnings and deductions are shown in the table but do not enter
  // the net.
  double Net() const { return earnings - deductions; }
  bool IsEmpty() const {
    // The net is added because opposite signs can cancel out: earnings of 50 and deductions of -50
    // sum to 0, but their net of 100 keeps the row. A row with workers and no amounts is kept as
    // well.
    const double amounts = earnings + deductions + information + other_earnings + other_deductions + std::abs(Net());
    return workers <= 0 && RoundValor(amounts) == 0;
  }
  void operator+=(const SituationFigures& other) {
    earnings += other.earnings;
    deductions += other.deductions;
    information += other.information;
    other_earnings += other.other_earnings;
    other_deductions += other.other_deductions;
    workers += other.workers;
  }
};

SituationFigures ReadSituation(const Listing& listing, int situation) {
  // For situation 7, total 401 is read as "pyx(401;7)".
  const auto value = [&](int total) { return listing.Value(Format("pyx(%d;%d)", total, situation)); };
  return {.earnings = value(401) + value(402),
          .deductions = value(403),
          .information = value(404),
          .other_earnings = value(405),
          .other_deductions = value(406),
          .workers = value(407)};
}

// The order follows this table's headings, so the net lands in etiResumoBaseGRRF and the number of
// workers in etiResumoBaseIRRF. The last two cells stay empty.
Cells SituationCells(std::string name, const SituationFigures& figures) {
  return {std::move(name),
          "",
          FormatAmount(figures.earnings),
          FormatAmount(figures.deductions),
          FormatAmount(figures.information),
          FormatAmount(figures.other_earnings),
          FormatAmount(figures.other_deductions),
          FormatAmount(figures.Net()),
          FloatToStr(figures.workers)};
}

}  // namespace

void ImprimirResumoTipoContrato(const Listing& listing) {
  const std::vector<int> types = TnPyxDPListarPyxTotal::ContractTypes(*listing.focus.node);
  if (types.empty()) return;
  StartTable(listing, "Resumo por Tipo de Contrato",
             {"Tipo Contrato", "Qtd", "Proventos", "Descontos", "Líquido", "Base INSS", "Base GFIP", "Base GRRF",
              "Base IRRF", "Base PIS", "Valor PIS"});
  TTableRecord record("TipoContrato");
  for (const int type : types) {
    // The result is not tested: a type without a record still gets its row, since its amounts are
    // part of the totals below.
    record.Read({type});
    const std::string name = Format("%d - %s", type, record["DescrTipoContr"].AsString());
    PrintCells(listing, ContractTypeCells(listing, name, Format(";1;%d", type)));
  }
  EndTable(listing, ContractTypeCells(listing, "Totais", ""));
}

void ImprimirResumoSituacao(const Listing& listing) {
  const std::vector<int> situations = TnPyxDPListarPyxTotal::Situations(*listing.focus.node);
  // Back pay was earned in other months, about which today's situation says nothing.
  if (situations.empty() || listing.options.agreement != 0) return;
  StartTable(
      listing, "Resumo por Tipo de Situação",
      {"Situação", "", "Proventos", "Descontos", "Outros", "Outr. Prov.", "Outr. Desc.", "Líquido", "Qtde. Trab."});
  TTableRecord record("Situacao");
  SituationFigures total;
  for (const int situation : situations) {
    // A situation without a record is left out of both the rows and the total.
    if (!record.Read({situation})) continue;
    const SituationFigures figures = ReadSituation(listing, situation);
    // Added before the test for an empty row, so amounts too small to print a row still count in
    // the total.
    total += figures;
    if (figures.IsEmpty()) continue;
    PrintCells(listing, SituationCells(Format("%d - %s", situation, record["DescrSit"].AsString()), figures));
  }
  EndTable(listing, SituationCells("Totais", total));
}
