// The calculation listing by event: each employee's calculated events with the employee's totals, and for each company,
// establishment, accounting place or unit (and on request the employees' situation) the events, the employees by
// situation, the social-security, provision and income-tax figures, and the payments to self-employed workers and to
// other companies in the month.
#include "reports/event-listings/event-calculation/event_listing.h"
#include "reports/event-listings/rptEventCalculation/payments.h"
#include "reports/event-listings/two-column/two_column_events.h"

namespace {

// These numbers tie the code to the sections of the report layout. The payments print with
// sections of their own, but share kTitle and kBlankLine with this listing.
constexpr int kEmployeeHeader = 8;
constexpr int kColumnTitles = 9;
constexpr int kEventLine = 10;
constexpr int kEmployeeTotals = 11;
constexpr int kHalfLine = 13;
constexpr int kTitle = 14;
constexpr int kLevelTotals = 15;
constexpr int kBlankLine = 18;
constexpr int kCharges = 20;
constexpr int kAfterPayments = 21;

// The numbered figures of an employee, which the levels add up: see the comments of EmployeeFigures.
constexpr int kSlotCount = 55;
using Slots = std::array<double, kSlotCount>;

// A slot's number is also the name of its report field: slot 7 is shown in R7. Renumbering a slot
// therefore moves its figure on the page, and a slot added after 54 needs a greater kSlotCount.
// The loops below also rely on the order, taking whole ranges such as kInsured to kOtherEntities.
enum Slot {
  kEarnings = kEarningsSlot,      // total 5021
  kAdvantages = kAdvantagesSlot,  // total 5022
  kDeductions = 2,                // total 5023
  kNet = 3,                       // total 5020
  kInssPay = 4,                   // kInssBase + kVacationInssBase
  kThirteenthInssBase = 5,        // bases of 98.02.04 to 06
  kFgtsBase = 6,
  kThirteenthFgtsBase = 7,
  kIncomeTaxBase = 8,
  kVacationIncomeTaxBase = 9,
  kThirteenthIncomeTaxBase = 10,
  kInssBase = 11,          // the greatest base of 98.02.01 and 03
  kVacationInssBase = 12,  // bases of 98.02.02
  kInformative = 13,       // events of type 4
  kInssWithheld = 14,      // values of 98.02.01 to 06
  kFgts = kFgtsSlot,
  kSalary = kSalarySlot,
  kFamilyDependants = kFamilyDependantsSlot,
  kIncomeTaxDependants = kIncomeTaxDependantsSlot,
  kEmployees = kEmployeesSlot,
  kCost = kCostSlot,
  kProfitSharingBase = 21,
  kInsured = kFirstInssSlot,  // the stored INSS sums, from here to kDirectorsPay
  kEmployerPart = kEmployerPartSlot,
  kFinancialSurcharge = 24,
  kAccident = 25,
  kDirectorsAndSelfEmployed = 26,
  kAccidentExtra = 27,
  kOtherEntities = kOtherEntitiesSlot,
  kGuideDeductions = 29,
  kEmployeesPay = 30,
  kDirectorsPay = 31,
  kThirteenthProvision = 32,  // to 35: the provision and its INSS, FGTS and PIS
  kVacationProvision = 36,    // to 39
  // These three do not follow the order of their event codes: 5043 comes before 5042.
  kTotal5041 = 40,
  kTotal5043 = 41,
  kTotal5042 = 42,
  // Taken off the guide in PrintTotal, as kGuideDeductions is.
  kExemption = 49,
  // May be negative. PrintTotal shows it apart from the rest of kAccident, in R50.
  kFap = 50,
  kSelfEmployedContributions = 51,  // from here, the month's payments, written when a level closes
  kOtherCompaniesInss = 52,
  kSelfEmployedEmployerInss = 53,
  kSelfEmployedInss = 54,
};

// What one level adds up. It holds plain values, so PrintTotal can copy it and put the payments
// into the copy. The slots start at zero.
struct Totals {
  std::map<int, EventTotal> events;
  std::map<int, int> situations;  // Employees by situation.
  Slots slots{};
};

// ImprimirInterno reads the parameters and starts the walk of EventListing, which comes back
// through PrintHeader, PrintRow and PrintTotal. PrintRow gathers an employee's figures in slots
// and hands them to AddEmployee; PrintTotal gets the sums of a level and adds the payments, which
// come from queries of their own and not from the employees' rows.
class TrptEventCalculation final : public EventListing<Totals> {
 public:
  using EventListing::EventListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  std::vector<int> CriarListaSectionsParaZebrar() const override { return {kEventLine, kHalfLine}; }

  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  // Whether the employee's block of the row fits on the page under `headings` level headings.
  bool EmployeeFits(const TDataSet& row, int headings);
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  void PrintEventLines(Slots& slots, CostAdjustments& adjustments);
  void PrintEventTotals(const Totals& totals);
  std::string Caption(const Group& group) const;
  std::string Description(const Group& group) const;
  bool IsPaymentsLevel(const Group& group) const;

