/*
 * Prints a contract whose clauses depend on the chosen options, so their numbers are counted while
 * printing. PrintHead restarts the count and prints the opening and schedule clauses, PrintDay
 * adds the days in the day-by-day form, and PrintEnd numbers the remaining clauses and prints the
 * signatures. The count passes from head to end in clause_, so a clause added or dropped in
 * between shifts the later numbers.
 */
#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr SectionRange kOpeningClauses = {8, 11};
constexpr CommissionSections kCommission = {24, 25, 12};
constexpr int kDutiesClauses = 13;
constexpr int kDayHeadings = 14;
constexpr int kDayLine = 15;
constexpr SectionRange kEndClauses = {16, 20};
constexpr int kSignatures = 21;
constexpr int kScheduleText = 22;  // a week's title, or the summary
constexpr int kScheduleClause = 23;
constexpr int kWitnesses = 26;
constexpr SectionRange kDataProtection = {27, 42};

constexpr int kClausesBeforeSchedule = 5;
constexpr int kSignatureLineLength = 50;

// The employment contract, with a choice of commission, schedule and data-protection clauses.
class TrptEmploymentContract final : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void DepoisConfigurar() override { ApplyChangeRules({"pListarHorarios"}); }
  void DoParamChange(TkevParamItem&) override { OfferIntervalsWithSummary(); }
  void ImprimirInterno() override;

 private:
  void PrintHead() override;
  void PrintScheduleClause();
  void PrintDay() override;
  bool UltimoRegistroContrato() const override;
  void PrintEnd() override;
  void PrintWitnesses();
  // Counts first, then writes: from 5 it sets "Cláusula 6ª". Call it before printing the section
  // that is to carry the number.
  void NumberNextClause() { SetValues("R1", Format("Cláusula %dª", ++clause_)); }

  int clause_ = 0;
};

void TrptEmploymentContract::ImprimirInterno() {
  if (DataSet().IsEmpty() || !ValidarEmailDPO(DpoSource::kParameter)) return;
  FormatWitnessCpfs();
  PrintContracts();
}

void TrptEmploymentContract::PrintHead() {
  PreparaNomeFuncionario();
  RepObjCaption("AssiEmpresa", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), false));
  SetValues("pDataAdm", Column("DataAdm").AsString());
  SetValues("pNomeMunic", Column("NomeMunic").AsString());

  PrintSections(kOpeningClauses);
  PrintCommissionClause(kCommission);
  RepPrintSection(kDutiesClauses);
  // Restarted for each document; otherwise the second contract would go on from the first one's
  // last number.
  clause_ = kClausesBeforeSchedule;
  PrintScheduleClause();
}

void TrptEmploymentContract::PrintScheduleClause() {
  const ScheduleForm form = ChosenScheduleForm();
  if (form == ScheduleForm::kNone) return;
  // Takes number 6 without writing R1. The five end clauses are then 7 to 11; with no schedule
  // clause they are 6 to 10.
  ++clause_;
  RepPrintSection(kScheduleClause);
  if (form == ScheduleForm::kDayByDay) RepPrintSection(kDayHeadings);
  if (form == ScheduleForm::kSummary) PrintScheduleSummary(kScheduleText, Param("pListarIntervalo").GetAsBoolean());
}

void TrptEmploymentContract::PrintDay() {
  // The summary form prints nothing here, since the head has already given the whole schedule.
  if (ChosenScheduleForm() == ScheduleForm::kDayByDay) ImprimirHorariosEscala(kScheduleText, kDayLine);
}

bool TrptEmploymentContract::UltimoRegistroContrato() const {
  const TField contract = Column("CODIGOFUNCCONTR");
  // A different contract code on the next row also ends the document, whatever the base class's
  // own test says.
  return ScheduleContract::UltimoRegistroContrato() || contract.NextValue() != contract.Value();
}

void TrptEmploymentContract::PrintEnd() {
  for (int section = kEndClauses.first; section <= kEndClauses.last; ++section) {
    NumberNextClause();
    RepPrintSection(section);
  }
  if (HasWitness()) KeepTogether({{kSignatures}, {kWitnesses}});
  if (WantsDataProtection()) {
    // The whole data-protection range shares one number, 12 after a schedule clause and 11 without
    // it.
    NumberNextClause();
    PrintSections(kDataProtection);
  }
  RepPrintSection(kSignatures);
  if (HasWitness()) PrintWitnesses();
}

// Only a named witness gets a line to sign on.
void TrptEmploymentContract::PrintWitnesses() {
  const std::string line = StringOfChar('_', kSignatureLineLength);
  if (IsNamed("pNomeTestemunha1")) RepObjCaption("Etiqueta12", line);
  if (IsNamed("pNomeTestemunha2")) RepObjCaption("Etiqueta22", line);
  // The captions are set before this, as the section prints with what they hold at that moment. A
  // section that is disabled in the layout is left out.
  if (Report().GetSections(kWitnesses).enabled) RepPrintSection(kWitnesses);
}

}  // namespace

REGISTER_REPORT(TrptEmploymentContract)
