// The objects of a PDF file, written one after the other to a stream, and the table that finds them.
#pragma once

#include <zlib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standalone {

// Appends `value` with at most `decimals` decimals and no trailing zeros, as PDF reads numbers.
void AppendNumber(std::string& out, double value, int decimals = 6);
// Appends `value` with six significant digits, enough for a point on the page.
void AppendShortNumber(std::string& out, double value);

// Streams are compressed by a thread of their own while the caller lays out the next page; the caller's thread writes
// every object, in the order given. Calls come from one thread.
class PdfWriter {
 public:
  explicit PdfWriter(std::ostream& stream);
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;
  ~PdfWriter();

  // A number for an object that is written later, so that others can refer to it first.
  int Reserve() { return ++last_object_; }

  // Writes object `number`, whose body is `body`.
  void WriteObject(int number, std::string body);
  // Writes object `number` as a stream of `data`, compressed; `dictionary` holds the other entries, if any.
  void WriteStream(int number, std::string data, std::string dictionary = {});

  // Writes the table of objects and the trailer, and flushes the stream. Every reserved object must have been written.
  void Finish(int catalog);

 private:
  struct Task {
    int number = 0;
    bool is_stream = false;
    std::string data;  // compressed, once done
    std::string dictionary;
    bool done = false;
    std::exception_ptr failure;
  };

  void Enqueue(std::unique_ptr<Task> task);
  // Writes the objects that are ready, in order; with `all`, waits for every one.
  void WriteReady(bool all);
  void WriteTask(const Task& task);
  void Compress();
  void Write(std::string_view bytes);

  std::ostream& stream_;
  int last_object_ = 0;
  std::uint64_t written_ = 0;
  std::vector<std::uint64_t> offsets_{0};      // by object number; object 0 heads the free list
  std::deque<std::unique_ptr<Task>> waiting_;  // in the order of the file

  // Shared with the compressing thread, which alone uses the deflater.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task*> to_compress_;
  bool stopping_ = false;
  std::unique_ptr<z_stream> deflater_;
  std::thread compressor_;
};

}  // namespace standalone
