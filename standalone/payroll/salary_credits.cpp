#include "host/payrollpacklib/salary_credits.h"

#include <algorithm>
#include <compare>
#include <functional>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr int kNetPay = 5020;
constexpr int kComplementaryPayroll = 7;  // PeriodoCalculo.CodigoTipoCalc

// A vacation receipt `R` whose pay is its own: the first receipt, or one after it that pays the third apart, which the
// first did not pay. A later instalment of a receipt that paid the third is a share of the first.
constexpr char kReceiptPaidApart[] = R"((R.SeqReciboFerias = 1 or exists (
      select 1 from ReciboFerias Primeiro where Primeiro.CodigoEmpresa = R.CodigoEmpresa
        and Primeiro.CodigoFuncContr = R.CodigoFuncContr and Primeiro.DataInicial = R.DataInicial
        and Primeiro.DataInicialFerias = R.DataInicialFerias and Primeiro.SeqReciboFerias = 1
        and Primeiro.PagaUmTerco = 0)))";
// A termination `R` paid by itself: not a supplement that a complementary payroll of its period carries, which pays it.
constexpr char kTerminationPaidApart[] = R"(not (R.Complementar > 1 and exists (
      select 1 from PeriodoCalculo Folha join CalculoEvento Liquido on Liquido.CodigoEmpresa = Folha.CodigoEmpresa
        and Liquido.CodigoPerCalculo = Folha.CodigoPerCalculo
      where Folha.CodigoEmpresa = R.CodigoEmpresa and Folha.CodigoPerCalculo = R.CodigoPerCalculo
        and Folha.CodigoTipoCalc = :pComplementar and Liquido.CodigoFuncContr = R.CodigoFuncContr
        and Liquido.CodigoEvento = :pLiquido)))";

// The net pay of the employees' calculations, by kind, with the day on which their workplace is read and the day on
// which a vacation or a termination is paid, which its credit takes (a payroll's credit is on the day asked for). A
// vacation's instalments after the first receipt are shares of it; a third paid apart is pay of its own. A
// termination's supplement that a complementary payroll of its period carries is paid by that payroll, and credited
// with it.
constexpr char kEmployeePay[] = R"(
with Pay(Kind, CodigoEmpresa, CodigoFuncContr, Dia, Credito, Valor) as (
  select 'F', C.CodigoEmpresa, C.CodigoFuncContr, P.DataFinalFolha, null, C.ValorEvento
  from CalculoEvento C join PeriodoCalculo P on P.CodigoEmpresa = C.CodigoEmpresa
    and P.CodigoPerCalculo = C.CodigoPerCalculo
  where :pFolha = 1 and C.CodigoEmpresa = :pEmpresa and C.CodigoPerCalculo = :pPeriodo and C.CodigoEvento = :pLiquido
  union all
  select 'V', R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgto, R.DataPgto, E.ValorEvento
  from ReciboFerias R join FeriasEvento E on E.CodigoEmpresa = R.CodigoEmpresa
    and E.CodigoFuncContr = R.CodigoFuncContr and E.DataInicial = R.DataInicial
    and E.DataInicialFerias = R.DataInicialFerias and E.SeqReciboFerias = R.SeqReciboFerias
  where :pFerias = 1 and R.CodigoEmpresa = :pEmpresa and R.DataPgto between :pInicio and :pFim
    and E.CodigoEvento = :pLiquido
    and %s
  union all
  select 'R', R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgtoResc, R.DataPgtoResc, E.ValorEvento
  from Rescisao R join RescisaoEvento E on E.CodigoEmpresa = R.CodigoEmpresa
    and E.CodigoFuncContr = R.CodigoFuncContr and E.Complementar = R.Complementar
  where :pRescisao = 1 and R.CodigoEmpresa = :pEmpresa and R.DataPgtoResc between :pInicio and :pFim
    and E.CodigoEvento = :pLiquido
    and %s)
