#include "reports/hr-documents/contract-clauses/extension_term.h"

#include "host/baselib/words.h"
#include "host/host.h"
#include "host/payrollbaselib/spelled_out.h"

namespace {

constexpr int kTerm = 8;

// "5 de março de 2024"; a missing date stays blank, to be filled in by hand.
std::string DateInWords(const TField& column) {
  const TDateTime date = column.AsDateTime();
  return date.IsZero() ? "" : DataExtenso(date);
}

// "uma via", "duas vias de igual teor", "vinte e uma vias de igual teor": the words of a number, agreeing with a
// feminine noun. A single copy has no other to be equal to.
std::string CopiesInWords(int copies) {
  std::string words = ValorPorExtenso(copies);
  if (words.ends_with("um")) {
    words += "a";
  } else if (words.ends_with("dois")) {
    words.replace(words.size() - std::string_view("dois").size(), std::string::npos, "duas");
  }
  return words + (copies == 1 ? " via" : " vias de igual teor");
}

}  // namespace

void ExtensionTerm::PrintTerms(const std::function<bool()>& prepare_row) const {
  const int copies = std::max(1, StrToInt(RepParam("pCopias")));
  FormatWitnessCpfs();
  SetValues("pVias", CopiesInWords(copies));
  PrintWarnings warnings;
  for (auto& row : DataSet().Rows()) {
    if (prepare_row && !prepare_row()) continue;
    if (RefuseLongProbation(warnings)) continue;
    SetValues("pDataAdmExtenso", DateInWords(row["DataAdm"]));
    SetValues("pDataProrrog", DateInWords(row["ProrrogContr"]));
    SetValues("pDataProg", DateInWords(row["DiasContr"]));
    for (int copy = 0; copy < copies; ++copy) RepPrintSection(kTerm);
    if (ReportRowDone()) return;
  }
}
