// The lists of events of an employee, and of the company, in lines of two cells, and their totals line.
#include "reports/event-listings/rptIntermittentEventCalculation/intermittent.h"

namespace intermittent {
namespace {

constexpr int kCellFields = 5;  // EV0 to EV4 on the left, EV5 to EV9 on the right
// EVT0 to EVT23, the last two holding the caption and amount of the company's other events.
constexpr int kTotalsFields = 24;

// The event type chooses the amount and the structure code chooses the base, independently of each
// other. A row of a type not listed here adds no amount, but its base still counts if its
// structure code matches.
void AddToTotals(const TDataSet& row, bool company, EventTotals& totals) {
  const double value = row["ValorEvento"].AsFloat();
  switch (row["TipoEvento"].AsInteger()) {
    case kEarningType: totals.earnings += value; break;
    case kAdvantageType: totals.advantages += value; break;
    case kDeductionType: totals.deductions += value; break;
    case kInformationType:
      if (company) totals.others += value;
      break;
    default: break;
  }
  const std::string structure = row["CodigoEstrut"].AsString();
  const double base = row["BaseEvento"].AsFloat();
  if (structure == "98.03.01") totals.income_tax_base += base;
  if (structure == "98.02.01") totals.inss_base += base;
  if (structure == "98.01.01") totals.fgts_base += base;
  if (structure == "98.03.03") totals.income_tax_base_13th += base;
  if (structure == "98.02.04") totals.inss_base_13th += base;
  if (structure == "98.01.04") totals.fgts_base_13th += base;
}

// The number of rows of the group on which the dataset stands, which a range limits.
int Rows(const TDataSet& rows) { return rows.RecordCount(); }

}  // namespace

// The totals start afresh for each employee. The estimate is set after the reset, which would
// erase it, and before the totals line, which prints it in EVT2. The key's values must stand in
// the order of the datasets' index fields.
void TrptIntermittentEventCalculation::PrintEmployeeEvents() {
  const TDataSet& row = DataSet();
  employee_events_ = {};
  const VariantArray key{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                         row["CodigoConvocacao"].AsInteger(), options_.competence};
  PrintList(events_all_, events_earnings_, events_deductions_, key, false);
  employee_events_.employer = EmployerEstimate();
  PrintTotalsLine(employee_events_, false);
}

// company_events_ keeps its sums after the print, because PrintChargesSummary uses the earnings
// and others from it.
void TrptIntermittentEventCalculation::PrintCompanyEvents() {
  company_events_ = {};
  PrintList(company_all_, company_earnings_, company_deductions_, {options_.company, options_.competence}, true);
  PrintTotalsLine(company_events_, true);
}

// Either earnings on the left and deductions on the right, or all the events down the left column and on down the
// right: the left takes the first half rounded and one more.
void TrptIntermittentEventCalculation::PrintList(TDataSet& all, TDataSet& earnings, TDataSet& deductions,
                                                 const VariantArray& key, bool company) {
  EventTotals& totals = company ? company_events_ : employee_events_;
  // Drops the range left by an earlier group, narrows the rows to this key and goes to the first,
  // since the loops below read from the current row to the end.
  const auto cut = [&key](TDataSet& rows) {
    rows.CancelRange();
    rows.SetRange(key);
    rows.First();
  };
  if (options_.split_columns) {
    cut(earnings);
    cut(deductions);
    // Runs until both sides are used up, with blank cells on the shorter one: three earnings and
    // one deduction give three lines, the last two blank on the right.
    while (!earnings.Eof() || !deductions.Eof()) {
      WriteCell(0, earnings.Eof() ? nullptr : &earnings, company, totals);
      WriteCell(kCellFields, deductions.Eof() ? nullptr : &deductions, company, totals);
      RepPrintSection(kEventLine);
      if (!earnings.Eof()) earnings.Next();
      if (!deductions.Eof()) deductions.Next();
    }
    earnings.CancelRange();
    deductions.CancelRange();
    return;
  }
  cut(all);
  const int count = Rows(all);
  if (count > 0) {
    // For 6 rows this gives 4: the left column takes rows 0 to 3 and the right takes 4 and 5, so
    // the last two lines are blank on the right. With 2 rows both go on the left.
    const int left = static_cast<int>(Round(count / 2.0)) + 1;
    std::vector<TBookmark> rows;
    // Each line needs two rows that lie far apart, so their places are saved first and the dataset
    // then jumps between them.
    for (; !all.Eof(); all.Next()) rows.push_back(all.GetBookmark());
    // The test against count keeps the index inside the saved rows when the list is very short.
    for (int line = 0; line < left && line < count; ++line) {
      all.GotoBookmark(rows[line]);
      WriteCell(0, &all, company, totals);
      const int right = left + line;
      if (right < count) {
        all.GotoBookmark(rows[right]);
        WriteCell(kCellFields, &all, company, totals);
      } else {
        WriteCell(kCellFields, nullptr, company, totals);
      }
      RepPrintSection(kEventLine);
    }
  }
  all.CancelRange();
}

void TrptIntermittentEventCalculation::WriteCell(int first_field, const TDataSet* row, bool company,
                                                 EventTotals& totals) {
  const auto field = [first_field](int n) { return "EV" + IntToStr(first_field + n); };
  // An empty cell blanks its five fields and adds nothing to the totals.
  if (row == nullptr) {
    for (int n = 0; n < kCellFields; ++n) SetValues(field(n), "");
    return;
  }
  const int event = (*row)["CodigoEvento"].AsInteger();
  const double reference = (*row)["ReferEvento"].AsFloat();
  const double value = (*row)["ValorEvento"].AsFloat();
  SetValues(field(0), IntToStr(event));
  SetValues(field(1), (*row)["TipoEvento"].AsString());
  SetValues(field(2), (*row)["DescrEvento"].AsString());
  const int company_code = (*row)["CodigoEmpresa"].AsInteger();
  std::string reference_text;
  // The company's list shows a reference only when it is positive and in hours, and otherwise
  // leaves it blank. An employee's list shows any positive reference and prints a zero amount for
  // the rest.
  if (company) {
    if (reference > 0 && (*row)["Ref"].AsInteger() == kReferenceInHours) {
      reference_text = mask_->GetReferEventEx(company_code, event, reference);
    }
  } else {
    reference_text = reference > 0 ? mask_->GetReferEventEx(company_code, event, reference) : FormatAmount(0);
  }
  SetValues(field(3), reference_text);
  SetValues(field(4), FormatAmount(value > 0 ? value : 0));
  // Totals grow as cells are written, so each row must be written exactly once and the totals line
  // printed after the list.
  AddToTotals(*row, company, totals);
}

void TrptIntermittentEventCalculation::PrintTotalsLine(const EventTotals& totals, bool company) {
  // Zeroes the whole line first, so the fields that the table below doesn't name, EVT6 and EVT8 to
  // EVT17, print as zero amounts.
  for (int n = 0; n < kTotalsFields; ++n) SetValues("EVT" + IntToStr(n), FormatAmount(0));
  const std::pair<int, double> amounts[] = {
      {0, totals.income_tax_base},      {1, totals.inss_base},      {2, totals.employer},       {3, totals.fgts_base},
      {4, totals.income_tax_base_13th}, {5, totals.inss_base_13th}, {7, totals.fgts_base_13th}, {18, totals.earnings},
      {19, totals.advantages},          {20, totals.deductions},    {21, totals.Pay()},
  };
  for (const auto& [n, amount] : amounts) SetValues("EVT" + IntToStr(n), FormatAmount(amount));
  SetValues("EVT22", company ? "Outros" : "");
  SetValues("EVT23", company ? FormatAmount(totals.others) : "");
  RepPrintSection(kTotalsLine);
}

}  // namespace intermittent
