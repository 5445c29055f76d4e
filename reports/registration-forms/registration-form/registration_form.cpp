/*
 * Shared run of the registration forms: it hooks the report's opening and the splitting of its
 * main query, takes the run's options, and fills the fields printed for each employee. SetUp must
 * come before the first employee, since it resets the look-up tables and builds the selection and
 * the option lists that the other methods test. StartEmployee then takes the keys of the current
 * main row, and Slot and ContractRows read that employee's rows with them. Text reaches the layout
 * through SetText and SetColumn, which remember the fields they found and fall back on SetValues
 * for a name without one.
 */
#include "reports/registration-forms/registration-form/registration_form.h"

#include <algorithm>

namespace {

// Stands in for a blank "pTipoGRCSCHeck", so that choosing no type means these five.
constexpr char kAllContributionTypes[] = "1;2;3;4;5";
constexpr int kNotesItem = 9;
constexpr int kDependantLines = 9;
constexpr char kParent[] = "03";
constexpr int kMale = 1;
constexpr int kFemale = 2;
// MainColumn tells columns apart by address, so a column is named through one constant wherever it
// is read.
constexpr char kFatherColumn[] = "NomePai";
constexpr char kMotherColumn[] = "NomeMae";

// The kinships of Dependente.Parentesco, from 1.
constexpr const char* kKinships[] = {
    "Filho/Filha",
    "Cônjuge",
    "Pai/Mãe",
    "Avô/Avó",
    "Bisavô/Bisavó",
    "Sobrinho/Sobrinha",
    "Tio/Tia",
    "Neto/Neta",
    "Sogro/Sogra",
    "Genro/Nora",
    "Enteado/Enteada",
    "Irmão/Irmã",
    "Filho(a) Adotivo(a)",
    "Outros",
    "Menor Sob Tutela",
    "Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos",
    "Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 (vinte e quatro) anos",
    "Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se ainda estiver cursando "
    "estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha detido sua guarda judicial até "
    "os 21 anos",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial, em qualquer idade, "
    "quando incapacitado física e/ou mentalmente para o trabalho",
    "Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda judicial",
    "Ex-cônjuge que Receba Pensão de Alimentos",
};

// The fields of the dependants' heading, then of their nine lines.
struct DependantLine {
  const char* code;
  const char* name;
  const char* birth;
  const char* kinship;
};
constexpr DependantLine kDependantFields[kDependantLines + 1] = {
    {"pCodDep", "pNomeDep", "pNascDep", "pParentDep"},     {"pCodDep1", "pNomeDep1", "pNascDep1", "pParentDep1"},
    {"pCodDep2", "pNomeDep2", "pNascDep2", "pParentDep2"}, {"pCodDep3", "pNomeDep3", "pNascDep3", "pParentDep3"},
    {"pCodDep4", "pNomeDep4", "pNascDep4", "pParentDep4"}, {"pCodDep5", "pNomeDep5", "pNascDep5", "pParentDep5"},
    {"pCodDep6", "pNomeDep6", "pNascDep6", "pParentDep6"}, {"pCodDep7", "pNomeDep7", "pNascDep7", "pParentDep7"},
    {"pCodDep8", "pNomeDep8", "pNascDep8", "pParentDep8"}, {"pCodDep9", "pNomeDep9", "pNascDep9", "pParentDep9"},
};

// The table counts from 0 and the codes from 1: code 3 gives kKinships[2], "Pai/Mãe". A code
// outside 1 to 22, including the 0 that stands for unreadable text, gives an empty description.
std::string DescricaoParentesco(int kinship) {
  const int count = static_cast<int>(std::size(kKinships));
  return kinship >= 1 && kinship <= count ? kKinships[kinship - 1] : "";
}

// The place of one of the forms' own names, told apart by its address, in a small table of `places`: the bits above
// an address's lowest, which the alignment of constants leaves alike, are folded into it.
std::size_t PlaceByAddress(const char* name, std::size_t places) {
  constexpr int kFold = 7;
  const auto address = reinterpret_cast<std::uintptr_t>(name);
  // The shift binds before the exclusive or. With 64 places, addresses 4096 and 4224 would both
  // fall on place 0; folding in 4096 >> 7 = 32 and 4224 >> 7 = 33 sends them to places 32 and 33.
  // Two names can still share a place, so callers compare the stored name before they use what
  // they find there.
  return (address ^ address >> kFold) % places;
}

}  // namespace

