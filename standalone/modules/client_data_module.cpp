#include "host/baselib/client_data_module.h"

#include <algorithm>
#include <regex>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/rtl/text.h"

namespace {

std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> result;
  for (const std::string& name : StrToStrArray(names, ";")) {
    if (!IsBlank(name)) result.push_back(Trim(name));
  }
  return result;
}

bool IsBlankValue(const Variant& value) {
  return value.IsNull() || (value.Type() == VarType::Text && IsBlank(value.TextView()));
}

}  // namespace

void AbortarRotina() { throw EAbortarRotina(); }
void AbortarRotina(const TField& focus) { throw EAbortarRotina(focus.FieldName()); }

// --- TnFieldDefinition

TnFieldDefinition& TnFieldDefinition::Titulo(std::string_view label) {
  label_ = label;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Obrigatorio(bool required) {
  required_ = required;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Padrao(const Variant& value) {
  default_ = value;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Habilitado(bool enabled) {
  enabled_ = enabled;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Visivel(bool visible) {
  visible_ = visible;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Calculado(bool calculated) {
  calculated_ = calculated;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::AoAlterar(Handler handler) {
  on_change_ = std::move(handler);
  return *this;
}
TnFieldDefinition& TnFieldDefinition::AoSair(Handler handler) {
  on_exit_ = std::move(handler);
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Consulta(std::string_view table, std::string_view link_keys,
                                               std::string_view lookup_keys) {
  lookup_table_ = table;
  link_keys_ = link_keys;
  lookup_keys_ = lookup_keys;
  return *this;
}
TnFieldDefinition& TnFieldDefinition::Atributo(std::string_view name, std::string_view text) {
  attributes_[UpperCase(name)] = text;
  return *this;
}
std::string TnFieldDefinition::Attribute(std::string_view name) const {
  const auto found = attributes_.find(UpperCase(name));
  return found == attributes_.end() ? std::string() : found->second;
}

// --- TUpdateRecord

Variant TUpdateRecord::OldValue(std::string_view column) const {
  for (std::size_t i = 0; i < columns_.size() && i < old_.size(); ++i) {
    if (SameText(columns_[i], column)) return old_[i];
  }
  if (!delta_.FindField(column)) throw EDatabaseError("Campo desconhecido: " + std::string(column) + ".");
  return {};
}

Variant TUpdateRecord::NewValue(std::string_view column) const {
  const TField field = delta_.FieldByName(column);
  return kind_ == TUpdateKind::ukDelete ? Variant() : field.Value();
}

Variant TUpdateRecord::PegarValorDelta(std::string_view column) const {
  const Variant value = NewValue(column);
  return value.IsNull() ? OldValue(column) : value;
}

// --- TnClientDataSet

TnClientDataSet::TnClientDataSet() = default;
TnClientDataSet::~TnClientDataSet() = default;

void TnClientDataSet::Open(const VariantArray& values) {
  if (Active()) return;
  if (BeforeOpen) BeforeOpen(*this);
  if (command_text_.empty()) throw EDatabaseError("O conjunto de dados \"" + caption_ + "\" não tem comando.");
  rows_ = ExecutarSQL(command_text_, values);
  changes_.clear();
  state_ = TDataSetState::dsBrowse;
  if (AfterOpen) AfterOpen(*this);
}

void TnClientDataSet::Close() {
  rows_ = TDataSet();
  changes_.clear();
  state_ = TDataSetState::dsInactive;
}

void TnClientDataSet::CreateDataSet(std::vector<TFieldDef> columns) {
  rows_ = TDataSet();
  rows_.CreateDataSet(std::move(columns));
  changes_.clear();
  state_ = TDataSetState::dsBrowse;
}

void TnClientDataSet::EmptyDataSet() {
  if (Editing()) rows_.Cancel();
  rows_.EmptyDataSet();
  changes_.clear();
  state_ = TDataSetState::dsBrowse;
}

void TnClientDataSet::PostPending() {
  if (Editing()) Post();
}

void TnClientDataSet::First() {
  PostPending();
  rows_.First();
  if (AfterScroll) AfterScroll(*this);
}

void TnClientDataSet::Next() {
  PostPending();
  rows_.Next();
  if (AfterScroll) AfterScroll(*this);
}

bool TnClientDataSet::Locate(std::string_view columns, const VariantArray& values) {
  PostPending();
  const bool found = rows_.Locate(columns, values);
  if (found && AfterScroll) AfterScroll(*this);
  return found;
}

void TnClientDataSet::Append() {
  if (!Active()) throw EDatabaseError("O conjunto de dados \"" + caption_ + "\" não está aberto.");
  PostPending();
  rows_.Append();
  state_ = TDataSetState::dsInsert;
  before_edit_.clear();
  for (const auto& definition : definitions_) {
    if (definition->Default().IsNull()) continue;
    if (const TField field = rows_.FindField(definition->Name())) field.SetValue(definition->Default());
  }
  if (AfterInsert) AfterInsert(*this);
}

void TnClientDataSet::Edit() {
  if (Editing()) return;
  if (!Active() || rows_.IsEmpty()) throw EDatabaseError("Não há registro para alterar.");
  before_edit_ = CurrentValues();
  rows_.Edit();
  state_ = TDataSetState::dsEdit;
  if (AfterEdit) AfterEdit(*this);
}

void TnClientDataSet::Post() {
  if (!Editing()) return;
  if (BeforePost) BeforePost(*this);
  CheckRequired();
  const bool inserting = state_ == TDataSetState::dsInsert;
  rows_.Post();
  state_ = TDataSetState::dsBrowse;
  const TBookmark row = rows_.GetBookmark();
  const auto pending = std::ranges::find(changes_, row, &Change::row);
  if (inserting) {
    changes_.push_back({TUpdateKind::ukInsert, row, {}});
  } else if (pending == changes_.end()) {
    changes_.push_back({TUpdateKind::ukModify, row, before_edit_});
  }
  before_edit_.clear();
  if (AfterPost) AfterPost(*this);
}

void TnClientDataSet::Cancel() {
  if (!Editing()) return;
  rows_.Cancel();
  state_ = TDataSetState::dsBrowse;
  before_edit_.clear();
  if (AfterCancel) AfterCancel(*this);
}

void TnClientDataSet::Delete() {
  if (state_ == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  if (state_ == TDataSetState::dsEdit) Cancel();
  if (!Active() || rows_.IsEmpty()) throw EDatabaseError("Não há registro para excluir.");
  if (BeforeDelete) BeforeDelete(*this);
  const TBookmark row = rows_.GetBookmark();
  const auto pending = std::ranges::find(changes_, row, &Change::row);
  if (pending == changes_.end()) {
    changes_.push_back({TUpdateKind::ukDelete, {}, CurrentValues()});
  } else if (pending->kind == TUpdateKind::ukInsert) {
    changes_.erase(pending);
  } else {
    pending->kind = TUpdateKind::ukDelete;
    pending->row = {};
  }
  rows_.Delete();
  if (AfterDelete) AfterDelete(*this);
}

void TnClientDataSet::SetField(std::string_view name, const Variant& value) {
  const TField field = rows_.FieldByName(name);
  if (!Editing()) throw EDatabaseError("O registro não está em edição: " + field.FieldName() + ".");
  field.SetValue(value);
  if (const TnFieldDefinition* definition = Definicao(name); definition && definition->OnChange()) {
    definition->OnChange()(field);
  }
}

void TnClientDataSet::SairCampo(std::string_view name) {
  const TField field = rows_.FieldByName(name);
  if (const TnFieldDefinition* definition = Definicao(name); definition && definition->OnExit()) {
    definition->OnExit()(field);
  }
}

Variant TnClientDataSet::OldValue(std::string_view name) const {
  const TField field = rows_.FieldByName(name);
  if (state_ == TDataSetState::dsInsert) return {};
  const TBookmark row = rows_.GetBookmark();
  const auto pending = std::ranges::find(changes_, row, &Change::row);
  if (pending != changes_.end()) {
    return pending->kind == TUpdateKind::ukInsert ? Variant() : pending->before.at(field.Index());
  }
  if (state_ == TDataSetState::dsEdit) return before_edit_.at(field.Index());
  return field.Value();
}

VariantArray TnClientDataSet::CurrentValues() const {
  VariantArray values;
  values.reserve(rows_.FieldCount());
  for (int i = 0; i < rows_.FieldCount(); ++i) values.push_back(rows_.Fields(i).Value());
  return values;
}

void TnClientDataSet::CheckRequired() {
  for (const auto& definition : definitions_) {
    if (!definition->Required()) continue;
    const TField field = rows_.FindField(definition->Name());
    if (field && IsBlankValue(field.Value())) {
      throw EnField(field, "O campo \"" + definition->Label() + "\" deve ser preenchido.");
    }
  }
}

std::vector<std::string> TnClientDataSet::KeyColumns() const { return SplitNames(key_fields_); }

std::vector<std::string> TnClientDataSet::WrittenColumns() const {
  std::vector<std::string> columns;
  for (int i = 0; i < rows_.FieldCount(); ++i) {
    const std::string& name = rows_.Fields(i).FieldName();
    const TnFieldDefinition* definition = Definicao(name);
    columns.push_back(definition && definition->IsCalculated() ? std::string() : name);
  }
  return columns;
}

TUpdateRecord TnClientDataSet::RecordOf(const Change& change) {
  TUpdateRecord record;
  record.kind_ = change.kind;
  record.old_ = change.before;
  std::vector<TFieldDef> definitions = rows_.FieldDefs();
  for (const TFieldDef& column : definitions) record.columns_.push_back(column.name);
  VariantArray values = change.before;
  if (change.kind != TUpdateKind::ukDelete) {
    TDataSet row = CloneCDS(rows_, CloneView::Reset);
    if (!row.GotoBookmark(change.row)) throw EDatabaseError("Registro pendente não encontrado.");
    values.clear();
    for (int i = 0; i < row.FieldCount(); ++i) values.push_back(row.Fields(i).Value());
  }
  record.delta_.CreateDataSet(std::move(definitions));
  record.delta_.InsertRecord(values);
  return record;
}

void TnClientDataSet::WriteRecord(const TUpdateRecord& record) const {
  const std::vector<std::string> columns = WrittenColumns();
  const std::vector<std::string> keys = KeyColumns();
  if (table_.empty()) throw EDatabaseError("O conjunto de dados \"" + caption_ + "\" não tem tabela para gravar.");
  TParams params;
  std::string where;
  if (record.Kind() != TUpdateKind::ukInsert) {
    if (keys.empty()) throw EDatabaseError("A tabela " + table_ + " não tem chave para gravar.");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string param = "pChave" + std::to_string(i);
      where += (i == 0 ? " where " : " and ") + keys[i] + " = :" + param;
      params.Set(param, record.OldValue(keys[i]));
    }
  }
  std::string sql;
  if (record.Kind() == TUpdateKind::ukDelete) {
    sql = "delete from " + table_ + where;
  } else {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].empty()) continue;
      const Variant value = record.Delta().Fields(static_cast<int>(i)).Value();
      if (record.Kind() == TUpdateKind::ukModify && CompareVariants(value, record.OldValue(columns[i])) == 0) continue;
      names.push_back(columns[i]);
      params.Set("pValor" + std::to_string(i), value);
    }
    if (names.empty()) return;
    std::vector<std::string> slots;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].empty() || std::ranges::find(names, columns[i]) == names.end()) continue;
      slots.push_back(":pValor" + std::to_string(i));
    }
    if (record.Kind() == TUpdateKind::ukInsert) {
      sql = "insert into " + table_ + " (" + Join(names, ", ") + ") values (" + Join(slots, ", ") + ")";
    } else {
      std::vector<std::string> sets;
      for (std::size_t i = 0; i < names.size(); ++i) sets.push_back(names[i] + " = " + slots[i]);
      sql = "update " + table_ + " set " + Join(sets, ", ") + where;
    }
  }
  if (ExecutarSQLDireto(sql, params) == 0 && record.Kind() != TUpdateKind::ukInsert) {
    throw EDatabaseError("Registro não encontrado ou alterado por outro usuário na tabela " + table_ + ".");
  }
}

int TnClientDataSet::ApplyUpdates(int max_errors) {
  PostPending();
  last_error_.clear();
  int errors = 0;
  const auto too_many = [&] { return max_errors >= 0 && errors > max_errors; };
  std::vector<std::size_t> applied;
  TTransaction apply;
  for (std::size_t i = 0; i < changes_.size() && !too_many(); ++i) {
    try {
      TTransaction one;
      TUpdateRecord record = RecordOf(changes_[i]);
      if (BeforeUpdateRecord) BeforeUpdateRecord(*this, record);
      WriteRecord(record);
      if (AfterUpdateRecord) AfterUpdateRecord(*this, record);
      one.Commit();
      applied.push_back(i);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& error) {
      ++errors;
      last_error_ = error.what();
    }
  }
  if (too_many()) {
    apply.RollBack();
  } else {
    apply.Commit();
    for (auto i = applied.rbegin(); i != applied.rend(); ++i) changes_.erase(changes_.begin() + *i);
  }
  if (AfterApplyUpdates) AfterApplyUpdates(*this);
  return errors;
}

void TnClientDataSet::CancelUpdates() {
  Cancel();
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    if (change->kind == TUpdateKind::ukDelete) {
      rows_.Append();
    } else if (rows_.GotoBookmark(change->row)) {
      if (change->kind == TUpdateKind::ukInsert) {
        rows_.Delete();
        continue;
      }
      rows_.Edit();
    } else {
      continue;
    }
    for (int i = 0; i < rows_.FieldCount(); ++i) rows_.Fields(i).SetValue(change->before.at(i));
    rows_.Post();
  }
  changes_.clear();
}

