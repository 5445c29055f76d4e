/*
 * Prints a contract whose sections come in a fixed order. PrintContracts drives the three hooks:
 * the head sets captions and parameters and prints the opening clauses, each row adds a schedule
 * line, and the end prints the rest.
 */
#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr SectionRange kOpeningClauses = {8, 14};
constexpr int kDayLine = 15;
constexpr SectionRange kEndClauses = {16, 20};
constexpr int kSignatures = 21;
constexpr SectionRange kDataProtection = {23, 38};

// The employment contract with fixed clauses and the schedule day by day.
class TrptEmploymentContract final : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // Emptiness is tested first, because the e-mail check is told to use a column and so needs a
    // row.
    if (DataSet().IsEmpty() || !ValidarEmailDPO(DpoSource::kColumn)) return;
    FormatWitnessCpfs();
    PrintContracts();
  }

 private:
  void PrintHead() override {
    RepObjCaption("AssFunc", Column("NomeFunc").AsString());
    RepObjCaption("AssiEmpresa", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), false));
    SetValues("pDataAdm", Column("DataAdm").AsString());
    SetValues("pNomeMunic", Column("NomeMunic").AsString());
    PrintSections(kOpeningClauses);
  }

  void PrintDay() override { RepPrintSection(kDayLine); }

  void PrintEnd() override {
    PrintSections(kEndClauses);
    PrintDataProtection(kDataProtection);
    // Signatures close the contract although their section number is below those of data
    // protection: print order does not follow the numbers.
    RepPrintSection(kSignatures);
  }
};

}  // namespace

REGISTER_REPORT(TrptEmploymentContract)
