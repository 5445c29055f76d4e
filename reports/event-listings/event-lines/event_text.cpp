/*
 * Turns the codes and numbers of event rows into printed text, with caches in front of the
 * database. The formatting functions keep no state and take the hour format from the row they are
 * given. The two classes remember what they read for as long as they live: names one by one,
 * situations by company and day for all contracts together.
 */
#include "reports/event-listings/event-lines/event_text.h"

#include "host/baselib/sql.h"
#include "host/payrollbaselib/company_name.h"
#include "host/rtl/numbers.h"
#include "reports/common/levels.h"

namespace {

constexpr const char* kWorking = "Trabalhando";

// The contract's end first, then the latest leave, so that the first row of each contract is the one in force. A
// vacation is kept on its receipt and a dismissal on the contract, not as leaves: they count as situations 2 and 7.
constexpr const char* kLeavesOnDay = R"(
select L.CodigoFuncContr, S.DescrSit
from (
  select CodigoFuncContr, DataAfast, Seq, CodigoSit from Afastamento
  where CodigoEmpresa = :pCodigoEmpresa and DataAfast <= :pData and (DataTermino >= :pData or DataTermino is null)
  union all
  select CodigoFuncContr, DataInicialFerias, 0, 2 from ReciboFerias
  where CodigoEmpresa = :pCodigoEmpresa and :pData between DataInicialFerias and DataFinalFerias and TipoRecibo is not 3
  union all
  select CodigoFuncContr, DataDem, 0, 7 from FuncContrato where CodigoEmpresa = :pCodigoEmpresa and DataDem <= :pData
) L
join Situacao S on S.CodigoSit = L.CodigoSit
where S.TipoSit <> '99'
order by L.CodigoFuncContr, L.CodigoSit = 7 desc, L.DataAfast desc, L.Seq desc)";

}  // namespace

TnFormatoHora HourFormatOf(const TDataSet& row) {
  return {.centesimal = row["HoraCent"].AsInteger() == 1, .rounded = row["ArrendCentHora"].AsString() == "1"};
}

// A reference of 0 is formatted like any other here; callers that want a blank for it, as
// ReferenceColumnText does, test for it first.
std::string ReferenceText(double reference, int kind, const TDataSet& row) {
  return GetReferEvent(reference, kind, HourFormatOf(row));
}

std::string BaseText(double base) { return base == 0 ? "" : FormatAmount(base); }

std::string ReferenceColumnText(const TDataSet& row, const char* reference_column, const char* kind_column) {
  const double reference = row[reference_column].AsFloat();
  return reference == 0 ? "" : ReferenceText(reference, row[kind_column].AsInteger(), row);
}

// Keeps the first row of each contract, since try_emplace ignores a key that is already there; the
// result thus rests on the statement's order. With leaves begun on the 1st and the 10th that both
// cover the 15th, the one of the 10th comes first and stays. A dismissal on or before the day goes
// ahead of both.
std::string TnSituacaoNaData::Of(int company, int contract, TDateTime day) {
  // The entry is made even when the statement finds no one, so a day without leaves is not read
  // again. The contract is left out of this key because one reading serves the whole company.
  auto [found, added] = leaves_.try_emplace({company, day.Days()});
  if (added) {
    TDataSet rows = ExecutarSQL(kLeavesOnDay, TParams{{"pCodigoEmpresa", company}, {"pData", day}});
    for (auto& row : rows.Rows())
      found->second.try_emplace(row["CodigoFuncContr"].AsInteger(), row["DescrSit"].AsString());
  }
  // Only contracts with a leave, vacation or dismissal have an entry, so absence means the
  // employee is at work.
  const auto leave = found->second.find(contract);
  return leave == found->second.end() ? kWorking : leave->second;
}

namespace {

// The text of the row that `sql` gives for the values, or "" when there is none.
std::string Lookup(const char* sql, const VariantArray& values) {
  // The values are bound by position, :0 first, so their order has to follow the numbers in the
  // statement.
  const TDataSet rows = ExecutarSQL(sql, values);
  return rows.IsEmpty() ? "" : rows.Fields(0).AsString();
}

}  // namespace

// This and the methods below reserve the entry first and fill it only when it is new. An empty
// name is kept like any other, so a code without a row costs one query, not one for each line.
std::string TnNomesEventos::Company(int company) {
  auto [found, added] = companies_.try_emplace(company);
  if (added) found->second = NomeEmpresa(company, false);
  return found->second;
}

std::string TnNomesEventos::Establishment(int company, int establishment) {
  auto [found, added] = establishments_.try_emplace({company, establishment});
  if (added) {
    found->second =
        Lookup("select NomeEstab from Estab where CodigoEmpresa = :0 and CodigoEstab = :1", {company, establishment});
  }
  return found->second;
}

// The classification is part of the key as the caller passes it, so a unit cut to a shallower
// depth has its own entry beside the full one.
std::string TnNomesEventos::Unit(int company, int establishment, const std::string& classification) {
  auto [found, added] = units_.try_emplace({company, establishment, classification});
  if (added) found->second = UnitDescription(company, establishment, classification);
  return found->second;
}

std::string TnNomesEventos::Event(int event) {
  auto [found, added] = events_.try_emplace(event);
  if (added) found->second = Lookup("select DescrEvento from Evento where CodigoEvento = :0", {event});
  return found->second;
}

std::string TnNomesEventos::Job(int job) {
  auto [found, added] = jobs_.try_emplace(job);
  if (added) found->second = Lookup("select DescrCargo from Cargo where CodigoCargo = :0", {job});
  return found->second;
}
