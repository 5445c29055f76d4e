// What one payslip says.
#include "host/payrollbaselib/contract_codes.h"
#include "reports/payslips/rptPayslip/run.h"

namespace payslip {
namespace {

// Deductions and bases that belong to a vacation even when its receipt does not list them.
bool IsVacationStructure(std::string_view structure) {
  return InStrArray(structure, {"96.07.01", "97.02.11", "97.07.01", "97.07.02", "97.07.03", "97.07.04", "97.09.04",
                                "97.09.05", "97.09.06", "97.09.15", "98.02.12", "98.03.09", "99.02.01.02.026"});
}

// The advance is tested on its own, beside the types of the 13th salary guide. Salary uses the
// answer to take the hourly value from the contract instead of the events.
bool Is13thSalary(int calculation_type) {
  return calculation_type == kThirteenthAdvance || IsInThirteenthGuide(calculation_type);
}

}  // namespace

// The order of the steps matters, since each one works on events that the steps before it have
// cut, marked or changed. Salary comes after the lines are written because it reads
// payslip.lesson_types, which no earlier step here sets.
Payslip Run::Assemble(Events events) {
  // Read while the events are still whole: the month's references must include the events that
  // KeepShare drops for this taker.
  const Payee payee = ReadPayee(events);
  Payslip payslip;
  payslip.last_day = payee.last_day;
  // A row with a taker has its own FGTS and only its share of the events. Without the break, or on
  // the row of events that no taker bears, the payslip is whole and shows the contract's FGTS.
  if (HasTaker()) {
    const TDataSet& taker = allocations_->Rows();
    payslip.service_taker = "Tomador: " + taker["CodigoOutEmp"].AsString() + "-" + taker["NomeOutEmp"].AsString();
    payslip.fgts = taker["ValorFGTS"].AsFloat();
    allocations_->KeepShare(events);
  } else {
    payslip.fgts = data_->Fgts(company_.AsInteger(), contract_.AsInteger(), period_code_.AsInteger());
  }
  // The marks must be set before the totals are added up and the lines written.
  if (!run_.lists_vacation) HideVacation(events);

  payslip.totals = AddUp(events, run_.lists_vacation);
  if (payslip.totals.HasBothBases()) {
    payslip.totals.KeepBasesOf(data_->period.type);
  }
  // In a profit sharing payroll one event of any kind is enough; in other payrolls one of the
  // events must itself be profit sharing.
  payslip.has_profit_sharing = (data_->period.type == kProfitSharingCalculation && !events.empty()) ||
                               std::ranges::any_of(events, &Event::IsProfitSharing);
  // Worked out before LimitToThirtyDays can change the references.
  const double lesson_hour = LessonHourValue(events, run_.teacher_salary);

  // Comes after the totals and before the lines, so the limited references are the ones that
  // print.
  if (HasTaker()) LimitToThirtyDays(events, payee);
  lines_->Write(payslip, payee, events);
  payslip.salary = Salary(payslip, lesson_hour);
  AddNotes(payslip);
  return payslip;
}

// Beyond the identity and the dates, only what the reference unit needs is filled in: the
// payroll's setting for kDaysBySetting, the leave and the month's sums for kDaysWithoutLeave. For
// other units these fields keep their defaults.
Payee Run::ReadPayee(const Events& events) {
  const Period& period = data_->period;
  Payee payee{company_.AsInteger(), contract_.AsInteger(), period.compet, period.first_day, period.last_day};
  if (options_.reference_unit == ReferenceUnit::kDaysBySetting) {
    payee.payroll_in_days =
        PegarFolhaHoraDia(row_["FolhaHoraDia"].AsInteger(), row_["TipoSalario"].AsInteger()) == kFolhaEmDias;
  } else if (options_.reference_unit == ReferenceUnit::kDaysWithoutLeave) {
    payee.had_leave = data_->HadLeave(payee.company, payee.contract);
    for (const Event& event : events) AddToMonth(payee.month, event.code, event.structure, event.reference);
  }
  return payee;
}

// Marks the events and removes none, so later steps still receive them and must look at the flag.
// An event is marked when the vacation receipt of this contract and period lists its code, or by
// its structure.
void Run::HideVacation(Events& events) {
  TDataSet on_receipt = ExecutarSQL("FeriasEvDcto01", Key());
  for (Event& event : events) {
    event.hidden_vacation = on_receipt.FindKey({event.code}) || IsVacationStructure(event.structure);
  }
}

// A taker's days are calendar days, of which a month may have 31.
void Run::LimitToThirtyDays(Events& events, const Payee& payee) {
  const ReferenceUnit unit = options_.reference_unit;
  // Under the other units the references are left as they are.
  if (unit != ReferenceUnit::kDays && unit != ReferenceUnit::kDaysBySetting) return;
  // The day counter is shared by all the payslips of the period, so it must be pointed at this
  // contract before the limit uses it.
  lines_->Days().SetFuncionario(payee.company, payee.contract);
  // New for each payslip, so nothing counted for one employee or taker carries over to the next.
  ThirtyDayLimit limit;
  for (Event& event : events) {
    // An event skipped here or on the next line keeps its reference and takes no part in the
    // limit.
    if (event.IsSickPay() && !options_.lists_sick_pay) continue;
    if (unit == ReferenceUnit::kDaysBySetting && EstruturaDeFalta(event.structure)) continue;
    event.reference = limit.Apply(lines_->Days(), event.structure, event.reference, payee.last_day);
  }
}

// With a back side, the lines also go on the outside of the envelope: they hold the message and not the bank account.
void Run::AddNotes(Payslip& payslip) {
  Notes& notes = payslip.notes;
  // The bank text is kept in the payslip even when a back side keeps it out of the notes.
  if (options_.lists_bank) payslip.bank = BankText(row_, /*with_branch_digit=*/true);
  if (!run_.HasBackSide()) {
    notes.Add(payslip.bank);
  } else if (!IsBlank(options_.message)) {
    notes.Add(options_.message);
  }

  // A taker's payslip names that taker alone. A whole payslip names every taker the statement
  // returns, but only for a contract whose UtilRateio is not zero.
  if (run_.lists_service_takers && HasTaker()) {
    notes.Add(allocations_->Rows()["NomeOutEmp"].AsString());
  } else if (run_.lists_service_takers && row_["UtilRateio"].AsInteger() != 0) {
    TDataSet takers = ExecutarSQL("CalculoRateio06", Key());
    for (auto& taker : takers.Rows()) notes.Add(taker["NomeOutEmp"].AsString());
  }

  if (options_.greets_birthday && data_->period.type == kMonthlyCalculation) {
    notes.AddBirthday(data_->period.compet, row_["DataNasc"].AsDateTime());
  }
}

// The first case that fits wins: an advance shows zero, a teacher detailed by lesson type shows
// dashes, a contract paid by lesson shows an hourly value, and the rest show the contract's
// salary.
std::string Run::Salary(const Payslip& payslip, double lesson_hour) {
  const int calculation = data_->period.type;
  if (calculation == kAdvanceCalculation) return "0,00";
  const bool by_lesson_type = options_.teacher == TeacherDetail::kByLessonType && !payslip.lesson_types.empty();
  // With two columns or a taker, the detail by lesson type does not replace the salary, and the
  // cases below decide.
  if (by_lesson_type && !options_.two_columns && !HasTaker()) return " -- * -- ";
  if (row_["FormaCalculo"].AsInteger() == kPaidByLesson) {
    // The 13th salary has no lesson events. Its hourly value is the contract's, in reais whatever the currency.
    if (Is13thSalary(calculation)) return FormatAmount(ContractHourValue());
    // When pCalcMediaSal is 0 this falls through to the contract's own salary.
    if (report_.RepParam("pCalcMediaSal") != "0") return Money(lesson_hour, rate_);
  }
  return Money(row_["ValorSal"].AsFloat(), rate_);
}

// The teacher's own rates, or else those of colleagues with the same schooling; both come lowest first.
double Run::ContractHourValue() {
  // Without teacher details the 13th salary of a contract paid by lesson shows zero.
  if (options_.teacher == TeacherDetail::kNone) return 0;
  const TParams key{{"pCodigoEmpresa", company_},
                    {"pCodigoFuncContr", contract_},
                    {"pDataBase", row_["DataPgto"]},
                    {"pGrauInstr", row_["GrauInstr"]}};
  TDataSet rates = ExecutarSQL("FuncAula02", key);
  if (rates.IsEmpty()) rates = ExecutarSQL("FuncAula03", key);
  // The field follows the dataset's cursor, so the same variable reads another rate after Next or
  // Last.
  const TField rate = rates["ValorHora"];
  switch (run_.teacher_salary) {
    // A plain mean of the rows, not weighted by lessons: rates of 20, 25 and 30 sum to 75 and give
    // 25. For the same rows the highest is 30 and the lowest 20.
    case TeacherSalary::kMean: {
      double sum = 0;
      for (; !rates.Eof(); rates.Next()) sum += rate.AsFloat();
      return Dividir(sum, rates.RecordCount());
    }
    // Relies on the statements' ascending order, as does the lowest, which reads the first row
    // without moving.
    case TeacherSalary::kHighest: rates.Last(); return rate.AsFloat();
    case TeacherSalary::kLowest: return rate.AsFloat();
    default: return 0;
  }
}

}  // namespace payslip
