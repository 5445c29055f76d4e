// The payslip (Recibo de Pagamento de Salário): one for each contract calculated in the chosen periods.
#include "reports/common/currency.h"
#include "reports/common/period_filter.h"
#include "reports/payslips/rptPayslip/run.h"
#include "reports/payslips/rptPayslip/separators.h"

namespace {

// The code under which a company knows the period :pPeriodo of the company :pAtiva.
constexpr char kOwnPeriodSql[] = R"(
  select CodigoPerCalculo from VPeriodoDaFolha
  where EmpresaAtiva = :pAtiva and PerCalculoAtivo = :pPeriodo and CodigoEmpresa = :pEmpresa
  order by 1)";

// The report as the host sees it: rules for the parameter screen, and one Run for each print. The
// separators and the opened periods are members here because they must outlast a single Run.
class TrptPayslip final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    // Must come before the test for rows: the filter may leave none, and Run needs at least one.
    FilterByPeriod(DataSet(), Params(), PeriodOfSelectedCompany());
    if (DataSet().IsEmpty()) return;
    // In a separator print the parameters hold only that print's values, so the selection saved
    // before the first print is used. Without separators nothing was saved and the parameters
    // still hold the user's choice.
    const payslip::Selection selection = separators_.UserSelection().value_or(payslip::Selection::Of(Params()));
    try {
      payslip::Run(*this, selection, periods_).Print();
    } catch (const EMissingRate& error) {
      MsgMensagem(TMsgKind::kError, error.what());
    }
  }

  void DepoisConfigurar() override {
    TkevParamItem* group = ParamUnCheck("pCodigoGrupoProc");
    if (TkevSeparador* separator = group ? group->Separador() : nullptr) {
      separator->switched_on = false;
      on_group_separator_ = separator->OnChange.Hook([separator] {
        // Switched off before raising, so that the refusal also undoes the user's click.
        separator->switched_on = false;
        throw Exception("Não é possivel selecionar no parâmetro \"Grupo Processamento\" o separador!");
      });
    }
    AvisosArredondamento(Params());
    ApplyChangeRules({"pQuebraRateio", "pProfessor"});
  }

  // Group and company exclude each other. Choosing a group clears a company already filled in,
  // while a company entered after the group is refused by DoParamExit.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("pQuebraRateio")) {
      payslip::EnableAllocationOrder(Params());
    } else if (item.Is("pProfessor")) {
      // The first entry of the list, index 0, leaves the field disabled.
      Params().EdEnabledField("pDemonstrarRefProfessor", item.Editor()->GetItemIndex() > 0);
    } else if (item.Is("pCodigoGrupoProc") && IsFilled("pCodigoGrupoProc") && IsFilled("pCodigoEmpresa")) {
      Params().Editor("pCodigoEmpresa").Clear();
    }
  }

  void DoParamExit(TkevParamItem& item) override {
    if (item.Is("pCodigoEmpresa") && IsFilled("pCodigoEmpresa") && IsFilled("pCodigoGrupoProc")) {
      throw Exception("Não poderá selecionar o grupo de processamento e a empresa no mesmo relatório.");
    }
  }

 private:
  // A parameter that has no control on the screen counts as not filled.
  bool IsFilled(const char* parameter) const {
    const TnFraControle* editor = Params().EdFindFieldControl(parameter);
    return editor && !editor->IsNull();
  }

  // The values go in by position, in the order in which the statement names its parameters. If
  // several codes match, the lowest is taken; if none does, the filter is given no code.
  std::optional<int> PeriodOfSelectedCompany() const {
    const auto code = [this](const char* parameter) { return payslip::IntegerOption(Params(), parameter, 0); };
    const TDataSet own =
        ExecutarSQL(kOwnPeriodSql, {code("pEmpresaAtiva"), code("pCodigoPerCalculo"), code("pCodigoEmpresa")});
    return own.IsEmpty() ? std::nullopt : std::optional(own.Fields(0).AsInteger());
  }

  payslip::Separators separators_{Report()};
  payslip::OpenPeriods periods_;
  THook on_group_separator_;
};

}  // namespace

REGISTER_REPORT(TrptPayslip)
