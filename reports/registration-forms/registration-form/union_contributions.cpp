// The union contributions of the registration form's history: a line for each month, a column for each type.
#include <algorithm>
#include <optional>
#include <tuple>

#include "reports/registration-forms/registration-form/registration_form.h"

namespace {

constexpr int kContributionHeader = 15;  // of the portrait form
constexpr int kContributionLine = 16;
constexpr int kTypes = 5;
constexpr int kUnionColumn = 7;
constexpr char kTotalFormat[] = "##,###,###,##0.00";
constexpr int kCents = 2;  // the decimals of a month's sum
constexpr int kLastMonth = 0;
constexpr int kLastTwoMonths = 1;
// The types of contribution that the termination's statement numbers the other way round.
constexpr int kAssistanceFee = 2;
constexpr int kConfederationFee = 3;

std::string JoinUnion(const char* kind, const std::string& alias) {
  return std::string(kind) + " join SINDICATO " + alias;
}

// A contract's contributions, less those of its termination's own period, which GRCS02 gives; a supplement's period
// stays, since GRCS02 does not give it.
std::string MonthlyOnly(const std::string& alias) {
  return " and not exists (select 1 from RESCISAO RX where RX.CODIGOEMPRESA = " + alias +
         ".CODIGOEMPRESA and RX.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR and RX.CODIGOPERCALCULO = " + alias +
         ".CODIGOPERCALCULO and RX.COMPLEMENTAR = 1)";
}

}  // namespace

std::string RegistrationForm::ContributionSql() const {
  const auto types = [this](const char* column, const char* alias) {
    return FilterInterval(column, type_list_) + MonthlyOnly(alias);
  };
  const bool last_two = union_mode_ == kLastTwoMonths;
  const std::string latest =
      std::string("(select max(PCM.COMPET) from GRCS GCM join PERIODOCALCULO PCM on PCM.CODIGOEMPRESA = ") +
      "GCM.CODIGOEMPRESA and PCM.CODIGOPERCALCULO = GCM.CODIGOPERCALCULO " +
      JoinUnion(last_two ? "inner" : "left", "SM") +
      " on SM.CODIGOSIND = GCM.CODIGOSIND where GCM.CODIGOEMPRESA = GC.CODIGOEMPRESA and "
      "GCM.CODIGOFUNCCONTR = GC.CODIGOFUNCCONTR" +
      types("GCM.TIPOGRCS", "GCM") + ")";
  std::string months;
  if (union_mode_ == kLastMonth) {
    months = " and PC.COMPET = " + latest;
  } else if (last_two) {
    months = " and (PC.COMPET = " + latest +
             " or PC.COMPET = (select max(PCS.COMPET) from GRCS GCS join PERIODOCALCULO PCS on PCS.CODIGOEMPRESA = "
             "GCS.CODIGOEMPRESA and PCS.CODIGOPERCALCULO = GCS.CODIGOPERCALCULO inner join SINDICATO SS on "
             "SS.CODIGOSIND = GCS.CODIGOSIND where GCS.CODIGOEMPRESA = GC.CODIGOEMPRESA and GCS.CODIGOFUNCCONTR = "
             "GC.CODIGOFUNCCONTR" +
             types("GCS.TIPOGRCS", "GCS") +
             " and PCS.COMPET < (select max(PCSS.COMPET) from GRCS GCSS join PERIODOCALCULO PCSS on "
             "PCSS.CODIGOEMPRESA = GCSS.CODIGOEMPRESA and PCSS.CODIGOPERCALCULO = GCSS.CODIGOPERCALCULO left join "
             "SINDICATO SSS on SSS.CODIGOSIND = GCSS.CODIGOSIND where GCSS.CODIGOEMPRESA = GC.CODIGOEMPRESA and "
             "GCSS.CODIGOFUNCCONTR = GC.CODIGOFUNCCONTR" +
             types("GCSS.TIPOGRCS", "GCSS") + ")))";
  }
  // The rows, which the form sums by month, type and union itself: one contract's are few, where a grouping in SQL
  // would sort those of the whole selection.
  return std::string("select PC.COMPET as PCCOMPET, GC.CODIGOSIND as SCODIGOSIND, S.NOMESIND as SNOMESIND, ") +
         "GC.TIPOGRCS as GCTIPOGRCS, GC.VALORCONTRIB as VALORCONTRIB from GRCS GC " +
         "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = GC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = "
         "GC.CODIGOPERCALCULO " +
         JoinUnion(last_two ? "inner" : "left", "S") + " on S.CODIGOSIND = GC.CODIGOSIND " +
         "where GC.CODIGOEMPRESA = :CODIGOEMPRESA and GC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR" +
         types("GC.TIPOGRCS", "GC") + months;
}

