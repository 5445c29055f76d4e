/*
 * Writes the records and messages of a report as JSON, one object to a line. The page callbacks do
 * nothing, since the data comes through AddRecord, which WantsRecords asks for.
 */
#include <nlohmann/json.hpp>

#include "standalone/output/output.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps the entries in their order. When a name repeats, the last text wins,
// in the place of the first.
Json ToObject(const SectionRecord::Entries& entries) {
  Json object = Json::object();
  for (const auto& [name, text] : entries) object[name] = text;
  return object;
}

class TraceOutput final : public Output {
 public:
  explicit TraceOutput(std::ostream& stream) : stream_(stream) {}

  void BeginPage(const Paper&) override {}
  void AddLines(const RenderedSection&, int, int, bool) override {}
  void EndPage() override {}

  bool WantsRecords() const override { return true; }

  void AddRecord(const SectionRecord& record) override {
    Write({{"report", record.report},
           {"section", record.section},
           {"page", record.page},
           {"values", ToObject(record.values)},
           {"row", ToObject(record.row)}});
  }

  void AddMessage(int kind, std::string_view text) override { Write({{"message", text}, {"kind", kind}}); }

  void Finish() override { CheckWritten(stream_.flush()); }

 private:
  // A database may hold text that is not UTF-8; its bad bytes become replacement characters.
  void Write(const Json& object) {
    // An indent of -1 keeps the object on one line, as line breaks inside texts are escaped.
    // Checking after each object stops the run at the first failed write.
    CheckWritten(stream_ << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n');
  }

  std::ostream& stream_;
};

}  // namespace

std::unique_ptr<Output> MakeTraceOutput(std::ostream& stream) { return std::make_unique<TraceOutput>(stream); }

}  // namespace standalone
