/*
 * Prints the work-booklet sheet of each employee in the report's data set, in two forms that
 * Update() tells apart: one bounded by a period, the other over the whole history. ImprimirInterno
 * first settles the period, the chosen blocks and the selection, and loads the teacher lists.
 * Then, for each copy, PrintHeader stores the employee's key and the shared statement parameters,
 * which PrintBlocks and the block methods read, so it has to run first. Apart from vacations and
 * the teacher lists, blocks get their rows through History. They put texts into the columns C1
 * onwards and print a section for each row.
 */
#include "reports/government-forms/work-booklet/work_booklet.h"

#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/vacation_list.h"

namespace {

// Sections of both sheets.
constexpr int kEmployeeHeader = 8;
constexpr int kSalaryTitle = 9, kSalaryLine = 10;
constexpr int kLeaveTitle = 11, kLeaveLine = 12;
constexpr int kVacationTitle = 13, kVacationLine = 14;
constexpr int kJobTitle = 17, kJobLine = 18;
constexpr int kScheduleTitle = 19, kScheduleLine = 20;
constexpr int kWorkplaceTitle = 21, kWorkplaceLine = 22;
constexpr int kStabilityTitle = 23, kStabilityLine = 24;
constexpr int kNoteTitle = 25, kNoteLine = 26;
constexpr int kTerminationTitle = 29, kTerminationLine = 30;
constexpr int kTeacherRateTitle = 32, kTeacherRateLine = 33;
constexpr int kTeacherLoadTitle = 34, kTeacherLoadLine = 35;
// Of the update sheet.
constexpr int kSheetEnd = 27;
// The numbers 27 and 28 name different sections on the two sheets. ImprimirBlocoVazio is therefore
// called only under Update(), as on the notes sheet 28 is a line of the weekly schedule.
constexpr int kEmptyBlock = 28;
// Of the notes sheet.
constexpr int kWeeklyTitle = 27, kWeeklyLine = 28;

constexpr char kAllBlocks[] = ";1;2;3;4;5;6;7;8;9;10;";
constexpr char kDateFormat[] = "dd/mm/yyyy";
constexpr char kRaiseFormat[] = "#0.0000";
constexpr char kRateFormat[] = "R$ ##,###,###,##0.00";
constexpr int kDateTextLength = 10;

// Rescisao.AvisoPrevio: a notice given as an absence or a release has no end to show.
constexpr int kNoticeAbsence = 3;
// PeriodoAquis.SitPeriodo: an accrual period settled on termination.
constexpr int kSettled = 3;
// Horario.TipoHorario
constexpr int kWorkingDay = 1;

// Cuts the field's own text to ten characters, which drops a time standing after a date such as
// 05/03/2020. Formatted builds its text from the date value instead.
std::string DateText(const TField& field) { return LeftStr(field.AsString(), kDateTextLength); }
std::string Formatted(const TField& field) { return FormatDateTime(kDateFormat, field.AsDateTime()); }

// Kinds count from 1, so 2 reads entry 1, "Comissão". The range test keeps the index inside the
// table and gives an empty text for other kinds.
std::string TipoSalario(int kind) {
  constexpr const char* kKinds[] = {"Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa"};
  return kind >= 1 && kind <= static_cast<int>(std::size(kKinds)) ? kKinds[kind - 1] : "";
}

// Takes the numbering of DayOfWeek, where Sunday is 1 and Saturday 7.
std::string NomeDiaSemana(int weekday) {
  constexpr const char* kDays[] = {"Domingo",      "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                   "Quinta-Feira", "Sexta-Feira",   "Sábado"};
  return weekday >= 1 && weekday <= 7 ? kDays[weekday - 1] : "";
}

// Kind 2 reads entry 0, "Folga", and kind 5 entry 3, "DSR". Kind 1 is a working day, which the
// caller handles itself, and an empty result tells it that the kind is unknown.
std::string DiaSemTrabalho(int kind) {
  constexpr const char* kKinds[] = {"Folga", "Feriado", "Compensado", "DSR"};  // kinds 2 to 5
  return kind >= 2 && kind <= 5 ? kKinds[kind - 2] : "";
}

// Notice 0 has an entry of its own and gives an empty text; a code outside 0 to 4 gives "Outros".
std::string DescricaoAvisoPrevio(int notice) {
  constexpr const char* kNotices[] = {"", "Trabalhado", "Indenizado", "Ausência/Dispensa", "Trabalhado Parcial"};
  return notice >= 0 && notice <= 4 ? kNotices[notice] : "Outros";
}

// The teacher lists: contracts paid by lesson (FormaCalculo 2 and 3) of the selection.
constexpr char kTeachers[] = R"(
select FCP.CodigoEmpresa, FCP.CodigoFuncContr
from FuncContrato FC
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
Where FC.FormaCalculo In (2, 3)  %s
group by FCP.CodigoEmpresa, FCP.CodigoFuncContr)";

// The first %s takes the sum of day and night hours, the second the filters, so Format must get
// them in that order. The inner join to FuncSalarioProf lists a load only when a rate exists for
// the same lesson type and start date.
constexpr char kTeacherLoads[] = R"(
select FCP.CodigoEmpresa, FCP.CodigoFuncContr, FCP.DataInicial, FCP.QtdeHoraDiurna, FCP.QtdeHoraNoturna,
  %s as QtdeHoraDiaria, FCP.CodigoProfTipoAula, PTA.DescrProfTipoAula
from FuncContrato FC
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
join ProfTipoAula PTA on PTA.CodigoEmpresa = FCP.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
join FuncSalarioProf FSP on FSP.CodigoEmpresa = FC.CodigoEmpresa and FSP.CodigoFuncContr = FC.CodigoFuncContr
  and FSP.CodigoProfTipoAula = PTA.CodigoProfTipoAula and FSP.DataInicial = FCP.DataInicial
Where FC.FormaCalculo In (2, 3)  %s)";

