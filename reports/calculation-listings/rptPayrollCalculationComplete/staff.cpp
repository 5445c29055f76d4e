/*
 * Finds who belongs to the current guide and gathers their events and dependants. The event rows
 * of a whole establishment or service taker are loaded once and walked with a single cursor, one
 * employee at a time. Tax records decide whether an employee is admitted, and the rows of those
 * refused are skipped. The events handed out point to kinds that the reader owns, so it must
 * outlive them.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/staff.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/period_events.h"

namespace {

constexpr int kCarriesOtherUnits = 3;  // Organograma.Central
constexpr int kDescriptionLength = 50;
constexpr int kStructureLength = 20;

StaffKind KindOfContract(std::string_view type) { return IsDirector(type) ? kDirectors : kContracts; }

}  // namespace

// Without a service taker, pCodigoOutEmp is 0. Since pClassifOrgan comes from guide_unit, that
// field must be settled first.
TParams ParamImposto(const Listing& listing, const Employee& employee) {
  return {{"pCodigoEmpresa", listing.guide->key.company},
          {"pCodigoPerCalculo", listing.period.code},
          {"pCodigoFuncContr", employee.contract},
          {"pCodigoOutEmp", listing.guide->key.taker.value_or(0)},
          {"pClassifOrgan", employee.guide_unit}};
}

// Each turn uses up all the rows of one contract, either in ReadEvents or in the skipping loop.
// This needs a contract's rows to be adjacent, for a contract met again later would be listed as a
// second employee.
Staff StaffReader::MontarFuncionarios() {
  OpenEvents();
  const TField contract = events_["CodigoFuncContr"];
  Staff staff;
  for (events_.First(); !events_.Eof();) {
    Employee employee;
    employee.contract = contract.AsInteger();
    employee.salary_type = events_["TipoSalario"].AsInteger();
    // Taken while the cursor is still on this employee, because ReadEvents leaves it on the next
    // one or at the end.
    const StaffKind kind = KindOfContract(events_["TipoContr"].AsString());
    if (Admit(employee, events_["ClassifOrgan"].AsString())) {
      ReadEvents(employee);
      ReadDependants(employee);
      staff[kind].push_back(std::move(employee));
    } else {
      while (!events_.Eof() && contract.AsInteger() == employee.contract) events_.Next();
    }
  }
  return staff;
}

// The guides of an establishment's units all choose among the same rows.
void StaffReader::OpenEvents() {
  const GuideKey& key = listing_.guide->key;
  const GuideKey all_units{.company = key.company, .establishment = key.establishment, .taker = key.taker};
  // Rows already loaded are used again, and MontarFuncionarios goes back to the first of them. The
  // period is not compared, as it changes only with the company, which is part of the key.
  if (all_units == events_key_) return;

  const bool by_code = listing_.options.by_code;
  const char* own = by_code ? "CalculoEvento25" : "CalculoEvento26";
  const char* allocated = by_code ? "CalculoRateio17" : "CalculoRateio18";
  // A service taker's guide reads the allocated shares of the events, other guides the employees'
  // own events.
  CarregarSQL(events_, key.taker ? allocated : own,
              TParams{{"pCodigoEmpresa", key.company},
                      {"pCodigoPerCalculo", listing_.period.code},
                      {"pCodigoOutEmp", key.taker.value_or(0)},
                      {"pCodigoEstab", key.establishment},
                      {"pDataFinalFolha", listing_.period.last_day}});
  events_key_ = all_units;
}

bool StaffReader::Admit(Employee& employee, const std::string& own_unit) {
  std::string guide_unit;
  if (listing_.QuebraOrganograma) {
    // A guide without a unit, in a company that issues them by unit, takes each employee's own
    // unit, so ClassifOrganGPS returns that unit straight away.
    guide_unit = listing_.guide->key.unit.value_or(own_unit);
    employee.guide_unit = ClassifOrganGPS(guide_unit, own_unit);
  }
  // Built only now, because it copies the guide_unit settled above.
  const TParams params = ParamImposto(listing_, employee);
  if (FuncionarioNoGrupo(params)) return true;

  // Someone without taxes in any guide, such as an intern, is listed where they work.
  if (!guide_unit.empty() && guide_unit != own_unit) return false;
  // Reached only by someone without taxes in this guide. No rows here admits them, and any row
  // keeps them out.
  CarregarSQL(any_taxes_, "ImpostoCalculo43", params);
  return any_taxes_.IsEmpty();
}

// The statement depends on two choices: whether taxes are sought by unit, and whether the guide is
// a service taker's. One row is enough to belong.
bool StaffReader::FuncionarioNoGrupo(const TParams& employee) {
  const bool by_unit = listing_.QuebraOrganograma;
  const char* own = by_unit ? "ImpostoCalculo18" : "ImpostoCalculo21";
  const char* allocated = by_unit ? "ImpostoCalculo20" : "ImpostoCalculo19";
  CarregarSQL(membership_, listing_.guide->key.taker ? allocated : own, employee);
  return !membership_.IsEmpty();
}

// The employee's own unit when the guide's unit is that one or carries it; otherwise empty.
std::string StaffReader::ClassifOrganGPS(const std::string& guide_unit, const std::string& own_unit) {
  if (guide_unit == own_unit) return own_unit;
  const GuideKey& key = listing_.guide->key;
  const TParams params{
      {"pCodigoEmpresa", key.company}, {"pCodigoEstab", key.establishment}, {"pClassifOrgan", guide_unit}};
  CarregarSQL(unit_, "Organograma10", params);
  if (unit_.IsEmpty()) return guide_unit;
  // Only a unit with this setting has its list of carried units searched. For any other, an
  // employee from a different unit gets an empty result.
  if (unit_["Central"].AsInteger() != kCarriesOtherUnits) return "";
  CarregarSQL(carried_units_, "Organograma11", params);
  return carried_units_.FindKey({own_unit}) ? own_unit : "";
}

// Leaves the rows on the next employee.
void StaffReader::ReadEvents(Employee& employee) {
  const TField contract = events_["CodigoFuncContr"];
  const TField code = events_["CodigoEvento"];
  const TField reference_kind = events_["TipoReferEvento"];
  const TField reference = events_["ReferEvento"];
  const TField value = events_["ValorEvento"];
  const TField base = events_["BaseEvento"];
  // The end is tested before the contract, so no field is read past the last row.
  for (; !events_.Eof() && contract.AsInteger() == employee.contract; events_.Next()) {
    employee.events.push_back({.code = code.AsInteger(),
                               .reference_kind = reference_kind.AsInteger(),
                               .reference = reference.AsFloat(),
                               .value = value.AsFloat(),
                               .base = base.AsFloat(),
                               .kind = &KindOfEvent(code.AsInteger())});
  }
}

// Reads the description from the current row the first time a code appears, so the cursor must be
// on a row of that code. Later calls return the stored entry. A std::map does not move its entries
// when it grows, which keeps the pointers held by earlier events valid.
const EventKind& StaffReader::KindOfEvent(int code) {
  const auto [entry, is_new] = kinds_.try_emplace(code);
  if (is_new) {
    entry->second = {.type = events_["TipoEvento"].AsInteger(),
                     .procedure = events_["CodigoProced"].AsInteger(),
                     .description = LeftStr(events_["DescrEvento"].AsString(), kDescriptionLength),
                     .structure = LeftStr(events_["CodigoEstrut"].AsString(), kStructureLength)};
  }
  return entry->second;
}

// The net-pay event counts the dependants: for income tax in its base, for the family allowance in its reference. A
// service taker's share of that event does not, so the whole one is looked up.
void StaffReader::ReadDependants(Employee& employee) {
  const GuideKey& key = listing_.guide->key;
  if (key.taker) {
    // Loaded at the first need and then kept, so the search key has to name the company and the
    // period as well as the contract.
    if (!whole_events_.Active()) whole_events_ = PeriodEvents(listing_.report.Params()).Lines();
    // When the event is not found, both counts stay at 0.
    if (!whole_events_.FindKey({key.company, employee.contract, listing_.period.code, kNetPayEvent})) return;
    employee.DependIR = whole_events_["BaseEvento"].AsInteger();
    employee.DependSF = whole_events_["ReferEvento"].AsInteger();
  } else if (const auto net = std::ranges::find(employee.events, kNetPayEvent, &TRecFuncDir::code);
             net != employee.events.end()) {
    // Base and reference are stored as doubles and are rounded to whole dependants. An employee
    // without the net-pay event keeps 0 for both.
    employee.DependIR = static_cast<int>(Round(net->base));
    employee.DependSF = static_cast<int>(Round(net->reference));
  }
}
