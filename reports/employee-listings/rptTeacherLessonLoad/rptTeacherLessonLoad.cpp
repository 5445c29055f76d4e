/*
 * Prints a staff list grouped by workplace, with a teacher's lesson types under the employee's own
 * lines. The employees come from the report's DataSet(), while the lessons of all the selected
 * contracts are read once, up front, into a second dataset. For each employee that dataset is
 * narrowed to the matching company and contract, so its rows have to be ordered by those two
 * columns first. A TnQuebra object runs the workplace grouping and calls back for its headers.
 */
#include "host/host.h"
#include "reports/common/selection.h"
#include "reports/employee-listings/disabilities/disabilities.h"
#include "reports/employee-listings/workplace-breaks/workplace_breaks.h"

namespace {

// Section numbers for RepPrintSection and the checks on room. kNoLessons takes the place of
// kLessonHeadings for an employee without lessons.
constexpr int kEmployeeLine = 8;
constexpr int kEmployeeDetails = 9;
constexpr int kNoLessons = 10;
constexpr int kLessonHeadings = 11;
constexpr int kLessonLine = 12;
constexpr int kEmployeeEnd = 13;
constexpr int kGroupHeader = 14;

// The active lesson types of each teacher's latest assignment, with their weekly minutes and their rate on the date.
// The rows that share the latest date are the whole assignment. One that has ended (status 2) was active to its last
// day.
constexpr char kLessons[] = R"(
select FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula, PTA.DescrProfTipoAula,
  coalesce(FCP.QtdeHoraDiurna + FCP.QtdeHoraNoturna, FCP.QtdeHoraDiurna, FCP.QtdeHoraNoturna) as QtdeHoraSemanal,
  (select ValorAula from FuncSalarioProf
   where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr
     and CodigoProfTipoAula = FCP.CodigoProfTipoAula and DataInicial <= :pDataFinal
   order by DataInicial desc, SeqFuncSalario desc limit 1) as ValorAula
from FuncContrato FC
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
  and FCP.DataInicial = (select max(DataInicial) from FuncContratoProf
    where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr and DataInicial <= :pDataFinal)
join ProfTipoAula PTA on PTA.CodigoEmpresa = FC.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
where FC.FormaCalculo in (2, 3) and (FCP.Status = 1 or FCP.Status = 2 and FCP.DataFinal >= :pDataFinal) %s
order by FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula)";

// "Fis/Aud"
std::string DisabilityMarks(const TDataSet& employee) {
  std::vector<std::string> marks;
  for (const Disability& kind : kDisabilities) {
    if (employee[kind.column].AsBoolean()) marks.emplace_back(kind.mark);
  }
  return Join(marks, "/");
}

// Lists the staff, and for each teacher the weekly hours and the rate of every lesson type.
class TrptTeacherLessonLoad final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  TDataSet ReadLessons() const;
  WorkplaceBreaks ReadBreaks() const;
  void PrintHeader(const std::string& text);
  void PrintEmployee(const TDataSet& employee, TDataSet& lessons);
  void PrintLesson(const TDataSet& lesson);
};

void TrptTeacherLessonLoad::ImprimirInterno() {
  TDataSet lessons = ReadLessons();
  TnQuebra breaks;
  breaks.OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
  AddWorkplaceBreaks(breaks, DataSet(), ReadBreaks());

  for (const TDataSet& employee : DataSet().Rows()) {
    // The employee is printed between the start and the end of the block, and the page break is
    // asked for only once the block is closed. Moving PrintEmployee out of the pair would detach
    // the employee from the group that the headers announce.
    breaks.IniciarBloco();
    PrintEmployee(employee, lessons);
    breaks.FinalizarBloco();
    SetCSLIsPageEnd(breaks.QuebrarPagina());
    if (ReportRowDone()) break;
  }
}

// The selection lands straight after a closed predicate, so it must be empty or bring its own
// leading "and". The date of issue is the value given for :pDataFinal. In the query, day and night
// minutes are added, but a sum with a null is null: 600 and null fall through to the plain 600,
// and only two nulls leave the hours null.
TDataSet TrptTeacherLessonLoad::ReadLessons() const {
  const std::string selection = ContractCondition(Params(), "FC");
  return ExecutarSQL(Format(kLessons, selection), {Param("pDataEmissao").GetAsDate()});
}

WorkplaceBreaks TrptTeacherLessonLoad::ReadBreaks() const {
  // A choice deeper than tnqOrganograma does not stop at that level but falls back to grouping by
  // company alone.
  const TnQuebras deepest = RepOption("pQuebra", TnQuebras::tnqFilial);
  return {.deepest = deepest > TnQuebras::tnqOrganograma ? TnQuebras::tnqEmpresa : deepest,
          .page_level = RepOption("pQuebraPagina", TnQuebras::tnqFilial),
          .headers = BreakHeaders::kAllIndented};
}

void TrptTeacherLessonLoad::PrintHeader(const std::string& text) {
  SetValues("R4", text);
  // Asks for the room of three group headers though one is printed, so that a header is not left
  // alone at the foot of a page.
  if (!EngineCanPrintSection({{kGroupHeader, 3}})) SetCSLIsPageEnd();
  RepPrintSection(kGroupHeader);
}

// An employee's lines, and the rule under them, stay on one page.
void TrptTeacherLessonLoad::PrintEmployee(const TDataSet& employee, TDataSet& lessons) {
  SetValues("RDeficiencia", DisabilityMarks(employee));
  // Replaces the range of the previous employee. The count below is taken after it and so covers
  // this employee only.
  lessons.SetRange({employee["CodigoEmpresa"], employee["CodigoFuncContr"]});
  const int lesson_count = lessons.RecordCount();
  // The list must match the sections printed below, line for line. With three lesson types it
  // reserves the headings and three lesson lines; with none, the kNoLessons section and zero
  // lesson lines.
  KeepTogether({{kEmployeeLine},
                {kEmployeeDetails},
                {lesson_count == 0 ? kNoLessons : kLessonHeadings},
                {kLessonLine, lesson_count},
                {kEmployeeEnd}});
  RepPrintSection(kEmployeeLine);
  RepPrintSection(kEmployeeDetails);
  RepPrintSection(lessons.IsEmpty() ? kNoLessons : kLessonHeadings);
  for (const TDataSet& lesson : lessons.Rows()) PrintLesson(lesson);
  RepPrintSection(kEmployeeEnd);
}

// Hours or a rate that are not on record stay blank.
void TrptTeacherLessonLoad::PrintLesson(const TDataSet& lesson) {
  const TField minutes = lesson["QtdeHoraSemanal"];
  const TField rate = lesson["ValorAula"];
  SetValues("R1", lesson["DescrProfTipoAula"].AsString());
  // The null test comes first because a missing value must not print as zero hours. The field
  // holds minutes, so 1230 stands for 20 hours and 30 minutes a week.
  SetValues("R2", minutes.IsNull() ? "" : ConverteMinutoEmHoraStr(minutes.AsInteger(), "%hh:%mm") + " por Semana");
  SetValues("R3", rate.IsNull() ? "" : FormatFloat("R$ ##,###,###,##0.00", rate.AsFloat()));
  RepPrintSection(kLessonLine);
}

}  // namespace

REGISTER_REPORT(TrptTeacherLessonLoad)
