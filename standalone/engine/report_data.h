// Everything that the sections of one report can show, as it stands now.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/reportlib/layout_objects.h"
#include "standalone/engine/definition.h"
#include "standalone/engine/pager.h"
#include "standalone/engine/parameter_set.h"

namespace standalone {

class LayoutLabel final : public TkevLabel {
 public:
  // `initial` is the caption that the definition gives it, if any.
  LayoutLabel(std::string_view name, const Template* initial);

  const std::string& Name() const override { return name_; }
  int Section() const override { return section_; }
  const std::string& GetCaption() const override { return caption_; }
  void SetCaption(std::string_view caption) override;
  bool GetEnabled() const override { return state_.visible; }
  void SetEnabled(bool enabled) override { state_.visible = enabled; }
  void SetFontStyle(TFontStyle style) override { state_.bold = style.bold; }
  void SetAlignment(TAlignment alignment) override;

  void PlaceIn(int section) { section_ = section; }
  const Template* Initial() const { return initial_; }
  bool HasInitialCaption() const { return has_initial_caption_; }
  // Its properties, without the caption.
  const LabelState& State() const { return state_; }
  // Whether the plug-in has given it a caption that no section shows.
  bool IsUnshown() const { return ever_filled_ && section_ == 0; }

  // What a plug-in may change in it.
  struct Saved {
    std::string caption;
    bool visible = true;
    bool bold = false;
    std::optional<Alignment> alignment;
    bool ever_filled = false;
    bool operator==(const Saved&) const = default;
  };
  Saved Save() const { return {caption_, state_.visible, state_.bold, state_.alignment, ever_filled_}; }
  void Restore(const Saved& saved);

 private:
  std::string name_;
  const Template* initial_;
  std::string caption_;
  bool has_initial_caption_ = false;  // the caption is the definition's, which a section asks about at every print
  LabelState state_;
  int section_ = 0;
  bool ever_filled_ = false;
};

class LayoutImage final : public TkevImage {
 public:
  bool SetImage(std::string_view bytes) override;

  std::shared_ptr<const Image> picture;
  bool in_layout = false;
};

struct PublishedOperation {
  std::function<Variant()> call;
  Variant answer;
  long answered_print = 0;  // the ReportData::section_prints that `answer` belongs to
};

struct StepRows {
  TDataSet rows;
  // The job gave its SQL, which need not have every column that the layout shows; the others read null.
  bool replaced = false;
};

struct ReportData {
  ReportData(const Definition& report_definition, const Pager& print_pager);

  // These make what does not exist yet. What they answer never moves.
  LayoutLabel& Label(std::string_view name);
  LayoutImage& Picture(std::string_view name);
  PublishedOperation& Operation(std::string_view name);

  // A caption that a plug-in has set, with the fields and columns that it names written in.
  std::string ExpandCaption(std::string_view caption) const;

  const Definition& definition;
  const Pager& pager;
  ParameterSet params;
  std::vector<StepRows> steps;  // at least one
  NameMap<LayoutLabel> labels;
  NameMap<LayoutImage> images;
  NameMap<PublishedOperation> operations;
  long section_prints = 0;
};

// A column as a section shows it: the zero date is blank.
std::string ShownText(const TField& field);
// The same, kept in `buffer` only when it is not the stored text as it stands.
std::string_view ShownText(const TField& field, std::string& buffer);

}  // namespace standalone
