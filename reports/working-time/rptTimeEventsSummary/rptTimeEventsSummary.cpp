/*
 * Prints the events that a calculation module returns for each company row of the report's data
 * set. ImprimirInterno walks the companies, RunModule fills in the module's parameters and
 * executes it, and PrintCompany sorts and prints the rows. A single module instance serves the
 * whole report and the returned reference leads into it, so a company's events are printed before
 * the module runs again.
 */
#include "host/host.h"
#include "host/payrollcalclib/time_calculation.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kCompanyHeadings = 9;
constexpr int kEventLine = 10;
constexpr int kEmployeeHeader = 11;

constexpr char kModule[] = "TnPyxDPPontoApuracao";
constexpr char kInstance[] = "Rel";
constexpr int kNone = -1;

// The time events that the clock gives each employee of the chosen companies in a period, with their hours, by company
// and employee.
class TrptTimeEventsSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      PrintCompany(RunModule(Column("CodigoEmpresa").AsString()));
    }
  }

 private:
  // Made on first use, and released with the report.
  TCreated<TnDMPrismParam> FDMPontoApuracao;

  // The company comes from the current row; the employee and the period are the report's own
  // parameters, passed on as text under the same names.
  TDataSet& RunModule(const std::string& company) {
    if (!FDMPontoApuracao) FDMPontoApuracao = CriarDM<TnDMPrismParam>(kModule, kInstance);
    TkevPrismParam& params = FDMPontoApuracao->Params();
    params.Param("CodigoEmpresa").SetAsString(company);
    for (const char* name : {"CodigoFuncContr", "DataInicial", "DataFinal"}) {
      params.Param(name).SetAsString(RepParam(name));
    }
    params.Param("Lancar").SetAsString("0");
    FDMPontoApuracao->Executar();
    return *FDMPontoApuracao->FindComponent(TnPyxDPPontoApuracao::kEvents);
  }

  // Names go in the order of the alphabet, accents and letter case aside.
  void PrintCompany(TDataSet& events) {
    // Both indexes keep an employee's rows together, which the comparison with last_employee
    // needs. In name order the code separates employees of the same name.
    events.SetIndexFieldNames(Trim(RepParam("pOrdenar")) == "1" ? "OrdemNome;CodigoFuncContr;CodigoEvento"
                                                                : "CodigoFuncContr;CodigoEvento");
    int last_company = kNone;
    int last_employee = kNone;
    for (events.First(); !events.Eof(); events.Next()) {
      const int company = events["CodigoEmpresa"].AsInteger();
      const int employee = events["CodigoFuncContr"].AsInteger();
      if (company != last_company) {
        RepEndOfPage(last_company != kNone);
        RepPrintSection(kCompanyHeader);
        RepPrintSection(kCompanyHeadings);
      }
      // Only the first of an employee's consecutive lines carries the code and name: employee 42
      // with three events gives "000042 - " and the name once, then two blanks.
      if (employee == last_employee) {
        RepParam("REmpregado", "");
      } else {
        RepPrintSection(kEmployeeHeader);
        RepParam("REmpregado", FormatFloat("000000", employee) + " - " + events["NomeFunc"].AsString());
      }
      RepParam("REvento",
               FormatFloat("0000", events["CodigoEvento"].AsInteger()) + " - " + events["DescrEvento"].AsString());
      // The value is in minutes and is rounded to a whole one before conversion: 90.4 becomes 90,
      // an hour and a half.
      RepParam("RReferEvento",
               ConverteMinutoEmHoraStr(static_cast<double>(Round(events["ReferEvento"].AsFloat())), "%h:%mm", false));
      RepPrintSection(kEventLine);
      last_company = company;
      last_employee = employee;
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptTimeEventsSummary)
