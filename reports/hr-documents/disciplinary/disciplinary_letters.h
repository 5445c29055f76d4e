// Warnings and suspensions, which differ only in the wording of their definitions.
#pragma once

#include <string>

#include "host/baselib/messages.h"
#include "host/reportlib/base_dll.h"

// Prints a letter for each employee, day and kind of note, or with pQuebraSeq for each note.
class DisciplinaryLetters : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const final { return "[versao: 1.1.112.0]"; }
  void ImprimirInterno() final;

 protected:
  // Whether the letter that `note` opens must not be given; the reason then goes into `warnings`.
  virtual bool Refuses(const TDataSet& note, TnAviso& warnings) const {
    (void)note;
    (void)warnings;
    return false;
  }

 private:
  void PrintNotesOfDay(TDataSet& notes) const;
  void PrintNote(const TDataSet& note, bool continues_fact) const;
};
