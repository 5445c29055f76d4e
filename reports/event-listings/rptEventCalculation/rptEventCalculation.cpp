// The calculation listing by event: each employee's calculated events with the employee's totals, and for each company,
// establishment, accounting place or unit (and on request the employees' situation) the events, the employees by
// situation, the social-security, provision and income-tax figures, and the payments to self-employed workers and to
// other companies in the month.
#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/payrollbaselib/income_tax.h"
#include "reports/common/currency.h"
#include "reports/common/level_walk.h"
#include "reports/event-listings/event-calculation/employee_events.h"
#include "reports/event-listings/event-calculation/listing_levels.h"
#include "reports/event-listings/event-calculation/options.h"
#include "reports/event-listings/event-calculation/side_figures.h"
#include "reports/event-listings/event-calculation/structures.h"
#include "reports/event-listings/rptEventCalculation/payments.h"
#include "reports/event-listings/two-column/two_column_events.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kColumnTitles = 9;
constexpr int kEventLine = 10;
constexpr int kEmployeeTotals = 11;
constexpr int kSeparator = 12;
constexpr int kHalfLine = 13;
constexpr int kTitle = 14;
constexpr int kLevelTotals = 15;
constexpr int kSituationLine = 16;
constexpr int kBlankLine = 18;
constexpr int kCharges = 20;
constexpr int kAfterPayments = 21;

// The numbered figures of an employee, which the levels add up: see the comments of EmployeeFigures.
constexpr int kSlotCount = 55;
using Slots = std::array<double, kSlotCount>;

enum Slot {
  kEarnings = 0,            // total 5021
  kAdvantages = 1,          // total 5022
  kDeductions = 2,          // total 5023
  kNet = 3,                 // total 5020
  kInssPay = 4,             // kInssBase + kVacationInssBase
  kThirteenthInssBase = 5,  // bases of 98.02.04 to 06
  kFgtsBase = 6,
  kThirteenthFgtsBase = 7,
  kIncomeTaxBase = 8,
  kVacationIncomeTaxBase = 9,
  kThirteenthIncomeTaxBase = 10,
  kInssBase = 11,          // the greatest base of 98.02.01 and 03
  kVacationInssBase = 12,  // bases of 98.02.02
  kInformative = 13,       // events of type 4
  kInssWithheld = 14,      // values of 98.02.01 to 06
  kFgts = 15,
  kSalary = 16,
  kFamilyDependants = 17,
  kIncomeTaxDependants = 18,
  kEmployees = 19,
  kCost = 20,
  kProfitSharingBase = 21,
  kInsured = 22,  // the stored INSS sums, from here to kDirectorsPay
  kEmployerPart = 23,
  kFinancialSurcharge = 24,
  kAccident = 25,
  kDirectorsAndSelfEmployed = 26,
  kAccidentExtra = 27,
  kOtherEntities = 28,
  kGuideDeductions = 29,
  kEmployeesPay = 30,
  kDirectorsPay = 31,
  kThirteenthProvision = 32,  // to 35: the provision and its INSS, FGTS and PIS
  kVacationProvision = 36,    // to 39
  kTotal5041 = 40,
  kTotal5043 = 41,
  kTotal5042 = 42,
  kExemption = 49,
  kFap = 50,
  kSelfEmployedContributions = 51,  // from here, the month's payments, written when a level closes
  kOtherCompaniesInss = 52,
  kSelfEmployedEmployerInss = 53,
  kSelfEmployedInss = 54,
};

struct EventTotal {
  int type = 0;
  std::string description;
  double value = 0;
  double reference = 0;  // Only of events whose references are hours.
};

struct Totals {
  std::map<int, EventTotal> events;
  std::map<int, int> situations;  // Employees by situation.
  Slots slots{};
};

class TrptEventCalculation final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  std::vector<int> CriarListaSectionsParaZebrar() const override { return {kEventLine, kHalfLine}; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }
  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void BeforeTotals(const Group& outermost) override {
    first_closing_ = true;
    outermost_closing_ = outermost.number;
  }
  void PrintTotal(const Group& group, const Totals& totals) override;

  void PrintEventLines(Slots& slots, double& procedure18, double& procedure83, double& excluded);
  void PrintEventTotals(const Totals& totals);
  void PrintSituations(const Totals& totals);
  const ListingLevel& KindOf(const Group& group) const { return plan_.kinds[group.number - 1]; }
  std::string Caption(const Group& group) const;
  std::string Description(const Group& group) const;
  bool IsPaymentsLevel(const Group& group) const;
  bool OwnRegistration() const;

  ListingOptions options_;
  ListingPlan plan_;
  Situations situations_;
  std::optional<EmployeeEvents> events_;
  SideFigures side_;
  std::optional<PaymentSummaries> payments_;
  std::optional<TpyxOMascEvento> references_;
  TwoColumnEvents columns_;
  double rate_ = 1;
  TDateTime month_;  // The Compet of the first row, in which the payments are read.
  std::string hour_format_;
  int rows_left_ = 0;
  int outermost_closing_ = 0;
  bool first_closing_ = false;
  bool zebra_off_ = false;
};

