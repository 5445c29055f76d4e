/*
 * Fills the observation lines of a payslip and words its bank details, leaving out the parts that
 * a row does not have.
 */
#include "reports/payslips/sheet/payslip.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace payslip {
namespace {

// A missing field or a blank digit gives an empty text, so no hyphen is left hanging after the
// number.
std::string CheckDigit(const TField& digit) {
  return digit && !IsBlank(digit.AsString()) ? "-" + digit.AsString() : "";
}

}  // namespace

void Notes::Add(std::string text) {
  if (!IsFull()) lines_[used_++] = std::move(text);
}

void Notes::AddBirthday(TDateTime compet, TDateTime birth) {
  // Counted from the first of a month, 32 days always land in the next month: 1 January gives 2
  // February, so the January payroll greets the February birthdays.
  if (birth.IsZero() || MonthOf(compet + 32) != MonthOf(birth)) return;
  Add("Parabéns ! Feliz Aniversário " + FormatDateTime("dd/mm", birth));
}

std::string BankText(const TDataSet& row, bool with_branch_digit) {
  if (row["ModoPgto"].AsInteger() != kPaidByDeposit) return "";
  // A bank or a branch stored as 0 is none, as a null one is.
  const int bank = row["CodigoBanco"].AsInteger();
  if (bank == 0) return "";
  std::string text = "Banco: " + FormatFloat("000", bank);
  if (const TField name = row.FindField("NomeBanco")) text += " " + name.AsString() + " - ";
  if (const int branch = row["NumeroAgencia"].AsInteger(); branch != 0) {
    text += " Agência: " + IntToStr(branch);
    if (with_branch_digit) text += CheckDigit(row.FindField("DigitoAgencia"));
  }
  if (const std::string account = Trim(row["NumeroConta"].AsString()); !account.empty()) {
    text += " Conta: " + account + CheckDigit(row["DigitoConta"]);
  }
  return text;
}

}  // namespace payslip
