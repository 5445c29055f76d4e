#include <algorithm>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;
constexpr int kHistoryLine = 10;
constexpr int kSeparator = 11;
constexpr int kAllowanceLine = 12;
constexpr int kScheduleLine = 13;

enum class History { kSalary = 1, kJob, kWorkplace, kSchedule, kAllowances, kLessonType };  // pHist

// What a history line, or its title line, shows in pDesc, pData1, pData2, pSeq, pCod and from pNum1 on.
struct Line {
  int section = kHistoryLine;
  std::string history;
  std::string changed_on;
  std::string effective_on;
  std::string sequence;
  std::string code;
  std::vector<std::string> values;
};

Line TitlesOf(History history) {
  switch (history) {
    case History::kSalary:
      return {.code = "Tipo Salário", .values = {"Valor Salário", "Complemento Salarial", "Antecipação Salarial"}};
    case History::kJob: return {.code = "Cargo", .values = {"", "CBO", ""}};
    case History::kWorkplace: return {.code = "Filial", .values = {"", "Organograma", ""}};
    case History::kSchedule: return {.code = "Escala", .values = {"", "Horas Mensais", "Horas Semanais"}};
    case History::kAllowances:
      return {.section = kAllowanceLine,
              .code = "Agente Nocivo",
              .values = {"Já Exposto", "Perc Insalubridade ", "Perc In Natura", "Perc Específico", "Perc Pericul"}};
    case History::kLessonType: break;
  }
  return {.code = "Tipo Aula", .values = {"", "", ""}};
}

Line SalaryLine(const TDataSet& row) {
  const auto type = static_cast<SalaryType>(row["TipoSalario"].AsInteger());
  const char* extras = type == SalaryType::kHourly ? "#,##0.000000" : "#,##0.00";
  return {.history = "Salário",
          .changed_on = row["DataInicial"].AsString(),
          .effective_on = row["DataEfeito"].AsString(),
          .sequence = row["Seq"].AsString(),
          .code = std::string(SalaryTypeName(type)),
          .values = {FormatAmount(row["ValorSal"].AsFloat()), FormatFloat(extras, row["ComplSal"].AsFloat()),
                     FormatFloat(extras, row["AntecSal"].AsFloat())}};
}

Line JobLine(const TDataSet& row) {
  return {.history = "Cargo",
          .changed_on = row["DataInicialFC"].AsString(),
          .code = row["CodigoCargo"].AsString(),
          .values = {row["DescrCargo"].AsString(), row["CBO"].AsString(), ""}};
}

Line WorkplaceLine(const TDataSet& row) {
  return {.history = "Local",
          .changed_on = row["DataTransf"].AsString(),
          .code = row["CodigoEstab"].AsString() + " " + row["NomeEstab"].AsString(),
          .values = {" ", row["ClassifOrgan"].AsString() + " " + row["DescrOrgan"].AsString(), " "}};
}

// A lesson type has weekly hours but no schedule.
Line ScheduleLine(const TDataSet& row) {
  const auto hours = [&row](const char* column) {
    return FormatTime(row[column].AsInteger(), row["HoraCent"].AsString(), "000000");
  };
  const bool lessons = row["CodigoProfTipoAula"].AsInteger() != 0;
  return {.section = kScheduleLine,
          .history = "Escala",
          .changed_on = row["DataInicialFE"].AsString(),
          .code = lessons ? "" : row["CodigoEscala"].AsString(),
          .values = {lessons ? "" : row["DescrEscala"].AsString(), lessons ? "" : hours("CargaHorMensal"),
                     hours("CargaHorSemanal")}};
}

// The code is the number of years of exposure that entitles to an early pension.
std::string HarmfulAgentText(int code) {
  if (code == 0) return "Não exposição a Agente Nocivo";
  if (code == 15 || code == 20 || code == 25) return Format("Aposentadoria especial aos %d anos de serviço", code);
  return "";
}

std::optional<Line> AllowanceLine(const TDataSet& row, TDateTime date) {
  const TDataSet allowances = ExecutarSQL("FuncAdicional04", TParams{{"pCodigoEmpresa", row["CodigoEmpresa"]},
                                                                     {"pCodigoFuncContr", row["CodigoFuncContr"]},
                                                                     {"pDataEmissao", date}});
  if (allowances.IsEmpty()) return std::nullopt;

  Line line{.section = kAllowanceLine,
            .history = "Adicionais",
            .changed_on = allowances["DataInicial"].AsString(),
            .code = HarmfulAgentText(StrToIntDef(allowances["AgenteNocivo"].AsString(), 0)),
            .values = {allowances["JaExposto"].AsBoolean() ? "Sim" : "Não"}};
  for (const char* percentage : {"PercInsalub", "PercInNatura", "PercEspec", "PercPericul"}) {
    line.values.push_back(FormatAmount(allowances[percentage].AsFloat()));
  }
  return line;
}

