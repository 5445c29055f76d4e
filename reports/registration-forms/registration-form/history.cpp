// The history blocks of the registration form, in the order in which they print.
#include "host/payrollbaselib/vacation_list.h"
#include "reports/registration-forms/registration-form/registration_form.h"

namespace {

// Ten characters hold a date with a four-digit year, such as 31/12/2020, so FirstTen cuts off a
// time that follows it.
constexpr int kFirstTen = 10;
// At least one digit before the decimal separator and two after it: a percentage of 0 prints its
// zeros rather than a blank.
constexpr char kAllowanceFormat[] = "##0.00";

// The sections of the portrait form; the landscape form's are two higher.
struct Block {
  // Section numbers as Section() takes them. The header prints once for a history that has rows,
  // the detail once for each row.
  int header;
  int detail;
};
constexpr Block kSalaryBlock{9, 10};
constexpr Block kLeaveBlock{11, 12};  // also the stability periods'
constexpr Block kVacationBlock{13, 14};
constexpr Block kJobBlock{17, 18};
constexpr Block kScheduleBlock{19, 20};
constexpr Block kWorkplaceBlock{21, 22};
constexpr Block kAllowanceBlock{23, 24};
constexpr Block kNoteBlock{25, 26};
constexpr Block kTimetableBlock{27, 28};
constexpr Block kTerminationBlock{29, 30};

// The schedule that FuncEscala07 takes: each contract's latest.
constexpr char kCurrentSchedules[] =
    "select FE.CodigoEmpresa, FE.CodigoFuncContr, FE.CodigoEscala from FuncEscala FE "
    "where FE.DataInicial = (select max(DataInicial) from FuncEscala "
    "where CodigoEmpresa = FE.CodigoEmpresa and CodigoFuncContr = FE.CodigoFuncContr)";
// PrintTermination and the read ahead both name the statement through this constant, so the two
// cannot drift apart.
constexpr char kTerminations[] = "Rescisao14";
// The names of reads ahead that are no contract statement.
constexpr char kVacationsAhead[] = "vacations";
// ReadHistoriesAhead adds its read under this name and WeeklyTimetable takes it back under the
// same one; a read that is not found under its name is simply run at print time.
constexpr char kCurrentSchedulesAhead[] = "current schedules";

// Horario.TipoHorario
constexpr int kWorkingDay = 1;
constexpr const char* kRestKinds[] = {"Folga", "Feriado", "Compensado", "DSR"};  // kinds 2 to 5

// Types count from 1, so type 5 takes kTypes[4], "Hora"; 0, 7 and anything else outside 1 to 6
// give an empty text. The view points at string literals and stays valid after the return.
std::string_view TipoSalario(int type) {
  constexpr const char* kTypes[] = {"Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa"};
  return type >= 1 && type <= static_cast<int>(std::size(kTypes)) ? kTypes[type - 1] : "";
}

// Takes the numbering of DayOfWeek, in which 1 is Sunday and 7 is Saturday. A number outside that
// range gives an empty text instead of reading past the array.
std::string DescricaoDiaSemana(int weekday) {
  constexpr const char* kDays[] = {"Domingo",      "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                   "Quinta-Feira", "Sexta-Feira",   "Sábado"};
  return weekday >= 1 && weekday <= 7 ? kDays[weekday - 1] : "";
}

// Unlike the salary types these count from 0, and 0 prints as blank. A code outside 0 to 4,
// negative ones included, becomes "Outros".
std::string DescricaoAvisoPrevio(int notice) {
  constexpr const char* kNotices[] = {"", "Trabalhado", "Indenizado", "Ausência/Dispensa", "Trabalhado Parcial"};
  return notice >= 0 && notice <= 4 ? kNotices[notice] : "Outros";
}

// Zero years is an answer in its own right and prints a sentence; only a number other than 0, 15,
// 20 and 25 leaves the column empty.
std::string AgenteNocivo(int years) {
  switch (years) {
    case 0: return "Não exposição a Agente Nocivo";
    case 15: return "Aposentadoria especial aos 15 anos de serviço";
    case 20: return "Aposentadoria especial aos 20 anos de serviço";
    case 25: return "Aposentadoria especial aos 25 anos de serviço";
    default: return "";
  }
}

}  // namespace

// Picks the statement by item and by last_two_. Vacations, union contributions and the termination
// have no entry because they are read by other means; asking for one of them throws. A new history
// that goes through History needs a row in this table.
const char* RegistrationForm::StatementOf(int item) const {
  struct Statements {
    int item;
    const char* all;
    const char* last_two;
  };
  // The weekly timetable has the same statement in both columns, so last_two_ makes no difference
  // to it.
  static constexpr Statements kStatements[] = {
      {kSalaries, "FuncSalarioHistorico", "FuncSalarioUltimosDoisHistoricos"},
      {kLeaves, "Afastamento16", "AfastamentoUltimosDoisHistoricos"},
      {kJobs, "FuncCargo06", "FuncCargoUltimosDoisHistoricos"},
      {kSchedules, "FuncEscala06", "FuncEscalaUltimosDoisHistoricos"},
      {kWorkplaces, "FuncLocal07", "FuncLocalUltimosDoisHistoricos"},
      {kStabilityPeriods, "FuncEstabil05", "FuncEstabilUltimosDoisHistoricos"},
      {kNotes, "FuncAnotacao02", "FuncAnotacaoUltimosDoisHistoricos"},
      {kWeeklyTimetable, "FuncEscala07", "FuncEscala07"},
      {kAllowances, "FuncAdicional03", "FuncAdicionalUltimosDoisHistoricos"},
  };
  for (const Statements& statements : kStatements) {
    if (statements.item == item) return last_two_ ? statements.last_two : statements.all;
  }
  throw Exception("O item " + IntToStr(item) + " do histórico não tem consulta.");
}

void RegistrationForm::ReadContractRowsAhead(int slot, std::string_view statement) {
  const auto at = static_cast<std::size_t>(slot);
  // Termination contributions are kept in slots_, the other contract rows in walks_, so each has
  // to be asked in its own container. Rows that are already active are not queued a second time. A
  // slot outside the container throws from at().
  const bool read = slot == kTerminationContributionsSlot ? slots_.at(at).Active() : walks_.at(at).Active();
  if (!read) ahead_.AddContractRows(std::string(statement), selection_);
}

// In the order in which an employee's page reads them. A statement of the last two records runs for each employee.
// Options that cannot be read leave nothing read ahead: the print then meets their failure where it did before.
void RegistrationForm::ReadAhead() {
  // SetUp comes first because the statements queued below depend on the options it reads. A
  // failure at any step drops what was queued up to then, so no partial set of reads is started.
  // Start stands outside the try: its own failure reaches the caller.
  try {
    SetUp();
    ReadAheadOwn(ahead_);
    ReadHistoriesAhead();
  } catch (const std::exception&) {
    ahead_ = {};
    return;
  }
  ahead_.Start();
}

// Queues the reads in the order in which ImprimirHistoricos uses them, each under the condition
// that its block is selected. When a block is added or moved there, this list has to follow, or
// its rows are read only at print time.
void RegistrationForm::ReadHistoriesAhead() {
  const auto whole_history = [this](int item) {
    if (!last_two_ && ItemSelecionado(item)) ReadHistoryAhead(item);
  };
  whole_history(kSalaries);
  whole_history(kLeaves);
  if (!last_two_ && ItemSelecionado(kVacations) && !vacations_.Active()) {
    // The lambda holds its own copy of the selection, so the read does not depend on this object's
    // selection_ when it runs.
    ahead_.Add(kVacationsAhead,
               [selection = selection_] { return ListarFeriasContratos(selection.companies, selection.contracts); });
  }
  // One selected item needs two reads, the second under a slot of its own. Neither depends on
  // last_two_.
  if (ItemSelecionado(kUnionContributions)) {
    ReadContractRowsAhead(kUnionContributions, contribution_sql_);
    ReadContractRowsAhead(kTerminationContributionsSlot, TerminationContributionSql());
  }
  // Schedules are queued without asking IsTeacher, although a teacher's page does not print them:
  // ImprimirHistoricos puts that question anew each time it is called.
  for (const int item : {kJobs, kSchedules, kWorkplaces, kStabilityPeriods, kAllowances, kNotes}) whole_history(item);
  // Not subject to last_two_, since the current schedule is needed under either setting. Once
  // current_schedules_ is filled it serves every later employee, so there is nothing left to read.
  if (ItemSelecionado(kWeeklyTimetable) && !current_schedules_) {
    ahead_.Add(kCurrentSchedulesAhead, [] { return ExecutarSQL(kCurrentSchedules); });
  }
  if (ItemSelecionado(kTermination)) ReadContractRowsAhead(kTermination, kTerminations);
}

ContractSpan RegistrationForm::History(int item) {
  // A statement of the last two records takes them for one contract: it runs for each employee.
  const char* statement = StatementOf(item);
  // The timetable is exempt because StatementOf gives it the same statement under both settings,
  // one that is not limited to two records.
  return last_two_ && item != kWeeklyTimetable ? ContractSpan(Slot(item, statement)) : ContractRows(item, statement);
}

std::optional<ContractSpan> RegistrationForm::WholeHistory(int item) {
  // Under last_two_ the answer is empty and no statement runs, so a caller cannot take two records
  // for the whole history.
  return last_two_ ? std::nullopt : std::optional(History(item));
}

// The order of the calls is the order of the blocks on the page. Each block is asked for by its
// item and returns without printing when the employee has no rows for it, so none depends on an
// earlier one having printed.
void RegistrationForm::ImprimirHistoricos() {
  const bool teacher = IsTeacher();
  if (ItemSelecionado(kSalaries)) teacher ? PrintTeacherSalary() : PrintSalaries();
  if (ItemSelecionado(kLeaves)) PrintLeaves();
  if (ItemSelecionado(kVacations)) PrintVacations();
  if (ItemSelecionado(kUnionContributions)) PrintUnionContributions();
  if (ItemSelecionado(kJobs)) PrintJobs();
  // A teacher's workload takes the place of the schedules and is governed by the timetable's item,
  // not by kSchedules. For everyone else the timetable prints further down, after the notes.
  if (teacher) {
    if (ItemSelecionado(kWeeklyTimetable)) PrintTeacherWorkload();
  } else if (ItemSelecionado(kSchedules)) {
    PrintSchedules();
  }
  if (ItemSelecionado(kWorkplaces)) PrintWorkplaces();
  if (ItemSelecionado(kStabilityPeriods)) PrintStabilityPeriods();
  if (ItemSelecionado(kAllowances)) PrintAllowances();
  if (ItemSelecionado(kNotes)) PrintNotes();
  if (!teacher && ItemSelecionado(kWeeklyTimetable)) PrintWeeklyTimetable();
  if (ItemSelecionado(kTermination)) PrintTermination();
}

// Dates are kept in first_ten_texts_ by their whole value, time included, and formatted once for
// each value. Any other type is written to first_ten_, which the next such call overwrites, so a
// caller that needs the text for longer must copy it.
const std::string& RegistrationForm::FirstTen(const TField& field) {
  const Variant value = field.Value();
  if (value.Type() != VarType::Date) return first_ten_ = LeftStr(value.AsString(), kFirstTen);
  return TextOf(value.AsFloat(), first_ten_texts_, [&value] { return LeftStr(value.AsString(), kFirstTen); });
}

// The key is the whole day, so two times on one date share a text; that is right because DateToStr
// leaves the time out. A null date returns a static empty string, to which a reference stays
// valid.
const std::string& RegistrationForm::DayText(const TField& field) {
  static const std::string kNone;
  if (field.IsNull()) return kNone;
  const TDateTime date = field.AsDateTime();
  return TextOf(date.Days(), day_texts_, [date] { return DateToStr(date); });
}

const std::string& RegistrationForm::HoursText(const TField& field) {
  const Variant value = field.Value();
  // Only integers can serve as keys here. Other types, null among them, are formatted on each call
  // into hours_, and that text lasts until the next such call.
  if (value.Type() != VarType::Integer) return hours_ = nFormatStr(kHoursMask, value);
  const auto [text, added] = hours_texts_.try_emplace(value.AsInt64());
  if (added) text->second = nFormatStr(kHoursMask, value);
  return text->second;
}

// Looks the fields up by name on the first call for an item and returns the same ones afterwards,
// whatever rows and names a later call passes. The order of the names is therefore the order of
// the indexes that callers use. A data set whose fields must be found anew cannot go through here.
const std::vector<TField>& RegistrationForm::FieldsOf(int item, TDataSet& rows,
                                                      std::initializer_list<const char*> names) {
  std::vector<TField>& fields = block_fields_.at(static_cast<std::size_t>(item));
  if (fields.empty()) {
    for (const char* name : names) fields.push_back(rows[name]);
  }
  return fields;
}

void RegistrationForm::PrintSalaries() {
  ContractSpan rows = History(kSalaries);
  if (rows.IsEmpty()) return;
  CheckFits(Section(kSalaryBlock.header));
  RepPrintSection(Section(kSalaryBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kSalaries, rows.DataSet(),
               {"fsDataInicial", "fsValorSal", "fsTipoSalario", "fsCodigoMotivo", "motDescrMotivo", "fsCodigoEstrutSal",
                "fsCodigoTabSal", "fsDataEfeito", "FSSEQ"});
  const TField& start = fields[0];
  const TField& value = fields[1];
  const TField& type = fields[2];
  const TField& reason_code = fields[3];
  const TField& reason = fields[4];
  const TField& structure = fields[5];
  const TField& table = fields[6];
  const TField& effect = fields[7];
  const TField& seq = fields[8];
  // Each change is measured against the row before it, so the figures depend on the order of the
  // rows. The first row printed has nothing before it and shows 0.
  double previous = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const double salary = value.AsFloat();
    // From 2000 to 2100 the change is 100 * 100 / 2000 = 5. The test keeps a previous salary of
    // zero from being a divisor.
    const double change = previous > 0 ? (salary - previous) * 100 / previous : 0;
    previous = salary;
    SetColumn(1, FirstTen(start));
    SetColumn(2, Masked(kMoneyMask, salary, money_texts_));
    SetColumn(3, Masked(kPercentageMask, change, percentage_texts_));
    SetColumn(4, TipoSalario(type.AsInteger()));
    SetColumn(5, reason_code.AsString());
    SetColumn(6, reason);
    SetColumn(7, structure.AsString());
    SetColumn(8, table.AsString());
    SetColumn(9, FirstTen(effect));
    SetColumn(10, seq.AsString());
    RepPrintSection(Section(kSalaryBlock.detail));
  }
}

// The same salaries and changes come back from employee to employee: each is written out once, found by its bits, so
// that 0 and -0 stay apart.
const std::string& RegistrationForm::Masked(const char* mask, double value, TextsByBits& texts) {
  // The key is the value alone, not the mask, so a store of texts must serve one mask only: money
  // and percentages each have their own.
  return TextOf(value, texts, [mask, value] { return nFormatStr(mask, value); });
}

void RegistrationForm::PrintLeaves() {
  ContractSpan rows = History(kLeaves);
  if (rows.IsEmpty()) return;
  // The stability periods print through the same header section with other captions, so these are
  // set for each employee, and before the header prints. Column 1 is the title here; in the detail
  // rows it is the start date.
  SetColumn(1, "Afastamentos");
  SetColumn(2, "Data Afastamento");
  SetColumn(3, "Data Término");
  SetColumn(4, "Situação");
  SetColumn(5, "Descrição");
  CheckFits(Section(kLeaveBlock.header));
  RepPrintSection(Section(kLeaveBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kLeaves, rows.DataSet(), {"afDataAfast", "afDataTermino", "afCodigoSit", "sitDescrSit"});
  const TField& start = fields[0];
  const TField& end = fields[1];
  const TField& situation = fields[2];
  const TField& description = fields[3];
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(start));
    SetColumn(2, FirstTen(end));
    SetColumn(3, situation.AsString());
    SetColumn(4, description);
    RepPrintSection(Section(kLeaveBlock.detail));
  }
}

