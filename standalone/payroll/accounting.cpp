/*
 * Builds the accounting lines of one payroll period from the employees' calculated events and, for
 * a monthly calculation, from payments to self-employed workers and bills of other companies.
 * Executar checks its arguments, turns the selections into SQL conditions and lets three functions
 * append to the one list inside the result. Each line starts in LineOf with what the run shares
 * and is then completed from its row. Once all lines are there they get their keys, and Summarise
 * merges them when less detail is wanted. The conditions go into the queries as text, so each must
 * be empty or begin with "and", and must use the table aliases of its query.
 */
#include "host/payrollpacklib/accounting.h"

#include <map>
#include <tuple>
#include <utility>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

// The period's calculated events with a value, each with the employee's workplace as the calculation took it and
// the accounts that post it: the employee's own for the event, else those of the event in the accounting table of
// the employee's accounting place, else of the company's table (a place's table stored as 0 names none). Totals (type
// 7) never post.
constexpr char kEmployeeEvents[] = R"(
with Linha as (
  select C.CodigoFuncContr, C.CodigoEvento, E.DescrEvento, E.TipoEvento, C.ValorEvento, L.CodigoEstab,
    L.CodigoLocalCtb, L.CodigoCentroCusto, FP.NomeFunc,
    coalesce(nullif(:pTabela, 0), nullif(LC.CodigoTabCtb, 0), :pTabelaEmpresa) as CodigoTabCtb
  from CalculoEvento C
  join Evento E on E.CodigoEvento = C.CodigoEvento
  join PeriodoCalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo
  join FuncPerCalculo P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoPerCalculo = C.CodigoPerCalculo
    and P.CodigoFuncContr = C.CodigoFuncContr
  join FuncContrato K on K.CodigoEmpresa = C.CodigoEmpresa and K.CodigoFuncContr = C.CodigoFuncContr
  join FuncPessoa FP on FP.CodigoFuncPessoa = K.CodigoFuncPessoa
  join FuncLocal L on L.CodigoEmpresa = C.CodigoEmpresa and L.CodigoFuncContr = C.CodigoFuncContr
    and L.DataTransf = coalesce(P.DataLocal,
      (select max(DataTransf) from FuncLocal where CodigoEmpresa = C.CodigoEmpresa
         and CodigoFuncContr = C.CodigoFuncContr and DataTransf <= PC.DataFinalFolha))
  left join LocalContabil LC on LC.CodigoEmpresa = C.CodigoEmpresa and LC.CodigoLocalCtb = L.CodigoLocalCtb
  where C.CodigoEmpresa = :pEmpresa and C.CodigoPerCalculo = :pPeriodo and E.TipoEvento between 1 and 6
    and C.ValorEvento <> 0 and (:pEncargos = 1 or E.TipoEvento <> 4) %s)
select Linha.*,
  case when TF.CodigoEvento is null then TE.ContaDebito else TF.ContaDebito end as ContaDebito,
  case when TF.CodigoEvento is null then TE.ContaCredito else TF.ContaCredito end as ContaCredito,
  case when TF.CodigoEvento is null then TE.CodigoHistorico else TF.CodigoHistorico end as CodigoHistorico
from Linha
left join TabCtbFunc TF on TF.CodigoEmpresa = :pEmpresa and TF.CodigoFuncContr = Linha.CodigoFuncContr
  and TF.CodigoEvento = Linha.CodigoEvento
left join TabelaContabilEvento TE on TE.CodigoGrupoTabelaContabil = :pGrupo and TE.CodigoTabCtb = Linha.CodigoTabCtb
  and TE.CodigoEvento = Linha.CodigoEvento
where TF.CodigoEvento is not null or TE.CodigoEvento is not null
order by Linha.CodigoFuncContr, Linha.CodigoEvento)";

