#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"

namespace {

constexpr int kStretchesStride = 4;     // a day of one entry and one exit
constexpr int kTwoStretchesStride = 6;  // a day of two
constexpr int kFirstClearedDays = 5;

// One label per employee with the schedule day by day: its name, the schedule's code and the day's times, or "DSR"
// on a day without any.
class TrptWorkScheduleLabel final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const std::int64_t total = DataSet().RecordCount();
    std::int64_t done = 0;
    ClearDays(kFirstClearedDays);
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      const int written =
          WriteDays(Escalas(Column("CodigoEscala").AsInteger(), TnModoEscala::kStretches, TnNomeDia::kShort, false));
      RepPrintLabel();
      // Every day written is cleared, so that a long cycle does not lend its last days to the next label.
      ClearDays(std::max(written, kFirstClearedDays));
      RepShowProgress(++done, total);
    }
  }

 private:
  static std::string TimeText(const Variant& minutes) { return nFormatStr(kTimeOfDayMask, minutes); }
  static bool HasTime(const Variant& minutes) { return minutes.AsInteger() != -1; }

  void ClearDays(int days) {
    for (int n = 1; n <= days; ++n) WriteDay(n, "", "", "");
  }

  void WriteDay(int n, const std::string& name, const std::string& code, const std::string& times) {
    const std::string number = IntToStr(n);
    SetValues("D" + number, name);
    SetValues("C" + number, code);
    SetValues("H" + number, times);
  }

  // Answers how many days it wrote.
  int WriteDays(const VariantArray& days) {
    const int stride = days.front().AsInteger();
    if (stride != kStretchesStride && stride != kTwoStretchesStride) return 0;
    const std::string code = Column("CodigoEscala").AsString();
    const std::size_t high = days.size() - 1;
    int n = 0;
    for (std::size_t p = 0; p + stride <= high; p += stride) {
      std::string times;
      if (stride == kTwoStretchesStride) {
        times = HasTime(days[p + 2]) ? TimeText(days[p + 2]) : "";
        for (std::size_t k = p + 3; k <= p + 5; ++k) {
          if (HasTime(days[k])) times += " " + TimeText(days[k]);
        }
      } else {
        for (std::size_t k = p + 2; k <= p + 3; ++k) {
          if (HasTime(days[k])) times += " " + TimeText(days[k]);
        }
      }
      WriteDay(++n, days[p + 1].AsString(), code, TrimLeft(times).empty() ? "DSR" : times);
    }
    return n;
  }
};

}  // namespace

REGISTER_REPORT(TrptWorkScheduleLabel)
