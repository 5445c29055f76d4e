// The contract terms of teachers paid by lesson, which the portrait registration form prints: the lesson types of the
// hire with their rates and weekly loads, and the teacher's own salary and workload blocks of the history.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/host.h"
#include "reports/common/contract_rows.h"
#include "reports/registration-forms/registration-form/texts_by_bits.h"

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
  void PrintTermsLine();
  void Close();
  void SetTermsStyle(bool bold);
  std::string RatesSql() const;
  const std::string& Rate();
  const std::string& StartDate();
  const std::string& Weekly();

  TkolBaseDll& report_;
  TDataSet rates_;
  std::unordered_set<std::uint64_t> teachers_;  // the contracts that rates_ has rows of, by company and contract
  // The columns of rates_.
  struct Fields {
    TField start;
    TField lesson_type;
    TField rate;
    TField reason_code;
    TField reason;
    TField sequence;
    TField day_hours;
    TField night_hours;
    TField weekly_hours;
  };
  Fields fields_;
  // The texts of the rates, dates and hours, which teachers share.
  TextsByBits rates_texts_;
  TextsByBits dates_;
  TextsByBits weekly_texts_;
};
