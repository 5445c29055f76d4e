// The CAGED return of one month: for each establishment, its employees at the start of the month and the month's
// admissions, dismissals and transfers, worked out from the contract tables.
//
//   TpyxOCaged generator;
//   generator.data_inicial = StartOfTheMonth(day);
//   generator.data_final = EndOfTheMonth(day);
//   generator.empresas = "1;3";
//   const std::unique_ptr<TCaged> caged = generator.GerarCaged();  // none when nothing is selected
//
// Only contracts of a kind that counts in the hire and leave statistics (TipoContrato.ConstaCaged) are declared, and
// no domestic worker's (FuncContrato.CategESocial 104), whose employment the return does not cover.
// Movements, each dated on its day and declared under the establishment where it happened:
//   - an admission (the contract's DataAdm), of the CAGED kind of its first workplace row (FuncLocal.TipoAdmCaged):
//     10 first job, 20 re-employment, 25 fixed term, 35 reinstatement, 70 transfer from another company;
//   - a transfer between two establishments of the company (a workplace row of TipoTransf 1 after the hire whose
//     establishment differs from the row before): 80 out of the old one, with the transfer's day as its dismissal day,
//     and 70 into the new one;
//   - a dismissal (the contract's DataDem): of the kind of its termination's cause, 31 dismissal without just cause or
//     early end by the employer, 32 with just cause, 40 resignation or early end by the employee, 43 end of a fixed
//     term, 90 agreement; 80 when the contract went on in another company of the group (TransfFuncSaida).
// The employees at the start of the month are the contracts hired before its first day and not dismissed before it,
// in the establishment of their workplace on the day before. The employee selection narrows the movements only.
// A movement whose contract lacks the PIS, the birth date, the job's CBO or, for a dismissal, its termination raises an
// error that names the employee.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rtl/datetime.h"

// One movement.
struct TRegC {
  int codigo_func_contr = 0;
  std::int64_t pis = 0;
  int sexo = 1;            // 1 male, 2 female
  int data_nasc = 0;       // ddmmyyyy
  int grau_instr = 0;      // FuncPessoa.GrauInstr
  int salario = 0;         // the monthly salary in force on the movement's day, in hundredths: an hourly rate for
                           // the schedule's monthly hours, a daily one for 30 days
  int horas_semanais = 0;  // of the schedule in force, whole hours
  int data_adm = 0;        // ddmmyyyy
  int tipo_movim = 0;      // its CAGED kind
  int dia_deslig = 0;      // the day of the month of a dismissal or a transfer out; 0 for the others
  std::string nome;
  std::string numero_ctps;
  std::string serie_ctps;
  std::string uf_ctps;
  std::string cbo;
  int recebe_seguro = 0;  // 1 the admitted worker was drawing unemployment insurance (SeguroDesemprego)
  TDateTime data_movim;   // the movement's day
};

// One establishment, with its movements in date order.
struct TRegB {
  int codigo_empresa = 0;
  int codigo_estab = 0;
  int tipo_inscr = 2;  // Estab.TipoInscr: 1 CPF, 2 CNPJ, 3 CEI
  std::int64_t inscr_fed = 0;
  std::string nome;
  int total_empreg_inicio = 0;  // employees at the start of the month's first day
  std::vector<TRegC> movimentos;

  int RegCCount() const { return static_cast<int>(movimentos.size()); }
  const TRegC& GetRegC(int index) const { return movimentos.at(index); }
};

// The establishments that have employees or movements in the month, by company and establishment.
class TCaged {
 public:
  std::vector<TRegB> estabelecimentos;

  int RegBCount() const { return static_cast<int>(estabelecimentos.size()); }
  const TRegB& GetRegB(int index) const { return estabelecimentos.at(index); }
};

inline constexpr int kCagedMensal = 3;  // the only kind of return: the movements of a month

class TpyxOCaged {
 public:
  // The settings, in the order in which a caller writes them.
  int tipo_arquivo = kCagedMensal;
  int seguro_desemprego = 2;  // which admissions: 0 without unemployment insurance, 1 with it, 2 all
  TDateTime data_final;       // the month's last day
  TDateTime data_inicial;     // its first day
  int grupo = 0;              // the processing group; 0 takes `empresas`
  std::string funcionarios;   // selections of contracts, establishments and companies; "" selects all
  std::string filiais;
  std::string empresas;
  int alteracao = 0;    // kept for the caller: this host writes no file of the return
  int responsavel = 0;  // the company that answers for the return
  int sequencia = 0;
  bool somente_movimentados = true;
  int reservado = 0;

  // Raises for a kind other than the monthly one, a month that is not whole, a choice of insurance other than 0 to 2
  // or a responsible company that does not exist. Answers none when the selections hold no establishment.
  // The choice of insurance is the caller's filter: every movement is answered.
  std::unique_ptr<TCaged> GerarCaged() const;
};

// Whether a movement is an admission by re-employment, in the month, of a worker drawing unemployment insurance.
bool EhPercepcaoTramiteSD(int indicator, int movement, TDateTime admission, TDateTime first_of_month);