// The shares of the period's events that fall to service takers, with the service taker's own accounts.
constexpr char kShares[] = R"(
select R.CodigoFuncContr, R.CodigoEvento, R.CodigoOutEmp, R.ValorEvento, A.CodigoEvento as Propria, A.ContaDebito,
  A.ContaCredito, A.CodigoHistorico
from CalculoRateio R
left join TabCtbOutraEmp A on A.CodigoEmpresa = R.CodigoEmpresa and A.CodigoOutEmp = R.CodigoOutEmp
  and A.CodigoEvento = R.CodigoEvento
where R.CodigoEmpresa = :pEmpresa and R.CodigoPerCalculo = :pPeriodo and R.CodigoOutEmp is not null
  and R.ValorEvento <> 0 %s
order by R.CodigoFuncContr, R.CodigoEvento, R.CodigoOutEmp)";

// A payment that names no establishment is the head office's.
constexpr char kPaymentEstab[] = "coalesce(P.CodigoEstab, 1)";

// The lines of the month's payments to self-employed workers that the worker's accounts post, under the accounting
// table of their accounting place, else of the company's.
constexpr char kWorkerPayments[] = R"(
select P.CodigoTerc, T.NomeTerc, coalesce(P.CodigoEstab, 1) as CodigoEstab, P.CodigoOutEmp, P.CodigoLocalCtb,
  S.CodigoServico, V.DescrServico, V.TipoEvento, S.Valor, A.ContaDebito, A.ContaCredito, A.CodigoHistorico,
  coalesce(nullif(:pTabela, 0), nullif(LC.CodigoTabCtb, 0), :pTabelaEmpresa) as CodigoTabCtb
from TerceiroPgto P
left join LocalContabil LC on LC.CodigoEmpresa = P.CodigoEmpresa and LC.CodigoLocalCtb = P.CodigoLocalCtb
join TerceiroPgtoServico S on S.CodigoEmpresa = P.CodigoEmpresa and S.CodigoTerc = P.CodigoTerc
  and S.Compet = P.Compet and S.Seq = P.Seq
join ServicoTerc V on V.CodigoServico = S.CodigoServico
join Terceiro T on T.CodigoTerc = P.CodigoTerc
join TabCtbTerc A on A.CodigoEmpresa = P.CodigoEmpresa and A.CodigoTerc = P.CodigoTerc
  and A.CodigoServico = S.CodigoServico
where P.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and S.Valor <> 0 %s
order by P.CodigoTerc, P.Seq, S.CodigoServico)";

// The bills of other companies of the month, by their accounts for event 0, under the table of their place likewise.
constexpr char kCompanyBills[] = R"(
select P.CodigoOutEmp, O.NomeOutEmp, coalesce(P.CodigoEstab, 1) as CodigoEstab, P.CodigoLocalCtb,
  coalesce(S.ValorServico, S.BaseGPS) as Valor, A.ContaDebito, A.ContaCredito, A.CodigoHistorico,
  coalesce(nullif(:pTabela, 0), nullif(LC.CodigoTabCtb, 0), :pTabelaEmpresa) as CodigoTabCtb
from OutraEmpPgto P
left join LocalContabil LC on LC.CodigoEmpresa = P.CodigoEmpresa and LC.CodigoLocalCtb = P.CodigoLocalCtb
join OutraEmpPgtoServico S on S.CodigoEmpresa = P.CodigoEmpresa and S.CodigoOutEmp = P.CodigoOutEmp
  and S.Compet = P.Compet and S.Seq = P.Seq
join OutraEmpresa O on O.CodigoOutEmp = P.CodigoOutEmp
join TabCtbOutraEmp A on A.CodigoEmpresa = P.CodigoEmpresa and A.CodigoOutEmp = P.CodigoOutEmp and A.CodigoEvento = 0
where P.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and coalesce(S.ValorServico, S.BaseGPS) <> 0 %s
order by P.CodigoOutEmp, P.Seq)";

