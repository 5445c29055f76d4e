#include "host/host.h"
#include "reports/employee-listings/jobs/job_listing.h"

namespace {

// Lists the jobs of the organisational units with the courses that they require.
class TrptJobRequirementsByUnit final : public JobListing {
 public:
  using JobListing::JobListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

 private:
  std::vector<JobList> Lists() const override {
    JobList improvement = ImprovementCourses("Cursos de Aperfeiçoamento:");
    improvement.retries = true;
    return {improvement, FormationCourses("Cursos de Formação:")};
  }

  void PrintJobLine() override { RepPrintSectionWithRetry(kJobLine); }
};

}  // namespace

REGISTER_REPORT(TrptJobRequirementsByUnit)