// Of several salary entries with the same start date, the one with the highest Seq counts: with
// Seq 1 and 2 on one day, the rates of 2 are listed. The left join keeps a rate whose salary entry
// has no reason.
constexpr char kTeacherRates[] = R"(
select FC.CodigoEmpresa, FC.CodigoFuncContr, FSP.DataInicial, FSP.CodigoProfTipoAula, PTA.DescrProfTipoAula,
  FSP.ValorAula, M.CodigoMotivo, M.DescrMotivo, FS.DataEfeito
from FuncContrato FC
join FuncSalario FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr
  and FS.Seq = (select max(X.Seq) from FuncSalario X where X.CodigoEmpresa = FS.CodigoEmpresa
    and X.CodigoFuncContr = FS.CodigoFuncContr and X.DataInicial = FS.DataInicial)
join FuncSalarioProf FSP on FSP.CodigoEmpresa = FS.CodigoEmpresa and FSP.CodigoFuncContr = FS.CodigoFuncContr
  and FSP.DataInicial = FS.DataInicial and FSP.SeqFuncSalario = FS.Seq
join ProfTipoAula PTA on PTA.CodigoEmpresa = FC.CodigoEmpresa and PTA.CodigoProfTipoAula = FSP.CodigoProfTipoAula
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
Where FC.FormaCalculo In (2, 3)  %s)";

// Company and contract lead the index because SetRange gives just these two; within an employee
// the rows then follow by date and lesson type.
constexpr char kTeacherIndex[] = "CodigoEmpresa;CodigoFuncContr;DataInicial;DescrProfTipoAula";

}  // namespace

