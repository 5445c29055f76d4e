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
    if (job != previous_job) PrintJobLine();
    for (auto& [list, items] : wanted) {
      CarregarSQL(items, list.statement, {job});
      PrintList(list, items);
    }
    previous_job = job;
    if (ReportRowDone()) break;
  }
}

void JobListing::PrintList(const JobList& list, TDataSet& items) {
  const auto print = [&](int section) { list.retries ? RepPrintSectionWithRetry(section) : RepPrintSection(section); };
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
