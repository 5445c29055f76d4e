// Which rows print, and how often.
#include "reports/payslips/rptPayslip/run.h"

#include "reports/common/currency.h"
#include "reports/common/printed_name.h"

namespace payslip {
namespace {

// A screen without pImprFrenteVerso gets no back side. Vacation is listed unless its parameter is
// exactly 0, so an empty value lists it. The casts do not check the range, but HasBackSide
// compares with two named values, so any other number means no back side.
RunOptions ReadRunOptions(TkevPrismParam& params) {
  const bool offers_back_side = params.ParamUnCheck("pImprFrenteVerso") != nullptr;
  return {
      .employees = IntegerOption(params, "pConsidera", RunOptions::kWithPayslip),
      .totals_first = Switch(params, "pTotalizarAntes"),
      .by_service_taker = Switch(params, "pQuebraRateio"),
      .lists_service_takers = Switch(params, "pImpTomador"),
      .lists_vacation = params.GetValues("pImprFerias") != "0",
      .back_side = offers_back_side ? static_cast<BackSideOrder>(IntegerOption(params, "pImprFrenteVerso", 0))
                                    : BackSideOrder::kNone,
      .teacher_salary = static_cast<TeacherSalary>(IntegerOption(params, "pCalcMediaSal", 0)),
  };
}

Options ReadSheetOptions(TkolBaseDll& report, const RunOptions& run) {
  Options options = ReadOptions(report.Params(), /*absent_is_on=*/true);
  options.two_columns = Switch(report.Params(), "pSepProvDesc");
  options.separate_notes = Switch(report.Params(), "pSepararObs");
  // The steps of the INSS explain the whole amount, not a taker's or a lesson type's share of it.
  if (run.by_service_taker || options.teacher != TeacherDetail::kNone) options.details_inss = false;
  // ReadPayee takes the setting from this field. A main query without it prints in hours, whatever
  // unit was chosen.
  if (!report.DataSet().FindField("FolhaHoraDia")) options.reference_unit = ReferenceUnit::kHours;
  return options;
}

// A payslip without a net pay event has none. A net pay of zero still counts when its structure is
// one of FGTS or PIS.
bool HasNetPay(const Events& events) {
  const Event* net = FindNetPay(events);
  return net && (net->value != 0 || EstruturaFGTSPIS(net->structure));
}

}  // namespace

// Members are initialized in the order in which the class declares them, not the order of this
// list. That order matters: the fields need row_, the sheet options need run_, and options_ starts
// as a copy of asked_.
Run::Run(TkolBaseDll& report, Selection selection, OpenPeriods& periods)
    : report_(report),
      row_(report.DataSet()),
      event_rows_(report.DataSet(1)),
      run_(ReadRunOptions(report.Params())),
      asked_(ReadSheetOptions(report, run_)),
      selection_(std::move(selection)),
      periods_(periods) {}

// The rate is worked out before the printer is built, because the printer takes it and a missing
// one must raise before the first sheet.
void Run::Print() {
  if (run_.by_service_taker) {
    allocations_.emplace(report_.Params());
    if (allocations_->Rows().IsEmpty()) return;
    // FindEmployee looks rows up by this index, so it must be set before the first call. That call
    // puts the main row on the first payslip's employee, which is the row the rate is then read
    // with.
    row_.SetIndexFieldNames("CodigoPerCalculo;CodigoEmpresa;CodigoFuncContr");
    allocations_->FindEmployee(row_);
  }
  rate_ = PayrollCurrencyRate(options_.currency, options_.rate_day, row_);
  printer_.emplace(report_, options_, Sheets(), rate_);

  // With the break, the allocations set the order and number of payslips and the main row follows
  // them. Without it, the main rows are walked directly.
  TDataSet& payslips = allocations_ ? allocations_->Rows() : row_;
  int printed = 0;
  for (payslips.First(); !payslips.Eof(); payslips.Next()) {
    if (allocations_) allocations_->FindEmployee(row_);
    // Rows left out do not advance the progress: of 10 rows with 2 left out, the last step is 8 of
    // 10. A true answer from RepShowProgress ends the run.
    if (PrintEmployee() && report_.RepShowProgress(++printed, payslips.RecordCount())) return;
  }
}

SheetRules Run::Sheets() {
  SheetRules rules{.header_sections = {kEmployerSection, kEmployeeSection}};
  if (run_.HasBackSide()) {
    // Exactly one of the two moments is filled, so the back prints once for each sheet, on the
    // chosen side of it.
    auto& moment = run_.back_side == BackSideOrder::kBefore ? rules.before_sheet : rules.after_sheet;
    moment = [this](const Payslip& payslip) { back_.Print(payslip.notes); };
  }
  return rules;
}

// Opens the period's data only if no earlier row or run did. The pointer stays valid because a map
// does not move its entries when others are added.
void Run::UsePeriod(const Period& period) {
  if (data_ && data_->period == period) return;
  // Given the options as asked, not options_, whose teacher detail may have been lowered for the
  // previous period.
  data_ = &periods_.try_emplace(period, asked_, selection_, period).first->second;
  options_.teacher = data_->details.HasLessonPay() ? asked_.teacher : TeacherDetail::kNone;
  LineRules rules{.lists_zero_fgts_pis = true,
                  .pension_structures = {"97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05", "97.02.08"}};
  // Built again for each period, after options_ is settled, since it is handed that period's
  // details and last day.
  lines_.emplace(options_, std::move(rules), data_->details, rate_, period.last_day);
}

// Answers false for a row that the options leave out.
bool Run::PrintEmployee() {
  const Period period = Period::Of(row_);
  // Must come first: IsLeftOut and Assemble read the period's data and lines.
  UsePeriod(period);
  report_.SetValues("pNomeFunc", PrintedName(row_));
  logo_.Load(company_.AsInteger());
  BaixaAutomatica({"Payslip", company_.AsInteger(), row_["CodigoEstab"].AsInteger(), row_["DataPgto"].AsDateTime(),
                   StartOfTheMonth(period.first_day), StartOfTheMonth(period.last_day)});
  if (HasTaker()) WarnOfMissingDetails();
  if (IsLeftOut()) return false;

  // The events are narrowed by period, company and contract, in that order, unlike Key, which
  // starts with the company.
  event_rows_.SetRange({period_code_, company_, contract_});
  Events events = event_reader_.Read();
  if (!options_.lists_zero_net && !HasNetPay(events)) return false;

  const Payslip payslip = Assemble(std::move(events));
  // Written once, ahead of all the copies.
  if (run_.totals_first) printer_->WriteAhead(payslip);
  for (int copy = 0; copy < options_.copies; ++copy) printer_->Print(payslip);
  return true;
}

void Run::WarnOfMissingDetails() {
  // The flag is set by the first call whatever the options say, so the message shows at most once
  // in a run.
  if (std::exchange(warned_of_details_, true) || !(options_.DetailsPlan() || options_.details_pension)) return;
  MsgMensagem(TMsgKind::kNote,
              "Quebra por obra/tomador, eventos de Plano de Saúde e Pensão Judicial não são detalhados por operadora "
              "nem por benefíciarios");
}

bool Run::IsLeftOut() const {
  // A contract marked to receive the envelope prints under every choice. The others are left out
  // by kWithPayslip and kept by kAll.
  if (row_["EmiteEnvel"].AsInteger() == 1) return false;
  if (run_.employees != RunOptions::kAllButLeavers) return run_.employees == RunOptions::kWithPayslip;
  // Those who left in the month have their termination statement instead.
  const Period& period = data_->period;
  // With kAllButLeavers, a dismissal on 15 March leaves the contract out of the monthly payroll of
  // March, but not out of other types of payroll in that month.
  return period.type == kMonthlyCalculation &&
         DateInRange(row_["DataDem"].AsDateTime(), period.first_day, period.last_day);
}

}  // namespace payslip