// The setup before the loop holds for the whole print, and its steps depend on one another; the
// loop changes only what belongs to the current employee and copy.
void TrptWorkBookletNotes::ImprimirInterno() {
  TDataSet& rows = DataSet();
  if (Update()) ReadPeriod();
  // The semicolons at both ends let BlocoSelecionado search for a whole number, the first and the
  // last of the list included.
  blocks_ = ";" + RepParam("pTipoCons") + ";";
  // A choice of a single blank becomes "; ;" and stands for all ten blocks.
  if (blocks_ == "; ;") blocks_ = kAllBlocks;
  type_list_ = RepParam("pTipoGRCSCHeck");
  if (Trim(type_list_).empty()) type_list_ = "1;2;3;4;5";
  // UnionSql writes type_list_ into its text, so the list must be settled by now. The text is
  // built once and serves all employees.
  union_sql_ = UnionSql();
  // One copy at least: a sheet is always printed, and the walk always moves on.
  const int copies = Update() ? std::max(1, StrToIntDef(RepParam("pNumeroCopias"), 1)) : 1;
  rows.First();
  if (rows.Eof()) return;
  // The presence of the parameter switches the teacher blocks on; its value is not read.
  teacher_variant_ = ParamUnCheck("pRelatorioProfessor") != nullptr;
  selection_ = {
      .companies = EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa"))),
      .contracts = Trim(RepParam("pCodigoFuncContr"))};
  // Reads selection_, so it must come after the assignment above.
  CarregarCursoresProfessor();
  const std::int64_t total = rows.RecordCount();
  std::int64_t done = 0;
  int copy = 1;
  while (!rows.Eof()) {
    PrintHeader();
    PrintBlocks();
    if (Update()) RepPrintSection(kSheetEnd);
    SetCSLIsPageEnd(true);
    // The row moves on after its last copy. With two copies, copy 1 prints and becomes 2; then
    // copy equals copies, the progress counts one employee, and the reset to 0 with the increment
    // below starts the next row at 1.
    if (copy == copies) {
      if (RepShowProgress(++done, total)) break;
      copy = 0;
      rows.Next();
    }
    ++copy;
  }
}

void TrptWorkBookletNotes::ReadPeriod() {
  // A start that is blank or no date becomes the zero date, which leaves the period open at its
  // beginning; an end that is blank or no date becomes the issue date.
  period_start_ = StrToDateDef(RepParam("pDataInicial"), TDateTime());
  period_end_ = StrToDateDef(RepParam("pDataFinal"), Param("pDataEmissao").GetAsDate());
  // Equal dates pass, as a period of one day. The exception comes before a section is printed.
  if (period_start_ > period_end_) throw Exception("Data Final não pode ser menor que a Data Inicial.");
}

bool TrptWorkBookletNotes::BlocoSelecionado(int block) const {
  // Searching with the semicolons keeps block 1 from being found in ";10;".
  return blocks_.find(";" + IntToStr(block) + ";") != std::string::npos;
}

void TrptWorkBookletNotes::ImprimirBlocoVazio(const std::string& title) {
  SetValues("C1", title);
  RepPrintSection(kEmptyBlock);
}

// Relies on the index by company and contract that CarregarCursoresProfessor sets, and on
// PrintHeader having stored the current key.
bool TrptWorkBookletNotes::EhProfessor() { return teachers_.FindKey({company_, contract_}); }

void TrptWorkBookletNotes::CarregarCursoresProfessor() {
  std::string filters = FilterInterval("FC.CodigoEmpresa", selection_.companies) +
                        FilterInterval("FC.CodigoFuncContr", selection_.contracts);
  // The notes' dates choose those admitted within them, and the teachers' lists follow. The update sheet's are the
  // period of its entries: a teacher admitted before it is a teacher still.
  if (!Update() && !Trim(RepParam("pDataInicial")).empty()) {
    // The filters land behind the FormaCalculo condition of the three statements, so an added
    // condition has to begin with And.
    filters += " And  FC.DataAdm >= " + ValorParaSQL(Param("pDataInicial").GetAsDate());
  }
  if (!Update() && !Trim(RepParam("pDataFinal")).empty()) {
    filters += " And  FC.DataAdm <= " + ValorParaSQL(Param("pDataFinal").GetAsDate());
  }
  const char* daily = Update() ? "FCP.QtdeHoraDiurna + FCP.QtdeHoraNoturna"
                               : "cast(FCP.QtdeHoraDiurna + FCP.QtdeHoraNoturna as numeric(15))";
  // The three lists cover the whole selection and are read once; the indexes let FindKey and
  // SetRange pick out one employee later.
  teachers_ = ExecutarSQL(Format(kTeachers, filters));
  teachers_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  teacher_loads_ = ExecutarSQL(Format(kTeacherLoads, daily, filters));
  teacher_loads_.SetIndexFieldNames(kTeacherIndex);
  teacher_rates_ = ExecutarSQL(Format(kTeacherRates, filters));
  teacher_rates_.SetIndexFieldNames(kTeacherIndex);
}

