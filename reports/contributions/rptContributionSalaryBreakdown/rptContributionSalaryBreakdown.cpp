#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kCompetenceLine = 9;
constexpr int kEmployeeEnd = 10;

constexpr char kAmountMask[] = "TR(14,2);AR;ED;FSM,JD;MP(999.999.999.99Z,ZZ)";
constexpr int kComplementary = 7;

struct Parts {
  double fixed = 0;
  double additional = 0;
  double commission = 0;
  double overtime = 0;
  double vacation_third = 0;
  double total = 0;
  double thirteenth = 0;
};

// Whether a kind of calculation pays the month's salary, which the parts split, or the 13th salary.
bool PagaMes(int type) { return type >= 1 && type <= 6; }
bool PagaDecimo(int type) { return type >= 20 && type <= 23; }

// For each contract, the contribution salary of each competence split into its fixed part, additional pay,
// commissions, overtime and the vacation's third, with its total and its 13th salary.
class TrptContributionSalaryBreakdown final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const TField company = rows["CodigoEmpresa"];
    const TField contract = rows["CodigoFuncContr"];
    const TField type = rows["CodigoTipoCalc"];
    const TField complemented_company = rows["CodigoEmpresaCompl"];
    const TField complemented_period = rows["CodigoPerCalcCompl"];
    const TField competence = rows["Compet"];
    const TField fixed = rows["SalINSSFixo"];
    const TField additional = rows["SalINSSAdic"];
    const TField commission = rows["SalINSSComis"];
    const TField overtime = rows["SalINSSHoraExtra"];
    const TField vacation_third = rows["SalINSS1TercFerias"];
    const TField thirteenth = rows["SalINSS13"];

    int last_company = 0;
    int last_contract = 0;
    int done = 0;
    Parts parts;
    rows.First();
    while (!rows.Eof()) {
      if (company.AsInteger() != last_company || contract.AsInteger() != last_contract)
        RepPrintSection(kEmployeeHeader);
      int effective = type.AsInteger();
      if (effective == kComplementary) {
        CarregarSQL(complemented_, "PeriodoCalculo15",
                    {complemented_company.AsInteger(), complemented_period.AsInteger()});
        effective = complemented_.IsEmpty() ? 0 : complemented_["CodigoTipoCalc"].AsInteger();
      }
      const double row_total =
          fixed.AsFloat() + additional.AsFloat() + commission.AsFloat() + overtime.AsFloat() + vacation_third.AsFloat();
      // The 13th salary's own contribution salary, which a calculation of the month stores beside its parts.
      parts.total += row_total + thirteenth.AsFloat();
      parts.thirteenth += thirteenth.AsFloat();
      if (PagaMes(effective)) {
        parts.fixed += fixed.AsFloat();
        parts.additional += additional.AsFloat();
        parts.commission += commission.AsFloat();
        parts.overtime += overtime.AsFloat();
        parts.vacation_third += vacation_third.AsFloat();
      } else if (PagaDecimo(effective)) {
        parts.thirteenth += row_total;
      }

      last_company = company.AsInteger();
      last_contract = contract.AsInteger();
      const TDateTime last_competence = competence.AsDateTime();
      rows.Next();
      ++done;
      if (RepShowProgress(done, total)) return;

      const bool new_employee =
          rows.Eof() || company.AsInteger() != last_company || contract.AsInteger() != last_contract;
      if (new_employee || competence.AsDateTime() != last_competence) {
        ImprimirCompetencia(last_competence, parts);
        parts = {};
      }
      if (new_employee) {
        RepPrintSection(kEmployeeEnd);
        RepEndOfPage(true);
      }
    }
  }

 private:
  // The line prints when its total is not zero; the 13th salary's sum stays on the line of its competence.
  void ImprimirCompetencia(TDateTime competence, const Parts& parts) {
    RepParam("pCompet", FormatDateTime("mm/yyyy", competence));
    RepParam("pParteFixa", nFormatStr(kAmountMask, parts.fixed));
    RepParam("pAdicional", nFormatStr(kAmountMask, parts.additional));
    RepParam("pComissao", nFormatStr(kAmountMask, parts.commission));
    RepParam("pHoraExtra", nFormatStr(kAmountMask, parts.overtime));
    RepParam("pFerias", nFormatStr(kAmountMask, parts.vacation_third));
    RepParam("pTotal", nFormatStr(kAmountMask, parts.total));
    RepParam("pDecimo", nFormatStr(kAmountMask, parts.thirteenth));
    if (parts.total != 0) RepPrintSection(kCompetenceLine);
  }

  // Made at the first complementary calculation and run again for the later ones.
  TDataSet complemented_;
};

}  // namespace

REGISTER_REPORT(TrptContributionSalaryBreakdown)