void RegistrationForm::PrintVacations() {
  // The two latest are read for the employee; all of them, for the whole selection at once.
  TDataSet latest;
  // The data set is declared outside this branch so that it stays in scope while the span over it
  // is walked.
  if (last_two_) {
    latest = ListarFerias(Company(), Contract(), true);
  } else {
    // The whole selection is loaded by the first employee who gets here, from the read ahead if
    // there is one. Later employees find vacations_ active and only take their own rows.
    if (!vacations_.Active()) {
      std::optional<TDataSet> read = ahead_.Take(kVacationsAhead);
      vacations_.Load(read ? std::move(*read) : ListarFeriasContratos(selection_.companies, selection_.contracts));
    }
  }
  ContractSpan rows = last_two_ ? ContractSpan(latest) : vacations_.Take(Company(), Contract());
  if (rows.IsEmpty()) return;
  CheckFits(Section(kVacationBlock.header));
  RepPrintSection(Section(kVacationBlock.header));
  // The first four names below are dates and go through DayText, the rest print as plain text. A
  // date added to the list belongs among those four, and this count has to grow with it.
  constexpr std::size_t kDates = 4;
  const std::initializer_list<const char*> names = {"DataInicial", "DataFinal",  "DataInicialFerias", "DataFinalFerias",
                                                    "DiasFerias",  "DiasAbono",  "TipoFerias",        "DiasFaltas",
                                                    "DiasAfast",   "DiasLicRem", "DiasLicMatern",     "DiasServMilit"};
  // The two latest are a new read for each employee, whose fields are found anew.
  std::vector<TField> own;
  if (last_two_) {
    for (const char* name : names) own.push_back(rows[name]);
  }
  // FieldsOf is not called under last_two_, since it would keep fields of a data set that lasts
  // for one employee only.
  const std::vector<TField>& fields = last_two_ ? own : FieldsOf(kVacations, rows.DataSet(), names);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    int column = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      SetColumn(column++, i < kDates ? DayText(fields[i]) : fields[i].AsString());
    }
    RepPrintSection(Section(kVacationBlock.detail));
  }
}