// What every line of one run shares.
struct Run {
  int company = 0;
  int period = 0;
  // Used for accounts whose CodigoHistorico is null; a stored 0 is kept as it is.
  int default_history = 0;
  // The document given by the caller, or the month of the period when that is blank.
  std::string complement;
  TDateTime day;
};

// A code of 0 means that the line lacks this level, and leaves no trace in the key. The tag before
// each code keeps neighbouring numbers apart.
void AddTag(std::string& key, const char* tag, int code) {
  if (code != 0) key += tag + std::to_string(code);
}

// The key of a line, by the levels that it has; TLctCtb says which.
std::string KeyOf(const TLctCtb& line) {
  // Contract 25 of company 1, with table 3 and establishment 2 and no other level, gives
  // E1F25C3FL2.
  std::string key;
  AddTag(key, "O", line.codigo_out_emp);
  AddTag(key, "L", line.codigo_local_ctb);
  AddTag(key, "E", line.codigo_empresa);
  AddTag(key, "F", line.codigo_func_contr);
  AddTag(key, "T", line.codigo_terc);
  // The table and the establishment are part of the key even when they are 0.
  return key + "C" + std::to_string(line.codigo_tab_ctb) + "FL" + std::to_string(line.codigo_estab);
}

// A line of `run` with the accounts of `accounts`: columns ContaDebito, ContaCredito and CodigoHistorico.
TLctCtb LineOf(const Run& run, const TDataSet& accounts) {
  // Only the accounts and what the run shares are filled in here; the caller must add the person,
  // the place, the table and the value.
  TLctCtb line;
  line.conta_debito = accounts["ContaDebito"].AsInt64();
  line.conta_credito = accounts["ContaCredito"].AsInt64();
  line.codigo_historico =
      accounts["CodigoHistorico"].IsNull() ? run.default_history : accounts["CodigoHistorico"].AsInteger();
  line.complemento = run.complement;
  line.data = run.day;
  line.codigo_empresa = run.company;
  line.codigo_per_calculo = run.period;
  return line;
}

// A service taker's share of an employee's event, with its own accounts when it has them.
struct Share {
  int out_emp = 0;
  double value = 0;
  // Tells whether the service taker has a row of accounts for this event, whatever that row holds.
  // Without one, the share posts to the accounts of the employee's line.
  bool own_accounts = false;
  // Of this line only the two accounts and the history are ever used.
  TLctCtb accounts;
};
using ShareKey = std::pair<int, int>;  // contract and event
using Shares = std::map<ShareKey, std::vector<Share>>;

// The shares of the selected service takers, or of all.
Shares ReadShares(const Run& run, const std::string& conditions) {
  Shares shares;
  TDataSet rows =
      ExecutarSQL(Format(kShares, conditions), TParams{{"pEmpresa", run.company}, {"pPeriodo", run.period}});
  for (auto& row : rows.Rows()) {
    // An event shared among several service takers collects them all under one key, in the order
    // of their codes.
    shares[{row["CodigoFuncContr"].AsInteger(), row["CodigoEvento"].AsInteger()}].push_back(
        Share{.out_emp = row["CodigoOutEmp"].AsInteger(),
              .value = row["ValorEvento"].AsFloat(),
              .own_accounts = !row["Propria"].IsNull(),
              .accounts = LineOf(run, row)});
  }
  return shares;
}

