// What the parts of the listing share: its options, the guide being printed, the totals and the page.
#pragma once

#include <string>
#include <vector>

#include "reports/calculation-listings/rptPayrollCalculationComplete/totals.h"
#include "reports/common/reference_in_days.h"

inline constexpr int kHeadingLine = 8;
inline constexpr int kSeparator = 9;
inline constexpr int kEmployeeHeader = 10;
inline constexpr int kEventHeadings = 11;
inline constexpr int kEventLine = 12;
inline constexpr int kEmployeeTaxLine = 13;
inline constexpr int kSelfEmployedHeader = 14;
inline constexpr int kThirdPartyLine = 15;
inline constexpr int kSituationLine = 16;
inline constexpr int kBasesTable = 17;
inline constexpr int kGuideTable = 18;
inline constexpr int kFgtsTable = 19;
inline constexpr int kIncomeTaxTable = 20;
inline constexpr int kPisTable = 21;
inline constexpr int kUnionTable = 22;
inline constexpr int kTitleLine = 23;
inline constexpr int kEmployerSummary = 24;

struct Options {
  bool Analitico = false;  // Employees and payments print, and so do the headings of the trailers.
  bool Sintetico = false;  // The levels' trailers print.
  bool SepAnSi = false;    // Trailers start a page.
  bool QuebraPorGrupo = false;
  bool no_company_total = false;
  bool by_code = true;
  ReferenceUnit reference_unit = ReferenceUnit::kHours;
};

// The company's period of the payroll being listed.
struct Period {
  int code = 0;
  TDateTime first_day;
  TDateTime last_day;
  double deduction_per_dependant = 0;
};

struct Listing {
  Listing(const TkolBaseDll& printed, const Options& chosen) : report(printed), options(chosen) {}

  const TkolBaseDll& report;
  const Options options;
  TDateTime competence;
  Period period;
  const Guide* guide = nullptr;
  bool EmpresaComOutraEmpresa = false;  // Some guide of the company is a service taker's.
  bool QuebraOrganograma = false;       // The guide is a unit's, or its company issues one for each unit.
  double financial_rate = 0;            // The company's surcharge on financial institutions, in per cent.
  Totals totals;
  // The headings of the groups that the next guide opens. They print with the block that follows them, so that none
  // is left alone at the foot of a page.
  std::vector<std::string> pending_headings;

  void Print(int section) const { report.RepPrintSection(section); }
  void PrintDetail(int section) const;  // Only in an analytic listing.
  void PrintHeading(std::string_view text) const;
  void PrintTitle(std::string_view text) const;
  void ImprimirLinhaTitulo() const;  // An empty title, only in an analytic listing.
  void PrintPendingHeadings();       // Each with an empty title under it.

  // Write R1, R2 and so on.
  void SetCells(std::initializer_list<std::string_view> texts) const;
  void SetAmounts(std::initializer_list<double> amounts) const;
  // A line of the tables of self-employed workers, other companies and invoices; further cells are blank.
  void SetThirdPartyLine(std::initializer_list<std::string_view> texts) const;
};
