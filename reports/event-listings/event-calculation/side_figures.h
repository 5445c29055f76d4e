// What a calculation listing by event reads beside an employee's events: the month's provisions for the 13th salary
// and the vacation, and the social-security sums of the calculation. Each statement runs once for each company and
// period (or month), for all the employees of it, the first time one of them is asked for.
#pragma once

#include <map>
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

class SideFigures {
 public:
  // Of the row's contract in its Compet; none when the company made no provision for the month.
  Provisions ProvisionsOf(const TDataSet& row);
  // Of the row's contract in its CodigoPerCalculo, a row for each contract type; none when nothing was stored.
  const std::vector<InssSums>& InssOf(const TDataSet& row);

 private:
  using Key = std::tuple<int, std::string, int>;  // company, period or month, contract

  std::map<Key, Provisions> provisions_;
  std::map<std::pair<int, std::string>, bool> provisions_read_;
  std::map<Key, std::vector<InssSums>> inss_;
  std::map<std::pair<int, std::string>, bool> inss_read_;
};