RegistrationForm::RegistrationForm(TkolReport& report, const Layout& layout) : TkolBaseDll(report), layout_(layout) {
  before_open_ = Report().OnBeforeOpen.Hook([this](const std::string&) { ReadAhead(); });
  split_main_query_ = Report().OnSplitMainQuery.Hook(
      [](const std::string& sql, std::vector<std::string>& parts) { parts = MainQueryParts(sql); });
}

// The main query in parts of as many contracts, which its order by company and contract gives one after the other.
// Below some thousands of contracts the connections of the parts would take longer to open than the query.
std::vector<std::string> RegistrationForm::MainQueryParts(const std::string& sql) {
  constexpr int kParts = 3;
  constexpr int kFewestContracts = 3000;
  constexpr std::string_view kConditions = "where F.DataRef";
  constexpr std::string_view kKey = "(F.CodigoEmpresa, F.CodigoFuncContr)";
  // The ranges are inserted into this clause, so a query without it is left unsplit: the list
  // comes back empty.
  const std::size_t where = sql.find(kConditions);
  if (where == std::string::npos) return {};
  std::vector<std::string> parts;
  try {
    const int contracts = PegarQtdRegistro("FuncContrato", "");
    if (contracts < kFewestContracts) return {};
    std::vector<std::string> bounds;
    for (int part = 1; part < kParts; ++part) {
      // Reads the first key of each part after the first, in the same key order as the main query.
      // The division comes before the multiplication: 10000 contracts give offsets 3333 and 6666,
      // and the last part takes the 3334 that remain.
      const TDataSet first = ExecutarSQL(
          "select CodigoEmpresa, CodigoFuncContr from FuncContrato order by CodigoEmpresa, CodigoFuncContr "
          "limit 1 offset :0",
          {contracts / kParts * part});
      bounds.push_back("(" + IntToStr(first["CodigoEmpresa"].AsInteger()) + ", " +
                       IntToStr(first["CodigoFuncContr"].AsInteger()) + ")");
    }
    // Points just past "where ", so that each range, ending in " and ", goes before the query's
    // own conditions.
    const std::size_t conditions = where + std::string_view("where ").size();
    for (int part = 0; part < kParts; ++part) {
      std::string range;
      // The lower bound is included and the upper one is not, so a contract on a bound falls only
      // in the later part. The first part has no lower bound and the last no upper one, which
      // leaves no key outside the parts.
      if (part > 0) range += std::string(kKey) + " >= " + bounds[part - 1] + " and ";
      if (part < kParts - 1) range += std::string(kKey) + " < " + bounds[part] + " and ";
      parts.push_back(sql.substr(0, conditions) + range + sql.substr(conditions));
    }
  } catch (const std::exception&) {
    // Any failure in counting or in reading the bounds gives up the split, not the print; parts
    // already built are dropped.
    return {};
  }
  return parts;
}

void RegistrationForm::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pTipoCons")) return;
  TnFraControle* editor = Params().EdFindFieldControl("pTipoCons");
  // The editor's current text is preferred; the item's own value serves where the parameter has no
  // editor.
  const std::string ticked = editor ? editor->GetAsString() : item.GetAsString();
  Params().EdEnabledField("pImprimeObserv", BitLigado(ticked, kNotesItem));
}