void TrptEventCalculation::ImprimirInterno() {
  const THook hook = Report().OnBeforeSection.Hook([this](int section) {
    if (!zebra_off_) Report().ZebrarSection(section);
  });
  zebra_off_ = StrToIntDef(RepParam("pZebrarLinha"), 0) == 1;
  TDataSet& rows = DataSet();
  // The main query holds the chosen payroll only: the period named, and the other companies' of its month and type.
  const std::string period = Trim(RepParam("pCodigoPerCalculo"));
  if (StrToIntDef(period, -1) != StrToIntDef(period, -2)) throw Exception("Período de cálculo inválido: " + period);
  rows.First();
  if (rows.IsEmpty()) return;
  month_ = rows["Compet"].AsDateTime();
  options_ = ReadListingOptions(Params(), {.company = 0, .accounting_place = true});
  events_.emplace(Params());
  references_.emplace();
  payments_.emplace(*this, RepParam("pCodigoEstab"), RepParam("pClassifOrgan"));
  plan_ = PlanListing(rows, options_, situations_, /*company_number=*/2);
  rows_left_ = rows.RecordCount();
  rows.First();
  rate_ = PayrollCurrencyRate(options_.currency, options_.rate_day, rows);
  SetPageHeader(*this, rows);
  SetValues("pInscricaoFederal", RegistrationLine(rows, OwnRegistration()));
  Walk(Report(), rows, plan_.walk);
}

std::string TrptEventCalculation::Caption(const Group& group) const {
  const ListingLevel& kind = KindOf(group);
  switch (kind.kind) {
    case ListingLevelKind::kCompany: return "Empresa: ";
    case ListingLevelKind::kEstablishment: return "Filial: ";
    case ListingLevelKind::kAccountingPlace: return "Local Contábil: ";
    case ListingLevelKind::kSituation: return "Situação: ";
    case ListingLevelKind::kUnit: break;
  }
  return kind.unit_depth == 0 ? "Organograma: " : Format("Organograma[%d]: ", kind.unit_depth);
}

std::string TrptEventCalculation::Description(const Group& group) const {
  if (KindOf(group).kind != ListingLevelKind::kEstablishment) return group.description;
  return group.description + " - CNPJ/CPF: " + Column("InscrFederal").AsString();
}

// Three blanks for each level below the establishment's.
std::string Indent(const ListingLevel& level) { return StringOfChar(' ', std::max(level.number - 3, 0) * 3); }

bool TrptEventCalculation::IsPaymentsLevel(const Group& group) const {
  const ListingLevelKind kind = KindOf(group).kind;
  return kind == ListingLevelKind::kCompany || kind == ListingLevelKind::kEstablishment;
}

// Pages that break by establishment or by unit name the establishment of their rows, others the head office.
bool TrptEventCalculation::OwnRegistration() const {
  return options_.page_break == Innermost::kEstablishment || options_.page_break == Innermost::kUnit;
}

void TrptEventCalculation::PrintHeader(const Group& group) {
  const TDataSet& row = DataSet();
  if (group.level.kind == LevelKind::kCompany) {
    SetPageHeader(*this, row);
    SetValues("pInscricaoFederal", RegistrationLine(row, false));
    return;
  }
  const ListingLevel& level = KindOf(group);
  SetValues("R0", Indent(level) + Caption(group) + group.key + " - " + Description(group));
  SetValues("pInscricaoFederal", RegistrationLine(row, OwnRegistration()));
  // The analytic listing heads only the levels 3 to 5: the establishment, the accounting place, the first unit.
  if (options_.PrintsTotals() || (level.number >= 3 && level.number <= 5)) RepPrintSection(kTitle);
  SetValues("R0", "");
}

