/*
 * Opens two result sets over the same companies, contracts and periods: the payslips, one row for
 * each employee and taker, and the shares, the part of each event that a taker bears. The payslip
 * rows are the cursor. The caller moves them, and FindEmployee and KeepShare take their keys from
 * whichever row is current. So for each row the employee is found first and the events are cut
 * down afterwards.
 */
#include "reports/payslips/rptPayslip/allocations.h"

#include "reports/payslips/rptPayslip/separators.h"

namespace payslip {
namespace {

// Fills the first slot of both statements and gives them the alias PC, which the conditions from
// Selected name. The join needs the company as well as the period code, since the same code may
// stand for another period elsewhere.
constexpr char kPeriodsJoin[] = R"(
  join VPeriodoDaFolha PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo)";

// The distinct folds the event rows into one row for each taker, and the left join keeps events
// without a taker as a row of nulls. An employee with three events shared between takers 7 and 9
// and two borne by nobody gives three rows: 7, 9 and null. FuncLocal is read as of the period's
// last day, through the latest transfer up to then.
constexpr char kPayslipsSql[] = R"(
  select distinct C.CodigoPerCalculo, C.CodigoEmpresa, C.CodigoFuncContr, CR.CodigoOutEmp, OE.NomeOutEmp, FC.Chapeira,
    FP.NomeImpresso, FL.ClassifOrgan, FL.CodigoEstab,
    E.NomeEmpresa,
    (select cast(sum(I.ValorFGTSNorm + I.ValorFGTS13) as numeric(16, 2)) from ImpostoCalculo I
     where I.CodigoEmpresa = C.CodigoEmpresa and I.CodigoFuncContr = C.CodigoFuncContr
       and I.CodigoPerCalculo = C.CodigoPerCalculo and I.CodigoOutEmp = CR.CodigoOutEmp
       and I.ComProcesso = '1') as ValorFGTS
  from CalculoEvento C %s
  join Empresa E on E.CodigoEmpresa = C.CodigoEmpresa
  join FuncContrato FC on FC.CodigoEmpresa = C.CodigoEmpresa and FC.CodigoFuncContr = C.CodigoFuncContr
  join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
  join FuncLocal FL on FL.CodigoEmpresa = C.CodigoEmpresa and FL.CodigoFuncContr = C.CodigoFuncContr
    and FL.DataTransf = (select max(H.DataTransf) from FuncLocal H
                         where H.CodigoEmpresa = C.CodigoEmpresa and H.CodigoFuncContr = C.CodigoFuncContr
                           and H.DataTransf <= PC.DataFinalFolha)
  left join CalculoRateio CR on CR.CodigoEmpresa = C.CodigoEmpresa and CR.CodigoFuncContr = C.CodigoFuncContr
    and CR.CodigoPerCalculo = C.CodigoPerCalculo and CR.CodigoEvento = C.CodigoEvento and CR.CodigoOutEmp is not null
  left join OutraEmpresa OE on OE.CodigoOutEmp = CR.CodigoOutEmp
  where C.ValorEvento > 0 %s
  order by %s)";

// The first five columns are the key that KeepShare looks up, in the same order as the sort:
// period, company, contract, taker, event. Change the key and the order together.
constexpr char kSharesSql[] = R"(
  select C.CodigoPerCalculo, C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoOutEmp, C.CodigoEvento, C.BaseEvento,
    C.ReferEvento, C.ValorEvento
  from CalculoRateio C %s
  where C.ValorEvento > 0 and C.CodigoOutEmp is not null %s
  order by 1, 2, 3, 4, 5)";

// By pOrdemRateio, from 1.
constexpr std::array kTakerOrders = {"by_name(OE.NomeOutEmp)", "CR.CodigoOutEmp", "C.CodigoEmpresa,CR.CodigoOutEmp",
                                     "FL.CodigoEstab,CR.CodigoOutEmp", "by_name(E.NomeEmpresa),by_name(OE.NomeOutEmp)"};

