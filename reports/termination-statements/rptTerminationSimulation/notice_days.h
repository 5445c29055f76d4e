// The days of notice that a union's table gives for years of service, and those that remain to indemnify after the
// days of notice worked.
#pragma once

#include <cstdint>

#include "host/corelib/dataset.h"
#include "host/rtl/datetime.h"

// Looks the days up in the union's rows of SindAviso, else in those of union 9999, else 30 and 3 a year, 90 at most.
class TnControleAvisoPrevio {
 public:
  // The notice that the employer gives (kind 1), with the fallback union's table.
  std::uint8_t PegarDiasAvisoPrevioIndenizado(int union_code, int years);
  // The notice that the employee owes (kind 2), without it.
  std::uint8_t PegarDiasAvisoPrevioReavido(int union_code, int years);

 private:
  void CarregarSindAviso(int union_code);
  // The days of the last row of that kind whose years are reached, 30 when none is; 0 when the kind has no row.
  std::uint8_t PegarDiasTipoAviso(int kind);
  std::uint8_t PegarDiasAvisoPrevio(int kind);

  TDataSet curSindAviso;
  std::uint8_t FAnosTrabalhados = 0;
  std::int16_t FCodigoSindicato = 0;
};

// One employee's days of notice at a notice date: set the four inputs, calculate, read FDiasAvisoIndenizado.
class TnCalculoDiasAvisoIndenizado {
 public:
  void CalcularDiasAvisoPrevioIndenizado();

  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;
  int FCodigoSindicatoFuncionario = 0;
  TDateTime FDataAdmissaoFuncionario;
  TDateTime FDataAvisoPrevio;
  int FDiasAvisoIndenizado = 0;  // the union's days less those worked; may be below 0
  int FDiasAvisoPrevioReavido = 0;
  int FDiasAvisoPrevioTrab = 0;
  int FTempoServicoFuncionario = 0;  // whole years
};
