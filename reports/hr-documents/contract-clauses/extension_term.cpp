#include "reports/hr-documents/contract-clauses/extension_term.h"

#include "host/host.h"
#include "host/payrollbaselib/spelled_out.h"

namespace {

constexpr int kTerm = 8;

// "5 de março de 2024"; a missing date stays blank, to be filled in by hand.
std::string DateInWords(const TField& column) {
  const TDateTime date = column.AsDateTime();
  return date.IsZero() ? "" : DataExtenso(date);
}

}  // namespace

void ExtensionTerm::PrintTerms(const std::function<bool()>& prepare_row) const {
  const int copies = std::max(1, StrToInt(RepParam("pCopias")));
  FormatWitnessCpfs();
  for (auto& row : DataSet().Rows()) {
    if (prepare_row && !prepare_row()) continue;
    SetValues("pDataAdmExtenso", DateInWords(row["DataAdm"]));
    SetValues("pDataProrrog", DateInWords(row["ProrrogContr"]));
    SetValues("pDataProg", DateInWords(row["DiasContr"]));
    for (int copy = 0; copy < copies; ++copy) RepPrintSection(kTerm);
    if (ReportRowDone()) return;
  }
}
