/*
 * Writes PDF objects in call order while a second thread deflates the stream bodies. Each object
 * becomes a task in waiting_, which fixes its place in the file; stream tasks are also lent by
 * pointer to the thread through to_compress_. Only the caller's thread touches the output stream,
 * the offsets and the byte count, while mutex_ guards what both threads share. Finish comes last:
 * it drains the queue and turns the recorded offsets into the table of objects.
 */
#include "standalone/output/pdf_writer.h"

#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "host/rtl/errors.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

// The fastest level: the default one makes files a tenth smaller, and takes twice as long.
constexpr int kCompression = 1;
// Binary bytes on the second line tell programs that move files that this one is not text.
constexpr char kHeader[] = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";

}  // namespace

void AppendNumber(std::string& out, double value, int decimals) {
  char digits[64];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  // A value too long for the buffer ends here: 1e60 with six decimals needs 68 characters.
  if (error != std::errc()) throw Exception("Não foi possível gerar o PDF: número fora de escala.");
  char* last = end;
  // Without decimals there is no point to stop at, and trimming would turn 100 into 1. With six,
  // 12.500000 becomes 12.5 and 3.000000 becomes 3.
  if (decimals > 0) {
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
  }
  // A tiny negative such as -0.0000001 rounds to -0.000000 and is trimmed to -0; its sign is
  // dropped.
  const bool negative_zero = last - digits == 2 && digits[0] == '-' && digits[1] == '0';
  out.append(digits + (negative_zero ? 1 : 0), last);
}

void AppendShortNumber(std::string& out, double value) {
  constexpr int kDigits = 6;
  constexpr double kLeast = 1e-4, kMost = 1e5;  // outside, the shortest form would need an exponent
  // Zero takes this way too, being below kLeast. Inside the range 123.456789 gives 123.457.
  if (std::abs(value) < kLeast || std::abs(value) >= kMost) return AppendNumber(out, value);
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kDigits);
  if (error != std::errc()) return AppendNumber(out, value);
  out.append(digits, end);
}

PdfWriter::PdfWriter(std::ostream& stream) : stream_(stream), deflater_(std::make_unique<z_stream>()) {
  if (deflateInit(deflater_.get(), kCompression) != Z_OK) throw Exception("Não foi possível gerar o PDF.");
  // The header's 15 bytes also mean that no object starts at offset 0, which Finish reads as
  // "never written".
  Write(kHeader);
  compressor_ = std::thread(&PdfWriter::Compress, this);
}

PdfWriter::~PdfWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    to_compress_.clear();  // an unfinished document is thrown away
  }
  changed_.notify_all();
  // The thread may still be compressing a task that waiting_ owns, so it must end before the
  // deflater and the tasks go.
  compressor_.join();
  deflateEnd(deflater_.get());
}

void PdfWriter::WriteObject(int number, std::string body) {
  // Born done, the task skips the compressor but still waits behind earlier streams.
  Enqueue(std::make_unique<Task>(Task{.number = number, .data = std::move(body), .done = true}));
}

void PdfWriter::WriteStream(int number, std::string data, std::string dictionary) {
  Enqueue(std::make_unique<Task>(
      Task{.number = number, .is_stream = true, .data = std::move(data), .dictionary = std::move(dictionary)}));
}

void PdfWriter::Enqueue(std::unique_ptr<Task> task) {
  if (!task->done) {
    const std::lock_guard lock(mutex_);
    // The pointer stays good when the task moves into waiting_, since only its unique_ptr moves.
    to_compress_.push_back(task.get());
  }
  changed_.notify_all();
  waiting_.push_back(std::move(task));
  WriteReady(false);
}

// A few streams wait at most, so that a document of many pages holds no more than those.
void PdfWriter::WriteReady(bool all) {
  constexpr std::size_t kMostWaiting = 4;
  while (!waiting_.empty()) {
    Task& first = *waiting_.front();
    {
      std::unique_lock lock(mutex_);
      // With up to four tasks waiting an unfinished first one is left for later; a fifth makes the
      // caller wait for it.
      if (!first.done && !all && waiting_.size() <= kMostWaiting) return;
      changed_.wait(lock, [&] { return first.done; });
    }
    // A failure in the thread surfaces here, in the caller's. The task stays at the front, so a
    // later call raises it again.
    if (first.failure) std::rethrow_exception(first.failure);
    // The compressor never touches a task once it is done, so writing needs no lock.
    WriteTask(first);
    waiting_.pop_front();
  }
  CheckWritten(stream_);
}

void PdfWriter::WriteTask(const Task& task) {
  // Objects may come out of number order; the gaps hold 0 until they are written.
  if (offsets_.size() <= static_cast<std::size_t>(task.number)) offsets_.resize(task.number + 1);
  offsets_[task.number] = written_;
  Write(std::to_string(task.number) + " 0 obj\n");
  if (task.is_stream) {
    std::string head = "<< /Length " + std::to_string(task.data.size()) + " /Filter /FlateDecode";
    if (!task.dictionary.empty()) (head += ' ') += task.dictionary;
    Write(head + " >>\nstream\n");
    Write(task.data);
    Write("\nendstream\nendobj\n");
  } else {
    Write(task.data);
    Write("\nendobj\n");
  }
}

void PdfWriter::Compress() {
  sigset_t all;  // The program's signals go to the thread that prints.
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  std::string compressed;
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || !to_compress_.empty(); });
    // Stopping wins over queued work.
    if (stopping_) return;
    Task& task = *to_compress_.front();
    to_compress_.pop_front();
    lock.unlock();

    z_stream& z = *deflater_;
    deflateReset(&z);
    // With room for the worst case, a single deflate call can finish the stream.
    compressed.resize(deflateBound(&z, task.data.size()));
    z.next_in = reinterpret_cast<Bytef*>(task.data.data());
    z.avail_in = static_cast<uInt>(task.data.size());
    z.next_out = reinterpret_cast<Bytef*>(compressed.data());
    z.avail_out = static_cast<uInt>(compressed.size());
    const bool compressed_whole = deflate(&z, Z_FINISH) == Z_STREAM_END;
    compressed.resize(z.total_out);

    lock.lock();
    if (compressed_whole) {
      // The swap leaves the old input buffer here for the next round to reuse.
      task.data.swap(compressed);
    } else {
      task.failure = std::make_exception_ptr(Exception("Não foi possível gerar o PDF: falha ao comprimir."));
    }
    task.done = true;
    lock.unlock();
    changed_.notify_all();
  }
}

void PdfWriter::Write(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));  // WriteReady checks the stream
  written_ += bytes.size();
}

void PdfWriter::Finish(int catalog) {
  WriteReady(true);
  offsets_.resize(last_object_ + 1);
  const std::uint64_t table = written_;
  std::string out = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
  for (std::size_t number = 1; number < offsets_.size(); ++number) {
    if (offsets_[number] == 0) throw Exception("Não foi possível gerar o PDF: objeto " + std::to_string(number) + ".");
    char entry[32];
    // Each entry is exactly 20 bytes, so a reader can jump straight to the one it wants.
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[number]));
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " + std::to_string(catalog) +
         " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
  Write(out);
  stream_.flush();
  CheckWritten(stream_);
}

}  // namespace standalone
