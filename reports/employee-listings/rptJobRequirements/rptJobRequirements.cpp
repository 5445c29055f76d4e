#include "host/host.h"
#include "reports/common/education_levels.h"
#include "reports/employee-listings/jobs/job_listing.h"

namespace {

// The texts of codes 1 and up.
constexpr std::array kMaritalStatuses{
    "Solteiro",
    "Casado",
    "Divorciado/Separado Judicialmente",
    "Viúvo",
    "Concubinato",
    "Outros",
    "Casado - Comunhão Total de Bens",
    "Casado - Sem Comunhão de Bens",
    "Casado - Comunhão Parcial de Bens",
};

// "1;2" gives "Solteiro;Casado". An unknown code adds only its separator; one that is no number is refused, naming
// the table, column and row that hold it.
std::string DescribeCodes(const TField& codes, std::span<const char* const> texts) {
  std::string described;
  for (const std::string& item : StrToStrArray(codes.AsString(), ";")) {
    if (!described.empty()) described += ";";
    int code = 0;
    try {
      code = StrToInt(item);
    } catch (const EConvertError& error) {
      codes.RaiseUnreadable(error);
    }
    if (code >= 1 && code <= std::ssize(texts)) described += texts[code - 1];
  }
  return described;
}

// Lists the jobs with the marital statuses and education levels that they accept, and the courses that they require.
class TrptJobRequirements final : public JobListing {
 public:
  using JobListing::JobListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

 private:
  std::vector<JobList> Lists() const override {
    return {ImprovementCourses("Cursos de Aperfeiçoamento"), FormationCourses("Cursos de Formação")};
  }

  void DescribeJob() override {
    SetValues("lEstadoCivil", DescribeCodes(DataSet()["EstadoCivil"], kMaritalStatuses));
    SetValues("lGrau", DescribeCodes(DataSet()["GrauInstr"], kEducationLevels));
  }
};

}  // namespace

REGISTER_REPORT(TrptJobRequirements)
