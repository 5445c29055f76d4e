/*
 * Answers a layout's questions about its sources from the live report data. The constructor binds
 * one slot to each source, in the layout's order, and the layout then calls back with a source's
 * number. Height, Render, RenderKept and Expand set pass_ before they run the layout, and Answer
 * and Label read it there. A print raises the counter in data_ first, so that a published
 * operation is called once for that print, captions included. RenderKept puts a KeptAnswers
 * between the two, which notes the answers and can replay them on another page.
 */
#include "standalone/engine/bound_template.h"

#include <algorithm>
#include <optional>

#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"

namespace standalone {

using Kind = Source::Kind;

namespace {

// What each source of a section showed when it was rendered, with the page number asked anew.
class KeptAnswers final : public KeptSection, private Resolver {
 public:
  explicit KeptAnswers(const SectionLayout& layout) : layout_(layout), answers_(layout.Sources().size()) {}

  // Renders with the live values, and keeps them. Answers whether the page number was only shown.
  bool Capture(Resolver& live, RenderedSection& out, SectionRecord* record) {
    // While live_ is set, each callback asks it and stores the answer. Cleared afterwards, so that
    // a later Render reads only what was stored.
    live_ = &live;
    layout_.Render(*this, out, record);
    live_ = nullptr;
    return !page_tested_;
  }

  void Render(int page, RenderedSection& out) const override {
    // The layout calls back through a Resolver that is not const, and the callbacks write
    // page_text_. The object itself is made non-const in RenderKept, so the cast is well defined.
    auto& self = const_cast<KeptAnswers&>(*this);
    self.page_ = page;
    layout_.Render(self, out, nullptr);
  }

 private:
  // Filled by the way a source was asked, not by its kind. The optional around the picture tells a
  // source never asked from one that answered with no picture.
  struct Answer {
    std::optional<std::string> text;
    std::optional<Variant> value;
    std::optional<std::string> choice;
    std::optional<LabelState> label;
    std::string caption;
    std::optional<std::shared_ptr<const Image>> picture;
  };

  bool IsPage(int source) const { return layout_.Sources()[source].kind == Kind::kPage; }

  template <class T>
  static const T& Kept(const std::optional<T>& answer) {
    // Reached when a replay asks a source in a way that the capture did not.
    if (!answer) throw Exception("Uma seção guardada foi pedida de novo com outras condições.");
    return *answer;
  }

  std::string_view Text(int source) override {
    // The page number is not stored, since it is what changes between replays. page_text_ backs
    // the view that is returned.
    if (IsPage(source)) return live_ ? live_->Text(source) : (page_text_ = std::to_string(page_));
    Answer& answer = answers_[source];
    if (live_) answer.text = std::string(live_->Text(source));
    return Kept(answer.text);
  }

  Variant Value(int source) override {
    if (IsPage(source)) {
      // A value is asked for by a condition or a format, whose outcome could differ on another
      // page, so Capture then answers false.
      page_tested_ = true;
      return live_ ? live_->Value(source) : Variant(std::to_string(page_));
    }
    Answer& answer = answers_[source];
    if (live_) answer.value = live_->Value(source);
    return Kept(answer.value);
  }

  std::string_view ChoiceLabel(int source) override {
    Answer& answer = answers_[source];
    if (live_) answer.choice = std::string(live_->ChoiceLabel(source));
    return Kept(answer.choice);
  }

  LabelState Label(int source) override {
    Answer& answer = answers_[source];
    if (live_) {
      answer.label = live_->Label(source);
      // The state's caption is a view of text that a later label overwrites, so its characters are
      // copied here and the view is pointed at the copy below.
      answer.caption = answer.label->caption;
    }
    LabelState state = Kept(answer.label);
    state.caption = answer.caption;
    return state;
  }

  std::shared_ptr<const Image> Picture(int source) override {
    Answer& answer = answers_[source];
    if (live_) answer.picture = live_->Picture(source);
    return Kept(answer.picture);
  }

