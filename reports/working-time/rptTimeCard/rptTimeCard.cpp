#include "host/host.h"
#include "host/payrollbaselib/schedule_summary.h"
#include "host/payrollbaselib/situation_names.h"
#include "host/payrollcalclib/pre_calculation.h"

namespace {

constexpr int kCardHeader = 8;
constexpr int kScheduleLine = 9;
constexpr int kBeforeDays = 10;
constexpr int kPlainDay = 11;
constexpr int kCardFooter = 12;
constexpr int kTextDay = 13;

constexpr int kLongestPeriod = 31;  // days from the first to the last: 32 counting both
constexpr int kCompetenceSlots = 32;
constexpr int kWeeklySchedule = 7;  // "Escala02".Total of a schedule of one week
constexpr int kWorking = 1;         // TDadosPreCalc::Situacao
constexpr int kLastSituation = 99;
constexpr std::size_t kBlankLine = 94;

enum class TOpHorario { kNone = 0, kComplete = 1, kWithIntervals = 2, kBlank = 3 };  // pOpHorario
enum class TImpRepouso { kSkip = 0, kPrint = 1, kBlankCard = 2 };                    // pImpRepouso

constexpr std::array<const char*, 7> kWeekdays{"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};

std::string DayTypeText(int type) {
  switch (type) {
    case 0: return "Nenhum";
    case 1: return "Normal";
    case 2: return "Folga";
    case 3:
    case 6: return "Feriado";
    case 4: return "Compensado";
    case 5: return "DSR";
    default: return "";
  }
}

bool IsRestDay(int type) { return type >= 2 && type <= 6; }

// A number typed in a parameter, 0 when it is none; a date, the zero date when it is none.
int IntegerOf(const std::string& text) { return StrToIntDef(Trim(text), 0); }
TDateTime DateOfText(const std::string& text) { return StrToDateDef(Trim(text), TDateTime()); }

// The month's or period's attendance card of each employee, to be filled in and signed: the schedule that the employee
// keeps, and a line for each day, which names the day's kind on a rest day or holiday and the employee's situation on a
// day of leave, vacation or after the termination.
class TrptTimeCard final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }
  void ImprimirInterno() override;

 private:
  TDataSet FCurEscala;
  TOpHorario FpHorario = TOpHorario::kNone;
  bool FpCodigos = false;
  TImpRepouso FpImpRepouso = TImpRepouso::kSkip;
  bool FpImpDiaSemana = false;
  TDateTime FpDataInicial, FpDataFinal, FpCompet;
  TDateTime FDataInicial, FDataFinal;
  bool FImprime = false;
  std::unique_ptr<TCalculoConsulta> FCalculoConsulta;

  void ReadParameters();
  bool ChoosePeriod();
  void PrintCard();
  void PrintSchedule();
  void PrintCompetenceDays();
  void PrintPeriodDays();
  void PrintDay(int day, bool competence);
  std::string DayText(TDateTime date) const;
};

void TrptTimeCard::ReadParameters() {
  FpHorario = static_cast<TOpHorario>(IntegerOf(RepParam("pOpHorario")));
  FpCodigos = IntegerOf(RepParam("pCodigos")) == 1;
  FpImpRepouso = static_cast<TImpRepouso>(IntegerOf(RepParam("pImpRepouso")));
  FpImpDiaSemana = IntegerOf(RepParam("pImpDiaSemana")) == 1;
  FpDataInicial = DateOfText(RepParam("pDataInicial"));
  FpDataFinal = DateOfText(RepParam("pDataFinal"));
  FpCompet = DateOfText(RepParam("pCompet"));
}

// The cards' month, or their period of at most 32 days, as the first employee's row asks.
bool TrptTimeCard::ChoosePeriod() {
  if (Column("TipoRel").AsInteger() == 1) {
    FDataInicial = FpDataInicial;
    FDataFinal = FpDataFinal;
    if (TimeStampDiff(kIntervalDay, FDataInicial, FDataFinal) > kLongestPeriod) {
      MsgMensagem(TMsgKind::kError, "O período é maior que 32 dias.");
      return false;
    }
  } else {
    FDataInicial = StartOfTheMonth(FpCompet);
    FDataFinal = DateOf(EndOfTheMonth(FpCompet));
  }
  return true;
}

void TrptTimeCard::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  ReadParameters();
  FCurEscala = ExecutarSQL(PegarSQL("Escala02"));
  DataSet().First();
  FCalculoConsulta = std::make_unique<TCalculoConsulta>();
  if (!ChoosePeriod()) throw EAbort();
  const std::int64_t total = DataSet().RecordCount();
  std::int64_t done = 0;
  for (; !DataSet().Eof(); DataSet().Next()) {
    PrintCard();
    SetCSLIsPageEnd(true);
    RepShowProgress(++done, total);
  }
}

