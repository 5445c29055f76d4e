// Lays payslips out on sheets. A sheet is a header, a fixed number of lines, the totals and the tax bases; a payslip
// with more lines than that closes its sheet with "Continua..." and goes on in the next.
#pragma once

#include <functional>
#include <string>

#include "host/reportlib/base_dll.h"
#include "reports/payslips/sheet/payslip.h"

namespace payslip {

inline constexpr int kEmployerSection = 8;
inline constexpr int kEmployeeSection = 9;
inline constexpr int kLineSection = 10;  // In two columns, one cell of a line.
inline constexpr int kTotalsSection = 11;
inline constexpr int kBlankSection = 12;
inline constexpr int kBasesSection = 13;
inline constexpr int kCutSection = 14;
inline constexpr int kNotesSection = 15;

// Where the two payslips differ in how their sheets print.
struct SheetRules {
  std::vector<int> header_sections;
  // How two sheets come to share a page: the third header starts a page, or the second payslip ends it.
  enum { kByHeader, kByFooter } pairing = kByHeader;
  std::function<void(const Payslip&)> before_sheet;
  std::function<void(const Payslip&)> after_sheet;
};

// One of these prints all the payslips of a run. The main dataset must stand on the payslip's row.
class SheetPrinter {
 public:
  SheetPrinter(TkolBaseDll& report, const Options& options, SheetRules rules, double rate);

  // Writes the totals and the bases without printing, so that a header can show them.
  void WriteAhead(const Payslip& payslip);
  // Prints one copy.
  void Print(const Payslip& payslip);

 private:
  // Sheets
  void MakeRoom();
  void OpenSheet();
  void CloseContinuedSheet();
  void CloseLastSheet();
  void CountClosedSheet();
  bool SheetFits();
  void PrintHeader();
  void WriteEmployer();

  // Lines
  bool IsFull() const { return cells_used_ >= cells_per_sheet_; }
  void PrintGroup(const LineGroup& group);
  void StartLine();
  void PrintCell(const Line& line);
  void PrintWideLine(const std::string& text, Side side = Side::kEarnings);
  void PrintLessonHeading();
  void PrintServiceTaker();
  void PrintBaseSalaries();
  void FillSheet();
  void PrintProfitSharingTax();
  std::string WeeklyIndexText(const LessonType& type) const;
  std::vector<std::string> WithWeeklyIndex(std::string text, const LessonType& type) const;

  // Footer
  void WriteTotals();
  void WriteBases();
  void WriteNotes(bool shown);
  bool MessageGoesUnderBases() const;

  void Set(std::string_view field, std::string_view text) const { params_.SetValues(field, text); }

  TkolBaseDll& report_;
  TkevPrismParam& params_;
  const TDataSet& row_;
  const Options& options_;
  const SheetRules rules_;
  const double rate_;
  const std::int64_t cells_per_sheet_;

  int sheets_opened_ = 0;
  int sheets_closed_ = 0;
  std::pair<int, std::string> company_name_;

  const Payslip* payslip_ = nullptr;
  int sheet_number_ = 0;  // Within the payslip; 0 until its first sheet opens.
  std::int64_t cells_used_ = 0;
  const LessonType* lesson_type_ = nullptr;
  bool lesson_heading_due_ = false;
};

}  // namespace payslip