  // Empty until ImprimirInterno has the parameters; PrintTotal uses it without a test, so it must
  // be filled before the walk.
  std::optional<PaymentSummaries> payments_;
  // The current employee's events in the two-column layout, gathered by PrintEventLines and
  // printed by PrintRow.
  TwoColumnEvents columns_;
  TDateTime month_;  // The Compet of the first row, in which the payments are read.
  bool zebra_off_ = false;
};

// The order matters: the hook is in place before anything prints, the month is read while the
// first row is current, and the payments exist before the walk closes its first level. When
// Prepare returns false, nothing is walked.
void TrptEventCalculation::ImprimirInterno() {
  // The hook reads zebra_off_ when a section prints, not when it is set, so the parameter may be
  // read after it.
  const THook hook = Report().OnBeforeSection.Hook([this](int section) {
    if (!zebra_off_) Report().ZebrarSection(section);
  });
  // Only the value 1 turns the striping off; a parameter that is missing or not a number counts as
  // 0 and leaves it on.
  zebra_off_ = StrToIntDef(RepParam("pZebrarLinha"), 0) == 1;
  // The main query holds the chosen payroll only: the period named, and the other companies' of its month and type.
  if (!Prepare({.company = 0, .accounting_place = true}, /*company_number=*/2)) return;
  month_ = Column("Compet").AsDateTime();
  payments_.emplace(*this, RepParam("pCodigoEstab"), RepParam("pClassifOrgan"));
  WalkEmployees();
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
  // Only units get here: depth 0 gives "Organograma: " and depth 2 gives "Organograma[2]: ".
  return kind.unit_depth == 0 ? "Organograma: " : Format("Organograma[%d]: ", kind.unit_depth);
}

// The registration number comes from the current row, so this must be called while a row of the
// group is current: its first at the heading, its last at the total.
std::string TrptEventCalculation::Description(const Group& group) const {
  if (KindOf(group).kind != ListingLevelKind::kEstablishment) return group.description;
  return group.description + " - CNPJ/CPF: " + Column("InscrFederal").AsString();
}

// Three blanks for each level below the establishment's.
std::string Indent(const ListingLevel& level) { return StringOfChar(' ', std::max(level.number - 3, 0) * 3); }

// A PaymentsUnit can name only a company or one establishment, so the payments cannot be narrowed
// to an accounting place, a unit or a situation.
bool TrptEventCalculation::IsPaymentsLevel(const Group& group) const {
  const ListingLevelKind kind = KindOf(group).kind;
  return kind == ListingLevelKind::kCompany || kind == ListingLevelKind::kEstablishment;
}

void TrptEventCalculation::PrintHeader(const Group& group) {
  if (HeadCompany(group)) return;
  const ListingLevel& level = KindOf(group);
  SetValues("R0", Indent(level) + Caption(group) + group.key + " - " + Description(group));
  SetValues("pInscricaoFederal", RegistrationLine(DataSet(), OwnRegistration()));
  // The analytic listing heads only the levels 3 to 5: the establishment, the accounting place, the first unit.
  if (options_.PrintsTotals() || (level.number >= 3 && level.number <= 5)) {
    // A heading goes to a new page with its first employee, rather than stay alone at the foot of this one.
    if (options_.PrintsEmployees()) RepEndOfPage(!EmployeeFits(DataSet(), /*headings=*/1));
    RepPrintSection(kTitle);
  }
  // Cleared so that the heading does not show in a later section that prints R0.
  SetValues("R0", "");
}

// PrintHeader asks with one heading, the title it is about to print; PrintRow asks with none, as
// the titles are already out by then.
bool TrptEventCalculation::EmployeeFits(const TDataSet& row, int headings) {
  return EngineCanPrintSection({{kTitle, headings},
                                {kEmployeeTotals, 1},
                                {kEmployeeHeader, 1},
                                {kSeparator, 1},
                                {kEventLine, events_->LineCount(row, options_.two_columns)}});
}

// Prints one employee and adds the figures to the levels. The adding at the end depends on no
// print option, so an employee left off the page still counts in the totals.
void TrptEventCalculation::PrintRow() {
  const TDataSet& row = DataSet();
  const bool has_lines = StartEmployee();
  Slots slots{};
  const Dependants dependants = ReadDependants(slots);
  SetValues("R51", dependants.income_tax > 0 ? FormatFloat("#,##0.00", DependantsDeduction(dependants.income_tax))
                                             : std::string("0,00"));
  const bool printed = (options_.employees_without_events || has_lines) && options_.PrintsEmployees();
  if (printed) {
    // Asked before the separator, so that the whole block moves to the next page and not just its
    // tail.
    RepEndOfPage(!EmployeeFits(row, /*headings=*/0));
    RepPrintSection(kSeparator);
    RepPrintSection(kEmployeeHeader);
  }
  if (options_.employees_without_events && has_lines && options_.PrintsEmployees()) {
    RepPrintSection(kColumnTitles);
    RepPrintSection(kColumnTitles);
  }
  // Drops the previous employee's cells; without this they would be printed again in this block.
  columns_.Clear();
  CostAdjustments adjustments;
  PrintEventLines(slots, adjustments);
  // The two-column lines can go out only now, when all the employee's events have been gathered.
  if (options_.two_columns && options_.PrintsEmployees()) columns_.Print(*this, kHalfLine);
  // Needs both bases complete, so it follows the event lines: 3,000 and a vacation base of 1,000
  // give 4,000.
  slots[kInssPay] = slots[kInssBase] + slots[kVacationInssBase];

  const int calculation_type = row["CodigoTipoCalc"].AsInteger();
  // Comes before the loop that shows the provision slots and before AddEmployee, so that both get
  // what it puts there.
  if (calculation_type == 1 || calculation_type == 3 || calculation_type == 6) side_.SetProvisions(row, slots);
  // Fills R0 to R11 and R32 to R42, leaving out the slots between. It has to follow the event
  // lines, which use R0 and R1 for their reference and value.
  for (int slot = 0; slot <= kTotal5042; ++slot) {
    if (slot <= kInssBase || slot >= kThirteenthProvision)
      SetValues("R" + std::to_string(slot), Money(slots[slot], rate_));
  }
  if (options_.PrintsEmployees() && (options_.employees_without_events || dependants.found)) {
    RepPrintSection(kEmployeeTotals);
  }
  AddEmployee(slots, adjustments);
}

// Sorts each event into the slots by its structure code, adds it to the event totals and prints or
// gathers its line. The slots are filled whether or not the employee is printed.
void TrptEventCalculation::PrintEventLines(Slots& slots, CostAdjustments& adjustments) {
  const TDataSet& row = DataSet();
  const int company = row["CodigoEmpresa"].AsInteger();
  for (auto& line : events_->Lines().Rows()) {
    const int code = line["CodigoEvento"].AsInteger();
    const double value = line["ValorEvento"].AsFloat();
    // Codes from 5000 on are totals already worked out: 5021 with a value of 2,500 sets kEarnings
    // to 2,500. They are taken over, not added, and skip the rest of the loop, so they get no
    // line, no event total and no cost adjustment. Those outside the map are dropped.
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
    adjustments.Add(structure, line["CodigoProced"].AsInteger(), type, line["IncideINSS"].AsInteger(), value);

    if (InList(structure, {"98.02.01", "98.02.03"})) {
      // The greatest base is kept because the lines may repeat it: two lines with a base of 3,000
      // leave 3,000, not 6,000. The withheld values do add up.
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
      // The thirteenth salary has a base of its own but shares the value slot with the monthly
      // FGTS: values of 80 and 40 leave 120 in kFgts.
      slots[kFgts] += value;
    } else if (structure == "98.03.01") {
      // The three income-tax bases below are assigned, not added: where several lines fall in the
      // same slot, the last one counts.
      slots[kIncomeTaxBase] = base;
    } else if (InList(structure, {"98.03.02", "98.03.04", "98.03.05"})) {
      slots[kVacationIncomeTaxBase] = base;
    } else if (structure == "98.03.03") {
      slots[kThirteenthIncomeTaxBase] = base;
    } else if (structure == "98.03.06") {
      slots[kProfitSharingBase] += base;
    }
    // Stands outside the chain above, since it goes by the event's type: an event of type 4 may
    // fill one of the bases as well.
    if (type == 4) slots[kInformative] += value;

    // Comes before the test for a zero value, so an event that gets no line still reaches the
    // level's event totals with its reference.
    AddToEventTotals(code, type, line["DescrEvento"].AsString(), value, reference,
                     /*hours=*/line["ReferEventoEv"].AsInteger() == 1);
    if (value == 0 && !PrintsWithoutValue(structure)) continue;
    // Kept in a member because PrintEventTotals formats its references with it when the level
    // closes.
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
      // The line waits in columns_ for PrintRow, which prints the cells only if employees are
      // printed.
      continue;
    }
    SetValues("R0", reference == 0 ? std::string() : reference_text);
    SetValues("R1", Money(value, rate_));
    if (options_.PrintsEmployees()) RepPrintSection(kEventLine);
  }
}

