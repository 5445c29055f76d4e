/*
 * Plays a job's values and separators into a report's parameters, raising the same events in the
 * same order as a person at the screen would. RunScreen calls the configuration hooks, then lets
 * Screen type each value and switch on each separator. CheckRequired then decides whether the
 * print may go on, and EditorStates gives a snapshot of the editors. Whatever the user got wrong
 * ends as a UsageError that names the parameter.
 */
#include "standalone/engine/screen.h"

#include <algorithm>

#include "host/rtl/text.h"

namespace standalone {
namespace {

// Never returns, so callers need no value or branch after it.
[[noreturn]] void Refuse(const ParameterDef& def, const std::string& reason) {
  throw UsageError("Parâmetro " + def.name + " (" + def.label + "): " + reason);
}

// Four digits, as a year is typed.
bool IsYear(const std::string& text) {
  return text.size() == 4 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A stored value without an editor counts as unknown, so callers may use Editor() without a check.
// The hint leaves out hidden parameters, and the list is tested for being empty before a nearest
// name is sought in it.
StoredValue& FindParameter(ParameterSet& params, const std::string& name) {
  if (StoredValue* value = params.Find(name); value && value->Editor()) return *value;
  std::vector<std::string> names;
  for (const ParameterDef& def : params.Defs()) {
    if (!def.hidden) names.push_back(def.name);
  }
  const std::string hint =
      names.empty() ? "O relatório não tem parâmetros." : "Seria " + NearestName(name, names) + "?";
  throw UsageError("Parâmetro desconhecido: " + name + ". " + hint);
}

class Screen {
 public:
  Screen(TkolBaseDll& instance, ParameterSet& params) : instance_(instance), params_(params) {}

  // The order is enter, store, check, change, exit. A refused value therefore never reaches the
  // report's change handler. Defaults are refreshed once more at the end, because the exit handler
  // may have altered values on which they depend.
  void Type(const std::string& name, const std::string& typed) {
    StoredValue& item = FindParameter(params_, name);
    ParameterEditor& editor = *item.Editor();
    instance_.DoParamEnter(item);
    if (editor.Def().type == ParameterType::kChecklist) {
      ClickItems(item, CheckedValues(typed));
    } else {
      if (editor.Def().type == ParameterType::kBoolean && IsBlank(typed)) RefuseBlankBoolean(editor.Def());
      const std::string text = StoredText(editor, Accepted(editor, typed));
      // Stored before the lookup is asked, since the lookup test takes no argument and judges what
      // the editor holds.
      item.SetAsString(text);
      if (!editor.LookupAllowsValue()) Refuse(editor.Def(), "\"" + text + "\" não está entre os valores da consulta.");
      Changed(item);
    }
    instance_.DoParamExit(item);
    params_.RefreshDefaults();
  }

  void SwitchSeparatorOn(const std::string& name) {
    StoredValue& item = FindParameter(params_, name);
    if (!item.Separador()) Refuse(item.Editor()->Def(), "não pode ser um separador.");
    // Set before the event fires, so that handlers find the separator already on.
    item.Separador()->switched_on = true;
    item.Separador()->OnChange.Fire();
  }

 private:
  static std::string StoredText(const ParameterEditor& editor, const std::string& typed) {
    try {
      // An editor that asks for a year alone gets the first day of it: "2024" is stored as
      // 01/01/2024. Other text takes the normal way and may be refused there.
      if (editor.Def().type == ParameterType::kDate && editor.tipo_data == TnTipoData::kAno && IsYear(Trim(typed))) {
        return editor.Def().StoredText("01/01/" + Trim(typed), editor.items);
      }
      return editor.Def().StoredText(typed, editor.items);
    } catch (const EConvertError& error) {
      Refuse(editor.Def(), error.what());
    }
  }

  // A check box is either checked or not: left blank on the command line it is refused, naming what to write.
  [[noreturn]] static void RefuseBlankBoolean(const ParameterDef& def) {
    const std::string fallback = def.IsTrue(def.default_value) ? "1" : "0";
    Refuse(def, "vazio. Escreva 1 (sim) ou 0 (não), ou deixe-o de fora para o padrão, " + fallback + ".");
  }

  // What the editor lets through of the typed text. A number's editor lets all of it through to be read, so that a
  // text that is no number is refused, as by any number's editor, rather than dropped unseen.
  static std::string Accepted(const ParameterEditor& editor, const std::string& typed) {
    const ParameterType type = editor.Def().type;
    if (editor.accepted_characters.empty() || type == ParameterType::kInteger || type == ParameterType::kNumber) {
      return typed;
    }
    std::string kept;
    for (const char character : typed) {
      if (editor.accepted_characters.find(character) != std::string::npos) kept += character;
    }
    return kept;
  }

  // A check list is emptied and then changes with each click, so a report can react to the item just checked.
  void ClickItems(StoredValue& item, const std::vector<std::string>& values) {
    ParameterEditor& editor = *item.Editor();
    // Starting from an empty list means that the default's checks do not mix with the typed
    // values.
    editor.Clear();
    // An emptied list has no click to report, so the change is raised once here.
    if (values.empty()) Changed(item);
    for (const std::string& value : values) {
      const auto clicked = std::ranges::find(editor.items, StoredText(editor, value), &TnEditorItem::value);
      const int index = static_cast<int>(clicked - editor.items.begin());
      // A repeated value, as in "9;1;9", is neither clicked again nor reported twice.
      if (editor.IsChecked(index)) continue;
      editor.Click(index);
      Changed(item);
    }
  }

  void Changed(StoredValue& item) {
    // Refreshed first, so that the report's handler sees the defaults that follow from the new
    // value.
    params_.RefreshDefaults();
    instance_.DoParamChange(item);
  }

  // Both are borrowed and must outlive this object.
  TkolBaseDll& instance_;
  ParameterSet& params_;
};

}  // namespace

void RunScreen(TkolBaseDll& instance, ParameterSet& params, const PrintJob& job) {
  instance.AntesConfigurar();
  instance.DepoisConfigurar();
  Screen screen(instance, params);
  // Values are typed in the job's order, so a handler for one parameter sees just those typed
  // before it. Separators follow once all values are in.
  for (const auto& [name, typed] : job.values) screen.Type(name, typed);
  for (const std::string& name : job.separators) screen.SwitchSeparatorOn(name);
}

// A required blank is refused if the job typed it or if no query could have given a default.
// Otherwise the database had no value, so nothing matches. The loop still goes on after that,
// since a later parameter may have to be refused.
bool CheckRequired(ParameterSet& params, const PrintJob& job) {
  const auto typed = [&job](const std::string& name) {
    return std::ranges::any_of(job.values, [&name](const auto& value) { return SameText(value.first, name); });
  };
  bool matches_any = true;
  for (const ParameterDef& def : params.Defs()) {
    const TnFraControle& editor = params.Editor(def.name);
    if (!editor.required || !editor.enabled || !editor.IsNull()) continue;
    if (def.default_sql.empty() || typed(def.name)) Refuse(def, "é obrigatório.");
    matches_any = false;
  }
  return matches_any;
}

std::map<std::string, EditorState> EditorStates(ParameterSet& params) {
  std::map<std::string, EditorState> states;
  for (const ParameterDef& def : params.Defs()) {
    const TnFraControle& editor = params.Editor(def.name);
    // The reference stays valid while the items are added, as entries of a map do not move.
    EditorState& state = states[def.name] = {editor.GetAsString(), editor.enabled, editor.required, editor.visible};
    for (const TnEditorItem& item : editor.items) {
      if (item.enabled) state.enabled_items.push_back(item.value);
    }
  }
  return states;
}

}  // namespace standalone
