/*
 * Runs the SQL of the reports on the current database and fills datasets with the rows. Queries
 * pass through Run or Load to Refresh, which first binds the values to the dataset's source, so
 * that the dataset can run its statement, and then opens it or replaces its rows.
 * ExecutarSQLContratos first rewrites a statement of one contract so that a single run serves
 * many. Writes and look-ups go straight to a prepared statement. Transactions are levels of the
 * current database, rolled back when their object goes out of scope.
 */
#include "host/baselib/sql.h"

#include <algorithm>
#include <utility>

#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/database/concurrent_query.h"
#include "standalone/database/database.h"
#include "standalone/database/sql_syntax.h"
#include "standalone/database/statement_catalog.h"
#include "standalone/dataset/cursor.h"

using standalone::Bindings;
using standalone::Cursor;
using standalone::Database;

namespace {

void Bind(TDataSet& rows, Bindings bindings) {
  // The source owns its bindings, so the caller's values may be gone when it runs. The database is
  // looked up at each run, not when the values are bound.
  Cursor::Of(rows).Source().run = [bindings = std::move(bindings)](const std::string& sql) {
    return Database::Current().Prepared(sql).Query(bindings);
  };
}

void Refresh(TDataSet& rows, Bindings bindings) {
  Bind(rows, std::move(bindings));
  // A dataset not yet open goes through Open; one already open has its rows replaced in place and
  // keeps its cursor.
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
  // Another statement may bring other columns, so an open dataset is reset before its text
  // changes. The same text again just renews the rows.
  if (rows.Active() && rows.CommandText() != sql) Cursor::Of(rows).Reset();
  rows.SetCommandText(sql);
  Refresh(rows, std::move(bindings));
}

// --- A statement of one contract, for many

constexpr char kBatchCompany[] = "LoteCodigoEmpresa";
// These two names become columns of the rewritten statement, and ExecutarSQLContratos indexes the
// rows by them.
constexpr char kBatchContract[] = "LoteCodigoFuncContr";

[[noreturn]] void NotForOneContract(std::string_view sql, std::string_view why) {
  // Sixty characters are enough to recognise the statement, and without line breaks the message
  // stays in one line.
  std::string start(sql.substr(0, 60));
  std::ranges::replace(start, '\n', ' ');
  throw EDatabaseError("A consulta \"" + start + "\" não se lê para vários contratos: " + std::string(why) + ".");
}

// A text put in the place of `length` characters of a statement.
struct Edit {
  // Counted in the original statement, whatever other edits do before it. A length of 0 inserts
  // without removing.
  std::size_t offset;
  std::size_t length;
  std::string text;
};

bool IsCodePlaceholder(const standalone::Token& token, std::string_view code) {
  if (token.kind != standalone::Token::Kind::Placeholder) return false;
  const std::string name = token.Content();
  // Accepts both spellings of a parameter, such as :CodigoEmpresa and :pCodigoEmpresa.
  return SameText(name, code) || SameText(name, "p" + std::string(code));
}

// The condition "A.Code = :Code" at `at`: the tokens it takes and its column as written, or 0 tokens.
std::size_t CodeCondition(standalone::Tokens tokens, std::size_t at, std::string_view code, std::string& column) {
  std::size_t next = at;
  std::string alias;
  // "C.CodigoEmpresa = :CodigoEmpresa" takes five tokens and gives the column "C.CodigoEmpresa";
  // without the alias it takes three.
  if (next + 1 < tokens.size() && tokens[next].IsName() && tokens[next + 1].Is(".")) {
    alias = std::string(tokens[next].text) + ".";
    next += 2;
  }
  // The column must stand on the left; the same condition written the other way round is not
  // recognised.
  if (next + 2 >= tokens.size() || !tokens[next].IsName() || !SameText(tokens[next].Content(), code) ||
      !tokens[next + 1].Is("=") || !IsCodePlaceholder(tokens[next + 2], code)) {
    return 0;
  }
  column = alias + std::string(tokens[next].text);
  return next + 3 - at;
}

// Replaces the condition on one contract by the selections and adds its codes to the columns, the
// grouping and the order. With companies "1" and contracts "7;8", "where C.CodigoEmpresa =
// :CodigoEmpresa and C.CodigoFuncContr = :CodigoFuncContr" becomes "where 1 = 1 and
// (C.CodigoEmpresa = 1) and (C.CodigoFuncContr in (7, 8))", apart from blanks. A statement whose
// meaning would change for many contracts is refused with EDatabaseError.
std::string ForManyContracts(std::string_view sql, std::string_view companies, std::string_view contracts) {
  const std::vector<standalone::Token> all = standalone::Tokenize(sql);
  const standalone::Tokens tokens(all);
  const auto offset = [&](std::size_t at) {
    return at < tokens.size() ? static_cast<std::size_t>(tokens[at].text.data() - sql.data()) : sql.size();
  };
  const auto end_of = [&](std::size_t at) {
    return static_cast<std::size_t>(tokens[at].text.data() - sql.data()) + tokens[at].text.size();
  };
  // FindOutermost gives tokens.size() when the word is absent. In a UNION the added columns would
  // reach one SELECT and not the other, and a LIMIT would count the rows of all contracts
  // together.
  if (standalone::FindOutermost(tokens, "union") < tokens.size()) NotForOneContract(sql, "tem UNION");
  if (standalone::FindOutermost(tokens, "limit") < tokens.size()) NotForOneContract(sql, "tem LIMIT");
  std::vector<Edit> edits;
  std::string company_column, contract_column;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (tokens[at].Is("(") || tokens[at].Is("{")) {
      // Jumps over bracketed parts, so a condition inside a subquery is not taken for that of the
      // statement itself.
      at = standalone::ClosingBracket(tokens, at);
      continue;
    }
    std::string company, contract;
    const std::size_t first = CodeCondition(tokens, at, "CodigoEmpresa", company);
    // The company's condition must come first, with "and" and the contract's condition right after
    // it.
    if (first == 0 || at + first >= tokens.size() || !tokens[at + first].Is("and")) continue;
    const std::size_t second = CodeCondition(tokens, at + first + 1, "CodigoFuncContr", contract);
    if (second == 0) continue;
    if (!company_column.empty()) NotForOneContract(sql, "a condição do contrato se repete");
    company_column = company;
    contract_column = contract;
    const std::size_t last = at + first + second;
    // FilterInterval returns text that begins with "and", or nothing for an empty selection; "1 =
    // 1" keeps the clause valid in both cases, and an empty selection then lets every code
    // through.
    edits.push_back({offset(at), end_of(last) - offset(at),
                     "1 = 1" + FilterInterval(company, companies) + FilterInterval(contract, contracts)});
    // With the "and" between them, conditions of 3 and 3 tokens end at at + 6, the last token
    // replaced.
    at = last;
  }
  if (company_column.empty()) NotForOneContract(sql, "falta a condição do contrato");
  // A contract's code used elsewhere, as in a subquery, would take one contract's value for all of them.
  const auto used_elsewhere = [&](std::size_t at) {
    // The condition is still the first edit here; the later sort may put another in front, so this
    // test has to come before it.
    return (IsCodePlaceholder(tokens[at], "CodigoEmpresa") || IsCodePlaceholder(tokens[at], "CodigoFuncContr")) &&
           (offset(at) < edits.front().offset || offset(at) >= edits.front().offset + edits.front().length);
  };
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (used_elsewhere(at)) NotForOneContract(sql, "o código do contrato é usado fora da sua condição");
  }
  const std::string keys = company_column + ", " + contract_column;
  const std::size_t from = standalone::FindOutermost(tokens, "from");
  if (from == tokens.size()) NotForOneContract(sql, "falta o FROM");
  // Goes in right before FROM, and so after the last column of the select list.
  edits.push_back(
      {offset(from), 0,
       ", " + company_column + " as " + kBatchCompany + ", " + contract_column + " as " + kBatchContract + " "});
  // The contract's codes lead the grouping as they lead the order, so that one sort serves both.
  const std::size_t group = standalone::FindOutermost(tokens, "group");
  if (group + 1 < tokens.size() && tokens[group + 1].Is("by")) {
    edits.push_back({end_of(group + 1), 0, " " + keys + ","});
  }
  const std::size_t order = standalone::FindOutermost(tokens, "order");
  if (order + 1 < tokens.size() && tokens[order + 1].Is("by")) {
    edits.push_back({end_of(order + 1), 0, " " + keys + ","});
  } else {
    // Without an ORDER BY of its own the statement gets one, so that the rows of a contract still
    // come together.
    edits.push_back({sql.size(), 0, " order by " + keys});
  }
  // Edits at one place apply in the order in which they were made.
  std::ranges::stable_sort(edits, {}, &Edit::offset);
  std::string text;
  std::size_t copied = 0;
  for (const Edit& edit : edits) {
    // Copies the original up to the edit and then steps over what it replaces. This needs edits in
    // order of place that do not overlap, or the subtraction would wrap round.
    text.append(sql.substr(copied, edit.offset - copied)).append(edit.text);
    copied = edit.offset + edit.length;
  }
  return text.append(sql.substr(copied));
}

}  // namespace