// By oStep_1, from 0.
constexpr std::array kEmployeeOrders = {
    "C.CodigoPerCalculo, C.CodigoEmpresa, C.CodigoFuncContr",
    "C.CodigoPerCalculo, C.CodigoEmpresa, by_name(NomeImpresso)",
    "C.CodigoPerCalculo, C.CodigoEmpresa, FC.Chapeira, C.CodigoFuncContr",
    "by_name(E.NomeEmpresa), C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr",
    "by_name(E.NomeEmpresa), C.CodigoEmpresa, C.CodigoPerCalculo, by_name(NomeImpresso)",
    "by_name(E.NomeEmpresa), C.CodigoEmpresa, C.CodigoPerCalculo, FC.Chapeira, C.CodigoFuncContr",
    "C.CodigoPerCalculo, C.CodigoEmpresa, FL.CodigoEstab, C.CodigoFuncContr",
    "C.CodigoPerCalculo, C.CodigoEmpresa, FL.CodigoEstab, by_name(NomeImpresso)",
    "C.CodigoPerCalculo, C.CodigoEmpresa, FL.ClassifOrgan, C.CodigoFuncContr",
    "C.CodigoPerCalculo, C.CodigoEmpresa, FL.ClassifOrgan, by_name(NomeImpresso)",
};

// The taker's order comes first, so the employee's order only sorts within it. With pOrdemRateio 2
// and oStep_1 0 the result is "CR.CodigoOutEmp, C.CodigoPerCalculo, C.CodigoEmpresa,
// C.CodigoFuncContr".
std::string Order(const TkevPrismParam& params) {
  const int takers = IntegerOption(params, "pOrdemRateio", 1);
  const int employees = IntegerOption(params, "oStep_1", 0);
  // Both numbers index arrays that do not check their bounds, so 1 to 5 and 0 to 9 pass and
  // anything else raises.
  if (takers < 1 || takers > std::ssize(kTakerOrders) || employees < 0 || employees >= std::ssize(kEmployeeOrders)) {
    throw Exception("Ordem inválida para a quebra por obra/tomador.");
  }
  return Format("%s, %s", kTakerOrders[takers - 1], kEmployeeOrders[employees]);
}

// Read from the parameters as they stand, which a separator print has narrowed.
std::string Selected(const TkevPrismParam& params) {
  // The conditions add up, so a row must pass both company filters. The two on PC rely on
  // kPeriodsJoin being in the statement.
  return FilterInterval("C.CodigoEmpresa", Selection::Of(params).companies) +
         FilterInterval("C.CodigoEmpresa", params.GetValues("pCodigoEmpresa")) +
         FilterInterval("C.CodigoFuncContr", params.GetValues("pCodigoFuncContr")) +
         FilterInterval("PC.EmpresaAtiva", params.GetValues("pEmpresaAtiva")) +
         FilterInterval("PC.PerCalculoAtivo", params.GetValues("pCodigoPerCalculo"));
}

}  // namespace

// Both statements get the same conditions, so the shares cover the same contracts and periods as
// the payslips. An invalid order raises before either statement runs.
Allocations::Allocations(const TkevPrismParam& params) {
  const std::string selected = Selected(params);
  payslips_ = ExecutarSQL(Format(kPayslipsSql, kPeriodsJoin, selected, Order(params)));
  shares_ = ExecutarSQL(Format(kSharesSql, kPeriodsJoin, selected));
}

// Needs the index that Run::Print sets on the main dataset, with its fields in the order of this
// key. In test mode it neither moves `employees` nor raises.
void Allocations::FindEmployee(TDataSet& employees) const {
  if (ModoTeste()) return;
  if (!employees.FindKey({payslips_["CodigoPerCalculo"], payslips_["CodigoEmpresa"], payslips_["CodigoFuncContr"]})) {
    throw Exception(
        "O relatório apresentou um problema não esperado, há uma inconsistência com os rateios. Entre em contato com o "
        "suporte.");
  }
}

// Needs a current row with a taker. If an event of 1000.00 is split into 600.00 for taker 7 and
// 400.00 for taker 9, the payslip of 7 gets 600.00, with base and reference from the same share.
// An event without a share for this taker is dropped, and the rest keep their order.
void Allocations::KeepShare(Events& events) {
  Events kept;
  for (Event& event : events) {
    if (!shares_.FindKey({payslips_["CodigoPerCalculo"], payslips_["CodigoEmpresa"], payslips_["CodigoFuncContr"],
                          payslips_["CodigoOutEmp"], event.code})) {
      continue;
    }
    event.value = shares_["ValorEvento"].AsFloat();
    event.base = shares_["BaseEvento"].AsFloat();
    event.reference = shares_["ReferEvento"].AsFloat();
    kept.push_back(std::move(event));
  }
  events = std::move(kept);
}

}  // namespace payslip