select Pay.Kind, Pay.CodigoEmpresa, Pay.CodigoFuncContr as Codigo, Pay.Credito, Pay.Valor, K.NomeFunc as Nome,
  K.CPFFunc as CPF,
  K.CodigoBanco, K.NumeroAgencia, A.DigitoAgencia, K.NumeroConta, K.DigitoConta, L.CodigoEstab, L.ClassifOrgan
from Pay
join VContrato K on K.CodigoEmpresa = Pay.CodigoEmpresa and K.CodigoFuncContr = Pay.CodigoFuncContr
join FuncLocal L on L.CodigoEmpresa = Pay.CodigoEmpresa and L.CodigoFuncContr = Pay.CodigoFuncContr
  and L.DataTransf = (select max(DataTransf) from FuncLocal
                      where CodigoEmpresa = Pay.CodigoEmpresa and CodigoFuncContr = Pay.CodigoFuncContr
                        and DataTransf <= max(coalesce(Pay.Dia, K.DataAdm), K.DataAdm))
left join Agencia A on A.CodigoBanco = K.CodigoBanco and A.NumeroAgencia = K.NumeroAgencia
where K.ModoPgto = 3 and Pay.Valor > 0 %s
order by Pay.CodigoFuncContr, Pay.Kind)";

// The union and the service takers of a contract (`who`, the alias of a row with CodigoEmpresa and CodigoFuncContr)
// on a day.
constexpr char kUnionOnThatDay[] = R"(
(select S.CodigoSind from FuncSindicato S where S.CodigoEmpresa = %s.CodigoEmpresa
   and S.CodigoFuncContr = %s.CodigoFuncContr and S.DataInicial <= %s order by S.DataInicial desc limit 1))";
constexpr char kServiceTakersOnThatDay[] = R"(
exists (select 1 from FuncOutraEmp O where O.CodigoEmpresa = %s.CodigoEmpresa
          and O.CodigoFuncContr = %s.CodigoFuncContr and O.DataInicial <= %s
          and (O.DataFinal is null or O.DataFinal >= %s) %s))";

// The alimony that each kind of pay chosen withheld, to each beneficiary paid by deposit: the period's (though the
// month's pay and an intermittent call's 13th salary discount it on lines of their own), on the day of the payroll's
// credits; a vacation's and a termination's, on the day on which it is paid, of the receipts and the terminations that
// the net pay takes. One credit for each beneficiary, kind and day.
constexpr char kAlimony[] = R"(
with Withheld(Kind, CodigoEmpresa, CodigoFuncContr, CodigoBenef, Dia, Credito, Valor) as (
  select 'F', C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoBenef, P.DataFinalFolha, null, C.ValorPensao
  from CalculoPensao C join PeriodoCalculo P on P.CodigoEmpresa = C.CodigoEmpresa
    and P.CodigoPerCalculo = C.CodigoPerCalculo
  where :pFolha = 1 and C.CodigoEmpresa = :pEmpresa and C.CodigoPerCalculo = :pPeriodo
    and C.DataInicialFerias is null
  union all
  select 'V', C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoBenef, R.DataPgto, R.DataPgto, C.ValorPensao
  from CalculoPensao C join ReciboFerias R on R.CodigoEmpresa = C.CodigoEmpresa
    and R.CodigoFuncContr = C.CodigoFuncContr and R.DataInicialFerias = C.DataInicialFerias
    and R.SeqReciboFerias = coalesce(C.SeqReciboFerias, 1)
  where :pFerias = 1 and C.CodigoEmpresa = :pEmpresa and coalesce(C.CodigoPerCalculo, 0) = 0
    and R.DataPgto between :pInicio and :pFim
    and %s
  union all
  select 'R', C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoBenef, R.DataPgtoResc, R.DataPgtoResc, C.ValorPensao
  from CalculoPensao C join Rescisao R on R.CodigoEmpresa = C.CodigoEmpresa
    and R.CodigoFuncContr = C.CodigoFuncContr and R.Complementar = C.Complementar
  where :pRescisao = 1 and C.CodigoEmpresa = :pEmpresa and coalesce(C.CodigoPerCalculo, 0) = 0
    and C.DataInicialFerias is null and R.DataPgtoResc between :pInicio and :pFim
    and %s)