void TrptEventCalculation::PrintRow() {
  TDataSet& row = DataSet();
  SetPageHeader(*this, row);
  --rows_left_;
  const int situation = situations_.CodeOf(row);
  for (Totals& totals : OpenTotals()) ++totals.situations[situation];
  SetValues("R0", situations_.Description(situation));
  SetValues("R1", Money(row["ValorSal"].AsFloat(), rate_));

  Slots slots{};
  const bool has_lines = events_->Select(row);
  const Dependants dependants = DependantsOf(events_->Lines());
  SetValues("pDepIR", "00");
  SetValues("pDepSF", "00");
  SetValues("R51", "0,00");
  if (dependants.found) {
    slots[kFamilyDependants] = dependants.family_allowance;
    slots[kIncomeTaxDependants] = dependants.income_tax;
    if (dependants.income_tax > 0) {
      SetValues("pDepIR", FormatFloat("#####", dependants.income_tax));
      SetValues("R51", FormatFloat("#,##0.00",
                                   dependants.income_tax * GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime())));
    }
    if (dependants.family_allowance > 0) SetValues("pDepSF", FormatFloat("#####", dependants.family_allowance));
  }
  const bool printed = (options_.employees_without_events || has_lines) && options_.PrintsEmployees();
  if (printed) {
    const int lines = events_->LineCount(row);
    RepEndOfPage(
        !EngineCanPrintSection({{kEmployeeTotals, 1}, {kEmployeeHeader, 1}, {kSeparator, 1}, {kEventLine, lines}}));
    RepPrintSection(kSeparator);
    RepPrintSection(kEmployeeHeader);
  }
  if (options_.employees_without_events && has_lines && options_.PrintsEmployees()) {
    RepPrintSection(kColumnTitles);
    RepPrintSection(kColumnTitles);
  }
  columns_.Clear();
  double procedure18 = 0, procedure83 = 0, excluded = 0;
  PrintEventLines(slots, procedure18, procedure83, excluded);
  if (options_.two_columns && options_.PrintsEmployees()) columns_.Print(*this, kHalfLine);
  slots[kInssPay] = slots[kInssBase] + slots[kVacationInssBase];

  const int calculation_type = row["CodigoTipoCalc"].AsInteger();
  if (calculation_type == 1 || calculation_type == 3 || calculation_type == 6) side_.SetProvisions(row, slots);
  for (int slot = 0; slot <= kTotal5042; ++slot) {
    if (slot <= kInssBase || slot >= kThirteenthProvision)
      SetValues("R" + std::to_string(slot), Money(slots[slot], rate_));
  }
  if (options_.PrintsEmployees() && (options_.employees_without_events || dependants.found)) {
    RepPrintSection(kEmployeeTotals);
  }

  slots[kEmployees] = 1;
  slots[kSalary] = row["ValorSal"].AsFloat();
  side_.AddInss(row, slots);
  const double employer = slots[kEmployerPart] + slots[kFinancialSurcharge] + slots[kAccident] +
                          slots[kDirectorsAndSelfEmployed] + slots[kAccidentExtra] + slots[kOtherEntities];
  slots[kCost] = slots[kEarnings] + (slots[kAdvantages] - procedure18) + slots[kFgts] + procedure83 + employer -
                 excluded - slots[kExemption];
  for (Totals& totals : OpenTotals()) {
    for (int slot = 0; slot < kSlotCount; ++slot) totals.slots[slot] += slots[slot];
  }
}

