/*
 * Prints the averages behind a vacation or payroll calculation, with a column for each month. Run
 * sorts the main rows and walks them; for each new employee or vacation, PrintAveragesOfRow runs
 * the averages query and prints its results event by event. Within an event, each option passes
 * through TakeItem and then PrintMonthBlocks, whose sums feed the event's totals and summary.
 * These steps share members such as item_, detail_ and value_average_, so a print method relies on
 * an earlier one having set them. After a forced page break the running header is built again.
 */
#include "reports/vacation-simulation/averages/averages_listing.h"

#include "host/payrollcalclib/averages.h"
#include "reports/common/row_order.h"

namespace {

// Sections of averages-listing.toml.
constexpr int kEmployeeHeader = 8;
// Used for the lines of a block as well as for the event's totals, so its cells and styles have to
// be cleared in between.
constexpr int kMonthLine = 9;
constexpr int kBlockHeader = 10;
constexpr int kAfterEmployeeHeader = 11;
constexpr int kTextLine = 12;
constexpr int kEventTitle = 13;
constexpr int kEmployeeSeparator = 14;
constexpr int kSpacer = 15;
constexpr int kSummary = 16;

// Break levels: the company, the establishment, then the units.
constexpr int kCompanyLevel = 3;
constexpr int kEstablishmentLevel = 4;
constexpr int kFirstUnitLevel = 5;

// A line has cells C0 to C14: C0 is its caption, C1 to C13 the months and C14 the total.
constexpr int kMonthColumns = 13;
constexpr int kTotalColumn = kMonthColumns + 1;
constexpr int kDescriptionLength = 10;

// pDetalharEventosProfessores.
enum class ClassTypeDetail { kNone = 0, kEventThenClassType = 1, kClassTypeThenEvent = 2 };

constexpr int kByName = 1;
// Salary types whose ValorSal is not the month's: a lesson's and an hour's are the hour's value, a day's a thirtieth.
constexpr int kSalaryByLesson = 3;
constexpr int kSalaryByDay = 4;
constexpr int kSalaryByHour = 5;
constexpr double kDaysOfMonth = 30;
constexpr int kTeacherByLesson = 2;

constexpr char kAmount[] = "#,##0.00";
constexpr char kUsedOptionsCaption[] = "Opções de Média Utilizadas para Cálculo";
constexpr char kDiscardedOptionsCaption[] = "Opções de Média Descartadas do cálculo";
// The character grid has no italics, so the months that an option did not use stand in parentheses.
constexpr char kUnusedMonthsNote[] = "Obs: Colunas de média entre parênteses são de competências não utilizadas.";

// Both joins are outer, so CODIGOEVENTO comes back null when an exception lists no event, or one
// whose procedure is not in the list. HasUnionException gives such a row a meaning of its own.
constexpr char kUnionExceptions[] =
    "SELECT SM.CODIGOSIND , E.CODIGOEVENTO FROM SINDEXCECAOMEDIA SM  LEFT JOIN SINDEXCECAOMEDIAEVENTO SE  ON "
    "SE.CODIGOSIND = SM.CODIGOSIND  AND SE.SEQEXCECAOMEDIA = SM.SEQEXCECAOMEDIA  LEFT JOIN EVENTO E  ON E.CODIGOEVENTO "
    "= SE.CODIGOEVENTO  AND E.CODIGOPROCED IN(89, 23, 24, 48, 49, 25, 26, 92) ORDER BY 1, 2";
constexpr char kClassTypes[] =
    "select CodigoEmpresa, CodigoProfTipoAula, DescrProfTipoAula  from PROFTIPOAULA  where CodigoEmpresa = "
    ":CodigoEmpresa ";

// What one option adds up over the months that it used.
struct OptionTotals {
  // Kept so that PrintSummary can count the different divisors among the options.
  int divisor = 0;
  double original = 0;
  double corrected = 0;
};

// What the options of an average event add up to, hours apart from amounts.
struct GrandTotals {
  // Tells whether a block was printed for this kind of average; with both kinds present, the event
  // gets two totals.
  bool any = false;
  double original = 0;
  double corrected = 0;
};

// One month column of a block.
struct MonthCell {
  std::string caption;
  std::string original;
  std::string corrected;
  std::string factor;
  // Such a month is shown for information and stays out of the totals.
  bool unused = false;
};

// A break level: its caption, and the code and description of the current row.
struct Level {
  // The code is what Changed compares with the next row; the description only goes into the
  // header.
  std::string caption;
  std::string code;
  std::string description;
};

// Built for a single listing and dropped after it. It keeps a reference to the report, which has
// to outlive it.
class Listing {
 public:
  Listing(const TkolBaseDll& report, AveragesKind kind) : report_(report), kind_(kind) {}

  void Print() {
    try {
      Run();
    } catch (const EAbort&) {
      // An abort goes on to the caller without a message. Other errors end here and are listed
      // behind the stage, for example "2.1: " and the error's text, so stage_ has to be set before
      // the step it names.
      throw;
    } catch (const std::exception& error) {
      TnAviso messages;
      messages.AddTituloMensagem(Vacation() ? "Erros" : "Erro", TMsgKind::kError);
      messages.AddErro(stage_ + ": " + error.what());
      messages.Listar();
    }
  }

 private:
  bool Vacation() const { return kind_ == AveragesKind::kVacation; }
  TDataSet& Rows() const { return report_.DataSet(); }
  TField Column(std::string_view name) const { return Rows()[name]; }
  int Option(std::string_view name, int fallback) const { return StrToIntDef(report_.RepParam(name), fallback); }