select 'P' as Kind, W.Kind as Origem, W.CodigoEmpresa, W.CodigoBenef as Codigo, W.Credito,
  round(sum(W.Valor), 2) as Valor, B.NomeBenef as Nome, B.CPFBenef as CPF, B.CodigoBanco, B.NumeroAgencia,
  A.DigitoAgencia, B.NumeroConta, B.DigitoConta, L.CodigoEstab, L.ClassifOrgan, W.CodigoFuncContr
from Withheld W
join PensaoJud B on B.CodigoEmpresa = W.CodigoEmpresa and B.CodigoFuncContr = W.CodigoFuncContr
  and B.CodigoBenef = W.CodigoBenef
join FuncContrato K on K.CodigoEmpresa = W.CodigoEmpresa and K.CodigoFuncContr = W.CodigoFuncContr
join FuncLocal L on L.CodigoEmpresa = W.CodigoEmpresa and L.CodigoFuncContr = W.CodigoFuncContr
  and L.DataTransf = (select max(DataTransf) from FuncLocal
                      where CodigoEmpresa = W.CodigoEmpresa and CodigoFuncContr = W.CodigoFuncContr
                        and DataTransf <= W.Dia)
left join Agencia A on A.CodigoBanco = B.CodigoBanco and A.NumeroAgencia = B.NumeroAgencia
where B.ModoPgto = 3 and W.Valor > 0 %s
group by W.Kind, W.CodigoFuncContr, W.CodigoBenef, W.Credito
order by W.CodigoFuncContr, W.CodigoBenef, W.Kind, W.Credito)";

// What a self-employed worker is paid: the gross less what was withheld, credited on the day of the payment.
constexpr char kSelfEmployed[] = R"(
select 'A' as Kind, P.CodigoEmpresa, P.CodigoTerc as Codigo, P.DataPgto as Credito,
  P.ValorBruto - P.IRRetido - P.ContribTerc - P.ValorISS - P.PensaoJud - P.OutrosDesc
    - iif(P.GPSOrigem in (1, 5), 0, coalesce((
        select total(S.Valor) - total(S.ValorRetido) from TerceiroPgtoServico S
        where S.CodigoEmpresa = P.CodigoEmpresa and S.CodigoTerc = P.CodigoTerc and S.Compet = P.Compet
          and S.Seq = P.Seq and S.CodigoServico in (9050, 9054, 9055, 9056, 9064, 9065)), 0)) as Valor,
  T.NomeTerc as Nome, T.CPFTerc as CPF, T.CodigoBanco, T.NumeroAgencia, A.DigitoAgencia, T.NumeroConta,
  T.DigitoConta, P.CodigoEstab, P.ClassifOrgan, P.Seq
from VTerceiroPgto P
join Terceiro T on T.CodigoTerc = P.CodigoTerc
left join Agencia A on A.CodigoBanco = T.CodigoBanco and A.NumeroAgencia = T.NumeroAgencia
where P.CodigoEmpresa = :pEmpresa and P.DataPgto between :pInicio and :pFim and T.CodigoBanco is not null %s
order by P.CodigoTerc, P.Compet, P.Seq)";

bool Chosen(const std::string& kinds, int kind) { return BitLigado(kinds, kind); }

