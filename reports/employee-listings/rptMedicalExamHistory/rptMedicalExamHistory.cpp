/*
 * Prints occupational medical exams in workplace groups, on pages that finish with a footer
 * section. The run first turns the options into a dataset filter and heading texts, then registers
 * the groups and the row order, and last takes the rows through the break engine, which calls back
 * for group headers and totals. Sections go out through helpers that check the room left above the
 * footer, so a new section needs the same check or it may take the footer's place. An empty
 * dataset prints nothing.
 */
#include "host/host.h"
#include "reports/employee-listings/workplace-breaks/workplace_breaks.h"

namespace {

constexpr int kExamLine = 8;
constexpr int kFiller = 9;
constexpr int kFooter = 10;
constexpr int kGroupHeader = 11;
constexpr int kGroupCount = 12;
constexpr int kGroupEnd = 13;

// pListar
enum class TnTipoListar { ntlTodos, ntlRealizados, ntlNaoRealizados, ntlARealizar };

// pOrdem
enum class TnOrdem { tnoCodigoFuncDataExame, tnoNomeFuncDataExame, tnoDataExame, tnoDataPrevExame, tnoDataRealizExame };

// The index fields inside the innermost group.
const char* InnerIndex(TnOrdem order) {
  // Each result starts with a semicolon because ImprimirInterno appends it to the index fields of
  // the groups. In the first two orders DataExame comes after the employee, so one person's exams
  // follow each other by date.
  switch (order) {
    case TnOrdem::tnoCodigoFuncDataExame: return ";CodigoFuncContr;DataExame";
    case TnOrdem::tnoNomeFuncDataExame: return ";OrdemNome;DataExame";
    case TnOrdem::tnoDataExame: return ";DataExame";
    case TnOrdem::tnoDataPrevExame: return ";Validade";
    case TnOrdem::tnoDataRealizExame: return ";DataRealizado";
  }
  return "";
}

// What pListar asks for.
struct ExamChoice {
  std::string filter;  // Of the dataset; empty for every exam.
  std::string title_suffix;
  std::string notice;
};

// The state holds both the wording and the date, such as "vencido até" and the issue date. The two
// line breaks at the end set the notice apart from what follows it.
std::string RenewalNotice(const std::string& state) {
  return "Informamos abaixo os funcionários que estão com exame médico " + state +
         ", os quais necessitam de nova realização." + kLineBreak + kLineBreak;
}

// Lists the occupational medical exams: all, those carried out, those overdue or those coming due.
class TrptMedicalExamHistory final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.1.0]"; }
  void DepoisConfigurar() override { ApplyChangeRules({"pListar"}); }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  ExamChoice ReadChoice() const;
  WorkplaceBreaks ReadBreaks() const;
  void PrintHeader(const std::string& text);
  void PrintExam(const TDataSet& exam);
  void PrintCount(const std::string& caption, int count);
  void PrintAboveFooter(int section);
  void FillPage();
  // Section and footer are asked for in one request: each might fit alone while the two together
  // do not.
  bool FitsAboveFooter(int section) const { return EngineCanPrintSection({{section, 1}, {kFooter, 1}}); }
  void EndPage();
};

void TrptMedicalExamHistory::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pListar")) return;
  // The limit date matters to ntlARealizar alone, since ReadChoice reads pDataProxExame in no
  // other case.
  const bool has_limit = RepOption("pListar", TnTipoListar::ntlTodos) == TnTipoListar::ntlARealizar;
  Params().EdEnabledField("pDataProxExame", has_limit);
  Params().EdRequiredField("pDataProxExame", has_limit);
}

void TrptMedicalExamHistory::ImprimirInterno() {
  TDataSet& exams = DataSet();
  if (exams.IsEmpty()) return;
  const ExamChoice choice = ReadChoice();
  exams.SetFilter(choice.filter);
  // An empty filter switches filtering off, so ntlTodos keeps the whole dataset.
  exams.SetFiltered(!choice.filter.empty());
  SetValues("pDescrHeader", choice.notice);
  SetValues("pHistorico", choice.title_suffix);

  TnQuebra breaks;
  breaks.OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
  breaks.OnTotalQuebra = [&](const std::string& caption, bool ends_page, const TnTotais&, int count) {
    PrintCount(caption, count);
    // Level 0 is the company, whose total ends the page whatever the page option says. The total
    // of a deeper level does so when the engine passes ends_page.
    const bool company = breaks.NivelAtual() == 0;
    if (ends_page || company) FillPage();
  };
  const TnOrdem order = RepOption("pOrdem", TnOrdem::tnoCodigoFuncDataExame);
  // The group fields lead the index so that the rows of a group are adjacent; otherwise the same
  // group would be headed and totalled more than once. The chosen order therefore applies only
  // inside the innermost group.
  exams.SetIndexFieldNames(AddWorkplaceBreaks(breaks, exams, ReadBreaks()) + InnerIndex(order));

  for (const TDataSet& exam : exams.Rows()) {
    breaks.IniciarBloco();
    PrintExam(exam);
    breaks.FinalizarBloco();
    ReportRowDone();
  }
}

