// The host's own payroll calculation of vacations, terminations and the 13th salary. It reads the receipt, the
// termination or the period, the contract and the stored monthly results, and writes the event rows that the reports
// print, with their totals 5020 to 5023, all or nothing within the caller's transaction.
//
//   TCalculoFolha calculation;
//   calculation.SetTipoCalculo(kCalculoFerias);
//   calculation.SetDataInicial(first_day_of_rest);   // the receipt is found by it
//   calculation.SetEmpresas("1");
//   calculation.SetFuncionarios("7");
//   calculation.ExecutarCalculo();                    // raises with the employee and what is missing
//   calculation.Avisos().Listar();
#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/baselib/messages.h"
#include "host/corelib/dataset.h"
#include "host/rtl/datetime.h"

// The kinds of calculation, as the character whose code is the kind's number.
inline constexpr char kCalculoFerias = '2';           // 50: a vacation receipt
inline constexpr char kCalculoFeriasColetivas = '4';  // 52: a receipt of a collective vacation
inline constexpr char kCalculoRescisao = '<';         // 60: a termination
inline constexpr char kCalculoAdiantamento13 = 20;    // the 13th salary's advance, in a period of type 20
inline constexpr char kCalculo13Salario = 21;         // the 13th salary's final payment, in a period of type 21
inline constexpr char kCalculoMensal = 1;             // a monthly payroll, which this host does not calculate

class TCalculoFolha {
 public:
  TCalculoFolha();
  TCalculoFolha(const TCalculoFolha&) = delete;
  TCalculoFolha& operator=(const TCalculoFolha&) = delete;
  ~TCalculoFolha();

  void SetTipoCalculo(char kind) { kind_ = kind; }
  void SetCompetencia(TDateTime month) { competence_ = month; }
  // A vacation: the first day of the vacation and its last. A termination: the month's first day and the termination
  // date. The 13th salary: the period's days.
  void SetDataInicial(TDateTime day) { first_ = day; }
  void SetDataFinal(TDateTime day) { last_ = day; }
  void SetDataPgto(TDateTime day) { payment_ = day; }
  void SetDataPgtoDireito(TDateTime day) { payment_ = day.IsZero() ? payment_ : day; }
  // Selections of companies and of contracts, as "1;3..5"; empty selects all.
  void SetEmpresas(std::string companies) { companies_ = std::move(companies); }
  void SetFuncionarios(std::string contracts) { contracts_ = std::move(contracts); }
  void SetSeqReciboFerias(int sequence) { receipt_sequence_ = sequence; }
  void SetComplementar(int number) { complementary_ = number; }
  // The period that a 13th salary is stored in; 0 finds the company's period of that kind and competence.
  void SetCodigoPerCalculo(int period) { period_ = period; }
  void SetDescricao(std::string description) { description_ = std::move(description); }
  // The caller's switches (1 to 6) and kind of simulation: kept, and changing nothing in this host's calculation.
  void SetOpcao(int number, bool on);
  bool GetOpcao(int number) const;
  void SetTipoSimulacao(int kind) { simulation_kind_ = kind; }

  // The monthly payroll of a contract's period, to calculate again after a change to its month. This host prints the
  // monthly payrolls as stored: calculating it only tells so in the message list.
  static std::unique_ptr<TCalculoFolha> MontarCalculoNormal(int company, int contract, int kind, TDateTime month);

  // Calculates every selected receipt, termination or contract. The first that cannot be calculated raises an
  // Exception that names it and what is missing, and nothing is stored. The print that asked for it then fails (its
  // exit status is 1), even where the report only shows the error and prints on.
  void ExecutarCalculo();

  // What the calculation did not do, and why.
  TnAviso& Avisos() { return messages_; }

  // What was calculated, for the inquiries: a row per contract (CodigoFuncContr, NomeFunc, DataInicial,
  // DataInicialFerias, DiasFerias, Avos13, Liquido), per event (CodigoFuncContr, CodigoEvento, NomeEvento, BaseEvento,
  // ReferEvento, ValorEvento, Meses, Maior, Divisor, CompetIni, CompetFin, TipoHoraExtra) and per month behind an
  // average (CodigoFuncContr, CodigoEvento, CodigoEventoUtil, DescrEvento, Utilizado, CompetUtil, ReferEvento,
  // ReferAcres, ValorEvento, ReferenciaEvento, TipoHoraExtra). Each has CodigoEmpresa too. Of a month, ReferEvento
  // (text) and ReferenciaEvento are the original, ReferAcres and ValorEvento with the hour's extra: minutes or amounts.
  TDataSet& CurFunc() { return employees_; }
  TDataSet& CurEventos() { return events_; }
  TDataSet& CurEvMed() { return averages_; }

 private:
  void Calculate();

  char kind_ = kCalculoFerias;
  TDateTime competence_;
  TDateTime first_;
  TDateTime last_;
  TDateTime payment_;
  std::string companies_;
  std::string contracts_;
  int receipt_sequence_ = 1;
  int complementary_ = 1;
  int period_ = 0;
  std::string description_;
  std::array<bool, 6> switches_{};
  int simulation_kind_ = 0;
  int monthly_kind_ = 0;
  TnAviso messages_;
  TDataSet employees_;
  TDataSet events_;
  TDataSet averages_;
};