void RegistrationForm::PrintJobs() {
  ContractSpan rows = History(kJobs);
  if (rows.IsEmpty()) return;
  CheckFits(Section(kJobBlock.header));
  RepPrintSection(Section(kJobBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kJobs, rows.DataSet(),
               {"fcDataInicial", "fcCodigoCargo", "carDescrCargo", "fcCodigoMotivo", "motDescrMotivo", "carCBO"});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(fields[0]));
    for (std::size_t column = 1; column < fields.size(); ++column) {
      // Field n prints in column n + 1: carCBO, at index 5, goes to column 6. Reordering the names
      // above moves the columns.
      SetColumn(static_cast<int>(column) + 1, fields[column]);
    }
    RepPrintSection(Section(kJobBlock.detail));
  }
}

void RegistrationForm::PrintSchedules() {
  ContractSpan rows = History(kSchedules);
  if (rows.IsEmpty()) return;
  CheckFits(Section(kScheduleBlock.header));
  RepPrintSection(Section(kScheduleBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kSchedules, rows.DataSet(),
               {"feDataInicial", "feCodigoEscala", "esDescrEscala", "esCargaHorMensal", "esCargaHorDiaria"});
  const TField& start = fields[0];
  const TField& code = fields[1];
  const TField& description = fields[2];
  const TField& monthly = fields[3];
  const TField& daily = fields[4];
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(start));
    SetColumn(2, code.AsString());
    SetColumn(3, description);
    // The same few monthly and daily hours recur across employees, so integer values come from
    // HoursText's store.
    SetColumn(4, HoursText(monthly));
    SetColumn(5, HoursText(daily));
    RepPrintSection(Section(kScheduleBlock.detail));
  }
}