TnFieldDefinition& TnClientDataSet::DefinirCampo(std::string_view name) {
  for (const auto& definition : definitions_) {
    if (SameText(definition->Name(), name)) return *definition;
  }
  return *definitions_.emplace_back(std::make_unique<TnFieldDefinition>(UpperCase(name)));
}

const TnFieldDefinition* TnClientDataSet::Definicao(std::string_view name) const {
  for (const auto& definition : definitions_) {
    if (SameText(definition->Name(), name)) return definition.get();
  }
  return nullptr;
}

// --- TnActionList

TnAction& TnActionList::Add(std::string_view name) {
  TnAction& action = *actions_.emplace_back(std::make_unique<TnAction>());
  action.name = name;
  return action;
}

TnAction* TnActionList::Find(std::string_view name) {
  for (const auto& action : actions_) {
    if (SameText(action->name, name)) return action.get();
  }
  return nullptr;
}

// --- TnDMClientDataSet

TnDMClientDataSet::TnDMClientDataSet(std::string component_name)
    : component_name_(std::move(component_name)), name_(component_name_) {
  TnClientDataSet& rows = nClientDataSet;
  rows.BeforeOpen = [this](TnClientDataSet& dataset) {
    if (dataset.TableName().empty()) dataset.SetTableName(PegarNomeTabela());
    if (dataset.KeyFields().empty()) dataset.SetKeyFields(ChavePrimaria());
    PrepararSQL();
    DoBeforeOpen();
  };
  rows.AfterOpen = [this](TnClientDataSet&) { DoAfterOpen(); };
  rows.AfterInsert = [this](TnClientDataSet&) { DoAfterInsert(); };
  rows.AfterEdit = [this](TnClientDataSet&) { DoAfterEdit(); };
  rows.BeforePost = [this](TnClientDataSet&) { DoBeforePost(); };
  rows.AfterPost = [this](TnClientDataSet&) { DoAfterPost(); };
  rows.AfterCancel = [this](TnClientDataSet&) { DoAfterCancel(); };
  rows.BeforeDelete = [this](TnClientDataSet&) { DoBeforeDelete(); };
  rows.AfterDelete = [this](TnClientDataSet&) { DoAfterDelete(); };
  rows.AfterScroll = [this](TnClientDataSet&) { DoAfterScroll(); };
  rows.AfterApplyUpdates = [this](TnClientDataSet&) { DoAfterApplyUpdates(); };
  rows.BeforeUpdateRecord = [this](TnClientDataSet&, TUpdateRecord& record) { DoBeforeUpdateRecord(record); };
  rows.AfterUpdateRecord = [this](TnClientDataSet&, TUpdateRecord& record) { DoAfterUpdateRecord(record); };
}