// The conditions that every kind shares: workplace, account kind and bank.
std::string WorkplaceAndAccount(const TParametrosGerarSalario& in, const char* estab, const char* unit,
                                const char* bank, const char* branch, const char* account_kind) {
  std::string where;
  if (in.estab > 0) where += FilterInterval(estab, IntToStr(in.estab));
  where += FilterInterval(estab, in.estabs);
  where += FilterInterval(unit, in.organs, ValueKind::Text);
  where += FilterInterval(std::string("coalesce(") + account_kind + ", 1)", in.tipo_conta);
  const std::string ignored = FilterInterval(bank, in.ignora_banco, ValueKind::Number, Conjunction::None);
  if (!ignored.empty()) where += std::string(" and not coalesce(") + ignored + ", 0)";
  if (in.qual_banco > 0) where += FilterInterval(bank, IntToStr(in.qual_banco));
  if (in.agencia_func > 0) where += FilterInterval(branch, IntToStr(in.agencia_func));
  if (in.tipo_operacao == kCreditoNoBancoPagador) where += std::string(" and ") + bank + " = " + IntToStr(in.banco);
  if (in.tipo_operacao == kCreditoEmOutrosBancos) where += std::string(" and ") + bank + " <> " + IntToStr(in.banco);
  return where;
}

// The contracts, their kinds, and the union and service takers of the contract of `who` on `day`.
std::string EmployeeConditions(const TParametrosGerarSalario& in, const std::string& who, const std::string& day) {
  std::string where = FilterInterval(who + ".CodigoFuncContr", in.funcionarios);
  where += FilterInterval("K.CodigoTipoContr", in.tipos_contrato);
  where += FilterInterval(Format(kUnionOnThatDay, who, who, day), in.sindicatos);
  const std::string takers = FilterInterval("O.CodigoOutEmp", in.outras_empresas);
  if (!takers.empty()) where += " and " + Format(kServiceTakersOnThatDay, who, who, day, day, takers);
  return where;
}

std::int64_t Digits(const std::string& text) {
  std::int64_t value = 0;
  for (const char character : text) {
    if (character >= '0' && character <= '9') value = value * 10 + (character - '0');
  }
  return value;
}

void AddCredits(TArqSal& file, TDataSet rows, const TParametrosGerarSalario& in) {
  for (auto& row : rows.Rows()) {
    const double net = row["Valor"].AsFloat();
    if (net <= 0 || (in.liquido_de >= 0 && net < in.liquido_de) || (in.liquido_ate >= 0 && net > in.liquido_ate)) {
      continue;
    }
    TRegE credit;
    const std::string kind = row["Kind"].AsString();
    credit.codigo_empresa = row["CodigoEmpresa"].AsInteger();
    credit.codigo = row["Codigo"].AsInteger();
    credit.identificacao = kind + PreencherEsquerda(IntToStr(credit.codigo_empresa), 4, '0') + "-";
    // Beneficiaries are numbered within their employee's contract, which tells apart those of one number.
    if (kind == "P") credit.identificacao += PreencherEsquerda(row["CodigoFuncContr"].AsString(), 8, '0') + "-";
    credit.identificacao += PreencherEsquerda(IntToStr(credit.codigo), 8, '0');
    // A vacation's or a termination's alimony is a credit apart from the period's, with the kind of pay after it.
    if (kind == "P" && row["Origem"].AsString() != "F") credit.identificacao += "-" + row["Origem"].AsString();
    credit.numero_agencia = row["NumeroAgencia"].AsInteger();
    credit.digito_agencia = row["DigitoAgencia"].AsString();
    credit.numero_conta = row["NumeroConta"].AsString();
    credit.digito_conta = row["DigitoConta"].AsString();
    credit.nome = row["Nome"].AsString();
    credit.data_credito = row["Credito"].IsNull() ? in.data_pgto : row["Credito"].AsDateTime();
    credit.valor = net;
    credit.codigo_banco = row["CodigoBanco"].AsInteger();
    credit.cpf = Digits(row["CPF"].AsString());
    credit.codigo_estab = row["CodigoEstab"].AsInteger();
    credit.classif_organ = row["ClassifOrgan"].AsString();
    file.Credits().push_back(std::move(credit));
  }
}

// The paying account, with the payer's name and registration and the bank's agreement code.
constexpr char kOwnAccount[] = R"(
select A.DigitoConta, A.CodigoConvenio, E.NomeEmpresa as Pagador,
  (select InscrFederal from Estab where CodigoEmpresa = E.CodigoEmpresa order by CodigoEstab limit 1) as Inscricao
