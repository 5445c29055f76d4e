#include <string>
#include <utility>

#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"
#include "host/payrollbaselib/schedule_summary.h"

namespace {

constexpr int kSummaryRow = 8;
constexpr int kBeforeTotal = 10;
constexpr int kWrittenOutRow = 13;
constexpr int kGroupHeader = 14;
constexpr int kGroupTotal = 15;
constexpr int kTotalRule = 16;

constexpr int kWeeklySchedule = 7;  // the days of the cycle of "Escala02" for a schedule of one week
constexpr int kNone = -1;
constexpr int kOneStretch = 4;  // strides of a day of one and of two entries and exits
constexpr int kTwoStretches = 6;
constexpr std::size_t kThirdExit = 7;  // the first day's third exit, when it has room for three stretches
constexpr char kTimeMask[] = "THM;AL;EL;MP(HH:NN)";
constexpr char kBlank[] = " ";

enum class TnHorario { tnhNenhum = 0, tnhCompleto = 1, tnhResumido = 2 };  // pTipo
enum class TnTipoQuebra { tnqtpNenhuma = 0, tnqtpEmpresa = 1, tnqtpFilial = 2, tnqtpOrganograma = 3 };
enum class TnOrdernar { tnoNenhum = 0, tnoCodigo = 1, tnoNome = 2 };  // pOstep_1

// The board of working hours that the employer posts: each employee's schedule, in columns or written out, grouped by
// company, establishment and unit with the head count of each.
class TrptWorkScheduleBoard final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  TnHorario schedule_type_ = TnHorario::tnhNenhum;
  TnTipoQuebra break_level_ = TnTipoQuebra::tnqtpNenhuma;
  TnOrdernar order_ = TnOrdernar::tnoNenhum;
  TDataSet schedules_;
  TnHorarioResumido summaries_;
  TnQuebra breaks_;
  bool page_ends_ = false;  // a closed group ends the page once the totals of the groups around it have printed

  int EditorOption(std::string_view name) const;
  void AddBreaks();
  void WriteHeadings();
  void PrintHeader(const std::string& text);
  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals);
  void PrintRow();
  void PrintSummary();
};

// The option as the editor shows it, 0 when it holds no number.
int TrptWorkScheduleBoard::EditorOption(std::string_view name) const {
  const TnFraControle* editor = Params().EdFindFieldControl(name);
  return StrToIntDef(editor ? editor->GetAsString() : RepParam(name), 0);
}

void TrptWorkScheduleBoard::ImprimirInterno() {
  schedule_type_ = static_cast<TnHorario>(StrToIntDef(RepParam("pTipo"), 0));
  break_level_ = static_cast<TnTipoQuebra>(EditorOption("pQuebraPagina"));
  order_ = static_cast<TnOrdernar>(EditorOption("pOstep_1"));
  schedules_ = ExecutarSQL(PegarSQL("Escala02"));
  AddBreaks();
  WriteHeadings();

  const std::int64_t total = DataSet().RecordCount();
  std::int64_t done = 0;
  for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
    breaks_.IniciarBloco();
    PrintRow();
    if (breaks_.VaiQuebrar()) {
      RepPrintSection(kBeforeTotal);
      RepPrintSection(kTotalRule);
      breaks_.FinalizarBloco();
      // The enclosing groups' totals stay below the one that ends the page, not on top of the next group's page.
      RepEndOfPage(std::exchange(page_ends_, false));
    }
    RepShowProgress(++done, total);
  }
}

void TrptWorkScheduleBoard::AddBreaks() {
  TDataSet& rows = DataSet();
  breaks_.OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
  breaks_.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int /*count*/) {
    PrintTotal(caption, ends_page, totals);
  };
  breaks_.AddTotalizador(rows["Totalizador"]);
  std::string index = "CodigoEmpresa";
  breaks_.AddQuebra("Total da Empresa: ", rows["CodigoEmpresa"], [this, &rows] {
    return breaks_.EspacamentoNivelQuebra() + "Empresa: " + rows["NomeEmpresa"].AsString();
  });
  if (break_level_ > TnTipoQuebra::tnqtpEmpresa) {
    index += ";CodigoEstab";
    breaks_.AddQuebra("Total da Filial: ", rows["CodigoEstab"], [this, &rows] {
      return breaks_.EspacamentoNivelQuebra() + "Filial: " + IntToStr(rows["CodigoEstab"].AsInteger()) + " - " +
             rows["NomeEstab"].AsString();
    });
  }
  if (break_level_ > TnTipoQuebra::tnqtpFilial) {
    index += ";ClassifOrgan";
    breaks_.AddQuebra("Total do Organograma: ", rows["ClassifOrgan"], [this, &rows] {
      return breaks_.EspacamentoNivelQuebra() + "Organograma: " + rows["ClassifOrgan"].AsString() + " - " +
             rows["DescrOrgan"].AsString();
    });
  }
  // Names go in the order of the alphabet, accents and letter case aside.
  index += order_ == TnOrdernar::tnoCodigo ? ";CodigoFuncContr;OrdemNome" : ";OrdemNome;CodigoFuncContr";
  rows.SetIndexFieldNames(index);
  const char* page_key = break_level_ < TnTipoQuebra::tnqtpFilial    ? "CodigoEmpresa"
                         : break_level_ == TnTipoQuebra::tnqtpFilial ? "CodigoEstab"
                                                                     : "ClassifOrgan";
  breaks_.SetFieldQuebraPagina(rows[page_key]);
}