void RegistrationForm::ReadContribution(const ContributionFields& fields, double sum, bool has_sum, Contribution& into,
                                        std::string& copy) {
  into.month = fields.month.Value();
  into.month_date = fields.month.AsDateTime();
  into.type = fields.type.AsInteger();
  into.union_code = fields.union_code.IsNull() ? std::nullopt : std::optional(fields.union_code.AsFloat());
  into.union_name.assign(FieldText(fields.union_name, copy));
  into.sum = has_sum ? std::optional<double>(sum) : std::nullopt;
}

RegistrationForm::Contribution RegistrationForm::ContributionOf(const ContributionFields& fields, double sum,
                                                                bool has_sum) {
  Contribution contribution;
  std::string copy;
  ReadContribution(fields, sum, has_sum, contribution, copy);
  return contribution;
}

// The employee's rows summed by month, type and union, in that order: SUM in SQL, rounded to cents, and null where
// every value is.
std::span<const RegistrationForm::Contribution> RegistrationForm::MonthlyContributions(ContractSpan rows) {
  // The rows of every employee are the same dataset's, whose fields are found once.
  const std::vector<TField>& found = FieldsOf(kUnionContributions, rows.DataSet(),
                                              {"pcCompet", "gcTipoGRCS", "sCodigoSind", "sNomeSind", "VALORCONTRIB"});
  const ContributionFields fields{found[0], found[1], found[2], found[3]};
  const TField& value = found[4];
  std::size_t read = 0;
  std::string copy;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    ReadContribution(fields, value.AsFloat(), !value.IsNull(), NextRow(read_contributions_, read), copy);
  }
  const auto key = [](const Contribution& row) {
    return std::tuple<double, int, const std::optional<double>&, const std::string&>(row.month_date.Days(), row.type,
                                                                                     row.union_code, row.union_name);
  };
  SortFew(std::span(read_contributions_.data(), read), key);
  std::size_t summed = 0;
  for (std::size_t at = 0; at < read; ++at) {
    const Contribution& row = read_contributions_[at];
    if (summed > 0 && key(summed_contributions_[summed - 1]) == key(row)) {
      Contribution& total = summed_contributions_[summed - 1];
      if (row.sum) total.sum = total.sum.value_or(0) + *row.sum;
    } else {
      NextRow(summed_contributions_, summed) = row;
    }
  }
  for (std::size_t at = 0; at < summed; ++at) {
    Contribution& total = summed_contributions_[at];
    if (total.sum) total.sum = RoundValor(*total.sum, kCents);
  }
  return {summed_contributions_.data(), summed};
}

void RegistrationForm::PrintUnionContributions() {
  const std::span<const Contribution> contributions =
      MonthlyContributions(ContractRows(kUnionContributions, contribution_sql_));
  const int header = Section(kContributionHeader);
  if (!contributions.empty()) {
    CheckFits(header);
    RepPrintSection(header);
  }
  PrintContributionLines(contributions);
  if (!dismissal_.IsZero()) {
    // The rows of every contract of the print, which the merge edits: they are read again for each print.
    TDataSet& termination = ContractRange(slots_.at(kTerminationContributionsSlot), TerminationContributionSql(),
                                          Selection(), Company(), Contract(), SharedParams(), "", &Ahead());
    MergeTerminationMonth(contributions, termination);
    if (contributions.empty() && !termination.IsEmpty()) {
      CheckFits(header);
      RepPrintSection(header);
    }
    const ContributionFields fields{termination["pcCompet"], termination["gcTipoGRCS"], termination["sCodigoSind"],
                                    termination["sNomeSind"]};
    const TField sum = termination["sumValorContrib"];
    std::vector<Contribution> lines;
    for (termination.First(); !termination.Eof(); termination.Next()) {
      lines.push_back(ContributionOf(fields, sum.AsFloat(), !sum.IsNull()));
    }
    PrintContributionLines(lines);
  }
}

const std::string& RegistrationForm::TerminationContributionSql() {
  if (termination_contribution_sql_.empty()) {
    termination_contribution_sql_ = Format(PegarSQL("GRCS02"), layout_.termination_month);
  }
  return termination_contribution_sql_;
}

