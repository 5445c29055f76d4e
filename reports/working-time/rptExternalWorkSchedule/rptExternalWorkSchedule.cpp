#include <map>

#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"

namespace {

constexpr int kHeader = 8;
constexpr int kSchedule = 9;
constexpr int kBeforeDays = 10;
constexpr int kDay = 11;
constexpr int kFooter = 12;

constexpr int kLongestPeriod = 31;  // days after the first: 32 days counting both ends
constexpr int kNone = -1;
constexpr int kStrideOfOneStretch = 4;
constexpr int kStrideOfTwoStretches = 6;
constexpr std::size_t kIntervalStride = 4;
constexpr char kSaturday[] = "sábado";

enum class TScheduleText { kComplete = 1, kWithIntervals = 2 };

// The schedule as one line of text, from the array of Escalas: each day with its times, and the weekly rest day.
class ScheduleText {
 public:
  explicit ScheduleText(const VariantArray& days) : days_(days), stride_(days.front().AsInteger()) {}

  // Each working day with its stretches, the compensated Saturday and the weekly rest day.
  std::string Complete() {
    const std::string rest = EscalasPegarDSR(days_);
    const std::size_t high = days_.size() - 1;
    // A stride that holds no whole day of stretches ends the walk: the text is as far as it went.
    if (stride_ < kStrideOfTwoStretches && stride_ != kStrideOfOneStretch) return text_;
    for (std::size_t p = 0; p + stride_ <= high; p += stride_) {
      if (SameText(rest, Name(p))) {
        Rest(p, rest);
        continue;
      }
      Day(p);
      if (stride_ < kStrideOfTwoStretches) continue;
      // Every further stretch of the day, up to the kind of its timetable that closes the day's elements.
      for (std::size_t n = p + 4; n + 1 < p + stride_; n += 2) {
        if (Time(n) != kNone) text_ += " e das " + TimeText(n);
        if (Time(n + 1) != kNone) text_ += " às " + TimeText(n + 1);
      }
    }
    return text_;
  }

  // Each working day with its first entry and last exit, and the minutes of its interval.
  std::string WithIntervals() {
    const std::size_t high = days_.size() - 1;
    for (std::size_t p = 0; p + kIntervalStride <= high; p += kIntervalStride) {
      if (Time(p + 2) == kNone) continue;
      Day(p);
      if (Time(p + 4) != kNone) text_ += " com " + days_[p + 4].AsString() + " minutos de intervalo";
    }
    return text_;
  }

 private:
  const VariantArray& days_;
  const int stride_;
  std::string text_ = "Horário: ";

  std::string Name(std::size_t p) const { return days_[p + 1].AsString(); }
  int Time(std::size_t n) const { return days_[n].AsInteger(); }
  std::string TimeText(std::size_t n) const { return FormatTime(Time(n), "0", "0"); }

  void Day(std::size_t p) {
    text_ += " " + Name(p);
    if (Time(p + 2) != kNone) text_ += " : " + TimeText(p + 2);
    if (Time(p + 3) != kNone) text_ += " às " + TimeText(p + 3);
  }

  // A later day of the walk that is a Saturday with times: its hours follow, so it is not compensated.
  bool SaturdayWorkedAfter(std::size_t p) const {
    for (std::size_t q = p + stride_; q + stride_ < days_.size(); q += stride_) {
      if (Name(q) == kSaturday && Time(q + 2) != kNone) return true;
    }
    return false;
  }

  void Rest(std::size_t p, const std::string& rest) {
    if (text_.find(kSaturday) == std::string::npos && rest != kSaturday && !SaturdayWorkedAfter(p))
      text_ += ", sábado: Compensado";
    text_ += ", " + rest + ": DSR";
  }
};

// A sheet per employee on which to write down, day by day, the hours of work done away from the employer: the
// schedule that the employee keeps, then a line for each day of a period of at most 32 days.
class TrptExternalWorkSchedule final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void ImprimirInterno() override {
    const TDateTime first = StrToDate(RepParam("pDataInicial"));
    const TDateTime last = StrToDate(RepParam("pDataFinal"));
    if (TimeStampDiff(TimeInterval::Day, first, last) > kLongestPeriod) {
      MsgMensagem(TMsgKind::kError, "O período é maior que 32 dias.");
      throw EAbort();
    }
    const bool with_codes = Trim(RepParam("pCodigos")) == "1";
    const int option = StrToInt(RepParam("pOpHorario"));
    const std::int64_t total = DataSet().RecordCount();
    std::int64_t done = 0;
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      SetValues("pEmpresa", Named("CodigoEmpresa", "0000", "NomeEmpresa", with_codes));
      SetValues("pFuncionario", Named("CodigoFuncContr", "000000", "NomeFunc", with_codes));
      RepPrintSection(kHeader);
      SetValues("pDescrHorario", Schedule(static_cast<TScheduleText>(option)));
      RepPrintSection(kSchedule);
      RepPrintSection(kBeforeDays);
      for (TDateTime day = first; day < last + 1; day = day + 1) {
        SetValues("pDia", DateToStr(day) + " - " + FormatDateTime("ddd", day));
        RepPrintSection(kDay);
      }
      RepPrintSection(kFooter);
      SetCSLIsPageEnd(true);
      RepShowProgress(++done, total);
    }
  }

 private:
  std::map<std::pair<int, TScheduleText>, std::string> schedules_;

  std::string Named(const char* code, const char* digits, const char* name, bool with_codes) const {
    const std::string text = Column(name).AsString();
    return with_codes ? FormatFloat(digits, Column(code).AsFloat()) + " " + text : text;
  }

  // Each schedule's text is made once for the whole print.
  std::string Schedule(TScheduleText option) {
    if (option != TScheduleText::kComplete && option != TScheduleText::kWithIntervals) {
      return "Horário: " + std::string(102, '_');
    }
    const int code = Column("CodigoEscala").AsInteger();
    auto found = schedules_.find({code, option});
    if (found != schedules_.end()) return found->second;
    const bool complete = option == TScheduleText::kComplete;
    const VariantArray days =
        Escalas(code, complete ? TnModoEscala::kStretches : TnModoEscala::kInterval, TnNomeDia::kLong, true);
    ScheduleText text(days);
    return schedules_.emplace(std::pair{code, option}, complete ? text.Complete() : text.WithIntervals()).first->second;
  }
};

}  // namespace

REGISTER_REPORT(TrptExternalWorkSchedule)
