/*
 * Takes the period's event lines and line counts from a PeriodEvents once, then serves each
 * employee by ranging the lines and searching the counts. DependantsOf reads whatever lines are in
 * range, so Select has to run for the employee first.
 */
#include "reports/event-listings/event-calculation/employee_events.h"

#include <algorithm>

#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/event_codes.h"

namespace {

constexpr int kNetPay = 5020;

}  // namespace

EmployeeEvents::EmployeeEvents(const TkevPrismParam& params) {
  const PeriodEvents events(params);
  lines_ = events.Lines();
  counts_ = events.LineCounts();
}

bool EmployeeEvents::Select(const TDataSet& row) {
  lines_.SetRange({row["CodigoEmpresa"].Value(), row["CodigoFuncContr"].Value(), row["CodigoPerCalculo"].Value()});
  lines_.First();
  return !lines_.IsEmpty();
}

// Seven earnings and four deductions take 7 lines in two columns and 11 in one. The numbers are
// read by position, so the column order of the counts matters; a contract without counts takes 0.
int EmployeeEvents::LineCount(const TDataSet& row, bool two_columns) {
  if (!counts_.FindKey({row["CodigoEmpresa"].Value(), row["CodigoEstab"].Value(), row["CodigoFuncContr"].Value()})) {
    return 0;
  }
  const int earnings = counts_.Fields(3).AsInteger();
  const int deductions = counts_.Fields(4).AsInteger();
  return two_columns ? std::max(earnings, deductions) : earnings + deductions;
}

// If several lines are net pay, the last one counts. The dataset goes back to the first line for
// the caller's own pass.
Dependants DependantsOf(TDataSet& lines) {
  Dependants dependants;
  for (auto& line : lines.Rows()) {
    if (line["CodigoEvento"].AsInteger() != kNetPay) continue;
    dependants = {
        .found = true, .income_tax = line["BaseEvento"].AsFloat(), .family_allowance = line["ReferEvento"].AsFloat()};
  }
  lines.First();
  return dependants;
}

// Divides by the rate: 100 at a rate of 5 prints as 20.
std::string Money(double value, double rate) { return nFormatStr(kAmountMask, value / rate); }

void SetPageHeader(const TkolBaseDll& report, const TDataSet& row) {
  report.SetValues("pEmpresaNome", NomeEmpresa(row["CodigoEmpresa"].AsInteger(), true));
  report.SetValues("pDataIniFolha", row["DataInicialFolha"].AsString());
  report.SetValues("pDataFimFolha", row["DataFinalFolha"].AsString());
  report.SetValues("pDescricaoCalculo", row["DescrTipoCalc"].AsString());
}

std::string RegistrationLine(const TDataSet& row, bool own_establishment) {
  if (own_establishment) return "CNPJ/CPF: " + row["InscrFederal"].AsString();
  return "CNPJ/CPF: " + PegarValorCampo("VEstabHistoricoAtual", "InscrFederal",
                                        "CodigoEmpresa = :pEmpresa and CodigoEstab = 1", {row["CodigoEmpresa"].Value()})
                            .AsString();
}