  // --- Set-up and the walk through the vacations or employees.

  void Run() {
    printed_any_block_ = false;
    if (Rows().IsEmpty()) return;
    hour_format_ = ExternalVar("gHoraCent");
    ReadOptions();
    // Every column that the listing needs is asked for once here, so that a query without one fails at once.
    for (const char* name :
         {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "CodigoFuncContr", "NomeFunc", "NomeEmpresa", "NomeEstab",
          "DescrOrgan", "CodigoSind", "CargaHorMensal", "TipoSalario", "ValorSal", "FormaCalculo"}) {
      Column(name);
    }
    // Prepared once; RefreshSQL runs them again with new parameters for an event or unit.
    event_description_ = PrepareSQL("Evento10");
    unit_description_ = PrepareSQL("CalculoEvento19");
    // The payroll listing reads the union's exceptions first; the vacation listing once its rows are sorted.
    if (!Vacation()) OpenUnionExceptions();
    stage_ = "2";
    // The sort needs the break depths that ReadOptions worked out. It yields bookmarks in print
    // order, so the rows are visited through GoToNextRow and not through the dataset's own Next.
    order_ = SortRows(Rows(), SortOrder());
    next_row_ = 0;
    // The first row has to be current before SetLevelText and BuildRunningHeader read its columns.
    const bool has_row = GoToNextRow();
    if (Vacation()) OpenUnionExceptions();
    SetUpLevels();
    for (int level = kCompanyLevel; level <= depth_; ++level) SetLevelText(level);
    broken_at_ = kCompanyLevel;
    report_.SetPageNo(0);
    // The page number has just been reset for the first company; noting it here keeps
    // BuildRunningHeader from doing so again.
    numbered_company_ = Column("CodigoEmpresa").AsString();
    BuildRunningHeader();
    Walk(has_row);
    if (printed_any_block_) {
      ClearLine();
      report_.SetValues("C0", kUnusedMonthsNote);
      // The note is left out when it no longer fits, rather than starting a page of its own.
      if (report_.EngineCanPrintSection(kTextLine)) report_.RepPrintSection(kTextLine);
    }
  }

  void ReadOptions() {
    // The values 1, 2 and 3 become levels 3, 4 and 5: company, establishment, first unit.
    depth_ = Option("pQuebra", 1) + 2;
    unit_depth_ = Option("pNivelOrg", 0);
    // Capped before the unit levels are added below: with pQuebra 3 and pQuebraPagina 3 it stays
    // at 5, even if depth_ then grows to 7.
    page_depth_ = std::min(Option("pQuebraPagina", 1) + 2, depth_);
    // The first unit level is already part of depth_, so pNivelOrg 3 adds two more and the depth
    // goes from 5 to 7.
    extra_unit_levels_ = depth_ >= kFirstUnitLevel && unit_depth_ >= 1 ? unit_depth_ - 1 : 0;
    depth_ += extra_unit_levels_;
    by_name_ = Option("pOrdenar", 0) == kByName || (Vacation() && Option("poStep_1", 0) == kByName);
    page_per_employee_ = Option("pQuebraFunc", 1) == 1;
    show_discarded_ = Option("pMediasNaoUtilizadas", 1) == 1;
  }

  // The break columns come first and run from the outside in, so that a group's rows are adjacent
  // and its level breaks once. Ending on the contract, and for vacations on the dates, brings the
  // rows of one vacation together, as Walk expects.
  RowOrder SortOrder() const {
    RowOrder order{"CodigoEmpresa"};
    if (!Vacation()) order.emplace_back("CodigoPerCalculo");
    if (depth_ >= kEstablishmentLevel) order.emplace_back("CodigoEstab");
    if (depth_ >= kFirstUnitLevel) order.push_back(ByUnit(unit_depth_));
    if (by_name_) order.push_back(ByName("NomeFunc"));
    order.emplace_back("CodigoFuncContr");
    if (Vacation()) order.insert(order.end(), {"DataInicial", "DataInicialFerias", "CodigoEvento"});
    return order;
  }

  bool GoToNextRow() {
    if (next_row_ >= order_.size()) return false;
    Rows().GotoBookmark(order_[next_row_++]);
    return true;
  }

  void OpenUnionExceptions() {
    union_exceptions_ = ExecutarSQL(kUnionExceptions);
    union_exceptions_.SetIndexFieldNames("CODIGOSIND;CODIGOEVENTO");
  }

  void SetUpLevels() {
    // Indexed by level number, so entries 0 to 2 stay unused. With pQuebra 0 the depth is 2, and
    // no break level exists.
    levels_.assign(std::max(depth_ + 1, kCompanyLevel), Level{});
    stage_ = "2.1";
    // BuildRunningHeader cuts the first nine characters, "Total da " or "Total do ", so a new
    // caption needs a lead of the same length.
    if (depth_ >= kCompanyLevel) levels_[kCompanyLevel].caption = "Total da Empresa: ";
    if (depth_ >= kEstablishmentLevel) levels_[kEstablishmentLevel].caption = "Total da Filial: ";
    stage_ = "2.2";
    for (int level = kFirstUnitLevel; level <= depth_; ++level) {
      levels_[level].caption = unit_depth_ != 0           ? Format("Total do Organograma[%d]: ", level - 4)
                               : level == kFirstUnitLevel ? "Total do Organograma: "
                                                          : "";
    }
    stage_ = "2.3";
  }

