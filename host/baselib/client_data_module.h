// Editable data modules: a module holds the rows of one table in a client dataset, lets code (or a screen) append, edit
// and delete them under the module's rules, and writes what changed to the database when its updates are applied.
//
//   class TdmStability final : public TnDMClientDataSet {
//    public:
//     TdmStability() : TnDMClientDataSet("nPyxDMFuncEstabil") {
//       nClientDataSet.SetCommandText("select t_t.CodigoEmpresa, ... from FuncEstabil t_t");
//       DefinirCampo("CODIGOESTABIL").Titulo("Estabilidade").Obrigatorio();
//     }
//     std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL"; }
//     void ValidarDado() override {
//       TnDMClientDataSet::ValidarDado();
//       if (Campo("CODIGOESTABIL").AsInteger() < 1) throw EnField(Campo("CODIGOESTABIL"), "Código inválido!");
//     }
//   };
//   REGISTER_DATA_MODULE("TdmStability", TdmStability)
//
//   auto module = CriarDM<TnDMClientDataSet>("TdmStability", "Simul");   // named "nPyxDMFuncEstabilSimul"
//   module->nClientDataSet.Open();
//   module->nClientDataSet.Append();
//   module->Campo("CODIGOEMPRESA").SetValue(1);                         // runs the field's change handler
//   module->nClientDataSet.Post();                                      // validates; the record stays pending
//   if (module->nClientDataSet.ApplyUpdates(0) > 0) throw Exception(module->nClientDataSet.UltimoErroApply());
//
// A post runs, in this order: the before-post handler (whose framework part is ValidarDado), the required fields that
// are still empty, the post itself and the after-post handler. Applying writes each pending record, in the order of the
// changes, inside one nested transaction of the shared connection: the before-update-record handler, the generated
// INSERT, UPDATE or DELETE on the module's table and key, then the after-update-record handler. A handler's exception
// fails that record alone. When more records fail than allowed, nothing of the apply is written and every change stays
// pending; otherwise what succeeded is written and leaves the pending list. Nothing here commits an enclosing level.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/data_module.h"
#include "host/corelib/dataset.h"
#include "host/rtl/errors.h"
#include "host/rtl/variant.h"

class TnClientDataSet;
class TnDMClientDataSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };

// Stops the running operation (a post, an apply) without an error message; names the field to focus, if any. The
// record keeps its state and values.
class __attribute__((visibility("default"))) EAbortarRotina : public EAbort {
 public:
  explicit EAbortarRotina(std::string field = {}) : field_name_(std::move(field)) {}
  const std::string& FieldName() const { return field_name_; }

 private:
  std::string field_name_;
};

[[noreturn]] void AbortarRotina();
[[noreturn]] void AbortarRotina(const TField& focus);

// How a field is edited, and what its editor runs. The stored texts (dictionary, link keys, expressions) are kept for
// whoever builds a screen; this host evaluates none of them. Each setter answers the definition, to chain them.
class TnFieldDefinition {
 public:
  using Handler = std::function<void(const TField&)>;

  explicit TnFieldDefinition(std::string name) : name_(std::move(name)) {}

  TnFieldDefinition& Titulo(std::string_view label);
  TnFieldDefinition& Obrigatorio(bool required = true);
  TnFieldDefinition& Padrao(const Variant& value);  // The value of a new record.
  TnFieldDefinition& Habilitado(bool enabled = true);
  TnFieldDefinition& Visivel(bool visible = true);
  TnFieldDefinition& Calculado(bool calculated = true);  // Shown, never written to the table.
  TnFieldDefinition& AoAlterar(Handler handler);         // Runs each time that the field's value is set.
  TnFieldDefinition& AoSair(Handler handler);            // Runs when the user leaves its editor (SairCampo).
  // The value of `column` in `table`, on the row whose `lookup_keys` equal the record's `link_keys` ("A;B"; the same
  // names when `lookup_keys` is empty): EdFindValueDataSetLookup.
  TnFieldDefinition& Consulta(std::string_view table, std::string_view link_keys, std::string_view lookup_keys = {});
  // A stored text, by name: "Dicionario", "ExpressaoValor", "ExpressaoHabilitado", "Condicao", ...
  TnFieldDefinition& Atributo(std::string_view name, std::string_view text);

