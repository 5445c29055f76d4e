// The listings of the job catalogue: a line for each job, and under it the lists that the user asked for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/reportlib/base_dll.h"

// The rows of a named statement, which takes the job's code, printed under each job.
struct JobList {
  const char* option;  // The parameter that asks for it with 1.
  const char* statement;
  const char* code_column;
  const char* name_column;
  const char* code_field;
  const char* name_field;
  int line_section;
  std::string caption;   // Printed above its rows, unless empty.
  bool retries = false;  // Whether a section that the engine declines is offered again.
};

JobList WorkActivities();
JobList ImprovementCourses(std::string caption);
JobList FormationCourses(std::string caption);

class JobListing : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  void ImprimirInterno() final;

 protected:
  static constexpr int kJobLine = 8;

  virtual std::vector<JobList> Lists() const = 0;
  // Writes the fields of the job line; called for every row.
  virtual void DescribeJob() {}
  virtual void PrintJobLine() { RepPrintSection(kJobLine); }

 private:
  void KeepJobTogether(bool with_job_line, const std::vector<std::pair<JobList, TDataSet>>& lists);
  void PrintList(const JobList& list, TDataSet& items);
};
