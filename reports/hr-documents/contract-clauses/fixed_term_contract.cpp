/*
 * Prints each contract once, at its first row, after the data protection check has passed for the
 * whole run.
 */
#include "reports/hr-documents/contract-clauses/fixed_term_contract.h"

#include "host/host.h"

void FixedTermContract::ImprimirInterno() {
  if (!ValidarEmailDPO(DpoSource::kParameter)) return;
  PrintWarnings warnings;
  for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
    // StartsContract must stay first, so that every row's key is recorded.
    if (StartsContract() && !(HasProbation() && RefuseLongProbation(warnings))) {
      SetExpiryDates();
      PrintContract();
      RepEndOfPage();
    }
    ReportRowDone();
  }
}

// The day of the hire is the first day of probation.
void FixedTermContract::SetExpiryDates() const {
  const TDateTime hire = Column("DataAdm").AsDateTime();
  const int probation = Column("DiaContrExp").AsInteger();
  const int extension = Column("DiaProrrogContrExp").AsInteger();
  SetValues("pDataVenc", probation > 0 ? DateToStr(IncDay(hire, probation - 1)) : DateText(Column("DataAdm")));
  // Hired on 1 March with 30 + 30 days, probation ends on 30 March and its extension on 29 April.
  SetValues("pDataVenc2", DateToStr(IncDay(hire, probation + extension - 1)));
}