// With `split`, each share of an event posts under its service taker, and the rest stays the employee's. With
// `shares_only` the rest is not posted.
void AddEmployeeLines(const Run& run, const TParams& params, const std::string& conditions,
                      const std::string& share_conditions, bool split, bool shares_only, std::vector<TLctCtb>& lines) {
  // Without a split the shares are not even read, and each event posts whole.
  const Shares shares = split ? ReadShares(run, share_conditions) : Shares{};
  TDataSet rows = ExecutarSQL(Format(kEmployeeEvents, conditions), params);
  for (auto& row : rows.Rows()) {
    TLctCtb line = LineOf(run, row);
    line.codigo_func_contr = row["CodigoFuncContr"].AsInteger();
    line.nome_func = row["NomeFunc"].AsString();
    line.codigo_estab = row["CodigoEstab"].AsInteger();
    line.codigo_local_ctb = row["CodigoLocalCtb"].AsInteger();
    line.codigo_centro_custo = row["CodigoCentroCusto"].AsInteger();
    line.codigo_tab_ctb = row["CodigoTabCtb"].AsInteger();
    line.codigo_evento = row["CodigoEvento"].AsInteger();
    line.descr_evento = row["DescrEvento"].AsString();
    line.tipo_evento = row["TipoEvento"].AsInteger();
    line.valor = row["ValorEvento"].AsFloat();
    // Shares are found by contract and event, so one whose event the employee query left out, by
    // its conditions or for want of accounts, posts nothing.
    const auto found = shares.find({line.codigo_func_contr, line.codigo_evento});
    // Both branches yield a vector by value, which lives until the loop ends.
    for (const Share& share : found == shares.end() ? std::vector<Share>{} : found->second) {
      // The copy keeps the employee, workplace, table and event, so a share differs from its line
      // only in the service taker, the value and perhaps the accounts.
      TLctCtb part = line;
      part.codigo_out_emp = share.out_emp;
      part.valor = share.value;
      // The three go together: a null account in the service taker's row is not filled from the
      // employee's.
      if (share.own_accounts) {
        part.conta_debito = share.accounts.conta_debito;
        part.conta_credito = share.accounts.conta_credito;
        part.codigo_historico = share.accounts.codigo_historico;
      }
      // What is left is the employee's: an event of 1000 with shares of 300 and 200 posts those
      // two and then 500.
      line.valor -= share.value;
      lines.push_back(part);
    }
    // Floating-point subtraction can leave a tiny remainder when the shares cover the whole event,
    // so the rest is rounded before it is compared with zero. A negative rest still posts. With a
    // selection of service takers the rest must stay out, as it still contains the shares of those
    // not selected.
    if (!shares_only && RoundValor(line.valor) != 0) lines.push_back(line);
  }
}

void AddWorkerPayments(const Run& run, const TParams& params, const std::string& conditions,
                       std::vector<TLctCtb>& lines) {
  TDataSet rows = ExecutarSQL(Format(kWorkerPayments, conditions), params);
  for (auto& row : rows.Rows()) {
    TLctCtb line = LineOf(run, row);
    line.codigo_terc = row["CodigoTerc"].AsInteger();
    line.codigo_estab = row["CodigoEstab"].AsInteger();
    line.codigo_out_emp = row["CodigoOutEmp"].AsInteger();
    line.codigo_local_ctb = row["CodigoLocalCtb"].AsInteger();
    line.codigo_tab_ctb = row["CodigoTabCtb"].AsInteger();
    // The service takes the place of the event, so in these lines codigo_evento holds a service
    // code, not a payroll event.
    line.codigo_evento = row["CodigoServico"].AsInteger();
    line.descr_evento = row["DescrServico"].AsString();
    line.tipo_evento = row["TipoEvento"].AsInteger();
    line.valor = row["Valor"].AsFloat();
    lines.push_back(line);
  }
}

void AddCompanyBills(const Run& run, const TParams& params, const std::string& conditions,
                     std::vector<TLctCtb>& lines) {
  TDataSet rows = ExecutarSQL(Format(kCompanyBills, conditions), params);
  for (auto& row : rows.Rows()) {
    TLctCtb line = LineOf(run, row);
    line.codigo_out_emp = row["CodigoOutEmp"].AsInteger();
    line.codigo_estab = row["CodigoEstab"].AsInteger();
    line.codigo_local_ctb = row["CodigoLocalCtb"].AsInteger();
    line.codigo_tab_ctb = row["CodigoTabCtb"].AsInteger();
    // A bill has no event to describe it, so the company's name stands in the description.
    line.descr_evento = row["NomeOutEmp"].AsString();
    line.valor = row["Valor"].AsFloat();
    lines.push_back(line);
  }
}