  SectionLayout layout_;
  std::vector<Answer> answers_;
  Resolver* live_ = nullptr;
  int page_ = 0;
  std::string page_text_;
  bool page_tested_ = false;
};

}  // namespace

BoundTemplate::BoundTemplate(const Template& content, ReportData& data) : content_(content), data_(data) {
  for (const Source& source : content.layout.Sources()) slots_.push_back(Bind(source));
}

BoundTemplate::Slot BoundTemplate::Bind(const Source& source) {
  Slot slot{&source};
  if (source.kind == Kind::kField) {
    slot.field = &data_.params.Declare(source.name);
    slot.field->MarkShown();
  } else if (source.kind == Kind::kLabel) {
    slot.label = &data_.Label(source.name);
    // A label's initial caption is a template of its own, bound over the same data and thus
    // sharing its fields, operations and print counter.
    if (slot.label->Initial()) slot.initial_caption = std::make_unique<BoundTemplate>(*slot.label->Initial(), data_);
  } else if (source.kind == Kind::kImage) {
    slot.image = &data_.Picture(source.name);
    slot.image->in_layout = true;
  } else if (source.kind == Kind::kOperation) {
    slot.operation = &data_.Operation(source.name);
  }
  return slot;
}

void BoundTemplate::CheckColumns() {
  for (Slot& slot : slots_) {
    // Columns are looked up whether or not a condition would show them. This also fills each
    // slot's cache for the prints to come.
    if (slot.source->kind == Kind::kColumn) Column(slot);
    if (slot.initial_caption) slot.initial_caption->CheckColumns();
  }
}

int BoundTemplate::Height() {
  // Assigning a whole Pass also drops the record of the print before.
  pass_ = {.measuring = true};
  return content_.layout.Height(*this);
}

void BoundTemplate::Render(RenderedSection& out, SectionRecord* record) {
  pass_ = {.record = record};
  // Makes the operations' earlier answers stale, so it must come before the layout runs. Expand
  // leaves the counter alone: a caption belongs to its section's print.
  ++data_.section_prints;
  content_.layout.Render(*this, out, record);
}

bool BoundTemplate::ShowsPage() const {
  return std::ranges::any_of(slots_, [](const Slot& slot) { return slot.source->kind == Kind::kPage; });
}

bool BoundTemplate::CaptionShowsPage() const {
  return std::ranges::any_of(slots_, [](const Slot& slot) {
    // Looks into captions within captions too, however deep.
    return slot.initial_caption && (slot.initial_caption->ShowsPage() || slot.initial_caption->CaptionShowsPage());
  });
}

std::shared_ptr<const KeptSection> BoundTemplate::RenderKept(RenderedSection& out, SectionRecord* record) {
  pass_ = {.record = record};
  ++data_.section_prints;
  auto kept = std::make_shared<KeptAnswers>(content_.layout);
  // The section is rendered into out either way; null says only that it cannot be laid out again.
  return kept->Capture(*this, out, record) ? kept : nullptr;
}

// A caption that is one placeholder, such as "{C1}", shows the value where it is kept, with no copy.
std::string_view BoundTemplate::Expand(Pass pass) {
  pass_ = pass;
  // The shortcut takes no record, so a recorded pass goes through the full expansion.
  if (!pass.record) {
    if (const std::optional<std::string_view> bare = content_.layout.ExpandBare(*this)) return *bare;
  }
  return expanded_ = content_.layout.Expand(*this, pass.record);
}

// A field reads its column by name whatever the dataset's later runs hold, so it is found again only in another
// dataset, or when a run lacked its column, which raises unless the job gave its own SQL.
TField BoundTemplate::Column(Slot& slot) const {
  const StepRows& step = data_.steps[slot.source->step];
  const std::uint64_t rows = step.rows.Identity();
  // An empty field does not count as found, so a missing column is looked up at each asking. Where
  // the step's SQL was replaced it stays empty, and shows as no text.
  if (slot.column_rows == rows && slot.column) return slot.column;
  slot.column = step.rows.FindField(slot.source->name);
  slot.column_rows = rows;
  if (!slot.column && !step.replaced) {
    throw DefinitionError(content_.file,
                          "Step_" + std::to_string(slot.source->step + 1) + " has no column " + slot.source->name);
  }
  return slot.column;
}

const Variant& BoundTemplate::Answer(const Slot& slot) const {
  PublishedOperation& operation = *slot.operation;
  // Two mentions of an operation in one section share one call. Measuring leaves before the check
  // for a missing call, so an unpublished operation raises only at a print.
  if (pass_.measuring || operation.answered_print == data_.section_prints) return operation.answer;
  if (!operation.call) throw DefinitionError(content_.file, "the report does not publish " + slot.source->name + "()");
  operation.answer = operation.call();
  operation.answered_print = data_.section_prints;
  return operation.answer;
}

std::string_view BoundTemplate::Text(int source) {
  Slot& slot = slots_[source];
  // Most sources are fields: a test of its own is better foreseen than a jump by the kind.
  if (slot.kind == Kind::kField) return slot.field->Text();
  switch (slot.kind) {
    case Kind::kColumn: {
      const TField field = Column(slot);
      return field ? ShownText(field, text_) : "";
    }
    case Kind::kOperation: {
      const Variant& answer = Answer(slot);
      // A zero date shows as empty text.
      return text_ = answer.Type() == VarType::Date && answer.AsDateTime().IsZero() ? "" : answer.AsString();
    }
    case Kind::kPage: return text_ = std::to_string(data_.pager.PageNumber());
    case Kind::kToday: {
      const TDateTime today = Date();
      // The text is made again only when the day changes, so a run that passes midnight shows the
      // new date from then on.
      if (today_text_.empty() || today.Days() != today_.Days()) today_text_ = DateToStr(today_ = today);
      return today_text_;
    }
    case Kind::kTime: return text_ = FormatDateTime("hh:nn", Now());
    case Kind::kTitle: return data_.definition.title;
    case Kind::kField:
    case Kind::kLabel:
    case Kind::kImage: break;
  }
  return {};
}

Variant BoundTemplate::Value(int source) {
  Slot& slot = slots_[source];
  switch (slot.kind) {
    case Kind::kColumn: {
      const TField field = Column(slot);
      return field ? field.Value() : Variant();
    }
    case Kind::kOperation: return Answer(slot);
    case Kind::kToday: return Date();
    // The remaining kinds are compared as the text that they show.
    default: return Text(source);
  }
}

std::string_view BoundTemplate::ChoiceLabel(int source) {
  // Only a field source has a slot with a field; the others, and fields without an editor, show
  // their plain text.
  StoredValue* field = slots_[source].field;
  if (!field || !field->Editor()) return Text(source);
  return text_ = field->Editor()->GetDisplayText();
}

LabelState BoundTemplate::Label(int source) {
  const Slot& slot = slots_[source];
  LabelState state = slot.label->State();
  // Leaves before the caption is expanded, so operations named in a hidden label's caption are not
  // called for it.
  if (!state.visible) return state;
  state.caption = slot.label->GetCaption();
  if (slot.label->HasInitialCaption()) {
    // Hands on the section's own pass, so that a caption measured with its section calls no
    // operation either.
    state.caption = slot.initial_caption->Expand(pass_);
  } else if (state.caption.find('[') != std::string_view::npos) {
    state.caption = text_ = data_.ExpandCaption(state.caption);
  }
  return state;
}

std::shared_ptr<const Image> BoundTemplate::Picture(int source) { return slots_[source].image->picture; }

}  // namespace standalone
