// What the user chose, and the period that it names.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/payrollcalclib/payroll_totals.h"

// pTipoRel
enum class ListingKind { kEmployees = 1, kTotals = 2, kBoth = 3 };

// pHoraDia. Days are shown only to those whose payroll is kept in days.
enum class DayReferences {
  kNever = 1,
  kAlways,
  kButAbsences,
  kButCommissioned,
  kButAbsencesAndCommissioned,
  kWithoutLeave,
};

// pDetalharSalarioPorAula: what stands as a teacher's salary.
enum class TeacherSalary { kLessonRate = 1, kContractSalary, kNominalSalary };

// The active company's period. The other companies print theirs of the same competence and type.
struct Period {
  explicit Period(const TkolBaseDll& report);

  int company = 0;
  int code = 0;
  bool exists = false;
  int type = 0;
  TDateTime competence;
  TDateTime first_day;
  TDateTime last_day;
  int agreement = 0;   // The collective agreement that it pays, if any.
  int instrument = 0;  // TipoApuracaoAnterior
};

struct Options {
  Options(const TkolBaseDll& report, const Period& period);

  bool ListsEmployees() const { return kind == ListingKind::kEmployees || kind == ListingKind::kBoth; }
  bool ListsTotals() const { return kind == ListingKind::kTotals || kind == ListingKind::kBoth; }
  // Whether each group's class types are totalled after its employees, which takes a second tree.
  bool UsaDMDetTipoAula() const { return by_class_type && kind == ListingKind::kBoth; }
  bool VerificaTotalizar(std::string_view level_name) const { return Pos(level_name, totalled_levels) > 0; }
  // By its code of three letters.
  bool WantsAdditional(std::string_view block) const { return Pos(block, additional_data) > 0; }

  ListingKind kind;
  TotalsBreak tree;
  TotalsBreak page_break;
  std::string totalled_levels;
  TotalsRequest::Contents shows;
  bool by_class_type;  // A teacher's events are listed for each class type.
  int agreement;       // When set, its back pay is listed in place of the period's events.

  bool separate_columns;  // Earnings left, deductions right.
  bool base_events;       // The FGTS and PIS events are listed too.
  DayReferences day_references;
  TeacherSalary teacher_salary;
  bool inss_memory;
  std::string additional_data;
  bool bracket_tables;

  bool keep_together;
  bool striped;
  bool logo;
  bool companies_by_code;
};
