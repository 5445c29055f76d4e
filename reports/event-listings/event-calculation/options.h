// The options of the calculation listings by event, read once for a print.
#pragma once

#include "host/reportlib/params.h"

// The innermost organisational break before the situation.
enum class Innermost { kCompany, kEstablishment, kAccountingPlace, kUnit };

// pTipo
enum class ListingKind { kAnalytic = 0, kSynthetic = 1, kBoth = 2 };

// poStep_1
enum class EmployeeSort { kByCode = 0, kByName = 1, kByBadge = 2 };

// oqEvento: the order of a level's event totals.
enum class EventOrder { kByCode = 0, kByDescription = 1, kByType = 2 };

struct ListingOptions {
  Innermost innermost = Innermost::kEstablishment;
  int unit_depth = 0;                          // pNivelOrgram; 0 is one level on the whole classification
  Innermost page_break = Innermost::kCompany;  // never deeper than `innermost`
  bool page_breaks = true;                     // false: no level starts a page
  bool situations = false;                     // pQuebraSituacao: the employee's situation as one more level
  bool synthetic_on_new_page = false;          // pSepAnSi
  bool employees_without_events = false;       // pImpFuncSEve
  bool two_columns = false;                    // pProvDescColSepar
  EmployeeSort employee_order = EmployeeSort::kByCode;
  bool companies_by_code = true;  // pOrdenarEmpresa
  EventOrder event_order = EventOrder::kByCode;
  ListingKind kind = ListingKind::kAnalytic;
  bool employer_inss = false;  // pINSSEmpresa
  int currency = 0;            // pMoeda
  int rate_day = 0;            // pDiaConver

  bool PrintsEmployees() const { return kind != ListingKind::kSynthetic; }
  bool PrintsTotals() const { return kind != ListingKind::kAnalytic; }
};

// How a listing numbers its breaks in pQuebra and pQuebraPagina: the value of the company break, and whether the
// accounting place is one of them (then the value after the establishment's).
struct BreakNumbering {
  int company = 0;
  bool accounting_place = true;
  bool page_break_none = false;  // Whether pQuebraPagina one below the company's starts no page at all.
};

// Raises, in Portuguese, for a break that the numbering does not have.
ListingOptions ReadListingOptions(const TkevPrismParam& params, BreakNumbering numbering);
