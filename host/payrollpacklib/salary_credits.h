// The salary credits of a bank's payroll file: the net pay of each payee who is paid into an account, with the
// account that pays them.
//
//   TpyxOGerarSalario generator;
//   generator.parametros.empresa = 1;
//   generator.parametros.periodo = 13;
//   ...
//   const std::unique_ptr<TArqSal> file = generator.GerarDados();
//   for (int i = 0; i < file->TotalRegE(); ++i) Print(file->GetRegE(i));
//
// Where the credits come from, by kind of value (`gerar_valor`):
//   1 the net pay (total 5020) of the chosen calculation period, of the employees paid by bank deposit;
//   2 the net pay of their vacation receipts paid between `data_inicial` and `data_final`: each vacation's first
//     receipt, and its third when that is paid apart (instalments are shares of the first receipt);
//   3 the net pay of their terminations and supplements paid between those days, but for a supplement that a
//     complementary payroll (type 7) of its period carries with the employee's net: that payroll pays it, as kind 1;
//   4 the net of the payments to self-employed workers paid between those days: the gross less the income tax, the
//     worker's contribution, the ISS, alimony, other deductions and the INSS withheld (none of a payment whose guide
//     origin is 1 or 5), credited to the worker's account.
// With `pensao_jud`, the alimony that each of kinds 1 to 3 withheld goes to each beneficiary paid by deposit too, when
// the employee who pays it is among those chosen: the chosen period's, and that of the vacation receipts and the
// terminations that kinds 2 and 3 take. A beneficiary has one credit of each kind and day.
// A vacation, a termination or a self-employed worker's payment, and the alimony that it withheld, are credited on the
// day on which it is paid; the period's net pay and alimony on `data_pgto`. Only a positive net is credited. An
// employee's establishment, unit and union are those in force on the last day of the period or on the day of payment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rtl/datetime.h"

// One credit. `identificacao` begins with the kind of pay: F payroll, V vacation, R termination, A self-employed,
// P alimony; the payee's company and code follow, an alimony beneficiary's after the employee's contract, and after it
// V or R when a vacation or a termination withheld it.
struct TRegE {
  std::string identificacao;
  int numero_agencia = 0;
  std::string digito_agencia;
  std::string numero_conta;
  std::string digito_conta;
  std::string nome;  // the civil name, as the bank has it
  TDateTime data_credito;
  double valor = 0;
  int codigo_banco = 0;
  std::int64_t cpf = 0;
  int codigo = 0;  // the employee's contract, the worker's or the beneficiary's code
  // For the order and the selections.
  int codigo_empresa = 0;
  int codigo_estab = 0;
  std::string classif_organ;
};

// What GerarDados answers: the paying account, the same for every credit, and the credits in the order asked for.
class TArqSal {
 public:
  std::string texto;  // the payer: "Metalúrgica Pinhão Ltda - CNPJ 91.472.583/0001-09 - Convênio SAL04321"
  int codigo_banco = 0;
  std::string nome_banco;
  int numero_agencia = 0;
  std::string digito_agencia;
  std::string numero_conta;
  std::string digito_conta;

  int TotalRegE() const { return static_cast<int>(credits_.size()); }
  // i from 0; raises outside the list.
  const TRegE& GetRegE(int i) const { return credits_.at(static_cast<std::size_t>(i)); }
  std::vector<TRegE>& Credits() { return credits_; }

 private:
  std::vector<TRegE> credits_;
};

// The columns by which the credits can be sorted, as the sort list numbers them: ",6,4,8" is by bank, branch and name.
enum class TColunaOrdemCredito {
  kIdentificacao = 1,
  kDigitoConta = 2,
  kConta = 3,
  kAgencia = 4,
  kDigitoAgencia = 5,
  kBanco = 6,
  kData = 7,
  kNome = 8,
  kCpf = 9,
  kValor = 10,
  kEmpresa = 11,
  kCodigo = 12,
  kEstab = 13,
  kOrganograma = 14,
};

// Kinds of operation: all credits, those into accounts of the paying bank, those sent to other banks.
inline constexpr int kTodasOperacoes = 0;
inline constexpr int kCreditoNoBancoPagador = 1;
inline constexpr int kCreditoEmOutrosBancos = 2;

struct TParametrosGerarSalario {
  int empresa = 0;
  int periodo = 0;                      // the calculation period of kind 1
  std::string gerar_valor = "1;2;3;4";  // the kinds of value, as a ";" list
  std::string tipo_conta = "1;2;3;4";   // the payees' TipoConta to credit
  int estab = 0;                        // one establishment, or 0
  std::string estabs;                   // selections: blank selects all
  std::string organs;                   // units, as classifications
  std::string funcionarios;             // contracts
  std::string terceiros;                // self-employed workers
  std::string rpas;                     // the sequences of their payments
  std::string outras_empresas;          // service takers of the employee or of the payment
  std::string sindicatos;
  std::string tipos_contrato;
  std::string ignora_banco;  // payees' banks left out
  int qual_banco = 0;        // only payees of that bank, or 0
  int agencia_func = 0;      // only payees of that branch, or 0
  int tipo_operacao = kTodasOperacoes;
  bool pensao_jud = false;
  TDateTime data_pgto;     // the day of the payroll's credits and the alimony's
  TDateTime data_inicial;  // when the pay of kinds 2 to 4 was paid
  TDateTime data_final;
  double liquido_de = -1;  // net limits; negative for none
  double liquido_ate = -1;
  // The paying account: the company's own, or with `outra_empresa_pagadora` that of the other company.
  int outra_empresa_pagadora = 0;
  int banco = 0;
  int agencia = 0;
  std::string conta;
  TDateTime hoje;
  std::string ordem;          // the sort list
  bool somente_dados = true;  // builds the credits without writing the bank's file, which the host never does
};

class TpyxOGerarSalario {
 public:
  TParametrosGerarSalario parametros;

  // Raises an Exception for a company that does not exist.
  std::unique_ptr<TArqSal> GerarDados() const;
};

// Sorts by a list such as ",11,6,4,8": blanks around the numbers do not count, and other items are ignored. Credits
// that tie keep their order.
void OrdenarCreditos(std::vector<TRegE>& credits, const std::string& ordem);
