// The base class of the employment contracts: the clauses and checks that they have in common.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "host/baselib/messages.h"
#include "reports/hr-documents/documents/document_report.h"

// The eSocial categories of the green-and-yellow programme.
inline constexpr int kGreenYellow = 107;
inline constexpr int kGreenYellowWithFgtsAdvance = 108;

// Where a contract finds the e-mail of the data protection officer: in pEmailDPO, which is empty when any company
// printed has none, or in the column EMAILDPO of each row.
enum class DpoSource { kParameter, kColumn };

// The sections for the values 1, 2 and 3 of pRecComissao.
using CommissionSections = std::array<int, 3>;

// Warnings that are listed when the print ends, however it ends.
struct PrintWarnings : TnAviso {
  ~PrintWarnings() { Listar(); }
};

class ContractReport : public DocumentReport {
 public:
  using DocumentReport::DocumentReport;

 protected:
  bool WantsDataProtection() const { return RepParam("pImprimeLGPD") == "1"; }
  // The data-protection clause must say whom to write to. Answers false, and tells the user, when it could not.
  bool ValidarEmailDPO(DpoSource source) const;
  // Prints the clause when the user has asked for it.
  void PrintDataProtection(SectionRange sections) const;

  void PrintCommissionClause(const CommissionSections& sections) const;

  bool IsNamed(std::string_view witness) const;
  bool HasWitness() const { return IsNamed("pNomeTestemunha1") || IsNamed("pNomeTestemunha2"); }
  // The extension term, when pListarProrrog asks for it, always has witnesses; the contract alone, only named ones.
  void PrintExtensionAndWitnesses(int extension, int witnesses, bool has_witness) const;

  // Green-and-yellow contracts have documents of their own. For such a row, names the report to use, by its
  // name and title, and answers true.
  bool RefuseGreenYellow(TnAviso& warnings, std::string_view right_document) const;

  // The law allows a probation of 90 days at most, its one extension included. For a row of a contract that records
  // more, lists the contract under a warning and answers true: its document would state a term that cannot hold. A
  // row without the probation's days, or of a green-and-yellow contract, whose terms are no probation, is never
  // refused.
  bool RefuseLongProbation(TnAviso& warnings) const;

  // Whether the row in hand is of another contract than at the previous call: a query may repeat a contract.
  bool StartsContract();

 private:
  // Whether the column EMAILDPO holds an address on every row: each contract shows its own company's.
  bool EveryRowHasDpo() const;

  std::optional<std::pair<int, int>> last_contract_;  // company and contract
};
