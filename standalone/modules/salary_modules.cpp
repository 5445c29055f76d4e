// The modules of the salary histories that a salary screen holds: "TnPyxDMFuncSalario" edits the contracts' salaries
// (FuncSalario) and "TnPyxDMFuncSalarioProf" the teachers' lesson rates (FuncSalarioProf); the consultations
// "TnPyxDCFuncSalario" and "TnPyxDCFuncSalarioProf" read the same rows for lookups. Whoever changes those rows behind
// them asks them to read again with AtualizarDM.
#include "host/baselib/client_data_module.h"

namespace {

struct History {
  const char* sql;
  const char* table;
  const char* caption;
  const char* key;
};

constexpr History kSalaries{
    "select CodigoEmpresa, CodigoFuncContr, DataInicial, Seq, TipoSalario, ValorSal, ComplSal, AntecSal, DataEfeito, "
    "CodigoMotivo from FuncSalario order by CodigoEmpresa, CodigoFuncContr, DataInicial, Seq",
    "FUNCSALARIO", "Salários", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;SEQ"};

constexpr History kLessonRates{
    "select CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, SeqFuncSalario, ValorAula "
    "from FuncSalarioProf order by CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, SeqFuncSalario",
    "FUNCSALARIOPROF", "Salários por aula",
    "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA;DATAINICIAL;SEQFUNCSALARIO"};

class HistoryModule : public TnDMClientDataSet {
 public:
  HistoryModule(const char* component, const History& history) : TnDMClientDataSet(component), key_(history.key) {
    nClientDataSet.SetCommandText(history.sql);
    nClientDataSet.SetTableName(history.table);
    nClientDataSet.SetCaption(history.caption);
  }

  std::string ChavePrimaria() const override { return key_; }

 private:
  std::string key_;
};

class TnPyxDMFuncSalario final : public HistoryModule {
 public:
  TnPyxDMFuncSalario() : HistoryModule("nPyxDMFuncSalario", kSalaries) {}
};

class TnPyxDCFuncSalario final : public HistoryModule {
 public:
  TnPyxDCFuncSalario() : HistoryModule("nPyxDCFuncSalario", kSalaries) {}
};

class TnPyxDMFuncSalarioProf final : public HistoryModule {
 public:
  TnPyxDMFuncSalarioProf() : HistoryModule("nPyxDMFuncSalarioProf", kLessonRates) {}
};

class TnPyxDCFuncSalarioProf final : public HistoryModule {
 public:
  TnPyxDCFuncSalarioProf() : HistoryModule("nPyxDCFuncSalarioProf", kLessonRates) {}
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDMFuncSalario", TnPyxDMFuncSalario)
REGISTER_DATA_MODULE("TnPyxDCFuncSalario", TnPyxDCFuncSalario)
REGISTER_DATA_MODULE("TnPyxDMFuncSalarioProf", TnPyxDMFuncSalarioProf)
REGISTER_DATA_MODULE("TnPyxDCFuncSalarioProf", TnPyxDCFuncSalarioProf)
