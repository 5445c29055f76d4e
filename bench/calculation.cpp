// Times the host's payroll calculation on a demo database: a vacation for each of the first employees who can take
// one, then a termination for each, all rolled back. Usage: bench-calculation DATABASE [EMPLOYEES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/baselib/sql.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "host/rtl/errors.h"
#include "standalone/database/connection.h"

namespace {

// Seconds taken by `calculate`, which runs on rows that only live for its transaction.
template <class Calculate>
double Seconds(const std::string& rows, Calculate calculate) {
  TTransaction transaction;
  ExecutarSQLDireto(rows);
  const auto start = std::chrono::steady_clock::now();
  calculate();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-calculation DATABASE [EMPLOYEES]\n");
    return 2;
  }
  const int employees = argc > 2 ? std::atoi(argv[2]) : 1000;
  try {
    const standalone::Connection database =
        standalone::Connection::InMemoryCopyOf(standalone::Connection::Open(argv[1]));
    // Active contracts with a complete accrual year and no receipt from it yet; twenty days from 2 December 2026.
    const std::string chosen =
        "select A.CodigoEmpresa, A.CodigoFuncContr, max(A.DataInicial) as DataInicial from PeriodoAquis A "
        "join FuncContrato C using (CodigoEmpresa, CodigoFuncContr) where C.DataDem is null "
        "and A.DataFinal < '2026-12-01' and not exists (select 1 from ReciboFerias R where R.CodigoEmpresa = "
        "A.CodigoEmpresa and R.CodigoFuncContr = A.CodigoFuncContr and R.DataInicial = A.DataInicial) "
        "group by 1, 2 order by 1, 2 limit " +
        std::to_string(employees);
    const double vacations = Seconds(
        "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, "
        "DiasFerias, DataPgto) select CodigoEmpresa, CodigoFuncContr, DataInicial, '2026-12-02', '2026-12-21', 20, "
        "'2026-11-30' from (" +
            chosen + ")",
        [] {
          TCalculoFolha calculation;
          calculation.SetTipoCalculo(kCalculoFerias);
          calculation.SetDataInicial(EncodeDate(2026, 12, 2));
          calculation.ExecutarCalculo();
        });
    const int receipts = PegarQtdRegistro("(" + chosen + ")", "");
    const double terminations = Seconds(
        "insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio) "
        "select CodigoEmpresa, CodigoFuncContr, '2026-11-30', '2026-12-07', 2, 2 from (" +
            chosen + ")",
        [] {
          TCalculoFolha calculation;
          calculation.SetTipoCalculo(kCalculoRescisao);
          calculation.SetFuncionarios("");
          calculation.ExecutarCalculo();
        });
    std::printf("%d vacations calculated in %.2f s\n", receipts, vacations);
    std::printf("%d terminations (with the demo's own) calculated in %.2f s\n",
                PegarQtdRegistro("Rescisao", "") + receipts, terminations);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
