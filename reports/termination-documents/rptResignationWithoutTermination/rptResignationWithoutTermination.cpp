#include "host/host.h"
#include "reports/termination-documents/letters/notice_clauses.h"
#include "reports/termination-documents/letters/resignation.h"

namespace {

// The kinds of letter on this report's screen.
constexpr int kWillNotServe = 1;
constexpr int kServes = 2;
constexpr int kWillNotServeAsksNoDeduction = 3;
constexpr char kNoDaysToServe[] = "Informe os dias do aviso que o empregado cumprirá.";

// The employee's resignation letter from what is typed on the screen, before any termination is recorded.
class TrptResignationWithoutTermination final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.22.3]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    const int kind = StrToIntDef(Trim(RepParam("pTipoAviso")), 0);
    // A notice served runs for its days: without them it would end before it starts.
    if (kind == kServes && StrToIntDef(Trim(RepParam("pDias")), 0) <= 0) throw Exception(kNoDaysToServe);
    notice::PrintResignationLetters(*this, [this, kind] { PrepareBody(kind); });
  }

 private:
  void PrepareBody(int kind) const {
    const std::string days_typed = RepParam("pDias");
    const std::string days = notice::DaysText(days_typed, /*lower=*/false);
    const TDateTime start =
        IncDay(StrToDate(RepParam("pDataAviso")), StrToIntDef(Trim(RepParam("pInicioContagem")), 0));
    const TDateTime end = IncDay(start, StrToIntDef(Trim(days_typed), 0) - 1);
    switch (kind) {
      case kWillNotServe: SetValues("pTexto", notice::NonComplianceClause(days)); break;
      case kServes:
        SetValues("pTexto",
                  notice::ResignationClause(StrToIntDef(Trim(days_typed), 0), DateToStr(start), DateToStr(end)));
        break;
      case kWillNotServeAsksNoDeduction: SetValues("pTexto", notice::NonComplianceWithoutDeduction(days)); break;
      default: break;  // The body stays as the previous letter left it.
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptResignationWithoutTermination)
