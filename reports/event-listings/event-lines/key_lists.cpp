#include "reports/event-listings/event-lines/key_lists.h"

#include "reports/event-listings/event-lines/event_text.h"

namespace {

constexpr int kByCode = 0;
constexpr int kByName = 1;
constexpr int kBySequence = 2;

}  // namespace

KeyListOptions ReadKeyListOptions(const TkevPrismParam& params) {
  KeyListOptions options;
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

  RowOrder order{"CodigoEmpresa"};
  if (options.groups_by_name) order.push_back(ByName(group_name));
  order = order + between;
  order.push_back(group_code);
  if (options.line_order == kByName) order.push_back(ByName(line_name));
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
