// What a print asked of its pages, kept so that it can be done again without running the report that asked it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "standalone/output/output.h"

namespace standalone {

// A section that shows the page number, kept with what each of its other sources showed, so that it can be laid out
// again on another page.
class KeptSection {
 public:
  virtual ~KeptSection() = default;
  virtual void Render(int page, RenderedSection& out) const = 0;
};

struct TapeEvent {
  enum class Kind {
    kOpenPage,  // the page's headings follow, up to kHeadingsEnd
    kHeadingsEnd,
    kAddLines,
    kAddRecord,
    kKeepPage,
    kEndPage,
    kAddEmptyPage,
    kStartBlock,
    kMoveBlock,
    kMarkPageEnd,
    kSetCounter,
    kProgress,
  };

  Kind kind = Kind::kAddLines;
  Paper paper;
  int first = 0;           // of the lines added
  bool flag = false;       // striped lines; a page end marked; the answer to a progress report
  bool continues = false;  // The lines are more of those added last, laid out when they were.
  std::int64_t done = 0;   // of a progress report; the counter set
  std::int64_t total = 0;
  std::shared_ptr<const RenderedSection> lines;
  std::shared_ptr<const KeptSection> kept;  // in place of `lines`
  std::shared_ptr<const SectionRecord> record;
};

struct SectionTape {
  // Far more than a created report prints in practice; a longer tape is not worth its memory.
  static constexpr std::size_t kMostBytes = std::size_t{16} << 20;

  void Add(TapeEvent event);
  // What the print did cannot be done again from the tape: it read the page number, wrote a file, ...
  void Refuse() { replayable = false; }

  std::vector<TapeEvent> events;
  std::size_t bytes = 0;
  bool replayable = true;
};

}  // namespace standalone