void RegistrationForm::PrintWorkplaces() {
  ContractSpan rows = History(kWorkplaces);
  if (rows.IsEmpty()) return;
  CheckFits(Section(kWorkplaceBlock.header));
  RepPrintSection(Section(kWorkplaceBlock.header));
  const std::vector<TField>& fields = FieldsOf(
      kWorkplaces, rows.DataSet(),
      {"flDataTransf", "flCodigoEstab", "esNomeFantasia", "flClassifOrgan", "organDescrOrgan", "esInscrFederal"});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(fields[0]));
    for (std::size_t column = 1; column < fields.size(); ++column) {
      SetColumn(static_cast<int>(column) + 1, fields[column]);
    }
    RepPrintSection(Section(kWorkplaceBlock.detail));
  }
}

void RegistrationForm::PrintStabilityPeriods() {
  ContractSpan rows = History(kStabilityPeriods);
  if (rows.IsEmpty()) return;
  // These captions replace those of the leaves in the shared header, and must be in place before
  // it prints.
  SetColumn(1, "Estabilidades");
  SetColumn(2, "Data Inicial");
  SetColumn(3, "Data Final");
  SetColumn(4, "Estabilidade");
  SetColumn(5, "Descrição");
  CheckFits(Section(kLeaveBlock.header));
  RepPrintSection(Section(kLeaveBlock.header));
  const std::vector<TField>& fields = FieldsOf(kStabilityPeriods, rows.DataSet(),
                                               {"feDataInicial", "feDataFinal", "feCodigoEstabil", "estDescrEstabil"});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(fields[0]));
    for (std::size_t column = 1; column < fields.size(); ++column) {
      SetColumn(static_cast<int>(column) + 1, fields[column]);
    }
    RepPrintSection(Section(kLeaveBlock.detail));
  }
}

