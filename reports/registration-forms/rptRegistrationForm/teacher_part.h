// The contract terms of teachers paid by lesson, which the portrait registration form prints: the lesson types of the
// hire with their rates and weekly loads, and the teacher's own salary and workload blocks of the history.
#pragma once

#include "host/host.h"

class TeacherPart {
 public:
  explicit TeacherPart(TkolBaseDll& report) : report_(report) {}

  // Reads the lesson rates of every teacher of the selection, once.
  void Load();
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

  TkolBaseDll& report_;
  TDataSet rates_;
};
