// The base class of every report plug-in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/reportlib/report.h"
#include "host/rtl/numbers.h"

class TnDMReport;

// The host makes one instance for the parameter screen and another for each print, both on the same report object. So
// a constructor runs for both, and only what is stored in the report object passes from the screen to the print.
class TkolBaseDll {
 public:
  explicit TkolBaseDll(TkolReport& report) : report_(report) {}
  TkolBaseDll(const TkolBaseDll&) = delete;
  TkolBaseDll& operator=(const TkolBaseDll&) = delete;
  virtual ~TkolBaseDll() = default;

  // The plug-in's version: "[versao: 1.0.0.0]".
  virtual std::string Versao() const = 0;
  // Prints the report. An exception reaches the host unchanged; what was printed before it stays.
  virtual void ImprimirInterno() = 0;
  // The sections that TkolReport::ZebrarSection shades.
  virtual std::vector<int> CriarListaSectionsParaZebrar() const { return {}; }

  // The parameter screen: AntesConfigurar, DepoisConfigurar, then for each value that the user types DoParamEnter, the
  // write, DoParamChange and DoParamExit. An exception refuses the value, and nothing prints. A default is no change:
  // the screen opens with the editors as the definition left them, so a report whose editors follow another's value
  // gives them their first state in DepoisConfigurar, with ApplyChangeRules.
  virtual void AntesConfigurar() {}
  virtual void DepoisConfigurar() {}
  virtual void DoParamEnter(TkevParamItem& /*item*/) {}
  virtual void DoParamChange(TkevParamItem& /*item*/) {}
  virtual void DoParamExit(TkevParamItem& /*item*/) {}

  // Runs DoParamChange for each named parameter that the definition has, as though its present value had just been
  // typed: the editors that depend on it take the state that the value gives them.
  void ApplyChangeRules(std::initializer_list<std::string_view> names);

  TkolReport& Report() const { return report_; }
  TkevPrismParam& Params() const { return report_.Params(); }
  // The main dataset, or the rows of a later query step.
  TDataSet& DataSet(int step = 0) const { return report_.GetDataQuery(step); }
  // A column of the main dataset's current row.
  TField Column(std::string_view name) const { return DataSet()[name]; }

  // Short forms of what TkevPrismParam offers.
  TkevParamItem& Param(std::string_view name) const { return Params().Param(name); }
  TkevParamItem* ParamUnCheck(std::string_view name) const { return Params().ParamUnCheck(name); }
  std::string RepParam(std::string_view name) const { return Params().GetValues(name); }
  // Writes a text or a number and answers the text that was there. SetValues is the same without the answer.
  std::string RepParam(std::string_view name, const auto& value) const {
    std::string previous = RepParam(name);
    SetValues(name, value);
    return previous;
  }
  void SetValues(std::string_view name, const auto& value) const { Params().SetValues(name, value); }
  // A parameter as an integer or an enumeration; `fallback` when it is blank, unknown or no integer.
  template <class Option>
  Option RepOption(std::string_view name, Option fallback) const {
    return static_cast<Option>(StrToIntDef(RepParam(name), static_cast<int>(fallback)));
  }

  // Short forms of what TkolReport offers.
  bool RepPrintSection(int section) const { return report_.RepPrintSection(section); }
  // For a row that must not be lost: asks again while the engine answers false, three calls at most.
  bool RepPrintSectionWithRetry(int section) const;
  void RepPrintLabel() const { report_.RepPrintLabel(); }
  bool EngineCanPrintSection(int section) const { return report_.EngineCanPrintSection(section); }
  bool EngineCanPrintSection(std::initializer_list<TSectionTimes> block) const {
    return report_.EngineCanPrintSection(block);
  }
  void SetCSLIsPageEnd(bool marked = true) const { report_.SetCSLIsPageEnd(marked); }
  // Closes the open page, unless `condition` is false.
  void RepEndOfPage(bool condition = true) const {
    if (condition) report_.RepEndOfPage();
  }
  // Starts a block, on a new page unless the whole of it fits: see TkolReport.
  void KeepTogether(std::initializer_list<TSectionTimes> block) const { report_.KeepTogether(block); }
  void SetPageNo(int number) const { report_.SetPageNo(number); }
  bool RepShowProgress(std::int64_t done, std::int64_t total) const { return report_.CSLShowProgress(done, total); }
  // Reports the main dataset's current row as done, and answers whether the user has cancelled.
  bool ReportRowDone() const { return RepShowProgress(DataSet().RecNo(), DataSet().RecordCount()); }
  TkevLabel& LabelByName(std::string_view name) const { return report_.LabelByName(name); }
  TkevImage& ImageByName(std::string_view name) const { return report_.ImageByName(name); }
  std::string RepObjCaption(std::string_view label) const { return LabelByName(label).GetCaption(); }
  void RepObjCaption(std::string_view label, std::string_view caption) const { LabelByName(label).SetCaption(caption); }

  // Prints a created report here, on this report's pages. Each call runs its query steps again with its current values
  // and makes a new instance of its class; no screen operation runs.
  void RepInterno(TnDMReport& created) const;

 private:
  TkolReport& report_;
};

// A report class, as `ClassDll` answers it: the means to make an instance.
using TkolBaseDllClass = std::unique_ptr<TkolBaseDll> (*)(TkolReport& report);