void TParams::Set(std::string_view name, const Variant& value) {
  // Names match without regard to case, and a second Set replaces the value, so a name has one
  // entry.
  const auto item = std::ranges::find_if(items_, [&](const TParam& param) { return SameText(param.name, name); });
  if (item == items_.end()) {
    items_.push_back({std::string(name), value});
  } else {
    item->value = value;
  }
}

const Variant* TParams::Find(std::string_view name) const {
  const auto item = std::ranges::find_if(items_, [&](const TParam& param) { return SameText(param.name, name); });
  // nullptr means that the name was never set, unlike a pointer to a null value. The pointer leads
  // into the list itself, so a later Set can change what it shows.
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

// Takes rows that were already read, and so runs no query. The bindings are still attached, so
// that the dataset can run its statement again later.
void standalone::LoadQueriedRows(TDataSet& rows, std::string_view sql, const TParams& bound,
                                 std::shared_ptr<Table> table) {
  if (rows.Active() && rows.CommandText() != sql) Cursor::Of(rows).Reset();
  rows.SetCommandText(sql);
  Bind(rows, bound);
  Cursor::Of(rows).Load(std::move(table));
}

TDataSet ExecutarSQLContratos(std::string_view sql, std::string_view companies, std::string_view contracts,
                              const TParams& params) {
  // Takes a statement's name as well as its text; the rewriting needs the text.
  const std::string text = standalone::IsStatementName(sql) ? standalone::NamedStatement(sql) : std::string(sql);
  TDataSet rows = Run(ForManyContracts(text, companies, contracts), params);
  // Lets a caller pick out the rows of one contract by its two codes.
  rows.SetIndexFieldNames(std::string(kBatchCompany) + ";" + kBatchContract);
  return rows;
}

TDataSet PrepareSQL(std::string_view sql, const TParams& params) {
  TDataSet rows;
  rows.SetCommandText(sql);
  // Binds without running: the query waits until the dataset is opened or refreshed.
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
  // The list is emptied before the first command runs, so a failed block is not repeated by the
  // next Execute. An exception skips the Commit, and the destructor of `transaction` then undoes
  // the commands already run.
  for (const Command& command : std::exchange(commands_, {})) ExecutarSQLDireto(command.sql, command.values);
  transaction.Commit();
}

// --- Look-ups

Variant PegarValorCampo(std::string_view from, std::string_view expression, std::string_view condition,
                        const VariantArray& values) {
  const std::string sql = Format("select %s from %s%s", expression, from, MontarWhere(condition));
  const auto rows = Database::Current().Prepared(sql).Query(values, 1);
  // No row and a null in the first row both give a null Variant; a caller cannot tell them apart.
  return rows->RowLimit() == 0 ? Variant() : rows->ToVariant(0, rows->Row(0)[0]);
}

bool PegarTemRegistro(std::string_view from, std::string_view condition, const VariantArray& values) {
  // Selects the constant 1, which is never null, so null can mean nothing but that no row was
  // found.
  return !PegarValorCampo(from, "1", condition, values).IsNull();
}

int PegarQtdRegistro(std::string_view from, std::string_view condition, const VariantArray& values) {
  // count(*) without grouping returns a row even when nothing matches, so the result is 0 and not
  // null.
  return PegarValorCampo(from, "count(*)", condition, values).AsInteger();
}

bool TTableRecord::Read(const VariantArray& key) {
  if (keyColumns_ == 0) {
    // Looked up on the first Read and kept for the next ones. Ordering by pk makes the conditions
    // follow the order of the columns in the primary key, which is the order in which `key` must
    // list its values.
    TDataSet columns = ExecutarSQL("select name from pragma_table_info(:name) where pk > 0 order by pk", {table_});
    std::string conditions;
    for (auto& column : columns.Rows()) conditions += Format(" and %0:s = :%0:s", column["name"].AsString());
    if (conditions.empty()) throw EDatabaseError("A tabela " + table_ + " não existe ou não tem chave primária.");
    row_.SetCommandText("select * from " + table_ + MontarWhere(conditions));
    // Set last, so that a failure above leaves 0 and the next Read looks the key up again.
    keyColumns_ = columns.RecordCount();
  }
  // A key of the wrong size is refused before it reaches the statement, with a message that names
  // the table and both counts.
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
  // A group without members must not return blank text, because FilterInterval takes a blank
  // selection as no filter and would let every company in.
  return members.IsEmpty() ? "-1" : MontarInclusao(GetFieldRecordValues(members, "CodigoEmpresaProc"));
}

// --- The connection and its transactions

int PegarTipoCon() { return Database::Current().CurrentSettings().kind; }
void ControleConexao(bool controlled) { Database::Current().CurrentSettings().controlled = controlled; }
bool ControleConexao() { return Database::Current().CurrentSettings().controlled; }

TTransaction::TTransaction() : level_(Database::Current().StartLevel()) {}

// Runs after a Commit as well, so EndLevel has to accept a level that has already ended. The error
// is held back because an exception that leaves a destructor ends the program.
TTransaction::~TTransaction() {
  try {
    RollBack();
  } catch (const EDatabaseError&) {
    // The level stays open: the end of the print tries again, and closing the connection discards it.
  }
}

void TTransaction::Commit() { Database::EndLevel(level_, Database::Outcome::Commit); }
void TTransaction::RollBack() { Database::EndLevel(level_, Database::Outcome::RollBack); }
// Ends every level still open, not just the innermost one.
void CommitAll() { Database::Current().EndAllLevels(Database::Outcome::Commit); }

TSimulationTransaction::TSimulationTransaction() : level_(Database::Current().StartSimulation()) {}

// There is no Commit to call on a simulation here: leaving the scope rolls back what was written
// within it.
TSimulationTransaction::~TSimulationTransaction() {
  try {
    Database::EndLevel(level_, Database::Outcome::RollBack);
  } catch (const EDatabaseError&) {
    // As for any level: the end of the print tries again, and closing the connection discards it.
  }
}
