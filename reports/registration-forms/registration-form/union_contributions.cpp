// The union contributions of the registration form's history: a line for each month, a column for each type.
#include <optional>

#include "reports/registration-forms/registration-form/registration_form.h"

namespace {

constexpr int kContributionHeader = 15;  // of the portrait form
constexpr int kContributionLine = 16;
constexpr int kTypes = 5;
constexpr int kLastColumn = 9;
constexpr char kTotalFormat[] = "##,###,###,##0.00";
constexpr int kLastMonth = 0;
constexpr int kLastTwoMonths = 1;
// The types of contribution that the termination's statement numbers the other way round.
constexpr int kAssistanceFee = 2;
constexpr int kConfederationFee = 3;
// The rows of a month follow each other in the order of their grouping, which therefore sorts them at no further cost.
constexpr char kGrouping[] = "PC.COMPET, GC.TIPOGRCS, GC.CODIGOSIND, S.NOMESIND";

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
  return std::string("select PC.COMPET as PCCOMPET, GC.CODIGOSIND as SCODIGOSIND, S.NOMESIND as SNOMESIND, ") +
         "GC.TIPOGRCS as GCTIPOGRCS, " + layout_.contribution_sum + " as SUMVALORCONTRIB from GRCS GC " +
         "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = GC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = "
         "GC.CODIGOPERCALCULO " +
         JoinUnion(last_two ? "inner" : "left", "S") + " on S.CODIGOSIND = GC.CODIGOSIND " +
         "where GC.CODIGOEMPRESA = :CODIGOEMPRESA and GC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR" +
         types("GC.TIPOGRCS", "GC") + months + " group by " + kGrouping + " order by " + kGrouping;
}

void RegistrationForm::PrintUnionContributions() {
  TDataSet& contributions = ContractRows(kUnionContributions, contribution_sql_, "pcCompet");
  const int header = Section(kContributionHeader);
  if (!contributions.IsEmpty()) {
    CheckFits(header);
    RepPrintSection(header);
  }
  PrintContributionLines(contributions);
  if (!dismissal_.IsZero()) {
    TDataSet& termination = slots_.at(kTerminationContributionsSlot);
    if (termination_contribution_sql_.empty()) {
      termination_contribution_sql_ = Format(PegarSQL("GRCS02"), layout_.termination_month);
    }
    CarregarSQL(termination, termination_contribution_sql_, {Company(), Contract()});
    MergeTerminationMonth(contributions, termination);
    if (contributions.IsEmpty() && !termination.IsEmpty()) {
      CheckFits(header);
      RepPrintSection(header);
    }
    PrintContributionLines(termination);
  }
}

// Keeps of the termination's rows those of a month that the employee's list lacks, dated on its first day.
void RegistrationForm::MergeTerminationMonth(TDataSet& contributions, TDataSet& termination) {
  termination.First();
  while (!termination.Eof()) {
    const TDateTime month = StartOfTheMonth(termination["pcCompet"].AsDateTime());
    if (contributions.FindKey({Company(), Contract(), month})) {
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

// The months repeat from employee to employee: each is written out once, found by the text of its date.
const std::string& RegistrationForm::MonthText(const TField& month, const std::string& date) {
  const auto [text, added] = month_texts_.try_emplace(date);
  if (added) text->second = nFormatStr(kMonthMask, month.Value());
  return text->second;
}

void RegistrationForm::ClearContributionColumns() {
  if (contribution_columns_.empty()) {
    const int last = layout_.clears_every_column ? kLastColumn : kTypes + 1;
    for (int column = layout_.clears_every_column ? 0 : 1; column <= last; ++column) {
      if (!layout_.clears_every_column || ParamUnCheck(kColumns[column])) contribution_columns_.push_back(column);
    }
  }
  for (const int column : contribution_columns_) SetColumn(column, "");
}

// A line gathers the rows of one month that follow each other with different types; two rows of a month with the same
// type, of two unions, make two lines, the second without its month. A line prints when any of its rows had a ticked
// type.
void RegistrationForm::PrintContributionLines(TDataSet& rows) {
  const TField type_field = rows["gcTipoGRCS"];
  const TField sum = rows["sumValorContrib"];
  const TField compet = rows["pcCompet"];
  const TField union_code = rows["sCodigoSind"];
  const TField union_name = rows["sNomeSind"];
  rows.First();
  std::string last_month;
  bool continuing = false;
  bool has_value = false;
  // The union's text, worked out again only when the union changes: a code always comes with its own name.
  bool union_shown = false;
  std::optional<double> shown_union;
  std::string union_text;
  while (!rows.Eof()) {
    const int type = type_field.AsInteger();
    const std::string month = compet.AsString();
    if (!continuing) {
      has_value = false;
      ClearContributionColumns();
      if (month == last_month) {
        SetColumn(1, " ");
      } else {
        SetColumn(1, MonthText(compet, month));
        last_month = month;
      }
    } else {
      SetColumn(1, MonthText(compet, month));
    }
    if (type >= 1 && type <= kTypes && ticked_types_[type]) {
      SetColumn(type + 1, FormatFloat(kTotalFormat, sum.AsFloat()));
      has_value = true;
    }
    const std::optional<double> code = union_code.IsNull() ? std::nullopt : std::optional<double>(union_code.AsFloat());
    if (!union_shown || shown_union != code) {
      union_shown = true;
      shown_union = code;
      union_text =
          code ? FormatFloat("0000", *code) + " - " + union_name.AsString() : std::string("(Sindicato não informado)");
    }
    SetColumn(7, union_text);
    rows.Next();
    continuing = !rows.Eof() && compet.AsString() == last_month && type_field.AsInteger() != type;
    if (has_value && !continuing) RepPrintSection(Section(kContributionLine));
  }
}
