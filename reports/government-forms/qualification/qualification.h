// The results of the eSocial registration-qualification check (ESocialQualif, ESocialQualifTerc) that the listing of
// issues and the receipt handed to each person print: the occurrence columns with their texts, and the conditions by
// which both choose persons.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"

namespace qualification {

// The check's status of a person never checked.
inline constexpr int kNeverChecked = 4;

// The occurrence columns, in the order in which the receipt lists them. Each one's dictionary, of its name in capitals,
// names its values.
inline constexpr std::array<const char*, 17> kOccurrences = {
    "CodNisInv",      "CodCpfInv",  "CodNomeInv",       "CodDnInv",         "CodCnisNis",      "CodCnisDn",
    "CodCnisObito",   "CodCnisCpf", "CodCnisCpfNaoInf", "CodCpfNaoConsta",  "CodCpfNulo",      "CodCpfCancelado",
    "CodCpfSuspenso", "CodCpfDn",   "CodCpfNome",       "CodOrientacaoCpf", "CodOrientacaoNis"};

// The text of an occurrence's value; empty for none and for a value that its dictionary lacks.
inline std::string OccurrenceText(const TDataSet& row, std::string_view column) {
  const TField field = row[column];
  return field.IsNull() ? "" : PegarNomeValores(UpperCase(column), field.Value());
}

// "pOcorrencias": bit 1 keeps the persons with a CPF orientation of 0 to 2; bits 2 to 4 the NIS orientations 0, 1 and
// 4, then 2, then 3.
inline std::string OccurrenceConditions(std::string_view options) {
  std::string condition;
  if (BitLigado(options, 1)) condition += FilterInterval("ESQ.CodOrientacaoCpf", "0;1;2");
  std::string nis;
  if (BitLigado(options, 2)) nis = "0;1;4";
  if (BitLigado(options, 3)) nis += (nis.empty() ? "" : ";") + std::string("2");
  if (BitLigado(options, 4)) nis += (nis.empty() ? "" : ";") + std::string("3");
  if (!nis.empty()) condition += FilterInterval("ESQ.CodOrientacaoNis", nis);
  return condition;
}

// " and ( FC.DataDem is null or FC.DataDem >= the first day ) ": dismissed employees only with `with_dismissed`.
inline std::string DismissalCondition(bool with_dismissed, TDateTime first_day) {
  std::string condition = " and ( FC.DataDem  is null ";
  if (with_dismissed) condition += " or FC.DataDem >= " + ValorParaSQL(Variant(first_day), ValueKind::Date);
  return condition + " ) ";
}

// The occurrence columns of the check, "ESQ.CodNisInv, ..., ESQ.CodOrientacaoNis".
inline std::string OccurrenceColumns() {
  std::string columns;
  for (const char* column : kOccurrences) columns += std::string(columns.empty() ? "" : ", ") + "ESQ." + column;
  return columns;
}

}  // namespace qualification
