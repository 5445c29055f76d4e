// The text of a section, parsed once and laid out on the character grid each time it prints. docs/layout.md
// describes the language.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rtl/variant.h"
#include "standalone/output/output.h"

namespace standalone {

// Something that a section's text names.
struct Source {
  enum class Kind {
    kField,      // {pName}
    kColumn,     // {Step_1.Column}
    kLabel,      // {@Label name}
    kOperation,  // {Operation()}
    kImage,      // {.image Name 12x3}
    kPage,       // {#page}
    kToday,      // {#today}
    kTime,       // {#time}
    kTitle,      // {#title}
  };

  Kind kind = Kind::kField;
  std::string name;            // as first spelled, without "Step_1.", "@", "()" or "#"
  int step = 0;                // of a column, from 0: Step_1 is 0
  bool needs_choices = false;  // it is shown through the `choice` format
};

enum class Alignment : std::uint8_t { kLeft, kCenter, kRight };

struct LabelState {
  std::string_view caption;
  bool visible = true;
  bool bold = false;
  std::optional<Alignment> alignment;  // set by the plug-in, in place of the placeholder's
};

// The current values of a layout's sources, each named by its index in `Sources()`. A view that it answers must hold
// until its next call. A source may be asked for any number of times, by `Height` too, so the resolver keeps the
// answer of an operation that must run once per row.
class Resolver {
 public:
  virtual ~Resolver() = default;

  // What any source but a label or an image shows without a format: a field's text, a column's display text, the
  // page number, "dd/mm/yyyy" for #today, "hh:nn" for #time.
  virtual std::string_view Text(int source) = 0;
  // The same source for a format or a condition to work on: a column's typed value, the text of a field.
  virtual Variant Value(int source) = 0;
  // The label of the choice that a parameter holds; its text when there is no such choice.
  virtual std::string_view ChoiceLabel(int source) = 0;
  virtual LabelState Label(int source) = 0;
  // None when the image is empty or hidden.
  virtual std::shared_ptr<const Image> Picture(int source) = 0;
};

struct GridScratch;

// Immutable, and cheap to copy, but for the lists that it lends its writers, which its copies share: a layout and its
// copies are written from one thread at a time, as a print's are.
class SectionLayout {
 public:
  // Parses `text` for a page `columns` wide. A final line break is dropped, and "" has no line at all. Raises an
  // Exception such as `line 2, {pValor|amont}: unknown format "amont"`; the caller adds the file and the section.
  SectionLayout(std::string_view text, int columns);

  // Each distinct source once (names ignore case), in order of appearance, those of conditions included.
  const std::vector<Source>& Sources() const;

  // The lines to reserve in a fit test: at least 1, and never fewer than `Render` gives for the same values.
  // Conditional lines count as printing. The resolver is asked only about wrapped paragraphs.
  int Height(Resolver& resolver) const;

  // Replaces the contents of `out`, which may come out with no line. With a record, also adds to its `values` and
  // `row` what the section shows and the record does not hold yet.
  void Render(Resolver& resolver, RenderedSection& out, SectionRecord* record = nullptr) const;

  // The text as one string, its lines joined by '\n': for a label's initial caption. It may be called from inside a
  // resolver, with the record of the section being rendered.
  std::string Expand(Resolver& resolver, SectionRecord* record = nullptr) const;
  // What Expand gives, without a record, for a text that is one bare placeholder of a clean value: a view of the
  // resolver's answer, which holds as that does. None for any other text or value.
  std::optional<std::string_view> ExpandBare(Resolver& resolver) const;

 private:
  std::shared_ptr<const struct ParsedSection> parsed_;
  // Lent to the writer of each layout, and shared by the copies.
  std::shared_ptr<GridScratch> scratch_;
  // The source of a section that is one bare placeholder, such as a caption "{C1}", or -1.
  int bare_source_ = -1;
};

}  // namespace standalone
