// The vacation receipt in bands. Each receipt is the run of main rows that share Grupo, one row per stored event; its
// totals are the stored events 5020 to 5023. See definition.toml for the sections.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/hours_to_days.h"
#include "host/payrollpacklib/company_events.h"

namespace band_receipt {

// Sections.
inline constexpr int kHeader = 8;
inline constexpr int kReturnDate = 9;
inline constexpr int kAbsencesAndBase = 10;
inline constexpr int kEventLine = 11;
inline constexpr int kTotals = 12;
inline constexpr int kSubLine = 13;
inline constexpr int kTeacherTitle = 14;
inline constexpr int kTeacherLine = 15;
inline constexpr int kTeacherSubtotal = 16;
inline constexpr int kTeacherEventTitle = 17;
inline constexpr int kDaysNotCounted = 18;

// pProfessor
enum class TeacherDetail { kNone = 0, kByEvent = 1, kByLessonType = 2 };

struct Options {
  std::string companies;  // The selection of companies, the processing group's when there is one.
  std::string contracts;
  int salary_base_kind = 0;  // pTipoSalarioBase
  int health_plan_layout = 0;
  bool prints_allowance = false;
  bool details_pensions = false;
  int lines_per_page = 23;
  bool references_in_days = false;
  bool prints_bank_account = false;
  int place_and_date = 0;
  int copies = 1;
  bool shows_hourly_rate = false;
  int teacher_detail = 0;
  bool lists_days_not_counted = false;
};

class TrptVacationReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  // --- Set-up (rptVacationReceipt.cpp)
  Options LerParametros() const;
  void AbrirConsultasRecibo();
  std::string SelectionCondition(const std::string& alias) const;

  // --- A receipt, by each mode's walk
  void PrintReceipt(int first, int last);
  void WalkPlain(int first, int last);
  void WalkByEvent(int first, int last);  // teacher_detail.cpp
  void WalkByLessonType(int first, int last);
  void ZerarTotais();
  void EndReceipt();

  // --- Header and totals (receipt_ends.cpp)
  void ImprimirCabecalhoRecibo(bool continued);
  void ImprimirTituloRecibo();
  void ImprimirDatasFerias(bool with_allowance, int allowance_days);
  void ImprimirDiasDesconsiderar();
  double PegarSalarioBase();
  std::string FormatarSalarioBase();
  void ImprimirTotaisRecibo(bool continued);
  void ImprimirLocalData();
  std::string TextoDeclaracao(double net) const;
  bool IsIntern() const;

  // --- Event, pension and health-plan lines (event_lines.cpp)
  // Takes the current row's event code and its column.
  void BeginRow();
  void GuardarTotalEvento();
  void ImprimirEvento();
  // Counts the current event's line, and continues the receipt on a new page when the page is full. Answers whether
  // the event has a line at all.
  bool CountEventLine();
  void MarcarColunasEvento(bool teacher_line);
  void ImprimirLinhaEvento();
  void ImprimirPensaoJudicial();
  void ImprimirPlanoSaude();
  void PrintHealthPlanLine(const std::string& text, double amount);
  bool EhPensaoJudicial() const;
  bool EhPlanoSaude() const;
  bool PermiteRateio() const;
  void EmptySubLine();

  // --- Teachers (teacher_detail.cpp)
  bool TemCalculoProfEvento();
  bool TemCalculoProfTipoAula(int lesson_type);
  void SomarTotalEventoProfessor();
  void ImprimirEventoProfessor();
  void ImprimirTipoAulaProfessor(int lesson_type);
  void ImprimirSalarioBaseProfessor(int last);
  void PrintTeacherLine();
  std::string DescricaoTipoAula(const TDataSet& teacher_row);
  void AddToSubtotal();
  void TotalizarEvento();
  void TotalizarTipoAula();
  void CloseLessonTypeSubtotal();
  void PrintSubtotal(const std::string& caption);
  void KeepTwo(int section) const;
  std::vector<int> LessonTypesOf(int company) const;

  Options options_;
  std::array<double, 2> FTotalQuebra{};  // The teacher detail's running subtotal: earnings, deductions.
  double FTotProventos1 = 0;
  double FTotProventos2 = 0;
  double FTotDesconto = 0;
  double FTotLiquido = 0;
  bool FTemDesconto = false;
  int FCount = 0;  // Lines counted on the receipt's page.
  int FCodigoEvento = 0;
  int FCodigoProfTipoAula = 0;
  bool FProventos = false;
  bool FDescontos = false;
  bool FTotalizarTipoAula = false;
  // The event whose company setting decides bold lines and the teacher split; none outside the walk by event.
  std::optional<std::pair<int, int>> rateio_event_;

  std::optional<TpyxOMascEvento> MascEvento;
  std::optional<TnHorasParaDia> FHorasParaDia;
  TnPyxEventoEmpUtil FEventoEmp;
  TDataSet FCurCalculoPensao;
  TDataSet FCurCalculoFuncPlanoSaude;
  TDataSet FCurFeriasEvento;
  TDataSet FCurCalculoProf;
  TDataSet FCurTipoAula;
  TDataSet FCurTaxasProf;  // The teacher rows by vacation and lesson type, for the hourly rates.
};

}  // namespace band_receipt
