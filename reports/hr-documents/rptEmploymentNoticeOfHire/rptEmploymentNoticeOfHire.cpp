#include "host/host.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kNotice = 8;

// Tells each new employee the terms on which they were hired.
class TrptEmployerNoticeFromNoticeRecord final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.28.0]"; }

  void ImprimirInterno() override {
    const int copies = RepOption("pCopias", 1);
    PrintEachRow([&] { PrintCopies(copies, kNotice); });
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployerNoticeFromNoticeRecord)
