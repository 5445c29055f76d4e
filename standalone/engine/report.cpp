/*
 * Prints one definition into one run: a plug-in asks for sections, which are filled from the
 * report's data, rendered into lines and handed to the run's pager. BeginPrint comes first, since
 * it loads the rows that the sections show. A section goes from RepPrintSection through
 * PrintInGroup and Print, where room is made and handlers run, to Emit, which renders it and has
 * FlowOn carry the lines that did not fit to further pages. Labels wait instead until a row of
 * their sheet is full. Save and Restore take and put back the state that a print starts from.
 */
#include "standalone/engine/report.h"

#include <algorithm>
#include <utility>

#include "host/baselib/sql.h"
#include "standalone/database/concurrent_query.h"
#include "standalone/database/database.h"
#include "standalone/database/statement.h"
#include "standalone/dataset/cursor.h"
#include "standalone/engine/label_row.h"

namespace standalone {
namespace {

constexpr int kEmptyPage = 0;

// Steps count from 0 here and from 1 in their names, so step 0 is "Step_1".
std::string StepName(int step) { return "Step_" + std::to_string(step + 1); }

}  // namespace

// Names the step in a failure of its statement.
template <typename Work>
void Report::AsStep(std::size_t step, Work work) const {
  try {
    work();
  } catch (const standalone::EDatabaseFileError&) {
    // Goes on unchanged, without the step's name. This handler must stay ahead of the general one,
    // which would otherwise be free to take the failure.
    throw;
  } catch (const EDatabaseError& error) {
    throw EDatabaseError(
        DefinitionError(definition_->file, StepName(static_cast<int>(step)) + ": " + error.what()).what());
  }
}

Report::Report(std::shared_ptr<const Definition> definition, PrintRun& run)
    : definition_(std::move(definition)), run_(run), data_(*definition_, run.pager), queries_(definition_->steps) {
  // The data has one step even for a definition without queries. The added query has empty SQL,
  // which OpenSteps skips, and lets ReplaceMainIndex use the front unchecked.
  queries_.resize(data_.steps.size());
  run.creatable_reports.insert(definition_->creates.begin(), definition_->creates.end());
  for (const auto& [number, def] : definition_->sections) {
    const TkevSection state{.enabled = def.enabled, .page_break = def.page_break == PageBreak::kBefore};
    sections_.emplace(number, Section{number, BoundTemplate(def.content, data_), state,
                                      def.page_break == PageBreak::kAfter, def.group, def.lines_below});
    ListLabels(number, def.content);
  }
  // Sections are numbered from 1, and a plug-in asks for one at every print.
  if (!sections_.empty() && sections_.begin()->first >= 0 && sections_.rbegin()->first < kMostIndexedSection) {
    by_number_.resize(sections_.rbegin()->first + 1);
    // The pointers stay good because a map does not move its elements. Gaps stay null: sections 1
    // and 3 give four entries, with 0 and 2 null.
    for (auto& [number, section] : sections_) by_number_[number] = &section;
  }
}

void Report::ListLabels(int number, const Template& content) {
  for (const Source& source : content.layout.Sources()) {
    if (source.kind != Source::Kind::kLabel) continue;
    LayoutLabel& label = data_.Label(source.name);
    // Section 0 means not placed yet. A label that several sections show belongs to the first one
    // listed, and so appears once among the shown labels.
    if (label.Section() != 0) continue;
    label.PlaceIn(number);
    shown_labels_.push_back(&label);
  }
}

// --- Query steps

TDataSet& Report::GetDataQuery(int step) {
  if (step < 0 || std::cmp_greater_equal(step, data_.steps.size())) {
    throw DefinitionError(definition_->file, "there is no " + StepName(step));
  }
  return data_.steps[step].rows;
}

void Report::ReplaceStepSql(int step, const std::string& sql) {
  // Called for its check alone, which raises for a step that does not exist before anything is
  // changed.
  GetDataQuery(step);
  queries_[step].sql = sql;
  data_.steps[step].replaced = true;
}

void Report::ReplaceMainIndex(std::string_view index) { queries_.front().index = index; }

std::string Report::StepSql(int step) const { return data_.params.Expand(queries_.at(step).sql); }

void Report::BeginPrint(std::vector<int> striped_sections) {
  striped_sections_ = std::move(striped_sections);
  OpenSteps();
  for (auto& [number, section] : sections_) {
    section.content.CheckColumns();
    // Forgets the group left open by an earlier print, or a first row with the same value would
    // get no group header.
    section.open_group.reset();
  }
}

// Each step is loaded in its order, whichever connection read it.
void Report::OpenSteps() {
  std::vector<std::size_t> steps;
  for (std::size_t step = 0; step < queries_.size(); ++step) {
    if (!queries_[step].sql.empty()) steps.push_back(step);
  }
  if (!CanReadStepsAtOnce(steps)) {
    for (const std::size_t step : steps) {
      // Bound just before its own load, so a value changed while an earlier step opened still
      // reaches this one. Only a first step that runs alone may be read in parts.
      const BoundStep bound = BindStep(step);
      LoadStep(bound, step == 0 && steps.size() == 1 ? ReadInParts(bound) : nullptr);
    }
    return;
  }
  std::vector<BoundStep> bound;
  // Here all steps are bound before the first one runs, which also fires OnBeforeOpen before any
  // query starts.
  for (const std::size_t step : steps) bound.push_back(BindStep(step));
  // Entries stay null when no concurrent query could be started, and LoadStep then queries each
  // step itself, in order.
  std::vector<std::shared_ptr<Table>> rows(bound.size());
  // The first step on a connection of its own, the others on this one meanwhile.
  if (const auto first = ConcurrentQuery::Start(bound[0].sql, bound[0].bound)) {
    try {
      for (std::size_t i = 1; i < bound.size(); ++i) {
        AsStep(bound[i].index, [&] { rows[i] = Database::Current().Prepared(bound[i].sql).Query(bound[i].bound); });
      }
    } catch (const std::exception&) {
      // Run one after the other, the first step's failure would have come first: its own, or one of preparing it,
      // which it may not have reached.
      if (first->Cancel()) AsStep(bound[0].index, [&] { first->Rows(); });
      AsStep(bound[0].index, [&] { Database::Current().Prepared(bound[0].sql); });
      // Reached when the first step has shown no failure of its own, so the later step's failure
      // goes on, already carrying that step's name.
      throw;
    }
    AsStep(bound[0].index, [&] { rows[0] = first->Rows(); });
  }
  // Datasets are filled only once the reading is over, so a failed read leaves them as they were.
  for (std::size_t i = 0; i < bound.size(); ++i) LoadStep(bound[i], std::move(rows[i]));
}

std::shared_ptr<Table> Report::ReadInParts(const BoundStep& step) {
  std::vector<std::string> parts;
  OnSplitMainQuery.Fire(step.sql, parts);
  // Fewer than two parts is no split. Null makes LoadStep query the whole SQL, as it also must
  // when a handler waits for the rows to open.
  if (parts.size() < 2 || data_.steps[step.index].rows.BeforeOpen()) return nullptr;
  return QueryInParts(step.sql, parts, step.bound);
}

// Not where a step's rows would run a handler of the plug-in as they open, which might change what the others read.
bool Report::CanReadStepsAtOnce(const std::vector<std::size_t>& steps) const {
  return reads_steps_at_once_ && steps.size() >= 2 &&
         std::ranges::none_of(steps, [this](std::size_t step) { return bool(data_.steps[step].rows.BeforeOpen()); });
}

// The values are bound, so that a report printed once per termination or employee prepares its query once.
Report::BoundStep Report::BindStep(std::size_t index) {
  BoundStep step{.index = index};
  step.sql = data_.params.ExpandBound(queries_.at(index).sql, step.bound);
  // Fired for the first step alone, once its values have been expanded.
  if (index == 0) OnBeforeOpen.Fire(step.sql);
  return step;
}

void Report::LoadStep(const BoundStep& step, std::shared_ptr<Table> rows) {
  TDataSet& dataset = data_.steps[step.index].rows;
  AsStep(step.index, [&] {
    // The same cursor each time: an instance that prints once per separator value may keep its fields.
    Cursor::Of(dataset).Reset();
    if (rows) {
      LoadQueriedRows(dataset, step.sql, step.bound, std::move(rows));
    } else {
      CarregarSQL(dataset, step.sql, step.bound);
    }
    // The index is set before moving to the first row, so that the print starts at the first row
    // in the index's order.
    if (!queries_[step.index].index.empty()) dataset.SetIndexFieldNames(queries_[step.index].index);
    dataset.First();
  });
}

// --- Sections

Report::Section& Report::FindSection(int number) {
  // The quick way for numbers inside the vector. Gaps and numbers outside it fall through to the
  // map, which decides whether to raise.
  if (number >= 0 && std::cmp_less(number, by_number_.size()) && by_number_[number]) return *by_number_[number];
  const auto found = sections_.find(number);
  if (found == sections_.end())
    throw DefinitionError(definition_->file, "there is no section " + std::to_string(number));
  return found->second;
}

Report::Section* Report::PageHeader() {
  const auto found = sections_.find(kPageHeaderSection);
  return found != sections_.end() && found->second.state.enabled ? &found->second : nullptr;
}

bool Report::RepPrintSection(int section) {
  // A refused section answers false before anything else happens: waiting labels stay waiting and
  // no handler runs.
  if (run_.job.refuse_section && run_.job.refuse_section(section)) return false;
  FinishLabels();
  if (section == kEmptyPage) {
    run_.pager.AddEmptyPage(definition_->paper);
  } else {
    PrintInGroup(FindSection(section));
  }
  return true;
}

// Unlike RepPrintSection, this asks the job nothing, prints no group header or footer, and does
// not test whether the section fits; lines that do not fit flow on to the next page.
void Report::EnginePrintSection(int section) {
  FinishLabels();
  Print(FindSection(section), false);
}

// --- Label sheets

void Report::RepPrintLabel() {
  Section& label = FindSection(definition_->label_section);
  run_.StopIfInterrupted();
  // A disabled label takes no place in the row, so the next one moves up into it.
  if (!label.state.enabled) return;
  row_labels_.emplace_back();
  if (SectionTape* tape = run_.pager.Tape(); tape && (label.content.ShowsPage() || label.content.CaptionShowsPage())) {
    // The label is rendered before its row has a page, so a page number in it cannot be replayed
    // from a tape.
    tape->Refuse();
  }
  if (run_.output.WantsRecords()) {
    // The page is 0 for now; PrintLabelRow writes the real one once the row has its page.
    row_records_.push_back({definition_->ReportName(), label.number, 0});
    label.content.Render(row_labels_.back(), &row_records_.back());
  } else {
    label.content.Render(row_labels_.back(), nullptr);
  }
  // With 3 columns the first two labels wait and the third prints the row.
  if (std::cmp_equal(row_labels_.size(), definition_->label_sheet.columns)) PrintLabelRow();
}

void Report::FinishLabels() {
  if (!row_labels_.empty()) PrintLabelRow();
}

void Report::PrintLabelRow() {
  RenderedSection row;
  JoinLabels(row_labels_, definition_->LabelColumns(), row);
  // Counts labels, not rows: a last row with 2 of 3 columns filled adds 2.
  run_.body_sections += static_cast<long>(row_labels_.size());
  // Emptied before a page may open, since the page header's handlers can print sections, which
  // would call FinishLabels and print this row a second time.
  row_labels_.clear();
  if (run_.pager.NeedsNewPage(definition_->paper, row.LineCount())) {
    OpenPage();
    label_rows_on_page_ = 0;
  }
  for (SectionRecord& record : row_records_) {
    record.page = run_.pager.PageNumber();
    run_.pager.AddRecord(std::move(record));
  }
  row_records_.clear();
  const int added = run_.pager.AddLines(row, 0, false);
  if (added < row.LineCount()) FlowOn(row, added, false);
  // With 8 rows to a sheet, the eighth marks the page as ended and the count starts again. The
  // mark makes the next row open a page even where lines are left.
  if (++label_rows_on_page_ == definition_->label_sheet.rows) {
    run_.pager.MarkPageEnd(true);
    label_rows_on_page_ = 0;
  }
}

bool Report::EngineCanPrintSection(std::initializer_list<TSectionTimes> block) {
  std::int64_t height = 0;
  // Summed in 64 bits, so large counts do not overflow. A negative count adds nothing, and a
  // disabled section has height 0. Sections of 3 lines five times and 2 lines once need 17.
  for (const auto [section, times] : block) height += std::int64_t{Height(FindSection(section))} * std::max(times, 0);
  if (run_.pager.ContinuesOnPage(definition_->paper)) return height <= run_.pager.Room();
  Section* header = PageHeader();
  // No page is being continued, so the block is measured against a fresh one: 60 lines of paper
  // with a header of 6 leave 54.
  return height <= definition_->paper.lines - (header ? Height(*header) : 0);
}

void Report::KeepTogether(std::initializer_list<TSectionTimes> block) {
  if (EngineCanPrintSection(block)) {
    run_.pager.StartBlock(definition_->paper);
  } else {
    run_.pager.MoveBlockToNextPage(definition_->paper);
  }
}

// The order matters: a break before the section marks the page as ended, a heading may move its
// block, and only then is room made, so that the header of a new page comes out ahead of the
// section. The handlers run around Emit and are skipped for a disabled section.
void Report::Print(Section& section, bool test_fit) {
  run_.StopIfInterrupted();
  if (!section.state.enabled) return;
  if (section.state.page_break) run_.pager.MarkPageEnd(true);
  if (test_fit && section.lines_below > 0 && !run_.pager.PrintingHeadings()) StartHeading(section);
  // Asking for the page header when a page is due would print it twice, once by opening the page
  // and once here.
  if (MakeRoom(section, test_fit) && section.number == kPageHeaderSection) {
    run_.pager.KeepPage();  // Opening the page has printed it.
    return;
  }
  if (OnBeforeSection.IsHooked()) {
    OnBeforeSection.Fire(section.number);
    MakeRoom(section, test_fit);  // The handler may have printed, or ended the page.
  }
  Emit(section);
  if (section.ends_page) run_.pager.MarkPageEnd(true);
  OnAfterSection.Fire(section.number);
}

// A heading starts a block of itself and the lines below it, which moves to the next page when it does not fit.
void Report::StartHeading(Section& section) {
  const Paper& paper = definition_->paper;
  if (run_.pager.ContinuesOnPage(paper) && run_.pager.NeedsNewPage(paper, Height(section) + section.lines_below)) {
    run_.pager.MoveBlockToNextPage(paper);
  } else {
    run_.pager.StartBlock(paper);
  }
}

// Rows must come sorted by the group's column, since only neighbouring rows are compared. Values
// 7, 7, 8 print a header before the first 7, a footer after the second, and both around the 8. A 7
// that came back later would start another group.
void Report::PrintInGroup(Section& section) {
  const SectionGroup& group = section.group;
  if (group.column.empty()) return Print(section, true);
  const TDataSet& rows = GetDataQuery(0);
  const TField key = rows[group.column];
  if (section.open_group != key.Value()) {
    section.open_group = key.Value();
    if (group.header != 0) Print(FindSection(group.header), true);
  }
  Print(section, true);
  if (rows.IsLastRow() || key.NextValue() != key.Value()) {
    section.open_group.reset();
    if (group.footer != 0) Print(FindSection(group.footer), true);
  }
}

// Answers whether it opened a page.
bool Report::MakeRoom(Section& section, bool test_fit) {
  // Without the test the pager is asked about 0 lines. With it, a section of 2 lines that wants 3
  // below it asks for 5.
  if (!run_.pager.NeedsNewPage(definition_->paper, test_fit ? Height(section) + section.lines_below : 0)) return false;
  OpenPage();
  return true;
}

void Report::OpenPage() {
  run_.pager.OpenPage(definition_->paper, [this] {
    // Printed without the fit test, as the header is itself part of opening the page.
    if (Section* header = PageHeader()) Print(*header, false);
  });
}

// A record is made only for an output that asks, since most prints lay out hundreds of thousands of sections.
void Report::Emit(Section& section) {
  if (run_.output.WantsRecords()) {
    SectionRecord record{definition_->ReportName(), section.number, run_.pager.PageNumber()};
    Render(section, &record);
    run_.pager.AddRecord(std::move(record));
  } else {
    Render(section, nullptr);
  }
  if (section.number != kPageHeaderSection) ++run_.body_sections;
  // The stripe holds for one print of the section; ZebrarSection must ask for it again.
  const bool striped = std::exchange(section.stripe_next, false);
  // Counted before TakeLines, which is handed the pointer itself. When it takes fewer lines than
  // this, rendered_ must still hold the section for FlowOn.
  const int lines = rendered_->LineCount();
  const int added = run_.pager.TakeLines(rendered_, striped);
  if (added < lines) FlowOn(*rendered_, added, striped);
}

void Report::Render(Section& section, SectionRecord* record) {
  if (SectionTape* tape = run_.pager.Tape(); tape && section.content.ShowsPage()) {
    // A print that is kept shows the page number again on whichever page it goes when it is printed again.
    std::shared_ptr<const KeptSection> kept = section.content.RenderKept(*rendered_, record);
    // A caption set by the plug-in has its page number already written into the text, so such a
    // section cannot be replayed and the tape is refused.
    if (!kept || section.content.CaptionShowsPage()) tape->Refuse();
    run_.pager.NoteKept(std::move(kept));
  } else {
    if (tape && section.content.CaptionShowsPage()) tape->Refuse();
    section.content.Render(*rendered_, record);
  }
}

// Takes a copy of the lines, since the headings of each further page are rendered meanwhile.
void Report::FlowOn(RenderedSection lines, int first, bool striped) {
  while (first < lines.LineCount()) {
    // While headings are printing, the page is already being opened and must not be opened again
    // from inside.
    if (!run_.pager.PrintingHeadings()) OpenPage();
    // Headings are made of the data too, such as an event for each column, so this is no fault of the definition.
    if (run_.pager.Room() == 0) {
      // Without this the loop would never end, as a page with no room takes no lines and `first`
      // would stand still.
      throw Exception("O cabeçalho das páginas ocupa a página inteira e não deixa lugar para as linhas do relatório.");
    }
    first += run_.pager.AddLines(lines, first, striped);
  }
}

bool Report::CSLShowProgress(std::int64_t done, std::int64_t total) {
  const bool cancel = run_.ReportProgress(done, total);
  // The answer is noted along with the progress, so the tape knows what the plug-in was told.
  run_.pager.NoteProgress(done, total, cancel);
  return cancel;
}

// --- Saved states

Report::Saved Report::Save() const {
  Saved saved{.params = data_.params.Save()};
  for (const auto& [name, label] : data_.labels) saved.labels.emplace_back(name, label.Save());
  // Sorted by name so that two equal states compare equal, whatever order the maps list their
  // names in.
  std::ranges::sort(saved.labels, {}, &std::pair<std::string, LayoutLabel::Saved>::first);
  for (const auto& [name, image] : data_.images) saved.images.emplace_back(name, image.picture.get(), image.in_layout);
  std::ranges::sort(saved.images);
  for (const auto& [number, section] : sections_) {
    saved.sections.push_back(
        {number, section.state.enabled, section.state.page_break, section.stripe_next, section.open_group});
  }
  for (std::size_t step = 0; step < queries_.size(); ++step) {
    // The mark keeps a replaced step different from one whose definition has the very same SQL,
    // because missing columns are treated differently in the two.
    saved.queries.emplace_back(queries_[step].sql + (data_.steps[step].replaced ? "\n-- replaced" : ""),
                               queries_[step].index);
  }
  saved.striped_sections = striped_sections_;
  saved.last_striped = last_striped_;
  saved.separator_print = separator_print_;
  saved.label_rows_on_page = label_rows_on_page_;
  saved.labels_waiting = row_labels_.size();
  return saved;
}

// Pictures are not made again: a print is done again only from the same ones.
void Report::Restore(const Saved& saved) {
  // Puts back values, labels, section states, the stripe and the place on the label sheet.
  // Queries, striped sections, the separator flag and waiting labels stay as the report has them.
  data_.params.Restore(saved.params);
  for (const auto& [name, label] : saved.labels) data_.Label(name).Restore(label);
  for (const auto& [number, enabled, page_break, stripe_next, open_group] : saved.sections) {
    Section& section = FindSection(number);
    section.state.enabled = enabled;
    section.state.page_break = page_break;
    section.stripe_next = stripe_next;
    section.open_group = open_group;
  }
  last_striped_ = saved.last_striped;
  label_rows_on_page_ = saved.label_rows_on_page;
}

// --- Layout objects

bool Report::HasObject(std::string_view name) const {
  const auto label = data_.labels.find(name);
  const auto image = data_.images.find(name);
  // Merely asking for a label or picture by name creates it, so being in the map is not enough: it
  // must also be placed in the layout.
  return (label != data_.labels.end() && label->second.Section() != 0) ||
         (image != data_.images.end() && image->second.in_layout);
}

void Report::ZebrarSection(int section) {
  if (std::ranges::find(striped_sections_, section) == striped_sections_.end()) return;
  // Starts as true, so the first call gives a plain section, the second a striped one, and so on.
  // The turn is shared by all striped sections.
  last_striped_ = !last_striped_;
  FindSection(section).stripe_next = last_striped_;
}

THook Report::Publish(std::string_view name, std::function<Variant()> operation) {
  PublishedOperation& published = data_.Operation(name);
  published.call = std::move(operation);
  // The hook refers to the entry itself, which does not move but ends with the report, so the hook
  // must not run after that. Only the call is cleared; the name stays.
  return THook([&published] { published.call = nullptr; });
}

void Report::NoteUnshownFields() const {
  std::vector<std::string> names = data_.params.UnshownFields();
  for (const auto& [name, label] : data_.labels) {
    if (label.IsUnshown()) names.push_back(name);
  }
  for (const std::string& name : names) {
    // Names that the definition lists as unshown are excused. The run collects the rest from all
    // its reports.
    if (!definition_->unshown.contains(name)) run_.unshown_fields.insert(name);
  }
}

}  // namespace standalone
