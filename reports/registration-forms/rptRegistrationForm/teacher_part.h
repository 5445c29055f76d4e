// The contract terms of teachers paid by lesson, which the portrait registration form prints: the lesson types of the
// hire with their rates and weekly loads, and the teacher's own salary and workload blocks of the history.
#pragma once

#include "host/host.h"
#include "reports/common/contract_rows.h"

class TeacherPart {
 public:
  explicit TeacherPart(TkolBaseDll& report) : report_(report) {}

  // Reads the lesson rates of every teacher of the selection, once, or takes them where they were read ahead.
  void ReadAhead(RowsReadAhead& reads) const;
  void Load(RowsReadAhead& reads);
  // Whether the employee of the main dataset's row is a teacher.
  bool IsTeacher(int company, int contract);
  // After the header: the lesson types of the hire, or a line for one who is no teacher.
  void PrintTerms(bool teacher);
  void PrintSalary(int company, int contract);
  void PrintWorkload(int company, int contract);

 private:
  void PrintTermsHeading();
  void PrintTermsLine(const TDataSet& row);
  void Close();
  void SetTermsStyle(bool bold);
  std::string RatesSql() const;

  TkolBaseDll& report_;
  TDataSet rates_;
};
