#include "reports/payslips/sheet/payslip.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace payslip {
namespace {

std::string CheckDigit(const TField& digit) {
  return digit && !IsBlank(digit.AsString()) ? "-" + digit.AsString() : "";
}

}  // namespace

void Notes::Add(std::string text) {
  if (!IsFull()) lines_[used_++] = std::move(text);
}

void Notes::AddBirthday(TDateTime compet, TDateTime birth) {
  if (birth.IsZero() || MonthOf(compet + 32) != MonthOf(birth)) return;
  Add("Parabéns ! Feliz Aniversário " + FormatDateTime("dd/mm", birth));
}

std::string BankText(const TDataSet& row, bool with_branch_digit) {
  if (row["ModoPgto"].AsInteger() != kPaidByDeposit) return "";
  std::string text = "Banco: " + FormatFloat("000", row["CodigoBanco"].AsInteger());
  if (const TField name = row.FindField("NomeBanco")) text += " " + name.AsString() + " - ";
  text += " Agência: " + IntToStr(row["NumeroAgencia"].AsInteger());
  if (with_branch_digit) text += CheckDigit(row.FindField("DigitoAgencia"));
  return text + " Conta: " + row["NumeroConta"].AsString() + CheckDigit(row["DigitoConta"]);
}

}  // namespace payslip
