// The statements about a vacation paid in several payments: the receipt with sequence 1 and the later payments, which
// are receipts of the same vacation with sequences 2 and up. Selections take named parameters, and some a Format slot
// %0:s for an extra condition (or ""). Writes take their values as Format slots filled with SQL literals
// (ValorParaSQL): the receipt's company, contract, accrual start and vacation start are %0:s to %3:s, and one payment's
// sequence is %4:s.
#pragma once

#include <string>

class TnSQLFeriasMultiplosPagamentos {
 public:
  // The latest month of each kind of monthly payroll (1 and 8) of :pCodigoEmpresa, the latest first.
  static std::string BuscaPeriodoCalcNormalNaCompet();
  // The first month of type 1 in which :pCodigoFuncContr is enrolled that the payment falls in: for sequence 1 one
  // that holds :pDataInicial or :pDataFinal or lies wholly within the vacation; for a later one, that holds :pDataPgto.
  static std::string BuscaPeriodoCalculoEmpregadoNaCompet();
  static std::string BuscarEvento();
  // Contracts with advances paid from :pDataInicialDE to :pDataInicialATE not yet tied to a vacation; slot %0:s.
  static std::string BuscarSQLAdtoFerias();
  // The events of first receipts, with the event's structure; slot %0:s.
  static std::string BuscarSQLEventosFerias();
  // First receipts, and later payments, of vacations starting from :pDataInicialDE to :pDataInicialATE of contracts
  // not terminated, with the current workplace, unit, union and way of calculation; slot %0:s.
  static std::string BuscarSQLRecibosPrincipais();
  static std::string BuscarSQLRecibosParcelado();

  static std::string SQLAlterarDataPgtoNULLReciboFerias();
  static std::string SQLDeleteDebitoFolha();
  static std::string SQLDeleteDebitoFolhaSeq();
  static std::string SQLDeleteIRRFFolha();
  static std::string SQLDeleteIRRFFolhaSeq();
  static std::string SQLDeleteReciboFeriasPagamentosParcelados();
  static std::string SQLDeleteReciboFeriasPagamentosParceladosComSequencia();
  static std::string SQLDeleteReciboVale();
  static std::string SQLDeleteReciboValeComSeq();
  // The 33 columns of a receipt, values %0:s to %32:s in the order of the statement.
  static std::string SQLInsertReciboFerias();
  // One typed event of a receipt, inserted or updated: %4:s the movement's sequence, %5:s the receipt's, %6:s the
  // event, %7:s its reference, %8:s its amount, %9:s its origin. Nothing is written when the receipt does not exist.
  static std::string SQLInsertFeriasMovim();
};
