/*
 * Fetches per-employee side figures in bulk and then answers from memory. The four lookups share
 * one pattern: a map of flags tells whether a company's batch for the period or month has been
 * requested, the first request runs the statement for the whole company and files its rows by
 * contract, and each request ends with a search for the row's own contract. Nothing clears the
 * maps, so a figure stays as first read for the life of the object. The templates in the header
 * copy or add these results into a listing's numbered slots.
 */
#include "reports/event-listings/event-calculation/side_figures.h"

#include "host/baselib/sql.h"

namespace {

// InssOf returns a reference, so its empty answer has to be an object that outlives the call; a
// temporary vector would leave the caller's loop reading freed memory.
const std::vector<InssSums> kNoInss;

// Hands over each row with its contract number, taken from LoteCodigoFuncContr. Every result
// passed in must therefore carry that column, besides those the callback reads.
template <class Each>
void ForEachContract(TDataSet rows, Each each) {
  for (auto& row : rows.Rows()) each(row["LoteCodigoFuncContr"].AsInteger(), row);
}

}  // namespace

Provisions SideFigures::ProvisionsOf(const TDataSet& row) {
  const int company = row["CodigoEmpresa"].AsInteger();
  const TDateTime month = row["Compet"].AsDateTime();
  const std::string month_key = DateToStr(month);
  // Indexing a flag that is not there yet creates it as false, so a new pair of company and month
  // falls into the reading branch. The flag is kept apart from the figures so that a month without
  // any provision is remembered as read too.
  if (!provisions_read_[{company, month_key}]) {
    provisions_read_[{company, month_key}] = true;
    const TParams params{{"pCompet", month}};
    ForEachContract(ExecutarSQLContratos("Provisao1304", std::to_string(company), "", params),
                    [&](int contract, const TDataSet& found) {
                      // Both statements write to the same entry, each its own four fields. The
                      // entry starts with zeros, so a contract found by only one of them keeps 0
                      // in the other half. Values are assigned, not summed: the statements are
                      // expected to give one row for each contract.
                      Provisions& figures = provisions_[{company, month_key, contract}];
                      figures.thirteenth = found["Sum_Provisao_Mes_13"].AsFloat();
                      figures.thirteenth_inss = found["Sum_INSS_13"].AsFloat();
                      figures.thirteenth_fgts = found["Sum_FGTS_13"].AsFloat();
                      figures.thirteenth_pis = found["Sum_PIS_13"].AsFloat();
                    });
    ForEachContract(ExecutarSQLContratos("ProvisaoFerias03", std::to_string(company), "", params),
                    [&](int contract, const TDataSet& found) {
                      Provisions& figures = provisions_[{company, month_key, contract}];
                      figures.vacation = found["Sum_Provisao_Mes"].AsFloat();
                      figures.vacation_inss = found["Sum_INSS"].AsFloat();
                      figures.vacation_fgts = found["Sum_FGTS"].AsFloat();
                      figures.vacation_pis = found["Sum_PIS"].AsFloat();
                    });
  }
  // Searching with find, not by index, leaves no empty entry behind for a contract without
  // provisions; the caller gets eight zeros.
  const auto found = provisions_.find({company, month_key, row["CodigoFuncContr"].AsInteger()});
  return found == provisions_.end() ? Provisions{} : found->second;
}

