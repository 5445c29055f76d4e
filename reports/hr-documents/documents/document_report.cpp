/*
 * Small helpers for the derived documents, which pass values on through report parameters; the
 * name is taken from the dataset's current row.
 */
#include "reports/hr-documents/documents/document_report.h"

#include "host/host.h"
#include "reports/common/printed_name.h"

std::string DateText(const TField& date) { return date.IsNull() ? "" : DateToStr(date.AsDateTime()); }

void DocumentReport::PreparaNomeFuncionario() const { SetValues("pNomeFunc", PrintedName(DataSet())); }

void DocumentReport::FormatWitnessCpfs(std::string_view mask) const {
  for (const char* name : {"pCPFTestemunha1", "pCPFTestemunha2"}) SetValues(name, nFormatStr(mask, RepParam(name)));
}

void DocumentReport::PrintSections(SectionRange sections) const {
  // Both ends print: {8, 9} prints 8, then 9.
  for (int section = sections.first; section <= sections.last; ++section) RepPrintSection(section);
}