void RegistrationForm::SetUp() {
  main_columns_.clear();
  // The recent entries point into main_columns_, so the two are emptied together; an entry left
  // behind would refer to a destroyed field.
  recent_columns_.fill({});
  texts_.clear();
  recent_texts_.fill({});
  slots_.at(kTerminationContributionsSlot) = {};
  const TkevParamItem* last_two = ParamUnCheck("pListarHistorico");
  last_two_ = last_two && last_two->GetAsString() == "1";
  const TkevParamItem* union_mode = ParamUnCheck("pListarHistoricoSindical");
  // Mode 2 applies both when the parameter is absent and when its text is not a number.
  union_mode_ = union_mode ? StrToIntDef(union_mode->GetAsString(), 2) : 2;
  type_list_ = RepParam("pTipoGRCSCHeck");
  if (Trim(type_list_).empty()) type_list_ = kAllContributionTypes;
  // Works on the list after its default is filled in, so a blank parameter ticks types as the full
  // list does.
  for (std::size_t type = 0; type < ticked_types_.size(); ++type) {
    ticked_types_[type] = BitLigado(type_list_, static_cast<int>(type));
  }
  contribution_sql_ = ContributionSql();
  shared_.Set("TipoGRCS", type_list_);
  // The semicolons at both ends let an item be searched for whole: in ";10;11;" the search for
  // ";1;" finds nothing, where a bare "1" would match. SharesPages relies on this form too.
  items_ = ";" + RepParam("pTipoCons") + ";";
  for (int item = 0; item <= kTermination; ++item) {
    ticked_[item] = items_.find(";" + IntToStr(item) + ";") != std::string::npos;
  }
  relationships_ = ";" + RepParam(layout_.relationship_parameter) + ";";
  selection_ = {
      .companies = EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa"))),
      .contracts = Trim(RepParam("pCodigoFuncContr"))};
}

// Numbers up to kTermination come from the table that SetUp filled; others are searched for in the
// list itself.
bool RegistrationForm::ItemSelecionado(int item) const {
  return item >= 0 && item <= kTermination ? ticked_[item]
                                           : items_.find(";" + IntToStr(item) + ";") != std::string::npos;
}

// Must run on each new main row before Slot or ContractRows, which would otherwise read with the
// previous employee's codes.
void RegistrationForm::StartEmployee() {
  company_ = MainColumn("CodigoEmpresa").AsInteger();
  contract_ = MainColumn("CodigoFuncContr").AsInteger();
  dismissal_ = MainColumn("DataDem").AsDateTime();
  shared_.Set("CodigoEmpresa", company_);
  shared_.Set("CodigoFuncContr", contract_);
  shared_.Set("pCodigoConselho", MainColumn("CodigoConselho").AsInteger());
}

const std::string& RegistrationForm::SalaryInWords() {
  // Many employees earn the same: each amount is spelled out once.
  const double salary = MainColumn("ValorSal").AsFloat();
  return TextOf(salary, salaries_in_words_, [salary] { return ValorPorExtenso(salary, "real", "reais"); });
}

const TField& RegistrationForm::MainColumn(const char* name) {
  RecentColumn& recent = recent_columns_[PlaceByAddress(name, recent_columns_.size())];
  // A pointer comparison, not one of text. Where another name has taken the place, the search
  // below finds the column again and puts it back.
  if (recent.name == name) return *recent.field;
  const auto known = std::ranges::find(main_columns_, name, &std::pair<const char*, TField>::first);
  const TField& field =
      known != main_columns_.end() ? known->second : main_columns_.emplace_back(name, Column(name)).second;
  recent = {name, &field};
  return field;
}

void RegistrationForm::SetText(const char* name, std::string_view text) {
  RecentText& recent = recent_texts_[PlaceByAddress(name, recent_texts_.size())];
  if (recent.name != name) {
    auto [found, added] = texts_.try_emplace(name);
    // A null result is stored as well, so a field that the report does not declare is looked up
    // once and then goes through SetValues.
    if (added) found->second = ParamUnCheck(name);
    recent = {name, found->second};
  }
  if (recent.field) {
    recent.field->SetAsString(text);
  } else {
    SetValues(name, text);
  }
}

// After the first employee only the heading and the lines written since need it.
void RegistrationForm::WriteParents() {
  std::string copy;
  // The trimmed name is a string of its own, which lets the mother's column use the same `copy`
  // afterwards.
  const std::string father = Trim(FieldText(MainColumn(kFatherColumn), copy));
  SetText("pNomePai", father.empty() ? " " : father);
  const std::string mother = Trim(FieldText(MainColumn(kMotherColumn), copy));
  SetText("pNomeMae", mother.empty() ? " " : mother);
}

