#include "reports/hr-documents/documents/document_report.h"

#include "host/host.h"

std::string DateText(const TField& date) { return date.IsNull() ? "" : DateToStr(date.AsDateTime()); }

void DocumentReport::PreparaNomeFuncionario() const {
  const TField social_name = DataSet().FindField("NOMESOCIAL");
  const bool has_social_name = social_name && !IsBlank(social_name.AsString());
  SetValues("pNomeFunc", (has_social_name ? social_name : Column("NOMEFUNC")).AsString());
}

void DocumentReport::FormatWitnessCpfs(std::string_view mask) const {
  for (const char* name : {"pCPFTestemunha1", "pCPFTestemunha2"}) SetValues(name, nFormatStr(mask, RepParam(name)));
}

void DocumentReport::PrintSections(SectionRange sections) const {
  for (int section = sections.first; section <= sections.last; ++section) RepPrintSection(section);
}