void TrptEventCalculation::PrintEventTotals(const Totals& totals) {
  // A local set of cells, apart from the employee's columns_. In one column each total prints at
  // once; in two, all are gathered and printed after the loop.
  TwoColumnEvents cells;
  for (const auto& [code, total] : EventsInOrder(totals)) {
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

// Closes a level in a fixed order: the payments, the event totals, the situations, then the
// figures of the guide. These steps write to the same R fields, so each section has to be printed
// before the next step fills them again.
void TrptEventCalculation::PrintTotal(const Group& group, const Totals& closing) {
  const TDataSet& row = DataSet();  // The last employee of the group.
  // A copy, so that the payments written below stay out of the sums passed in. The company and the
  // establishment each read their payments with their own query.
  Totals totals = closing;
  Slots& slots = totals.slots;
  // Payments enter only in calculation type 1 and at the levels that can be queried for them;
  // elsewhere their slots stay as they came.
  const bool payments = row["CodigoTipoCalc"].AsInteger() == 1 && IsPaymentsLevel(group);
  const PaymentsUnit unit{.company = row["CodigoEmpresa"].AsInteger(),
                          .month = month_,
                          .establishment = KindOf(group).kind == ListingLevelKind::kEstablishment
                                               ? std::optional<int>(row["CodigoEstab"].AsInteger())
                                               : std::nullopt};
  double self_employed_base = 0;
  if (payments) {
    // Payments are listed one by one only in the innermost level. Where that level is a unit or a
    // situation, IsPaymentsLevel has already ruled them out, and the outer levels take only their
    // totals.
    const bool listed = options_.PrintsEmployees() && group.innermost;
    // The rule and the blank line that open the payments close the page's employees; where they do not fit, the
    // payments start the next page without them, and no page holds them alone.
    if (listed && EngineCanPrintSection({{kSeparator, 1}, {kBlankLine, 1}})) {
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
  OpenClosing();
  // Set after the payments, whose rows write R0 even when nothing is printed.
  SetValues("R0", Indent(KindOf(group)) + " Total " + Caption(group) + group.key + " - " + Description(group));
  if (options_.PrintsTotals()) {
    RepPrintSection(kTitle);
    SetValues("R0", "");
    RepPrintSection(kColumnTitles);
    RepPrintSection(kColumnTitles);
    PrintEventTotals(totals);
  }
  PrintSituations(totals, /*print=*/options_.PrintsTotals());

  // The surcharge on financial institutions of the self-employed payments listed at this close.
  const double financial =
      payments ? TDadosGPS(unit.company, row["Compet"].AsDateTime()).perc_ent_financ * self_employed_base / 100 : 0;
  slots[kFinancialSurcharge] += financial;
  const double employer_charges = slots[kEmployerPart] + slots[kFinancialSurcharge];
  // Shown in the employer's field in place of the slot alone: a part of 500 with 200 on the
  // self-employed and 60 on other companies shows 760, and the same 760 enters the guide.
  const double employer_in_guide = slots[kEmployerPart] + slots[kSelfEmployedEmployerInss] + slots[kOtherCompaniesInss];
  // The guide starts from the self-employed workers' contributions, whose slot lies outside the
  // range added in the loop.
  double guide = slots[kSelfEmployedContributions];
  for (int slot = 0; slot < kSlotCount; ++slot) {
    double value = slot == kEmployerPart ? employer_in_guide : slots[slot];
    if (slot >= kInsured && slot <= kOtherEntities) guide += value;
    if (slot == kGuideDeductions || slot == kExemption) guide -= value;
    // Done after the guide has taken the value, since it already starts from these contributions.
    // With 300 insured and 50 contributed, the field shows 350 and the guide holds 350; adding
    // earlier would make the guide 400.
    if (slot == kInsured) value += slots[kSelfEmployedContributions];
    // Numbers of people, shown without decimals instead of as money.
    const bool count = slot == kFamilyDependants || slot == kIncomeTaxDependants || slot == kEmployees;
    SetValues("R" + std::to_string(slot), count ? FormatFloat("0", value) : Money(value, rate_));
  }
  const double fap = slots[kFap];
  // Follows the loop, which has put the bare slots 50 and 51 into these two fields. With kAccident
  // at 120 and kFap at 20, R50 shows 100 + 20; with 80 and -20, it shows 100 - 20.
  SetValues("R50",
            "(" + Money(slots[kAccident] - fap, rate_) + (fap < 0 ? " - " : " + ") + Money(std::abs(fap), rate_) + ")");
  SetValues("R51", FormatFloat("#,##0.00", DependantsDeduction(slots[kIncomeTaxDependants])));
  SetValues("RLiquido", Money(GuideNet(guide, slots[kOtherEntities]), rate_));

  if (options_.PrintsTotals()) {
    // Must be printed before the payments' summary, which overwrites R0 to R11.
    RepPrintSection(kLevelTotals);
    if (payments) payments_->Print(unit, PaymentsMode::kSummary);
    RepPrintSection(kAfterPayments);
    // The surcharge on this close's self-employed payments is taken out of the first figure but
    // put back in the test below. With a part of 200, a surcharge of 25 from the employees and 10
    // from the payments, 225 is shown and 235 tested. The section is left out when the charges do
    // not add up to more than zero.
    const double charges[] = {employer_charges - financial, slots[kDirectorsAndSelfEmployed],
                              slots[kOtherCompaniesInss], slots[kSelfEmployedEmployerInss], slots[kAccident]};
    if (charges[0] + financial + charges[1] + charges[2] + charges[3] + charges[4] > 0) {
      for (int i = 0; i < 5; ++i) SetValues("R" + std::to_string(i + 1), FormatFloat("##,###,##0.00", charges[i]));
      RepPrintSection(kCharges);
    }
  }
  CloseClosing(group);
}

}  // namespace

REGISTER_REPORT(TrptEventCalculation)