// Lines summed by account pair at the levels that `detalhe` keeps; the first line of each sum gives its place.
void Summarise(std::vector<TLctCtb>& lines, int detalhe) {
  // From this level of detail up the lines stay as they are, one for each event, share or payment.
  if (detalhe >= kDetalhePorEmpregado) return;
  std::vector<TLctCtb> sums;
  // Maps each group to its position in `sums`. A position stays right when the vector grows and
  // moves its elements, which a pointer would not.
  std::map<std::tuple<std::string, std::int64_t, std::int64_t, int>, std::size_t> index;
  for (TLctCtb& line : lines) {
    // What tells people and events apart must go before the key is built, or lines of different
    // employees would never meet in one sum.
    line.codigo_func_contr = line.codigo_terc = line.codigo_evento = line.tipo_evento = line.codigo_centro_custo = 0;
    line.nome_func.clear();
    line.descr_evento.clear();
    // At establishment detail and below, the service taker and the accounting place are merged as
    // well.
    if (detalhe <= kDetalhePorEstab) line.codigo_out_emp = line.codigo_local_ctb = 0;
    // Built again from the levels that are left: L4E1F25C3FL2 becomes L4E1C3FL2, and at
    // establishment detail E1C3FL2.
    line.chave = KeyOf(line);
    // The accounts and the history are not in the key text, so they are compared beside it. Two
    // lines that differ only in their history stay apart.
    const auto key = std::make_tuple(line.chave, line.conta_debito, line.conta_credito, line.codigo_historico);
    // Looks up and inserts in one step. A new group gets the position that the push below fills; a
    // known one gives back its own.
    const auto [found, added] = index.try_emplace(key, sums.size());
    if (added) {
      sums.push_back(line);
    } else {
      // Only the value grows. The date and the complement are the same in every line of a run, so
      // nothing is lost by keeping the first line's.
      sums[found->second].valor += line.valor;
    }
  }
  lines = std::move(sums);
}

}  // namespace

