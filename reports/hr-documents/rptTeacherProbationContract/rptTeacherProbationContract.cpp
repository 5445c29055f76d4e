/*
 * Prints a teacher's contract with one line per lesson type, on the rows of the main query that
 * start a contract. Lessons turns the current row into query parameters and picks the source of
 * the lessons; PrintContract then writes them one by one into the same report fields, so each line
 * must print before the next lesson is set. Both read the current row, so the loop may move on
 * only after the contract is finished.
 */
#include "host/host.h"
#include "reports/hr-documents/contract-clauses/contract_report.h"

namespace {

constexpr SectionRange kOpeningClauses = {8, 11};
constexpr int kPayClause = 13;
constexpr int kLessonHeadings = 14;
constexpr int kLessonLine = 15;
constexpr SectionRange kEndClauses = {16, 20};
constexpr int kSignatures = 21;
constexpr SectionRange kDataProtection = {22, 37};

struct Lesson {
  double minutes = 0;
  std::string description;
  double rate = 0;
};

std::vector<Lesson> AgreedLessons(const TParams& teacher) {
  std::vector<Lesson> lessons;
  TDataSet agreed = ExecutarSQL("FuncContratoProf01", teacher);
  for (auto& type : agreed.Rows()) {
    lessons.push_back({type["QtdeHoras"].AsFloat(), type["DescrProfTipoAula"].AsString(), type["ValorAula"].AsFloat()});
  }
  return lessons;
}

// The timetable's hours at the rates of the education level, or at the teacher's own. Hours that the rate table does
// not know have neither rate nor description.
std::vector<Lesson> TimetableLessons(const TParams& teacher, int education_level) {
  TDataSet table_rates = ExecutarSQL("HoraAula01", teacher);
  TDataSet own_rates = ExecutarSQL("FuncAula01", teacher);
  TDataSet timetable = ExecutarSQL("FuncHorProf02", teacher);
  std::vector<Lesson> lessons;
  for (auto& event : timetable.Rows()) {
    Lesson lesson{.minutes = event["NumeroHoras"].AsFloat()};
    // A hit also moves table_rates to the matching row, and the next lines read the lesson type
    // and description from there.
    if (table_rates.FindKey({event["CodigoEvento"], education_level})) {
      // The teacher's own rate for the lesson type wins over the table's; the description comes
      // from the table in both cases.
      const TDataSet& rates = own_rates.FindKey({table_rates["CodigoTipoAula"]}) ? own_rates : table_rates;
      lesson.description = table_rates["DescrTipoAula"].AsString();
      lesson.rate = rates["ValorHora"].AsFloat();
    }
    lessons.push_back(lesson);
  }
  return lessons;
}

// The probation contract of a teacher paid by the lesson, with the hours and rate of each lesson type.
class TrptTeacherProbationContract final : public ContractReport {
 public:
  using ContractReport::ContractReport;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void PrintContract() const;
  std::vector<Lesson> Lessons() const;
};

void TrptTeacherProbationContract::ImprimirInterno() {
  if (DataSet().IsEmpty() || !ValidarEmailDPO(DpoSource::kParameter)) return;
  FormatWitnessCpfs();
  PrintWarnings warnings;
  for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
    // The probation check runs only on a row that starts a contract, while ReportRowDone below
    // runs on all rows.
    if (StartsContract() && !RefuseLongProbation(warnings)) PrintContract();
    if (ReportRowDone()) return;
  }
}

void TrptTeacherProbationContract::PrintContract() const {
  // The lesson loop leaves its last values in R0, R2 and R3, so they are emptied before the next
  // contract's first section prints.
  for (const char* field : {"R0", "R1", "R2", "R3"}) SetValues(field, "");
  SetValues("pDataAdm", Column("DataAdm").AsString());
  SetValues("pNomeMunic", Column("NomeMunic").AsString());

  PrintSections(kOpeningClauses);
  RepPrintSection(kPayClause);
  RepPrintSection(kLessonHeadings);
  for (const Lesson& lesson : Lessons()) {
    SetValues("R3", nFormatStr(kDurationMask, lesson.minutes));
    SetValues("R2", lesson.description);
    SetValues("R0", FormatAmount(lesson.rate));
    RepPrintSection(kLessonLine);
  }
  PrintSections(kEndClauses);
  PrintDataProtection(kDataProtection);
  RepPrintSection(kSignatures);
  SetCSLIsPageEnd();
}

// The timetable counts only for a teacher with whom no lesson type was agreed.
std::vector<Lesson> TrptTeacherProbationContract::Lessons() const {
  const TParams teacher{{"pCodigoEmpresa", Column("CodigoEmpresa")},
                        {"pCodigoFunc", Column("CodigoFuncContr")},
                        {"pGrauInstr", Column("GrauInstr").AsString()},
                        {"pDataAdm", Column("DataAdm").AsDateTime()}};
  const std::vector<Lesson> agreed = AgreedLessons(teacher);
  // The three timetable queries run only when the agreed list is empty; the two sources are never
  // mixed in one contract.
  return agreed.empty() ? TimetableLessons(teacher, Column("GrauInstr").AsInteger()) : agreed;
}

}  // namespace

REGISTER_REPORT(TrptTeacherProbationContract)
