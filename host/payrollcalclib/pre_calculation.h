// The payroll's pre-calculation of a contract's days: for each day of a period, its kind and the contract's situation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/rtl/datetime.h"

// One record of a day.
struct TDadosPreCalc {
  TDateTime Data;
  // 1 normal, 2 day off, 3 holiday, 4 compensated, 5 weekly rest: the kind of the timetable of the schedule's cycle
  // on that day, or a holiday of the contract's establishment; 0 without a schedule.
  std::uint8_t TipoDia = 0;
  // 1 working, 2 vacation (its days of rest), 7 after the termination, else the kind of the leave that began last
  // (Situacao.TipoSit: 3 sick pay, 10 medical leave, 99 absence...).
  std::int16_t Situacao = 0;
};

// The records, by day of the period from 1. Each day has one record, from the contract's hire on; a day before the
// hire, or past the period, has none.
class TpyxOPreCalculo {
 public:
  // The highest index of the day's records, from 0; -1 when it has none.
  int GetHighPeriodo(int day) const;
  // The day's record of that index, or null.
  const TDadosPreCalc* GetDados(int day, int index) const;

 private:
  friend class TCalculoConsulta;
  std::vector<std::vector<TDadosPreCalc>> days_;
};

// Asks the pre-calculation of one contract and period. Keep one for a whole print: it reads the schedules once.
class TCalculoConsulta {
 public:
  TCalculoConsulta();
  ~TCalculoConsulta();
  TCalculoConsulta(const TCalculoConsulta&) = delete;
  TCalculoConsulta& operator=(const TCalculoConsulta&) = delete;

  void SetCodigoEmpresa(int company) { company_ = company; }
  void SetCodigoFuncContr(int contract) { contract_ = contract; }
  // The kind of inquiry; 0, the days, is the only one.
  void SetTipoConsulta(int kind) { kind_ = kind; }
  void SetDataInicial(TDateTime first) { first_ = first; }
  void SetDataFinal(TDateTime last) { last_ = last; }
  // The month of the payroll that the period belongs to. Kept for the caller: the days follow the period.
  void SetCompetencia(TDateTime month) { month_ = month; }

  // Works out the records; raises for a kind other than 0, or for a period that ends before it starts.
  void Executar();
  // What the last Executar answered.
  const TpyxOPreCalculo& PreCalculo() const { return *result_; }

 private:
  int company_ = 0;
  int contract_ = 0;
  int kind_ = 0;
  TDateTime first_;
  TDateTime last_;
  TDateTime month_;
  std::unique_ptr<TpyxOPreCalculo> result_;
  struct Schedules;  // what it reads once
  std::unique_ptr<Schedules> schedules_;
};
