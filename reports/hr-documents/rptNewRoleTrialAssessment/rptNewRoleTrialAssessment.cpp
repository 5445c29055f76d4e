/*
 * Prints the trial form for each row, with the employee's previous job looked up by query. Nothing
 * prints when AssessmentCopies gives no count.
 */
#include "host/host.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kForm = 8;

// The form on which a supervisor assesses an employee on trial in a new job.
class TrptNewRoleTrialAssessment final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    const std::optional<int> copies = AssessmentCopies();
    if (!copies) return;
    const TDataSet& row = DataSet();
    TDataSet previous_job;
    PrintEachRow([&] {
      // One dataset is loaded again for each row, so this must come before pCargoAnt is set, or
      // the form would show another employee's job.
      CarregarSQL(previous_job, "FuncCargo10", {row["CodigoEmpresa"], row["CodigoFuncContr"], row["DataInicial"]});
      SetValues("pVctoContr", DateText(row["VctoContr"]));
      SetValues("pCargoAnt", previous_job["DescrCargo"].AsString());
      PrintCopies(*copies, kForm);
    });
  }
};

}  // namespace

REGISTER_REPORT(TrptNewRoleTrialAssessment)
