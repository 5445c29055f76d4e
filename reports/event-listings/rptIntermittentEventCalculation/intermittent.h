// The calculation listing of intermittent calls: the class and what its three files share.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"

namespace intermittent {

inline constexpr int kEmployeeLine = 9;
inline constexpr int kCallLine = 10;
inline constexpr int kEventLine = 11;
inline constexpr int kTotalsLine = 12;
inline constexpr int kCompanyTitle = 13;
inline constexpr int kChargesSummary = 14;
inline constexpr int kSituationHeader = 15;
inline constexpr int kUnitHeader = 16;
inline constexpr int kEstablishmentHeader = 17;
inline constexpr int kAccountingPlaceHeader = 18;

// What the print was asked for.
struct Options {
  std::string calls;  // A selection of call codes.
  TDateTime competence;
  int company = 0;
  std::string contracts;
  bool call_details = false;   // pListarDadosAdd
  bool split_columns = false;  // pProventoDescontoSeparado: earnings left, deductions right
  int period = 0;              // The company's monthly period of the competence.
  int event_order = 0;         // 0 code, 1 description, 2 type
  int employee_order = 0;      // 0 code, 1 name, 2 badge
  int company_order = 0;       // 0 code, 1 name
  int page_break = 0;          // 1 establishment, 2 accounting place, 3 unit
  int level = 0;               // 1 establishment, 2 unit, 3 accounting place
  bool situation_level = false;
};

// The totals of one list of events.
struct EventTotals {
  double earnings = 0;    // type 1
  double advantages = 0;  // type 2
  double deductions = 0;  // type 3
  double income_tax_base = 0;
  double inss_base = 0;
  double employer = 0;  // The employer's contribution estimated for an employee.
  double fgts_base = 0;
  double income_tax_base_13th = 0;
  double inss_base_13th = 0;
  double fgts_base_13th = 0;
  double others = 0;  // type 4, in the company's list

  double Pay() const { return earnings + advantages - deductions; }
};

// What the employees' lines add up for the charges summary.
struct EmployeeTotals {
  double salaries = 0;
  int family_dependants = 0;
  double tax_dependants = 0;
  double tax_deduction = 0;
  int employees = 0;
};

class TrptIntermittentEventCalculation final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 18.2.0.0]"; }
  void ImprimirInterno() override;
  void DoParamExit(TkevParamItem& item) override;
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

 private:
  void ReadOptions();
  void OpenStatements();
  void OpenCharges();
  void SetMainOrder();
  void PrintBlock();
  void PrintHeaders();
  void PrintEmployeeLine();
  void PrintCallLine();
  bool PageBreaks() const;

  // The event lists and their totals line.
  void PrintEmployeeEvents();
  void PrintCompanyEvents();
  void PrintList(TDataSet& all, TDataSet& earnings, TDataSet& deductions, const VariantArray& key, bool company);
  void WriteCell(int first_field, const TDataSet* row, bool company, EventTotals& totals);
  void PrintTotalsLine(const EventTotals& totals, bool company);

  // The charges.
  double EmployerEstimate() const;
  double EmployerParts(double base, int size_class, const TDataSet& gps, const TDataSet& additional,
                       const TDataSet& extra_rates) const;
  void PrintChargesSummary();

  std::string Conditions(bool with_calls) const;

  Options options_;
  std::optional<TpyxOMascEvento> mask_;
  TDataSet calls_;        // The calls of the selection.
  TDataSet call_events_;  // Their event rows, to find event 5020 by key.
  TDataSet events_all_, events_earnings_, events_deductions_;
  TDataSet company_all_, company_earnings_, company_deductions_;
  TDataSet charges_;

  EmployeeTotals employees_;
  EventTotals employee_events_;
  EventTotals company_events_;

  int previous_situation_ = -1;
  int previous_establishment_ = 0;
  std::string previous_unit_;
  int previous_accounting_place_ = 0;
};

}  // namespace intermittent