// Keeps of the termination's rows those of a month that the employee's list lacks, dated on its first day.
void RegistrationForm::MergeTerminationMonth(std::span<const Contribution> contributions, TDataSet& termination) {
  termination.First();
  while (!termination.Eof()) {
    const TDateTime month = StartOfTheMonth(termination["pcCompet"].AsDateTime());
    if (std::ranges::any_of(contributions, [&](const Contribution& row) { return row.month_date == month; })) {
      termination.Delete();
      continue;
    }
    termination.Edit();
    const int type = termination["gcTipoGRCS"].AsInteger();
    if (type == kAssistanceFee || type == kConfederationFee) {
      termination["gcTipoGRCS"].SetValue(type == kAssistanceFee ? kConfederationFee : kAssistanceFee);
    }
    termination["pcCompet"].SetValue(month);
    termination.Post();
    termination.Next();
  }
}

// The same few unions come back from employee to employee: each one's text is written out once.
const std::string& RegistrationForm::UnionText(const Contribution& row) {
  static const std::string kNone = "(Sindicato não informado)";
  if (!row.union_code) return kNone;
  auto& [name, text] = union_texts_[std::bit_cast<std::uint64_t>(*row.union_code)];
  if (text.empty() || name != row.union_name) {
    name = row.union_name;
    text = FormatFloat("0000", *row.union_code) + " - " + row.union_name;
  }
  return text;
}

// The months repeat from employee to employee: each is written out once, found by its date.
const std::string& RegistrationForm::MonthText(const Contribution& row) {
  return TextOf(row.month_date.Days(), month_texts_, [&row] { return nFormatStr(kMonthMask, row.month); });
}

// The same amounts come back from employee to employee: each is written out once.
const std::string& RegistrationForm::TotalText(double sum) {
  return TextOf(sum, total_texts_, [sum] { return FormatFloat(kTotalFormat, sum); });
}

// The first line empties every column that a line can leave; the others only those that the line before wrote, since
// nothing else writes them between two lines.
void RegistrationForm::ClearContributionColumns(std::optional<std::bitset<kLastContributionColumn + 1>>& written) {
  if (contribution_columns_.empty()) {
    const int last = layout_.clears_every_column ? kLastContributionColumn : kTypes + 1;
    for (int column = layout_.clears_every_column ? 0 : 1; column <= last; ++column) {
      if (!layout_.clears_every_column || ParamUnCheck(kColumns[column])) contribution_columns_.push_back(column);
    }
  }
  for (const int column : contribution_columns_) {
    if (!written || written->test(static_cast<std::size_t>(column))) SetColumn(column, "");
  }
  written.emplace();
}

// A line gathers the rows of one month that follow each other with different types; two rows of a month with the same
// type, of two unions, make two lines, the second without its month. A line prints when any of its rows had a ticked
// type.
void RegistrationForm::PrintContributionLines(std::span<const Contribution> rows) {
  double last_month = 0;  // that of a null month, whose date is zero, before the first line
  bool continuing = false;
  bool has_value = false;
  // The union's text, worked out again only when the union changes: a code always comes with its own name.
  bool union_shown = false;
  std::optional<double> shown_union;
  const std::string* union_text = nullptr;
  std::optional<std::bitset<kLastContributionColumn + 1>> written;  // the columns written since the last were emptied
  for (auto row = rows.begin(); row != rows.end();) {
    const int type = row->type;
    const double month = row->month_date.Days();
    if (!continuing) {
      has_value = false;
      ClearContributionColumns(written);
      if (month == last_month) {
        SetColumn(1, " ");
      } else {
        SetColumn(1, MonthText(*row));
        last_month = month;
      }
    } else {
      SetColumn(1, MonthText(*row));
    }
    written->set(1);
    if (type >= 1 && type <= kTypes && ticked_types_[type]) {
      SetColumn(type + 1, TotalText(row->sum.value_or(0)));
      written->set(static_cast<std::size_t>(type) + 1);
      has_value = true;
    }
    const std::optional<double>& code = row->union_code;
    if (!union_shown || shown_union != code) {
      union_shown = true;
      shown_union = code;
      union_text = &UnionText(*row);
    }
    SetColumn(kUnionColumn, *union_text);
    written->set(kUnionColumn);
    ++row;
    continuing = row != rows.end() && row->month_date.Days() == last_month && row->type != type;
    if (has_value && !continuing) RepPrintSection(Section(kContributionLine));
  }
}