void TrptEventCalculation::PrintEventLines(Slots& slots, double& procedure18, double& procedure83, double& excluded) {
  const TDataSet& row = DataSet();
  const int company = row["CodigoEmpresa"].AsInteger();
  for (auto& line : events_->Lines().Rows()) {
    const int code = line["CodigoEvento"].AsInteger();
    const double value = line["ValorEvento"].AsFloat();
    if (code >= 5000) {
      const std::map<int, Slot> totals{{5021, kEarnings},  {5022, kAdvantages}, {5023, kDeductions}, {5020, kNet},
                                       {5041, kTotal5041}, {5043, kTotal5043},  {5042, kTotal5042}};
      if (const auto slot = totals.find(code); slot != totals.end()) slots[slot->second] = value;
      continue;
    }
    const double base = line["BaseEvento"].AsFloat();
    const double reference = line["ReferEvento"].AsFloat();
    const std::string structure = line["CodigoEstrut"].AsString();
    const int type = line["TipoEvento"].AsInteger();
    const int procedure = line["CodigoProced"].AsInteger();
    if (procedure == kFamilyAllowanceProcedure) procedure18 += value;
    if (procedure == kPisProcedure) procedure83 += value;
    if (ExcludedFromCost(structure)) excluded += value;

    if (InList(structure, {"98.02.01", "98.02.03"})) {
      slots[kInssBase] = std::max(slots[kInssBase], base);
      slots[kInssWithheld] += value;
    } else if (structure == "98.02.02") {
      slots[kVacationInssBase] += base;
      slots[kInssWithheld] += value;
    } else if (InList(structure, {"98.02.04", "98.02.05", "98.02.06"})) {
      slots[kThirteenthInssBase] += base;
      slots[kInssWithheld] += value;
    } else if (InList(structure, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) {
      slots[kFgtsBase] += base;
      slots[kFgts] += value;
    } else if (InList(structure, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13",
                                  "98.01.14"})) {
      slots[kThirteenthFgtsBase] += base;
      slots[kFgts] += value;
    } else if (structure == "98.03.01") {
      slots[kIncomeTaxBase] = base;
    } else if (InList(structure, {"98.03.02", "98.03.04", "98.03.05"})) {
      slots[kVacationIncomeTaxBase] = base;
    } else if (structure == "98.03.03") {
      slots[kThirteenthIncomeTaxBase] = base;
    } else if (structure == "98.03.06") {
      slots[kProfitSharingBase] += base;
    }
    if (type == 4) slots[kInformative] += value;

    const bool hours = line["ReferEventoEv"].AsInteger() == 1;
    for (Totals& totals : OpenTotals()) {
      EventTotal& total = totals.events[code];
      total.type = type;
      total.description = line["DescrEvento"].AsString();
      total.value += value;
      if (hours) total.reference += reference;
    }
    if (value == 0 && !PrintsWithoutValue(structure)) continue;
    hour_format_ = row["HoraCent"].AsString();
    SetValues("R43", std::to_string(code));
    SetValues("R44", std::to_string(type));
    SetValues("R45", line["DescrEvento"].AsString());
    const std::string reference_text = references_->GetReferEventEx(company, code, reference);
    if (options_.two_columns) {
      columns_.Add({.type = type,
                    .code = std::to_string(code),
                    .description = line["DescrEvento"].AsString(),
                    .reference = reference_text,
                    .value = Money(value, rate_)});
      continue;
    }
    SetValues("R0", reference == 0 ? std::string() : reference_text);
    SetValues("R1", Money(value, rate_));
    if (options_.PrintsEmployees()) RepPrintSection(kEventLine);
  }
}

void TrptEventCalculation::PrintEventTotals(const Totals& totals) {
  std::vector<std::pair<int, const EventTotal*>> events;
  for (const auto& [code, total] : totals.events) {
    if (total.value != 0) events.emplace_back(code, &total);
  }
  if (options_.event_order == EventOrder::kByDescription) {
    std::ranges::stable_sort(events, {}, [](const auto& event) { return NameOrder(event.second->description); });
  } else if (options_.event_order == EventOrder::kByType) {
    std::ranges::stable_sort(events, {}, [](const auto& event) { return event.second->type; });
  }
  TwoColumnEvents cells;
  for (const auto& [code, total] : events) {
    const EventCell cell{.type = total->type,
                         .code = std::to_string(code),
                         .description = total->description,
                         .reference = total->reference == 0
                                          ? std::string()
                                          : FormatTime(std::round(total->reference), hour_format_, "000000"),
                         .value = Money(total->value, rate_)};
    if (options_.two_columns) {
      cells.Add(cell);
      continue;
    }
    SetValues("R1", cell.code);
    SetValues("R2", std::to_string(cell.type));
    SetValues("R3", cell.description);
    SetValues("R4", cell.reference);
    SetValues("R5", cell.value);
    RepPrintSection(kHalfLine);
  }
  if (options_.two_columns) cells.Print(*this, kHalfLine);
}

void TrptEventCalculation::PrintSituations(const Totals& totals) {
  SetValues("R1", "");
  SetValues("R2", "Por situação:");
  SetValues("R3", "");
  if (options_.PrintsTotals()) RepPrintSection(kSituationLine);
  for (const auto& [code, count] : totals.situations) {
    SetValues("R1", std::to_string(code));
    SetValues("R2", situations_.Description(code));
    SetValues("R3", std::to_string(count));
    if (options_.PrintsTotals()) RepPrintSection(kSituationLine);
  }
}

