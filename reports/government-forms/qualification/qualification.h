// The results of the eSocial registration-qualification check (ESocialQualif, ESocialQualifTerc) that the listing of
// issues and the receipt handed to each person print: the occurrence columns with their texts, the query and the
// conditions by which both choose persons, and their groups.
#pragma once

#include <array>
#include <optional>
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

// The options of pCadastros.
inline constexpr int kEmployees = 1;
inline constexpr int kThirdParties = 2;

// What a print chooses of the persons, besides the screen's selections of establishments, units, contracts, unions,
// contract types and third parties.
struct PersonChoice {
  std::string records;      // pCadastros
  std::string companies;    // the companies chosen, with those of the processing group
  std::string status;       // the condition on the check's status, ESQ.Status
  std::string occurrences;  // pOcorrencias
  bool with_dismissed = false;
  TDateTime first_day;  // of the window
};

// The query of the persons chosen: the employees' rows and the third parties' as pCadastros asks, the one after the
// other. The two statements take the occurrence columns and then the conditions in their slots. Empty when pCadastros
// asks for neither.
inline std::string PersonRows(TkevPrismParam& params, const PersonChoice& choice, const char* employee_rows,
                              const char* third_party_rows) {
  const auto text = [&params](const char* name) { return Trim(params.Editor(name).GetAsString()); };
  const std::string occurrences = OccurrenceConditions(choice.occurrences);
  std::string sql;
  if (BitLigado(choice.records, kEmployees)) {
    const std::string filters = FilterInterval("FC.CodigoEmpresa", choice.companies) +
                                FilterInterval("FL.CodigoEstab", text("pCodigoEstab")) +
                                FilterInterval("FL.ClassifOrgan", text("pClassifOrgan"), ValueKind::Text) +
                                FilterInterval("FC.CodigoFuncContr", text("pCodigoFuncContr")) +
                                FilterInterval("FS.CodigoSind", text("pCodigoSind")) +
                                FilterInterval("FC.CodigoTipoContr", text("pCodigoTipoContr")) + choice.status +
                                DismissalCondition(choice.with_dismissed, choice.first_day) + occurrences;
    sql = Format(employee_rows, OccurrenceColumns(), filters);
  }
  if (BitLigado(choice.records, kThirdParties)) {
    const std::string filters = FilterInterval("TP.CodigoEmpresa", choice.companies) +
                                FilterInterval("TP.CodigoEstab", text("pCodigoEstab")) +
                                FilterInterval("TP.ClassifOrgan", text("pClassifOrgan"), ValueKind::Text) +
                                FilterInterval("TERC.CodigoTerc", text("pCodigoTerc")) + choice.status + occurrences;
    sql += (sql.empty() ? "" : " UNION ") + Format(third_party_rows, OccurrenceColumns(), filters);
  }
  return sql;
}

// pQuebra and pQuebraPagina: how far the persons are grouped, and which group starts a page.
enum class Breaks { kNone = 0, kCompany, kCompanyStatus, kEstablishment, kEstablishmentStatus, kUnit, kUnitStatus };

inline bool ByEstablishment(Breaks breaks) { return breaks >= Breaks::kEstablishment && breaks <= Breaks::kUnitStatus; }
inline bool ByUnit(Breaks breaks) { return breaks == Breaks::kUnit || breaks == Breaks::kUnitStatus; }
inline bool ByStatus(Breaks breaks) {
  return breaks == Breaks::kCompanyStatus || breaks == Breaks::kEstablishmentStatus || breaks == Breaks::kUnitStatus;
}

// The column of `rows` whose change starts a page; none for a page break that the choices lack, such as "Nenhuma".
inline std::optional<TField> PageBreakColumn(const TDataSet& rows, Breaks page_break) {
  switch (page_break) {
    case Breaks::kNone:
    case Breaks::kCompany: return rows["CodigoEmpresa"];
    case Breaks::kEstablishment: return rows["CodigoEstab"];
    case Breaks::kUnit: return rows["ClassifOrgan"];
    case Breaks::kCompanyStatus:
    case Breaks::kEstablishmentStatus:
    case Breaks::kUnitStatus: return rows["Status"];
  }
  return std::nullopt;
}

}  // namespace qualification
