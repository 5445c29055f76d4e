/*
 * Prints the weekly timetables of teachers, grouped by company, with a count of lesson types under
 * each teacher and each company. Two queries built on the same joins and conditions feed it: one
 * gives a row per teacher and drives the main loop, the other gives the timetable rows, narrowed
 * to the current teacher by a range. A break object watches the company code and calls back to
 * print the company's header and total. The callbacks and print methods read the current row of
 * the shared datasets, so the queries, their indexes and the break must be set up, in that order,
 * before the loop starts.
 */
#include <set>

#include "host/host.h"
#include "reports/common/selection.h"
#include "reports/common/teacher_letterhead.h"

namespace {

constexpr int kTeacherStart = 8;
constexpr int kTeacherLine = 9;
constexpr int kRowHeadings = 10;
constexpr int kTimetableRow = 11;
constexpr int kCompanyHeader = 12;
constexpr int kCountLine = 13;
constexpr int kCompanyEnd = 14;

enum class TnOrdernar { tnoCodigo = 0, tnoNome = 1 };  // pOrdernar; any other number is by name too

// Teachers paid by lesson with an active assignment, at their latest workplace and union (a teacher without one on file
// still has a timetable), with the weekday timetables of the lesson types assigned to them.
constexpr char kTimetables[] = R"(
from FuncContrato FC
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
  and FL.DataTransf = (select max(DataTransf) from FuncLocal
    where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr)
join Estab E on E.CodigoEmpresa = FC.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab
join FuncEscalaProfDet FEPF on FEPF.CodigoEmpresa = FC.CodigoEmpresa and FEPF.CodigoFuncContr = FCP.CodigoFuncContr
  and FEPF.CodigoProfTipoAula = FCP.CodigoProfTipoAula
join Horario H on H.CodigoHorario = FEPF.CodigoHorario
join HorarioDetalhe HD on HD.CodigoHorario = FEPF.CodigoHorario
left join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr
  and FS.DataInicial = (select max(DataInicial) from FuncSindicato
    where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr)
join CfgEmpresaPyx CEF on CEF.CodigoEmpresa = FC.CodigoEmpresa)";

// Opens the where clause, so it carries no leading "and"; the conditions joined after it bring
// their own. It relies on the aliases that kTimetables defines.
constexpr char kActiveTeacher[] =
    "FC.FormaCalculo in (2, 3) and FC.DataDem is null and FCP.Status = 1 and CEF.UtilCalcProf = '1'";

// The joins give a row for each timetable detail, and the grouping folds them into one per
// teacher; without it a teacher would print once per detail. Totalizador is a constant 0 that only
// gives the break a field to total, as the printed count is kept in company_lesson_types_.
constexpr char kTeachers[] = R"(
select FC.CodigoEmpresa, FL.CodigoEstab, FC.CodigoFuncContr, FP.NomeFunc, by_name(FP.NomeFunc) as OrdemNome,
  cast(0 as integer) Totalizador
%s
where %s
group by FC.CodigoEmpresa, FL.CodigoEstab, FC.CodigoFuncContr, FP.NomeFunc)";

// A timetable with two HorarioDetalhe rows gives two lines here.
constexpr char kRows[] = R"(
select FC.CodigoEmpresa, FL.CodigoEstab, FC.CodigoFuncContr, FP.NomeFunc, FC.FormaCalculo, FCP.CodigoProfTipoAula,
  PTA.DescrProfTipoAula, FEPF.DataInicial, FEPF.DiaSemana, FEPF.CodigoHorario, HD.HoraEntrada, HD.HoraSaida,
  FEPF.QtdeHoraDiurna, FEPF.QtdeHoraNoturna
%s
join ProfTipoAula PTA on PTA.CodigoEmpresa = FC.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
where %s
order by FC.CodigoEmpresa, FC.CodigoFuncContr, FEPF.DataInicial, FEPF.DiaSemana, FCP.CodigoProfTipoAula, HD.Seq)";

constexpr const char* kWeekdays[] = {"Domingo",      "Segunda-Feira", "Terça Feira", "Quarta-Feira",
                                     "Quinta-Feira", "Sexta-Feira",   "Sábado"};

