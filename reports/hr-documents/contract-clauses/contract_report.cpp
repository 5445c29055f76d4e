/*
 * Holds the checks and optional clauses that contract documents share, driven by the report's
 * parameters and the row in hand. The refusals answer true for a row that must not print and add
 * the reason to the caller's warnings, so one list can gather several contracts. Between rows only
 * the key of the last contract is kept.
 */
#include "reports/hr-documents/contract-clauses/contract_report.h"

#include "host/host.h"

// Loops over a clone, not over the data set that the caller goes on to print from.
bool ContractReport::EveryRowHasDpo() const {
  TDataSet rows = CloneCDS(DataSet());
  for (auto& row : rows.Rows()) {
    if (row["EMAILDPO"].AsString().empty()) return false;
  }
  return true;
}

bool ContractReport::ValidarEmailDPO(DpoSource source) const {
  if (DataSet().IsEmpty() || !WantsDataProtection()) return true;
  if (source == DpoSource::kColumn ? EveryRowHasDpo() : !RepParam("pEmailDPO").empty()) return true;

  // The destructor lists the message on return, so the user sees it before the caller acts on the
  // false.
  PrintWarnings warnings;
  warnings.AddTituloMensagem("Atenção!", TMsgKind::kWarning);
  warnings.AddAviso("Preencher o Parâmetro E-Mail do DPO, no Módulo Gerenciador de Empresas");
  return false;
}

void ContractReport::PrintDataProtection(SectionRange sections) const {
  if (WantsDataProtection()) PrintSections(sections);
}

void ContractReport::PrintCommissionClause(const CommissionSections& sections) const {
  const int kind = Param("pRecComissao").GetAsInteger();
  // A value outside 1 to 3 prints no clause; 2 takes sections[1].
  if (kind >= 1 && kind <= std::ssize(sections)) RepPrintSection(sections[kind - 1]);
}

bool ContractReport::IsNamed(std::string_view witness) const { return !IsBlank(RepParam(witness)); }

void ContractReport::PrintExtensionAndWitnesses(int extension, int witnesses, bool has_witness) const {
  if (Param("pListarProrrog").GetAsInteger() == 1) {
    KeepTogether({{extension}, {witnesses}});
    RepPrintSection(extension);
    RepPrintSection(witnesses);
  } else if (has_witness) {
    KeepTogether({{witnesses}});
    RepPrintSection(witnesses);
  }
}

bool ContractReport::RefuseGreenYellow(TnAviso& warnings, std::string_view right_document) const {
  const int category = VarToIntDef(Column("CATEGESOCIAL"), 0);
  if (category != kGreenYellow && category != kGreenYellowWithFgtsAdvance) return false;
  warnings.AddTituloMensagem("Para as categorias de contrato Verde e Amarelo utilize o relatório específico",
                             TMsgKind::kWarning);
  warnings.AddAviso("Relatório: " + std::string(right_document));
  return true;
}

bool ContractReport::RefuseLongProbation(TnAviso& warnings) const {
  constexpr int kMostProbationDays = 90;
  const TField first_term = DataSet().FindField("DiaContrExp");
  if (!first_term) return false;
  const int category = VarToIntDef(Column("CATEGESOCIAL"), 0);
  if (category == kGreenYellow || category == kGreenYellowWithFgtsAdvance) return false;
  const int days = first_term.AsInteger();
  const int extension = Column("DiaProrrogContrExp").AsInteger();
  // 60 + 30 = 90 days still passes; 60 + 31 = 91 is refused.
  if (days + extension <= kMostProbationDays) return false;
  warnings.AddTituloMensagem("Contratos não impressos: a experiência passa de 90 dias com a prorrogação",
                             TMsgKind::kWarning);
  warnings.AddAviso(Format("%s, %d + %d dias", Column("NomeFunc").AsString(), days, extension),
                    Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger());
  return true;
}

bool ContractReport::StartsContract() {
  const std::pair contract(Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger());
  // The exchange stores the key while comparing, so call this once per row: a second call on the
  // same row answers false. The first call finds no key and answers true. Rows of one contract
  // must be adjacent, or it starts again.
  return std::exchange(last_contract_, contract) != contract;
}