  const std::string& Name() const { return name_; }
  const std::string& Label() const { return label_.empty() ? name_ : label_; }
  bool Required() const { return required_; }
  const Variant& Default() const { return default_; }
  bool Enabled() const { return enabled_; }
  bool Visible() const { return visible_; }
  bool IsCalculated() const { return calculated_; }
  const Handler& OnChange() const { return on_change_; }
  const Handler& OnExit() const { return on_exit_; }
  const std::string& LookupTable() const { return lookup_table_; }
  const std::string& LinkKeys() const { return link_keys_; }
  const std::string& LookupKeys() const { return lookup_keys_.empty() ? link_keys_ : lookup_keys_; }
  // "" when unset.
  std::string Attribute(std::string_view name) const;

 private:
  std::string name_;
  std::string label_;
  bool required_ = false;
  Variant default_;
  bool enabled_ = true;
  bool visible_ = true;
  bool calculated_ = false;
  Handler on_change_;
  Handler on_exit_;
  std::string lookup_table_;
  std::string link_keys_;
  std::string lookup_keys_;
  std::map<std::string, std::string, std::less<>> attributes_;
};

// One pending record, as the update handlers see it.
class TUpdateRecord {
 public:
  TUpdateKind Kind() const { return kind_; }
  // A single row: the values to write, or those of the deleted record.
  const TDataSet& Delta() const { return delta_; }
  // The value before the change: null for an insert.
  Variant OldValue(std::string_view column) const;
  // The value to write: null for a delete.
  Variant NewValue(std::string_view column) const;
  // The new value, else the old one.
  Variant PegarValorDelta(std::string_view column) const;

 private:
  friend class TnClientDataSet;
  TUpdateKind kind_ = TUpdateKind::ukModify;
  TDataSet delta_;
  VariantArray old_;
  std::vector<std::string> columns_;
};

// A dataset whose edits go through events and are written to a table on ApplyUpdates. Without a table it is an editable
// table in memory, as the grid of a screen holds. Each event is a replaceable handler: to chain one, keep the earlier
// handler and call it from the new one.
class __attribute__((visibility("default"))) TnClientDataSet {
 public:
  using Event = std::function<void(TnClientDataSet&)>;
  using UpdateEvent = std::function<void(TnClientDataSet&, TUpdateRecord&)>;

  TnClientDataSet();
  TnClientDataSet(const TnClientDataSet&) = delete;
  TnClientDataSet& operator=(const TnClientDataSet&) = delete;
  ~TnClientDataSet();

  // The rows, to read and move through. Edit them through this class, or the changes are not written.
  TDataSet& Rows() { return rows_; }
  const TDataSet& Rows() const { return rows_; }
  TField FieldByName(std::string_view name) const { return rows_.FieldByName(name); }
  TField operator[](std::string_view name) const { return rows_.FieldByName(name); }
  TField FindField(std::string_view name) const { return rows_.FindField(name); }

