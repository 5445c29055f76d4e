/*
 * Gives the host the values of each separator and refuses prints for combinations that have no
 * payslip. The host first asks for one list of values per separator, and the last of these
 * requests also records the combinations and the user's selection. Each print is then looked up
 * among those combinations. Both stages take the separators from SwitchedOn, so the values line up
 * by position.
 */
#include "reports/payslips/rptPayslip/separators.h"

#include "reports/common/selection.h"

namespace payslip {
namespace {

// The payslips of the selection. The period is named as on the screen, by the active company's code, since another
// company's code would be read there as some other month.
constexpr char kPayslipsSql[] = R"(
  select A.CodigoPerCalculo, P.CodigoEmpresa, L.CodigoEstab, L.ClassifOrgan, F.CodigoFuncContr, C.CodigoTipoContr,
    F.CodigoSind
  from PeriodoCalculo A
  join PeriodoCalculo P on P.CodigoTipoCalc = A.CodigoTipoCalc and P.Compet = A.Compet
  join FuncPerCalculo F on F.CodigoEmpresa = P.CodigoEmpresa and F.CodigoPerCalculo = P.CodigoPerCalculo
    and P.DataFinalFolha >= F.DataLocal
  join FuncLocal L on L.CodigoEmpresa = F.CodigoEmpresa and L.CodigoFuncContr = F.CodigoFuncContr
    and L.DataTransf = F.DataLocal
  join FuncContrato C on C.CodigoEmpresa = F.CodigoEmpresa and C.CodigoFuncContr = F.CodigoFuncContr
  where 1 = 1 %s)";

// One parameter that can filter the payslips and, when its separator is on, split them. Statement
// and SwitchedOn both walk the table of these.
struct SeparatorField {
  const char* parameter;  // Without its "p", the statement's column.
  const char* source;
  ValueKind kind = ValueKind::Number;
};

// The order here fixes the position of each value in a combination. A new entry also needs its
// column in the statement above, named as the parameter without its "p".
constexpr SeparatorField kFields[] = {
    {"pCodigoPerCalculo", "A.CodigoPerCalculo"},
    {"pCodigoEmpresa", "P.CodigoEmpresa"},
    {"pCodigoEstab", "L.CodigoEstab"},
    {"pClassifOrgan", "L.ClassifOrgan", ValueKind::Text},
    {"pCodigoFuncContr", "F.CodigoFuncContr"},
    {"pCodigoTipoContr", "C.CodigoTipoContr"},
    {"pCodigoSind", "F.CodigoSind"},
};

}  // namespace

// Reflects the parameters at the moment of the call, which in a separator print are those of that
// print alone.
Selection Selection::Of(const TkevPrismParam& params) {
  return {SelectedCompanies(params), Trim(params.GetValues("pCodigoFuncContr"))};
}

// With that kind of connection nothing is hooked, so no selection is saved and the report reads
// the parameters directly.
Separators::Separators(TkolReport& report) : report_(report) {
  if (PegarTipoCon() == kConnectionWithoutSeparators) return;
  on_sql_ =
      report.Params().OnSQLSeparador.Hook([this](TkevSeparadorRequest& request) { DoSQLSeparadorEvent(request); });
  on_values_ = report.OnListaValueParamsSeparador.Hook([this](bool& accept) { DoListaValueParamsSeparador(accept); });
}

void Separators::DoSQLSeparadorEvent(TkevSeparadorRequest& request) {
  progress_.ConfigurarProgressoTotal("Criando Lista de Separadores, Aguarde...", 1);
  progress_.IncProgressoTotal();
  // The column is used twice, for the list and its sort. A request for CodigoEstab selects the
  // distinct T_T.CodigoEstab of the payslips and orders by it.
  request.sql = Format("select distinct T_T.%0:s from  ( %1:s) T_T  order by T_T.%0:s", request.column, Statement());

  const auto count = std::ssize(report_.Params().GetSeparadores());
  // Requests count from 0. With three separators, 0 and 1 only get their statement, and 2 goes on
  // to list the combinations.
  if (request.index != count - 1) return;
  ListCombinations();
  // Saved now, while the parameters still hold the whole selection, before the prints narrow them.
  user_selection_ = Selection::Of(report_.Params());
  if (count == 1 || listed_ == 1) progress_.Hide();
}

// Starts afresh for each job: old combinations are dropped, and the sequence returns to -1, which
// marks that no print has been accepted yet.
void Separators::ListCombinations() {
  combinations_.clear();
  sequence_ = -1;
  TDataSet payslips = ExecutarSQL(Statement());
  // Counts payslips, not combinations, so it can exceed the number of prints.
  listed_ = payslips.RecordCount();
  progress_.ConfigurarProgressoTotal("Gerando a Lista de Separadores, Aguarde...", listed_);
  const std::vector<std::string> parameters = SwitchedOn();
  for (auto& row : payslips.Rows()) {
    progress_.IncProgressoTotal();
    Combination values;
    // Dropping the first letter turns the parameter pCodigoEstab into the column CodigoEstab.
    for (const std::string& parameter : parameters) values.push_back(row[parameter.substr(1)].AsString());
    combinations_.insert(std::move(values));
  }
}

void Separators::DoListaValueParamsSeparador(bool& accept) {
  Combination values;
  for (const std::string& parameter : SwitchedOn()) values.push_back(Trim(report_.Params().GetValues(parameter)));
  // The first is always accepted, so that the host has a print to make.
  accept = combinations_.contains(values) || sequence_ < 0 || !report_.IsSeparatorPrint();
  // Only accepted prints advance the sequence, so the first is number 0, which is why the total
  // shown is one less than the count.
  if (accept) ++sequence_;
  progress_.ConfigurarProgressoTotal(
      Format("Gerando Separador de Relatório Seq: %.4d de um Total %.4d", sequence_, listed_ - 1), 1);
  progress_.IncProgressoTotal();
  if (!report_.IsSeparatorPrint()) progress_.Hide();
}

std::string Separators::Statement() const {
  const TkevPrismParam& params = report_.Params();
  std::string conditions = FilterInterval("A.CodigoEmpresa", params.GetValues("pEmpresaAtiva"));
  // Without it, the period's code would match the periods of other companies.
  if (conditions.empty()) throw Exception("Informe a empresa ativa para imprimir com separadores.");
  for (const SeparatorField& field : kFields) {
    const bool is_company = SameText(field.parameter, "pCodigoEmpresa");
    // Companies come from Selection, which works them out from the parameters; the other fields
    // use their parameter's value as it stands.
    const std::string selection = is_company ? Selection::Of(params).companies : params.GetValues(field.parameter);
    conditions += FilterInterval(field.source, selection, field.kind);
  }
  return Format(kPayslipsSql, conditions);
}

// Read from the screen at each call and returned in the order of kFields. Parameters that the
// screen lacks, or that have no separator, are passed over.
std::vector<std::string> Separators::SwitchedOn() const {
  std::vector<std::string> parameters;
  for (const SeparatorField& field : kFields) {
    TkevParamItem* item = report_.Params().ParamUnCheck(field.parameter);
    if (item && item->Separador() && item->Separador()->switched_on) parameters.push_back(field.parameter);
  }
  return parameters;
}

}  // namespace payslip
