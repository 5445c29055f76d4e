// Queries, writes and transactions on the one connection that all reports share. docs/sql.md describes the dialect.
// Wherever `sql` is asked for, the name of a statement in the catalogue will do. Failures raise EDatabaseError.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/rtl/variant.h"

struct TParam {
  std::string name;
  Variant value;
};

// Values for placeholders by name, without regard to case: TParams{{"pEmpresa", 1}, {"pData", date}}.
class TParams {
 public:
  TParams() = default;
  TParams(std::initializer_list<TParam> items) : items_(items) {}

  // Replaces the value of that name, or adds it.
  void Set(std::string_view name, const Variant& value);
  // Null when there is no such name.
  const Variant* Find(std::string_view name) const;

 private:
  std::vector<TParam> items_;
};

// Runs a query and answers all its rows, on the first. A list of values is bound to the distinct placeholders in order
// of first appearance. Surplus values and names are ignored; a placeholder left without a value raises.
TDataSet ExecutarSQL(std::string_view sql, const VariantArray& values = {});
TDataSet ExecutarSQL(std::string_view sql, const TParams& params);

// A query that has not run yet: Open or RefreshSQL runs it.
TDataSet PrepareSQL(std::string_view sql, const TParams& params = {});

// Runs a query again with new values. Keeps its fields, index and filter, drops its range and edits, and goes to the
// first row.
void RefreshSQL(TDataSet& rows, const VariantArray& values = {});
void RefreshSQL(TDataSet& rows, const TParams& params);

// ExecutarSQL into `rows` the first time, RefreshSQL while `sql` stays the same.
void CarregarSQL(TDataSet& rows, std::string_view sql, const VariantArray& values = {});
void CarregarSQL(TDataSet& rows, std::string_view sql, const TParams& params);

// A statement written for one contract, run once for all the contracts of two selections of codes ("" selects all),
// so that a report that prints many contracts reads each table once. The statement's outer query must hold the
// condition "A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr" (the placeholders may also be
// :pCodigoEmpresa and :pCodigoFuncContr, and A may be left out), no other use of those codes and no LIMIT. Each row
// gains that contract's codes as LoteCodigoEmpresa and LoteCodigoFuncContr, which are the index, and a contract's rows
// keep the order that the statement gives them: SetRange({company, contract}) shows the rows that the statement gives
// for that contract. Other placeholders take `params`.
TDataSet ExecutarSQLContratos(std::string_view sql, std::string_view companies, std::string_view contracts,
                              const TParams& params = {});

// Reads that a print will need, done meanwhile: while this thread goes on, say with the main query, the tasks run in
// their order in a few threads of their own, each on a connection of its own that reads the state of the file that
// this connection reads, and what a task asks of these helpers runs there. Take waits for a task's rows; one that no
// thread has begun yet runs here at once instead, and in no thread. Where a task's rows might differ from what this
// connection would read (within a transaction or a simulation, once it has written, where it has temporary tables, on
// a database in memory, or while a writer is waiting for the file), and where it failed, the task runs again here, in
// Take, so that its rows and failures are this connection's. A task only reads, and touches nothing of the print's:
// its dataset is its own.
class TReadAhead {
 public:
  using Task = std::function<TDataSet()>;
  explicit TReadAhead(std::vector<Task> tasks);
  TReadAhead(const TReadAhead&) = delete;
  TReadAhead& operator=(const TReadAhead&) = delete;
  // Stops what still runs and waits for it.
  ~TReadAhead();

  // The rows of the task of that number, once.
  TDataSet Take(std::size_t task);

 private:
  class Work;
  std::vector<Task> tasks_;
  std::unique_ptr<Work> work_;
};

// The text of a named statement, with its Format slots unfilled. An unknown name raises.
std::string PegarSQL(std::string_view name);

// Runs one insert, update or delete, and answers how many rows it changed.
int ExecutarSQLDireto(std::string_view sql, const VariantArray& values = {});
int ExecutarSQLDireto(std::string_view sql, const TParams& params);

// Writes kept for later.
class TAutoExecBlockCommand {
 public:
  void Add(std::string_view sql, const VariantArray& values = {});
  // Runs them in order, all or none, and empties the list.
  void Execute();
  // Forgets them unrun.
  void LimparCommands() { commands_.clear(); }

 private:
  struct Command {
    std::string sql;
    VariantArray values;
  };
  std::vector<Command> commands_;
};

// The first value of "select `expression` from `from` where `condition`", null without a row. The condition may be
// empty, and may have placeholders for `values`.
Variant PegarValorCampo(std::string_view from, std::string_view expression, std::string_view condition,
                        const VariantArray& values = {});

// Whether any row meets the condition, and how many do.
bool PegarTemRegistro(std::string_view from, std::string_view condition, const VariantArray& values = {});
int PegarQtdRegistro(std::string_view from, std::string_view condition, const VariantArray& values = {});

// One row of a table, read by its primary key: TTableRecord estab{"ESTAB"}; estab.Read({company, 1}).
class TTableRecord {
 public:
  explicit TTableRecord(std::string_view table) : table_(table) {}

  // Takes a value for each key column, in the key's order. After a miss every column reads null.
  bool Read(const VariantArray& key);
  // Requires an earlier Read.
  TField operator[](std::string_view column) const { return row_[column]; }

 private:
  std::string table_;
  std::size_t keyColumns_ = 0;
  TDataSet row_;
};

// The selection of companies to print: `companies` for group 0, else the group's companies as "1;2;5". A group without
// companies gives "-1", which selects nothing.
std::string EmpresasGrupoCalculo(int group, std::string_view companies);

// The kind of connection: 2, unless the host sets 1 (no separator prints) or 3 (wider numeric casts).
int PegarTipoCon();
inline constexpr int kConnectionWithoutSeparators = 1;

// Whether the connection is under the host's control. The flag is only kept.
void ControleConexao(bool controlled);
bool ControleConexao();

// One level of transaction: the outermost, or a savepoint within it. It is rolled back at the end of the scope unless
// committed, and an outer rollback discards inner commits. Ending a level ends those inside it the same way; ending
// one that has already ended does nothing.
class TTransaction {
 public:
  TTransaction();
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;
  ~TTransaction();

  void Commit();
  void RollBack();

 private:
  std::uint64_t level_;
};

// Commits every open level.
void CommitAll();

// The transaction of a simulation, which writes what it simulates so that reports can print it, and takes all of it
// back. It first commits the open levels, then waits until no other connection writes to the database and takes it
// for writing, so that simulations of one database run one after the other. A database that may only be read is
// refused with a message that names it. Its writes are never committed: CommitAll within it commits only the levels
// inside, and it rolls back at the end of the scope, as does a print that is stopped.
class TSimulationTransaction {
 public:
  TSimulationTransaction();
  TSimulationTransaction(const TSimulationTransaction&) = delete;
  TSimulationTransaction& operator=(const TSimulationTransaction&) = delete;
  ~TSimulationTransaction();

 private:
  std::uint64_t level_;
};