// Runs again for each copy. It leaves company_, contract_ and shared_ set for the blocks that
// follow.
void TrptWorkBookletNotes::PrintHeader() {
  company_ = Column("CodigoEmpresa").AsInteger();
  contract_ = Column("CodigoFuncContr").AsInteger();
  const TDateTime dismissal = Column("DataDem").AsDateTime();
  if (Update()) {
    const TDateTime start = StrToDateDef(RepParam("pDataInicial"), TDateTime());
    // A period that begins before the admission shows "Admissão": with an admission on 10/03/2020,
    // a start of 01/01/2020 gives the word and one of 01/04/2020 its own text. A blank start is
    // the zero date and gives the word too.
    SetValues("RDataInicial", start >= Column("DataAdm").AsDateTime() ? RepParam("pDataInicial") : "Admissão");
    // The sheet ends on the dismissal within the period, else on the period's end, the issue date when none is typed.
    SetValues("RDataFinal",
              DateToStr(!dismissal.IsZero() && DateOf(dismissal) <= period_end_ ? dismissal : period_end_));
    // Set back for each copy, so that the page count does not run on from the sheet before.
    SetPageNo(0);
    SetValues("RMatricula",
              Column("REGISTROINFORMAT").AsInteger() == 1
                  ? "Ficha " + Column("FICHAREG").AsString()
                  : "Livro " + Column("LIVROREG").AsString() + " - Folha " + Column("FOLHALIVROREG").AsString());
  } else {
    SetValues("RDataInicial", "Admissão");
    SetValues("RDataFinal", DateToStr(dismissal));
  }
  // History hands these values on with its statements, so they must be the current employee's
  // before a block is printed.
  shared_.Set("CodigoEmpresa", company_);
  shared_.Set("CodigoFuncContr", contract_);
  shared_.Set("pCodigoConselho", Column("CodigoConselho").AsInteger());
  shared_.Set("TipoGRCS", type_list_);
  RepPrintSection(kEmployeeHeader);
}

