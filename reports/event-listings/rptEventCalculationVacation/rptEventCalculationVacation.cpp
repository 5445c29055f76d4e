// The calculation listing by event with the vacation apart: each employee's events, with the vacation's events in a
// statement of their own after the employee's totals, and for each company, establishment, unit (and on request the
// employees' situation) the events, the vacation statement, the employees by situation, the social-security guide and
// the FGTS and income-tax tables.
#include "reports/event-listings/event-calculation/event_listing.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kColumnTitles = 9;
constexpr int kEventLine = 10;
constexpr int kBasesLine = 11;
constexpr int kTotalLine = 13;
constexpr int kTitle = 14;
constexpr int kLevelSummary = 15;
constexpr int kTotalsLine = 17;
constexpr int kBlockTitle = 18;
constexpr int kTaxTable = 19;

constexpr int kSlotCount = 60;
using Slots = std::array<double, kSlotCount>;

enum Slot {
  kEarnings = kEarningsSlot,  // types 1 and 2
  kNeverFilled = kAdvantagesSlot,
  kDeductions = 2,  // type 3
  kNet = 3,
  kInssPay = 4,
  kThirteenthInssBase = 5,
  kFgtsBase = 6,
  kThirteenthFgtsBase = 7,
  kIncomeTaxBase = 8,
  kVacationIncomeTaxBase = 9,
  kThirteenthIncomeTaxBase = 10,
  kInssBase = 11,
  kVacationInssBase = 12,
  kInformative = 13,
  kInssWithheld = 14,
  kFgts = kFgtsSlot,
  kSalary = kSalarySlot,
  kFamilyDependants = kFamilyDependantsSlot,
  kIncomeTaxDependants = kIncomeTaxDependantsSlot,
  kEmployees = kEmployeesSlot,
  kCost = kCostSlot,
  kProfitSharingBase = 21,
  kInsured = kFirstInssSlot,
  kEmployerPart = kEmployerPartSlot,
  kFinancialSurcharge = 24,
  kAccident = 25,
  kDirectorsAndSelfEmployed = 26,
  kAccidentExtra = 27,
  kOtherEntities = kOtherEntitiesSlot,
  kGuideDeductions = 29,
  kFgtsValue = 43,
  kPhilanthropicFgts = 44,  // never filled
  kThirteenthFgtsValue = 45,
  kIncomeTax = 46,
  kVacationIncomeTax = 47,
  kThirteenthIncomeTax = 48,
  kExemption = 49,
  kFap = 50,
  kTerminationFgtsBase = 51,  // the FGTS of a termination's guide
  kTerminationFgts = 52,
  kFineValue = 53,  // the FGTS fine
  kFineBase = 54,
};

// An event of the vacation statement, or its sum over a level.
struct VacationEntry {
  int code = 0;
  int type = 0;
  std::string description;
  double value = 0;
  double reference = 0;
  bool hours = false;
};

// The entries in the order met, one per event code.
class VacationStatement {
 public:
  void Add(const VacationEntry& entry) {
    const auto [at, added] = index_.emplace(entry.code, entries_.size());
    if (added) {
      entries_.push_back(entry);
      return;
    }
    entries_[at->second].value += entry.value;
    entries_[at->second].reference += entry.reference;
  }
  const std::vector<VacationEntry>& Entries() const { return entries_; }

 private:
  std::vector<VacationEntry> entries_;
  std::map<int, std::size_t> index_;
};

struct Totals {
  std::map<int, EventTotal> events;
  std::map<int, int> situations;
  Slots slots{};
  VacationStatement vacation;
};

// The events that the vacation statement shows, not the employee's lines: those of the vacation receipt, the health
// plan that it takes (97.09.05) among them, so that the statement nets to what the receipt paid.
bool InVacationStatement(std::string_view structure) {
  return InList(structure, {"97.07.01", "97.07.02", "96.01.04", "96.07.01", "98.03.04", "97.02.02", "98.02.03",
                            "98.03.02", "98.04.02", "98.05.02", "97.09.05"}) ||
         InList(structure.substr(0, 5), {"03.01", "03.02", "03.04"});
}