std::string WeekdayName(int day) { return day >= 1 && day <= 7 ? kWeekdays[day - 1] : "??"; }

std::string Hours(int minutes) { return ConverteMinutoEmHoraStr(minutes, "%h:%mm", false); }

// Lists each teacher's weekly timetable by lesson type, and counts the lesson types.
class TrptTeacherTimetable final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.144.0]"; }
  void ImprimirInterno() override;

 private:
  std::string Typed(std::string_view name) const { return Trim(Params().Editor(name).GetAsString()); }
  std::string Conditions(const std::string& companies) const;
  void SetUpBreak();
  void PrintCompanyHeader(const std::string& text);
  void PrintTeacher();
  void PrintRow(const TDataSet& row);
  void PrintCompanyTotal(const std::string& caption);
  void PrintCount(std::string_view caption, int count);

  TDataSet establishments_;
  TDataSet teachers_;
  TDataSet rows_;
  TnQuebra breaks_;
  int company_lesson_types_ = 0;  // A type counts once for each teacher who gives it.
};

// Anything but a date leaves that side open.
std::string DateBound(std::string_view comparison, std::string_view typed) {
  // Text that is no date becomes the zero date, which adds no condition.
  const TDateTime date = StrToDateDef(typed, TDateTime());
  return date > TDateTime() ? std::string(comparison) + ValorParaSQL(date) : "";
}

std::string TrptTeacherTimetable::Conditions(const std::string& companies) const {
  const auto within = [&](std::string_view column, std::string_view name) {
    return FilterInterval(column, Typed(name), ValueKind::Text);
  };
  // Both queries take this same text, so the teachers listed and the rows under them answer to the
  // same filters. The dates test when an assignment starts, not whether it was running in the
  // period. A union filter also drops teachers without a union, whose FS columns are null.
  return kActiveTeacher + FilterInterval("FC.CodigoEmpresa", companies) +
         FilterInterval("FL.CodigoEstab", Typed("pCodigoEstab")) + within("FL.ClassifOrgan", "pClassifOrgan") +
         within("FC.CodigoFuncContr", "pCodigoFuncContr") + within("FCP.CodigoProfTipoAula", "pCodigoProfTipoAula") +
         within("FP.NomeFunc", "pNomeFunc") + within("FS.CodigoSind", "pCodigoSind") +
         within("FC.CodigoTipoContr", "pCodigoTipoContr") +
         DateBound(" and FEPF.DataInicial >= ", Typed("pDataInicial")) +
         DateBound(" and FEPF.DataInicial <= ", Typed("pDataFinal"));
}

void TrptTeacherTimetable::ImprimirInterno() {
  const std::string companies = SelectedCompanies(Params());
  const std::string conditions = Conditions(companies);
  establishments_ = ReadLetterheads(companies, Typed("pCodigoEstab"));
  teachers_ = ExecutarSQL(Format(kTeachers, kTimetables, conditions));
  rows_ = ExecutarSQL(Format(kRows, kTimetables, conditions));
  rows_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DiaSemana;CodigoProfTipoAula");
  // Empty or non-numeric text counts as 0 and so sorts by code; "2" sorts by name.
  const bool by_code = StrToIntDef(Typed("pOrdernar"), 0) == static_cast<int>(TnOrdernar::tnoCodigo);
  // Both orders begin with the company, because the break needs each company's teachers together.
  teachers_.SetIndexFieldNames(by_code ? "CodigoEmpresa;CodigoFuncContr;NomeFunc"
                                       : "CodigoEmpresa;OrdemNome;CodigoFuncContr");
  SetUpBreak();

  bool new_company = true;
  for (const TDataSet& teacher : teachers_.Rows()) {
    if (new_company) WriteLetterhead(*this, establishments_, teachers_["CodigoEmpresa"]);
    breaks_.IniciarBloco();
    PrintTeacher();
    // Asked once the teacher is printed; the answer closes this company's block and also makes the
    // next pass write a new letterhead.
    new_company = breaks_.VaiQuebrar();
    if (new_company) {
      RepPrintSection(kCompanyEnd);
      if (breaks_.FinalizarBloco()) SetCSLIsPageEnd();
    }
    RepShowProgress(teacher.RecNo(), teacher.RecordCount());
  }
}