void RegistrationForm::PrintAllowances() {
  ContractSpan rows = History(kAllowances);
  if (rows.IsEmpty()) return;
  // The fit is asked of the vacations' header, which is as tall.
  CheckFits(Section(kVacationBlock.header));
  RepPrintSection(Section(kAllowanceBlock.header));
  // Indexes 1 to 5 are percentages and print in columns 2 to 6. The two fields after them are
  // found from this count, at 6 and 7, and print in columns 7 and 8.
  constexpr std::size_t kPercentages = 5;
  const std::vector<TField>& fields = FieldsOf(kAllowances, rows.DataSet(),
                                               {"DataInicial", "PercInsalub", "PercPericul", "PercInNatura",
                                                "PercTransf", "PercEspec", "JaExposto", "AgenteNocivo"});
  const TField& exposed = fields[kPercentages + 1];
  const TField& agent = fields[kPercentages + 2];
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, fields[0].AsString());
    for (std::size_t percentage = 1; percentage <= kPercentages; ++percentage) {
      const double value = fields[percentage].AsFloat();
      // These texts have a store apart from percentage_texts_ because the format differs and the
      // key is only the value.
      SetColumn(static_cast<int>(percentage) + 1,
                TextOf(value, allowance_texts_, [value] { return FormatFloat(kAllowanceFormat, value); }));
    }
    SetColumn(7, exposed.AsInteger() == 1 ? "Sim" : "Não");
    SetColumn(8, AgenteNocivo(agent.AsInteger()));
    RepPrintSection(Section(kAllowanceBlock.detail));
  }
}