TnDMClientDataSet::~TnDMClientDataSet() = default;

void TnDMClientDataSet::SetInstanceName(std::string_view instance) { name_ = component_name_ + std::string(instance); }

std::string TnDMClientDataSet::PegarNomeTabela() const {
  static const std::regex kFrom(R"(\bfrom\s+([A-Za-z_][A-Za-z0-9_]*))", std::regex::icase);
  std::smatch match;
  const std::string& sql = nClientDataSet.CommandText();
  return std::regex_search(sql, match, kFrom) ? match[1].str() : std::string();
}

void TnDMClientDataSet::Atualizar() {
  if (nClientDataSet.Active() && !nClientDataSet.HouveAlteracoes()) Refresh();
}

void TnDMClientDataSet::Refresh() {
  if (!nClientDataSet.Active()) return;
  if (nClientDataSet.HouveAlteracoes()) throw EDatabaseError("Há alterações não gravadas em " + Name() + ".");
  const std::string keys = ChavePrimaria();
  VariantArray key;
  if (!keys.empty() && !nClientDataSet.IsEmpty()) {
    for (const std::string& column : SplitNames(keys)) key.push_back(Campo(column).Value());
  }
  nClientDataSet.Close();
  nClientDataSet.Open();
  if (!key.empty()) nClientDataSet.Locate(keys, key);
}

