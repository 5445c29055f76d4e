/*
 * Prints one employee's part of the listing from what listing_.focus and listing_.company hold at
 * the time, so both must be set before a call. The jobs of all contracts and, when the option asks
 * for it, the INSS calculation memory are loaded once at construction, and each employee then
 * picks out its own rows. The header has to come before the calculation, because it restarts the
 * day count that the event lines go on with.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/employee_block.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/dictionary.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/pay_totals.h"
#include "reports/common/selection.h"

namespace {

// The memory of each company's period, and of the complementary ones grouped under it.
constexpr std::string_view kSQLMemoriaCalculo = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEvento, C.Seq, C.DescFormula, E.DescrEvento, E.CodigoEstrut
  from PeriodoCalculo P
  join PeriodoCalculo PC on PC.CodigoEmpresa = P.CodigoEmpresa and (PC.CodigoPerCalculo = P.CodigoPerCalculo
    or (PC.CodigoPerCalculoAgrupador = P.CodigoPerCalculo and PC.CodigoTipoCalc = 7))
  join MemoriaCalculo C on C.CodigoEmpresa = PC.CodigoEmpresa and C.CodigoPerCalculo = PC.CodigoPerCalculo
  join Evento E on E.CodigoEvento = C.CodigoEvento
  where P.Compet = :pCompet and P.CodigoTipoCalc = :pCodigoTipoCalc
    and (P.CodigoEmpresa <> :pEmpresaAtiva or P.CodigoPerCalculo = :pCodigoPerCalculo) %s
  order by 1, 2, 3, 4)";

// The condition on contracts takes the place of %s. The active company is held to the chosen
// period code, while other companies enter with their periods of the same competence and type.
// ImprimirDetalheFaixaINSS relies on the order by company, contract and event for its headings and
// numbering.
TDataSet CarregarCurMemoriaCalc(const TkolBaseDll& report, const Period& period) {
  const std::string selection = ContractCondition(report.Params(), "C");
  return ExecutarSQL(Format(kSQLMemoriaCalculo, selection),
                     {period.competence, period.type, period.company, period.code});
}

double NominalSalary(const TotalsEmployee& employee) {
  const auto line = std::ranges::find(employee.lines, kNominalSalaryEvent, [](auto& line) { return line.event->code; });
  return line == employee.lines.end() ? 0 : line->value;
}

// The note line is bold, except while one of these lives.
class PlainNotes {
 public:
  explicit PlainNotes(const Listing& listing) : label_(listing.report.LabelByName("EtiDet21")) {
    label_.SetFontStyle({});
  }
  // This sets bold outright; it does not restore an earlier style.
  ~PlainNotes() { label_.SetFontStyle({.bold = true}); }

 private:
  TkevLabel& label_;
};

}  // namespace

EmployeeBlock::EmployeeBlock(Listing& listing, EventLines& events) : listing_(listing), events_(events) {
  jobs_.CarregaMultiplosVinculos(listing.period.company, listing.period.code);
  // Without the option memory_ stays unloaded, so what reads it must be under the same option, as
  // in PrintCalculation.
  if (listing.options.inss_memory) memory_ = CarregarCurMemoriaCalc(listing.report, listing.period);
}

bool EmployeeBlock::IgnorarFuncionario(const TotalsEmployee& employee) const {
  return employee.nothing_due && listing_.period.type == kThirteenthSalary;
}

bool EmployeeBlock::IsTeacher() const { return listing_.Value("pyx(4)") == kPaidByLesson; }

// With 5 earnings and 3 deductions, separate columns ask for max(5, 3) = 5 event lines and a
// shared listing for 8. The value and base-event filters of EventLines are not applied here, so
// the count can exceed what is printed.
void EmployeeBlock::AjustarPaginaFuncionario() const {
  int earnings = 0;
  int deductions = 0;
  for (const EventLine& line : Employee().lines) {
    if (line.event->code < kFirstUnlistedEvent) ++(IsDeductionType(line.event->type) ? deductions : earnings);
  }
  const int lines = listing_.options.separate_columns ? std::max(earnings, deductions) : earnings + deductions;
  listing_.KeepTogether(
      {{kEmployeeHeader}, {kEventLine, lines}, {kSeparator}, {kPayTotals}, {kLeftTitle}, {kBasesLine, 4}});
}

void EmployeeBlock::ImprimirCabecalhoEmpregado() {
  events_.StartEmployee();
  listing_.ProcessarRegraDetalhe(kEmployeeHeader);
  // This must follow the formulas, which would otherwise write over its salary caption.
  GeraSalarioProfessor();
  listing_.Print(kEmployeeHeader);
  ImprimirOrdemCalculo();
}

void EmployeeBlock::GeraSalarioProfessor() const {
  constexpr std::string_view kSalary = "pyx(6)";
  listing_.Caption("etiSalario", "Salário:");
  // For the others the salary stays as the header's formula gave it.
  if (!IsTeacher()) return;
  if (Employee().lesson_rates < 1) return listing_.Caption(kSalary, 0.0);
  switch (listing_.options.teacher_salary) {
    // The caption refers to the line that PrintLessonRate adds after the events.
    case TeacherSalary::kLessonRate: return listing_.Caption(kSalary, "Vide Vlr. Aula");
    case TeacherSalary::kContractSalary: return listing_.Caption(kSalary, Employee().salary);
    case TeacherSalary::kNominalSalary: return listing_.Caption(kSalary, NominalSalary(Employee()));
  }
}

void EmployeeBlock::ImprimirOrdemCalculo() const {
  const TnVinculo* job = jobs_.JobOf(listing_.company, Employee().contract);
  // An employee without a job in the multiple-employment data gets no such section at all.
  if (!job) return;
  listing_.Caption("EtiqOrdemCalculo", IntToStr(job->order));
  listing_.Caption("EtiqIndDescINSS", job->PegarIndicadorDescINSS());
  listing_.Print(kCalculationOrder);
}

void EmployeeBlock::PrintCalculation() {
  events_.PrintEmployee();
  if (IsTeacher()) PrintLessonRate();
  listing_.ImprimirSeparador();
  if (listing_.options.inss_memory) {
    ImprimirDetalheFaixaINSS();
    listing_.ImprimirSeparador();
  }
  ImprimirTotaisEmpregado(listing_);
  ImprimirBasesEmpregado(listing_);
  ImprimirMultiplosVinculos();
}

void EmployeeBlock::PrintLessonRate() const {
  const TeacherSalary shown = listing_.options.teacher_salary;
  const bool header_has_amount = shown == TeacherSalary::kContractSalary || shown == TeacherSalary::kNominalSalary;
  // The line is printed even when its text is empty. The rate is worked out afresh from the
  // formula, so a caption written over it in the header does not matter here.
  listing_.PrintLine(header_has_amount ? "" : "Valor Aula: " + listing_.Text("pyx(6)"));
}

void EmployeeBlock::ImprimirDetalheFaixaINSS() {
  memory_.SetRange({listing_.company, Employee().contract});
  if (memory_.IsEmpty()) return;
  listing_.PrintLine("Detalhamento das Faixas de INSS");
  std::optional<int> previous_event;
  int number = 0;
  for (const auto& row : memory_.Rows()) {
    if (!EstruturaFaixaINSS(row["CodigoEstrut"].AsString())) continue;
    const int event = row["CodigoEvento"].AsInteger();
    // An empty optional differs from any event, so the first row gets a heading too. Rows of
    // events 10, 10 and 12 give heading 10, notes 1 and 2, heading 12 and note 1.
    if (std::exchange(previous_event, event) != event) {
      listing_.PrintLine(Format("     %d - %s", event, row["DescrEvento"].AsString()));
      number = 0;
    }
    // Bold comes back at the end of each pass, which matters because the GPS summary prints its
    // notice on the same line.
    const PlainNotes plain(listing_);
    listing_.PrintFields(kNoteLine,
                         {Format("          %d - %s", ++number, Replace(row["DescFormula"].AsString(), "|", ""))});
  }
}

void EmployeeBlock::ImprimirMultiplosVinculos() const {
  const std::span<const TnVinculo> jobs = jobs_.JobsOf(Employee().cpf);
  if (jobs.empty()) return;
  bool heading_printed = false;
  for (const TnVinculo& job : jobs) {
    // The job being printed may be among those of the same CPF and is not repeated. The heading
    // waits for the first other job.
    if (job.company == listing_.company && job.contract == Employee().contract) continue;
    if (!std::exchange(heading_printed, true)) listing_.Print(kOtherJobsHeading);
    PreencherMultiploVinculo(job);
    listing_.Print(kOtherJobLine);
  }
  listing_.ImprimirSeparador();
  listing_.ImprimirEspaco();
}

void EmployeeBlock::PreencherMultiploVinculo(const TnVinculo& job) const {
  listing_.Caption("MultVincInscFed", job.employer_registration);
  listing_.Caption("MultVincNome", job.employer_name);
  // Pay is optional: a missing one is shown in words, while a pay of 0 is still printed as an
  // amount.
  listing_.Caption("MultVincRemun", job.pay ? FormatAmount(*job.pay) : "Não Informado");
  listing_.Caption("MultVincOrdem", IntToStr(job.order));
  listing_.Caption("MultVincCatESocial", PegarNomeValores("CATEGESOCIAL", job.category));
}