void RegistrationForm::PrintNotes() {
  ContractSpan rows = History(kNotes);
  if (rows.IsEmpty()) return;
  const bool with_text = RepParam("pImprimeObserv") == "1";
  // Set before the header prints, and set in both cases, so that a heading from an earlier setting
  // cannot remain. The row's pObserv is likewise emptied when the text is not wanted.
  SetValues("pDescrObserv", with_text ? "Observação" : " ");
  CheckFits(Section(kNoteBlock.header));
  RepPrintSection(Section(kNoteBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kNotes, rows.DataSet(), {"faDataAnot", "faCodigoAnot", "anotDescrAnot", "Observ"});
  const TField& date = fields[0];
  const TField& code = fields[1];
  const TField& description = fields[2];
  const TField& text = fields[3];
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetColumn(1, FirstTen(date));
    SetColumn(2, code.AsString());
    SetColumn(3, description);
    SetValues("pObserv", with_text ? text.AsString() : "");
    RepPrintSection(Section(kNoteBlock.detail));
  }
}

// FuncEscala07's rows are those of the contract's current schedule, and depend on nothing else: thousands of employees
// share a few schedules, so the statement runs, and its lines are worked out, once for each schedule rather than for
// each employee.
const std::vector<RegistrationForm::TimetableLine>& RegistrationForm::WeeklyTimetable() {
  // Being set, not having rows, marks the read as done: an empty result is not read again for each
  // employee. A read that throws leaves it unset, and the next employee tries again.
  if (!current_schedules_) {
    std::optional<TDataSet> read = ahead_.Take(kCurrentSchedulesAhead);
    TDataSet latest = read ? std::move(*read) : ExecutarSQL(kCurrentSchedules);
    current_schedules_.emplace();
    const TField company = latest["CodigoEmpresa"];
    const TField contract = latest["CodigoFuncContr"];
    const TField code = latest["CodigoEscala"];
    for (latest.First(); !latest.Eof(); latest.Next()) {
      // If a contract has two rows with the same latest date, the first one read is kept. A null
      // schedule is stored as an empty code.
      current_schedules_->emplace(ContractKey(company.AsInt64(), contract.AsInt64()),
                                  code.IsNull() ? ScheduleCode() : ScheduleCode(code.AsInt64()));
    }
  }
  const auto found = current_schedules_->find(ContractKey(company_, contract_));
  // A contract without a schedule row gets the same empty code as one whose schedule is null, so
  // both share one entry in weeks_.
  const ScheduleCode schedule = found == current_schedules_->end() ? ScheduleCode() : found->second;
  const auto [week, first] = weeks_.try_emplace(schedule);
  // Runs only when the schedule is met for the first time, for the employee at hand, who stands
  // for all who share it.
  if (first) week->second = TimetableLines(ExecutarSQL(StatementOf(kWeeklyTimetable), shared_));
  return week->second;
}

