/*
 * Prints, company by company, each teacher with a line for every rate and a count of the lesson
 * types. The rows are read first, then the teachers are sorted, and only then is the company break
 * set up, since it is tied to a field of the teachers' dataset. The main loop walks the teachers,
 * and PrintTeacher narrows the rates to the current one. Each teacher's count is added to a
 * company count, which the break's total callback prints and clears.
 */
#include "host/host.h"
#include "reports/common/teacher_letterhead.h"
#include "reports/employee-listings/rptTeacherLessonRates/lesson_rate_queries.h"

namespace {

constexpr int kTeacherStart = 8;
constexpr int kTeacherLine = 9;
constexpr int kRateHeadings = 10;
constexpr int kRateLine = 11;
constexpr int kCompanyHeader = 12;
constexpr int kCountLine = 13;
constexpr int kCompanyEnd = 14;

enum class TnOrdernar { tnoCodigo = 0, tnoNome = 1 };  // pOrdernar; any other number is by name too

std::string Hours(const TField& minutes) { return FormatTime(minutes.AsInteger(), "0", "00"); }

// Lists each teacher's rates by lesson type, and counts the lesson types.
class TrptTeacherLessonRates final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.144.0]"; }
  void ImprimirInterno() override;

 private:
  void SetUpBreak();
  void PrintCompanyHeader(const std::string& text);
  void PrintTeacher();
  void PrintRate(const TDataSet& rate);
  void PrintCompanyTotal(const std::string& caption);
  void PrintCount(std::string_view caption, int count);

  LessonRateRows rows_;
  TnQuebra breaks_;
  int company_lesson_types_ = 0;  // A type counts once for each teacher who gives it.
};

void TrptTeacherLessonRates::ImprimirInterno() {
  rows_ = ReadLessonRates(Params());
  const bool by_code = RepOption("pOrdernar", TnOrdernar::tnoCodigo) == TnOrdernar::tnoCodigo;
  // The company leads both orders because the break fires on a change of company; any other
  // leading column would scatter a company over several groups. The contract code settles the
  // order of teachers with the same name.
  rows_.teachers.SetIndexFieldNames(by_code ? "CodigoEmpresa;CodigoFuncContr"
                                            : "CodigoEmpresa;OrdemNome;CodigoFuncContr");
  SetUpBreak();

  // Starts as true so that the first teacher also gets a letterhead. It is written before the
  // block starts, ahead of anything printed for that company.
  bool new_company = true;
  for (const TDataSet& teacher : rows_.teachers.Rows()) {
    if (new_company) WriteLetterhead(*this, rows_.establishments, rows_.teachers["CodigoEmpresa"]);
    breaks_.IniciarBloco();
    PrintTeacher();
    // Tells whether this teacher is the last of the company. Only then is the block closed, after
    // the closing section and before the page is ended.
    new_company = breaks_.VaiQuebrar();
    if (new_company) {
      RepPrintSection(kCompanyEnd);
      breaks_.FinalizarBloco();
      SetCSLIsPageEnd();
    }
    RepShowProgress(teacher.RecNo(), teacher.RecordCount());
  }
}

void TrptTeacherLessonRates::SetUpBreak() {
  // Starts from an empty object, so that a second run does not add the company break twice.
  breaks_ = {};
  breaks_.OnCabecalhoQuebra = [this](const std::string& text) { PrintCompanyHeader(text); };
  breaks_.OnTotalQuebra = [this](const std::string& caption, bool, const TnTotais&, int) {
    PrintCompanyTotal(caption);
  };
  breaks_.AddQuebra("Total da Empresa: ", rows_.teachers["CodigoEmpresa"], [this] {
    return breaks_.EspacamentoNivelQuebra() + "Empresa: " + rows_.establishments["NomeEmpresa"].AsString();
  });
}

void TrptTeacherLessonRates::PrintCompanyHeader(const std::string& text) {
  SetValues("R0", text);
  // Wants room for two headers, which keeps one from standing alone at the bottom of the page.
  KeepTogether({{kCompanyHeader, 2}});
  RepPrintSection(kCompanyHeader);
}

// A teacher's lines, the rates and their count stay on one page, under the teacher's name.
void TrptTeacherLessonRates::PrintTeacher() {
  const TDataSet& teacher = rows_.teachers;
  // Relies on the rates being ordered by company and contract, as their query leaves them.
  rows_.rates.SetRange({teacher["CodigoEmpresa"], teacher["CodigoFuncContr"]});
  KeepTogether(
      {{kTeacherStart}, {kTeacherLine}, {kRateHeadings}, {kRateLine, rows_.rates.RecordCount()}, {kCountLine}});
  RepPrintSection(kTeacherStart);
  SetValues("R0", teacher["CodigoFuncContr"].AsInteger());
  SetValues("R1", teacher["NomeFunc"].AsString());
  RepPrintSection(kTeacherLine);
  RepPrintSection(kRateHeadings);

  // A set, since a type with several rates has several lines. Two rates of type 1 and one of type
  // 4 print three lines but count as 2.
  std::set<int> lesson_types;
  for (const TDataSet& rate : rows_.rates.Rows()) {
    lesson_types.insert(rate["CodigoProfTipoAula"].AsInteger());
    PrintRate(rate);
  }
  const int count = static_cast<int>(lesson_types.size());
  PrintCount("Total do Tipo Aula: ", count);
  company_lesson_types_ += count;
}

void TrptTeacherLessonRates::PrintRate(const TDataSet& rate) {
  SetValues("R0", DateToStr(rate["DataInicial"].AsDateTime()));
  SetValues("R1", Format("%s - %s", rate["CodigoProfTipoAula"], rate["DescrProfTipoAula"]));
  SetValues("R2", FormatAmount(rate["ValorAula"].AsFloat()));
  SetValues("R3", Hours(rate["QtdeHoraDiurna"]));
  SetValues("R4", Hours(rate["QtdeHoraNoturna"]));
  RepPrintSection(kRateLine);
}

void TrptTeacherLessonRates::PrintCompanyTotal(const std::string& caption) {
  // When the total does not fit, the page is ended and the break header printed again, so the
  // total still stands under its company's name.
  if (!EngineCanPrintSection(kCountLine)) {
    RepEndOfPage();
    breaks_.PrintCabecalho();
  }
  // Reads the count and sets it back to zero in one step, ready for the next company.
  PrintCount(caption, std::exchange(company_lesson_types_, 0));
}

void TrptTeacherLessonRates::PrintCount(std::string_view caption, int count) {
  // R0 and R1 also serve the teacher and rate lines, so they have to be filled right before the
  // section is printed.
  SetValues("R0", breaks_.EspacamentoNivelQuebra() + std::string(caption));
  SetValues("R1", count);
  RepPrintSection(kCountLine);
}

}  // namespace

REGISTER_REPORT(TrptTeacherLessonRates)
