/*
 * Checks that a walk over rows sorted by company and contract hands out one contract's rows at a
 * time, as a span over the shared data set. The rows come either from a data set built in memory
 * or from a SQL statement run on a temporary database file, read ahead or at the time of asking.
 * Each row carries a number, Seq, so a test can compare the rows a span yields, and their order,
 * with a plain list of integers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/contract_rows.h"
#include "standalone/database/connection.h"

namespace {

// Rows of three contracts of two companies, by their codes, as a statement for many contracts gives them.
TDataSet ContractRowsOf(const std::vector<std::pair<int, int>>& contracts) {
  TDataSet rows;
  rows.CreateDataSet({{"LoteCodigoEmpresa", FieldType::Integer},
                      {"LoteCodigoFuncContr", FieldType::Integer},
                      {"Seq", FieldType::Integer}});
  int seq = 0;
  // Seq counts from 1 in the order given, so for {1, 1}, {1, 1}, {1, 3} contract 1/3 holds Seq 3.
  for (const auto& [company, contract] : contracts) rows.InsertRecord({company, contract, ++seq});
  rows.SetIndexFieldNames("LoteCodigoEmpresa;LoteCodigoFuncContr");
  return rows;
}

std::vector<int> SeqsOf(ContractSpan rows) {
  std::vector<int> seqs;
  // Starting with First makes the result independent of where an earlier reader left the rows.
  for (rows.First(); !rows.Eof(); rows.Next()) seqs.push_back(rows["Seq"].AsInteger());
  return seqs;
}

TEST(ContractWalk, TakesEachContractsRowsInAnyOrderOfTaking) {
  ContractWalk walk;
  walk.Load(ContractRowsOf({{1, 1}, {1, 1}, {1, 3}, {2, 1}, {2, 1}, {2, 1}}));
  struct Take {
    int company;
    int contract;
    std::vector<int> seqs;
  };
  // Forward with gaps, the same contract twice, a contract without rows at each end, then back.
  const Take takes[] = {
      {1, 0, {}}, {1, 1, {1, 2}}, {1, 1, {1, 2}}, {1, 2, {}},        {1, 3, {3}}, {2, 1, {4, 5, 6}},
      {3, 1, {}}, {1, 3, {3}},    {1, 1, {1, 2}}, {2, 1, {4, 5, 6}}, {0, 9, {}},  {2, 1, {4, 5, 6}},
  };
  for (const Take& take : takes) {
    const ContractSpan rows = walk.Take(take.company, take.contract);
    EXPECT_EQ(SeqsOf(rows), take.seqs) << take.company << "/" << take.contract;
    // Counted after SeqsOf has run to the end, so the count must be that of the contract's rows,
    // not of those still ahead.
    EXPECT_EQ(rows.RecordCount(), static_cast<int>(take.seqs.size()));
    EXPECT_EQ(rows.IsEmpty(), take.seqs.empty());
  }
}

TEST(ContractWalk, AnEmptyStatementGivesEveryContractNoRows) {
  ContractWalk walk;
  walk.Load(ContractRowsOf({}));
  EXPECT_TRUE(walk.Take(1, 1).IsEmpty());
  EXPECT_TRUE(walk.Take(1, 1).Eof());
}

// Rows read ahead come with where each contract's rows begin, found where the task ran: ordered further by an index,
// they are walked as the rows read when the walk needs them are.
TEST(ContractWalk, RowsReadAheadAreWalkedAsRowsReadWhenNeeded) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("contract-walk-test-" + std::to_string(getpid()));
  fs::create_directories(folder);
  {
    standalone::Connection connection = standalone::Connection::CreateFile(folder / "walk.db");
    connection.ExecuteScript(
        "create table H (CodigoEmpresa integer, CodigoFuncContr integer, Seq integer, Dia date);"
        "insert into H values (1, 2, 1, '2024-03-01'), (1, 2, 2, '2024-01-01'), (1, 5, 3, '2024-02-01'),"
        "(2, 1, 4, '2024-05-01'), (2, 1, 5, '2024-04-01'), (2, 1, 6, '2024-06-01')");
    standalone::Connection::BeginReadSnapshot();
    constexpr char kStatement[] =
        "select A.Seq, A.Dia from H A where A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr "
        "order by A.Seq";
    RowsReadAhead ahead;
    ahead.AddContractRows(kStatement, {});
    ahead.Start();
    ContractWalk read_ahead;
    ContractWalk read_here;
    struct Take {
      int company;
      int contract;
      std::vector<int> seqs;
    };
    // The statement orders by Seq, so the order expected here can come only from the index on Dia:
    // for 2/1 the days of April, May and June belong to Seq 5, 4 and 6.
    const Take takes[] = {{1, 1, {}}, {1, 2, {2, 1}}, {1, 5, {3}}, {2, 1, {5, 4, 6}}, {1, 2, {2, 1}}, {3, 3, {}}};
    for (const auto& [company, contract, seqs] : takes) {
      EXPECT_EQ(SeqsOf(read_ahead.Take(kStatement, {}, company, contract, {}, "Dia", &ahead)), seqs)
          << company << "/" << contract;
      EXPECT_EQ(SeqsOf(read_here.Take(kStatement, {}, company, contract, {}, "Dia")), seqs)
          << company << "/" << contract;
    }
    standalone::Connection::EndReadSnapshot();
  }
  // The inner block has ended by now, so the connection is destroyed before its database file is
  // removed.
  fs::remove_all(folder);
}

TEST(ContractSpan, GoesToItsOwnRowsOnly) {
  TDataSet rows = ContractRowsOf({{1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 3}});
  // The bounds count from 0 and leave out the end: 1 to 4 covers Seq 2, 3 and 4, which the span
  // numbers 1 to 3, so its record 3 is Seq 4 and records 0 and 4 are refused.
  ContractSpan span(rows, 1, 4);
  span.SetRecNo(3);
  EXPECT_EQ(span["Seq"].AsInteger(), 4);
  span.Next();
  EXPECT_TRUE(span.Eof());
  EXPECT_EQ(rows["Seq"].AsInteger(), 4);  // the dataset stays on the span's last row
  EXPECT_THROW(span.SetRecNo(4), EDatabaseError);
  EXPECT_THROW(span.SetRecNo(0), EDatabaseError);
  // Without bounds a span covers the whole data set, wherever the narrower span left it.
  EXPECT_EQ(SeqsOf(ContractSpan(rows)), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
