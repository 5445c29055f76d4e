// A parameter as its definition declares it, and the texts that it stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/reportlib/params.h"

namespace standalone {

enum class ParameterType {
  kText,
  kInteger,
  kNumber,
  kDate,
  kBoolean,
  kChoice,
  kChecklist,
  kSelection,
  kTextSelection,
  kDateSelection,
};

std::optional<ParameterType> ParseParameterType(std::string_view name);
std::string_view ParameterTypeName(ParameterType type);

struct Choice {
  std::string value;
  std::string label;
  std::string sql;
};

struct ParameterDef {
  std::string name;
  std::string label;
  ParameterType type = ParameterType::kText;
  std::string default_value;  // as stored
  std::string default_sql;
  std::vector<Choice> choices;
  bool required = false;
  bool hidden = false;
  std::optional<double> min;
  std::optional<double> max;
  std::string true_text = "1";
  std::string false_text = "0";
  std::string lookup;
  std::string separator_column;  // empty when the parameter cannot separate prints
  std::string separator_table;

  // What it holds while nothing has been typed: " " for a date, a check box or a check list, else "".
  std::string_view UnfilledText() const;
  // The choices as its editor first offers them.
  std::vector<TnEditorItem> EditorItems() const;
  // Whether a stored text means "checked".
  bool IsTrue(std::string_view stored) const;

  // The text to store for what was typed, with `items` on offer. Raises EConvertError, saying what was expected.
  std::string StoredText(std::string_view typed, const std::vector<TnEditorItem>& items) const;
};

// The items of a check list's text, trimmed, without the empty ones.
std::vector<std::string> CheckedValues(std::string_view text);

// A check list's text: the values among `checked`, in the order of the list.
std::string ChecklistText(const std::vector<TnEditorItem>& items, const std::vector<std::string>& checked);

}  // namespace standalone