Variant TnDMClientDataSet::EdFindValueDataSetLookup(std::string_view key_field, std::string_view result_column) const {
  const TnFieldDefinition* definition = nClientDataSet.Definicao(key_field);
  if (!definition || definition->LookupTable().empty()) {
    throw EDatabaseError("O campo " + std::string(key_field) + " não tem consulta.");
  }
  const std::vector<std::string> links = SplitNames(definition->LinkKeys());
  const std::vector<std::string> lookups = SplitNames(definition->LookupKeys());
  if (links.empty() || links.size() != lookups.size()) {
    throw EDatabaseError("A consulta do campo " + std::string(key_field) + " não tem chaves que combinem.");
  }
  VariantArray values;
  std::string condition;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const Variant value = Campo(links[i]).Value();
    if (value.IsNull()) return {};
    values.push_back(value);
    condition += (i == 0 ? "" : " and ") + lookups[i] + " = :pChave" + std::to_string(i);
  }
  return PegarValorCampo(definition->LookupTable(), result_column, condition, values);
}

void TnDMClientDataSet::EdEnabledField(std::string_view field, bool enabled) {
  DefinirCampo(field).Habilitado(enabled);
}
void TnDMClientDataSet::EdVisibleField(std::string_view field, bool visible) { DefinirCampo(field).Visivel(visible); }
void TnDMClientDataSet::EdRequiredField(std::string_view field, bool required) {
  DefinirCampo(field).Obrigatorio(required);
}

bool TnDMClientDataSet::CampoHabilitado(std::string_view field) const {
  const TnFieldDefinition* definition = nClientDataSet.Definicao(field);
  return !definition || definition->Enabled();
}
bool TnDMClientDataSet::CampoVisivel(std::string_view field) const {
  const TnFieldDefinition* definition = nClientDataSet.Definicao(field);
  return !definition || definition->Visible();
}
bool TnDMClientDataSet::CampoObrigatorio(std::string_view field) const {
  const TnFieldDefinition* definition = nClientDataSet.Definicao(field);
  return definition && definition->Required();
}

void TnDMClientDataSet::SetAtributo(std::string_view name, std::string_view text) {
  attributes_[UpperCase(name)] = text;
}

std::string TnDMClientDataSet::Atributo(std::string_view name) const {
  const auto found = attributes_.find(UpperCase(name));
  return found == attributes_.end() ? std::string() : found->second;
}

void TnDMClientDataSet::HabilitaDesabilitaActions(std::string_view action, bool enabled) {
  if (TnAction* found = actions_.Find(action)) found->enabled = enabled;
}

int PegarTipoDialogTypeWarning(bool warning) {
  return static_cast<int>(warning ? TMsgKind::kWarning : TMsgKind::kNotice);
}