// An exam booked for the issue date itself is due, not overdue.
ExamChoice TrptMedicalExamHistory::ReadChoice() const {
  const auto literal = [this](const char* name) { return ValorParaFiltro(Param(name).GetAsDate()); };
  switch (RepOption("pListar", TnTipoListar::ntlTodos)) {
    case TnTipoListar::ntlRealizados: return {.filter = "DataRealizado is not null", .title_suffix = "- Realizados"};
    case TnTipoListar::ntlNaoRealizados:
      // With an issue date of the 10th, an open exam of the 9th is listed here and one of the 10th
      // under ntlARealizar, so no exam falls under both.
      return {.filter = "DataRealizado is null and DataExame < " + literal("pDataEmissao"),
              .title_suffix = "- Não Realizados",
              .notice = RenewalNotice("vencido até " + RepParam("pDataEmissao"))};
    case TnTipoListar::ntlARealizar:
      return {.filter = "DataRealizado is null and DataExame >= " + literal("pDataEmissao") +
                        " and DataExame <= " + literal("pDataProxExame"),
              .title_suffix = "- A Realizar",
              .notice = RenewalNotice("a realizar até " + RepParam("pDataProxExame"))};
    default: return {};
  }
}

// A value that names no level groups by establishment.
WorkplaceBreaks TrptMedicalExamHistory::ReadBreaks() const {
  const TnQuebras deepest = RepOption("pQuebra", TnQuebras::tnqEmpresa);
  const bool known = deepest == TnQuebras::tnqEmpresa || deepest == TnQuebras::tnqOrganograma;
  return {.deepest = known ? deepest : TnQuebras::tnqFilial,
          .page_level = RepOption("pQuebraPagina", TnQuebras::tnqEmpresa)};
}

void TrptMedicalExamHistory::PrintHeader(const std::string& text) {
  SetValues("R0", text);
  PrintAboveFooter(kGroupHeader);
}

void TrptMedicalExamHistory::PrintExam(const TDataSet& exam) {
  const std::string clinic = exam["NomeOutEmp"].AsString();
  const TDateTime carried_out = exam["DataRealizado"].AsDateTime();
  SetValues("pTipoUltimoExame", exam["DescrExameMed"].AsString());
  SetValues("pLocalRealiz", clinic.empty() ? "Não cadastrado" : clinic);
  SetValues("pValidade", exam["Validade"].Text());
  SetValues("pDataExame", DateToStr(exam["DataExame"].AsDateTime()));
  // A date no later than the zero TDateTime counts as not carried out and prints as a blank.
  SetValues("pDataRealizado", carried_out > TDateTime() ? DateToStr(carried_out) : "");
  PrintAboveFooter(kExamLine);
}

// The count and the space after it stay together, or the space alone would open a page.
void TrptMedicalExamHistory::PrintCount(const std::string& caption, int count) {
  SetValues("R0", "Registros para " + caption);
  SetValues("R1", count);
  if (!EngineCanPrintSection({{kGroupCount, 1}, {kGroupEnd, 1}, {kFooter, 1}})) EndPage();
  RepPrintSection(kGroupCount);
  RepPrintSection(kGroupEnd);
}

// Every page ends with the footer, so a section that would take its room goes to the next page.
void TrptMedicalExamHistory::PrintAboveFooter(int section) {
  if (!FitsAboveFooter(section)) EndPage();
  RepPrintSection(section);
}

// Takes the footer down to the foot of the page.
void TrptMedicalExamHistory::FillPage() {
  while (FitsAboveFooter(kExamLine)) Report().EnginePrintSection(kFiller);
  // The loop stops once an exam line and the footer no longer fit together, so the footer still
  // has its room here.
  EndPage();
}

void TrptMedicalExamHistory::EndPage() {
  // The footer has to come before the page end, or it would land on the following page.
  Report().EnginePrintSection(kFooter);
  SetCSLIsPageEnd();
}

}  // namespace

REGISTER_REPORT(TrptMedicalExamHistory)