  // The statement that Open runs, and the table and key that ApplyUpdates writes.
  void SetCommandText(std::string_view sql) { command_text_ = sql; }
  const std::string& CommandText() const { return command_text_; }
  void SetTableName(std::string_view table) { table_ = table; }
  const std::string& TableName() const { return table_; }
  void SetKeyFields(std::string_view fields) { key_fields_ = fields; }
  const std::string& KeyFields() const { return key_fields_; }
  // The title of the dataset's screen.
  void SetCaption(std::string_view caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

  // Runs BeforeOpen, then the command text, with the values given; nothing for an open dataset.
  void Open(const VariantArray& values = {});
  void Close();
  // Makes it an empty table in memory with those columns.
  void CreateDataSet(std::vector<TFieldDef> columns);
  // Drops every row and every pending change.
  void EmptyDataSet();
  bool Active() const { return state_ != TDataSetState::dsInactive; }
  TDataSetState State() const { return state_; }
  bool Editing() const { return state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert; }
  bool IsEmpty() const { return rows_.IsEmpty(); }
  int RecordCount() const { return rows_.RecordCount(); }

  // Moving posts a pending edit first, and then runs AfterScroll.
  void First();
  void Next();
  bool Eof() const { return rows_.Eof(); }
  bool Locate(std::string_view columns, const VariantArray& values);

  // A new record, with its fields' defaults, then AfterInsert.
  void Append();
  // Edits the current record (nothing when already editing), then AfterEdit.
  void Edit();
  void Post();
  // Drops the record's changes since Edit or Append, then AfterCancel.
  void Cancel();
  // BeforeDelete, the deletion, AfterDelete.
  void Delete();

  // Sets a field of the record being edited and runs its change handler.
  void SetField(std::string_view name, const Variant& value);
  // Runs the field's exit handler, as when the user leaves its editor.
  void SairCampo(std::string_view name);
  // The value that the current record had before its pending change; null for a new record.
  Variant OldValue(std::string_view name) const;

  // Writes the pending changes; answers how many records failed. max_errors -1 allows any number.
  int ApplyUpdates(int max_errors);
  // Undoes every pending change, the record being edited included.
  void CancelUpdates();
  bool HouveAlteracoes() const { return !changes_.empty() || Editing(); }
  int ChangeCount() const { return static_cast<int>(changes_.size()); }
  // The message of the last record that failed to apply; "" after an apply without failures.
  const std::string& UltimoErroApply() const { return last_error_; }

  // Field definitions, by column name without regard to case. Definir makes one when there is none.
  TnFieldDefinition& DefinirCampo(std::string_view name);
  const TnFieldDefinition* Definicao(std::string_view name) const;

  Event BeforeOpen, AfterOpen, AfterInsert, AfterEdit, BeforePost, AfterPost, AfterCancel, BeforeDelete, AfterDelete,
      AfterScroll, AfterApplyUpdates;
  UpdateEvent BeforeUpdateRecord, AfterUpdateRecord;

 private:
  struct Change {
    TUpdateKind kind;
    TBookmark row;        // insert, modify
    VariantArray before;  // modify, delete: the record as loaded
  };

  void PostPending();
  void CheckRequired();
  VariantArray CurrentValues() const;
  void WriteRecord(const TUpdateRecord& record) const;
  TUpdateRecord RecordOf(const Change& change);
  std::vector<std::string> KeyColumns() const;
  std::vector<std::string> WrittenColumns() const;

  TDataSet rows_;
  std::string command_text_;
  std::string table_;
  std::string key_fields_;
  std::string caption_;
  TDataSetState state_ = TDataSetState::dsInactive;
  VariantArray before_edit_;  // the record as it was when Edit began
  std::vector<Change> changes_;
  std::string last_error_;
  std::vector<std::unique_ptr<TnFieldDefinition>> definitions_;
};

// A menu or form action: what a screen would show as a button or menu item.
struct TnAction {
  std::string name;
  std::string category;
  std::string caption;
  std::string shortcut;
  std::string selection_check;  // the class's PegarVerificaSelecao
  std::string work_area;        // the class of the work area that the menu opens beside the module, if any
  std::string hint;
  int index = 0;
  bool enabled = true;
  bool http = false;
  std::function<void()> execute;
};

// The actions of a module or a menu, by name.
class TnActionList {
 public:
  TnAction& Add(std::string_view name);
  TnAction* Find(std::string_view name);
  int Count() const { return static_cast<int>(actions_.size()); }

 private:
  std::vector<std::unique_ptr<TnAction>> actions_;
};

// The module sets of the framework's menus.
enum class TnModulo { kPyx1 = 1, kPyx = 2 };

// The base of every editable data module. It binds its dataset's events to the virtual handlers below, whose framework
// part a module's override calls first. A module runs headless: `TemForm` is false unless a screen says otherwise.
class __attribute__((visibility("default"))) TnDMClientDataSet : public TnDataModule {
 public:
  ~TnDMClientDataSet() override;

  TnClientDataSet nClientDataSet;

  // The component name followed by the instance name of CriarDM.
  const std::string& Name() const { return name_; }
  const std::string& ComponentName() const { return component_name_; }
  void SetInstanceName(std::string_view instance) override;

  // The field of the current record; raises for an unknown column.
  TField Campo(std::string_view name) const { return nClientDataSet.FieldByName(name); }

