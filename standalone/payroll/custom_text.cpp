/*
 * Serves the functions that a custom text calls by name, filling its fields with an employee and
 * the establishment he works at. `IndexOf` turns the name into a number, on which `Execute`
 * dispatches. The employee's call must come first: it keeps the workplace and the handle of the
 * fields, which the employer's call then uses. Each call copies the columns of its row into the
 * fields under their own names, and throws when no row is found.
 */
#include "host/spreadsheetlib/custom_text.h"

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/baselib/words.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/spelled_out.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

enum Function { kSetEmployee, kSetEmployer };

// Joining a null with || gives null, so each coalesce drops a missing part together with its
// comma: street "Rua A", number 10 and a blank complement give "Rua A, 10".
constexpr char kEmployeeSql[] = R"(
select CodigoFuncContr, NomeImpresso as NomeFunc, DataNasc, NumeroRG, NumeroCTPS,
  SerieCTPS,
  trim(coalesce(DescrTipoLogradFunc, '') || ' ' || EnderFunc) || coalesce(', ' || NumEnderFunc, '')
    || coalesce(', ' || nullif(trim(ComplEnderFunc), ''), '') as EnderFunc,
  BairroFunc, NomeMunicFunc, DataAdm, DescrCargo, DescrOrgan, DescrEscala, NomeSind, DiaContrExp, DataContrExp,
  DiaProrrogContrExp, DataContProrrog, CPFFunc, PISFunc, ValorSal
from VFuncionarioNaData
where DataRef = :pData and CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato)";

// The condition that always holds lets the filter be appended as a further `and`.
constexpr char kEstablishmentsSql[] = R"(
select CodigoEmpresa, CodigoEstab, NomeEmpresa, NomeEstab, InscrFederal,
  trim(coalesce(DescrTipoLograd, '') || ' ' || EnderecoEstab) || coalesce(', ' || NumEnderEstab, '')
    || coalesce(', ' || nullif(trim(ComplEnderEstab), ''), '') as EnderecoEstab,
  BairroEnderEstab, NomeMunic, SiglaEstado, NomePreposto
from VEstab
where 0 = 0 %s
order by CodigoEmpresa, CodigoEstab)";

template <class Object>
Object& ObjectOf(std::int32_t handle) {
  // Handles arrive as numbers written in text, so one that matches no object is reported to the
  // user here.
  Object* object = THandle::Find<Object>(handle);
  if (!object) throw Exception(Format("Referência inválida em função do texto personalizado: %d.", handle));
  return *object;
}

void RequireArguments(const std::vector<std::string>& arguments, std::size_t count) {
  if (arguments.size() != count) throw Exception(Format("A função do texto personalizado pede %d argumentos.", count));
}

// Every column is written, the empty ones too, so that nothing is left of the previous employee.
void WriteColumns(const TDataSet& row, TkevPrismParam& fields) {
  for (int index = 0; index < row.FieldCount(); ++index) {
    const TField column = row.Fields(index);
    fields.SetValues(column.FieldName(), column.AsString());
  }
}

}  // namespace

int TkevRepVar::IndexOf(std::string_view function) {
  if (SameText(function, "PyxVSetParam")) return kSetEmployee;
  if (SameText(function, "PyxVSetEmpresa")) return kSetEmployer;
  throw Exception(Format("Função do texto personalizado desconhecida: %s.", function));
}

void TkevRepVar::Execute(int function, const std::vector<std::string>& arguments) {
  switch (function) {
    case kSetEmployee: return SetEmployee(arguments);
    case kSetEmployer: return SetEmployer(arguments);
    default: throw Exception(Format("Função do texto personalizado desconhecida: %d.", function));
  }
}

void TkevRepVar::SetEmployee(const std::vector<std::string>& arguments) {
  // In order: the handle of the sheet whose selection gives the issue date, the company, the
  // establishment, the contract, and the handle of the fields.
  RequireArguments(arguments, 5);
  const TDateTime date = ObjectOf<TnDMPlanilha>(StrToInt(arguments[0])).selection.issue_date;
  const int company = StrToInt(arguments[1]);
  const int contract = StrToInt(arguments[3]);
  workplace_ = {company, StrToInt(arguments[2])};
  params_handle_ = StrToInt(arguments[4]);

  CarregarSQL(employee_, kEmployeeSql, {date, company, contract});
  if (employee_.IsEmpty()) throw Exception(Format("Contrato %d da empresa %d não encontrado.", contract, company));

  auto& fields = ObjectOf<TkevPrismParam>(params_handle_);
  WriteColumns(employee_, fields);
  // What follows must come after `WriteColumns`, which has just put the raw salary, CPF and PIS
  // under the same names.
  const double salary = employee_["ValorSal"].AsFloat();
  fields.SetValues("ValorSal", FormatAmount(salary));
  fields.SetValues("ValorSalExtenso", ValorPorExtenso(salary, "real", "reais"));
  fields.SetValues("CPFFunc", nFormatStr(kCpfMask, employee_["CPFFunc"]));
  fields.SetValues("PISFunc", nFormatStr(kPisMask, employee_["PISFunc"]));
  fields.SetValues("DataEmissao", DateToStr(date));
  fields.SetValues("DataEmissaoExtenso", DataExtenso(date));
}

void TkevRepVar::SetEmployer(const std::vector<std::string>& arguments) {
  RequireArguments(arguments, 1);
  auto& fields = ObjectOf<TkevPrismParam>(params_handle_);
  // The argument selects companies and must cover the employee's own, or the search below finds no
  // establishment.
  const std::string sql = Format(kEstablishmentsSql, FilterInterval("CodigoEmpresa", arguments[0]));
  // The query runs again only when its text changes, so employees printed under one selection
  // share a single reading.
  if (establishments_.CommandText() != sql) establishments_ = ExecutarSQL(sql);
  if (!establishments_.FindKey(workplace_)) {
    throw Exception(Format("Filial %d da empresa %d não encontrada.", workplace_[1], workplace_[0]));
  }
  WriteColumns(establishments_, fields);
}

// The character grid has no other kind of label.
bool IsPlainMemo(const TkolReport& report, std::string_view label) { return report.HasObject(label); }