// A line for each row of the week. Each employee's timetable names its first day, and a day only where it changes.
std::vector<RegistrationForm::TimetableLine> RegistrationForm::TimetableLines(TDataSet rows) {
  std::vector<TimetableLine> lines;
  const TField day = rows["edData"];
  const TField kind_of_day = rows["horTipoHorario"];
  const TField entry = rows["hdHoraEntrada"];
  const TField exit = rows["hdHoraSaida"];
  const TField hours = rows["hdNumeroHoras"];
  // No weekday is 0, so the first row always names its day.
  int last_weekday = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // The line is added before its kind is known: a kind outside 1 to 5 still prints a row, with
    // entry, exit and hours empty.
    TimetableLine& line = lines.emplace_back();
    const int weekday = DayOfWeek(day.AsDateTime());
    // Rows on Monday, Monday and Tuesday give weekdays 2, 2 and 3, and so the texts
    // "Segunda-Feira", empty and "Terça-Feira".
    if (weekday != last_weekday) {
      line.day = DescricaoDiaSemana(weekday);
      last_weekday = weekday;
    }
    const int kind = kind_of_day.AsInteger();
    if (kind == kWorkingDay) {
      line.entry = nFormatStr(kHoursMask, entry.Value());
      line.exit = nFormatStr(kHoursMask, exit.Value());
      line.hours = nFormatStr(kHoursMask, hours.Value());
    } else if (kind >= 2 && kind <= 5) {
      // The kind's name takes the place of the entry time: kind 5 reads kRestKinds[3], "DSR".
      line.entry = kRestKinds[kind - 2];
      line.exit = " ";
      line.hours = " ";
    }
  }
  return lines;
}

