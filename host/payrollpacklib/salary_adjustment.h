// The process that raises salaries, and the table of percentages that it applies. Both are created with CriarDM.
#pragma once

#include <utility>

#include "host/baselib/data_module.h"
#include "host/corelib/dataset.h"

enum class TnTipoReajuste { kAmount = 0, kPercentage = 1 };

// Salary ranges, from Inicial to Final inclusive, each with the percentages PercSal, PercCompl and PercAntec by which a
// salary within it, its complement and its advance are raised.
class TnPyxDMTabSalIntervalo : public TnDataModule {
 public:
  TnPyxDMTabSalIntervalo();
  TDataSet& Table() { return table_; }

 private:
  TDataSet table_;
};

// Writes a salary dated Data for each selected contract whose salary then lies in a range, and likewise each lesson
// rate of a teacher. It writes all or nothing, within the caller's transaction when there is one. Its parameters:
//
//   Data, CodigoMotivo           the date and the reason of the new salaries
//   TipoReajuste                 a TnTipoReajuste; only a percentage is supported
//   OndeAtu                      1, the contracts; nothing else is supported
//   AtuSal, AtuCompl, AtuAntec   1 raises the salary, the complement, the advance
//   Admitido, Demitido           1 also takes who was hired, or who leaves, in the month of Data. The contract must
//                                be running on that day in any case
//   Arredondar                   1 rounds a monthly salary up to a whole real; all else is rounded to the cent
//   Normativo                    1 lifts an employee's monthly salary to the floor of the union's agreement
//   Empresas, Estabs, Organs, Funcs, Sinds, TiposContrs    selections; a blank one takes all
class TnPyxDPTabSalPerc : public TnDMPrismParam {
 public:
  TnPyxDPTabSalPerc();

  // Gives the process its ranges. Required before it runs.
  void Preparar(TCreated<TnPyxDMTabSalIntervalo> ranges) { ranges_ = std::move(ranges); }
  void Executar() override;

 private:
  TCreated<TnPyxDMTabSalIntervalo> ranges_;
};
