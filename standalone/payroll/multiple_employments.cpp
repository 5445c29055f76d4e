/*
 * Loads the jobs that people hold with several employers in a period and indexes them twice, by
 * CPF and by company and contract. CarregaMultiplosVinculos must run before either lookup and
 * replaces what an earlier load left.
 */
#include "host/payrollcalclib/multiple_employments.h"

#include "host/baselib/sql.h"

std::string TnVinculo::PegarIndicadorDescINSS() const {
  switch (withholding) {
    case 1: return "1 - Desconto sobre toda a remuneração";
    case 2: return "2 - Desconto sobre a diferença até o teto";
    case 3: return "3 - Sem desconto: teto já atingido";
    default: return "";
  }
}

void TnMultiplosVinculosRelacaoCalculo::CarregaMultiplosVinculos(int company, int period) {
  by_person_.clear();
  by_contract_.clear();
  TDataSet jobs = ExecutarSQL("MultiplosVinculos", {company, period});
  for (const auto& row : jobs.Rows()) {
    // A null pay stays empty, which keeps it apart from a pay of zero.
    const TnVinculo job{.company = row["CodigoEmpresa"].AsInteger(),
                        .contract = row["CodigoFuncContr"].AsInteger(),
                        .employer_registration = row["InscEmpresa"].AsString(),
                        .employer_name = row["Nome"].AsString(),
                        .pay = row["ValorSal"].IsNull() ? std::nullopt : std::optional(row["ValorSal"].AsFloat()),
                        .order = row["OrdemCalculo"].AsInteger(),
                        .category = row["CategESocial"].AsInteger(),
                        .withholding = row["IndicadorDescINSS"].AsInteger()};
    // People without a CPF must not be taken for one person.
    if (const std::string cpf = row["InscrFederal"].AsString(); !cpf.empty()) by_person_[cpf].push_back(job);
    // A job with contract 0 is reachable only through its person's CPF. If a contract comes twice,
    // the last row stays here.
    if (job.contract != 0) by_contract_[{job.company, job.contract}] = job;
  }
}

// The span, like the pointer from JobOf, points into the maps, so it must not be kept across
// another load.
std::span<const TnVinculo> TnMultiplosVinculosRelacaoCalculo::JobsOf(const std::string& cpf) const {
  const auto found = by_person_.find(cpf);
  if (found == by_person_.end()) return {};
  return found->second;
}

const TnVinculo* TnMultiplosVinculosRelacaoCalculo::JobOf(int company, int contract) const {
  const auto found = by_contract_.find({company, contract});
  return found == by_contract_.end() ? nullptr : &found->second;
}
