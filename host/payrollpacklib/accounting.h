// The payroll's accounting: the postings of one company's calculated payroll, by the accounts that its accounting
// tables give each event.
//
//   TpyxOContabilizacao engine;
//   engine.configuracao.listar_terceiros = true;
//   std::unique_ptr<TContabiliza> postings =
//       engine.Executar("1", "", "", 0, 1, 13, 1, issue_day, "", kDetalhePorEmpregado, 0, "", 0, 0, true, true, 0,
//                       TnOrigemContabilizacao::kRelatorio);
//   for (int i = 0; i < postings->Count(); ++i) Print(postings->GetLctCtb(i));
//
// What posts (docs/database.md#accounting):
//   - each calculated event of the period with a value, by the accounts of the employee's own entry for the event
//     (TabCtbFunc), else of the event in the accounting table of the employee's accounting place, else of the
//     company's (TabelaContabilEvento); an event that neither names is not posted;
//   - the shares of an event that fall to service takers (CalculoRateio), each under its other company and by its
//     entry for the event (TabCtbOutraEmp) when it has one; the rest of the event stays the employee's;
//   - with `listar_terceiros`, the lines of the payments to self-employed workers of the period's month, by the
//     worker's entry for the service (TabCtbTerc);
//   - with `listar_outras_empresas`, the bills of the other companies paid in that month, by their entry for event 0.
//   The payments post with the month's monthly payroll only, so that its advance or 13th salary does not post them
//   again.
// Each line debits one account and credits another with the same value, so a run's debits equal its credits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/rtl/datetime.h"

// One posting. `chave` names its levels: a tag for each, followed by its code, "O2L3E1F12C7FL1" being other company
// 2, accounting place 3, company 1, employee 12, accounting table 7 and accounting branch (the establishment) 1. A
// level that the posting lacks has no tag; C and FL are always there, and FL is always last.
struct TLctCtb {
  std::string chave;
  std::int64_t conta_debito = 0;
  std::int64_t conta_credito = 0;
  double valor = 0;
  int codigo_historico = 0;
  std::string complemento;  // the document, or the month as "mm/yyyy"
  TDateTime data;           // the day of the posting
  // What the key codes, and what the preview of the postings shows.
  int codigo_empresa = 0;
  int codigo_estab = 0;
  int codigo_per_calculo = 0;
  int codigo_func_contr = 0;  // 0 for a payment to a worker or company
  std::string nome_func;
  int codigo_terc = 0;
  int codigo_out_emp = 0;
  int codigo_local_ctb = 0;
  int codigo_centro_custo = 0;
  int codigo_tab_ctb = 0;
  int codigo_evento = 0;  // the event, or the service of a worker's payment; 0 for a company's bill
  std::string descr_evento;
  int tipo_evento = 0;
};

// The postings of one run. Its lines may be reordered and their keys rewritten.
class TContabiliza {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  // i from 0; raises outside the list.
  TLctCtb& GetLctCtb(int i) { return lines_.at(static_cast<std::size_t>(i)); }
  void Clear() { lines_.clear(); }
  std::vector<TLctCtb>& Lines() { return lines_; }

 private:
  std::vector<TLctCtb> lines_;
};

// Which run asks: the closing of the payroll, a listing of the postings, or their preview. Only recorded.
enum class TnOrigemContabilizacao { kFechamento = 0, kRelatorio = 1, kPrevia = 2 };

// How far the lines are detailed (argument `detalhe`): one per employee and event; one per account pair by
// accounting place and other company; one per account pair by establishment.
inline constexpr int kDetalhePorEstab = 1;
inline constexpr int kDetalhePorLocal = 2;
inline constexpr int kDetalhePorEmpregado = 3;

// The selections that hold for every run of one engine, each a list of codes such as "1;4..6": blank selects all.
struct TConfiguracaoContabilizacao {
  std::string outras_empresas;  // the service takers whose shares of the events post
  std::string locais;           // the accounting places of the employees' postings
  std::string centros_custo;    // their cost centres
  bool listar_outras_empresas = false;
  std::string outras_empresas_pgto;  // the other companies whose bills post
  bool listar_terceiros = false;
  std::string terceiros_pgto;      // the workers whose payments post
  std::string locais_pgto;         // the accounting places of the payments
  std::string centros_custo_pgto;  // payments have no cost centre: any selection leaves them all out
};

class TpyxOContabilizacao {
 public:
  TConfiguracaoContabilizacao configuracao;

  // The postings of company `codigo_empresa` in period `periodo`, of the contracts in `funcionarios` working in
  // `estabs` (selections; `empresas` only names the company again). `estab` and `funcionario` narrow them to one, 0
  // being all; `eventos` selects events; `tabela` forces an accounting table, 0 being by place; `outra_empresa`
  // keeps only the shares of one service taker, 0 being all. Without `ratear` no share is taken from the employee;
  // without `encargos` the events of the employer's charges (type 4) do not post. A line without its own history
  // code takes `historico_padrao`. `documento`, when given, is each line's complement. `data` is the day of the
  // postings, and must be a date. Answers none for a period that does not exist or is of another type than
  // `tipo_calculo` (0 for any); raises for a company that does not exist.
  std::unique_ptr<TContabiliza> Executar(const std::string& empresas, const std::string& estabs,
                                         const std::string& funcionarios, int estab, int codigo_empresa, int periodo,
                                         int tipo_calculo, TDateTime data, const std::string& documento, int detalhe,
                                         int historico_padrao, const std::string& eventos, int tabela,
                                         int outra_empresa, bool ratear, bool encargos, int funcionario,
                                         TnOrigemContabilizacao origem) const;
};

class TDataSet;

// The datasets of a preview of postings, as a definition with `calculation = "accounting"` receives them in the
// integer parameters pCurMovimento and pCurTotal: a movement for each employee's posting, with its debit and credit
// accounts and the value on each side (a posting without a debit account is a credit), and for each employee the sum
// of each side and the credits less the debits. Payments to workers and companies have no employee and stay out.
// Appends to both, making their columns when they have none.
void MontarPreviaContabil(const std::vector<TLctCtb>& lines, TDataSet& movimentos, TDataSet& totais);
