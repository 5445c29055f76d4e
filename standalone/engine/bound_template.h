// A section's text or a label's caption, with each source that it names bound once to where its value is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "standalone/engine/report_data.h"
#include "standalone/engine/section_tape.h"
#include "standalone/layout/section_layout.h"

namespace standalone {

class BoundTemplate final : private Resolver {
 public:
  // Declares the fields that it names. Both arguments must outlive it.
  BoundTemplate(const Template& content, ReportData& data);

  // Raises when it names a column that the open query steps lack.
  void CheckColumns();
  // Calls no published operation: their last answers stand in.
  int Height();
  void Render(RenderedSection& out, SectionRecord* record);
  // Whether it shows the page number; and whether a label's caption in it does, which no kept section can show again.
  bool ShowsPage() const;
  bool CaptionShowsPage() const;
  // Renders as Render does, and keeps what each source showed, so that the section can be laid out again on another
  // page. None when a condition or a format asked for the page number.
  std::shared_ptr<const KeptSection> RenderKept(RenderedSection& out, SectionRecord* record);

 private:
  struct Slot {
    const Source* source;
    Source::Kind kind = source->kind;  // read at every print, so kept beside the rest
    StoredValue* field = nullptr;
    LayoutLabel* label = nullptr;
    std::unique_ptr<BoundTemplate> initial_caption;
    LayoutImage* image = nullptr;
    PublishedOperation* operation = nullptr;
    // A column's field, found once for each dataset that its step has held: a plug-in may assign another over it.
    TField column;
    std::uint64_t column_rows = 0;
  };

  // What the layout's calls back are for.
  struct Pass {
    bool measuring = false;
    SectionRecord* record = nullptr;
  };

  Slot Bind(const Source& source);
  TField Column(Slot& slot) const;
  const Variant& Answer(const Slot& slot) const;
  // A caption's text, which holds until the next expansion.
  std::string_view Expand(Pass pass);

  std::string_view Text(int source) override;
  Variant Value(int source) override;
  std::string_view ChoiceLabel(int source) override;
  LabelState Label(int source) override;
  std::shared_ptr<const Image> Picture(int source) override;

  const Template& content_;
  ReportData& data_;
  std::vector<Slot> slots_;
  Pass pass_;
  std::string text_;      // backs the last view answered
  std::string expanded_;  // backs the last expansion shown
  // The date that #today showed last, as a page header shows it on every page.
  TDateTime today_;
  std::string today_text_;
};

}  // namespace standalone