Line LessonTypeLine(const TDataSet& row) {
  return {.history = "Tipo Aula",
          .changed_on = " ",
          .code = row["CodigoProfTipoAula"].AsString() + " " + row["DescrProfTipoAula"].AsString(),
          .values = {" ", " ", " "}};
}

// Lists, under each employee, the row in force of every history that the user chose.
class TrptEmployeeHistory final : public OrgBreakListing<Headcount> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void PrintEmployees();
  std::optional<Line> LineOf(History history) const;
  void Print(const Line& line);
  void PrintGroupLine(const std::string& caption, const std::string& count);

  void AfterFirstHeaders() override;
  void PrintHeader(const Group& group) override { PrintGroupLine(group.HeaderLine(), ""); }
  void PrintRow() override;
  void PrintTotal(const Group& group, const Headcount& employees) override;

  std::vector<History> histories_;
};

void TrptEmployeeHistory::ImprimirInterno() {
  try {
    PrintEmployees();
  } catch (const Exception& error) {
    MsgMensagem(error.what());
  }
}

void TrptEmployeeHistory::PrintEmployees() {
  const TDateTime issued = StrToDateDef(RepParam("pDataEmissao"), TDateTime());
  if (RepParam("pConsideraDem") == "N" && !issued.IsZero()) LeaveOutLeavers(DataSet(), issued);
  if (DataSet().IsEmpty()) return;

  for (int history = static_cast<int>(History::kSalary); history <= static_cast<int>(History::kLessonType); ++history) {
    if (BitLigado(RepParam("pHist"), history)) histories_.push_back(static_cast<History>(history));
  }
  const RowOrder order = CodeOrNameOrder(Params()) + RowOrder{"CodigoProfTipoAula"};
  PrintListing(WithCompanyInPageHeader(Plan(order)));
}

// The column titles: a line for each history, of which the first also names the columns that all share.
void TrptEmployeeHistory::AfterFirstHeaders() {
  for (const History history : histories_) {
    Line titles = TitlesOf(history);
    if (history == histories_.front()) {
      titles.history = "Histórico";
      titles.changed_on = "Data Alteração";
      titles.effective_on = "Data Efeito";
      titles.sequence = "Seq";
    }
    Print(titles);
  }
  RepPrintSectionWithRetry(kSeparator);
}

// An employee's lines stay on one page, so that none of them is left without the name above it.
void TrptEmployeeHistory::PrintRow() {
  for (Headcount& employees : OpenTotals()) employees.Add(DataSet());
  std::vector<Line> lines;
  for (const History history : histories_) {
    if (std::optional<Line> line = LineOf(history)) lines.push_back(std::move(*line));
  }
  const auto times = [&lines](int section) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [section](const Line& line) { return line.section == section; }));
  };
  KeepTogether({{kEmployeeLine},
                {kHistoryLine, times(kHistoryLine)},
                {kAllowanceLine, times(kAllowanceLine)},
                {kScheduleLine, times(kScheduleLine)},
                {kSeparator, histories_.empty() ? 0 : 1}});
  RepPrintSectionWithRetry(kEmployeeLine);
  for (const Line& line : lines) Print(line);
  if (!histories_.empty()) RepPrintSectionWithRetry(kSeparator);
}

void TrptEmployeeHistory::PrintTotal(const Group& group, const Headcount& employees) {
  // With a history, the last employee has already printed the separator.
  if (histories_.empty()) RepPrintSectionWithRetry(kSeparator);
  PrintGroupLine(group.TotalLine(), IntToStr(employees.Count()));
}

std::optional<Line> TrptEmployeeHistory::LineOf(History history) const {
  switch (history) {
    case History::kSalary: return SalaryLine(DataSet());
    case History::kJob: return JobLine(DataSet());
    case History::kWorkplace: return WorkplaceLine(DataSet());
    case History::kSchedule: return ScheduleLine(DataSet());
    case History::kAllowances: return AllowanceLine(DataSet(), StrToDate(RepParam("pDataEmissao")));
    case History::kLessonType: return LessonTypeLine(DataSet());
  }
  return std::nullopt;
}

void TrptEmployeeHistory::Print(const Line& line) {
  SetValues("pDesc", line.history);
  SetValues("pData1", line.changed_on);
  SetValues("pData2", line.effective_on);
  SetValues("pSeq", line.sequence);
  SetValues("pCod", line.code);
  for (std::size_t i = 0; i < line.values.size(); ++i) SetValues(Format("pNum%d", i + 1), line.values[i]);
  RepPrintSectionWithRetry(line.section);
}

void TrptEmployeeHistory::PrintGroupLine(const std::string& caption, const std::string& count) {
  SetValues("R0", caption);
  SetValues("R1", count);
  RepPrintSectionWithRetry(kGroupLine);
}

}  // namespace

REGISTER_REPORT(TrptEmployeeHistory)
