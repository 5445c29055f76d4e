// The FGTS and social-security return of a competence (SEFIP.RE), written from the stored payroll.
//
//   TpyxOSefip generator;
//   generator.GenSefip({.empresas = "1;3", .competencia = EncodeDate(2026, 11, 1), ...});
//
// The file is in the public layout of SEFIP 8.4 (docs/sefip-file.md): the person responsible for the return (the
// first establishment written), a record for each establishment, the process of an agreement's return, one for each of
// its workers with their movements of the month, and a closing record. A worker's figures are the sums of the stored
// taxes (ImpostoCalculo) of the monthly and complementary payrolls of the competence, under the establishment that they
// were stored for, with the 13th salary's FGTS deposits of the competence (and a director's 13th salary as pay); the
// self-employed's payments are declared by their GPS base. A return separated by FPAS code goes to SEFIP-<code>.RE. It
// is written through the host's file service (SalvarArquivoUsuario), whose notice tells the user where. Errors raise
// before anything is written: an argument out of its range or a return that the layout's file cannot hold, a record
// whose data lack what it needs (naming the establishment or the employee), and a selection that gives no worker.
#pragma once

#include <string>

#include "host/rtl/datetime.h"

inline constexpr char kSefipFile[] = "SEFIP.RE";

// The generator's arguments, in the order in which a caller gives them. Those that the return does not use here are
// kept and validated only as the caller's.
struct TSefipParametros {
  std::string empresas;                             // 1: selection of companies; "" all
  std::string estabelecimentos;                     // 2
  int codigo_out_emp = 0;                           // 3: a service taker; 0 every one
  std::string contratos;                            // 4
  std::string terceiros;                            // 5: the self-employed to declare; "" all
  std::string reservado6;                           // 6
  int tipo_processo = 600;                          // 7
  int reservado8 = 0;                               // 8
  int reservado9 = 0;                               // 9
  int tipo_arquivo = 1;                             // 10: 1 to 5; 5 a return of tax codes 650 and 660 only
  int codigo_recolhimento = 115;                    // 11: 0 is 115, the ordinary return
  int variacao = 0;                                 // 12
  int tipo_gps = 0;                                 // 13
  bool reservado14 = false;                         // 14
  TDateTime reservado15, reservado16, reservado17;  // 15 to 17
  TDateTime competencia;                            // 18: any day of the month
  int grupo = 0;                                    // 19: processing group; 0 takes `empresas`
  bool separar_fpas = false;                        // 20
  int codigo_fpas = 0;                              // 21: with separation, only the establishments of that FPAS code
  int reservado22 = 1;                              // 22
  int reservado23 = 0;                              // 23
  int relatorio = 0;                                // 24: the caller's report
  int modalidade = 0;       // 25: 0 ordinary, 1 a declaration to the FGTS and the INSS, 9 a confirmation
  std::string reservado26;  // 26
  int reservado27 = 0, reservado28 = 0, reservado29 = 0;  // 27 to 29
  int baixas_automaticas = 0;                             // 30
  int periodo_agrupador = 0;                              // 31: the grouping period of tax codes 650 and 660
  TDateTime competencia_inicial;                          // 32: its first competence
  TDateTime competencia_final;                            // 33: its last
  int reservado34 = 1;                                    // 34
  bool reservado35 = true;                                // 35
};

// What a run wrote.
struct TSefipResumo {
  std::string arquivo;  // where
  int estabelecimentos = 0;
  int trabalhadores = 0;
  double fgts = 0;  // the FGTS deposits that the return collects: on the pay and on the 13th salary
};

class TpyxOSefip {
 public:
  TSefipResumo GenSefip(const TSefipParametros& parametros);
};
