#include "host/host.h"
#include "reports/termination-documents/letters/notice_clauses.h"
#include "reports/termination-documents/letters/resignation.h"

namespace {

// The employee's resignation letter of each resignation, from what its termination records: the notice that the
// employee serves, or that the employee will not serve and the employer may deduct.
class TrptResignationFromTermination final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.22.3]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    notice::PrintResignationLetters(*this, [this] { SetValues("pTexto", Body()); });
  }

 private:
  std::string Body() const {
    const TDateTime termination = Column("DataResc").AsDateTime();
    const TDateTime notice_date = Column("DataAvPrevio").AsDateTime();
    const TDateTime start = notice::WorkedStart(notice_date, Column("InicioContagem").AsInteger());
    const int days = start == TDateTime() ? 0 : DaysBetween(start, termination) + 1;
    if (termination == notice_date || start == TDateTime()) {
      // A notice that the employer waived names no days.
      if (days == 0 && Trim(Column("DISPENSAAVPREVIO").AsString()) == "1") return notice::NonComplianceClause("");
      return notice::NonComplianceClause(notice::DaysText(Column("DiasAvReav").AsInteger(), /*lower=*/true));
    }
    return notice::ResignationClause(days, notice::DateOrBlank(start), notice::DateOrBlank(termination));
  }
};

}  // namespace

REGISTER_REPORT(TrptResignationFromTermination)