// The order of the tests is the order of the blocks on paper, whatever order the choice lists them
// in.
void TrptWorkBookletNotes::PrintBlocks() {
  // Worked out once, since it decides three blocks: salaries, schedules and the weekly schedule.
  const bool teacher = teacher_variant_ && EhProfessor();
  if (BlocoSelecionado(kSalaries)) teacher ? PrintTeacherSalaries() : PrintSalaries();
  if (BlocoSelecionado(kLeaves)) {
    PrintHistory(kLeaves, "Afastamento16", "afDataAfast", "Afastamentos", kLeaveTitle, kLeaveLine,
                 [this](const TDataSet& row) {
                   SetValues("C1", DateText(row["afDataAfast"]));
                   SetValues("C2", DateText(row["afDataTermino"]));
                   SetValues("C3", row["afCodigoSit"].AsString());
                   SetValues("C4", row["sitDescrSit"].AsString());
                 });
  }
  if (BlocoSelecionado(kVacations)) PrintVacations();
  if (BlocoSelecionado(kUnionContributions)) PrintUnionContributions();
  if (BlocoSelecionado(kJobs)) {
    PrintHistory(kJobs, "FuncCargo06", "fcDataInicial", "Cargos", kJobTitle, kJobLine, [this](const TDataSet& row) {
      SetValues("C1", DateText(row["fcDataInicial"]));
      SetValues("C2", row["fcCodigoCargo"].AsString());
      SetValues("C3", row["carDescrCargo"].AsString());
      SetValues("C4", row["fcCodigoMotivo"].AsString());
      SetValues("C5", row["motDescrMotivo"].AsString());
      SetValues("C6", row["carCBO"].AsString());
    });
  }
  if (BlocoSelecionado(kSchedules)) {
    // The notes sheet gives a teacher's loads in the place of the schedules only when the weekly schedule is chosen.
    if (!teacher) {
      PrintSchedules();
    } else if (Update() || BlocoSelecionado(kWeeklySchedule)) {
      PrintTeacherLoads();
    }
  }
  if (BlocoSelecionado(kWorkplaces)) {
    PrintHistory(kWorkplaces, "FuncLocal07", "flDataTransf", "Locais/Filiais", kWorkplaceTitle, kWorkplaceLine,
                 [this](const TDataSet& row) {
                   SetValues("C1", DateText(row["flDataTransf"]));
                   SetValues("C2", row["flCodigoEstab"].AsString());
                   SetValues("C3", row["esNomeFantasia"].AsString());
                   SetValues("C4", row["flClassifOrgan"].AsString());
                   SetValues("C5", row["organDescrOrgan"].AsString());
                   SetValues("C6", row["esInscrFederal"].AsString());
                 });
  }
  if (BlocoSelecionado(kStabilityPeriods)) PrintStabilityPeriods();
  if (BlocoSelecionado(kNotes)) {
    PrintHistory(kNotes, "FuncAnotacao02", "faDataAnot", "Anotações", kNoteTitle, kNoteLine,
                 [this](const TDataSet& row) {
                   SetValues("C1", DateText(row["faDataAnot"]));
                   SetValues("C2", row["faCodigoAnot"].AsString());
                   SetValues("C3", row["anotDescrAnot"].AsString());
                 });
  }
  // Held to the notes sheet because its sections 27 and 28 are the sheet end and the empty block
  // on the update sheet.
  if (!Update() && BlocoSelecionado(kWeeklySchedule) && !teacher) PrintWeeklySchedule();
  if (BlocoSelecionado(kTermination)) {
    // The update sheet gives the termination when the issue date is past the dismissal (always, while employed).
    if (!Update() || Param("pDataEmissao").GetAsDate() > Column("DataDem").AsDateTime()) PrintTermination();
  }
}

// The block number is also the slot number, so each block keeps a data set of its own from one
// employee to the next. The reference returned is to that slot, already narrowed to the current
// employee.
TDataSet& TrptWorkBookletNotes::History(int block, std::string_view statement, std::string_view date_column,
                                        bool ranged) {
  TDataSet& rows = ContractRange(slots_.at(static_cast<std::size_t>(block)), statement, selection_, company_, contract_,
                                 shared_, date_column);
  // The third key is the date column, so this range leaves the rows dated within the period.
  // Callers that pass false have no date column or test the dates themselves.
  if (Update() && ranged) rows.SetRange({company_, contract_, period_start_}, {company_, contract_, period_end_});
  return rows;
}

template <class Fill>
void TrptWorkBookletNotes::PrintHistory(int block, std::string_view statement, std::string_view date_column,
                                        const char* title, int title_section, int line_section, Fill fill) {
  // The title waits until there is a row. Without one, the update sheet prints the block's name in
  // the empty-block section and the notes sheet prints nothing.
  TDataSet& rows = History(block, statement, date_column);
  if (rows.IsEmpty()) {
    if (Update()) ImprimirBlocoVazio(title);
    return;
  }
  RepPrintSection(title_section);
  for (auto& row : rows.Rows()) {
    // The columns must be filled before the section prints, as the section shows what they hold at
    // that moment.
    fill(row);
    RepPrintSection(line_section);
  }
}

