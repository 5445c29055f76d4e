/*
 * Builds one line of text with a contract's bank, branch and account from a single query, each
 * number followed by its check digit.
 */
#include "host/payrollbaselib/bank_details.h"

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/format.h"

namespace {

// The left join keeps the account when its branch is not registered in Agencia; only the branch
// digit is then null.
constexpr char kAccountSql[] = R"(
  select C.CodigoBanco, C.NumeroAgencia, A.DigitoAgencia, C.NumeroConta, C.DigitoConta, C.TipoConta
  from FuncContrato C
  left join Agencia A on A.CodigoBanco = C.CodigoBanco and A.NumeroAgencia = C.NumeroAgencia
  where C.CodigoEmpresa = :pEmpresa and C.CodigoFuncContr = :pContrato)";

std::string WithCheckDigit(std::string_view caption, const TField& number, const TField& digit) {
  return TemDados(caption, number.AsString(), TemDados("-", digit.AsString()));
}

}  // namespace

std::string RetornarDadosBancariosContrato(int company, int contract) {
  const TDataSet account = ExecutarSQL(kAccountSql, {company, contract});
  const int bank = account["CodigoBanco"].AsInteger();
  // Without a positive bank code the answer is empty, even if a branch or account number is
  // stored.
  if (bank <= 0) return "";
  const bool savings = account["TipoConta"].AsInteger() == kSavingsAccount;
  // The bank code is padded to three digits: 1 reads "Banco 001".
  return Format("Banco %.3d", bank) + WithCheckDigit(" Ag. ", account["NumeroAgencia"], account["DigitoAgencia"]) +
         WithCheckDigit(savings ? " Poup. " : " C/C ", account["NumeroConta"], account["DigitoConta"]);
}
