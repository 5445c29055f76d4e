// Block 4 of the work-booklet sheets: the union contributions, a line for each month and union with a column for each
// kind of contribution.
#include <array>

#include "host/payrollbaselib/masks.h"
#include "reports/government-forms/work-booklet/work_booklet.h"

namespace {

constexpr int kUnionTitle = 15;    // of the update sheet
constexpr int kUnionHeading = 15;  // of the notes sheet: a union's name
constexpr int kContributionLine = 16;
constexpr int kKinds = 5;
constexpr char kAllKinds[] = ";1;2;3;4;5;";
// The kinds that the termination's statement numbers the other way round.
constexpr int kAssistanceFee = 2;
constexpr int kConfederationFee = 3;

}  // namespace

std::string TrptWorkBookletNotes::UnionSql() const {
  // By month, then union and kind, so that a month's kinds of one union make one line.
  constexpr char kSql[] =
      "select s.CodigoSind as sCodigoSind, s.NomeSind as sNomeSind, pc.Compet as pcCompet, gc.TipoGRCS as gcTipoGRCS, "
      "cast(sum(gc.ValorContrib) as numeric(%s, 2)) as sumValorContrib from GRCS gc, Sindicato s, PeriodoCalculo pc "
      "where gc.CodigoEmpresa = :CodigoEmpresa and gc.CodigoFuncContr = :CodigoFuncContr "
      "and gc.CodigoSind = s.CodigoSind %s and pc.CodigoEmpresa = gc.CodigoEmpresa "
      "and pc.CodigoPerCalculo = gc.CodigoPerCalculo group by s.CodigoSind, s.NomeSind, pc.Compet, gc.TipoGRCS "
      "order by pc.Compet, s.CodigoSind, gc.TipoGRCS";
  return Format(kSql, Update() ? "18" : "14", FilterInterval("gc.TipoGRCS", type_list_));
}

void TrptWorkBookletNotes::PrintUnionContributions() {
  TDataSet& regular = History(kUnionContributions, union_sql_, "pcCompet");
  if (Update()) {
    if (!regular.IsEmpty()) {
      RepPrintSection(kUnionTitle);
    } else {
      ImprimirBlocoVazio("Valores Sindicais");
    }
  }
  const std::string ticked = RepParam("pTipoGRCSCHeck");
  ticked_types_ = ";" + ticked + ";";
  if (Trim(ticked).empty() || ticked_types_ == "; ;") ticked_types_ = kAllKinds;
  ImprimirValoresSindicais(regular, !Update());

  // A termination's contributions are read for each employee, since the merge changes them.
  TDataSet& termination = slots_.at(kTerminationUnionSlot);
  if (termination_union_sql_.empty()) {
    const char* first_day =
        Update() ? "case R.TipoRescisao when 1 then {TIMESTAMPADD(DAY, - {EXTRACT(DAY, R.DataResc)} + 1, R.DataResc)} "
                   "else {TIMESTAMPADD(DAY, - {EXTRACT(DAY, R.DataPgtoResc)} + 1, R.DataPgtoResc)} end"
                 : "case R.TipoRescisao when 1 then cast(cast({extract(year, R.DataResc)} as VARCHAR(4)) || '-' || "
                   "cast({extract(month, R.DataResc)} as VARCHAR(2)) || '-' || '01' as date) "
                   "else cast(cast({extract(year, R.DataPgtoResc)} as VARCHAR(4)) || '-' || "
                   "cast({extract(month, R.DataPgtoResc)} as VARCHAR(2)) || '-' || '01' as date) end";
    termination_union_sql_ = Format(PegarSQL("GRCS02"), first_day);
  }
  CarregarSQL(termination, termination_union_sql_, {company_, contract_});
  MergeTerminationMonths(regular, termination);
  if (Update()) {
    if (regular.IsEmpty() && !termination.IsEmpty()) RepPrintSection(kUnionTitle);
    ImprimirValoresSindicais(termination, false);
  } else {
    ImprimirValoresSindicais(termination, regular.IsEmpty());
  }
}

// Keeps of the termination's rows those of a month that the employee's list lacks, dated on its first day.
void TrptWorkBookletNotes::MergeTerminationMonths(TDataSet& regular, TDataSet& termination) {
  // Insertion order, so that a changed row keeps its place under the walk.
  termination.SetIndexFieldNames("");
  termination.First();
  while (!termination.Eof()) {
    const TDateTime month = StartOfTheMonth(termination["pcCompet"].AsDateTime());
    if (regular.FindKey({company_, contract_, month})) {
      termination.Delete();
      continue;
    }
    termination.Edit();
    const int kind = termination["gcTipoGRCS"].AsInteger();
    if (kind == kAssistanceFee || kind == kConfederationFee) {
      termination["gcTipoGRCS"].SetValue(kind == kAssistanceFee ? kConfederationFee : kAssistanceFee);
    }
    termination["pcCompet"].SetValue(month);
    termination.Post();
    termination.Next();
  }
}

void TrptWorkBookletNotes::LimparColunas() {
  for (int column = 1; column <= kKinds + 1; ++column) SetValues("C" + IntToStr(column), "");
}

// One line for each month and union, with each kind's amount in its column; a second union, or a kind repeated, of a
// month starts a line whose month is a blank. A line prints when a ticked kind filled a column.
void TrptWorkBookletNotes::ImprimirValoresSindicais(TDataSet& rows, bool headings) {
  const char* amount_format = Update() ? "#,##0.00" : "##,###,###,##0.00";
  bool continuing = false;
  bool filled = false;
  std::array<bool, kKinds + 1> columns{};
  std::string last_month;
  Variant last_union = 0;
  rows.First();
  while (!rows.Eof()) {
    const int kind = rows["gcTipoGRCS"].AsInteger();
    const Variant union_code = rows["sCodigoSind"].Value();
    if (Update()) {
      SetValues("C7", rows["sNomeSind"].AsString());
    } else if (headings && union_code != last_union) {
      SetValues("C1", rows["sCodigoSind"].AsString() + " - " + rows["sNomeSind"].AsString());
      RepPrintSection(kUnionHeading);
    }
    const std::string month = rows["pcCompet"].AsString();
    if (continuing) {
      SetValues("C1", nFormatStr(kMonthYearMask, rows["pcCompet"].Value()));
    } else {
      LimparColunas();
      filled = false;
      columns.fill(false);
      if (month != last_month) {
        SetValues("C1", nFormatStr(kMonthYearMask, rows["pcCompet"].Value()));
        last_month = month;
      } else {
        SetValues("C1", " ");
      }
    }
    if (kind >= 1 && kind <= kKinds && BitLigado(ticked_types_, kind)) {
      SetValues("C" + IntToStr(kind + 1), FormatFloat(amount_format, rows["sumValorContrib"].AsFloat()));
      columns.at(static_cast<std::size_t>(kind)) = true;
      filled = true;
    }
    last_union = union_code;
    rows.Next();
    if (rows.Eof()) {
      continuing = false;
    } else {
      const int next_kind = rows["gcTipoGRCS"].AsInteger();
      const bool column_free = next_kind < 1 || next_kind > kKinds || !columns.at(static_cast<std::size_t>(next_kind));
      continuing =
          rows["pcCompet"].AsString() == last_month && rows["sCodigoSind"].Value() == union_code && column_free;
    }
    if (filled && !continuing) RepPrintSection(kContributionLine);
  }
}
