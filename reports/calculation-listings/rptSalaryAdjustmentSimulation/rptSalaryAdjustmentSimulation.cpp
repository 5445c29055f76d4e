/*
 * Runs the adjustment process itself inside a TSimulationTransaction and prints another report,
 * rrSalaryChanges001, before that transaction ends, so the listing shows what the process wrote.
 * The process, its ranges and the inner report are created by the first print and kept for later
 * ones, so each print sets their options anew. The user's selection goes to both through
 * kSelections, which keeps the raise and the listing on the same contracts.
 */
#include "host/host.h"
#include "host/payrollpacklib/salary_adjustment.h"

namespace {

constexpr char kInstance[] = "SimulTUV";
constexpr int kCollectiveAgreementReason = 2;

// One range takes every salary above zero.
constexpr double kLowestSalary = 0.01;
constexpr double kHighestSalary = 999999999999.99;

// A parameter of the process, and the one of this report from which it is copied.
using CopiedOption = std::pair<const char*, const char*>;

// The process gets each value under the first name. The inner report uses the same names as this
// one, so there only the second is used.
constexpr CopiedOption kSelections[] = {
    {"Empresas", "pCodigoEmpresa"}, {"Funcs", "pCodigoFuncContr"},       {"Organs", "pClassifOrgan"},
    {"Sinds", "pCodigoSind"},       {"TiposContrs", "pCodigoTipoContr"}, {"Estabs", "pCodigoEstab"},
};
constexpr CopiedOption kRules[] = {
    {"Data", "pDataAlteracao"}, {"Normativo", "pNormativo"},   {"Admitido", "pAdmMes"},
    {"Demitido", "pDemMes"},    {"Arredondar", "pArredondar"},
};

// The host's modules of salaries and lesson rates, which may have read the raises while they were in the database.
constexpr const char* kSalaryModules[] = {"TnPyxDMFuncSalario", "TnPyxDCFuncSalario", "TnPyxDMFuncSalarioProf",
                                          "TnPyxDCFuncSalarioProf"};

// Shows what a percentage raise would do: makes it, prints the salary changes, and takes it back.
class TrptSalaryAdjustmentSimulation final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void RaiseSalaries();
  void PrintSalaryChanges();
  // An empty or unreadable percentage counts as 0.
  double Percentage(std::string_view name) const { return StrToFloatDef(RepParam(name), 0); }

  TCreated<TnPyxDPTabSalPerc> process_;
  TCreated<TnPyxDMTabSalIntervalo> ranges_;
  TCreated<TnDMReport> salary_changes_;
};

void TrptSalaryAdjustmentSimulation::ImprimirInterno() {
  {
    // Both steps must stay in this block: after its end the raised salaries are no longer there to
    // be listed.
    const TSimulationTransaction simulation;
    RaiseSalaries();
    PrintSalaryChanges();
  }
  // Taken back: the modules read the stored salaries again.
  for (const char* module : kSalaryModules) AtualizarDM(module);
}

void TrptSalaryAdjustmentSimulation::RaiseSalaries() {
  if (!process_) {
    process_ = CriarDM<TnPyxDPTabSalPerc>("TnPyxDPTabSalPerc", kInstance);
    ranges_ = CriarDM<TnPyxDMTabSalIntervalo>("TnPyxDMTabSalIntervalo", kInstance);
    // The process is tied to this ranges module once, so later prints refill its table and do not
    // replace the module.
    process_->Preparar(ranges_);
  }
  TkevPrismParam& options = process_->Params();
  options.SetValues("CodigoMotivo", kCollectiveAgreementReason);
  options.SetValues("TipoReajuste", static_cast<int>(TnTipoReajuste::kPercentage));
  for (const char* name : {"AtuSal", "AtuCompl", "AtuAntec", "OndeAtu"}) options.SetValues(name, "1");
  for (const auto& [name, source] : kRules) options.SetValues(name, RepParam(source));
  for (const auto& [name, source] : kSelections) options.SetValues(name, RepParam(source));

  // The table outlives the print. Without this, a simulation of 5% followed by one of 7% would
  // leave two ranges over the same salaries.
  ranges_->Table().EmptyDataSet();
  // The values go by position: the limits of the range, then the three percentages. With only the
  // salary's percentage given, as 5, the record is 0.01, 999999999999.99, 5, 0, 0.
  ranges_->Table().InsertRecord({kLowestSalary, kHighestSalary, Percentage("pPercSalario"),
                                 Percentage("pPercComplemento"), Percentage("pPercAntecipado")});
  // Runs last, once the options and the range are in place.
  process_->Executar();
}

void TrptSalaryAdjustmentSimulation::PrintSalaryChanges() {
  if (!salary_changes_) salary_changes_ = CriarDM<TnDMReport>("rrSalaryChanges001", kInstance);
  TkevPrismParam& options = salary_changes_->Params();
  const std::string change_date = RepParam("pDataAlteracao");
  options.SetValues("pDataEmissao", DateToStr(Date()));
  options.SetValues("pDataAumento", DateToStr(StrToDate(change_date)));
  // The period is the single day of the change, the same date that the process received as Data.
  options.SetValues("pDataInicial", change_date);
  options.SetValues("pDataFinal", change_date);
  for (const auto& [process_name, name] : kSelections) options.SetValues(name, RepParam(name));
  for (const char* name : {"pQuebra", "pQuebraPagina"}) options.SetValues(name, RepParam(name));
  options.SetValues("pListarSemAumento", "S");
  options.SetValues("pListarZerados", "S");
  options.SetValues("pSimulacao", "1");
  RepInterno(*salary_changes_);
}

}  // namespace

REGISTER_REPORT(TrptSalaryAdjustmentSimulation)
