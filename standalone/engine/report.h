// The report object that plug-ins print with: one definition in one run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/reportlib/report.h"
#include "standalone/engine/bound_template.h"
#include "standalone/engine/print_run.h"
#include "standalone/engine/report_data.h"

namespace standalone {

class Table;

class Report final : public TkolReport {
 public:
  // The run must outlive it.
  Report(std::shared_ptr<const Definition> definition, PrintRun& run);

  ParameterSet& Params() override { return data_.params; }
  TDataSet& GetDataQuery(int step) override;

  using TkolReport::EngineCanPrintSection;
  bool RepPrintSection(int section) override;
  void EnginePrintSection(int section) override;
  void RepPrintLabel() override;
  bool EngineCanPrintSection(std::initializer_list<TSectionTimes> block) override;

  void SetCSLIsPageEnd(bool marked) override { run_.pager.MarkPageEnd(marked); }
  bool GetCSLIsPageEnd() const override { return run_.pager.IsPageEndMarked(); }
  void RepEndOfPage() override { run_.pager.EndPage(); }
  void KeepTogether(std::initializer_list<TSectionTimes> block) override;
  int GetPageNo() const override { return run_.pager.Counter(); }
  void SetPageNo(int number) override { run_.pager.SetCounter(number); }
  bool CSLShowProgress(std::int64_t done, std::int64_t total) override;

  TkevLabel& LabelByName(std::string_view name) override { return data_.Label(name); }
  TkevImage& ImageByName(std::string_view name) override { return data_.Picture(name); }
  bool HasObject(std::string_view name) const override;
  const std::vector<TkevLabel*>& GetObjects() override { return shown_labels_; }
  TkevSection& GetSections(int section) override { return FindSection(section).state; }
  void ZebrarSection(int section) override;
  THook Publish(std::string_view name, std::function<Variant()> operation) override;

  bool IsSeparatorPrint() const override { return separator_print_; }
  void BeginPrint(std::vector<int> striped_sections) override;

  const Definition& GetDefinition() const { return *definition_; }
  void SetSeparatorPrint(bool separator_print) { separator_print_ = separator_print; }
  // Lets its first query step run on a connection of its own while this one runs the others. A report that another
  // creates does without, since it prints so little at a time that starting a thread would cost more than it saves.
  void ReadStepsAtOnce() { reads_steps_at_once_ = true; }
  // From now on the step runs that SQL, or gets that index, in place of the definition's.
  void ReplaceStepSql(int step, const std::string& sql);
  void ReplaceMainIndex(std::string_view index);
  // The step's SQL with the current values written in.
  std::string StepSql(int step) const;
  // Prints the labels of a row of the sheet that is not full yet. Any other section does so first, and so does the end
  // of the print.
  void FinishLabels();
  // Adds to the run the fields and labels that were written and that the definition neither shows nor excuses.
  void NoteUnshownFields() const;

  // All that a print of it starts from, apart from the database, the run and the pages; and the report made so again.
  struct Saved {
    struct SectionState {
      int number = 0;
      bool enabled = true;
      bool page_break = false;
      bool stripe_next = false;
      std::optional<Variant> open_group;
      bool operator==(const SectionState&) const = default;
    };
    std::vector<ParameterSet::Saved> params;
    std::vector<std::pair<std::string, LayoutLabel::Saved>> labels;
    std::vector<std::tuple<std::string, const Image*, bool>> images;
    std::vector<SectionState> sections;
    std::vector<std::pair<std::string, std::string>> queries;  // the SQL and index of each step
    std::vector<int> striped_sections;
    bool last_striped = true;
    bool separator_print = false;
    int label_rows_on_page = 0;
    std::size_t labels_waiting = 0;  // for their row of the sheet
    bool operator==(const Saved&) const = default;
  };
  Saved Save() const;
  void Restore(const Saved& saved);
  PrintRun& Run() const { return run_; }

 private:
  struct Section {
    int number;
    BoundTemplate content;
    TkevSection state;
    bool ends_page = false;
    SectionGroup group;
    int lines_below = 0;
    std::optional<Variant> open_group;  // the column's value, from the group's header to its footer
    bool stripe_next = false;
  };

  Section& FindSection(int number);
  Section* PageHeader();
  void ListLabels(int number, const Template& content);
  // A step's SQL with its values bound.
  struct BoundStep {
    std::size_t index;
    std::string sql;
    TParams bound;
  };
  void OpenSteps();
  // The rows of the main query read in the parts that the plug-in gives, or none.
  std::shared_ptr<Table> ReadInParts(const BoundStep& step);
  bool CanReadStepsAtOnce(const std::vector<std::size_t>& steps) const;
  BoundStep BindStep(std::size_t index);
  // Loads the rows already read, or else queries them.
  void LoadStep(const BoundStep& step, std::shared_ptr<Table> rows);
  template <typename Work>
  void AsStep(std::size_t step, Work work) const;

  static int Height(Section& section) { return section.state.enabled ? section.content.Height() : 0; }
  void Print(Section& section, bool test_fit);
  void PrintInGroup(Section& section);
  bool MakeRoom(Section& section, bool test_fit);
  void StartHeading(Section& section);
  void OpenPage();
  void Emit(Section& section);
  void Render(Section& section, SectionRecord* record);
  void FlowOn(RenderedSection lines, int first, bool striped);
  void PrintLabelRow();

  std::shared_ptr<const Definition> definition_;
  PrintRun& run_;
  ReportData data_;
  std::vector<QueryStep> queries_;
  std::map<int, Section> sections_;
  static constexpr int kMostIndexedSection = 1024;
  std::vector<Section*> by_number_;  // of the sections in `sections_`, by number
  std::vector<TkevLabel*> shown_labels_;
  std::vector<int> striped_sections_;
  bool last_striped_ = true;
  bool separator_print_ = false;
  bool reads_steps_at_once_ = false;
  std::unique_ptr<RenderedSection> rendered_ = std::make_unique<RenderedSection>();
  std::vector<RenderedSection> row_labels_;  // of the sheet's row being filled
  std::vector<SectionRecord> row_records_;
  int label_rows_on_page_ = 0;
};

}  // namespace standalone