bool InEarningsColumn(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }
bool InDeductionsColumn(int type) { return type == 3 || type == 6; }

class TrptEventCalculationVacation final : public EventListing<Totals> {
 public:
  using EventListing::EventListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  void PrintEventLines(Slots& slots, VacationStatement& vacation, CostAdjustments& adjustments);
  void PrintEmployeeTotals(const Slots& slots, const VacationStatement& vacation, bool printed);
  void PrintEmployeeVacation(const VacationStatement& vacation);
  void PrintBases(const Slots& slots);
  // Whether the employee's block of the row fits on the page under `headings` level headings.
  bool EmployeeFits(const TDataSet& row, int headings);
  void PrintEventTotals(const Totals& totals);
  void PrintVacationTotals(const VacationStatement& vacation);
  void PrintSummary(const Slots& slots);
  void PrintTaxTables(const Slots& slots);
  void WriteAmountColumns(int type, double value, const char* earnings, const char* deductions);
};

void TrptEventCalculationVacation::ImprimirInterno() {
  if (Prepare({.company = 1, .accounting_place = false}, /*company_number=*/3)) WalkEmployees();
}

void TrptEventCalculationVacation::PrintHeader(const Group& group) {
  if (HeadCompany(group)) return;
  const TDataSet& row = DataSet();
  // " Filial: 2 Centro - CNPJ/CPF: ..."
  std::string text = HeaderCaption(KindOf(group).kind) + group.key + " " + group.description;
  if (KindOf(group).kind == ListingLevelKind::kEstablishment) text += " - CNPJ/CPF: " + row["InscrFederal"].AsString();
  SetValues("R0", text);
  SetValues("pInscricaoFederal", RegistrationLine(row, OwnRegistration()));
  // A heading goes to a new page with its first employee, rather than stay alone at the foot of this one.
  if (options_.PrintsEmployees()) RepEndOfPage(!EmployeeFits(row, /*headings=*/1));
  RepPrintSection(kTitle);
}

bool TrptEventCalculationVacation::EmployeeFits(const TDataSet& row, int headings) {
  const int lines = side_.PrintableLines(row);
  const int counted = events_->LineCount(row, options_.two_columns);
  return counted < lines ? EngineCanPrintSection({{kTitle, headings},
                                                  {kEmployeeHeader, 1},
                                                  {kColumnTitles, 2},
                                                  {kEventLine, lines},
                                                  {kBasesLine, 1},
                                                  {kSeparator, 6},
                                                  {kTotalsLine, 2}})
                         : EngineCanPrintSection({{kTitle, headings},
                                                  {kEmployeeHeader, 1},
                                                  {kColumnTitles, 1},
                                                  {kEventLine, counted},
                                                  {kBasesLine, 1},
                                                  {kSeparator, 4},
                                                  {kTotalsLine, 1}});
}

void TrptEventCalculationVacation::PrintRow() {
  const TDataSet& row = DataSet();
  const bool has_lines = StartEmployee();
  Slots slots{};
  const Dependants dependants = ReadDependants(slots);
  SetValues("R51", dependants.income_tax > 0 ? nFormatStr(kAmountMask, DependantsDeduction(dependants.income_tax))
                                             : std::string("0,00"));
  const bool printed = (options_.employees_without_events || has_lines) && options_.PrintsEmployees();
  if (printed) {
    RepEndOfPage(!EmployeeFits(row, /*headings=*/0));
    RepPrintSection(kSeparator);
    RepPrintSection(kEmployeeHeader);
  }
  if (options_.employees_without_events && has_lines && options_.PrintsEmployees()) RepPrintSection(kColumnTitles);

  VacationStatement vacation;
  CostAdjustments adjustments;
  PrintEventLines(slots, vacation, adjustments);
  slots[kInssPay] = slots[kInssBase] + slots[kVacationInssBase];
  const int calculation_type = row["CodigoTipoCalc"].AsInteger();
  if (calculation_type == 1 || calculation_type == 3 || calculation_type == 6) side_.SetProvisions(row, slots);
  PrintEmployeeTotals(slots, vacation, printed);
  if (options_.PrintsEmployees()) PrintEmployeeVacation(vacation);
  PrintBases(slots);
  if (options_.PrintsEmployees() && (options_.employees_without_events || dependants.found)) {
    RepPrintSection(kBasesLine);
  }

  AddEmployee(slots, adjustments);
  for (Totals& totals : OpenTotals()) {
    for (const VacationEntry& entry : vacation.Entries()) totals.vacation.Add(entry);
  }
}

