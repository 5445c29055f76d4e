// The vacation notice typed on the screen and the two requests of a cash allowance (abono pecuniário): letters that
// print once for each row of the main query, after checking the chosen days.
#pragma once

#include <string>

#include "host/reportlib/base_dll.h"
#include "host/reportlib/report_header.h"
#include "host/rtl/datetime.h"

class AllowanceLetter : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

  void ImprimirInterno() final;

 protected:
  // Whether the employer's heading prints under each page header.
  virtual bool HasHeading() const = 0;
  // What a letter adds before it prints, with the dataset on its row.
  virtual void PrepareRow() {}
  // Captions the place and date of the row.
  virtual void FillPlaceAndDate() = 0;

  // The issue date, which raises when it is not a date.
  TDateTime IssueDate() const { return StrToDate(RepParam("pDataEmissao")); }

  int FCodigoEstab = 0;
  int FCodigoEmpresa = 0;
  TDateTime FDataInicial;
  TDateTime FDataFinal;
  bool FMultiplaSelecaoFilial = false;

 private:
  // The row's columns that the letters read before anything else.
  struct Keys {
    TField establishment;
    TField company;
  };

  void PrintLetters(const Keys& keys);

  TnCabecalhoRelatorio* FCabecalho = nullptr;  // While the letters print.
};
