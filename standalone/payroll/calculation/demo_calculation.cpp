#include "standalone/payroll/calculation/demo_calculation.h"

#include "host/baselib/sql.h"
#include "host/payrollbaselib/fgts_account.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace standalone::payroll {

void CalculateDemoVacationsAndTerminations() {
  if (PegarTemRegistro("ReciboFerias", "")) {
    TCalculoFolha vacations;
    vacations.SetTipoCalculo(kCalculoFerias);
    vacations.ExecutarCalculo();
  }
  // The receipts of the thirds paid apart.
  if (PegarTemRegistro("ReciboFerias", "SeqReciboFerias = 1 and PagaUmTerco = 0")) {
    TCalculoFolha thirds;
    thirds.SetTipoCalculo(kCalculoFerias);
    thirds.SetSeqReciboFerias(2);
    thirds.ExecutarCalculo();
  }
  CalculateDemoTerminations();
}

void CalculateDemoTerminations() {
  if (PegarTemRegistro("Rescisao", "")) {
    TCalculoFolha terminations;
    terminations.SetTipoCalculo(kCalculoRescisao);
    terminations.ExecutarCalculo();
  }
}

void CalculateDemoAgreementSupplements() {
  TDataSet numbers = ExecutarSQL(
      "select distinct Complementar from Rescisao where Complementar > 1 and CodigoSindDissidioEmp is not null");
  for (auto& number : numbers.Rows()) {
    TCalculoFolha supplements;
    supplements.SetTipoCalculo(kCalculoRescisao);
    supplements.SetComplementar(number["Complementar"].AsInteger());
    supplements.ExecutarCalculo();
  }
}

}  // namespace standalone::payroll

namespace standalone::payroll {

void CalculateDemoThirteenth() {
  TDataSet months = ExecutarSQL(
      "select distinct CodigoTipoCalc, Compet from PeriodoCalculo where CodigoTipoCalc in (20, 21) order by 2, 1");
  for (auto& month : months.Rows()) {
    TCalculoFolha thirteenth;
    thirteenth.SetTipoCalculo(static_cast<char>(month["CodigoTipoCalc"].AsInteger()));
    thirteenth.SetCompetencia(month["Compet"].AsDateTime());
    thirteenth.ExecutarCalculo();
  }
}

}  // namespace standalone::payroll

namespace standalone::payroll {
namespace {

// The causes whose termination releases the account (TipoCausa): without just cause or indirect, the end of a fixed
// term, its early end by the employer, and an agreement, which releases only a share of it.
constexpr char kReleasingCauses[] = "1, 4, 5, 7";
constexpr int kAgreementCause = 7;
constexpr double kAgreementShare = 0.8;

// The day on which the termination's guide reaches the account, as the account dates it, and the day after.
constexpr char kLeaversSql[] = R"(
select R.CodigoEmpresa, R.CodigoFuncContr, F.DataAdm, F.DataOpcaoFGTS, C.TipoCausa, C.CodigoSaque,
       date(coalesce(R.DataCalcAtrasoGRFC, R.DataPgtoResc, R.DataResc), '+1 day') as DataSaque
from Rescisao R
join CausaRescisao C using (CodigoCausa)
join FuncContrato F using (CodigoEmpresa, CodigoFuncContr)
where R.Complementar = 1 and C.TipoCausa in (%s)
order by 1, 2)";

}  // namespace

void StoreDemoFgtsWithdrawals() {
  TDataSet leavers = ExecutarSQL(Format(kLeaversSql, kReleasingCauses));
  TpyxOFGTSFunc account;
  for (auto& leaver : leavers.Rows()) {
    const TDateTime day = leaver["DataSaque"].AsDateTime();
    // The bank pays what it holds: the deposits collected, with their JAM up to the day.
    const std::vector<TFGTSMovimento> movements =
        account.GerarFGTS(leaver["CodigoEmpresa"].AsInteger(), leaver["CodigoFuncContr"].AsInteger(), kFGTSRecolhidos,
                          leaver["DataAdm"].AsDateTime(), leaver["DataOpcaoFGTS"].AsDateTime(), day);
    const double balance = movements.empty() ? 0 : movements.back().Saldo;
    if (balance <= 0) continue;
    const bool agreement = leaver["TipoCausa"].AsInteger() == kAgreementCause;
    const double drawn = agreement ? RoundValor(balance * kAgreementShare) : balance;
    ExecutarSQLDireto(
        "insert into SaqueFGTS (CodigoEmpresa, CodigoFuncContr, DataSaque, CodigoSaque, ValorSaque) "
        "values (:pEmpresa, :pContrato, :pData, :pCodigo, :pValor)",
        {{"pEmpresa", leaver["CodigoEmpresa"].AsInteger()},
         {"pContrato", leaver["CodigoFuncContr"].AsInteger()},
         {"pData", day},
         {"pCodigo", Format("%.2d", leaver["CodigoSaque"].AsInteger())},
         {"pValor", drawn}});
  }
}

}  // namespace standalone::payroll
