/*
 * Prints the employees' medical exams, one line for each dataset row, and lets the report layout
 * call back into the class for values of the current row. The published operations and the
 * page-header hook are in place before the first row. During the walk base_date_ carries the date
 * of one exam over to the employee's next line, so its two updates must stay on either side of
 * PrintExam. Where UtilPPP is set, the person responsible follows the exam line.
 */
#include "host/host.h"

namespace {

constexpr int kExamLine = 8;
constexpr int kResponsibleHeading = 9;
constexpr int kResponsibleLine = 10;
constexpr int kResponsibleDetails = 11;
constexpr int kRule = 12;

// Responsavel
constexpr int kResponsibleEmployee = 1;
constexpr int kResponsibleThirdParty = 2;

// TipoExameMed
constexpr std::array kToxicologicalExams = {6, 7};

// The ages at which an exam is renewed at its ordinary interval.
constexpr int kOrdinaryFromAge = 18;
constexpr int kOrdinaryToAge = 45;

// Lists each employee's occupational medical exams, with the exam before each and the interval to the next.
class TrptMedicalExamSchedule final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.1.0]"; }
  void ImprimirInterno() override;

 private:
  // What the layout may ask about the current row.
  TDateTime DataPadrao() const { return EncodeDate(1900, 1, 1); }
  bool IdadeEstaEntre18e45ANos() const;
  int RetornaQuantidadeMesesRenovacaoExame() const;
  bool ExameMedicoEhToxicologico() const;
  TDateTime RetornaDataBaseExame() const { return base_date_; }

  std::vector<THook> PublishOperations();
  void DoAfterSection(int section);
  void FillResponsible();
  void PrintExam(bool first_of_employee);
  TDateTime ExamDate() const;

  // The date of the employee's previous exam; that of the exam itself when it is the first.
  TDateTime base_date_;
};

void TrptMedicalExamSchedule::ImprimirInterno() {
  const std::vector<THook> operations = PublishOperations();
  // This hook and the published operations are held in local variables, so they last until the
  // rows are done.
  const THook page_header = Report().OnAfterSection.Hook([this](int section) { DoAfterSection(section); });

  VariantArray previous_employee;
  for (const TDataSet& exam : DataSet().Rows()) {
    const TField company = exam["CodigoEmpresa"];
    const VariantArray employee{company, exam["CodigoFuncContr"]};
    // The exchange stores the current employee while comparing with the one before. The array is
    // empty before the first row, so that row starts an employee too. The company is part of the
    // key because two companies may use the same employee code.
    const bool first_of_employee = employee != std::exchange(previous_employee, employee);
    if (first_of_employee) base_date_ = ExamDate();
    PrintExam(first_of_employee);
    // Set after printing, for the next row to use. With exams on day 100 and day 465, the first
    // line sees day 100, its own date, and the second line sees day 100 as well, the date of the
    // exam before it.
    base_date_ = ExamDate();

    ReportRowDone();
    // The last row has no next value to compare, so it is ruled out first.
    if (!exam.IsLastRow() && company.NextValue() != company.Value()) SetPageNo(0);
  }
}

std::vector<THook> TrptMedicalExamSchedule::PublishOperations() {
  std::vector<THook> hooks;
  const auto publish = [&](std::string_view name, auto operation) {
    // Binding to this object lets the layout call the operation by its name alone and get an
    // answer about the row being printed.
    hooks.push_back(Report().Publish(name, std::bind_front(operation, this)));
  };
  publish("DataPadrao", &TrptMedicalExamSchedule::DataPadrao);
  publish("IdadeEstaEntre18e45ANos", &TrptMedicalExamSchedule::IdadeEstaEntre18e45ANos);
  publish("RetornaQuantidadeMesesRenovacaoExame", &TrptMedicalExamSchedule::RetornaQuantidadeMesesRenovacaoExame);
  publish("ExameMedicoEhToxicologico", &TrptMedicalExamSchedule::ExameMedicoEhToxicologico);
  publish("RetornaDataBaseExame", &TrptMedicalExamSchedule::RetornaDataBaseExame);
  return hooks;
}

// The age is today's, not that on the day of the exam.
bool TrptMedicalExamSchedule::IdadeEstaEntre18e45ANos() const {
  const int age = YearsBetween(Now(), Column("DataNasc").AsDateTime());
  return age >= kOrdinaryFromAge && age <= kOrdinaryToAge;
}

// Both bounds belong to the ordinary range: ages 18 and 45 take MesesRenov, while 17 and 46 take
// MesesRenovExcecao.
int TrptMedicalExamSchedule::RetornaQuantidadeMesesRenovacaoExame() const {
  return Column(IdadeEstaEntre18e45ANos() ? "MesesRenov" : "MesesRenovExcecao").AsInteger();
}

bool TrptMedicalExamSchedule::ExameMedicoEhToxicologico() const {
  return std::ranges::count(kToxicologicalExams, Column("TipoExameMed").AsInteger()) > 0;
}

// The date on which the exam was carried out takes precedence; the DataExame column stands in
// while there is none.
TDateTime TrptMedicalExamSchedule::ExamDate() const {
  return Column(Column("DataRealizado").IsNull() ? "DataExame" : "DataRealizado").AsDateTime();
}

// Completes the page header.
void TrptMedicalExamSchedule::DoAfterSection(int section) {
  if (section != kPageHeaderSection) return;
  // The heading depends on the row that is current when the page header is printed, and the rule
  // follows with or without it.
  if (Column("UtilPPP").AsBoolean()) RepPrintSection(kResponsibleHeading);
  RepPrintSection(kRule);
}

// Only a company that keeps occupational-health profiles shows who answers for an exam, on the exam's page.
void TrptMedicalExamSchedule::PrintExam(bool first_of_employee) {
  const bool has_responsible = !Column("CodigoFuncContrResp").IsNull();
  if (has_responsible) FillResponsible();
  for (const char* label : {"Step_1.CodigoFuncContr", "Step_1.NomeFunc"}) {
    // The labels are set on each exam line, both on and off, because a label hidden for one row
    // has to return for the next employee.
    LabelByName(label).SetEnabled(first_of_employee);
  }
  const bool shows_responsible = has_responsible && Column("UtilPPP").AsBoolean();
  // A count of 0 takes the three sections out of the room requested below, so an exam without them
  // does not move to a new page on their account.
  const int responsible_lines = shows_responsible ? 1 : 0;
  // Room is requested before the first section is printed; afterwards a page break could already
  // have parted the exam from its responsible person.
  KeepTogether({{kExamLine},
                {kResponsibleLine, responsible_lines},
                {kResponsibleDetails, responsible_lines},
                {kRule, responsible_lines}});
  RepPrintSection(kExamLine);
  if (shows_responsible) {
    for (const int section : {kResponsibleLine, kResponsibleDetails, kRule}) RepPrintSection(section);
  }
}

void TrptMedicalExamSchedule::FillResponsible() {
  // Both kinds fill the same three layout values and differ in the prefix and the source columns.
  const auto fill = [this](const char* kind, const char* code, const char* name) {
    SetValues("pResponsavel", kind);
    SetValues("pCodigoTouF", Column(code).AsInteger());
    SetValues("pDescrTouF", Column(name).AsString());
  };
  const int kind = Column("Responsavel").AsInteger();
  if (kind == kResponsibleEmployee) fill("Func:", "CodigoFuncContrResp", "NomeFuncResp");
  if (kind == kResponsibleThirdParty) fill("Terc:", "CodigoTerc", "NomeTercResp");
}

}  // namespace

REGISTER_REPORT(TrptMedicalExamSchedule)