void TrptWorkBookletNotes::PrintSalaries() {
  PrintHistory(kSalaries, "FuncSalario05", "fsDataInicial", "Salários", kSalaryTitle, kSalaryLine,
               [this](const TDataSet& row) {
                 SetValues("C1", DateText(row["fsDataInicial"]));
                 SetValues("C2", nFormatStr(kAmountMask, row["fsValorSal"].Value()));
                 SetValues("C3", FormatFloat(kRaiseFormat, row["fsPercAumento"].AsFloat()));
                 SetValues("C4", TipoSalario(row["fsTipoSalario"].AsInteger()));
                 SetValues("C5", row["fsCodigoMotivo"].AsString());
                 SetValues("C6", row["motDescrMotivo"].AsString());
                 SetValues("C7", row["fsCodigoEstrutSal"].AsString());
                 SetValues("C8", row["fsCodigoTabSal"].AsString());
                 SetValues("C9", DateText(row["fsDataEfeito"]));
               });
}

// A teacher's lesson rates, on either sheet over the whole history.
void TrptWorkBookletNotes::PrintTeacherSalaries() {
  // Asks the engine about the title section before printing it, and ends the page first when the
  // answer is no.
  if (!EngineCanPrintSection({{kTeacherRateTitle, 1}})) SetCSLIsPageEnd(true);
  RepPrintSection(kTeacherRateTitle);
  // Narrows the list to the current employee, who has one row at most since the statement groups
  // by company and contract. The inner range then does the same for the rates.
  teachers_.SetRange({company_, contract_});
  for (auto& teacher : teachers_.Rows()) {
    teacher_rates_.SetRange({teacher["CodigoEmpresa"].Value(), teacher["CodigoFuncContr"].Value()});
    for (auto& rate : teacher_rates_.Rows()) {
      SetValues("C1", Formatted(rate["DataInicial"]));
      SetValues("C2", rate["DescrProfTipoAula"].AsString());
      SetValues("C3", FormatFloat(kRateFormat, rate["ValorAula"].AsFloat()));
      SetValues("C5", IntToStr(rate["CodigoMotivo"].AsInteger()));
      SetValues("C6", rate["DescrMotivo"].AsString());
      SetValues("C9", DateText(rate["DataEfeito"]));
      RepPrintSection(kTeacherRateLine);
    }
    teacher_rates_.CancelRange();
  }
  // The range must go, so that EhProfessor can look for the next employee in the whole list.
  teachers_.CancelRange();
}

void TrptWorkBookletNotes::PrintVacations() {
  // Loaded when the block is first printed, for the whole selection; later employees only move the
  // range.
  if (!vacations_.Active()) vacations_ = ListarFeriasContratos(selection_.companies, selection_.contracts);
  vacations_.SetRange({company_, contract_});
  if (vacations_.IsEmpty()) {
    if (Update()) ImprimirBlocoVazio("Férias");
    return;
  }
  RepPrintSection(kVacationTitle);
  for (auto& row : vacations_.Rows()) {
    if (Update()) {
      // An accrual period without a vacation has no day in the period, even in one without a start; a period
      // settled on termination prints whatever its dates.
      const TField first_day = row["DataInicialFerias"];
      const TField last_day = row["DataFinalFerias"];
      const TDateTime first = first_day.AsDateTime();
      const TDateTime last = last_day.AsDateTime();
      // Shown when the first or the last day falls in the period, or when the vacation spans it.
      // For a period of 01/03 to 31/03, 20/02 to 10/03 passes by its last day and 20/02 to 10/04
      // by spanning; 05/04 to 20/04 is left out.
      const bool shown = (!first_day.IsNull() && DateInRange(first, period_start_, period_end_)) ||
                         (!last_day.IsNull() && DateInRange(last, period_start_, period_end_)) ||
                         (first < period_start_ && last > period_end_) || row["SitPeriodo"].AsInteger() == kSettled;
      if (!shown) continue;
    }
    SetValues("C1", Formatted(row["DataInicial"]));
    SetValues("C2", Formatted(row["DataFinal"]));
    SetValues("C3", Formatted(row["DataInicialFerias"]));
    SetValues("C4", Formatted(row["DataFinalFerias"]));
    SetValues("C5", row["DiasFerias"].AsString());
    SetValues("C6", row["DiasAbono"].AsString());
    SetValues("C7", row["TipoFerias"].AsString());
    RepPrintSection(kVacationLine);
  }
}