  // --- What the module tells the framework about itself.
  virtual std::string ChavePrimaria() const { return {}; }
  virtual std::string CamposPesquisaChave() const { return {}; }
  // The table that the dataset writes: by default the one its statement reads first.
  virtual std::string PegarNomeTabela() const;
  // Refuses the current record by raising; the framework's part tests nothing.
  virtual void ValidarDado() {}
  // Adjusts the statement before the dataset opens.
  virtual void PrepararSQL() {}
  // Field states and automatic values, of one field or ("") of the whole record.
  virtual void ConfigurarCampo(std::string_view /*field*/) {}
  virtual void ConfigurarAutoValor(std::string_view /*field*/) {}
  // Before and after a form is built; run by whoever builds one.
  virtual void AntesConfigurar() {}
  virtual void DepoisConfigurar() {}
  virtual void Refresh();
  // Refresh, when the dataset is open and holds no unsaved changes.
  void Atualizar() override;
  virtual void DoFormDestroy() {}

  // --- Dataset events. The framework's part of each is here.
  virtual void DoBeforeOpen() {}
  virtual void DoAfterOpen() {}
  virtual void DoAfterInsert() {}
  virtual void DoAfterEdit() {}
  virtual void DoBeforePost() { ValidarDado(); }
  virtual void DoAfterPost() {}
  virtual void DoAfterCancel() {}
  virtual void DoBeforeDelete() {}
  virtual void DoAfterDelete() {}
  virtual void DoAfterScroll() {}
  virtual void DoAfterApplyUpdates() {}
  // An exception fails the record; the provider writes it otherwise.
  virtual void DoBeforeUpdateRecord(TUpdateRecord& /*record*/) {}
  virtual void DoAfterUpdateRecord(TUpdateRecord& /*record*/) {}

  // --- Framework services.
  void ChecarConfigurarCampo(std::string_view field) { ConfigurarCampo(field); }
  void ChecarConfigurarAutoValor(std::string_view field) { ConfigurarAutoValor(field); }
  // The lookup of the field's definition, for the current record: null when nothing is found.
  Variant EdFindValueDataSetLookup(std::string_view key_field, std::string_view result_column) const;
  // Field states, kept in the field's definition for whoever shows the record. Required fields are tested on post.
  void EdEnabledField(std::string_view field, bool enabled);
  void EdVisibleField(std::string_view field, bool visible);
  void EdRequiredField(std::string_view field, bool required);
  bool CampoHabilitado(std::string_view field) const;
  bool CampoVisivel(std::string_view field) const;
  bool CampoObrigatorio(std::string_view field) const;

  // The module under whose record this one was opened; null for none.
  TnDMClientDataSet* DmMaster() const { return master_; }
  void SetDmMaster(TnDMClientDataSet* master) { master_ = master; }

  // The stored texts of the module's definition, by name, for whoever builds its screen: "CadCons", "Relatorios",
  // "Ordem", "Atributos", "Menus", "Layout"... "" when unset.
  void SetAtributo(std::string_view name, std::string_view text);
  std::string Atributo(std::string_view name) const;

  // The module's actions; a screen shows them, code executes them.
  TnActionList& Actions() { return actions_; }
  void HabilitaDesabilitaActions(std::string_view action, bool enabled);

  // --- Flags, set by whoever creates the module.
  bool SemUsuario() const { return unattended_; }  // unattended: nobody answers a question
  void SetSemUsuario(bool unattended) { unattended_ = unattended; }
  bool TemForm() const { return has_form_; }  // an interactive form shows the record
  void SetTemForm(bool has_form) { has_form_ = has_form; }
  bool TravaAcoes() const { return actions_locked_; }  // the actions are never toggled
  void SetTravaAcoes(bool locked) { actions_locked_ = locked; }
  bool SomenteLeitura() const { return read_only_; }
  void SetSomenteLeitura(bool read_only) { read_only_ = read_only; }
  bool LogBancoDados() const { return database_log_; }
  void SetLogBancoDados(bool log) { database_log_ = log; }

 protected:
  explicit TnDMClientDataSet(std::string component_name);
  // Names the dataset's fields as the definitions do, so that one definition serves both.
  TnFieldDefinition& DefinirCampo(std::string_view name) { return nClientDataSet.DefinirCampo(name); }

 private:
  std::string component_name_;
  std::string name_;
  TnDMClientDataSet* master_ = nullptr;
  TnActionList actions_;
  std::map<std::string, std::string, std::less<>> attributes_;
  bool unattended_ = false;
  bool has_form_ = false;
  bool actions_locked_ = false;
  bool read_only_ = false;
  bool database_log_ = false;
};

// The warning kind of a message box, or the information kind.
int PegarTipoDialogTypeWarning(bool warning);
