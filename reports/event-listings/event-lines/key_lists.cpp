/*
 * Turns the report's options into a sort order and walks the dataset in that order through a list
 * of bookmarks. For each row PrintRows runs the listing's own hooks first, then PrintLine prints
 * the row and adds it to the running value and hours. Those sums run on until PrintTotal prints
 * and zeroes them, so a listing has to call it at each change of group.
 */
#include "reports/event-listings/event-lines/key_lists.h"

#include "reports/event-listings/event-lines/event_text.h"

namespace {

constexpr int kByCode = 0;
constexpr int kByName = 1;
constexpr int kBySequence = 2;

}  // namespace

KeyListOptions ReadKeyListOptions(const TkevPrismParam& params) {
  KeyListOptions options;
  // Text that is no number counts as 1, by employee; a number such as 3 raises below.
  const int grouping = StrToIntDef(params.GetValues("pQuebra"), 1);
  if (grouping != 1 && grouping != 2) {
    throw Exception("Agrupar por: escolha Funcionário (1) ou Evento (2), não " + IntToStr(grouping) + ".");
  }
  options.grouping = static_cast<KeyGrouping>(grouping);
  options.groups_by_name = StrToIntDef(params.GetValues("poStepQuebra_1"), 0) == 1;
  options.line_order = StrToIntDef(params.GetValues("poStep_1"), kByCode);
  if (options.line_order < kByCode || options.line_order > kBySequence) {
    throw Exception("Ordem das linhas: escolha Código (0), Nome (1) ou Sequência (2), não " +
                    IntToStr(options.line_order) + ".");
  }
  return options;
}

RowOrder KeyListOrder(const KeyListOptions& options, const RowOrder& between) {
  const bool by_employee = options.grouping == KeyGrouping::kEmployee;
  const char* group_code = by_employee ? "CodigoFuncContr" : "CodigoEvento";
  const char* group_name = by_employee ? "NomeFunc" : "DescrEvento";
  const char* line_code = by_employee ? "CodigoEvento" : "CodigoFuncContr";
  const char* line_name = by_employee ? "DescrEvento" : "NomeFunc";

  // Grouping 1 with names for both groups and lines gives CodigoEmpresa, NomeFunc, `between`,
  // CodigoFuncContr, DescrEvento, CodigoEvento, Seq. Each code stays behind its name to part rows
  // whose names are equal.
  RowOrder order{"CodigoEmpresa"};
  if (options.groups_by_name) order.push_back(ByName(group_name));
  order = order + between;
  order.push_back(group_code);
  if (options.line_order == kByName) order.push_back(ByName(line_name));
  // In order 2 Seq outranks the line's code, and the Seq added last decides nothing; in the other
  // orders that last one ranks lines of equal code.
  if (options.line_order == kBySequence) order.push_back("Seq");
  order.push_back(line_code);
  order.push_back("Seq");
  return order;
}

void HoursSum::Add(const TDataSet& row) {
  if (row["ReferEvento_1"].AsInteger() != kReferenceInHours) return;
  total_ += row["ReferEvento"].AsInteger();
  format_ = HourFormatOf(row);
}

std::string HoursSum::Text() const {
  return total_ <= 0 ? "" : GetReferEvent(static_cast<double>(total_), kReferenceInHours, format_);
}

void KeyListListing::PrintRows(const RowOrder& between) {
  options_ = ReadKeyListOptions(Params());
  SetValues("C1", ByEmployee() ? "Evento" : "Funcionário");
  TDataSet& rows = DataSet();
  const std::vector<TBookmark> sorted = SortRows(rows, KeyListOrder(options_, between));
  const int count = static_cast<int>(sorted.size());
  for (int next = 1; next <= count; ++next) {
    rows.GotoBookmark(sorted[next - 1]);
    // The dataset is already on the new row, but the sums still hold only the rows before it, so a
    // total printed from here closes the previous group.
    StartGroupIfNew();
    BeforeLine();
    PrintLine();
    if (RepShowProgress(next, count)) return;
  }
  // Runs even when there are no rows to walk.
  PrintLastTotal();
}

void KeyListListing::WriteGroupHeader(int key) {
  SetValues("R0", ByEmployee() ? "Funcionário: " : "Evento: ");
  SetValues("R1", IntToStr(key));
  SetValues("R2", DataSet()[ByEmployee() ? "NomeFunc" : "DescrEvento"].AsString());
}

void KeyListListing::PrintLine() {
  const TDataSet& row = DataSet();
  SetValues("R0", row[ByEmployee() ? "CodigoEvento" : "CodigoFuncContr"].AsString());
  SetValues("R1", row[ByEmployee() ? "DescrEvento" : "NomeFunc"].AsString());
  SetValues("pReferEvento", ReferenceColumnText(row, "ReferEvento", "ReferEvento_1"));
  RepPrintSection(line_section_);
  value_ += row["ValorEvento"].AsFloat();
  hours_.Add(row);
}

void KeyListListing::PrintTotal(int section) {
  SetValues("R1", FormatFloat("##,###,###,##0.00", value_));
  SetValues("R2", hours_.Text());
  RepPrintSection(section);
  value_ = 0;
  hours_.Clear();
}
