#include "reports/event-listings/event-lines/event_text.h"

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"

namespace {

constexpr const char* kWorking = "Trabalhando";

// The latest leave first, so that the first row of each contract is the one in force.
constexpr const char* kLeavesOnDay = R"(
select A.CodigoFuncContr, S.DescrSit
from Afastamento A join Situacao S on S.CodigoSit = A.CodigoSit
where A.CodigoEmpresa = :pCodigoEmpresa and A.DataAfast <= :pData
  and (A.DataTermino >= :pData or A.DataTermino is null) and S.TipoSit <> '99'
order by A.CodigoFuncContr, A.DataAfast desc, A.Seq desc)";

}  // namespace

TnFormatoHora HourFormatOf(const TDataSet& row) {
  return {.centesimal = row["HoraCent"].AsInteger() == 1, .rounded = row["ArrendCentHora"].AsString() == "1"};
}

std::string ReferenceText(double reference, int kind, const TDataSet& row) {
  return GetReferEvent(reference, kind, HourFormatOf(row));
}

std::string BaseText(double base) { return base == 0 ? "" : FormatAmount(base); }

std::string WholeReferenceText(const TDataSet& row, const char* reference_column, const char* kind_column) {
  const int reference = row[reference_column].AsInteger();
  return reference == 0 ? "" : ReferenceText(reference, row[kind_column].AsInteger(), row);
}

std::string TnSituacaoNaData::Of(int company, int contract, TDateTime day) {
  auto [found, added] = leaves_.try_emplace({company, day.Days()});
  if (added) {
    TDataSet rows = ExecutarSQL(kLeavesOnDay, TParams{{"pCodigoEmpresa", company}, {"pData", day}});
    for (auto& row : rows.Rows())
      found->second.try_emplace(row["CodigoFuncContr"].AsInteger(), row["DescrSit"].AsString());
  }
  const auto leave = found->second.find(contract);
  return leave == found->second.end() ? kWorking : leave->second;
}
