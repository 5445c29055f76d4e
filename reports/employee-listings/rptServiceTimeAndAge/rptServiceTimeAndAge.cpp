/*
 * Lists employees with their age and service time on the issue date, and prints averages for each
 * group. ImprimirInterno reads the age and service ranges before PrintListing starts, since
 * PrintRow uses them to choose employees. An employee left out is neither printed nor added to the
 * totals, so the averages cover listed employees only, and row_listed_ passes the outcome on to
 * the progress report.
 */
#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;
constexpr int kSeparator = 10;
constexpr int kAverages = 11;

// Whole years, both bounds included.
struct YearRange {
  // Not 0, because 0 is a valid bound.
  static constexpr int kNotGiven = -1;
  static constexpr int kMostYears = 255;

  int first = kNotGiven;
  int last = kNotGiven;

  bool IsComplete() const { return first != kNotGiven && last != kNotGiven; }
  // Bounds are held within 0 to 255: a range of 20 to 300 accepts 20 to 255.
  bool Holds(int years) const { return years >= std::max(first, 0) && years <= std::min(last, kMostYears); }
};

struct Totals {
  int employees = 0;
  int ages = 0;
  int service_years = 0;
};

// Lists the employees with their age and length of service on the issue date, and each group's averages.
class TrptServiceTimeAndAge final : public OrgBreakListing<Totals> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  YearRange ReadRange(const char* first, const char* last) const {
    return {RepOption(first, YearRange::kNotGiven), RepOption(last, YearRange::kNotGiven)};
  }
  bool IsSelected(int age, int service_years) const;

  void PrintHeader(const Group& group) override;
  void AfterFirstHeaders() override { RepPrintSection(kSeparator); }
  void PrintRow() override;
  bool ReportProgress(TkolReport& report, int next_row, int row_count) override {
    // For an employee left out, the progress call is not made at all and the result is false.
    return row_listed_ && report.CSLShowProgress(next_row, row_count);
  }
  void PrintTotal(const Group& group, const Totals& totals) override;

  YearRange ages_;
  YearRange service_;
  bool row_listed_ = false;
};

void TrptServiceTimeAndAge::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  ages_ = ReadRange("pIdadeInicial", "pIdadeFinal");
  service_ = ReadRange("pTempoInicial", "pTempoFinal");
  WalkPlan plan = WithCodesSortedAsText(Plan(CodeOrNameOrder(Params())));
  plan.progress = ProgressPoint::kAfterBreak;
  PrintListing(plan);
}

// Only one range applies, and that of the age comes first.
bool TrptServiceTimeAndAge::IsSelected(int age, int service_years) const {
  // With ages 30 to 40 and service 5 to 10 both given, someone aged 35 with 2 years of service is
  // listed. A range with one bound missing is ignored, and without a complete range everyone is
  // listed.
  if (ages_.IsComplete()) return ages_.Holds(age);
  return !service_.IsComplete() || service_.Holds(service_years);
}

void TrptServiceTimeAndAge::PrintHeader(const Group& group) {
  SetValues("pCabecalho", group.HeaderLine());
  RepPrintSection(kGroupLine);
}

void TrptServiceTimeAndAge::PrintRow() {
  const TDateTime issued = StrToDate(RepParam("pDataEmissao"));
  const TDateTime hired = Column("DataAdm").AsDateTime();
  const int age = TimeStampDiff(kIntervalYear, Column("DataNasc").AsDateTime(), issued);
  const int years = TimeStampDiff(kIntervalYear, hired, issued);
  // Counts the months beyond the full years: someone hired 3 years and 4 months before the issue
  // date gets 3 and 4, not 3 and 40.
  const int months = TimeStampDiff(kIntervalMonth, IncYear(hired, years), issued);
  // Recorded before the early return, so that ReportProgress also learns of a row left out.
  row_listed_ = IsSelected(age, years);
  if (!row_listed_) return;

  SetValues("pIdadeFunc", FormatFloat("00", age));
  SetValues("pDuracaoEmpAnos", FormatFloat("00", years));
  SetValues("pDuracaoEmpMes", FormatFloat("00", months));
  RepPrintSection(kEmployeeLine);
  for (Totals& totals : OpenTotals()) {
    ++totals.employees;
    totals.ages += age;
    totals.service_years += years;
  }
}

void TrptServiceTimeAndAge::PrintTotal(const Group& group, const Totals& totals) {
  // A group may have rows but no listed employee. It gets no total, and the averages below never
  // divide by 0.
  if (totals.employees == 0) return;
  SetValues("pCabecalho", group.TotalLine());
  RepPrintSection(kSeparator);
  RepPrintSection(kGroupLine);

  SetValues("pQtd", group.Indent() + IntToStr(totals.employees));
  // Ages adding up to 100 for 3 employees give 33.33, printed as 33.
  SetValues("pMediaIdade", group.Indent() + IntToStr(Round(Dividir(totals.ages, totals.employees))));
  SetValues("pMediaTempo", group.Indent() + IntToStr(Round(Dividir(totals.service_years, totals.employees))));
  RepPrintSection(kAverages);
}

}  // namespace

REGISTER_REPORT(TrptServiceTimeAndAge)