void TrptWorkBookletNotes::PrintStabilityPeriods() {
  // Not ranged, because the range goes by the first day and would lose a stability that began
  // before the period and reaches into it. The loop tests both days instead.
  TDataSet& rows = History(kStabilityPeriods, "FuncEstabil05", "feDataInicial", /*ranged=*/false);
  if (rows.IsEmpty()) {
    if (Update()) ImprimirBlocoVazio("Estabilidade");
    return;
  }
  RepPrintSection(kStabilityTitle);
  for (auto& row : rows.Rows()) {
    if (Update()) {
      const TDateTime first = row["feDataInicial"].AsDateTime();
      const TDateTime last = row["feDataFinal"].AsDateTime();
      const bool shown = DateInRange(first, period_start_, period_end_) ||
                         DateInRange(last, period_start_, period_end_) || (first < period_start_ && last > period_end_);
      if (!shown) continue;
    }
    SetValues("C1", DateText(row["feDataInicial"]));
    SetValues("C2", row["feDataFinal"].AsString());
    SetValues("C3", row["feCodigoEstabil"].AsString());
    SetValues("C4", row["estDescrEstabil"].AsString());
    RepPrintSection(kStabilityLine);
  }
}

void TrptWorkBookletNotes::PrintSchedules() {
  TDataSet& rows = History(kSchedules, "FuncEscala06", "feDataInicial");
  // These five texts are the headings that the title section shows; the rows then overwrite the
  // same columns. For an empty block, ImprimirBlocoVazio replaces C1 with the block's name.
  SetValues("C1", "Inicial");
  SetValues("C2", "Escala");
  SetValues("C3", "Descrição");
  SetValues("C4", "Carga Hor. Mensal");
  SetValues("C5", "Carga Hor. Diária");
  if (Update() && rows.IsEmpty()) {
    ImprimirBlocoVazio("Escalas");
    return;
  }
  RepPrintSection(kScheduleTitle);
  for (auto& row : rows.Rows()) {
    SetValues("C1", DateText(row["feDataInicial"]));
    SetValues("C2", row["feCodigoEscala"].AsString());
    SetValues("C3", row["esDescrEscala"].AsString());
    SetValues("C4", FormatTime(row["esCargaHorMensal"].AsFloat(), "0", "000"));
    SetValues("C5", FormatTime(row["esCargaHorDiaria"].AsFloat(), "0", "000"));
    RepPrintSection(kScheduleLine);
  }
}

void TrptWorkBookletNotes::PrintTeacherLoads() {
  if (!EngineCanPrintSection({{kTeacherLoadTitle, 1}})) SetCSLIsPageEnd(true);
  RepPrintSection(kTeacherLoadTitle);
  teachers_.SetRange({company_, contract_});
  for (auto& teacher : teachers_.Rows()) {
    teacher_loads_.SetRange({teacher["CodigoEmpresa"].Value(), teacher["CodigoFuncContr"].Value()});
    for (auto& load : teacher_loads_.Rows()) {
      SetValues("C1", Formatted(load["DataInicial"]));
      SetValues("C2", load["DescrProfTipoAula"].AsString());
      // The amount is the day and night hours already added up in the statement.
      SetValues("C3", ConverteMinutoEmHoraStr(load["QtdeHoraDiaria"].AsFloat(), "%hh:%mm") + " por Semana");
      // Emptied because C4 can still hold the text of an earlier block, such as a salary's type.
      SetValues("C4", "");
      RepPrintSection(kTeacherLoadLine);
    }
    teacher_loads_.CancelRange();
  }
  teachers_.CancelRange();
}

