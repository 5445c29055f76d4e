// What a calculation listing by event reads beside an employee's events: the month's provisions for the 13th salary
// and the vacation, and the social-security sums of the calculation. Each statement runs once for each company and
// period (or month), for all the employees of it, the first time one of them is asked for.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/corelib/dataset.h"

struct Provisions {
  double thirteenth = 0, thirteenth_inss = 0, thirteenth_fgts = 0, thirteenth_pis = 0;
  double vacation = 0, vacation_inss = 0, vacation_fgts = 0, vacation_pis = 0;
};

// A row of the statement ImpostoCalculo13: the sums of one contract type.
struct InssSums {
  double insured = 0;          // sumValorSegurado
  double employer = 0;         // sumicINSSParteEmp
  double financial = 0;        // sumicINSSEntFinanc
  double accident = 0;         // sumicINSSParteSat, the FAP factor's part included
  double directors = 0;        // sumicINSSDirAuton
  double accident_extra = 0;   // sumicAcresSAT
  double other_entities = 0;   // sumINSSParteTerc
  double deductions = 0;       // sumValorDeducao
  double pay = 0;              // sumBaseINSS_INSS13
  double exemption = 0;        // sumIsencaoFilantropica
  double fap = 0;              // sumicINSSAcresFAP
  bool directors_pay = false;  // tcTipoContr "04" or "08"
};

// The numbers under which both listings keep these among an employee's figures.
inline constexpr int kFirstInssSlot = 22;  // 22 to 29 the sums from sumValorSegurado to sumValorDeducao
inline constexpr int kEmployeesPaySlot = 30;
inline constexpr int kDirectorsPaySlot = 31;
inline constexpr int kFirstProvisionSlot = 32;  // 32 to 35 the 13th's, 36 to 39 the vacation's
inline constexpr int kExemptionSlot = 49;
inline constexpr int kFapSlot = 50;

class SideFigures {
 public:
  // Of the row's contract in its Compet; none when the company made no provision for the month.
  Provisions ProvisionsOf(const TDataSet& row);
  // Of the row's contract in its CodigoPerCalculo, a row for each contract type; none when nothing was stored.
  const std::vector<InssSums>& InssOf(const TDataSet& row);
  // Of the row's contract in its CodigoPerCalculo: its lines below 4999 that have a value or print without one.
  int PrintableLines(const TDataSet& row);
  // ImpostoCalculo31: the employer's base, rate and part; none when nothing was stored.
  std::optional<std::array<double, 3>> EmployerPartOf(const TDataSet& row);

  // Sets slots 32 to 39 to the provisions.
  template <std::size_t N>
  void SetProvisions(const TDataSet& row, std::array<double, N>& slots);
  // Adds the stored INSS sums into slots 22 to 31, 49 and 50.
  template <std::size_t N>
  void AddInss(const TDataSet& row, std::array<double, N>& slots);

 private:
  using Key = std::tuple<int, std::string, int>;  // company, period or month, contract

  std::map<Key, Provisions> provisions_;
  std::map<std::pair<int, std::string>, bool> provisions_read_;
  std::map<Key, std::vector<InssSums>> inss_;
  std::map<std::pair<int, std::string>, bool> inss_read_;
  std::map<Key, int> printable_;
  std::map<std::pair<int, std::string>, bool> printable_read_;
  std::map<Key, std::array<double, 3>> employer_part_;
  std::map<std::pair<int, std::string>, bool> employer_part_read_;
};

template <std::size_t N>
void SideFigures::SetProvisions(const TDataSet& row, std::array<double, N>& slots) {
  const Provisions stored = ProvisionsOf(row);
  const double figures[] = {stored.thirteenth, stored.thirteenth_inss, stored.thirteenth_fgts, stored.thirteenth_pis,
                            stored.vacation,   stored.vacation_inss,   stored.vacation_fgts,   stored.vacation_pis};
  for (int i = 0; i < 8; ++i) slots[kFirstProvisionSlot + i] = figures[i];
}

template <std::size_t N>
void SideFigures::AddInss(const TDataSet& row, std::array<double, N>& slots) {
  for (const InssSums& sums : InssOf(row)) {
    const double figures[] = {sums.insured,   sums.employer,       sums.financial,      sums.accident,
                              sums.directors, sums.accident_extra, sums.other_entities, sums.deductions};
    for (int i = 0; i < 8; ++i) slots[kFirstInssSlot + i] += figures[i];
    slots[sums.directors_pay ? kDirectorsPaySlot : kEmployeesPaySlot] += sums.pay;
    slots[kExemptionSlot] += sums.exemption;
    slots[kFapSlot] += sums.fap;
  }
}