// The period serves as text in the key and as an integer in the statement's parameter. The
// returned reference stays good while other companies or periods are read, because a std::map does
// not move its elements when it grows.
const std::vector<InssSums>& SideFigures::InssOf(const TDataSet& row) {
  const int company = row["CodigoEmpresa"].AsInteger();
  const std::string period = row["CodigoPerCalculo"].AsString();
  if (!inss_read_[{company, period}]) {
    inss_read_[{company, period}] = true;
    ForEachContract(ExecutarSQLContratos("ImpostoCalculo13", std::to_string(company), "",
                                         TParams{{"pCodigoPerCalculo", row["CodigoPerCalculo"].AsInteger()}}),
                    [&](int contract, const TDataSet& found) {
                      const std::string type = found["tcTipoContr"].AsString();
                      // Rows are appended because a contract may have several, one for each
                      // contract type. AddInss then sums them, choosing the pay slot by
                      // directors_pay: a row of type "01" with a base of 1000 and one of type "04"
                      // with 500 put 1000 in slot 30 and 500 in slot 31. The type is compared as
                      // text, so its leading zero counts.
                      inss_[{company, period, contract}].push_back({
                          .insured = found["sumValorSegurado"].AsFloat(),
                          .employer = found["sumicINSSParteEmp"].AsFloat(),
                          .financial = found["sumicINSSEntFinanc"].AsFloat(),
                          .accident = found["sumicINSSParteSat"].AsFloat(),
                          .directors = found["sumicINSSDirAuton"].AsFloat(),
                          .accident_extra = found["sumicAcresSAT"].AsFloat(),
                          .other_entities = found["sumINSSParteTerc"].AsFloat(),
                          .deductions = found["sumValorDeducao"].AsFloat(),
                          .pay = found["sumBaseINSS_INSS13"].AsFloat(),
                          .exemption = found["sumIsencaoFilantropica"].AsFloat(),
                          .fap = found["sumicINSSAcresFAP"].AsFloat(),
                          .directors_pay = type == "04" || type == "08",
                      });
                    });
  }
  const auto found = inss_.find({company, period, row["CodigoFuncContr"].AsInteger()});
  return found == inss_.end() ? kNoInss : found->second;
}

namespace {

// The lines that a listing prints: below 4999, with a value or of a structure that prints without one.
constexpr char kPrintableLinesSql[] = R"(
select count(C.CodigoEvento) as Linhas
from CalculoEvento C
join Evento E on E.CodigoEvento = C.CodigoEvento
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr
  and C.CodigoPerCalculo = :pCodigoPerCalculo and C.CodigoEvento < 4999
  and (C.ValorEvento > 0 or E.CodigoEstrut in ('07.01.01', '07.01.02', '07.02.01', '07.02.02'))
group by C.CodigoEmpresa, C.CodigoFuncContr)";

}  // namespace

// The four structure codes in the statement repeat the list in PrintsWithoutValue, so a change to
// one has to be made in the other. A contract with no matching line yields no group and hence no
// row; the final search turns that into 0.
int SideFigures::PrintableLines(const TDataSet& row) {
  const int company = row["CodigoEmpresa"].AsInteger();
  const std::string period = row["CodigoPerCalculo"].AsString();
  if (!printable_read_[{company, period}]) {
    printable_read_[{company, period}] = true;
    ForEachContract(ExecutarSQLContratos(kPrintableLinesSql, std::to_string(company), "",
                                         TParams{{"pCodigoPerCalculo", row["CodigoPerCalculo"].AsInteger()}}),
                    [&](int contract, const TDataSet& found) {
                      printable_[{company, period, contract}] = found["Linhas"].AsInteger();
                    });
  }
  const auto found = printable_.find({company, period, row["CodigoFuncContr"].AsInteger()});
  return found == printable_.end() ? 0 : found->second;
}

std::optional<std::array<double, 3>> SideFigures::EmployerPartOf(const TDataSet& row) {
  const int company = row["CodigoEmpresa"].AsInteger();
  const std::string period = row["CodigoPerCalculo"].AsString();
  if (!employer_part_read_[{company, period}]) {
    employer_part_read_[{company, period}] = true;
    ForEachContract(ExecutarSQLContratos("ImpostoCalculo31", std::to_string(company), "",
                                         TParams{{"pCodigoPerCalculo", row["CodigoPerCalculo"].AsInteger()}}),
                    [&](int contract, const TDataSet& found) {
                      // The columns are read by position, so the statement must keep the order
                      // base, rate, part. A contract without a row gives nullopt, which lets the
                      // caller tell it from stored zeros.
                      employer_part_[{company, period, contract}] = {
                          found.Fields(0).AsFloat(), found.Fields(1).AsFloat(), found.Fields(2).AsFloat()};
                    });
  }
  const auto found = employer_part_.find({company, period, row["CodigoFuncContr"].AsInteger()});
  if (found == employer_part_.end()) return std::nullopt;
  return found->second;
}