void TrptWorkBookletNotes::PrintWeeklySchedule() {
  // Takes neither a date column nor a range: all the rows of the employee's week are listed.
  TDataSet& rows = History(kWeeklySchedule, "FuncEscala07", "", /*ranged=*/false);
  if (!rows.IsEmpty()) RepPrintSection(kWeeklyTitle);
  // DayOfWeek gives 1 to 7, so 0 differs from any day and the first row is sure to show its name.
  int last_day = 0;
  for (auto& row : rows.Rows()) {
    const int day = DayOfWeek(row["edData"].AsDateTime());
    // A day's name stands on its first line only. Two Monday rows, for morning and afternoon,
    // print "Segunda-Feira" and then a blank, provided that rows of one day follow each other.
    if (day == last_day) {
      SetValues("C1", "");
    } else {
      SetValues("C1", NomeDiaSemana(day));
      last_day = day;
    }
    const int kind = row["horTipoHorario"].AsInteger();
    if (kind == kWorkingDay) {
      SetValues("C2", FormatTime(row["hdHoraEntrada"].AsFloat(), "0", "00"));
      SetValues("C3", FormatTime(row["hdHoraSaida"].AsFloat(), "0", "00"));
      SetValues("C4", FormatTime(row["hdNumeroHoras"].AsFloat(), "0", "00"));
    } else {
      // A day without work is named, and one of no known kind left blank.
      const std::string name = DiaSemTrabalho(kind);
      // All three columns are written in this branch too, otherwise the hours of the working day
      // before would show again.
      SetValues("C2", name);
      SetValues("C3", name.empty() ? "" : " ");
      SetValues("C4", name.empty() ? "" : " ");
    }
    RepPrintSection(kWeeklyLine);
  }
}

void TrptWorkBookletNotes::PrintTermination() {
  // No range here: PrintBlocks has already decided by the issue date whether the update sheet
  // gives the termination.
  TDataSet& rows = History(kTermination, "Rescisao14", "", /*ranged=*/false);
  if (rows.IsEmpty()) {
    if (Update()) ImprimirBlocoVazio("Rescisão");
    return;
  }
  RepPrintSection(kTerminationTitle);
  for (auto& row : rows.Rows()) {
    const std::string cause = row["CODIGOCAUSA"].AsString();
    // Code 32 prints "Dispensa" in place of the cause's own description; the cause's code stands
    // before either.
    const bool dismissal = SameText(Trim(row["TIPOAFASTCAGED"].AsString()), "32");
    SetValues("C1", cause + (dismissal ? " - Dispensa" : " - " + row["DESCRCAUSA"].AsString()));
    const int notice = row["AVISOPREVIO"].AsInteger();
    SetValues("C2", DescricaoAvisoPrevio(notice));
    SetValues("C3", row["DATAAVPREVIO"].AsString());
    SetValues("C4", row["DIASAVISOTRAB"].AsString());
    const int paid_back = row["DIASAVREAV"].AsInteger();
    // Days in DIASAVREAV take the place of those in DIASAVINDEN when there are any, though the end
    // date below counts both.
    SetValues("C5", paid_back > 0 ? row["DIASAVREAV"].AsString() : row["DIASAVINDEN"].AsString());
    // Emptied first, so that a notice without an end does not show the date left by an earlier row
    // or block.
    SetValues("C6", "");
    // Without its date a notice has no end to show.
    if (notice != kNoticeAbsence && !row["DATAAVPREVIO"].IsNull()) {
      // The kinds of days are added up, less one when the count begins on the notice date itself.
      // For a notice of 01/03 with 30 days in all, INICIOCONTAGEM "1" adds 29 and gives 30/03; any
      // other value adds 30 and gives 31/03.
      const int days = row["DIASAVINDEN"].AsInteger() + paid_back + row["DIASAVISOTRAB"].AsInteger() -
                       (row["INICIOCONTAGEM"].AsString() == "1" ? 1 : 0);
      SetValues("C6", DateToStr(IncDay(row["DATAAVPREVIO"].AsDateTime(), days)));
    }
    RepPrintSection(kTerminationLine);
  }
}
