// What the event listings print of an event row: its reference and base as text, and the employee's situation.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/rtl/datetime.h"

// The company's way of writing hours, from the row's HoraCent and ArrendCentHora (any case).
TnFormatoHora HourFormatOf(const TDataSet& row);

// The reference as the event's kind says: hours when the kind is 1, else a plain number.
std::string ReferenceText(double reference, int kind, const TDataSet& row);

// A base amount, "1.234,50"; empty for 0, which is no base.
std::string BaseText(double base);

// A reference column as stored, fractions kept (16,67 per cent): empty for 0, else the reference as the kind says.
std::string ReferenceColumnText(const TDataSet& row, const char* reference_column, const char* kind_column);

// The names that the group lines show, read once each, so that the rows need not carry them.
class TnNomesEventos {
 public:
  std::string Company(int company);
  std::string Establishment(int company, int establishment);
  std::string Unit(int company, int establishment, const std::string& classification);
  std::string Event(int event);
  std::string Job(int job);

 private:
  std::map<int, std::string> companies_;
  std::map<std::pair<int, int>, std::string> establishments_;
  std::map<std::tuple<int, int, std::string>, std::string> units_;
  std::map<int, std::string> events_;
  std::map<int, std::string> jobs_;
};

// The situation of an employee on a day: the leave or vacation that covers the day (not an absence of kind 99), the one
// that began last first, else "Trabalhando". Reads each company's leaves of a day once.
class TnSituacaoNaData {
 public:
  std::string Of(int company, int contract, TDateTime day);

 private:
  std::map<std::pair<int, double>, std::map<int, std::string>> leaves_;
};