  void Walk(bool has_row) {
    int last_company = 0;
    int last_contract = 0;
    TDateTime last_end;
    const auto total = static_cast<std::int64_t>(order_.size());
    std::int64_t done = 1;
    averages_query_ = std::make_unique<TpyxOConsultaMedia>();
    while (has_row) {
      const int company = Column("CodigoEmpresa").AsInteger();
      const int contract = Column("CodigoFuncContr").AsInteger();
      const TDateTime end = Vacation() ? Column("DataFinalFerias").AsDateTime() : TDateTime();
      // The rows of one vacation are adjacent and print once. In a payroll listing `end` keeps its
      // initial value, so company and contract alone decide.
      if (company != last_company || contract != last_contract || end != last_end) {
        last_company = company;
        last_contract = contract;
        last_end = end;
        PrintAveragesOfRow();
      }
      has_row = GoToNextRow();
      ++done;
      // A true result ends the walk early; Run still goes on to its closing note.
      if (report_.RepShowProgress(done, total)) break;
      if (!Vacation()) stage_ = "4";
      DetectBreaks(has_row);
      if (!Vacation()) stage_ = "5";
    }
  }

  // The levels that the next row changes, outermost last; a new page where they ask for one.
  void DetectBreaks(bool has_row) {
    // Goes from the innermost level outwards, because SetLevelText overwrites the code that
    // Changed compares: updating the company first would hide its change from the levels below.
    // With depth 5 and a new establishment, levels 5 and 4 change, level 3 does not, and
    // broken_at_ ends at 4. Without a change it stays at 6.
    broken_at_ = depth_ + 1;
    for (int level = depth_; level >= kCompanyLevel; --level) {
      if (has_row && !Changed(level)) break;
      if (has_row) SetLevelText(level);
      broken_at_ = level;
      BuildRunningHeader();
    }
    if (!has_row) return;
    // A lower number is an outer level. With page_depth_ 4, a new company (3) or establishment (4)
    // starts a page, but a new unit (5) does not.
    if (Vacation() && page_depth_ >= broken_at_) report_.SetCSLIsPageEnd();
    BuildRunningHeader();
  }

  std::string LevelCode(int level) const {
    if (level == kCompanyLevel) return Column("CodigoEmpresa").AsString();
    if (level == kEstablishmentLevel) return Column("CodigoEstab").AsString();
    const std::string unit = Column("ClassifOrgan").AsString();
    // Level 5 asks PontoIdenta for depth 1 and level 6 for depth 2; without pNivelOrg the whole
    // classification is compared.
    return unit_depth_ != 0 ? PontoIdenta(unit, level - 4) : unit;
  }

  bool Changed(int level) const {
    // The outer levels count too, since an inner code may recur: establishment 1 of company 1
    // followed by establishment 1 of company 2 is a change.
    for (int outer = level; outer >= kCompanyLevel; --outer) {
      if (!SameText(levels_[outer].code, LevelCode(outer))) return true;
    }
    return false;
  }

