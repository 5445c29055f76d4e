/*
 * Prints the job rows of the main query with the wanted lists of activities and courses under
 * them. The free functions describe each list as data, from its option and statement to its
 * section. ImprimirInterno loads a row's lists, lets KeepJobTogether reserve room from their
 * record counts and only then prints, so those counts must follow the same rules as PrintList.
 */
#include "reports/employee-listings/jobs/job_listing.h"

#include "host/host.h"

namespace {

constexpr int kActivityLine = 9;
constexpr int kCourseCaption = 9;
constexpr int kCourseLine = 10;

constexpr int kListWanted = 1;

JobList Courses(const char* option, const char* statement, const char* code_column, const char* name_column,
                std::string caption) {
  return {option, statement, code_column, name_column, "pCodigoCurso", "pDescrCurso", kCourseLine, std::move(caption)};
}

}  // namespace

JobList WorkActivities() {
  return {.option = "pAtividade",
          .statement = "Cargo03",
          .code_column = "CodigoAtivTrab",
          .name_column = "DescrAtivTrab",
          .code_field = "pCodigoAtividade",
          .name_field = "pDescrAtividade",
          .line_section = kActivityLine};
}

JobList ImprovementCourses(std::string caption) {
  return Courses("pAperfeicoamento", "CursoAperf02", "CodigoCursoAp", "DescrCursoAp", std::move(caption));
}

JobList FormationCourses(std::string caption) {
  return Courses("pFormacoes", "CursoFormacao02", "CodigoCursoForm", "DescrCursoForm", std::move(caption));
}

void JobListing::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  std::vector<std::pair<JobList, TDataSet>> wanted;
  for (const JobList& list : Lists()) {
    if (StrToInt(RepParam(list.option)) == kListWanted) wanted.emplace_back(list, TDataSet());
  }

  int previous_job = 0;
  for (auto& row : DataSet().Rows()) {
    const int job = row["CodigoCargo"].AsInteger();
    DescribeJob();
    // The lists are loaded before anything prints, because KeepJobTogether needs their record
    // counts.
    for (auto& [list, items] : wanted) CarregarSQL(items, list.statement, {job});
    KeepJobTogether(job != previous_job, wanted);
    // Codes 5, 5, 7 in succession give two job lines but three sets of lists, since only the job
    // line depends on a change of code.
    if (job != previous_job) PrintJobLine();
    for (auto& [list, items] : wanted) PrintList(list, items);
    previous_job = job;
    if (ReportRowDone()) break;
  }
}

// A job's line and its lists stay on one page, so that no list is left without the job above it.
void JobListing::KeepJobTogether(bool with_job_line, const std::vector<std::pair<JobList, TDataSet>>& lists) {
  // Captions and activity lines share one counter below, which is right only while both print on
  // the same section. A captioned course list of 3 rows beside 2 activities gives 1 + 2 = 3 for
  // that section and 3 course lines.
  static_assert(kActivityLine == kCourseCaption);
  int captions_and_activities = 0;
  int course_lines = 0;
  bool lists_courses = false;
  for (const auto& [list, items] : lists) {
    const bool courses = list.line_section == kCourseLine;
    // Noted before the empty check: the choice below rests on which lists were asked for, not on
    // whether this job has courses.
    lists_courses = lists_courses || courses;
    if (items.IsEmpty()) continue;
    if (!list.caption.empty()) ++captions_and_activities;
    (courses ? course_lines : captions_and_activities) += items.RecordCount();
  }
  const TSectionTimes job_line{kJobLine, with_job_line ? 1 : 0};
  // A listing of activities alone has no course line in its definition.
  if (lists_courses) {
    KeepTogether({job_line, {kCourseCaption, captions_and_activities}, {kCourseLine, course_lines}});
  } else {
    KeepTogether({job_line, {kActivityLine, captions_and_activities}});
  }
}

void JobListing::PrintList(const JobList& list, TDataSet& items) {
  const auto print = [&](int section) { list.retries ? RepPrintSectionWithRetry(section) : RepPrintSection(section); };
  // An empty list prints no caption, just as KeepJobTogether counts none for it.
  if (!items.IsEmpty() && !list.caption.empty()) {
    SetValues("pTipoCurso", list.caption);
    print(kCourseCaption);
  }
  for (auto& item : items.Rows()) {
    SetValues(list.code_field, item[list.code_column].AsString());
    SetValues(list.name_field, item[list.name_column].AsString());
    print(list.line_section);
  }
}