void RegistrationForm::ClearDependants() {
  // Before the first employee the heading and all nine lines are emptied. Later, if the last
  // employee filled three lines, rows 0 to 3 are.
  const int last = dependant_lines_ ? *dependant_lines_ : kDependantLines;
  for (int n = 0; n <= last; ++n) {
    const DependantLine& line = kDependantFields[n];
    SetText(line.code, "");
    SetText(line.name, "");
    SetText(line.birth, "");
    SetText(line.kinship, "");
  }
  dependant_lines_ = 0;
}

// `listed` is the index of the next line in kDependantFields, so the first line is 1; 0 would
// write over the heading.
void RegistrationForm::AddDependant(const TDataSet& row, int& listed) {
  const std::vector<TField>& fields =
      dependant_columns_.Of(row, {"Parentesco", "Sexo", "NomeDepend", "CodigoDepend", "DataNasc"});
  std::string name_copy;
  const std::string_view name = FieldText(fields[2], name_copy);
  const std::string kinship = fields[0].AsString();
  const int sex = fields[1].AsInteger();
  // Done before the kinship filter, so a parent is named even when parents are not among the
  // listed kinships.
  if (sex == kMale && kinship == kParent) SetText("pNomePai", name);
  if (sex == kFemale && kinship == kParent) SetText("pNomeMae", name);
  // The kinship is compared as stored, with its leading zero: "03" is found in ";01;03;" but not
  // in ";1;3;".
  if (relationships_.find(";" + kinship + ";") == std::string::npos) return;
  if (listed < kDependantLines + 1) {
    SetText("pCodDep", "Ficha Familiar");
    SetText("pNomeDep", "Nome");
    SetText("pNascDep", "Nascimento");
    SetText("pParentDep", "Parentesco");
    const DependantLine& line = kDependantFields[listed];
    // Keeps the highest line written, which tells ClearDependants how far to go for the next
    // employee.
    dependant_lines_ = std::max(dependant_lines_.value_or(0), listed);
    SetText(line.code, fields[3].AsString());
    SetText(line.name, name);
    // A parent's birth date is left out, and the field keeps the empty text from ClearDependants.
    if (kinship != kParent) SetText(line.birth, fields[4].AsString());
    SetText(line.kinship, DescricaoParentesco(StrToIntDef(kinship, 0)));
  }
  ++listed;
}

// Each slot holds one result, so a later call for the same slot replaces the rows behind the
// reference returned earlier. A number outside the slots throws.
TDataSet& RegistrationForm::Slot(int slot, std::string_view statement) {
  CarregarSQL(slots_.at(static_cast<std::size_t>(slot)), statement, shared_);
  return slots_.at(static_cast<std::size_t>(slot));
}

// Each slot has its own walk, which is handed the whole selection along with the current
// employee's codes.
ContractSpan RegistrationForm::ContractRows(int slot, std::string_view statement, std::string_view index) {
  return walks_.at(static_cast<std::size_t>(slot))
      .Take(statement, selection_, company_, contract_, shared_, index, &ahead_);
}

void RegistrationForm::CheckFits(int section) {
  if (!EngineCanPrintSection({{section, 1}})) SetCSLIsPageEnd(true);
}

void RegistrationForm::SetColumn(int column, std::string_view text) {
  const auto at = static_cast<std::size_t>(column);
  // A separate flag is needed because a null field is a valid answer: it means that the layout
  // lacks the column, and the search is not repeated. The checked access also throws for a number
  // outside 0 to 12 before the unchecked ones below.
  if (!column_found_.at(at)) {
    column_fields_[at] = ParamUnCheck(kColumns[at]);
    column_found_[at] = true;
  }
  if (column_fields_[at]) {
    column_fields_[at]->SetAsString(text);
  } else {
    SetValues(kColumns[at], text);
  }
}

void RegistrationForm::SetColumn(int column, const TField& field) {
  // Must outlive the call below, since the view may point into it.
  std::string copy;
  SetColumn(column, FieldText(field, copy));
}

// The null test comes first so that a missing date prints as nothing instead of as some default
// date.
std::string RegistrationForm::DateText(const TField& field) {
  return field.IsNull() ? "" : DateToStr(field.AsDateTime());
}
