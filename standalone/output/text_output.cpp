#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "standalone/output/output.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

constexpr char kShiftIn = 0x0f;
constexpr char kDeviceControl2 = 0x12;

// Writes to a stream in a thread of its own, so that the pages that follow are laid out meanwhile. Pages are handed
// over a few at a time, and at least every so often, so that a reader of the stream sees them come.
class PageWriter {
 public:
  explicit PageWriter(std::ostream& stream) : stream_(stream), thread_([this] { Run(); }) {}
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  // Writes what has been handed over, then ends.
  ~PageWriter() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // The most that waits before it is handed over, whether or not the last batch has been written.
  static constexpr std::size_t kMostWaiting = std::size_t{4} << 20;

  // Takes `pages` when enough of them wait, leaving `pages` empty. Raises once a write has failed.
  void Offer(std::string& pages) {
    const auto now = std::chrono::steady_clock::now();
    if (pages.size() < kBatch && now - handed_over_ < kLongestWait) return;
    if (pages.size() < kMostWaiting && busy_.load(std::memory_order_acquire)) return;
    HandOver(pages);
    handed_over_ = now;
  }

  // Writes `pages` and everything before them, and raises when any write failed.
  void Finish(std::string& pages) {
    if (!pages.empty()) HandOver(pages);
    WaitUntilIdle();
    CheckWritten(stream_.flush());
  }

 private:
  static constexpr std::size_t kBatch = std::size_t{256} << 10;
  static constexpr auto kLongestWait = std::chrono::milliseconds(100);

  void HandOver(std::string& pages) {
    WaitUntilIdle();
    {
      const std::lock_guard lock(mutex_);
      std::swap(pages, writing_);
      busy_ = true;
    }
    pages.clear();
    changed_.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (failed_) throw Exception("Não foi possível gravar a saída do relatório.");
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return busy_ || stopping_; });
      if (!busy_) return;
      lock.unlock();
      const bool written = !failed_ && (stream_ << writing_);
      lock.lock();
      failed_ = !written;
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::ostream& stream_;
  std::chrono::steady_clock::time_point handed_over_ = std::chrono::steady_clock::now();

  // Shared with the writing thread, which alone uses the stream while it is busy.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string writing_;
  std::atomic<bool> busy_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

class TextOutput final : public Output {
 public:
  explicit TextOutput(std::ostream& stream) : writer_(stream) {}

  void BeginPage(const Paper&) override {
    if (has_page_) page_ += '\f';
    has_page_ = true;
    // The two buffers that take turns with the writer are each sized once, from the largest page so far, rather than
    // grown and copied page after page.
    if (page_.capacity() - page_.size() < largest_page_) page_.reserve(PageWriter::kMostWaiting + 2 * largest_page_);
    page_begin_ = page_.size();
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
    largest_page_ = std::max(largest_page_, page_.size() - page_begin_);
    writer_.Offer(page_);
  }

  void Finish() override { writer_.Finish(page_); }

 private:
  std::string page_;  // what has not been handed over to the writer yet
  std::size_t page_begin_ = 0;
  std::size_t largest_page_ = 0;
  bool has_page_ = false;
  PageWriter writer_;
};

}  // namespace

std::unique_ptr<Output> MakeTextOutput(std::ostream& stream) { return std::make_unique<TextOutput>(stream); }

}  // namespace standalone
