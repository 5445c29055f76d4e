/*
 * Walks rows that hold one timetable entry each and turns every group of them into a contract:
 * head at the first row, a line per row, end at the last. The week cycle belongs to the group in
 * hand and is built by its first printed day. Rows of a group must be adjacent, since both ends
 * are found by comparing Grupo with its neighbours.
 */
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

#include "host/host.h"

namespace {

constexpr int kSunday = 1;

// A cycle has as many weeks as it has weekly rests, the timetables of type 5.
int CountWeeks(int schedule) {
  const TDataSet rests = ExecutarSQL(
      "Select Count(H.TIPOHORARIO) SEMANA From ESCALADETALHE ED "
      "Left Join HORARIO H on H.CODIGOHORARIO = ED.CODIGOHORARIO "
      "Left Join HORARIODETALHE HD on HD.CODIGOHORARIO = H.CODIGOHORARIO "
      "Where ED.CODIGOESCALA = :pCodigoEscala And H.TIPOHORARIO in (5)",
      {schedule});
  // The count is 0 for a schedule without such rests; like 1, it gives no week titles.
  return rests["SEMANA"].AsInteger();
}

}  // namespace

void DayCaption::Update(const TkolBaseDll& report) {
  const TField group = report.DataSet().FindField("Grupo");
  // DayOfWeek runs from 1 to 7, so 0 matches no day and a new group's first row shows its weekday
  // even if the previous group ended on the same one.
  if (group && std::exchange(group_, group.AsString()) != group.AsString()) previous_weekday_ = 0;

  const TDateTime day = report.DataSet()["Data"].AsDateTime();
  TkevLabel& label = report.LabelByName("Step_1.Data");
  label.SetCaption(FormatDateTime("ddd", day));
  // Further rows of the same day leave the weekday out.
  label.SetEnabled(DayOfWeek(day) != previous_weekday_);
  previous_weekday_ = DayOfWeek(day);
}

void ScheduleContract::PrintContracts(const std::function<bool()>& accepts) {
  std::optional<std::string> group;
  DayCaption caption;
  PrintWarnings warnings;
  bool refused = false;
  for (auto& row : DataSet().Rows()) {
    if (accepts && !accepts()) continue;
    // The optional starts empty, so the first accepted row opens a contract even when its Grupo is
    // blank.
    if (group != row["Grupo"].AsString()) {
      group = row["Grupo"].AsString();
      // Decided once per group and kept for its other rows, so the contract is listed once in the
      // warnings.
      refused = RefuseLongProbation(warnings);
      if (!refused) {
        // Must come before the days print, or the new contract would go on with the last one's
        // week count.
        cycle_.reset();
        PrintHead();
      }
    }
    if (refused) continue;
    caption.Update(*this);
    PrintDay();
    if (ReportRowDone()) return;
    // The end hangs on the group's last row, so `accepts` has to take that row for the contract to
    // be closed.
    if (UltimoRegistroContrato()) {
      PrintEnd();
      RepEndOfPage();
    }
  }
}

bool ScheduleContract::UltimoRegistroContrato() const {
  const TField group = Column("Grupo");
  return DataSet().IsLastRow() || group.NextValue() != group.Value();
}

ScheduleForm ScheduleContract::ChosenScheduleForm() const {
  return static_cast<ScheduleForm>(Param("pListarHorarios").GetAsInteger());
}

void ScheduleContract::ImprimirHorariosEscala(int week_title, int day_line) {
  if (!cycle_) {
    cycle_ = Cycle{CountWeeks(Column("CODIGOESCALA").AsInteger())};
    if (cycle_->weeks > 1) PrintWeekTitle(week_title);
  }
  RepPrintSection(day_line);
  // Two rests in one week count as two weeks, of which the second has no days to head.
  if (UltimoRegistroContrato()) return;
  // The title for the next week follows Sunday's line. With 2 weeks, no title follows once week
  // has reached 2.
  if (DayOfWeek(Column("Data").AsDateTime()) == kSunday && cycle_->week < cycle_->weeks) {
    ++cycle_->week;
    PrintWeekTitle(week_title);
  }
}

void ScheduleContract::PrintWeekTitle(int section) {
  SetValues("R0", "Semana " + summary_.GetDiaSemana(cycle_->week));
  RepPrintSection(section);
}

void ScheduleContract::PrintScheduleSummary(int section, bool list_intervals) {
  SetValues("R0", summary_.Escalas(Column("CODIGOESCALA").AsInteger(), TnNomeDia::kLong, list_intervals));
  RepPrintSection(section);
}

void ScheduleContract::OfferIntervalsWithSummary() const {
  // Read from the editor, as this runs while the user is still changing parameters.
  const int form = Params().Editor("pListarHorarios").GetAsInteger();
  Params().EdEnabledField("pListarIntervalo", static_cast<ScheduleForm>(form) == ScheduleForm::kSummary);
}

void ScheduleContract::SetProbationDates(std::string_view blank) const {
  const auto last_day = [&](const char* days, const char* date) {
    // The day count decides, not the date column: with 0 days the caller's blank prints even if a
    // date is recorded.
    return Column(days).AsInteger() > 0 ? DateText(Column(date)) : std::string(blank);
  };
  SetValues("pDataAdm", DateText(Column("DataAdm")));
  SetValues("pDataVencimContr", last_day("DiaContrExp", "DataVencimContr"));
  SetValues("pProrrogContr", last_day("DiaProrrogContrExp", "ProrrogContr"));
}
