/*
 * Collects income tax and union dues from an employee's events, reads the other taxes of the same
 * employee and guide from a query, prints the line of bases and adds all of it to the totals. Note
 * has to see the events before ImprimirImpostosFuncionario gets the result. Every amount goes
 * straight into the totals of each level, so no level depends on an inner one being rolled up.
 * Union dues count even when the query finds nothing; the other amounts need its row.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/employee_taxes.h"

#include "host/payrollbaselib/event_codes.h"

namespace {

std::optional<TaxedPay> IncomeTaxOf(std::string_view structure) {
  if (structure == "98.03.01") return kMonthlyPay;
  if (structure == "98.03.03") return kThirteenthPay;
  if (IsVacationIncomeTax(structure)) return kVacationPay;
  return std::nullopt;
}

// Each of the union's contributions has two structures.
std::optional<std::size_t> UnionDueOf(std::string_view structure) {
  // The position of a pair is the index into the bases and values of UnionDues, so the order
  // matters: "97.01.07" gives 1.
  constexpr std::string_view kStructures[][2] = {
      {"97.01.01", "97.01.06"}, {"97.01.02", "97.01.07"}, {"97.01.03", "97.01.08"}, {"97.01.04", "97.01.09"}};
  for (std::size_t due = 0; due < std::size(kStructures); ++due) {
    if (structure == kStructures[due][0] || structure == kStructures[due][1]) return due;
  }
  return std::nullopt;
}

// The order of the column names fixes the places in the Provision, so both callers must list
// theirs alike: provision, INSS, FGTS, PIS.
Provision ProvisionOf(const TDataSet& row, const std::array<const char*, 4>& columns) {
  Provision provision{};
  std::ranges::transform(columns, provision.begin(), [&](const char* column) { return row[column].AsFloat(); });
  return provision;
}

}  // namespace

void EventTaxes::Note(const TRecFuncDir& event, bool printed) {
  if (const auto pay = IncomeTaxOf(event.kind->structure)) {
    // Assigned, so a second event of the same kind of pay replaces the first, whereas union dues
    // below add up.
    income_tax_bases[*pay] = event.base;
    if (printed) income_tax[*pay] = event.value;
  } else if (const auto due = UnionDueOf(event.kind->structure); due && printed) {
    // Both structures of a contribution land in one place: 30 under "97.01.01" and 10 under
    // "97.01.06" make 40. Events that do not print are left out, base included.
    union_dues.bases[*due] += event.base;
    union_dues.values[*due] += event.value;
  }
}

// An employee's taxes in one guide.
struct EmployeeTaxes::Row {
  TaxPair fgts_bases;
  TaxPair pis_bases;
  TaxPair employer_bases;
  TaxPair inss_bases;
  TaxPair fgts;
  TaxPair pis;
  TaxPair severance_fgts;
  EmployerParts employer;
  double fap = 0;
};

void EmployeeTaxes::ImprimirImpostosFuncionario(const Employee& employee, StaffKind kind,
                                                const EventTaxes& from_events) {
  // Done before the query because these figures come from the events and do not need its row.
  for (LevelTotals& level : listing_.totals.levels) {
    AddEach(level.taxes.union_dues.bases, from_events.union_dues.bases);
    AddEach(level.taxes.union_dues.values, from_events.union_dues.values);
  }
  const std::optional<Row> row = AbrirImpostoFuncionario(employee);
  if (!row) {
    // Without a row the line prints zeros in every place, and bases, employer parts and provisions
    // are not added.
    PrintLine({}, {});
    return;
  }
  PrintLine(*row, from_events);
  AddBasesAndTaxes(kind, *row, from_events);
  AddEmployerParts(*row);
  SomarProvisoes(kind, employee.contract);
}

std::optional<EmployeeTaxes::Row> EmployeeTaxes::AbrirImpostoFuncionario(const Employee& employee) {
  const bool by_unit = listing_.QuebraOrganograma;
  const char* own = by_unit ? "ImpostoCalculo23" : "ImpostoCalculo25";
  const char* allocated = by_unit ? "ImpostoCalculo22" : "ImpostoCalculo24";
  // Two yes-or-no choices pick one of four statements: whether the listing breaks by unit, and
  // whether the guide has a taker. Presence is what counts, so a taker with code 0 is still a
  // taker.
  CarregarSQL(taxes_, listing_.guide->key.taker ? allocated : own, ParamImposto(listing_, employee));
  if (taxes_.IsEmpty()) return std::nullopt;

  // The four statements agree on the positions of their columns, not on names.
  const auto column = [&](int position) { return taxes_.Fields(position).AsFloat(); };
  // All four statements must keep these 19 positions, 0 to 18. Two places break the run: fgts
  // takes column 9 before 8, and directors come from 14, ahead of the other employer parts in 15
  // to 17.
  return Row{.fgts_bases = {column(0), column(1)},
             .pis_bases = {column(2), column(3)},
             .employer_bases = {column(4), column(5)},
             .inss_bases = {column(6), column(7)},
             .fgts = {column(9), column(8)},
             .pis = {column(10), column(11)},
             .severance_fgts = {column(12), column(13)},
             .employer = {.financial = column(15),
                          .accidents = column(16),
                          .early_retirement = column(17),
                          .directors = column(14)},
             .fap = column(18)};
}

void EmployeeTaxes::PrintLine(const Row& row, const EventTaxes& from_events) const {
  // Only the printing depends on this option; the totals are added either way.
  if (!listing_.options.Analitico) return;
  const auto& income_tax = from_events.income_tax_bases;
  // The place in the list decides where an amount goes: four monthly bases, the same four for the
  // 13th salary, then the employer's and the vacation base. The twelfth place has no base and gets
  // 0.
  listing_.SetAmounts({row.fgts_bases.monthly, row.inss_bases.monthly, income_tax[kMonthlyPay], row.pis_bases.monthly,
                       row.fgts_bases.thirteenth, row.inss_bases.thirteenth, income_tax[kThirteenthPay],
                       row.pis_bases.thirteenth, row.employer_bases.monthly, income_tax[kVacationPay],
                       row.employer_bases.thirteenth, 0});
  listing_.Print(kEmployeeTaxLine);
  listing_.Print(kSeparator);
}

void EmployeeTaxes::AddBasesAndTaxes(StaffKind kind, const Row& row, const EventTaxes& from_events) {
  // Bases are added twice on purpose of two breakdowns, once under the employee's staff kind and
  // once for the level as a whole. PIS and the taxes themselves are kept only for the level.
  for (LevelTotals& level : listing_.totals.levels) {
    StaffBases& bases = level.staff[kind].bases;
    AddEach(bases.income_tax, from_events.income_tax_bases);
    bases.inss += row.inss_bases;
    bases.fgts += row.fgts_bases;

    TaxTotals& taxes = level.taxes;
    taxes.fgts_bases += row.fgts_bases;
    taxes.fgts += row.fgts;
    taxes.severance_fgts += row.severance_fgts;
    taxes.pis_bases += row.pis_bases;
    taxes.pis += row.pis;
    AddEach(taxes.income_tax_bases, from_events.income_tax_bases);
    AddEach(taxes.income_tax, from_events.income_tax);
  }
}

// The surcharge on the guide's self-employed workers belongs to no employee, so it enters with the guide's amounts.
void EmployeeTaxes::AddEmployerParts(const Row& row) {
  Totals& totals = listing_.totals;
  // The rate is a percentage: pay of 2000 at 2.5 gives 2000 / 100 * 2.5 = 50.
  const double on_self_employed = listing_.guide->amounts.self_employed_pay / 100 * listing_.financial_rate;
  // Asked once, before the loop, so that all levels get the same answer for this guide.
  const bool first_of_guide = totals.AddGuideOnce(*listing_.guide);
  for (LevelTotals& level : totals.levels) {
    EmployerParts& parts = level.guides.parts;
    parts.financial += row.employer.financial + (first_of_guide ? on_self_employed : 0);
    parts.accidents += row.employer.accidents;
    parts.early_retirement += row.employer.early_retirement;
    parts.directors += row.employer.directors;
    level.guides.fap += row.fap;
    // Once true it stays true, so an employee without employer parts does not clear it.
    level.guides.has_figures |= row.employer.Sum() > 0;
  }
  totals.ValorFinancFuncionario = row.employer.financial + on_self_employed;
}

// Provisions are not shared out, so a level takes them once from an employee who is in several of its guides.
void EmployeeTaxes::SomarProvisoes(StaffKind kind, int contract) {
  // The keys hold no establishment, unit or taker, so each guide of the same employee reads the
  // same full amounts.
  const TParams params{{"pCodigoempresa", listing_.guide->key.company},
                       {"pCodigofuncContr", contract},
                       {"pCompet", listing_.competence}};
  CarregarSQL(thirteenth_provision_, "Provisao1304", params);
  CarregarSQL(vacation_provision_, "ProvisaoFerias03", params);
  const Provision thirteenth =
      ProvisionOf(thirteenth_provision_, {"Sum_Provisao_Mes_13", "Sum_INSS_13", "Sum_FGTS_13", "Sum_PIS_13"});
  const Provision vacation = ProvisionOf(vacation_provision_, {"Sum_Provisao_Mes", "Sum_INSS", "Sum_FGTS", "Sum_PIS"});
  for (LevelTotals& level : listing_.totals.levels) {
    StaffTotals& staff = level.staff[kind];
    // insert reports false for a contract that this level and staff kind already hold. The set is
    // part of the level's totals, so resetting those to {} lets the contract count again in the
    // next group.
    if (!staff.provisioned.insert(contract).second) continue;
    AddEach(staff.bases.thirteenth_provision, thirteenth);
    AddEach(staff.bases.vacation_provision, vacation);
  }
}
