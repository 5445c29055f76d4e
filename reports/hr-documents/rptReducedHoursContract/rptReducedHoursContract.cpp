#include "host/host.h"
#include "reports/hr-documents/contract-clauses/fixed_term_contract.h"

namespace {

constexpr int kClauses = 8;
constexpr int kExtensionTerm = 9;
constexpr SectionRange kDataProtectionStart = {10, 11};
constexpr int kSignatures = 12;
constexpr SectionRange kDataProtectionRest = {13, 26};

// One end of the working day: `timetables` gives a stretch of each of a schedule's timetables, and `stretch` its time.
struct DayEnd {
  const char* timetables;
  const char* sequence_column;
  const char* stretch;
  const char* time_column;
};

constexpr DayEnd kEntry = {"HorarioDetalhe03", "MinSeq", "HorarioDetalhe05", "HoraEntra"};
constexpr DayEnd kExit = {"HorarioDetalhe06", "MaxSeq", "HorarioDetalhe04", "HoraSaida"};

// The times at which a schedule's days start, or end. A day without work has none.
std::set<int> TimesOf(int schedule, const DayEnd& end) {
  std::set<int> times;
  TDataSet timetables = ExecutarSQL(end.timetables, {schedule});
  for (auto& timetable : timetables.Rows()) {
    const TDataSet stretch = ExecutarSQL(end.stretch, {timetable["CodigoHorario"], timetable[end.sequence_column]});
    if (!stretch[end.time_column].IsNull()) times.insert(stretch[end.time_column].AsInteger());
  }
  return times;
}

// The contract for a working week shorter than the full one, between the schedule's earliest entry and latest exit.
class TrptReducedHoursContract final : public FixedTermContract {
 public:
  using FixedTermContract::FixedTermContract;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

 private:
  void PrintContract() override {
    const int extension = Column("DiaProrrogContrExp").AsInteger();
    SetValues("pText", extension > 0 ? Format(", limitado a %d dias desta data, vencendo em %s", extension,
                                              RepParam("pDataVenc2"))
                                     : "");
    SetWorkingHours();

    RepPrintSection(kClauses);
    PrintDataProtection(kDataProtectionStart);
    PrintDataProtection(kDataProtectionRest);
    RepPrintSection(kSignatures);
    if (extension > 0) RepPrintSection(kExtensionTerm);
  }

  void SetWorkingHours() const {
    const int schedule = Column("CodigoEscala").AsInteger();
    const std::set<int> entries = TimesOf(schedule, kEntry);
    const std::set<int> exits = TimesOf(schedule, kExit);
    SetValues("pHoraEntra", entries.empty() ? "" : nFormatStr(kTimeOfDayMask, *entries.begin()));
    SetValues("pHoraSaida", exits.empty() ? "" : nFormatStr(kTimeOfDayMask, *exits.rbegin()));
  }
};

}  // namespace

REGISTER_REPORT(TrptReducedHoursContract)
