#include "host/host.h"
#include "reports/employee-listings/jobs/job_listing.h"

namespace {

// Lists the jobs with their work activities.
class TrptJobTitles final : public JobListing {
 public:
  using JobListing::JobListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

 private:
  std::vector<JobList> Lists() const override { return {WorkActivities()}; }
};

}  // namespace

REGISTER_REPORT(TrptJobTitles)
