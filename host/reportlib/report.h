// The host's report object: a definition with its values, its query steps and the pages that it prints on.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/handles.h"
#include "host/corelib/dataset.h"
#include "host/reportlib/events.h"
#include "host/reportlib/layout_objects.h"
#include "host/reportlib/params.h"
#include "host/rtl/variant.h"

// The section that the engine prints by itself at the top of each page, when the definition has it.
inline constexpr int kPageHeaderSection = 1;

// A section printed a number of times, which may be 0.
struct TSectionTimes {
  int section;
  int times = 1;
};

// Naming a section that the definition lacks raises. Printing is re-entrant: an event handler may print, test the fit
// and end the page, and the interrupted section then takes the values that the handler left.
class TkolReport {
 public:
  virtual ~TkolReport() = default;

  virtual TkevPrismParam& Params() = 0;
  // The rows of a query step, open and on their first row when the print starts. Step 0 is the main dataset, which
  // layouts call Step_1; a section shows the row on which the report left the cursor.
  virtual TDataSet& GetDataQuery(int step) = 0;

  // Prints a section with the current values, on a new page when it does not fit or a page end is marked. Answers
  // whether it printed. Section 0 is an empty page.
  virtual bool RepPrintSection(int section) = 0;
  // Prints a section on the open page without testing that it fits.
  virtual void EnginePrintSection(int section) = 0;
  // Prints one label of a label sheet: the definition's `label_section`.
  virtual void RepPrintLabel() = 0;
  // Whether the whole block fits on the page that the next section would use. Prints nothing.
  virtual bool EngineCanPrintSection(std::initializer_list<TSectionTimes> block) = 0;
  bool EngineCanPrintSection(int section) { return EngineCanPrintSection({TSectionTimes{section}}); }

  // Sets or withdraws the mark that the next section starts a page. That section clears it.
  virtual void SetCSLIsPageEnd(bool marked) = 0;
  virtual bool GetCSLIsPageEnd() const = 0;
  // Closes the open page. Neither this nor the mark ever makes a blank page.
  virtual void RepEndOfPage() = 0;
  // Starts a block with the next section: closes the page unless the whole block fits on it. A block that so moves to a
  // new page, and that no other block follows there, takes the block before it along when both fit.
  virtual void KeepTogether(std::initializer_list<TSectionTimes> block) = 0;
  // The number of the open page: 0 at first, and one more as each page opens. Setting it breaks no page.
  virtual int GetPageNo() const = 0;
  virtual void SetPageNo(int number) = 0;

  // Tells the user how far the print is; answers true when they have asked to cancel.
  virtual bool CSLShowProgress(std::int64_t done, std::int64_t total) = 0;

  // The label or the picture of that name. One that the layout lacks starts empty and shows nowhere.
  virtual TkevLabel& LabelByName(std::string_view name) = 0;
  virtual TkevImage& ImageByName(std::string_view name) = 0;
  // Whether the layout has a label or a picture of that name.
  virtual bool HasObject(std::string_view name) const = 0;
  // The labels that the layout shows, by section and then in reading order.
  virtual const std::vector<TkevLabel*>& GetObjects() = 0;
  virtual TkevSection& GetSections(int section) = 0;
  // Called from OnBeforeSection: shades every other print of a section that CriarListaSectionsParaZebrar lists.
  virtual void ZebrarSection(int section) = 0;
  // Offers `{name()}` to the layout, until the answer is destroyed. It is called once for each print of a section that
  // names it.
  virtual THook Publish(std::string_view name, std::function<Variant()> operation) = 0;

  // Whether this is one of the prints that the separators ask for, all of which one instance makes.
  virtual bool IsSeparatorPrint() const = 0;

  // For the plug-in's entry: runs the query steps before an instance prints.
  virtual void BeginPrint(std::vector<int> striped_sections) = 0;
  // What the host passes to `Imprimir` for this report.
  std::int32_t Handle() const { return handle_.Value(); }

  // Fired for every section, the page header too, once its page is open.
  TEvent<int /*section*/> OnBeforeSection;
  TEvent<int /*section*/> OnAfterSection;
  // Lets a constructor rewrite the main query, whose values are already written in, before it runs.
  TEvent<std::string& /*sql*/> OnBeforeOpen;
  // Lets a constructor split the main query of a report of one step, as it then stands, into parts that give its rows
  // one after the other: they are read at once on connections of their own where the state of the file allows it, as
  // TReadAhead's tasks are, and the query runs whole otherwise.
  TEvent<const std::string& /*sql*/, std::vector<std::string>& /*parts*/> OnSplitMainQuery;
  // Fired with each combination of separator values in the parameters; clearing `accept` skips its print.
  TEvent<bool& /*accept*/> OnListaValueParamsSeparador;

 private:
  THandle handle_{*this};
};