void TrptWorkScheduleBoard::WriteHeadings() {
  const bool summary = schedule_type_ == TnHorario::tnhResumido;
  for (const char* name : {"L1", "L2", "L3", "L4", "L5"}) SetValues(name, "");
  if (schedule_type_ == TnHorario::tnhCompleto) {
    SetValues("L1", "Número CTPS");
    SetValues("L2", "Horário");
  } else if (summary) {
    SetValues("L1", "Número CTPS");
    SetValues("L2", "Entrada");
    SetValues("L3", "Intervalo");
    SetValues("L4", "Saída");
    SetValues("L5", "Repouso");
  }
  for (const char* label : {"Etiqueta13", "Etiqueta14", "Etiqueta15"}) LabelByName(label).SetEnabled(summary);
}

// A header is kept with room for two of its kind below it.
void TrptWorkScheduleBoard::PrintHeader(const std::string& text) {
  RepParam("R0", text);
  RepEndOfPage(!EngineCanPrintSection({{kGroupHeader, 2}}));
  RepPrintSection(kGroupHeader);
}

void TrptWorkScheduleBoard::PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals) {
  if (!EngineCanPrintSection(kGroupTotal)) {
    RepEndOfPage();
    breaks_.PrintCabecalho();
  }
  SetValues("R0", breaks_.EspacamentoNivelQuebra() + caption);
  SetValues("R1", totals.front());
  RepPrintSection(kGroupTotal);
  page_ends_ = page_ends_ || (ends_page && break_level_ != TnTipoQuebra::tnqtpNenhuma);
}

// A weekly schedule prints by the chosen type; any other, or one that is not on file, as its working hours.
void TrptWorkScheduleBoard::PrintRow() {
  const int schedule = Column("CodigoEscala").AsInteger();
  const bool weekly =
      schedules_.Locate("CodigoEscala", {schedule}) && schedules_["Total"].AsInteger() == kWeeklySchedule;
  if (!weekly) {
    SetValues("pHorario1", summaries_.DiasUteis(schedule, false));
    RepPrintSection(kWrittenOutRow);
  } else if (schedule_type_ == TnHorario::tnhCompleto) {
    SetValues("pHorario1", summaries_.Escalas(schedule, TnNomeDia::kShort, false));
    RepPrintSection(kWrittenOutRow);
  } else if (schedule_type_ == TnHorario::tnhResumido) {
    PrintSummary();
  }
}

// The first day's entry, interval, exit and the weekly rest day.
void TrptWorkScheduleBoard::PrintSummary() {
  const VariantArray days =
      Escalas(Column("CodigoEscala").AsInteger(), TnModoEscala::kStretches, TnNomeDia::kLong, true);
  const auto time = [&days](std::size_t n) { return n < days.size() ? days[n].AsInteger() : kNone; };
  const auto write = [&](const char* name, std::size_t n) {
    if (time(n) != kNone) SetValues(name, nFormatStr(kTimeMask, time(n)));
  };
  for (const char* name : {"pHorario1", "pHorario2", "pHorario3", "pHorario4", "pIntervalo"}) SetValues(name, kBlank);
  SetValues("pRepouso", EscalasPegarDSR(days));
  const int stride = days.front().AsInteger();
  if (stride > kTwoStretches) {
    if (time(kThirdExit) != kNone) {
      SetValues("pHorario1", nFormatStr(kTimeMask, time(2)));
      for (const char* name : {"pHorario2", "pHorario3", "pIntervalo"}) SetValues(name, "");
      // The day's last exit: a day of fewer stretches than the schedule's longest leaves the last ones at none.
      std::size_t last_exit = stride - 1;
      while (time(last_exit) == kNone) last_exit -= 2;
      SetValues("pHorario4", nFormatStr(kTimeMask, time(last_exit)));
      MsgMensagem(TMsgKind::kError, "Possui mais de 4 horários imprima o tipo completo");
    }
  } else if (stride == kTwoStretches) {
    write("pHorario1", 2);
    write("pHorario2", 3);
    write("pHorario3", 4);
    write("pHorario4", 5);
    SetValues("pIntervalo", " às ");
  } else if (stride == kOneStretch) {
    write("pHorario1", 2);
    write("pHorario4", 3);
  }
  RepPrintSection(kSummaryRow);
}

}  // namespace

REGISTER_REPORT(TrptWorkScheduleBoard)
