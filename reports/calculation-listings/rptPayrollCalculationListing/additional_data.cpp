/*
 * Builds an employee's block of additional data from numbered formulas and from two row sets of
 * charges. Print runs the chosen kinds in a fixed order, and a kind first gathers its texts or
 * rows and leaves without output when they hold nothing to show. The block's title is printed by
 * the first kind that has something; title_printed_ carries that to the later kinds and decides on
 * the closing space. The health plan and pension tables share ChargeOf, PrintCharge and
 * PrintChargesTotal, which keep the month's payroll apart from vacation.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/additional_data.h"

#include "host/payrollbaselib/dictionary.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/charges.h"

namespace {

// What was charged in the month's payroll, and the period's share of what a vacation receipt charged.
struct Charge {
  // ChargeOf fills just one of the two for a row; both are filled only by adding rows up.
  double monthly = 0;
  double vacation = 0;

  void operator+=(const Charge& other) {
    monthly += other.monthly;
    vacation += other.vacation;
  }
};

// The items that are not empty, with the separator between them.
std::string JoinItems(std::vector<std::string> items, std::string_view separator) {
  // Empty items go before joining, or their separators would remain: "A", "" and "B" give "A", one
  // separator, "B".
  std::erase(items, "");
  return Join(items, separator);
}

// Once the line has begun every item is followed by two blanks, also one that is empty.
std::string JoinTerminationItems(std::initializer_list<std::string> items, const std::string& last) {
  std::string line;
  for (const std::string& item : items) {
    line += item;
    // Blanks are added by the state of the line, not of the item: "", "A", "" with last "B" gives
    // "A", four blanks, "B", while leading empty items add nothing.
    if (!line.empty()) line += "  ";
  }
  return line + last;
}

class AdditionalData {
 public:
  // Dereferences the employee in focus, so one must be set before this is built.
  explicit AdditionalData(const Listing& listing) : listing_(listing), employee_(*listing.focus.employee) {}

  void Print();

 private:
  // The caption and the formula's text; empty when that is blank, or, for a count, not above 0.
  std::string Item(std::string_view caption, std::string_view formula) const;
  std::string CountItem(std::string_view caption, std::string_view formula) const;
  void ImprimirTituloAdicionais();
  void PrintLine(const std::string& line);

  void ImprimirAdicionalFerias();
  void ImprimirAdicionalRescisao();
  void ImprimirAdicionalExperiencia();
  void PrintProvision(std::string_view title, int first_total);
  void ImprimirPlanoSaude();
  void ImprimirPensaoJudicial();
  Charge ChargeOf(const TDataSet& row, bool of_vacation) const;
  void PrintCharge(std::string_view name, std::string_view detail, const Charge& charge, bool with_sum) const;
  void PrintChargesTotal(const Charge& total) const;

  const Listing& listing_;
  const TotalsEmployee& employee_;
  bool title_printed_ = false;
};

void AdditionalData::Print() {
  const Options& options = listing_.options;
  if (options.WantsAdditional("FER")) ImprimirAdicionalFerias();
  if (options.WantsAdditional("RES")) ImprimirAdicionalRescisao();
  if (options.WantsAdditional("AFA")) PrintLine(Item("Período Afastamento: ", "pyx(20)"));
  if (options.WantsAdditional("EXP")) ImprimirAdicionalExperiencia();
  // Directors earn neither vacation nor a 13th salary.
  if (options.WantsAdditional("PRO") && !employee_.director) {
    PrintProvision("Provisão Férias    ", 120);
    PrintProvision("Provisão 13º        ", 124);
  }
  if (options.WantsAdditional("PSA")) ImprimirPlanoSaude();
  if (options.WantsAdditional("PJU")) ImprimirPensaoJudicial();
  // The closing space belongs to the block, so it is left out when no kind printed the title.
  if (title_printed_) listing_.ImprimirEspaco();
}

std::string AdditionalData::Item(std::string_view caption, std::string_view formula) const {
  const std::string text = listing_.Text(formula);
  return IsBlank(text) ? "" : std::string(caption) + text;
}

std::string AdditionalData::CountItem(std::string_view caption, std::string_view formula) const {
  // The number decides and the text is what prints, so the formula is evaluated a second time by
  // Item.
  return listing_.Value(formula) > 0 ? Item(caption, formula) : "";
}

void AdditionalData::ImprimirTituloAdicionais() {
  // Tests and sets the flag in one step: the first call finds false and prints, later ones return
  // here.
  if (std::exchange(title_printed_, true)) return;
  // Asks for the title and a caption line together, so that the title is not left alone at the
  // foot of a page. The two tables ask for more before they call this.
  listing_.RequireRoom({{kCaptionLine}, {kLeftTitle}});
  listing_.PrintLeftTitle("Dados Adicionais");
}

void AdditionalData::PrintLine(const std::string& line) {
  // The blank test must come before the title, or an employee without data would get a title with
  // nothing below it.
  if (IsBlank(line)) return;
  ImprimirTituloAdicionais();
  listing_.PrintLine(line);
}

void AdditionalData::ImprimirAdicionalFerias() {
  constexpr std::string_view kGap = "    ";
  // The days of rest and the days sold decide below which dates appear, whatever text the date
  // formulas hold.
  const bool rests = listing_.Value("pyx(71)") > 0;
  const bool sells_days = listing_.Value("pyx(72)") > 0;
  PrintLine(JoinItems({Item("Período Aquisitivo Férias: ", "pyx(70)"), Item("Dias Férias: ", "pyx(71)"),
                       CountItem("Dias Abono: ", "pyx(72)")},
                      kGap));
  PrintLine(JoinItems(
      {rests ? Item("Período Gozo Férias: ", "pyx(73)") : "",
       sells_days ? Item("Data Abono Pecuniário: ", "pyx(74)") : "", Item("Data Pagamento das Férias: ", "pyx(75)")},
      kGap));
  // The return date is shown only when no days were sold.
  if (!sells_days) PrintLine(Item("Data Retorno ao Trabalho: ", "pyx(76)"));
}

void AdditionalData::ImprimirAdicionalRescisao() {
  std::string cause = CountItem("Causa: ", "pyx(52)");
  // The description is added only to a cause that has a code, as its " - " would otherwise open
  // the item. A blank description leaves the code alone.
  if (!cause.empty()) cause += Item(" - ", "pyx(53)");
  PrintLine(JoinTerminationItems(
      {Item("Data Demissão: ", "pyx(50)"), cause, Item("Complementar: ", "pyx(51)"), Item("Data Aviso: ", "pyx(54)")},
      CountItem("Dias Saldo: ", "pyx(56)")));

  std::string notice_days = CountItem("Dias Aviso Indenizado: ", "pyx(57)");
  // The two counts exclude each other on the line: pyx(58) is looked at only when pyx(57) gave no
  // item.
  if (notice_days.empty()) notice_days = CountItem("Dias Aviso Reavido: ", "pyx(58)");
  PrintLine(JoinTerminationItems({Item("Tipo Aviso: ", "pyx(55)")}, notice_days));
}

// Only a probation that ends in the period is of interest.
void AdditionalData::ImprimirAdicionalExperiencia() {
  // Text that is not a number counts as 0 days, and with both at 0 the start date is not even
  // read.
  const int days = StrToIntDef(listing_.Text("pyx(11)"), 0);
  const int extension = StrToIntDef(listing_.Text("pyx(12)"), 0);
  if (days == 0 && extension == 0) return;
  // The first day counts, hence the minus 1: a start on 1 March with 45 days ends on 14 April, and
  // an extension of 45 more ends on 29 May. Without a first term, the extension counts from the
  // start itself: 30 days from 1 March end on 30 March.
  const TDateTime end = StrToDateDef(listing_.Text("pyx(3)"), kMinDate) + (days - 1);
  const TDateTime extended_end = end + extension;
  const auto in_period = [&](TDateTime day) {
    return day >= listing_.period.first_day && day <= listing_.period.last_day;
  };
  // One end inside the period is enough, and then both terms are printed: for April, 14 April
  // qualifies and 29 May is shown beside it.
  if (!in_period(end) && !in_period(extended_end)) return;

  std::string line;
  if (days != 0) line = Format("Contrato Experiência: %s (%d Dias)      ", DateToStr(end), days);
  if (extension != 0) line += Format("Prorrogação Experiência: %s (%d Dias)", DateToStr(extended_end), extension);
  PrintLine(line);
}

// The month's amount and its INSS, FGTS and PIS are four totals in a row.
void AdditionalData::PrintProvision(std::string_view title, int first_total) {
  std::array<double, 4> amounts;
  // The increment walks the four formulas: a first total of 120 reads 120, 121, 122 and 123.
  for (double& amount : amounts) amount = listing_.Value(Format("pyx(%d)", first_total++));
  // A single positive amount is enough to print all four, the zeros included.
  if (std::ranges::max(amounts) <= 0) return;
  PrintLine(
      Format("%sMês: %n    INSS: %n    FGTS: %n    PIS: %n", title, amounts[0], amounts[1], amounts[2], amounts[3]));
}

Charge AdditionalData::ChargeOf(const TDataSet& row, bool of_vacation) const {
  const double value = row["Valor"].AsFloat();
  if (!of_vacation) return {.monthly = value};
  const TControleFerias vacation = VacationOf(row);
  const double days_in_period = vacation.DiasNoPeriodo(listing_.period.first_day, listing_.period.last_day);
  // The receipt's value is spread evenly over its vacation days: 3000 for 30 days, 12 of them in
  // the period, gives 100 * 12 = 1200.
  return {.vacation = Dividir(value, vacation.TotalDias()) * days_in_period};
}

void AdditionalData::PrintCharge(std::string_view name, std::string_view detail, const Charge& charge,
                                 bool with_sum) const {
  // Without the sum the last column is passed as an empty text, so that the line still has its
  // five fields.
  listing_.PrintFields(kChargeLine, {name, detail, FormatAmount(charge.monthly), FormatAmount(charge.vacation),
                                     with_sum ? FormatAmount(charge.monthly + charge.vacation) : ""});
}

void AdditionalData::PrintChargesTotal(const Charge& total) const {
  listing_.Print(kSpace);
  PrintCharge("Total", "", total, true);
  listing_.Print(kSeparator);
}

void AdditionalData::ImprimirPlanoSaude() {
  TDataSet& charges = listing_.totals->HealthPlanCharges(employee_);
  if (charges.IsEmpty()) return;
  // Asks at once for the title, the headings and the first lines, and does so before the title is
  // printed, so that the table does not begin at the foot of a page.
  listing_.RequireRoom({{kCaptionLine}, {kLeftTitle}, {kSeparator, 3}, {kNoteLine}, {kChargeLine, 4}, {kSpace}});
  ImprimirTituloAdicionais();
  listing_.Print(kSeparator);
  listing_.PrintFields(kNoteLine, {"Plano de Saúde"});

  Charge total;
  int previous_operator = 0;
  for (const auto& row : charges.Rows()) {
    const int plan_operator = row["CodigoOutEmp"].AsInteger();
    // 0 means that no operator was headed yet, so the first row gets a heading even if its own
    // code is 0. The rows must come grouped by operator, as one that came back later would be
    // headed again.
    if (plan_operator != previous_operator || previous_operator == 0) {
      const std::string name = Format("%.3d-%s", plan_operator, row["NomeOutEmp"].AsString());
      listing_.Print(kSeparator);
      // Only the first heading names the columns; later operators print just their name, with the
      // code padded to three digits, such as 007.
      if (previous_operator == 0) {
        listing_.PrintFields(kChargeLine, {name, "Tipo Despesa", "Mensal", "Férias", "Total"});
      } else {
        listing_.PrintFields(kChargeLine, {name, "", "", "", ""});
      }
      listing_.Print(kSpace);
    }
    previous_operator = plan_operator;
    // A row counts as vacation only with a vacation start and no Complementar; otherwise its whole
    // value goes to the month.
    const Charge charge = ChargeOf(row, !row["DataInicialFerias"].IsNull() && row["Complementar"].IsNull());
    PrintCharge(row["NomeBenef"].AsString(), PegarDescricaoTipoDespesa(row["TipoDespesa"].AsInteger()), charge, true);
    total += charge;
  }
  PrintChargesTotal(total);
}

void AdditionalData::ImprimirPensaoJudicial() {
  TDataSet& pensions = listing_.totals->PensionCharges(employee_);
  if (pensions.IsEmpty()) return;
  listing_.RequireRoom({{kCaptionLine}, {kLeftTitle}, {kNoteLine}, {kSeparator, 3}, {kChargeLine, 3}, {kSpace}});
  ImprimirTituloAdicionais();
  listing_.PrintFields(kNoteLine, {"Pensão Judicial"});
  listing_.Print(kSeparator);
  listing_.PrintFields(kChargeLine, {"Beneficiário", "Percentual", "Mensal", "Férias", "Total"});
  listing_.Print(kSpace);

  Charge total;
  Charge of_beneficiary;
  for (const auto& row : pensions.Rows()) {
    // Rows gather here until the name changes, so a month's 300 and a vacation share of 100 for
    // one beneficiary make one line. This needs rows of the same name to be adjacent.
    of_beneficiary += ChargeOf(row, row["CodigoEstrut"].AsString() == kVacationPension);
    const TField name = row["NomeBenef"];
    // The last row is tested first: it has no next value to compare, and its beneficiary must
    // still be printed.
    if (!row.IsLastRow() && name.NextValue() == name.Value()) continue;
    PrintCharge(name.AsString(), PensionRateText(row), of_beneficiary, false);
    // Adds the beneficiary to the total and resets the sum in one step; otherwise the next line
    // would include this one's amounts.
    total += std::exchange(of_beneficiary, {});
  }
  PrintChargesTotal(total);
}

}  // namespace

// A new object for each call starts with title_printed_ false, so one employee's title does not
// suppress the next one's.
void ImprimirDadosAdicionais(const Listing& listing) { AdditionalData(listing).Print(); }
