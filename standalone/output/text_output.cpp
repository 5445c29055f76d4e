#include <algorithm>

#include "standalone/output/output.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

constexpr char kShiftIn = 0x0f;
constexpr char kDeviceControl2 = 0x12;

class TextOutput final : public Output {
 public:
  explicit TextOutput(std::ostream& stream) : stream_(stream) {}

  void BeginPage(const Paper&) override {
    if (has_page_) page_ += '\f';
    has_page_ = true;
  }

  // The small face goes between SI and DC2, by which a text-mode printer prints it condensed.
  void AddLines(const RenderedSection& section, int first, int count, bool) override {
    if (count <= 0) return;
    std::size_t begin = section.lines[first].begin;
    const std::size_t end = section.lines[first + count - 1].end + 1;
    for (auto small = std::ranges::upper_bound(section.small, begin, {}, &RenderedSection::Range::end);
         small != section.small.end() && small->begin < end; ++small) {
      page_.append(section.text, begin, small->begin - begin);
      ((page_ += kShiftIn).append(section.text, small->begin, small->end - small->begin)) += kDeviceControl2;
      begin = small->end;
    }
    page_.append(section.text, begin, end - begin);
  }

  void EndPage() override {
    stream_ << page_;
    page_.clear();
    CheckWritten(stream_);
  }

  void Finish() override {
    EndPage();
    CheckWritten(stream_.flush());
  }

 private:
  std::ostream& stream_;
  std::string page_;
  bool has_page_ = false;
};

}  // namespace

std::unique_ptr<Output> MakeTextOutput(std::ostream& stream) { return std::make_unique<TextOutput>(stream); }

}  // namespace standalone
