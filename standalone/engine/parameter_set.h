// The store of a report's parameters and output fields, and the screenless editors over it.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"
#include "standalone/engine/names.h"
#include "standalone/engine/parameter_def.h"

namespace standalone {

class ParameterSet;
class StoredValue;

class ParameterEditor final : public TnFraControle {
 public:
  ParameterEditor(StoredValue& value, const ParameterDef& def, const ParameterSet& set);

  std::string GetAsString() const override;
  bool GetAsBoolean() const override;
  void SetAsString(std::string_view text) override;
  void SetAsBoolean(bool value) override;
  void Clear() override;
  std::string GetDisplayText() override;
  int GetItemIndex() const override;
  bool IsChecked(int index) const override;
  void SetChecked(int index, bool checked) override;

  const ParameterDef& Def() const { return def_; }
  const ParameterSet& Set() const { return set_; }
  // Checks or unchecks an item as the user would, which makes it the one clicked last.
  void Click(int index);
  // False when the report has narrowed the lookup and the value is not among what is left.
  bool LookupAllowsValue();

 private:
  // The lookup's row for the value, under the report's filter.
  std::optional<TDataSet> LookUp(const std::string& filter) const;
  std::string LookupFilter() const;

  StoredValue& value_;
  const ParameterDef& def_;
  const ParameterSet& set_;
  int last_clicked_ = -1;
};

// A parameter, an output field, or a name that a plug-in wrote without its being declared.
class StoredValue final : public TkevParamItem {
 public:
  explicit StoredValue(std::string_view name) : name_(name) {}
  StoredValue(const ParameterDef& def, const ParameterSet& set);

  const std::string& Name() const override { return name_; }
  std::string GetAsString() const override { return Text(); }
  bool GetAsBoolean() const override;
  void SetAsString(std::string_view text) override;
  void SetAsBoolean(bool value) override;
  ParameterEditor* Editor() override { return editor_ ? &*editor_ : nullptr; }
  TkevSeparador* Separador() override { return separator_ ? &*separator_ : nullptr; }

  const std::string& Text() const {
    if (default_pending_) RunDefaultQuery();
    return text_;
  }
  // Notes that a section or a caption shows it.
  void MarkShown() { shown_ = true; }

 private:
  friend class ParameterSet;

  const ParameterDef& Def() const;
  void RunDefaultQuery() const;

  std::string name_;
  mutable std::string text_;
  mutable bool default_pending_ = false;
  bool declared_ = false;
  bool shown_ = false;
  bool written_ = false;
  bool ever_filled_ = false;
  mutable std::string default_query_;  // the one that gave its default, with values written in
  std::optional<ParameterEditor> editor_;
  std::optional<TkevSeparador> separator_;
};

class ParameterSet final : public TkevPrismParam {
 public:
  // The parameters start at their fixed defaults. `parameters` must outlive the set.
  explicit ParameterSet(std::span<const ParameterDef> parameters = {});
  // Its values know the set that they belong to.
  ParameterSet(const ParameterSet&) = delete;
  ParameterSet& operator=(const ParameterSet&) = delete;

  using TkevPrismParam::SetValues;
  std::string GetValues(std::string_view name) const override;
  void SetValues(std::string_view name, std::string_view text) override;
  StoredValue* ParamUnCheck(std::string_view name) override;
  std::vector<TkevParamItem*> GetParams() override;
  void AddScreenNotice(std::string_view text) override { screen_notices_.emplace_back(text); }

  // The value of that name, declared or not; none when there is none.
  StoredValue* Find(std::string_view name) const;
  // Makes a name an output field, unless it is a parameter. Values never move.
  StoredValue& Declare(std::string_view name);

  // Gives each parameter that nobody has written the answer of its `default_sql` for the current values. The query
  // runs when the parameter is first read, so a selection typed meanwhile spares a search of the whole payroll.
  void RefreshDefaults();
  // A statement of the definition, with the current values written in.
  std::string Expand(std::string_view sql) const;
  // The same with the values' integers and strings bound (ExpandBoundSql).
  std::string ExpandBound(std::string_view sql, TParams& bound) const;

  std::span<const ParameterDef> Defs() const { return parameters_; }
  const std::vector<std::string>& ScreenNotices() const { return screen_notices_; }
  // The names, other than parameters, that were given a text which nothing shows.
  std::vector<std::string> UnshownFields() const;

  // Every value as it stands, and the set made so again.
  struct Saved {
    std::string name;
    std::string text;
    bool default_pending = false;
    bool declared = false;
    bool shown = false;
    bool written = false;
    bool ever_filled = false;
    std::string default_query;
    bool operator==(const Saved&) const = default;
  };
  std::vector<Saved> Save() const;
  void Restore(const std::vector<Saved>& saved);

 private:
  StoredValue& FindOrAdd(std::string_view name);

  std::span<const ParameterDef> parameters_;
  std::deque<StoredValue> values_;  // the parameters come first, in their order
  NameMap<StoredValue*> by_name_;
  mutable std::array<StoredValue*, 256> recent_{};  // values found lately, by a hash of their spelling
  std::vector<std::string> screen_notices_;
};

}  // namespace standalone