from Empresa E
left join ContaBancoEmpresa A on A.CodigoEmpresa = E.CodigoEmpresa and A.CodigoBanco = :pBanco
  and A.NumeroAgencia = :pAgencia and A.NumeroConta = :pConta
where E.CodigoEmpresa = :pEmpresa)";
constexpr char kOtherCompanyAccount[] = R"(
select A.DigitoConta, null as CodigoConvenio, O.NomeOutEmp as Pagador, O.InscrFederal as Inscricao
from OutraEmpresa O
left join OutraEmpresaAgenciaBanco A on A.CodigoEmpresa = :pEmpresa and A.CodigoOutEmp = O.CodigoOutEmp
  and A.CodigoBanco = :pBanco and A.NumeroAgencia = :pAgencia and A.NumeroConta = :pConta
where O.CodigoOutEmp = :pOutra)";

void ReadPayingAccount(TArqSal& file, const TParametrosGerarSalario& in) {
  file.codigo_banco = in.banco;
  file.nome_banco = PegarValorCampo("Banco", "NomeBanco", "CodigoBanco = :pBanco", {in.banco}).AsString();
  file.numero_agencia = in.agencia;
  file.digito_agencia = PegarValorCampo("Agencia", "DigitoAgencia",
                                        "CodigoBanco = :pBanco and NumeroAgencia = :pAgencia", {in.banco, in.agencia})
                            .AsString();
  file.numero_conta = in.conta;
  const TParams key{{"pEmpresa", in.empresa},
                    {"pOutra", in.outra_empresa_pagadora},
                    {"pBanco", in.banco},
                    {"pAgencia", in.agencia},
                    {"pConta", in.conta}};
  TDataSet account = ExecutarSQL(in.outra_empresa_pagadora > 0 ? kOtherCompanyAccount : kOwnAccount, key);
  file.digito_conta = account["DigitoConta"].AsString();
  file.texto = account["Pagador"].AsString();
  if (!account["Inscricao"].AsString().empty()) file.texto += " - CNPJ " + account["Inscricao"].AsString();
  if (!account["CodigoConvenio"].AsString().empty()) {
    file.texto += " - Convênio " + account["CodigoConvenio"].AsString();
  }
}

// Account numbers by their digits, longer ones after; any other text after them, as text.
std::weak_ordering CompareAccounts(const std::string& a, const std::string& b) {
  const auto numeric = [](const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (numeric(a) && numeric(b)) {
    const std::string x = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string y = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    if (x.size() != y.size()) return x.size() <=> y.size();
    return x <=> y;
  }
  return CompareText(a, b) <=> 0;
}

std::weak_ordering CompareBy(TColunaOrdemCredito column, const TRegE& a, const TRegE& b) {
  switch (column) {
    case TColunaOrdemCredito::kIdentificacao: return a.identificacao <=> b.identificacao;
    case TColunaOrdemCredito::kDigitoConta: return CompareText(a.digito_conta, b.digito_conta) <=> 0;
    case TColunaOrdemCredito::kConta: return CompareAccounts(a.numero_conta, b.numero_conta);
    case TColunaOrdemCredito::kAgencia: return a.numero_agencia <=> b.numero_agencia;
    case TColunaOrdemCredito::kDigitoAgencia: return CompareText(a.digito_agencia, b.digito_agencia) <=> 0;
    case TColunaOrdemCredito::kBanco: return a.codigo_banco <=> b.codigo_banco;
    case TColunaOrdemCredito::kData: return std::weak_order(a.data_credito.Days(), b.data_credito.Days());
    case TColunaOrdemCredito::kNome: return NameOrder(a.nome) <=> NameOrder(b.nome);
    case TColunaOrdemCredito::kCpf: return a.cpf <=> b.cpf;
    case TColunaOrdemCredito::kValor: return std::weak_order(a.valor, b.valor);
    case TColunaOrdemCredito::kEmpresa: return a.codigo_empresa <=> b.codigo_empresa;
    case TColunaOrdemCredito::kCodigo: return a.codigo <=> b.codigo;
    case TColunaOrdemCredito::kEstab: return a.codigo_estab <=> b.codigo_estab;
    case TColunaOrdemCredito::kOrganograma: return CompareText(a.classif_organ, b.classif_organ) <=> 0;
  }
  return std::weak_ordering::equivalent;
}

}  // namespace