void TrptTimeCard::PrintCard() {
  const std::string company = Column("NomeEmpresa").AsString();
  SetValues("pEmpresa", FpCodigos ? Column("CodigoEmpresa").AsString() + " " + company : company);
  // The social name as it is stored, blanks and all.
  const std::string name =
      Column("NomeSocial").AsString().empty() ? Column("NomeFunc").AsString() : Column("NomeSocial").AsString();
  SetValues("pFuncionario", FpCodigos ? Column("CodigoFuncContr").AsString() + " " + name : name);

  FCalculoConsulta->SetCodigoEmpresa(Column("CodigoEmpresa").AsInteger());
  FCalculoConsulta->SetCodigoFuncContr(Column("CodigoFuncContr").AsInteger());
  FCalculoConsulta->SetTipoConsulta(0);
  FCalculoConsulta->SetDataInicial(FDataInicial);
  FCalculoConsulta->SetDataFinal(FDataFinal);
  FCalculoConsulta->SetCompetencia(StartOfTheMonth(FDataFinal));
  FCalculoConsulta->Executar();

  RepPrintSection(kCardHeader);
  PrintSchedule();
  RepPrintSection(kBeforeDays);
  if (Column("TipoRel").AsInteger() == 0) {
    PrintCompetenceDays();
  } else {
    PrintPeriodDays();
  }
  RepPrintSection(kCardFooter);
}

// A weekly schedule is written out as the option asks; any other, or one that is not on file, as its working hours.
void TrptTimeCard::PrintSchedule() {
  SetValues("pHorario0", "Horário: ");
  TnHorarioResumido summaries;
  const int schedule = Column("CodigoEscala").AsInteger();
  const bool weekly =
      FCurEscala.Locate("CodigoEscala", {schedule}) && FCurEscala["Total"].AsInteger() == kWeeklySchedule;
  const std::string blank(kBlankLine, '_');
  if (weekly) {
    switch (FpHorario) {
      case TOpHorario::kComplete:
        SetValues("pDescrHorario", summaries.Escalas(schedule, TnNomeDia::kLong, false));
        break;
      case TOpHorario::kWithIntervals:
        SetValues("pDescrHorario", summaries.Escalas(schedule, TnNomeDia::kLong, true));
        break;
      case TOpHorario::kBlank: SetValues("pDescrHorario", blank); break;
      default: return;
    }
  } else if (FpHorario == TOpHorario::kBlank) {
    SetValues("pDescrHorario", blank);
  } else {
    SetValues("pHorario0", "Horário Dias Uteis: ");
    SetValues("pDescrHorario", summaries.DiasUteis(schedule, false));
  }
  RepPrintSection(kScheduleLine);
}

void TrptTimeCard::PrintCompetenceDays() {
  const int slots = FpImpRepouso == TImpRepouso::kBlankCard ? kCompetenceSlots - 1 : kCompetenceSlots;
  for (int day = 1; day <= slots; ++day) PrintDay(day, true);
}

void TrptTimeCard::PrintPeriodDays() {
  if (FpImpRepouso == TImpRepouso::kBlankCard) {
    // Every card starts again on the period's first day.
    for (TDateTime date = FDataInicial; date < FDataFinal + 1; date += 1) {
      SetValues("pDia", FormatFloat("00", DayOf(date)));
      RepPrintSection(kPlainDay);
    }
    return;
  }
  const int days = TimeStampDiff(kIntervalDay, FDataInicial, FDataFinal + 1);
  for (int day = 1; day <= days; ++day) PrintDay(day, false);
}

// The records of one day of the pre-calculation: a working record prints the day, as a rest day when it is one; any
// other prints the situation unless a working record of the day came first.
void TrptTimeCard::PrintDay(int day, bool competence) {
  const TpyxOPreCalculo& days = FCalculoConsulta->PreCalculo();
  FImprime = false;
  const TDadosPreCalc* first = days.GetDados(day, 0);
  if (!first || first->Data.Days() <= 0) return;
  for (int index = 0; index <= days.GetHighPeriodo(day); ++index) {
    const TDadosPreCalc* record = days.GetDados(day, index);
    if (!record) continue;
    if (record->Situacao == kWorking) {
      FImprime = true;
      if (IsRestDay(record->TipoDia)) {
        if (competence && FpImpRepouso != TImpRepouso::kPrint) continue;
        SetValues("pDia", DayText(record->Data));
        SetValues("pHorario0", DayTypeText(record->TipoDia));
        RepPrintSection(kTextDay);
      } else {
        SetValues("pDia", DayText(record->Data));
        RepPrintSection(kPlainDay);
      }
    } else if (!FImprime) {
      SetValues("pDia", DayText(record->Data));
      SetValues("pHorario0", PegarDescTipoSit(record->Situacao));
      RepPrintSection(record->Situacao >= 1 && record->Situacao <= kLastSituation ? kTextDay : kPlainDay);
    }
  }
}

// The day of the month, and its weekday when asked.
std::string TrptTimeCard::DayText(TDateTime date) const {
  const std::string day = DateToStr(date).substr(0, 2);
  return FpImpDiaSemana ? day + "-" + kWeekdays[static_cast<std::size_t>(DayOfWeek(date) - 1)] : day;
}

}  // namespace

REGISTER_REPORT(TrptTimeCard)
