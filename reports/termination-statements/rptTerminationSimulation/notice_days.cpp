/*
 * Turns a union and whole years of service into days of notice, then works out what an employee
 * has left to indemnify. A lookup tries the union's own rows, then, except for kind 2, those of
 * union 9999, and last the legal formula. The public methods store the years before the lookup,
 * which reads them from the member.
 */
#include "reports/termination-statements/rptTerminationSimulation/notice_days.h"

#include <algorithm>
#include <cmath>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/service_time.h"
#include "host/rtl/numbers.h"

namespace {

constexpr char kSindAvisoSql[] =
    " select TIPOAVISO ,ANOSTRAB ,DIAS from SINDAVISO where CODIGOSIND = :pCodigoSind order by TIPOAVISO, AnosTrab ";
constexpr int kUnionOfFallback = 9999;
constexpr int kKindIndemnified = 1;
constexpr int kKindOwed = 2;
constexpr int kLegalDays = 30;
constexpr int kDaysPerYear = 3;
// The law's notice is 30 days and 3 for each year of service, 90 at most: from 20 years on it adds no more. Only a
// union's table may give more.
constexpr int kMostLegalDays = 90;
constexpr double kDaysPerYearOfService = 365.25;

}  // namespace

std::uint8_t TnControleAvisoPrevio::PegarDiasAvisoPrevioIndenizado(int union_code, int years) {
  FCodigoSindicato = static_cast<std::int16_t>(union_code);
  FAnosTrabalhados = static_cast<std::uint8_t>(years);
  return PegarDiasAvisoPrevio(kKindIndemnified);
}

std::uint8_t TnControleAvisoPrevio::PegarDiasAvisoPrevioReavido(int union_code, int years) {
  FCodigoSindicato = static_cast<std::int16_t>(union_code);
  FAnosTrabalhados = static_cast<std::uint8_t>(years);
  return PegarDiasAvisoPrevio(kKindOwed);
}

std::uint8_t TnControleAvisoPrevio::PegarDiasAvisoPrevio(int kind) {
  CarregarSindAviso(FCodigoSindicato);
  std::uint8_t days = PegarDiasTipoAviso(kind);
  if (days == 0 && kind != kKindOwed) {
    CarregarSindAviso(kUnionOfFallback);
    days = PegarDiasTipoAviso(kind);
  }
  // Reached when no table gave days: 7 years give 30 + 21 = 51, and 25 years give 105, cut to 90.
  if (days == 0)
    days = static_cast<std::uint8_t>(std::min(kMostLegalDays, kLegalDays + kDaysPerYear * FAnosTrabalhados));
  return days;
}

void TnControleAvisoPrevio::CarregarSindAviso(int union_code) {
  if (!curSindAviso.Active()) {
    curSindAviso = ExecutarSQL(kSindAvisoSql, {union_code});
    // SetRange filters on the first index field, and the ascending years let the row scan stop
    // caring about earlier matches.
    curSindAviso.SetIndexFieldNames("TIPOAVISO;ANOSTRAB");
  } else {
    RefreshSQL(curSindAviso, {union_code});
  }
}

std::uint8_t TnControleAvisoPrevio::PegarDiasTipoAviso(int kind) {
  // Lifts the range on both returns, since the same dataset serves the next lookup.
  struct RangeRemoved {
    TDataSet& rows;
    ~RangeRemoved() { rows.CancelRange(); }
  } range_removed{curSindAviso};
  curSindAviso.SetRange({kind});
  if (curSindAviso.IsEmpty()) return 0;
  std::uint8_t days = kLegalDays;
  // The last row reached wins: with rows at 0, 5 and 10 years, 7 years take the row at 5.
  for (auto& row : curSindAviso.Rows()) {
    if (row["ANOSTRAB"].AsInteger() <= FAnosTrabalhados) days = static_cast<std::uint8_t>(row["DIAS"].AsInteger());
  }
  return days;
}

void TnCalculoDiasAvisoIndenizado::CalcularDiasAvisoPrevioIndenizado() {
  const Variant admission =
      PegarValorCampo("FuncContrato", "DataAdm", "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato",
                      {FCodigoEmpresa, FCodigoFuncContr});
  FDataAdmissaoFuncionario = admission.IsNull() ? TDateTime() : admission.AsDateTime();
  const int days =
      CalcularTempoServicoEmDias(FCodigoEmpresa, FCodigoFuncContr, FDataAdmissaoFuncionario, FDataAvisoPrevio);
  // Only completed years count: 2000 days / 365.25 is 5.47, so 5.
  FTempoServicoFuncionario = static_cast<int>(std::trunc(days / kDaysPerYearOfService));
  FCodigoSindicatoFuncionario = BuscarCodigoSindicatoFuncionarioAtual(FCodigoEmpresa, FCodigoFuncContr);
  TnControleAvisoPrevio control;
  FDiasAvisoPrevioReavido = control.PegarDiasAvisoPrevioReavido(FCodigoSindicatoFuncionario, FTempoServicoFuncionario);
  // With 51 days due and 30 worked, 21 remain.
  FDiasAvisoIndenizado = FDiasAvisoPrevioReavido - FDiasAvisoPrevioTrab;
}
