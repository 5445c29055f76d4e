/*
 * Reads the definition's parameters into one Options value, with a fallback for those that are
 * absent or hold no integer.
 */
#include "reports/payslips/sheet/options.h"

#include "host/rtl/numbers.h"

namespace payslip {

int IntegerOption(const TkevPrismParam& params, const char* name, int fallback) {
  return StrToIntDef(params.GetValues(name), fallback);
}

// A parameter that is present with any other value, even an empty one, is off; `absent` does not
// apply to it.
bool Switch(TkevPrismParam& params, const char* name, bool absent) {
  return params.ParamUnCheck(name) ? params.GetValues(name) == "1" : absent;
}

Options ReadOptions(TkevPrismParam& params, bool absent_is_on) {
  const auto integer = [&](const char* name, int fallback) { return IntegerOption(params, name, fallback); };
  // Only the copies are held to a minimum: 0 or -2 gives 1. The bank shows when its parameter is
  // absent, and employer_share_is_deduction depends on the parameter being there, whatever its
  // value. The enum casts accept any integer.
  return {
      .copies = std::max(1, integer("pQuantCopia", 1)),
      .lines_per_sheet = integer("pMaxEvent", 15),
      .one_per_page = Switch(params, "pPaisagem"),
      .lists_zero_net = integer("pListarLiquido", 1) == 1,
      .lists_sick_pay = Switch(params, "pImprAuxDoenca", absent_is_on),
      .lists_bank = !params.ParamUnCheck("pListarDadosBanc") || integer("pListarDadosBanc", 0) == 1,
      .greets_birthday = Switch(params, "pExibirFelicitacao", absent_is_on),
      .message = params.GetValues("pMensagem"),
      .reference_unit = static_cast<ReferenceUnit>(integer("pHoraDia", 1)),
      .currency = integer("pMoeda", 0),
      .rate_day = integer("pDiaConver", 0),
      .plan = static_cast<PlanDetail>(integer("pPlanoSaude", 0)),
      .employer_share_is_deduction = params.ParamUnCheck("pNaoDetalharPlanoSaude") != nullptr,
      .details_pension = integer("pPensaoJudicial", 0) == 1,
      .details_inss = integer("pDetalharMemoriaCalcINSS", 0) == 1,
      .teacher = static_cast<TeacherDetail>(integer("pProfessor", 0)),
      .shows_weekly_index = integer("pDemonstrarRefProfessor", 2) == 1,
  };
}

void EnableAllocationOrder(TkevPrismParam& params) {
  // This sets the field once, from the choice at that moment, so it has to run again after the
  // choice changes.
  params.EdEnabledField("pOrdemRateio", params.Editor("pQuebraRateio").GetItemIndex() == 0);
}

}  // namespace payslip
