#include "reports/hr-documents/disciplinary/disciplinary_letters.h"

#include <optional>
#include <utility>

namespace {

constexpr int kLetterHeader = 8;
constexpr int kNoteLine = 9;
constexpr int kLetterClose = 10;

VariantArray EmployeeAndDay(const TDataSet& note) {
  return {note["CodigoEmpresa"], note["CodigoEstab"], note["CodigoFuncContr"], note["DataAnot"]};
}

VariantArray LetterKey(const TDataSet& note) {
  VariantArray key = EmployeeAndDay(note);
  key.push_back(note["CodigoAnot"]);
  return key;
}

}  // namespace

void DisciplinaryLetters::ImprimirInterno() {
  const bool letter_per_note = Param("pQuebraSeq").GetAsInteger() == 1;
  TDataSet notes_by_day = CloneCDS(DataSet(), CloneView::Reset);
  notes_by_day.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATAANOT;SEQ;CODIGOANOT");

  TnAviso warnings;
  VariantArray previous_key;
  for (const TDataSet& note : DataSet().Rows()) {
    if ((letter_per_note || LetterKey(note) != previous_key) && !Refuses(note, warnings)) {
      RepPrintSection(kLetterHeader);
      if (letter_per_note) {
        PrintNote(note, /*continues_fact=*/false);
      } else {
        PrintNotesOfDay(notes_by_day);
      }
      RepPrintSection(kLetterClose);
      RepEndOfPage();
    }
    previous_key = LetterKey(note);
    ReportRowDone();
  }
  warnings.Listar();
}

// A letter tells all that happened that day, also what was noted under another code. A fact may take several rows
// of one code, one after the other: those after the first go on with its text, under its heading.
void DisciplinaryLetters::PrintNotesOfDay(TDataSet& notes) const {
  notes.SetRange(EmployeeAndDay(DataSet()));
  std::optional<int> previous_code;
  for (const TDataSet& note : notes.Rows()) {
    const int code = note["CodigoAnot"].AsInteger();
    PrintNote(note, std::exchange(previous_code, code) == code);
  }
}

void DisciplinaryLetters::PrintNote(const TDataSet& note, bool continues_fact) const {
  Param("pCodigoAnotacao").SetAsString(note["CodigoAnot"].AsString());
  Param("pDescrAnot").SetAsString(note["DescrAnot"].AsString());
  Param("pObserv").SetAsString(note["Observ"].AsString());
  SetValues("pContinuacao", continues_fact ? "1" : "0");
  RepPrintSection(kNoteLine);
}
