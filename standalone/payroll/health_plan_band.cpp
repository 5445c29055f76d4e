/*
 * Prices a health plan for a holder or a dependant by age. The constructor reads the price bands,
 * holders' birth dates and dependants' birth dates into maps, so each later search runs without a
 * query. A caller sets the company, contract, dependant, operator and kind, calls
 * LocalizarFaixaPlanoSaude and then reads the result. The competence is cut to the first day of
 * its month, and both the age and the table in force are taken on that day.
 */
#include "host/payrollcalclib/health_plan_band.h"

#include <algorithm>
#include <string>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/errors.h"

namespace {

// Above any age.
constexpr int kNoAgeLimit = 999;

// " and <condition>" for a selection, or nothing for a blank one.
std::string Selected(std::string_view column, std::string_view selection) {
  return FilterInterval(column, selection, ValueKind::Number, Conjunction::And);
}

}  // namespace

TnPyxOPlanoSaudeFaixa::TnPyxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa search, std::string_view companies,
                                             std::string_view operators, std::string_view contracts,
                                             TDateTime competence, TnOrigemLocalizacaoFaixaPlanoSaude origin)
    : competence_(StartOfTheMonth(competence)), origin_(origin) {
  if (search != TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade) {
    throw Exception("Tipo de busca de faixa de plano de saúde não suportado: " +
                    std::to_string(static_cast<int>(search)));
  }
  // Within an operator and kind the rows must stay newest first, because the search takes the
  // first start date that is not after the competence.
  TDataSet bands = ExecutarSQL(
      "select CodigoOutEmp, CodigoTipoPlanoSaude, DataInicial, IdadeInicial, IdadeFinal, ValorTitular, "
      "ValorDependente from FaixaPlanoSaude where 1 = 1" +
      Selected("CodigoOutEmp", operators) + " order by CodigoOutEmp, CodigoTipoPlanoSaude, DataInicial desc");
  for (auto& row : bands.Rows()) {
    bands_[{row["CodigoOutEmp"].AsInteger(), row["CodigoTipoPlanoSaude"].AsInteger()}].push_back(
        {row["DataInicial"].AsDateTime(), row["IdadeInicial"].AsInteger(),
         row["IdadeFinal"].IsNull() ? kNoAgeLimit : row["IdadeFinal"].AsInteger(), row["ValorTitular"].AsFloat(),
         row["ValorDependente"].AsFloat()});
  }
  // Both queries below name their table F, so the same condition fits either one.
  const std::string chosen = Selected("F.CodigoEmpresa", companies) + Selected("F.CodigoFuncContr", contracts);
  TDataSet people = ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, P.DataNasc from FuncContrato F "
      "join FuncPessoa P on P.CodigoFuncPessoa = F.CodigoFuncPessoa where P.DataNasc is not null" +
      chosen);
  for (auto& row : people.Rows()) {
    holders_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}] = row["DataNasc"].AsDateTime();
  }
  TDataSet family = ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, F.CodigoDepend, F.DataNasc from Dependente F "
      "where F.DataNasc is not null" +
      chosen);
  for (auto& row : family.Rows()) {
    dependants_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                 row["CodigoDepend"].AsInteger()}] = row["DataNasc"].AsDateTime();
  }
}

void TnPyxOPlanoSaudeFaixa::LocalizarFaixaPlanoSaude() {
  // The results are cleared first, so that a search that fails does not show the values of the one
  // before.
  found_ = false;
  holder_value_ = dependant_value_ = 0;
  age_ = 0;
  TDateTime birth;
  if (origin_ == TnOrigemLocalizacaoFaixaPlanoSaude::kTitular) {
    const auto person = holders_.find({company_, contract_});
    if (person == holders_.end()) return;
    birth = person->second;
  } else {
    const auto person = dependants_.find({company_, contract_, dependant_});
    if (person == dependants_.end()) return;
    birth = person->second;
  }
  const auto table = bands_.find({operator_, kind_});
  if (table == bands_.end()) return;
  // A birth after the competence counts as age 0. Someone born on 15/03/1965 is 58 for March 2024,
  // priced on the 1st, and 59 for April.
  age_ = std::max(0, TimeStampDiff(kIntervalYear, birth, competence_));
  // The rows of the latest table that starts on or before the competence.
  const auto in_force = std::find_if(table->second.begin(), table->second.end(),
                                     [this](const Band& band) { return band.start <= competence_; });
  // Only rows that share the start date of the table in force are tried: an age that falls in a
  // gap of that table is not found, even if an older table covers it. When no table has started,
  // in_force is the end and the loop stops before reading it.
  for (auto band = in_force; band != table->second.end() && band->start == in_force->start; ++band) {
    if (age_ >= band->first_age && age_ <= band->last_age) {
      found_ = true;
      holder_value_ = band->holder_value;
      dependant_value_ = band->dependant_value;
      return;
    }
  }
}