  void SetLevelText(int level) {
    Level& current = levels_[level];
    current.code = LevelCode(level);
    if (level == kCompanyLevel) {
      current.description = Column("NomeEmpresa").AsString();
    } else if (level == kEstablishmentLevel) {
      current.description = Column("NomeEstab").AsString();
    } else {
      // Looked up by the code that LevelCode worked out, within the row's company and
      // establishment. A unit that is not found gets an empty description.
      RefreshSQL(unit_description_, TParams{{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                                            {"pCodigoEstab", Column("CodigoEstab").AsInteger()},
                                            {"pClassifOrgan", current.code}});
      current.description = unit_description_.IsEmpty() ? "" : unit_description_["DescrOrgan"].AsString();
    }
  }

  // RQUEBRA: a line for each level below the company, indented by its depth.
  void BuildRunningHeader() {
    if (Vacation() && broken_at_ == kCompanyLevel && depth_ >= kCompanyLevel) {
      // Each company numbers its pages from 1, once, when its first row comes.
      const std::string company = Column("CodigoEmpresa").AsString();
      if (company != numbered_company_) {
        numbered_company_ = company;
        report_.SetPageNo(0);
      }
    }
    std::string header;
    // Level 4 is indented by three blanks and level 5 by six, so establishment 2 named Centro
    // reads "   Filial: 2 - Centro".
    for (int level = kEstablishmentLevel; level <= depth_; ++level) {
      const Level& current = levels_[level];
      if (!header.empty()) header += "\n";
      // The caption without its "Total da ": "Filial: ", "Organograma[1]: ".
      header += StringOfChar(' ', 3 * (level - kCompanyLevel)) + Copy(current.caption, 10) + current.code + " - " +
                current.description;
    }
    report_.SetValues("RQUEBRA", header);
  }

  // --- One vacation or employee.

  void PrintAveragesOfRow() {
    TpyxOConsultaMedia& query = *averages_query_;
    // item_ points into these results, so after this it has to be set again before it is read;
    // PrintAverageEvent does that ahead of its first title.
    results_.reset();
    if (Vacation()) {
      const TDateTime start = Column("DataInicialFerias").AsDateTime();
      // The query object is reused from row to row, so both branches set the same fields and
      // nothing stays over from the row before. A vacation passes period 0 and the first day of
      // its starting month: a start on 18 March gives 1 March.
      query.CodigoPerCalculo = 0;
      query.TipoCalculo = 50;
      query.Competencia = StartOfTheMonth(start);
      query.DataInicial = start;
      query.DataFinal = Column("DataFinalFerias").AsDateTime();
      query.DataPgto = Column("DataPgto").AsDateTime();
      query.DataPgtoDireito = Column("DataPgto").AsDateTime();
    } else {
      query.CodigoPerCalculo = Column("CodigoPerCalculo").AsInteger();
      query.TipoCalculo = static_cast<std::uint8_t>(Column("CodigoTipoCalc").AsInteger());
      query.Competencia = Column("Compet").AsDateTime();
      query.DataInicial = Column("DataInicialFolha").AsDateTime();
      query.DataFinal = Column("DataFinalFolha").AsDateTime();
      query.DataPgto = Column("DataPgto").AsDateTime();
      query.DataPgtoDireito = Column("Datapgtodiret").AsDateTime();
    }
    query.Empresas = Column("CodigoEmpresa").AsString();
    query.Funcionarios = Column("CodigoFuncContr").AsString();
    query.Executar();
    results_ = query.TakeResultados();
    CarregarSQL(class_types_, kClassTypes, {Column("CodigoEmpresa").AsInteger()});
    detail_ = static_cast<ClassTypeDetail>(Option("pDetalharEventosProfessores", 1));
    // Only a teacher's averages are split by lesson type, and only where the query gave them so.
    if (Column("FormaCalculo").AsInteger() != kTeacherByLesson || !AnyByClassType()) detail_ = ClassTypeDetail::kNone;
    if (detail_ == ClassTypeDetail::kClassTypeThenEvent) {
      // PrintClassTypeTitle reads class_types_ directly, so it relies on this loop having the
      // matching row current.
      for (auto& type : class_types_.Rows()) {
        printed_class_type_title_ = false;
        PrintAverageEvents(type["CodigoProfTipoAula"].AsInteger());
      }
    } else {
      PrintAverageEvents(0);
    }
  }

  bool AnyByClassType() const {
    for (const auto& [key, list] : *results_) {
      for (const auto& item : *list) {
        if (item->CodigoProfTipoAula > 0) return true;
      }
    }
    return false;
  }

  // The results are keyed by a hash, so the key is rebuilt here from the row's company and
  // contract and the event. The result is null when the query gave nothing for that event.
  const TListaMediaCalculo* ListOf(int event) const {
    TKeyMediaComparer comparer;
    comparer.SetCodigoEmpresa(Column("CodigoEmpresa").AsInteger());
    comparer.SetCodigoFuncContr(Column("CodigoFuncContr").AsInteger());
    comparer.SetCodigoEvento(event);
    const auto found = results_->find(comparer.GetHashCode(comparer.RetornaRecordChave()));
    return found == results_->end() ? nullptr : found->second.get();
  }

  // The average events of the vacation, in code order, for one class type (0: all).
  void PrintAverageEvents(int class_type) {
    // The set puts the codes in ascending order and drops repeats. The first item of a list speaks
    // for all of it, and empty lists are skipped before front() is read.
    std::set<int> events;
    for (const auto& [key, list] : *results_) {
      if (!list->empty()) events.insert(list->front()->EventoMedia);
    }
    for (const int event : events) {
      printed_event_title_ = false;
      if (detail_ == ClassTypeDetail::kEventThenClassType) {
        for (auto& type : class_types_.Rows()) {
          printed_class_type_title_ = false;
          const int code = type["CodigoProfTipoAula"].AsInteger();
          const TListaMediaCalculo* list = ListOf(event);
          if (list && std::ranges::any_of(*list, [code](const auto& item) { return item->CodigoProfTipoAula == code; }))
            PrintAverageEvent(event, code);
        }
      } else {
        PrintAverageEvent(event, class_type);
      }
    }
  }

  bool OfClassType(const TnMediaCalculo& item, int class_type) const {
    return class_type <= 0 || item.CodigoProfTipoAula == class_type;
  }

  void PrintAverageEvent(int event, int class_type) {
    const TListaMediaCalculo* list = ListOf(event);
    ResetTotals();
    if (!list || list->empty()) return;
    const auto first = std::ranges::find_if(*list, [&](const auto& item) { return OfClassType(*item, class_type); });
    if (first == list->end()) return;
    // The header and titles below derive their values from item_, and no option has been taken
    // yet, so the first matching item stands in.
    item_ = first->get();
    BuildRunningHeader();
    discarded_done_ = false;
    PrintEmployeeHeader();
    PrintTitles(class_type);

    for (const auto& option : *list) {
      // Unused options are printed by PrintDiscardedOptions, on reaching the first used one. An
      // event without a used option therefore shows no discarded ones either.
      if (!option->Utilizada) continue;
      TakeItem(*option);
      if (!discarded_done_) {
        // The discarded options pass through TakeItem and PrintMonthBlocks as well, and leave
        // their item and sums behind. Resetting and taking the option again keeps the event's
        // totals to used options.
        PrintDiscardedOptions(*list, class_type);
        discarded_done_ = true;
        ResetTotals();
        TakeItem(*option);
      }
      if (OfClassType(*option, class_type) && !option->Competencias.empty()) {
        // The first month decides for the whole option whether its figures are amounts or hours;
        // an option without months has nothing to decide by and is skipped.
        value_average_ = IsValueMonth(*option->Competencias.front());
        PrintMonthBlocks(*option);
      }
    }
    PrintGrandTotals();
    PrintSummary(*list, class_type);
  }

  static bool IsValueMonth(const TnMediaCompetencia& month) {
    return dynamic_cast<const TnMediaCompetenciaValor*>(&month) != nullptr;
  }

  // Opens a new entry in totals_, to which PrintMonthBlocks adds through back(), so this call has
  // to come before each use of that method.
  void TakeItem(const TnMediaCalculo& item) {
    item_ = &item;
    DeriveValues();
    totals_.push_back({.divisor = item.Divisor});
  }

  void ResetTotals() {
    totals_.clear();
    grand_hours_ = {};
    grand_values_ = {};
  }

  void PrintTitles(int class_type) {
    // With the event outside, its title prints once and each class type follows with its own. With
    // the class type outside, that title waits for the first event printed under it, so a type
    // without averages gets none.
    if (detail_ == ClassTypeDetail::kEventThenClassType && class_type > 0) {
      if (!printed_event_title_) PrintEventTitle();
      printed_event_title_ = true;
      PrintClassTypeTitle();
    } else if (detail_ == ClassTypeDetail::kClassTypeThenEvent) {
      if (!printed_class_type_title_) PrintClassTypeTitle();
      PrintEventTitle();
    } else {
      PrintEventTitle();
    }
  }

  // The values of the current item and row.
  void DeriveValues() {
    const TnMediaCalculo& item = *item_;
    event_value_ = detail_ == ClassTypeDetail::kClassTypeThenEvent ? item.ValorProfessor : item.ValorEventoMedia;
    factor_caption_ = Copy(item.DescrFatores, 1, kDescriptionLength);
    union_exception_ = HasUnionException(Column("CodigoSind").AsInteger(), item.EventoMedia);
    const double salary = Column("ValorSal").AsFloat();
    const double minutes = Column("CargaHorMensal").AsFloat();
    const int salary_type = Column("TipoSalario").AsInteger();
    // A commission contract's salary is its monthly fixed part, as the calculation takes it; an hourly one's and a
    // lesson's are the hour's value, and a daily one's month is thirty days.
    if (salary_type == kSalaryByHour || salary_type == kSalaryByLesson) {
      // The workload is in minutes. An hourly salary of 10 with 13200 minutes (220 hours) gives 10
      // * 13200 / 60 = 2200 a month.
      hour_value_ = salary;
      monthly_salary_ = hour_value_ * minutes / 60;
    } else {
      // A daily salary of 50 makes a month of 1500. A monthly salary of 2200 over 13200 minutes
      // gives 2200 / 13200 * 60 = 10 an hour.
      const double month = salary_type == kSalaryByDay ? salary * kDaysOfMonth : salary;
      // A contract without a workload has no hour value; its salary is the month's.
      hour_value_ = minutes == 0 ? 0 : month / minutes * 60;
      monthly_salary_ = month;
    }
    // An average of one class type shows that type's own hourly value in both places, in place of
    // the contract's salary.
    if (item.CodigoProfTipoAula > 0) {
      hour_value_ = item.ValorHora;
      monthly_salary_ = item.ValorHora;
    }
    // Rounded last, so that the monthly salary above is worked out from the unrounded rate.
    hour_value_ = RoundValor(hour_value_, 2);
  }

  bool HasUnionException(int union_code, int event) {
    // An exact pair of union and event is enough. Failing that, the first row found for the union
    // counts only when it names no event. Searching by the union alone works because it leads the
    // index.
    if (union_exceptions_.FindKey({union_code, event})) return true;
    if (!union_exceptions_.FindKey({union_code})) return false;
    return union_exceptions_["CODIGOEVENTO"].IsNull();
  }

  // --- Headers and titles.

  void PrintEmployeeHeader() {
    const int company = Column("CodigoEmpresa").AsInteger();
    const int contract = Column("CodigoFuncContr").AsInteger();
    const TDateTime day = Column(Vacation() ? "DataInicialFerias" : "Compet").AsDateTime();
    // Called for every average event, but prints only when the company, contract or day differs
    // from the header printed last.
    if (company == header_company_ && contract == header_contract_ && day == header_day_) return;
    DeriveValues();
    report_.SetValues("R1", FormatFloat(kAmount, monthly_salary_));
    report_.SetValues("R2", FormatFloat(kAmount, hour_value_));
    report_.SetValues("R3", FormatTime(Trunc(Column("CargaHorMensal").AsFloat()), hour_format_, "0") + " hs");
    // Contract 0 means that no header has been printed yet, so the first employee gets neither a
    // page break nor a separator.
    if (header_contract_ != 0) {
      if (page_per_employee_) {
        report_.SetCSLIsPageEnd();
        BuildRunningHeader();
      } else {
        report_.RepPrintSectionWithRetry(kEmployeeSeparator);
      }
    }
    report_.RepPrintSectionWithRetry(kEmployeeHeader);
    // Asks for room for the first block along with the titles, so that an employee's heading does
    // not stand alone at the foot of a page.
    if (!report_.EngineCanPrintSection(
            {{kAfterEmployeeHeader}, {kEventTitle}, {kBlockHeader}, {kSpacer}, {kMonthLine, 4}})) {
      report_.SetCSLIsPageEnd();
      BuildRunningHeader();
    }
    report_.RepPrintSectionWithRetry(kAfterEmployeeHeader);
    header_company_ = company;
    header_contract_ = contract;
    header_day_ = day;
  }

  void PrintEventTitle() {
    DeriveValues();
    ResetTotals();
    // These cells are shared: PrintMonthBlocks later puts dates in E6 and E7, and the summary uses
    // E8. They hold the title's values only until the title prints below.
    report_.SetValues("E6", IntToStr(item_->EventoMedia));
    report_.SetValues("E7", item_->DescrEventoMedia);
    report_.SetValues("E8", nFormatStr(kAmountMask, event_value_));
    const int lines = Vacation() ? 2 : 4;
    if (!report_.EngineCanPrintSection({{kEventTitle}, {kBlockHeader}, {kSpacer}, {kMonthLine, lines}})) {
      report_.SetCSLIsPageEnd();
      BuildRunningHeader();
    }
    report_.RepPrintSectionWithRetry(kEventTitle);
  }

  void PrintClassTypeTitle() {
    report_.RepPrintSection(kSpacer);
    // The same text line also carries the captions of the options and the closing note, so bold is
    // switched on for this title alone.
    if (Vacation()) report_.LabelByName("Etiqueta17").SetFontStyle({.bold = true});
    report_.SetValues("C0", "Detalhamento Tipo Aula : " + class_types_["CodigoProfTipoAula"].AsString() + "-" +
                                class_types_["DescrProfTipoAula"].AsString());
    report_.RepPrintSection(kTextLine);
    printed_class_type_title_ = true;
    if (Vacation()) report_.LabelByName("Etiqueta17").SetFontStyle({});
  }

  // --- Options and their month blocks.

  void PrintDiscardedOptions(const TListaMediaCalculo& list, int class_type) {
    if (!show_discarded_) return;
    // Groups the discarded options by base event in code order; within a base event they keep the
    // order of the list.
    std::set<int> base_events;
    for (const auto& item : list) base_events.insert(item->EventoOrigem);
    bool any = false;
    for (const int base_event : base_events) {
      for (const auto& option : list) {
        if (option->Utilizada || option->EventoOrigem != base_event || !OfClassType(*option, class_type)) continue;
        TakeItem(*option);
        if (!option->Competencias.empty()) value_average_ = IsValueMonth(*option->Competencias.front());
        if (!any) {
          report_.SetValues("C0", kDiscardedOptionsCaption);
          report_.RepPrintSection(kTextLine);
        }
        any = true;
        PrintMonthBlocks(*option);
      }
    }
    // The caption for the used options is needed only to set them apart from discarded ones, so it
    // prints only if there were any.
    if (!any) return;
    if (report_.EngineCanPrintSection(kSpacer)) report_.RepPrintSection(kSpacer);
    report_.SetValues("C0", kUsedOptionsCaption);
    report_.RepPrintSectionWithRetry(kTextLine);
  }

  // Whether an unused month of the option gets a column.
  bool ShowsUnusedMonth(const TnMediaCalculo& option) const {
    // Used and unused months together have to fit in one block: with 13 months the unused ones may
    // show, with 14 only the used ones do.
    const bool fits = option.Competencias.size() <= static_cast<std::size_t>(kMonthColumns);
    return Vacation() ? fits : fits && show_discarded_;
  }

  void PrintMonthBlocks(const TnMediaCalculo& option) {
    OptionTotals& totals = totals_.back();
    std::vector<MonthCell> cells;
    for (const auto& month : option.Competencias) {
      if (!month->Utilizada && !ShowsUnusedMonth(option)) continue;
      MonthCell& cell = cells.emplace_back();
      cell.caption = month->Periodo == 0 ? "Rescisão" : FormatDateTime("MM/YYYY", month->Competencia);
      cell.original = month->TextoOriginal(hour_format_, true);
      cell.corrected = month->TextoCorrigido(hour_format_, true);
      if (month->Fator > 0) cell.factor = FormatFloat("0.0000", month->Fator);
      cell.unused = !month->Utilizada;
      // The text of an unused month is already in its cell; only its figures are kept from the
      // sums.
      if (month->Utilizada) {
        totals.original += month->ValorOriginal;
        totals.corrected += month->ValorCorrigido;
      }
    }
    // An option whose used months add up to nothing positive prints no block and leaves the
    // event's totals alone.
    if (totals.original <= 0) return;
    report_.SetValues("E1", union_exception_ ? "Sim" : "Não");
    report_.SetValues("E3", IntToStr(option.MesesMedia));
    report_.SetValues("E4", IntToStr(option.Quantidade));
    report_.SetValues("E5", IntToStr(option.Divisor));
    report_.SetValues("E6", DateToStr(option.DataInicial));
    report_.SetValues("E7", DateToStr(option.DataFinal));
    SetBaseEventLine(option.EventoOrigem);
    // More months than a block holds go on in further blocks; the option's totals close the last.
    for (std::size_t first = 0; first < cells.size(); first += kMonthColumns) {
      // Thirty months make blocks of 13, 13 and 4, and only the third receives the totals.
      const std::size_t count = std::min<std::size_t>(kMonthColumns, cells.size() - first);
      const bool last = first + count == cells.size();
      PrintBlock(std::span(cells).subspan(first, count), last ? &totals : nullptr);
    }
    // Depends on value_average_, which the callers set from the option's first month.
    GrandTotals& grand = value_average_ ? grand_values_ : grand_hours_;
    grand.original += totals.original;
    grand.corrected += totals.corrected;
    grand.any = true;
    printed_any_block_ = true;
  }

  void SetBaseEventLine(int base_event) {
    // Base event 45 is written as "0045 - " and its description; an event that is not found leaves
    // R2 blank.
    RefreshSQL(event_description_, {base_event});
    report_.SetValues("R2", event_description_.IsEmpty()
                                ? ""
                                : FormatFloat("0000", base_event) + " - " + event_description_.Fields(0).AsString());
  }

  void PrintBlock(std::span<const MonthCell> cells, const OptionTotals* totals) {
    // Asks for the heading and all four lines at once, so that a block is not split between pages.
    if (!report_.EngineCanPrintSection({{kBlockHeader}, {kSpacer}, {kMonthLine, 4}})) {
      if (Vacation()) {
        report_.SetCSLIsPageEnd();
        BuildRunningHeader();
      } else {
        report_.RepPrintSectionWithRetry(kSpacer);
        report_.SetCSLIsPageEnd();
        BuildRunningHeader();
        report_.RepPrintSectionWithRetry(kSpacer);
      }
    }
    // Cell texts and label styles last from one print to the next, so what an earlier line left
    // has to go first.
    ClearLine();
    report_.RepPrintSectionWithRetry(kBlockHeader);

    for (int column = 0; column <= kTotalColumn; ++column) SetStyle(column, {.bold = true});
    FillColumns(cells, &MonthCell::caption);
    report_.SetValues("C0", "Referencia");
    if (totals) report_.SetValues(Cell(kTotalColumn), "Total");
    report_.RepPrintSectionWithRetry(kMonthLine);

    ClearLine();
    FillColumns(cells, &MonthCell::original);
    report_.SetValues("C0", "Original");
    if (totals) report_.SetValues(Cell(kTotalColumn), TotalText(totals->original));
    report_.RepPrintSectionWithRetry(kMonthLine);

    // Only amounts have a factor line, and it is skipped when no month has a factor. The line is
    // not cleared beforehand, so the total cell is blanked by hand, while the italics still fit
    // because the months are the same.
    if (value_average_) {
      FillColumns(cells, &MonthCell::factor);
      report_.SetValues("C0", factor_caption_);
      report_.SetValues(Cell(kTotalColumn), "");
      if (std::ranges::any_of(cells, [](const MonthCell& cell) { return !cell.factor.empty(); }))
        report_.RepPrintSectionWithRetry(kMonthLine);
    }

    ClearLine();
    FillColumns(cells, &MonthCell::corrected);
    report_.SetValues("C0", "Corr %");
    if (totals) report_.SetValues(Cell(kTotalColumn), TotalText(totals->corrected));
    report_.RepPrintSectionWithRetry(kMonthLine);
  }

  // `row` selects which text of the cells to print, so one method serves every line of the block.
  // Columns beyond the last month are blanked.
  void FillColumns(std::span<const MonthCell> cells, std::string MonthCell::*row) {
    for (int column = 1; column <= kMonthColumns; ++column) {
      const auto index = static_cast<std::size_t>(column - 1);
      const MonthCell* cell = index < cells.size() ? &cells[index] : nullptr;
      const bool unused = cell && cell->unused;
      if (unused) SetStyle(column, {.italic = true});
      const std::string text = cell ? cell->*row : "";
      report_.SetValues(Cell(column), unused && !text.empty() ? "(" + text + ")" : text);
    }
  }

  static std::string Cell(int column) { return "C" + IntToStr(column); }

  void SetStyle(int column, TFontStyle style) { report_.LabelByName("Etq" + IntToStr(column)).SetFontStyle(style); }

  void ClearLine() {
    for (int column = 0; column <= kTotalColumn; ++column) {
      report_.SetValues(Cell(column), "");
      SetStyle(column, {});
    }
  }

  std::string TotalText(double total) const {
    // The form follows value_average_, so that has to be right before a total is formatted. Hour
    // totals lose their fraction.
    return value_average_ ? FormatFloat(kAmount, total) : FormatTime(Trunc(total), hour_format_, "000");
  }

  // --- Closing an average event.

  // The event's totals, in the form of its averages: an event that averages both hours and amounts totals each apart.
  void PrintGrandTotals() {
    // PrintGrandTotal sets value_average_ to choose the form of its figures, so the value is kept
    // here and put back at the end.
    const bool values_last = value_average_;
    if (grand_hours_.any && grand_values_.any) {
      PrintGrandTotal(grand_hours_, false);
      PrintGrandTotal(grand_values_, true);
    } else {
      PrintGrandTotal(grand_values_.any ? grand_values_ : grand_hours_, value_average_);
    }
    value_average_ = values_last;
  }

  void PrintGrandTotal(const GrandTotals& grand, bool values) {
    value_average_ = values;
    ClearLine();
    // The summary that follows keeps to the totals.
    if (!report_.EngineCanPrintSection({{kSpacer}, {kMonthLine, 2}, {kSummary}})) {
      if (Vacation()) report_.RepPrintSectionWithRetry(kSpacer);
      report_.SetCSLIsPageEnd();
      BuildRunningHeader();
    }
    report_.RepPrintSectionWithRetry(kSpacer);
    SetStyle(0, {.bold = true});
    // No months print on these lines, so the last month column serves as the caption beside the
    // total.
    SetStyle(kMonthColumns, {.bold = true});
    report_.SetValues("C0", "Total");
    report_.SetValues(Cell(kMonthColumns), "Original");
    report_.SetValues(Cell(kTotalColumn), TotalText(grand.original));
    report_.RepPrintSectionWithRetry(kMonthLine);
    report_.SetValues("C0", "");
    report_.SetValues(Cell(kMonthColumns), "Corr %");
    report_.SetValues(Cell(kTotalColumn), TotalText(grand.corrected));
    report_.RepPrintSectionWithRetry(kMonthLine);
  }

  void PrintSummary(const TListaMediaCalculo& list, int class_type) {
    if (Vacation()) {
      if (detail_ == ClassTypeDetail::kNone) {
        // Without a split by class type, the last item of the list supplies the summary, used or
        // not.
        item_ = list.back().get();
      } else {
        const auto used = std::ranges::find_if(
            list, [&](const auto& item) { return item->Utilizada && item->CodigoProfTipoAula == class_type; });
        if (used == list.end()) return;
        item_ = used->get();
      }
      std::set<int> divisors;
      for (const OptionTotals& totals : totals_) {
        // One summary line prints for each different divisor among options with a positive sum:
        // divisors 12, 12 and 6 give two lines, and no such option gives none.
        if (totals.original > 0) divisors.insert(totals.divisor);
      }
      const auto lines = static_cast<int>(divisors.size());
      for (int line = 1; line <= lines; ++line) {
        // Repeated for each line, because a line before the last blanks E8 and switches labels
        // off.
        SetSummaryValues();
        // Only the last line shows the value; the others name the kind of average.
        const bool last = line == lines;
        report_.LabelByName("Etiqueta30").SetEnabled(last);
        if (!last) {
          for (const char* label : {"Etiqueta50", "Etiqueta51", "Etiqueta52"}) {
            report_.LabelByName(label).SetEnabled(false);
          }
          report_.SetValues("E8", "");
        }
        report_.RepPrintSectionWithRetry(kSummary);
      }
      return;
    }
    const auto used = std::ranges::find_if(list, [&](const auto& item) {
      return item->Utilizada && (detail_ == ClassTypeDetail::kNone || item->CodigoProfTipoAula == class_type);
    });
    if (used == list.end()) return;
    item_ = used->get();
    // The values still belong to the option taken last, while the summary shows the first used
    // one, so they are derived again.
    DeriveValues();
    SetSummaryValues();
    report_.RepPrintSectionWithRetry(kSummary);
  }

  void SetSummaryValues() {
    const TnMediaCalculo& item = *item_;
    report_.SetValues("E8", FormatFloat(kAmount, item.ValorProfessor));
    // The hour values and their labels belong to averages of hours; an average of amounts, or an
    // item without months, leaves them blank.
    const bool hours = !item.Competencias.empty() && !IsValueMonth(*item.Competencias.front());
    for (const char* label : {"Etiqueta50", "Etiqueta51", "Etiqueta52"}) report_.LabelByName(label).SetEnabled(hours);
    report_.SetValues("E1", hours ? FormatFloat(kAmount, hour_value_) : "");
    // The part that the average adds to the base hour: with ValorHora 15 and an hour value of 10,
    // the three cells show 10, 5 and 15.
    report_.SetValues("E2", hours ? FormatFloat(kAmount, item.ValorHora - hour_value_) : "");
    report_.SetValues("E3", hours ? FormatFloat(kAmount, item.ValorHora) : "");
    report_.SetValues("E4", item.GetTipoMediaHoraExtFMT());
  }

  const TkolBaseDll& report_;
  const AveragesKind kind_;
  std::string stage_;

  int depth_ = 0;
  int unit_depth_ = 0;
  int page_depth_ = 0;
  int extra_unit_levels_ = 0;
  bool by_name_ = false;
  bool page_per_employee_ = true;
  bool show_discarded_ = true;
  std::string hour_format_;

  std::vector<TBookmark> order_;
  // Index of the bookmark to visit next, so it runs one ahead of the current row.
  std::size_t next_row_ = 0;
  std::vector<Level> levels_;
  // The outermost level that the last move changed, or depth_ + 1 when none did.
  int broken_at_ = kCompanyLevel;
  // The company for which the page number was last reset.
  std::string numbered_company_;

  TDataSet union_exceptions_;
  TDataSet class_types_;
  TDataSet event_description_;
  TDataSet unit_description_;
  std::unique_ptr<TpyxOConsultaMedia> averages_query_;
  TResultadosMedia results_;

  ClassTypeDetail detail_ = ClassTypeDetail::kNone;
  // Not owned: it points at an item inside results_ and is valid only as long as they are.
  const TnMediaCalculo* item_ = nullptr;
  std::vector<OptionTotals> totals_;  // one per option of the current average event
  GrandTotals grand_hours_;
  GrandTotals grand_values_;
  bool value_average_ = false;
  bool union_exception_ = false;
  double event_value_ = 0;
  double monthly_salary_ = 0;
  double hour_value_ = 0;
  std::string factor_caption_;

  bool printed_any_block_ = false;
  bool printed_event_title_ = false;
  bool printed_class_type_title_ = false;
  bool discarded_done_ = false;
  // The key of the employee header printed last, updated once that header is on the page.
  int header_company_ = 0;
  int header_contract_ = 0;
  TDateTime header_day_;
};

}  // namespace

void PrintAveragesListing(const TkolBaseDll& report, AveragesKind kind) { Listing(report, kind).Print(); }