void TrptEventCalculation::PrintTotal(const Group& group, const Totals& closing) {
  const TDataSet& row = DataSet();  // The last employee of the group.
  Totals totals = closing;
  Slots& slots = totals.slots;
  const bool payments = row["CodigoTipoCalc"].AsInteger() == 1 && IsPaymentsLevel(group);
  const PaymentsUnit unit{.company = row["CodigoEmpresa"].AsInteger(),
                          .month = month_,
                          .establishment = KindOf(group).kind == ListingLevelKind::kEstablishment
                                               ? std::optional<int>(row["CodigoEstab"].AsInteger())
                                               : std::nullopt};
  double self_employed_base = 0;
  if (payments) {
    const bool listed = options_.PrintsEmployees() && group.innermost;
    if (listed) {
      RepPrintSection(kSeparator);
      RepPrintSection(kBlankLine);
    }
    const PaymentTotals paid = payments_->Print(unit, listed ? PaymentsMode::kListed : PaymentsMode::kTotalOnly);
    slots[kSelfEmployedContributions] = paid.other_entities;
    slots[kOtherCompaniesInss] = paid.other_companies_inss;
    slots[kSelfEmployedEmployerInss] = paid.employer_inss;
    slots[kSelfEmployedInss] = paid.self_employed_inss;
    slots[kOtherEntities] += slots[kSelfEmployedInss];
    self_employed_base = paid.gps_base;
  }
  if (options_.kind == ListingKind::kBoth && first_closing_ && options_.synthetic_on_new_page) {
    RepPrintSection(kSeparator);
    SetCSLIsPageEnd(true);
  }
  first_closing_ = false;
  if (options_.PrintsTotals()) RepPrintSection(kSeparator);
  SetValues("R0", Indent(KindOf(group)) + " Total " + Caption(group) + group.key + " - " + Description(group));
  if (options_.PrintsTotals()) {
    RepPrintSection(kTitle);
    SetValues("R0", "");
    RepPrintSection(kColumnTitles);
    RepPrintSection(kColumnTitles);
    PrintEventTotals(totals);
  }
  PrintSituations(totals);

  // The surcharge on financial institutions of the self-employed payments listed at this close.
  const double financial =
      payments ? TDadosGPS(unit.company, row["Compet"].AsDateTime()).perc_ent_financ * self_employed_base / 100 : 0;
  slots[kFinancialSurcharge] += financial;
  const double employer_charges = slots[kEmployerPart] + slots[kFinancialSurcharge];
  const double employer_in_guide = slots[kEmployerPart] + slots[kSelfEmployedEmployerInss] + slots[kOtherCompaniesInss];
  double guide = slots[kSelfEmployedContributions];
  for (int slot = 0; slot < kSlotCount; ++slot) {
    double value = slot == kEmployerPart ? employer_in_guide : slots[slot];
    if (slot >= kInsured && slot <= kOtherEntities) guide += value;
    if (slot == kGuideDeductions || slot == kExemption) guide -= value;
    if (slot == kInsured) value += slots[kSelfEmployedContributions];
    const bool count = slot == kFamilyDependants || slot == kIncomeTaxDependants || slot == kEmployees;
    SetValues("R" + std::to_string(slot), count ? FormatFloat("0", value) : Money(value, rate_));
  }
  const double fap = slots[kFap];
  SetValues("R50",
            "(" + Money(slots[kAccident] - fap, rate_) + (fap < 0 ? " - " : " + ") + Money(std::abs(fap), rate_) + ")");
  SetValues("R51", FormatFloat("#,##0.00", slots[kIncomeTaxDependants] *
                                               GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime())));
  // Other entities that the company pays straight leave the guide, which never shows less than the rest of theirs.
  const double kept = TDadosGPS(unit.company, EndOfTheMonth(row["Compet"].AsDateTime())).percentual;
  const double other_entities = slots[kOtherEntities] - slots[kOtherEntities] * kept / 100;
  if (other_entities > guide && other_entities >= 0) guide = other_entities;
  SetValues("RLiquido", Money(guide, rate_));

  if (options_.PrintsTotals()) {
    RepPrintSection(kLevelTotals);
    if (payments) payments_->Print(unit, PaymentsMode::kSummary);
    RepPrintSection(kAfterPayments);
    const double charges[] = {employer_charges - financial, slots[kDirectorsAndSelfEmployed],
                              slots[kOtherCompaniesInss], slots[kSelfEmployedEmployerInss], slots[kAccident]};
    if (charges[0] + financial + charges[1] + charges[2] + charges[3] + charges[4] > 0) {
      for (int i = 0; i < 5; ++i) SetValues("R" + std::to_string(i + 1), FormatFloat("##,###,##0.00", charges[i]));
      RepPrintSection(kCharges);
    }
  }
  // Only the outermost group that closes ends the page, and only when more rows follow.
  if (group.number == outermost_closing_ && rows_left_ > 0 && group.number <= plan_.walk.page_level) {
    RepPrintSection(kSeparator);
  }
}

}  // namespace

REGISTER_REPORT(TrptEventCalculation)
