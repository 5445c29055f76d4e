#include "reports/hr-documents/probation-end/probation_end.h"

#include <algorithm>
#include <string>

#include "host/baselib/messages.h"

namespace {

constexpr int kDocument = 8;
// Of probation and its extension together (artigo 445 da CLT).
constexpr int kLongestProbation = 90;

}  // namespace

void ProbationEndDocument::PrintTerms(const std::function<TDateTime()>& last_day, const ProbationEndForm& form) const {
  const int copies = std::max(StrToInt(RepParam(form.copies_parameter)), 1);
  TnAviso warnings;
  PrintEachRow([&] {
    WarnOfLongProbation(warnings);
    SetValues("pDataContr", EndOfRunningTerm(last_day(), form.blank_date));
    for (int copy = 0; copy < copies; ++copy) RepPrintSectionWithRetry(kDocument);
  });
  warnings.Listar();
}

void ProbationEndDocument::PrintLetters(const ProbationEndForm& form) const {
  const int copies = std::max(RepOption(form.copies_parameter, 0), 1);
  TnAviso warnings;
  PrintEachRow([&] {
    WarnOfLongProbation(warnings);
    SetValues("pDataContr", EndOfRunningTerm(StrToDate(RepParam("pDataEmissao")), form.blank_date));
    PrintCopies(copies, kDocument);
  });
  warnings.Listar();
}

// The end of the first term, or else of its extension, that `day` does not pass.
std::string ProbationEndDocument::EndOfRunningTerm(TDateTime day, std::string_view blank_date) const {
  for (const char* end : {"DataContrExp", "DataContProrrog"}) {
    if (day <= Column(end).AsDateTime()) return DateText(Column(end));
  }
  return std::string(blank_date);
}

// The query ends such a contract's terms on the last lawful day; the record is still to be put right.
void ProbationEndDocument::WarnOfLongProbation(TnAviso& warnings) const {
  const int days = Column("DiasExperiencia").AsInteger();
  if (days <= kLongestProbation) return;
  warnings.AddTituloMensagem("Experiência de mais de 90 dias, que o artigo 445 da CLT não permite: vale até o 90º dia",
                             TMsgKind::kWarning);
  const TField& end = Column("DataContProrrog").IsNull() ? Column("DataContrExp") : Column("DataContProrrog");
  warnings.AddAviso(std::to_string(days) + " dias de experiência; o contrato vence em " + DateText(end),
                    Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger());
}
