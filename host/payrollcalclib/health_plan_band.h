// The age band of a health plan's beneficiary: the price that an operator's table (FaixaPlanoSaude) gives a kind of
// plan for the holder's or a dependant's age at a competence. See docs/database.md, "Health plans".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/rtl/datetime.h"

// How a band is looked for. Only by the kind of plan and the age at the competence is offered.
enum class TnTipoBuscaPlanoSaudeFaixa { kPorTipoEIdade = 4 };

// Whose age prices the band.
enum class TnOrigemLocalizacaoFaixaPlanoSaude { kTitular = 1, kDependente = 2 };

class TnPyxOPlanoSaudeFaixa {
 public:
  // Reads, once, the band tables of the chosen operators and the birth dates of the chosen companies' contracts and
  // of their dependants; a blank selection chooses all. Raises for another kind of search.
  TnPyxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa search, std::string_view companies, std::string_view operators,
                        std::string_view contracts, TDateTime competence, TnOrigemLocalizacaoFaixaPlanoSaude origin);

  // What the next lookup is for. Contract codes repeat across companies, so the company goes with the contract.
  void SetOrigem(TnOrigemLocalizacaoFaixaPlanoSaude origin) { origin_ = origin; }
  void SetCodigoEmpresa(int company) { company_ = company; }
  void SetCodigoFuncContr(int contract) { contract_ = contract; }
  void SetCodigoDepend(int dependant) { dependant_ = dependant; }
  void SetCodigoOutEmp(int operator_code) { operator_ = operator_code; }
  void SetCodigoTipoPlanoSaude(int kind) { kind_ = kind; }

  // Finds the band of the beneficiary's age in whole years on the first day of the competence's month, in the
  // operator's table of that kind in force then. Without a birth date, a table or a band for that age nothing is
  // found: Encontrou is false and both values are 0, so that the caller keeps the charge it has.
  void LocalizarFaixaPlanoSaude();
  bool Encontrou() const { return found_; }
  double ValorTitular() const { return holder_value_; }
  double ValorDependente() const { return dependant_value_; }
  int Idade() const { return age_; }

 private:
  struct Band {
    TDateTime start;
    int first_age = 0;
    int last_age = 0;
    double holder_value = 0;
    double dependant_value = 0;
  };

  TDateTime competence_;
  TnOrigemLocalizacaoFaixaPlanoSaude origin_;
  int company_ = 0;
  int contract_ = 0;
  int dependant_ = 0;
  int operator_ = 0;
  int kind_ = 0;
  bool found_ = false;
  double holder_value_ = 0;
  double dependant_value_ = 0;
  int age_ = 0;
  std::map<std::pair<int, int>, std::vector<Band>> bands_;  // By operator and kind, latest table first
  std::map<std::pair<int, int>, TDateTime> holders_;        // By company and contract
  std::map<std::tuple<int, int, int>, TDateTime> dependants_;
};
