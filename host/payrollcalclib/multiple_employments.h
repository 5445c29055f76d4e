// The people who have several jobs in a month, which share one INSS ceiling.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct TnVinculo {
  int company = 0;  // With `contract`: a contract of ours. Both are 0 for an outside employer.
  int contract = 0;
  std::string employer_registration;
  std::string employer_name;
  std::optional<double> pay;  // None when the person has not declared it.
  int order = 0;              // In which the jobs use up the ceiling.
  int category = 0;           // CategESocial
  int withholding = 0;        // MultiploVinculo.IndicadorDescINSS

  // How INSS is withheld in this job, in words; "" when that is not stored.
  std::string PegarIndicadorDescINSS() const;
};

class TnMultiplosVinculosRelacaoCalculo {
 public:
  // Reads the jobs, in every company, of the month of that period.
  void CarregaMultiplosVinculos(int company, int period);

  // A person's jobs in their order; none for somebody who has only one.
  std::span<const TnVinculo> JobsOf(const std::string& cpf) const;
  // The job that is this contract; null when it is its holder's only one.
  const TnVinculo* JobOf(int company, int contract) const;

 private:
  std::map<std::string, std::vector<TnVinculo>> by_person_;
  std::map<std::pair<int, int>, TnVinculo> by_contract_;
};
