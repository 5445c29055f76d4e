// A report's parameters and output fields, and the editors of its parameter screen.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/reportlib/events.h"
#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"

// A text that can be read and written as other types. A blank one reads as 0, false or the zero date; any other text
// that is not of the type asked for raises a conversion error.
class TkevValue {
 public:
  virtual std::string GetAsString() const = 0;
  int GetAsInteger() const;
  double GetAsFloat() const;
  TDateTime GetAsDate() const;
  virtual bool GetAsBoolean() const = 0;
  // Whether the text is empty or holds only blanks.
  bool IsNull() const;

  virtual void SetAsString(std::string_view text) = 0;
  void SetAsInteger(std::int64_t value);
  void SetAsFloat(double value);
  void SetAsDate(TDateTime value);
  virtual void SetAsBoolean(bool value) = 0;

 protected:
  virtual ~TkevValue() = default;
};

// One line of a combo or of a check list.
struct TnEditorItem {
  std::string value;
  std::string caption;
  bool enabled = true;
};

// How a date editor reads what is typed. A day or a month ("03/2024", its first day) always does; kAno also takes a
// year alone ("2024", its 1 January).
enum class TnTipoData { kDiaMesAno = 1, kMesAno = 2, kAno = 3 };

// The editor of a parameter. It exists in every print and shares the parameter's value, but reads "" where an unfilled
// parameter reads " ". What a report writes here fires no screen operation.
class TnFraControle : public TkevValue {
 public:
  // Leaves the parameter unfilled.
  virtual void Clear() = 0;
  // What the user sees: the caption of the chosen item, the description that a lookup finds, else the value.
  virtual std::string GetDisplayText() = 0;

  // Combos and check lists count their items from 0; an index that does not exist raises.
  // The chosen item of a combo, or the item of a check list that was clicked last; -1 for none.
  virtual int GetItemIndex() const = 0;
  // The first item with that caption, or -1.
  int IndexOfCaption(std::string_view item_caption) const;
  // Removes the item with that caption, if there is one.
  void DeleteItem(std::string_view item_caption);
  void SetItemEnabled(int index, bool item_enabled);
  // A check list's value is the values of its checked items joined by ";", and follows the checks at once.
  virtual bool IsChecked(int index) const = 0;
  virtual void SetChecked(int index, bool checked) = 0;

  std::string caption;
  TnTipoData tipo_data = TnTipoData::kDiaMesAno;
  bool enabled = true;
  bool required = false;
  bool visible = true;
  // The characters that typing enters, as a key filter would let them through: any other typed character is dropped.
  // Empty accepts every character.
  std::string accepted_characters;
  // The definition's choices at first. The user can choose only among the enabled ones.
  std::vector<TnEditorItem> items;
  // Lets the report narrow what a lookup offers: `filter` is an SQL condition on the lookup's rows (alias T_T), empty
  // at first. A typed value that the narrowed lookup does not hold is refused.
  TEvent<std::string& /*filter*/> OnAfterFilter;
};

// The switch beside a parameter that asks for one print per value of it.
struct TkevSeparador {
  bool switched_on = false;
  // Fired after the user has moved the switch; the handler may move it back and raise.
  TEvent<> OnChange;
};

// A declared parameter or output field.
class TkevParamItem : public TkevValue {
 public:
  // The name as the definition spells it.
  virtual const std::string& Name() const = 0;
  // Whether this is the item of that name, compared without case.
  bool Is(std::string_view name) const;
  // The item's editor; none for an output field.
  virtual TnFraControle* Editor() = 0;
  // The item's separator switch; none unless the definition gives it one.
  virtual TkevSeparador* Separador() = 0;
};

// Refuses the value of a parameter: the screen shows the message and nothing prints.
class __attribute__((visibility("default"))) EnParam : public Exception {
 public:
  EnParam(const TkevParamItem& item, const std::string& message) : Exception(message), param_name_(item.Name()) {}
  const std::string& ParamName() const { return param_name_; }

 private:
  std::string param_name_;
};

// What the host asks a report about each separator before a separator print.
struct TkevSeparadorRequest {
  int index = 0;       // among GetSeparadores()
  std::string column;  // the column whose values separate the prints
  std::string table;   // the table or bracketed query that has that column
  std::string sql;     // lists those values in its first column; the handler may replace it
};

// One store of texts for a report's parameters and output fields. Names ignore case. A value stays until it is
// overwritten and is never trimmed: "" and " " differ, and an unfilled date, check box or check list is " ".
class TkevPrismParam {
 public:
  virtual ~TkevPrismParam() = default;

  // The text of that name; "" for an unknown one.
  virtual std::string GetValues(std::string_view name) const = 0;
  // Stores a text, or a number as plain text ("30", "2,5"). An undeclared name is stored and read back, but does not
  // become declared.
  virtual void SetValues(std::string_view name, std::string_view text) = 0;
  void SetValues(std::string_view name, double number);
  void SetValues(std::string_view name, std::integral auto number) { SetValues(name, std::to_string(number)); }

  // The item of a declared name; raises for any other.
  TkevParamItem& Param(std::string_view name);
  // The item of a declared name, or none. Many reports take the presence of a name as a switch.
  virtual TkevParamItem* ParamUnCheck(std::string_view name) = 0;
  // The declared items: the parameters in the order of the screen, then the output fields.
  virtual std::vector<TkevParamItem*> GetParams() = 0;

  // The editor of that parameter, or none.
  TnFraControle* EdFindFieldControl(std::string_view name);
  // The editor of a parameter that must exist; raises for any other name.
  TnFraControle& Editor(std::string_view name);
  // These set and read the state of an editor. Without such an editor they do nothing and answer false.
  void EdEnabledField(std::string_view name, bool enabled);
  bool EdEnabledField(std::string_view name);
  void EdRequiredField(std::string_view name, bool required);
  bool EdRequiredField(std::string_view name);
  void EdVisibleField(std::string_view name, bool visible);
  bool EdVisibleField(std::string_view name);
  // Adds a line of explanation to the parameter screen.
  virtual void AddScreenNotice(std::string_view text) = 0;

  // The items that have a separator switch, on or off, in the order of the screen.
  std::vector<TkevParamItem*> GetSeparadores();
  // Fired once for each of them, in order, before a separator print.
  TEvent<TkevSeparadorRequest&> OnSQLSeparador;
};

// Adds to the screen the notice that rounding may make totals differ by some cents.
void AvisosArredondamento(TkevPrismParam& params);