// Binds fields of teachers_, so it must run after that query is opened. The total's callback
// ignores the sums that the break offers and uses the report's own count.
void TrptTeacherTimetable::SetUpBreak() {
  breaks_.OnCabecalhoQuebra = [this](const std::string& text) { PrintCompanyHeader(text); };
  breaks_.OnTotalQuebra = [this](const std::string& caption, bool, const TnTotais&, int) {
    PrintCompanyTotal(caption);
  };
  breaks_.AddTotalizador(teachers_["Totalizador"]);
  breaks_.AddQuebra("Total da Empresa: ", teachers_["CodigoEmpresa"], [this] {
    return breaks_.EspacamentoNivelQuebra() + "Empresa: " + establishments_["NomeEmpresa"].AsString();
  });
}

void TrptTeacherTimetable::PrintCompanyHeader(const std::string& text) {
  RepParam("R0", text);
  RepEndOfPage(!EngineCanPrintSection({{kCompanyHeader, 2}}));
  RepPrintSection(kCompanyHeader);
}

void TrptTeacherTimetable::PrintTeacher() {
  RepPrintSection(kTeacherStart);
  SetValues("R0", teachers_["CodigoFuncContr"].AsInteger());
  SetValues("R1", teachers_["NomeFunc"].AsString());
  RepPrintSection(kTeacherLine);
  RepPrintSection(kRowHeadings);

  // The range needs company and contract as the first two fields of the index on rows_.
  rows_.SetRange({teachers_["CodigoEmpresa"], teachers_["CodigoFuncContr"]});
  // Possible although the teacher is listed: kRows also joins ProfTipoAula, so lesson types
  // missing there give no rows. The name and headings have printed by then, but no count follows.
  if (rows_.IsEmpty()) return;
  // A type returns on several weekdays, so rows of types 5, 5 and 8 count as 2.
  std::set<int> lesson_types;
  for (const TDataSet& row : rows_.Rows()) {
    lesson_types.insert(row["CodigoProfTipoAula"].AsInteger());
    PrintRow(row);
  }
  const int count = static_cast<int>(lesson_types.size());
  PrintCount("Total do Tipo Aula: ", count);
  // Adds up the teachers' counts: types {1, 2} and {2, 3} make 4 for the company, not 3.
  company_lesson_types_ += count;
}

void TrptTeacherTimetable::PrintRow(const TDataSet& row) {
  SetValues("R0", FormatDateTime("dd/mm/yyyy", row["DataInicial"].AsDateTime()));
  SetValues("R1", Format("%s - %s", row["CodigoProfTipoAula"], row["DescrProfTipoAula"]));
  SetValues("R2", WeekdayName(row["DiaSemana"].AsInteger()));
  SetValues("R3", row["CodigoHorario"].AsString());
  SetValues("R4", Hours(row["HoraEntrada"].AsInteger()));
  SetValues("R5", Hours(row["HoraSaida"].AsInteger()));
  // Day and night minutes are added before formatting, so 120 and 30 are shown as 150 minutes.
  SetValues("R6", Hours(row["QtdeHoraDiurna"].AsInteger() + row["QtdeHoraNoturna"].AsInteger()));
  RepPrintSection(kTimetableRow);
}

void TrptTeacherTimetable::PrintCompanyTotal(const std::string& caption) {
  // When the total no longer fits, the company header is repeated on the new page, so that the
  // total does not stand there without its company.
  if (!EngineCanPrintSection(kCountLine)) {
    RepEndOfPage();
    breaks_.PrintCabecalho();
  }
  // Reading the count also resets it to 0, so the next company starts afresh.
  PrintCount(caption, std::exchange(company_lesson_types_, 0));
}

void TrptTeacherTimetable::PrintCount(std::string_view caption, int count) {
  // R0 and R1 are shared with the teacher line and the timetable rows, so they are set just before
  // the section prints.
  SetValues("R0", breaks_.EspacamentoNivelQuebra() + std::string(caption));
  SetValues("R1", count);
  RepPrintSection(kCountLine);
}

}  // namespace

REGISTER_REPORT(TrptTeacherTimetable)