std::unique_ptr<TContabiliza> TpyxOContabilizacao::Executar(const std::string& /*empresas*/, const std::string& estabs,
                                                            const std::string& funcionarios, int estab,
                                                            int codigo_empresa, int periodo, int tipo_calculo,
                                                            TDateTime data, const std::string& documento, int detalhe,
                                                            int historico_padrao, const std::string& eventos,
                                                            int tabela, int outra_empresa, bool ratear, bool encargos,
                                                            int funcionario, TnOrigemContabilizacao /*origem*/) const {
  if (!PegarTemRegistro("Empresa", "CodigoEmpresa = :pEmpresa", {codigo_empresa})) {
    throw Exception(Format("A empresa %d não existe.", codigo_empresa));
  }
  if (data.IsZero()) throw Exception("Informe a data da contabilização.");
  TDataSet period = ExecutarSQL(
      "select Compet, CodigoTipoCalc from PeriodoCalculo where CodigoEmpresa = :pEmpresa and CodigoPerCalculo = "
      ":pPeriodo",
      {codigo_empresa, periodo});
  // An unknown period, or one of another type than asked for, gives a null result rather than an
  // error, so callers must tell it from a result without lines.
  if (period.IsEmpty()) return nullptr;
  // A type of 0 accepts any calculation.
  if (tipo_calculo != 0 && period["CodigoTipoCalc"].AsInteger() != tipo_calculo) return nullptr;
  const TDateTime month = period["Compet"].AsDateTime();
  // The month's payments post once, with its monthly payroll, not again with its advance or 13th salary.
  const bool posts_payments = period["CodigoTipoCalc"].AsInteger() == kMonthlyCalculation;

  TDataSet settings = ExecutarSQL(
      "select CodigoGrupoTabelaContabil, CodigoTabCtb from CfgEmpresaCtb "
      "where CodigoEmpresa = :pEmpresa",
      {codigo_empresa});
  // The time of day is cut from the date, so all lines carry the plain day.
  Run run{.company = codigo_empresa,
          .period = periodo,
          .default_history = historico_padrao,
          .complement = IsBlank(documento) ? FormatDateTime("mm/yyyy", month) : Trim(documento),
          .day = DateOf(data)};
  // One set of parameters serves the three main queries, though each names only some of them. A
  // `tabela` other than 0 overrides both the table of the accounting place and the company's.
  // Without `encargos`, events of type 4 are left out.
  const TParams params{{"pEmpresa", codigo_empresa},
                       {"pPeriodo", periodo},
                       {"pCompet", month},
                       {"pTabela", tabela},
                       {"pTabelaEmpresa", settings["CodigoTabCtb"].Value()},
                       {"pGrupo", settings["CodigoGrupoTabelaContabil"].Value()},
                       {"pEncargos", encargos ? 1 : 0}};

  std::string workplace = FilterInterval("L.CodigoEstab", estabs);
  // A single establishment narrows the list of them further; it does not replace it.
  if (estab != 0) workplace += " and L.CodigoEstab = " + std::to_string(estab);
  // These conditions go inside the Linha part of the employee query, where C is the calculated
  // event and L the workplace that applies to the period.
  std::string employees = workplace + FilterInterval("C.CodigoFuncContr", funcionarios) +
                          FilterInterval("C.CodigoEvento", eventos) +
                          FilterInterval("L.CodigoLocalCtb", configuracao.locais) +
                          FilterInterval("L.CodigoCentroCusto", configuracao.centros_custo);
  if (funcionario != 0) employees += " and C.CodigoFuncContr = " + std::to_string(funcionario);

  auto postings = std::make_unique<TContabiliza>();
  // A reference into the result: what is appended or summed below lands in it directly.
  std::vector<TLctCtb>& lines = postings->Lines();
  // Kept apart from the other conditions because it belongs to the query of shares, where R is the
  // share. Whether it is empty also decides what is posted.
  std::string share_selection = FilterInterval("R.CodigoOutEmp", configuracao.outras_empresas);
  if (outra_empresa != 0) share_selection += " and R.CodigoOutEmp = " + std::to_string(outra_empresa);
  // A selection of service takers posts only their shares.
  const bool shares_only = !share_selection.empty();
  // A selection of service takers forces the split even when `ratear` is off, since their shares
  // could not be told apart otherwise.
  AddEmployeeLines(run, params, employees, share_selection, ratear || shares_only, shares_only, lines);

  // The filter works on the establishment with its default applied, so choosing establishment 1
  // also finds payments that name none. The payment queries read no cost centre; when one is
  // selected for payments, "and 0" makes the condition false and no payment is found.
  std::string payments = FilterInterval(kPaymentEstab, estabs) +
                         FilterInterval("P.CodigoLocalCtb", configuracao.locais_pgto) +
                         (IsBlank(configuracao.centros_custo_pgto) ? "" : " and 0");
  if (estab != 0) payments += Format(" and %s = %d", kPaymentEstab, estab);
  // The condition on the worker's code is added only to this call, as the bills have no such
  // column.
  if (posts_payments && configuracao.listar_terceiros) {
    AddWorkerPayments(run, params, payments + FilterInterval("P.CodigoTerc", configuracao.terceiros_pgto), lines);
  }
  if (posts_payments && configuracao.listar_outras_empresas) {
    AddCompanyBills(run, params, payments + FilterInterval("P.CodigoOutEmp", configuracao.outras_empresas_pgto), lines);
  }
  // The keys wait until here because they need codes that are set only after LineOf. At full
  // detail they are final; otherwise Summarise builds them anew.
  for (TLctCtb& line : lines) line.chave = KeyOf(line);
  Summarise(lines, detalhe);
  return postings;
}
