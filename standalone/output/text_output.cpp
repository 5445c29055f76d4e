#include "standalone/output/output.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

class TextOutput final : public Output {
 public:
  explicit TextOutput(std::ostream& stream) : stream_(stream) {}

  void BeginPage(const Paper&) override {
    if (has_page_) page_ += '\f';
    has_page_ = true;
  }

  void AddLines(const RenderedSection& section, int first, int count, bool) override {
    if (count <= 0) return;
    const std::size_t begin = section.lines[first].begin;
    page_.append(section.text, begin, section.lines[first + count - 1].end + 1 - begin);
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
