#include "host/host.h"

namespace {

constexpr int kScheduleLine = 8;

// The company's hours in hundredths only when the application says exactly "True".
constexpr char kCentesimalSetting[] = "True";
constexpr char kSexagesimalHours[] = "THM;AL;EL;MP(HHH:NN)";
constexpr char kCentesimalHours[] = "THM;AL;EL;FCH;MP(HHH:NN)";
constexpr const char* kWorkloads[] = {"CargaHorMensal", "CargaHorSemanal", "CargaHorDiaria"};

// Lists the schedules, each with its monthly, weekly and daily hours.
class TrptWorkShiftList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const std::int64_t total = DataSet().RecordCount();
    std::int64_t done = 0;
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      const char* mask = ExternalVar("gHoraCent") == kCentesimalSetting ? kCentesimalHours : kSexagesimalHours;
      for (const char* workload : kWorkloads) {
        RepObjCaption(workload, Trim(nFormatStr(mask, Column(workload).AsInteger())));
      }
      RepPrintSectionWithRetry(kScheduleLine);
      RepShowProgress(++done, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptWorkShiftList)