void TrptEventCalculationVacation::WriteAmountColumns(int type, double value, const char* earnings,
                                                      const char* deductions) {
  SetValues(earnings, InEarningsColumn(type) ? Amount(value) : std::string());
  SetValues(deductions, InDeductionsColumn(type) ? Amount(value) : std::string());
}

void TrptEventCalculationVacation::PrintEventLines(Slots& slots, VacationStatement& vacation,
                                                   CostAdjustments& adjustments) {
  const TDataSet& row = DataSet();
  const int company = row["CodigoEmpresa"].AsInteger();
  // The vacation's income-tax base is the last base of 98.03.05 and all those of 98.03.02.
  double last_tax_base = 0, vacation_tax_bases = 0;
  for (auto& line : events_->Lines().Rows()) {
    const int code = line["CodigoEvento"].AsInteger();
    if (code >= 5000) continue;
    const double value = line["ValorEvento"].AsFloat();
    const double base = line["BaseEvento"].AsFloat();
    const double reference = line["ReferEvento"].AsFloat();
    const std::string structure = line["CodigoEstrut"].AsString();
    const std::string description = line["DescrEvento"].AsString();
    const int type = line["TipoEvento"].AsInteger();
    if (type == 1 || type == 2) {
      slots[kEarnings] = RoundValor(slots[kEarnings], 2) + RoundValor(value, 2);
      slots[kNet] = RoundValor(slots[kNet], 2) + RoundValor(value, 2);
    } else if (type == 3) {
      slots[kDeductions] = RoundValor(slots[kDeductions], 2) + RoundValor(value, 2);
      slots[kNet] = RoundValor(slots[kNet], 2) - RoundValor(value, 2);
    } else if (type == 4) {
      slots[kInformative] += value;
    }
    adjustments.Add(structure, line["CodigoProced"].AsInteger(), type, line["IncideINSS"].AsInteger(), value);

    const bool hours = line["ReferEventoEv"].AsInteger() == 1;
    if (InVacationStatement(structure)) {
      if (structure == "98.03.02") {
        slots[kVacationIncomeTax] += value;
        vacation_tax_bases += base;
      }
      vacation.Add({.code = code,
                    .type = type,
                    .description = description,
                    .value = value,
                    .reference = reference,
                    .hours = hours});
      continue;
    }
    if (structure == "98.02.01") {
      slots[kInssBase] = std::max(slots[kInssBase], base);
      slots[kInssWithheld] += value;
    } else if (structure == "98.02.02") {
      slots[kVacationInssBase] += base;
      slots[kInssWithheld] += value;
    } else if (InList(structure, {"98.02.04", "98.02.05", "98.02.06"})) {
      slots[kThirteenthInssBase] += base;
      slots[kInssWithheld] += value;
    } else if (InList(structure, {"98.01.01", "98.01.03", "98.01.08"})) {
      slots[kFgtsBase] += base;
      slots[kFgts] += value;
      slots[kFgtsValue] += value;
    } else if (InList(structure, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09"})) {
      slots[kThirteenthFgtsBase] += base;
      slots[kFgts] += value;
      slots[kThirteenthFgtsValue] += value;
    } else if (InList(structure, {"98.01.02", "98.01.10", "98.01.11", "98.01.12", "98.01.13", "98.01.14"})) {
      slots[kTerminationFgtsBase] += base;
      slots[kTerminationFgts] += value;
    } else if (structure == "98.03.01") {
      slots[kIncomeTaxBase] = base;
      slots[kIncomeTax] += value;
    } else if (structure == "98.03.05") {
      last_tax_base = base;
      slots[kVacationIncomeTax] += value;
    } else if (structure == "98.03.03") {
      slots[kThirteenthIncomeTaxBase] = base;
      slots[kThirteenthIncomeTax] += value;
    } else if (structure == "98.03.06") {
      slots[kProfitSharingBase] += base;
      slots[kThirteenthIncomeTax] += value;
    } else if (structure == "98.01.07") {
      slots[kFineValue] += value;
      slots[kFineBase] += base;
    }
    AddToEventTotals(code, type, description, value, reference, hours);
    if (value == 0 && !PrintsWithoutValue(structure)) continue;
    hour_format_ = row["HoraCent"].AsString();
    SetValues("R0", std::to_string(code));
    SetValues("R1", description);
    SetValues("R2", reference == 0 ? std::string() : references_->GetReferEventEx(company, code, reference));
    WriteAmountColumns(type, value, "R3", "R4");
    if (options_.PrintsEmployees()) RepPrintSection(kEventLine);
  }
  slots[kVacationIncomeTaxBase] = last_tax_base + vacation_tax_bases;
}

void TrptEventCalculationVacation::PrintEmployeeTotals(const Slots& slots, const VacationStatement& vacation,
                                                       bool printed) {
  for (const char* field : {"R0", "R1", "R2"}) SetValues(field, " ");
  double earnings = 0, deductions = 0;
  for (const VacationEntry& entry : vacation.Entries()) {
    if (entry.type == 1 || entry.type == 2) earnings += entry.value;
    if (entry.type == 3) deductions += entry.value;
  }
  SetValues("R0", Amount(slots[kEarnings] + slots[kNeverFilled] - earnings));
  SetValues("R1", Amount(slots[kDeductions] - deductions));
  if (vacation.Entries().empty() || slots[kNet] > 0) {
    SetValues("R2", FormatFloat("###,##0.00", (slots[kNet] - (earnings - deductions)) / rate_));
  }
  if (printed) {
    RepPrintSection(kSeparator);
    RepPrintSection(kTotalsLine);
    RepPrintSection(kSeparator);
  }
}

void TrptEventCalculationVacation::PrintEmployeeVacation(const VacationStatement& vacation) {
  if (vacation.Entries().empty()) return;
  const int company = Column("CodigoEmpresa").AsInteger();
  SetValues("R0", "Demostrativo de Férias");
  KeepTogether({{kBlockTitle}, {kColumnTitles}, {kEventLine}});
  RepPrintSection(kBlockTitle);
  RepPrintSection(kColumnTitles);
  double earnings = 0, deductions = 0;
  for (const VacationEntry& entry : vacation.Entries()) {
    if (entry.value == 0) continue;
    SetValues("R0", std::to_string(entry.code));
    SetValues("R1", entry.description);
    SetValues("R2", entry.reference == 0 ? std::string()
                                         : references_->GetReferEventEx(company, entry.code, entry.reference));
    WriteAmountColumns(entry.type, entry.value, "R3", "R4");
    if (entry.type == 1 || entry.type == 2) earnings += entry.value;
    if (entry.type == 3) deductions += entry.value;
    RepPrintSection(kEventLine);
  }
  SetValues("R0", Amount(earnings));
  SetValues("R1", Amount(deductions));
  SetValues("R2", deductions > 0 ? FormatFloat("###,##0.00", (earnings - deductions) / rate_) : " ");
  RepPrintSection(kSeparator);
  RepPrintSection(kTotalsLine);
  RepPrintSection(kSeparator);
}

void TrptEventCalculationVacation::PrintBases(const Slots& slots) {
  for (int slot = kInssPay; slot <= kInssBase; ++slot) SetValues("R" + std::to_string(slot), Amount(slots[slot]));
  SetValues("R21", Amount(slots[kProfitSharingBase]));
  for (int slot = kFirstProvisionSlot; slot < kFirstProvisionSlot + 8; ++slot) {
    SetValues("R" + std::to_string(slot), Amount(slots[slot]));
  }
  if (!options_.employer_inss) {
    for (const char* field : {"T1", "T2", "T3", "T4", "T5"}) SetValues(field, "");
    return;
  }
  const std::optional<std::array<double, 3>> part = side_.EmployerPartOf(DataSet());
  if (part) {
    SetValues("T1", "Parte Emp");
    SetValues("T2", "Valor Parte Emp");
  }
  for (int i = 0; i < 3; ++i) SetValues("T" + std::to_string(i + 3), nFormatStr(kAmountMask, part ? (*part)[i] : 0));
}

void TrptEventCalculationVacation::PrintEventTotals(const Totals& totals) {
  for (const auto& [code, total] : EventsInOrder(totals)) {
    SetValues("R1", std::to_string(code));
    SetValues("R2", std::to_string(total->type));
    SetValues("R3", total->description);
    SetValues("R4",
              total->reference == 0 ? std::string() : FormatTime(std::round(total->reference), hour_format_, "000000"));
    WriteAmountColumns(total->type, total->value, "R5", "R6");
    RepPrintSection(kTotalLine);
  }
}

void TrptEventCalculationVacation::PrintVacationTotals(const VacationStatement& vacation) {
  if (vacation.Entries().empty()) return;
  SetValues("R0", "Total do Demostrativo de Férias");
  KeepTogether({{kBlockTitle}, {kColumnTitles}, {kTotalLine}});
  RepPrintSection(kBlockTitle);
  RepPrintSection(kColumnTitles);
  for (const VacationEntry& entry : vacation.Entries()) {
    if (entry.value == 0) continue;
    SetValues("R1", std::to_string(entry.code));
    SetValues("R2", std::to_string(entry.type));
    SetValues("R3", entry.description);
    SetValues("R4", entry.reference != 0 && entry.hours
                        ? FormatTime(std::round(entry.reference), hour_format_, "000000")
                        : std::string());
    WriteAmountColumns(entry.type, entry.value, "R5", "R6");
    RepPrintSection(kTotalLine);
  }
}

// The level's figures and its social-security guide. The company, month and payment day are those of the level's
// last employee.
void TrptEventCalculationVacation::PrintSummary(const Slots& slots) {
  for (int slot = 0; slot <= 57; ++slot) {
    const double value = slot < kSlotCount ? slots[slot] : 0;
    const bool count = slot == kFamilyDependants || slot == kIncomeTaxDependants || slot == kEmployees;
    SetValues("R" + std::to_string(slot), count ? FormatFloat("0", value) : Amount(value));
  }
  const double guide = slots[kInsured] + slots[kEmployerPart] + slots[kAccident] + slots[kDirectorsAndSelfEmployed] +
                       slots[kAccidentExtra] + slots[kOtherEntities] - slots[kGuideDeductions] - slots[kExemption];
  SetValues("RLiquido", Amount(GuideNet(guide, slots[kOtherEntities])));
  if (!options_.PrintsTotals()) return;
  const double fap = slots[kFap];
  SetValues("R50", "(" + Amount(slots[kAccident] - fap) + (fap < 0 ? " - " : " + ") +
                       nFormatStr(kAmountMask, std::abs(fap)) + ")");
  SetValues("R51", FormatFloat("#,##0.00", DependantsDeduction(slots[kIncomeTaxDependants])));
  RepPrintSection(kLevelSummary);
}

void TrptEventCalculationVacation::PrintTaxTables(const Slots& slots) {
  for (int field = 0; field <= 57; ++field) SetValues("R" + std::to_string(field), "0,00");
  const auto amount = [&](const char* field, double value) { SetValues(field, Amount(value)); };
  const auto plain = [&](const char* field, double value) { SetValues(field, nFormatStr(kAmountMask, value)); };
  // The FGTS: of the month, of a charity's (which nothing fills) and of the 13th; a termination's guide and its fine.
  SetValues("R8", "FGTS");
  amount("R0", slots[kFgtsBase]);
  amount("R1", slots[kFgtsValue]);
  amount("R3", slots[kPhilanthropicFgts]);
  amount("R4", slots[kThirteenthFgtsBase]);
  amount("R5", slots[kThirteenthFgtsValue]);
  amount("R6", slots[kThirteenthFgtsBase] + slots[kFgtsBase] + slots[kTerminationFgtsBase] + slots[kFineBase]);
  amount("R7", slots[kFgtsValue] + slots[kPhilanthropicFgts] + slots[kThirteenthFgtsValue] + slots[kTerminationFgts] +
                   slots[kFineValue]);
  SetValues("R11", " GRFC ");
  SetValues("R12", " -");
  plain("R10", slots[kTerminationFgtsBase]);
  plain("R9", slots[kTerminationFgts]);
  SetValues("R13", " Multa ");
  plain("R14", slots[kFineBase]);
  plain("R15", slots[kFineValue]);
  if (options_.PrintsTotals()) {
    RepPrintSection(kSeparator);
    RepPrintSection(kTaxTable);
  }
  for (int field = 9; field <= 15; ++field) SetValues("R" + std::to_string(field), "");
  SetValues("R8", "IRRF");
  amount("R0", slots[kIncomeTaxBase]);
  amount("R2", slots[kVacationIncomeTaxBase]);
  amount("R4", slots[kThirteenthIncomeTaxBase]);
  amount("R6", slots[kIncomeTaxBase] + slots[kVacationIncomeTaxBase] + slots[kThirteenthIncomeTaxBase]);
  amount("R1", slots[kIncomeTax]);
  amount("R3", slots[kVacationIncomeTax]);
  amount("R5", slots[kThirteenthIncomeTax]);
  amount("R7", slots[kIncomeTax] + slots[kVacationIncomeTax] + slots[kThirteenthIncomeTax]);
  if (options_.PrintsTotals()) {
    RepPrintSection(kSeparator);
    RepPrintSection(kTaxTable);
  }
}

void TrptEventCalculationVacation::PrintTotal(const Group& group, const Totals& totals) {
  OpenClosing();
  SetValues("R0", TotalCaption(KindOf(group).kind) + group.key + " - " + group.description);
  // The caption keeps with what follows it: the event totals' heading and first line, else the vacation statement's,
  // else the level's figures.
  const bool events = options_.PrintsTotals();
  const bool statement = !totals.vacation.Entries().empty();
  KeepTogether({{kTitle, options_.PrintsEmployees() ? 1 : 0},
                {kColumnTitles, events || statement ? 1 : 0},
                {kTotalLine, events || statement ? 1 : 0},
                {kBlockTitle, !events && statement ? 1 : 0},
                {kLevelSummary, !events && !statement ? 1 : 0}});
  if (options_.PrintsEmployees()) RepPrintSection(kTitle);
  if (options_.PrintsTotals()) {
    RepPrintSection(kColumnTitles);
    PrintEventTotals(totals);
  }
  PrintVacationTotals(totals.vacation);
  PrintSituations(totals, /*print=*/options_.PrintsTotals());
  PrintSummary(totals.slots);
  PrintTaxTables(totals.slots);
  CloseClosing(group);
}

}  // namespace

REGISTER_REPORT(TrptEventCalculationVacation)
