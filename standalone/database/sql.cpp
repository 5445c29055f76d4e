#include "host/baselib/sql.h"

#include <algorithm>
#include <utility>

#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/database/database.h"
#include "standalone/database/statement_catalog.h"
#include "standalone/dataset/cursor.h"

using standalone::Bindings;
using standalone::Cursor;
using standalone::Database;

namespace {

void Bind(TDataSet& rows, Bindings bindings) {
  Cursor::Of(rows).Source().run = [bindings = std::move(bindings)](const std::string& sql) {
    return Database::Current().Prepared(sql).Query(bindings);
  };
}

void Refresh(TDataSet& rows, Bindings bindings) {
  Bind(rows, std::move(bindings));
  if (!rows.Active()) return rows.Open();
  Cursor& cursor = Cursor::Of(rows);
  cursor.Load(cursor.Source().run(rows.CommandText()));
}

TDataSet Run(std::string_view sql, Bindings bindings) {
  TDataSet rows;
  rows.SetCommandText(sql);
  Refresh(rows, std::move(bindings));
  return rows;
}

// A dataset that is not open yet keeps any index that was set on it.
void Load(TDataSet& rows, std::string_view sql, Bindings bindings) {
  if (rows.Active() && rows.CommandText() != sql) Cursor::Of(rows).Reset();
  rows.SetCommandText(sql);
  Refresh(rows, std::move(bindings));
}

}  // namespace

void TParams::Set(std::string_view name, const Variant& value) {
  const auto item = std::ranges::find_if(items_, [&](const TParam& param) { return SameText(param.name, name); });
  if (item == items_.end()) {
    items_.push_back({std::string(name), value});
  } else {
    item->value = value;
  }
}

const Variant* TParams::Find(std::string_view name) const {
  const auto item = std::ranges::find_if(items_, [&](const TParam& param) { return SameText(param.name, name); });
  return item == items_.end() ? nullptr : &item->value;
}

// --- Queries and writes

TDataSet ExecutarSQL(std::string_view sql, const VariantArray& values) { return Run(sql, values); }
TDataSet ExecutarSQL(std::string_view sql, const TParams& params) { return Run(sql, params); }
void RefreshSQL(TDataSet& rows, const VariantArray& values) { Refresh(rows, values); }
void RefreshSQL(TDataSet& rows, const TParams& params) { Refresh(rows, params); }
void CarregarSQL(TDataSet& rows, std::string_view sql, const VariantArray& values) { Load(rows, sql, values); }
void CarregarSQL(TDataSet& rows, std::string_view sql, const TParams& params) { Load(rows, sql, params); }
std::string PegarSQL(std::string_view name) { return standalone::NamedStatement(name); }

TDataSet PrepareSQL(std::string_view sql, const TParams& params) {
  TDataSet rows;
  rows.SetCommandText(sql);
  Bind(rows, params);
  return rows;
}

int ExecutarSQLDireto(std::string_view sql, const VariantArray& values) {
  return Database::Current().Prepared(sql).Execute(values);
}

int ExecutarSQLDireto(std::string_view sql, const TParams& params) {
  return Database::Current().Prepared(sql).Execute(params);
}

void TAutoExecBlockCommand::Add(std::string_view sql, const VariantArray& values) {
  commands_.push_back({std::string(sql), values});
}

void TAutoExecBlockCommand::Execute() {
  TTransaction transaction;
  for (const Command& command : std::exchange(commands_, {})) ExecutarSQLDireto(command.sql, command.values);
  transaction.Commit();
}

// --- Look-ups

Variant PegarValorCampo(std::string_view from, std::string_view expression, std::string_view condition,
                        const VariantArray& values) {
  const std::string sql = Format("select %s from %s%s", expression, from, MontarWhere(condition));
  const auto rows = Database::Current().Prepared(sql).Query(values, 1);
  return rows->RowLimit() == 0 ? Variant() : rows->ToVariant(0, rows->Row(0)[0]);
}

bool PegarTemRegistro(std::string_view from, std::string_view condition, const VariantArray& values) {
  return !PegarValorCampo(from, "1", condition, values).IsNull();
}

int PegarQtdRegistro(std::string_view from, std::string_view condition, const VariantArray& values) {
  return PegarValorCampo(from, "count(*)", condition, values).AsInteger();
}

bool TTableRecord::Read(const VariantArray& key) {
  if (keyColumns_ == 0) {
    TDataSet columns = ExecutarSQL("select name from pragma_table_info(:name) where pk > 0 order by pk", {table_});
    std::string conditions;
    for (auto& column : columns.Rows()) conditions += Format(" and %0:s = :%0:s", column["name"].AsString());
    if (conditions.empty()) throw EDatabaseError("A tabela " + table_ + " não existe ou não tem chave primária.");
    row_.SetCommandText("select * from " + table_ + MontarWhere(conditions));
    keyColumns_ = columns.RecordCount();
  }
  if (key.size() != keyColumns_) {
    throw EDatabaseError(Format("A chave de %s tem %d campos, e não %d.", table_, keyColumns_, key.size()));
  }
  RefreshSQL(row_, key);
  return !row_.IsEmpty();
}

std::string EmpresasGrupoCalculo(int group, std::string_view companies) {
  if (group == 0) return std::string(companies);
  const TDataSet members =
      ExecutarSQL("select CodigoEmpresaProc from GrupoEmpresa where CodigoGrupoProc = :grupo order by 1", {group});
  return members.IsEmpty() ? "-1" : MontarInclusao(GetFieldRecordValues(members, "CodigoEmpresaProc"));
}

// --- The connection and its transactions

int PegarTipoCon() { return Database::Current().CurrentSettings().kind; }
void ControleConexao(bool controlled) { Database::Current().CurrentSettings().controlled = controlled; }
bool ControleConexao() { return Database::Current().CurrentSettings().controlled; }

TTransaction::TTransaction() : level_(Database::Current().StartLevel()) {}

TTransaction::~TTransaction() {
  try {
    RollBack();
  } catch (const EDatabaseError&) {
    // The level stays open: the end of the print tries again, and closing the connection discards it.
  }
}

void TTransaction::Commit() { Database::EndLevel(level_, Database::Outcome::Commit); }
void TTransaction::RollBack() { Database::EndLevel(level_, Database::Outcome::RollBack); }
void CommitAll() { Database::Current().EndAllLevels(Database::Outcome::Commit); }

TSimulationTransaction::TSimulationTransaction() : level_(Database::Current().StartSimulation()) {}

TSimulationTransaction::~TSimulationTransaction() {
  try {
    Database::EndLevel(level_, Database::Outcome::RollBack);
  } catch (const EDatabaseError&) {
    // As for any level: the end of the print tries again, and closing the connection discards it.
  }
}
