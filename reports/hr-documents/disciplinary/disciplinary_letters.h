// Warnings and suspensions, which differ only in the wording of their definitions.
#pragma once

#include <string>

#include "host/reportlib/base_dll.h"

// Prints a letter for each employee, day and kind of note, or with pQuebraSeq for each note.
class DisciplinaryLetters : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const final { return "[versao: 1.1.112.0]"; }
  void ImprimirInterno() final;

 private:
  void PrintNotesOfDay(TDataSet& notes) const;
  void PrintNote(const TDataSet& note, bool continues_fact) const;
};
