/*
 * Rejects a termination cause whose eSocial reason is not in force on the given day.
 */
#include "host/payrollpacklib/esocial_reasons.h"

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"

void TnPyxUtilRescisaoESocialMotivo::VerificarVigenciaMotivoESocial(int cause, TDateTime date) const {
  TDataSet reason = ExecutarSQL(
      "select M.CodigoMotivoESocial, M.DescrMotivoESocial, M.InicioVigencia, M.FimVigencia "
      "from CausaRescisao C join MotivoDesligESocial M on M.CodigoMotivoESocial = C.CodigoMotivoESocial "
      "where C.CodigoCausa = :pCausa",
      {cause});
  // The inner join gives no row for an unknown cause or one without a reason, and then nothing is
  // checked.
  if (reason.IsEmpty()) return;
  const TDateTime day = DateOf(date);
  // Both ends are inclusive whole days and a null end is open: a reason ending on 31/03 passes at
  // any hour of that day and throws on 01/04.
  const bool started = reason["InicioVigencia"].IsNull() || DateOf(reason["InicioVigencia"].AsDateTime()) <= day;
  const bool ended = !reason["FimVigencia"].IsNull() && DateOf(reason["FimVigencia"].AsDateTime()) < day;
  if (started && !ended) return;
  throw Exception(Format("O motivo de desligamento %s do eSocial (%s), da causa %d, não está em vigor em %s.",
                         reason["CodigoMotivoESocial"].AsString(), reason["DescrMotivoESocial"].AsString(), cause,
                         DateToStr(day)));
}