void OrdenarCreditos(std::vector<TRegE>& credits, const std::string& ordem) {
  std::vector<TColunaOrdemCredito> columns;
  for (const std::string& item : StrToStrArray(ordem, ",")) {
    const int number = StrToIntDef(Trim(item), 0);
    if (number >= static_cast<int>(TColunaOrdemCredito::kIdentificacao) &&
        number <= static_cast<int>(TColunaOrdemCredito::kOrganograma)) {
      columns.push_back(static_cast<TColunaOrdemCredito>(number));
    }
  }
  if (columns.empty()) return;
  std::ranges::stable_sort(credits, [&columns](const TRegE& a, const TRegE& b) {
    for (const TColunaOrdemCredito column : columns) {
      const std::weak_ordering order = CompareBy(column, a, b);
      if (order != 0) return order < 0;
    }
    return false;
  });
}

std::unique_ptr<TArqSal> TpyxOGerarSalario::GerarDados() const {
  const TParametrosGerarSalario& in = parametros;
  if (!PegarTemRegistro("Empresa", "CodigoEmpresa = :pEmpresa", {in.empresa})) {
    throw Exception("A empresa " + IntToStr(in.empresa) + " não está cadastrada.");
  }
  auto file = std::make_unique<TArqSal>();
  ReadPayingAccount(*file, in);
  const TParams values{{"pEmpresa", in.empresa},
                       {"pPeriodo", in.periodo},
                       {"pInicio", in.data_inicial},
                       {"pFim", in.data_final},
                       {"pLiquido", kNetPay},
                       {"pComplementar", kComplementaryPayroll},
                       {"pFolha", Chosen(in.gerar_valor, 1) ? 1 : 0},
                       {"pFerias", Chosen(in.gerar_valor, 2) ? 1 : 0},
                       {"pRescisao", Chosen(in.gerar_valor, 3) ? 1 : 0}};

  const bool employees = Chosen(in.gerar_valor, 1) || Chosen(in.gerar_valor, 2) || Chosen(in.gerar_valor, 3);
  if (employees) {
    const std::string where =
        WorkplaceAndAccount(in, "L.CodigoEstab", "L.ClassifOrgan", "K.CodigoBanco", "K.NumeroAgencia", "K.TipoConta") +
        EmployeeConditions(in, "Pay", "Pay.Dia");
    AddCredits(*file, ExecutarSQL(Format(kEmployeePay, kReceiptPaidApart, kTerminationPaidApart, where), values), in);
  }
  if (in.pensao_jud && employees) {
    // A beneficiary is chosen by the employee who pays the alimony.
    const std::string where =
        WorkplaceAndAccount(in, "L.CodigoEstab", "L.ClassifOrgan", "B.CodigoBanco", "B.NumeroAgencia", "1") +
        EmployeeConditions(in, "W", "W.Dia");
    AddCredits(*file, ExecutarSQL(Format(kAlimony, kReceiptPaidApart, kTerminationPaidApart, where), values), in);
  }
  if (Chosen(in.gerar_valor, 4)) {
    std::string where =
        WorkplaceAndAccount(in, "P.CodigoEstab", "P.ClassifOrgan", "T.CodigoBanco", "T.NumeroAgencia", "T.TipoConta");
    where += FilterInterval("P.CodigoTerc", in.terceiros);
    where += FilterInterval("P.Seq", in.rpas);
    where += FilterInterval("P.CodigoOutEmp", in.outras_empresas);
    where += FilterInterval("T.CodigoTipoContr", in.tipos_contrato);
    AddCredits(*file, ExecutarSQL(Format(kSelfEmployed, where), values), in);
  }
  OrdenarCreditos(file->Credits(), in.ordem);
  return file;
}