void RegistrationForm::PrintWeeklyTimetable() {
  const std::vector<TimetableLine>& lines = WeeklyTimetable();
  // The labels, found once: the teacher part names its own headings in the same labels, so each employee sets them.
  enum { kTitle, kDay, kEntry, kExit, kHours, kLineDay, kLineEntry, kLineExit, kLabels };
  // The first pointer speaks for all of them, as the loop fills the whole array at once.
  if (!timetable_labels_[0]) {
    // The names stand in the order of the enum above; a label added to one must be added at the
    // same place in the other.
    constexpr const char* kNames[kLabels] = {"Etiqueta41", "Etiqueta45", "Etiqueta43", "Etiqueta42",
                                             "Etiqueta44", "ECarDia",    "ECarEntra",  "ECarSai"};
    for (int label = 0; label < kLabels; ++label) timetable_labels_[label] = &LabelByName(kNames[label]);
  }
  const auto label = [this](int which) -> TkevLabel& { return *timetable_labels_[which]; };
  label(kTitle).SetCaption("Carga Horária");
  label(kDay).SetCaption("Dia");
  label(kEntry).SetCaption("Entrada");
  label(kExit).SetCaption("Saída");
  label(kHours).SetCaption("Horas");
  // The captions are set even for an employee without lines; the alignment and the header only
  // when there is something to print.
  if (lines.empty()) return;
  for (const int heading : {kEntry, kExit, kDay}) label(heading).SetAlignment(TAlignment::kCenter);
  CheckFits(Section(kTimetableBlock.header));
  RepPrintSection(Section(kTimetableBlock.header));
  // The lines' labels are centred for every row; nothing between the rows changes them.
  for (const int cell : {kLineDay, kLineEntry, kLineExit}) label(cell).SetAlignment(TAlignment::kCenter);
  for (const TimetableLine& line : lines) {
    SetColumn(1, line.day);
    SetColumn(2, line.entry);
    SetColumn(3, line.exit);
    SetColumn(4, line.hours);
    RepPrintSection(Section(kTimetableBlock.detail));
  }
}

void RegistrationForm::PrintTermination() {
  // The termination has no statement for the last two records, so it bypasses History and ignores
  // last_two_.
  ContractSpan rows = ContractRows(kTermination, kTerminations);
  if (rows.IsEmpty()) return;
  CheckFits(Section(kTerminationBlock.header));
  RepPrintSection(Section(kTerminationBlock.header));
  const std::vector<TField>& fields =
      FieldsOf(kTermination, rows.DataSet(),
               {"CODIGOCAUSA", "TIPOAFASTCAGED", "DESCRCAUSA", "AVISOPREVIO", "DATAAVPREVIO", "DIASAVISOTRAB",
                "DIASAVREAV", "DIASAVINDEN", "INICIOCONTAGEM"});
  const TField& notice_date = fields[4];
  const TField& worked = fields[5];
  const TField& paid_back_days = fields[6];
  const TField& paid_days = fields[7];
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const std::string cause = fields[0].AsString();
    // Compared as trimmed text, so padding around the code does not matter. On a match "Dispensa"
    // replaces the cause's own description, while the cause code still prints before it.
    const bool just_cause = SameText(Trim(fields[1].AsString()), "32");
    SetColumn(1, cause + (just_cause ? " - Dispensa" : " - " + fields[2].AsString()));
    SetColumn(2, DescricaoAvisoPrevio(fields[3].AsInteger()));
    SetColumn(3, notice_date.AsString());
    SetColumn(4, worked.AsString());
    const int paid_back = paid_back_days.AsInteger();
    // One column serves two fields: DIASAVREAV when it is above zero, otherwise DIASAVINDEN.
    SetColumn(5, paid_back > 0 ? paid_back_days.AsString() : paid_days.AsString());
    // The length of the notice adds up all three kinds of days, including the one that column 5
    // leaves out.
    const int days = paid_days.AsInteger() + paid_back + worked.AsInteger();
    // Without its date a notice has no end to show, whatever its days.
    if (days > 0 && !notice_date.IsNull()) {
      // With "1" the notice's own date counts as its first day. Thirty days from 1 June then end
      // on 30 June, 29 days later; otherwise they end on 1 July.
      const int last = days - (fields[8].AsString() == "1" ? 1 : 0);
      SetColumn(6, DateToStr(notice_date.AsDateTime() + last));
    } else {
      // Emptied explicitly, so that the end date of an earlier row is not left in the column.
      SetColumn(6, "");
    }
    RepPrintSection(Section(kTerminationBlock.detail));
  }
}
