// What the guides add up to at each break level, from one trailer of that level to the next.
#pragma once

#include <set>

#include "reports/calculation-listings/rptPayrollCalculationComplete/guide.h"
#include "reports/common/amounts.h"

// The columns of the trailers.
enum Situation { kWorking, kOnVacation, kDismissed, kOtherSituation, kSituationCount };
using BySituation = std::array<double, kSituationCount>;

struct EventKind {
  int type = 0;
  int procedure = 0;
  std::string description;
  std::string structure;
};

struct EventTotal {
  EventKind kind;
  BySituation amounts{};
};

// The kinds of pay on which income tax is worked out apart.
enum TaxedPay { kMonthlyPay, kVacationPay, kThirteenthPay, kTaxedPayCount };

// A tax on the month's pay and on the 13th salary.
struct TaxPair {
  double monthly = 0;
  double thirteenth = 0;

  double Sum() const { return monthly + thirteenth; }
  TaxPair& operator+=(const TaxPair& other) {
    monthly += other.monthly;
    thirteenth += other.thirteenth;
    return *this;
  }
};

// The union's four contributions, the structures 97.01.x.
struct UnionDues {
  std::array<double, 4> bases{};
  std::array<double, 4> values{};
};

// A month's provision, and the INSS, FGTS and PIS on it.
using Provision = std::array<double, 4>;

// What the bases trailer shows besides the events' own totals.
struct StaffBases {
  std::array<double, kTaxedPayCount> income_tax{};
  TaxPair inss;
  TaxPair fgts;
  Provision thirteenth_provision{};
  Provision vacation_provision{};
  double salaries = 0;
  int allowance_dependants = 0;
  int tax_dependants = 0;
  int employees = 0;
};

// Contracts and directors are listed and totalled apart.
enum StaffKind { kContracts, kDirectors, kStaffKindCount };

struct StaffTotals {
  std::map<int, EventTotal> events;  // By code.
  double all_events = 0;
  BySituation headcount{};
  StaffBases bases;
  std::set<int> provisioned;  // The contracts whose provisions are in the bases.
};

// The parts of the employer's contribution that are known employee by employee.
struct EmployerParts {
  double financial = 0;
  double accidents = 0;  // RAT, with what the FAP factor adds to it.
  double early_retirement = 0;
  double directors = 0;

  double Sum() const { return financial + accidents + early_retirement + directors; }
};

struct GuideTotals {
  GuideAmounts amounts;
  EmployerParts parts;
  double fap = 0;  // The share of parts.accidents that the FAP factor adds.
  bool has_figures = false;
};

struct TaxTotals {
  TaxPair fgts_bases;
  TaxPair fgts;
  TaxPair severance_fgts;  // Collected by GRRF.
  TaxPair pis_bases;
  TaxPair pis;
  std::array<double, kTaxedPayCount> income_tax_bases{};
  std::array<double, kTaxedPayCount> income_tax{};
  UnionDues union_dues;
};

enum SelfEmployedSum {
  kGross,
  kGuideBase,
  kWithheldTax,
  kEntitiesShare,
  kWorkerInss,
  kEmployerInss,
  kSelfEmployedSums
};
using SelfEmployedTotals = std::array<double, kSelfEmployedSums>;

struct InvoiceTotals {
  double billed = 0;
  double withheld = 0;
};

struct LevelTotals {
  const Guide* first_guide = nullptr;
  std::array<StaffTotals, kStaffKindCount> staff;
  GuideTotals guides;
  TaxTotals taxes;
  SelfEmployedTotals self_employed{};
  InvoiceTotals invoices;
  double other_companies = 0;  // What payments to other companies add to the guides.
};

// Every figure is added to all four levels.
struct Totals {
  std::array<LevelTotals, kLevelCount> levels;
  GuideKey UltimoGrupoSomado;         // The last guide whose amounts were added.
  std::string UltimaInscrFederal;     // Its establishment's registration.
  double ValorFinancFuncionario = 0;  // The financial institutions' surcharge of the last employee.

  // Adds the guide's own amounts unless they are in already; answers whether it did.
  bool AddGuideOnce(const Guide& guide);
};
