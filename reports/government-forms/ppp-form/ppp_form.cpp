/*
 * Prints one occupational profile for each row of the main query, by running a fixed chain of
 * blocks for each employee. StartEmployee works out the dates that bound the form and sets the
 * query parameters; each block then reads its histories, fills the values p1, p2 and so on, and
 * prints a section once per line. The histories are kept per statement, while the lines of
 * exposure and the people in charge gather in lists that one block fills and a later one prints
 * and empties. The order of the blocks therefore matters, and any block that needs a parameter an
 * earlier block may have overwritten sets it again.
 */
#include "reports/government-forms/ppp-form/ppp_form.h"

#include <algorithm>

#include "host/payrollbaselib/masks.h"

namespace {

// The numbers by which RepPrintSection and GetSections find the sections of the report, so they
// have to agree with its layout.
constexpr int kRegistration = 8, kRegistrationMore = 9;
constexpr int kCatLine = 10;
constexpr int kHistoryTitle = 11, kHistoryLine = 12;
constexpr int kActivityTitle = 13, kActivityLine = 14, kActivityPeriodEnd = 26;
constexpr int kExposureTitle = 15, kExposureLine = 16, kExposureProtection = 24;
constexpr int kEnvironmentalTitle = 17, kEnvironmentalLine = 18;
constexpr int kExamTitle = 19, kExamLine = 20, kExamsNotListed = 25;
constexpr int kBiologicalTitle = 21, kBiologicalLine = 22;
constexpr int kRepresentative = 23;
constexpr int kProtocol = 34;

// Shown in place of an end date while the employment has none.
constexpr char kOpenEnd[] = "   /   /      ";
constexpr char kActivityLabel[] = "EtqPeriodoDescAtiv";
// The caption of the activity label, which ImprimirAtividades blanks after a period's first line
// and puts back for the next period.
constexpr char kActivityCaption[] = "[p1] a [p2]";
constexpr int kActivityWidth = 130;
constexpr int kFunctionLength = 41;
constexpr int kHistoryTexts = 9;  // p1 to p9 of a line of the work history
constexpr int kExamNatureLength = 50;
constexpr int kEmployeeNotesLength = 500;
constexpr char kMark[] = " X ";
constexpr char kUnmarked[] = "     ";

// The dates that stand for "none" in the merges of histories.
const TDateTime kNoDate = EncodeDate(3000, 1, 1);
// Neutral starting values for a search for the latest date, as kNoDate is for the earliest.
const TDateTime kBeforeAll = EncodeDate(1000, 1, 1);
const TDateTime kLongAgo = EncodeDate(1899, 1, 1);
// The last day on which the 1994 classification of occupations is given.
const TDateTime kOldClassificationEnd = EncodeDate(2002, 12, 31);

// TResponsavelPPP::Reponsavel
constexpr int kEmployee = 1;

// Fixed width lets codes be joined into one key without running together: employee 4 with outsider
// 21 and employee 42 with outsider 1 would both read 421 unpadded.
std::string Zeros6(int value) { return FormatFloat("000000", value); }

std::string YesNo(const TField& field) { return field.AsInteger() == 0 ? "Não" : "Sim"; }
// The column is text here, so blank or non-numeric content counts as zero and gives "Não".
std::string YesNoText(const TField& field) { return StrToIntDef(Trim(field.AsString()), 0) == 0 ? "Não" : "Sim"; }

// An unknown kind such as "X" becomes "Mec./Acid." for reports found at the start of or within a
// combination, but stays blank for those after the last one, where "M" has to be given.
std::string RiskKind(const std::string& kind, bool after_last) {
  if (kind == "F") return "Físico";
  if (kind == "Q") return "Químico";
  if (kind == "B") return "Biológico";
  if (kind == "E") return "Erg./Psic.";
  if (!after_last || kind == "M") return "Mec./Acid.";
  return "";
}

// Kinds count from 1 and the table from 0, so 2 gives "Periódico"; 0 or 6 gives an empty text
// instead of a read outside the table.
std::string ExamKind(int kind) {
  constexpr const char* kKinds[] = {"Admissional", "Periódico", "Retorno ao Trabalho", "Mudança de Função",
                                    "Demissional"};
  return kind >= 1 && kind <= 5 ? kKinds[kind - 1] : "";
}

// A text that is null or blank counts as none.
bool Given(const TField& field) { return !field.IsNull() && !Trim(field.AsString()).empty(); }

// Splits at line breaks and keeps blank lines in between. A break at the very end adds no empty
// last line, and an empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t at = text.find(kLineBreak, from);
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + std::string(kLineBreak).size();
  }
  return lines;
}

}  // namespace

// Walks the main query and prints the forms. The row's company, establishment and contract are
// compared with the next row's to decide on the page end and on the warning about partners. Both
// early returns come before any block has touched the protocol section, so they have nothing to
// restore.
void PppForm::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  if (rows.Eof()) return;
  issue_ = Param("pDataEmissao").GetAsDate();
  // A print start that is missing or not a date becomes the zero date, which makes start_ the
  // admission and base_ the zero date.
  print_start_ = StrToDateDef(RepParam("pInicioImpressao"), TDateTime());
  if (print_start_ > issue_) {
    MsgMensagem(TMsgKind::kWarning, "A Data de Emissão não pode ser menor que a Data Inicial de Impressão.");
    return;
  }
  // The selection of the whole run, which ContractRows hands to ContractRange together with the
  // current company and contract.
  selection_ = {
      .companies = EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa"))),
      .contracts = Trim(RepParam("pCodigoFuncContr"))};
  TkevSection& protocol = Report().GetSections(kProtocol);
  const std::int64_t total = rows.RecordCount();
  std::int64_t done = 0;
  bool walked = true;
  try {
    while (!rows.Eof()) {
      StartEmployee();
      PrintEmployee();
      // Copied before Next, because Column reads the row on which the query stands.
      const int company = company_;
      const int establishment = Column("CodigoEstab").AsInteger();
      const int contract = contract_;
      const bool without_partner = Column("SocioRespCNPJ").IsNull();
      rows.Next();
      // False at the end of the query too, so the last establishment is also checked for its
      // partner.
      const bool same_group = !rows.Eof() && Column("CodigoEmpresa").AsInteger() == company &&
                              Column("CodigoEstab").AsInteger() == establishment;
      // Set only between two contracts: neither after the last form nor between consecutive rows
      // of the same contract.
      if (!rows.Eof() && (!same_group || Column("CodigoFuncContr").AsInteger() != contract)) SetCSLIsPageEnd(true);
      // Checked once for each run of rows of an establishment, on its last row. Company 7 with
      // establishment 2 gives "Empresa: 0007 Filial: 0002".
      if (!same_group && without_partner) {
        missing_partners_ +=
            "Empresa: " + FormatFloat("0000", company) + " Filial: " + FormatFloat("0000", establishment) + kLineBreak;
      }
      // Leaving here keeps walked true, so the partners found missing so far are still reported;
      // after an exception they are not.
      if (RepShowProgress(++done, total)) break;
    }
  } catch (const Exception& error) {
    // The form's errors are shown to the user, and end the walk.
    ShowMessage(error.what());
    walked = false;
  }
  // ImprimirHistorico disables this section and ImprimirRepresentante leaves it disabled, so it is
  // enabled again here, also after an exception.
  protocol.enabled = true;
  if (walked && !Trim(missing_partners_).empty()) {
    MsgMensagem(TMsgKind::kWarning, "Sem Sócio Responsável" + missing_partners_);
  }
}

// Sets the limits that the blocks share. For someone hired in March with printing from June,
// start_ is June and base_ is March: start_ picks the first period to show, base_ is how far back
// the queries are told to go. Has to run before PrintEmployee for every row.
void PppForm::StartEmployee() {
  company_ = Column("CodigoEmpresa").AsInteger();
  contract_ = Column("CodigoFuncContr").AsInteger();
  admission_ = Column("DataAdm").AsDateTime();
  start_ = std::max(admission_, print_start_);
  base_ = std::min(admission_, print_start_);
  const TField dismissal = Column("DataDem");
  if (dismissal.IsNull()) {
    // The zero date marks an employment without an end: ImprimirHistorico tests it with IsZero,
    // ImprimirAtividades by comparing with an empty TDateTime.
    end_date_ = TDateTime();
    end_text_ = kOpenEnd;
  } else {
    // A dismissal after the issue date is cut to the issue date, in the date and in the text
    // alike: dismissed on 20 May with a form issued on 1 May ends on 1 May.
    end_date_ = std::min(dismissal.AsDateTime(), issue_);
    end_text_ = DateToStr(dismissal.AsDateTime() > issue_ ? issue_ : dismissal.AsDateTime());
  }
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  SetItem("pData", issue_);
  SetItem("pDataIni", base_);
}

// ImprimirExposicao and ImprimirExames each gather the people in charge, and the
// ImprimirResponsaveis call after each prints and empties that list. Moving a block out of this
// order would print the people of one block under the title of the other.
void PppForm::PrintEmployee() {
  RepPrintSection(kRegistration);
  RepPrintSection(kRegistrationMore);
  ImprimirCAT();
  ImprimirHistorico();
  ImprimirAtividades();
  ImprimirExposicao();
  ImprimirResponsaveis(kEnvironmentalTitle, kEnvironmentalLine, /*environmental=*/true);
  ImprimirExames();
  ImprimirResponsaveis(kBiologicalTitle, kBiologicalLine, /*environmental=*/false);
  ImprimirRepresentante();
}

// Blanks p1 to p`last`, so that a line doesn't show values left by the one before.
void PppForm::LimparVariaveis(int last) {
  for (int n = 1; n <= last; ++n) SetValues("p" + IntToStr(n), "");
}

// A period ends the day before the next change, so a change on 1 June gives 31 May. The last
// period takes the end of the employment, which is the zero date while it runs.
TDateTime PppForm::FimPeriodo(bool next_change, TDateTime next) const { return next_change ? next - 1 : end_date_; }

// One entry is kept for each statement, whichever block asks for it. Blocks that walk the rows
// position them first, with First or GotoKeyAproximado, rather than rely on where the cursor was
// left.
TDataSet& PppForm::ContractRows(const char* statement, const char* date_column) {
  return ContractRange(contract_rows_[statement], statement, selection_, company_, contract_, params_, date_column);
}

// Looks for the row in force on the day: with changes in January and September, a day in June is
// served by the January row. That is how a state that began before the print start still reaches
// the form.
bool PppForm::GotoKeyAproximado(TDataSet& rows, TDateTime day) const {
  return rows.GotoKeyAproximado({company_, contract_, day}, KeyMatch::AtOrBefore);
}

// Runs a statement once for each set of key values and reuses the rows: job 12 is held under
// "CargoAtivTrab01|12". The key has to name every parameter on which the result depends, or the
// rows of other values would be returned. A parameter that isn't set and one that is null share
// the same key.
TDataSet& PppForm::Cached(const char* statement, const std::vector<const char*>& key) {
  std::string text = statement;
  for (const char* item : key) {
    const Variant* value = params_.Find(item);
    text += "|" + (value ? VarToStrDef(*value, "") : std::string());
  }
  auto found = cached_.find(text);
  if (found == cached_.end()) found = cached_.emplace(text, ExecutarSQL(statement, params_)).first;
  // The rows may have been walked to their end by an earlier caller.
  found->second.First();
  return found->second;
}

// Prints the accident reports from the one in force at start_ onwards, two to a line. Without any,
// one blank line is printed so that the block isn't left empty.
void PppForm::ImprimirCAT() {
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  SetItem("pData", issue_);
  SetItem("pDataIni", base_);
  TDataSet& reports = ContractRows("FuncCat01", "DataRegistroPPP");
  const bool found = GotoKeyAproximado(reports, start_);
  LimparVariaveis();
  if (!found) {
    RepPrintSection(kCatLine);
    return;
  }
  // Two communications to a line.
  int read = 0;
  while (!reports.Eof()) {
    const bool first_of_pair = read % 2 == 0;
    SetValues(first_of_pair ? "p1" : "p3", reports["DataRegistroPPP"].AsString());
    SetValues(first_of_pair ? "p2" : "p4", reports["NumeroCat"].AsString());
    ++read;
    reports.Next();
    // Prints when the pair is full or the rows have run out. Three reports give two lines, the
    // second with p3 and p4 blank.
    if (!first_of_pair || reports.Eof()) {
      RepPrintSection(kCatLine);
      LimparVariaveis();
    }
  }
}

namespace {

// One of the dated histories that the work history merges.
struct Source {
  // Periodo may be read only while left is true, since otherwise the rows stand at their end.
  TDataSet* rows;
  bool left;
  TDateTime Periodo() const { return (*rows)["Periodo"].AsDateTime(); }
};

}  // namespace

// Merges four histories by date. Each pass takes the earliest date still to come, closes the
// pending line on the day before, and applies the rows of that date to the line; what didn't
// change is carried over. A job and workplace from 1 January and a new job on 1 June give one line
// to 31 May and another from 1 June.
void PppForm::ImprimirHistorico() {
  // Kept disabled from here on; ImprimirRepresentante enables it just for its own print.
  Report().GetSections(kProtocol).enabled = false;
  RepPrintSection(kHistoryTitle);
  Source job{&ContractRows("FuncCargo08", "Periodo"), false};
  Source workplace{&ContractRows("FuncLocal10", "Periodo"), false};
  Source exposure{&ContractRows("FuncAdicional01", "Periodo"), false};
  Source other{&ContractRows("FuncOutraEmp01", "Periodo"), false};
  // The order counts: on a shared day the other company comes last, so its registration replaces
  // the one that the workplace has just written.
  Source* sources[] = {&job, &workplace, &exposure, &other};
  for (Source* source : sources) {
    source->rows->First();
    source->left = !source->rows->Eof();
  }
  // The line L1 to L9: start, end, registration, sector, function, its text for the profile, CBO, GFIP code and job.
  std::string line[10];
  // Both occupation codes are carried, because which one applies is known only once the line's end
  // is known. own_workplace remembers the employer's registration while another company's is
  // shown.
  std::string cbo, cbo94, own_workplace, gfip;
  // The end of a span at another company; kNoDate when none runs, kMaxDate while one runs without an end.
  TDateTime other_end = kNoDate;
  bool pending = false;
  bool printed = false;
  const auto write_line = [&] {
    for (int n = 1; n <= kHistoryTexts; ++n) SetValues("p" + IntToStr(n), line[n]);
    // A line without a sector is not printed, though its values are set.
    if (!Trim(line[4]).empty()) RepPrintSection(kHistoryLine);
  };
  // Ends the pending line on the day before `next`.
  const auto close_line = [&](TDateTime next) {
    // A change before start_ writes nothing, as the line it closes lies wholly before the form's
    // start.
    if (!pending || start_ > next) return;
    printed = true;
    line[2] = DateToStr(next - 1);
    // Two rows of one history on the same day give an end before the start; that empty span is
    // skipped and the later row's values take over.
    if (next - 1 < StrToDate(line[1])) return;
    // The end of the line picks the code: ending on 31 December 2002 it shows the 1994 code, a day
    // later the newer one.
    line[7] = next - 1 > kOldClassificationEnd ? cbo : cbo94;
    write_line();
  };
  const auto any_left = [&] { return std::ranges::any_of(sources, [](const Source* s) { return s->left; }); };

  while (any_left()) {
    TDateTime next = kMaxDate;
    for (const Source* source : sources) {
      if (source->left) next = std::min(next, source->Periodo());
    }
    // Back from a span at another company: a line of the employer's own workplace from the day after it.
    if (other_end != kNoDate && other_end != kMaxDate && next > other_end && next != other_end + 1) {
      close_line(other_end + 1);
      line[3] = own_workplace;
      line[1] = DateToStr(other_end + 1);
      other_end = kNoDate;
      continue;
    }
    // Has to come before the rows are applied, as the closing line is printed with the values held
    // until now.
    close_line(next);
    pending = true;
    line[1] = DateToStr(next);
    for (Source* source : sources) {
      if (!source->left || source->Periodo() != next) continue;
      const TDataSet& row = *source->rows;
      if (source == &job) {
        cbo = row["Cargo"].AsString();
        cbo94 = row["CBO94"].AsString();
        line[6] = row["FuncaoPPP"].AsString();
        line[5] = LeftStr(row["Funcao"].AsString(), kFunctionLength);
        line[9] = row["DescrCargo"].AsString();
      } else if (source == &workplace) {
        own_workplace = row["InscrFederal"].AsString();
        // While a span at another company runs, a new workplace is only remembered, and shown on
        // the return. The sector changes at once.
        if (other_end == kNoDate || (other_end != kMaxDate && next > other_end)) line[3] = own_workplace;
        line[4] = row["Setor"].AsString();
      } else if (source == &exposure) {
        // The code found so far is handed in, and comes back unchanged when this row decides
        // nothing.
        gfip = CodigoGFIP(row, gfip);
        line[8] = gfip;
      } else {
        line[3] = row["InscrFederal"].AsString();
        // A span without an end still runs: no line of return follows it.
        other_end = row["perfinal"].IsNull() ? kMaxDate : row["perfinal"].AsDateTime();
      }
      source->rows->Next();
      source->left = !source->rows->Eof();
    }
  }
  // A span at another company that ended before the employment did is followed by the employer's own workplace.
  const TDateTime employment_end = end_date_.IsZero() ? issue_ : end_date_;
  // The loop adds the line of return only when a later change exists; this covers a span after
  // which nothing else changes. One that ends on the last day of the employment gets none.
  if (other_end != kNoDate && other_end != kMaxDate && other_end < employment_end) {
    close_line(other_end + 1);
    line[3] = own_workplace;
    line[1] = DateToStr(other_end + 1);
  }
  // Once a line has been closed, a last line that starts before start_ is dropped. If none was
  // closed, it goes on whatever its start, so an employee without changes since start_ still gets
  // a line.
  if (printed && !line[1].empty() && StrToDate(line[1]) < start_) return;
  line[2] = end_text_;
  // The last line has no next change to date it, so the issue date picks the code.
  line[7] = issue_ > kOldClassificationEnd ? cbo : cbo94;
  printed = true;
  write_line();
}

// Rows in FuncOutroContr01 choose the series 05 to 08; otherwise a row with JaExposto chooses 01
// to 04. The agent then picks within the series: "15" gives 06 in the first case and 02 in the
// second. If neither holds, the previous code stays.
std::string PppForm::CodigoGFIP(const TDataSet& exposure, const std::string& last) {
  const std::string agent = exposure["AgenteNocivo"].AsString();
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  const auto code = [&agent](const char* none, const char* fifteen, const char* twenty, const char* other) {
    if (agent == "00") return none;
    if (agent == "15") return fifteen;
    if (agent == "20") return twenty;
    return other;
  };
  if (!ContractRows("FuncOutroContr01", "").IsEmpty()) return code("05", "06", "07", "08");
  if (exposure["JaExposto"].AsBoolean()) return code("01", "02", "03", "04");
  return last;
}

// Merges the job and the workplace histories into periods and prints, for each, the activities of
// the job and those of the job in that unit. Job and unit reach the queries through the
// parameters, which keep the last value when only the other one changes.
void PppForm::ImprimirAtividades() {
  RepPrintSection(kActivityTitle);
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  SetItem("pData", issue_);
  SetItem("pCodigoEstab", Column("CodigoEstab").Value());
  SetItem("pClassifOrgan", Column("ClassifOrgan").AsString());
  SetItem("pDataIni", base_);
  // No job of an earlier block or employee: without a job row the activities are those of no job.
  SetItem("pCodigoCargo", 0);
  TDataSet& jobs = ContractRows("FuncCargo07", "DataInicial");
  TDataSet& workplaces = ContractRows("FuncLocal13", "DataInicial");
  bool jobs_left = GotoKeyAproximado(jobs, start_);
  bool workplaces_left = GotoKeyAproximado(workplaces, start_);
  LimparVariaveis();
  bool taken = false;
  const auto activities = [this](const char* statement, const std::vector<const char*>& key) {
    std::string text;
    for (auto& row : Cached(statement, key).Rows()) {
      // Breaks inside the details become spaces, so an activity stays one paragraph and is broken
      // only by the word wrap.
      text += "- " + row["DescrAtivTrab"].AsString() + ": " +
              Replace(row["DetalhAtivTrab"].AsString(), kLineBreak, " ") + kLineBreak;
    }
    return text;
  };
  while (jobs_left || workplaces_left) {
    // The first period starts when both the job and the workplace in force at the start hold; each later one at the
    // next change of either.
    TDateTime next = taken ? kNoDate : kBeforeAll;
    bool any = false;
    for (const auto& [rows, left] : {std::pair{&jobs, jobs_left}, {&workplaces, workplaces_left}}) {
      if (!left) continue;
      const TDateTime day = (*rows)["DataInicial"].AsDateTime();
      // A job since 1 March and a workplace since 1 May give a first period from 1 May; after
      // that, changes on 1 July and 1 September are taken in that order.
      next = !any ? day : taken ? std::min(next, day) : std::max(next, day);
      any = true;
    }
    taken = true;
    // "At or before", not "on": in the first period the older of the two rows has to be taken as
    // well.
    if (jobs_left && jobs["DataInicial"].AsDateTime() <= next) {
      SetItem("pCodigoCargo", jobs["CodigoCargo"].Value());
      jobs.Next();
      jobs_left = !jobs.Eof();
    }
    if (workplaces_left && workplaces["DataInicial"].AsDateTime() <= next) {
      SetItem("pCodigoEstab", workplaces["CodigoEstab"].Value());
      SetItem("pClassifOrgan", workplaces["ClassifOrgan"].AsString());
      workplaces.Next();
      workplaces_left = !workplaces.Eof();
    }
    const std::string by_job = activities("CargoAtivTrab01", {"pCodigoCargo"});
    const std::string by_unit =
        activities("CargoOrganAtiv01", {"pCodigoEmpresa", "pCodigoEstab", "pClassifOrgan", "pCodigoCargo"});
    const TDateTime period_start = next;
    next = kNoDate;
    if (jobs_left) next = std::min(next, jobs["DataInicial"].AsDateTime());
    if (workplaces_left) next = std::min(next, workplaces["DataInicial"].AsDateTime());
    // `next` now holds the following change, and is ignored when neither history has one.
    const TDateTime period_end = FimPeriodo(jobs_left || workplaces_left, next);
    std::string text;
    if (!Trim(by_job).empty()) text = "Atividades por Cargo" + std::string(kLineBreak) + Trim(by_job) + kLineBreak;
    if (!Trim(by_unit).empty())
      text += "Atividades dos Cargos por Organograma" + std::string(kLineBreak) + Trim(by_unit);
    SetValues("p1", DateToStr(period_start));
    SetValues("p2", period_end > TDateTime() ? DateToStr(period_end) : std::string(kOpenEnd));
    bool first = true;
    for (const std::string& piece : Lines(WordWrapString(text, kActivityWidth))) {
      SetValues("p3", piece);
      RepPrintSection(kActivityLine);
      if (first) {
        // Only a period's first line shows its dates.
        RepObjCaption(kActivityLabel, "");
        SetValues("p1", "");
        SetValues("p2", "");
        first = false;
      }
    }
    // Put back so that the next period's first line shows its dates again.
    RepObjCaption(kActivityLabel, kActivityCaption);
    RepPrintSection(kActivityPeriodEnd);
  }
  // Neither a job nor a workplace was found for the start: one blank line stands for the block.
  if (!taken) RepPrintSection(kActivityLine);
}

// Walks the jobs and workplaces as combinations and gathers the lines of exposure for each: first
// the reports made within the combination that ends, then those that hold at the start of the new
// one. Reports after the last combination follow at the end. ImprimirLinhasExposicao only looks
// forward for a line's end, so lines have to be added in this order.
void PppForm::ImprimirExposicao() {
  RepPrintSection(kExposureTitle);
  TDataSet& jobs = ContractRows("FuncCargo08", "Periodo");
  TDataSet& workplaces = ContractRows("FuncLocal10", "Periodo");
  jobs.First();
  workplaces.First();
  bool jobs_left = !jobs.Eof();
  bool workplaces_left = !workplaces.Eof();
  // Job, establishment and classification outlive the passes: once one history runs out, its last
  // value stays in force with the rows left in the other.
  int job = 0;
  int establishment = 0;
  std::string classification;
  int agent = 0;
  bool kept = false;
  TLotacaoPPP combination;
  exposicoes_.clear();
  while (jobs_left || workplaces_left) {
    // The job and the workplace in force together, from the later of their days.
    TDateTime earliest = kNoDate;
    TDateTime latest = kLongAgo;
    if (jobs_left) {
      earliest = std::min(earliest, jobs["Periodo"].AsDateTime());
      job = jobs["CodigoCargo"].AsInteger();
    }
    if (workplaces_left) {
      earliest = std::min(earliest, workplaces["Periodo"].AsDateTime());
      establishment = workplaces["CodigoEstab"].AsInteger();
      classification = workplaces["ClassifOrgan"].AsString();
    }
    if (jobs_left) latest = std::max(latest, jobs["Periodo"].AsDateTime());
    if (workplaces_left) latest = std::max(latest, workplaces["Periodo"].AsDateTime());
    const TDateTime start = latest;
    for (auto& [rows, left] : {std::pair<TDataSet*, bool*>{&jobs, &jobs_left}, {&workplaces, &workplaces_left}}) {
      if (!*left || (*rows)["Periodo"].AsDateTime() < earliest) continue;
      rows->Next();
      *left = !rows->Eof();
    }
    // Both were moved on, but only the earlier change is due. With the next job in September and
    // the next workplace in May, the jobs step back, so the present job is paired with the May
    // workplace first.
    if (jobs_left && workplaces_left && jobs["Periodo"].AsDateTime() != workplaces["Periodo"].AsDateTime()) {
      TDataSet& later = jobs["Periodo"].AsDateTime() > workplaces["Periodo"].AsDateTime() ? jobs : workplaces;
      later.Prior();
    }
    if (kept) {
      // The reports made within the combination that ends here, of its own workplace.
      SetItem("pCodigoEmpresa", company_);
      // Taken from the saved combination, as the variables already describe the new one.
      SetItem("pCodigoEstab", combination.Estab);
      SetItem("pClassifOrgan", combination.Organograma);
      SetItem("pDataIni", combination.Periodo);
      SetItem("pDataFin", start);
      SetItem("pCodigoCargo", combination.Cargo);
      for (auto& row : CarregarReports("LaudoMedico02").Rows()) {
        agent = row["CodigoAgenteRisco"].AsInteger();
        AddReportLine(row, TReportSearch::kWithin, TDateTime());
      }
    }
    SetItem("pCodigoEmpresa", company_);
    SetItem("pCodigoEstab", establishment);
    SetItem("pClassifOrgan", classification);
    SetItem("pDataIni", start + 1);
    SetItem("pDataFin", earliest);
    SetItem("pCodigoCargo", job);
    combination = {.Periodo = start, .Cargo = job, .Organograma = classification, .Estab = establishment};
    kept = true;
    TDataSet& reports = CarregarReports("LaudoMedico01");
    if (reports.IsEmpty()) {
      // A combination without reports still gets a line with just its start. Its blank agent also
      // ends the earlier lines of every agent.
      exposicoes_.push_back({.PeriodoIni = start});
      continue;
    }
    agent = 0;
    while (!reports.Eof()) {
      // Of consecutive rows with the same agent, only the first gives a line, so this relies on
      // the rows coming grouped by agent.
      if (reports["CodigoAgenteRisco"].AsInteger() == agent) {
        reports.Next();
        continue;
      }
      agent = reports["CodigoAgenteRisco"].AsInteger();
      AddReportLine(reports, TReportSearch::kAtStart, start);
      reports.Next();
      // An exposure of the job ends the day before the job changes; the last job never changes.
      if (!jobs_left) jobs.Last();
      // When the jobs stand on the next change, to another job on 1 March, the line just added
      // ends on the last day of February. When they were stepped back to the present job the codes
      // match and no end is set.
      if (!jobs.IsEmpty() && jobs["CodigoCargo"].AsInteger() != job) {
        exposicoes_.back().PeriodoFim = jobs["Periodo"].AsDateTime() - 1;
      }
    }
  }
  LimparVariaveis();
  // Also guards the call to back(). The reports wanted here run from the start of the last line to
  // the dismissal or, if there is none before it, to the issue date.
  if (!exposicoes_.empty()) {
    SetItem("pCodigoEmpresa", company_);
    SetItem("pCodigoEstab", establishment);
    SetItem("pClassifOrgan", classification);
    SetItem("pDataIni", exposicoes_.back().PeriodoIni);
    const TField dismissal = Column("DataDem");
    const bool dismissed_before = !dismissal.IsNull() && dismissal.AsDateTime() < issue_;
    SetItem("pDataFin", dismissed_before ? dismissal.AsDateTime() : issue_);
    SetItem("pCodigoCargo", job);
    SetItem("pCodigoAgente", agent);
    TDataSet& reports = CarregarReports("LaudoMedico04");
    for (auto& row : reports.Rows()) AddReportLine(row, TReportSearch::kAfterLast, TDateTime());
  }
  ImprimirLinhasExposicao();
}

// Loads again with the current parameters on each call, unlike Cached. The rows returned last
// until the next call with the same statement; that is why the reports at the start and those
// within a combination can be open side by side.
TDataSet& PppForm::CarregarReports(const char* statement) {
  TDataSet& rows = reports_[statement];
  CarregarSQL(rows, statement, params_);
  return rows;
}

// Adds one line of exposure and notes who signed the report. `start` counts only for kAtStart; the
// other searches date the line by the report itself. PeriodoFim is left at zero, which means no
// end of its own.
void PppForm::AddReportLine(const TDataSet& row, TReportSearch search, TDateTime start) {
  const TDateTime made = row["DataHoraLaudo"].AsDateTime();
  exposicoes_.push_back({
      .PeriodoIni = search == TReportSearch::kAtStart ? start : made,
      .Tipo = RiskKind(Trim(row["TipoRisco"].AsString()), search == TReportSearch::kAfterLast),
      .Fator = row["DescrAgenteRisco"].AsString(),
      .Intens = row["IntensConcent"].AsString(),
      .Tecnica = row["TecnicaUtil"].AsString(),
      .EPC = YesNo(row["EpcEficaz"]),
      .EPI = YesNo(row["EpiEficaz"]),
      .CA_EPI = Trim(row["CertAprovEPI"].AsString()),
      .EPIInviabTec = YesNoText(row["EPIInviabTec"]),
      .UsoIninterruptoEPI = YesNoText(row["UsoIninterruptoEPI"]),
      .PrazoValidade = YesNoText(row["PrazoValidade"]),
      .PeriodicidadeTroca = YesNoText(row["PeriodicidadeTroca"]),
      .Higienizacao = YesNoText(row["Higienizacao"]),
  });
  // Kind 1, employee 42 and no outsider give "1000042000000".
  const std::string key = row["Responsavel"].AsString() + Zeros6(row["CodigoFuncContr"].AsInteger()) +
                          Zeros6(row["CodigoTerc"].AsInteger());
  // Someone who signed before the hire counts from the admission.
  RegistrarResponsavel(key, std::max(made, admission_), row["Responsavel"].AsInteger(),
                       row["CodigoFuncContr"].AsInteger(), row["CodigoTerc"].AsInteger());
}

// The first sight of a person fixes the day; later reports or exams of the same key change
// nothing. Keys and entries are added together and have to be cleared together.
void PppForm::RegistrarResponsavel(const std::string& key, TDateTime day, int kind, int employee, int outside) {
  if (std::ranges::find(responsavel_keys_, key) != responsavel_keys_.end()) return;
  responsavel_keys_.push_back(key);
  responsaveis_.push_back({.Periodo = day, .Reponsavel = kind, .CodTerc = outside, .CodFunc = employee});
}

// Prints the gathered lines, two sections for each, and empties the list. Without lines, one blank
// line is printed.
void PppForm::ImprimirLinhasExposicao() {
  const std::size_t count = exposicoes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TExposicaoPPP& line = exposicoes_[i];
    SetValues("p1", DateToStr(DateOf(line.PeriodoIni)));
    SetValues("p3", line.Tipo);
    SetValues("p4", line.Fator);
    SetValues("p5", line.Intens);
    SetValues("p6", line.Tecnica);
    SetValues("p7", line.EPC);
    SetValues("p8", line.EPI);
    SetValues("p9", line.CA_EPI);
    SetValues("p11", line.EPIInviabTec);
    SetValues("p12", line.UsoIninterruptoEPI);
    SetValues("p13", line.PrazoValidade);
    SetValues("p14", line.PeriodicidadeTroca);
    SetValues("p15", line.Higienizacao);
    // A line runs to the next line of the same agent, or of an agent not named, that starts on another day.
    std::string end = end_text_;
    // Lines that start on the same day as the last one have nothing after them and keep the end of
    // the employment.
    if (i + 1 < count && line.PeriodoIni != exposicoes_.back().PeriodoIni) {
      for (std::size_t j = i + 1; j < count; ++j) {
        const TExposicaoPPP& later = exposicoes_[j];
        if (later.PeriodoIni == line.PeriodoIni) continue;
        const std::string mine = Trim(line.Fator);
        const std::string theirs = Trim(later.Fator);
        // With noise and heat from January and noise again from June, the first noise line ends on
        // 31 May and heat runs on. A line without an agent in June would end both.
        if (SameText(mine, theirs) || mine.empty() || theirs.empty()) {
          end = DateToStr(DateOf(later.PeriodoIni) - 1);
          break;
        }
      }
    }
    // An end set by a change of job wins over the one found by the search.
    if (line.PeriodoFim > TDateTime()) end = DateToStr(line.PeriodoFim);
    SetValues("p2", end);
    RepPrintSection(kExposureLine);
    RepPrintSection(kExposureProtection);
  }
  if (count == 0) {
    LimparVariaveis(15);
    RepPrintSection(kExposureLine);
  }
  exposicoes_.clear();
}

// Prints the people gathered by the block before, under the given title, then empties both lists
// for the next use. If there are none, or all are dated before base_, one blank line is printed.
void PppForm::ImprimirResponsaveis(int title, int line, bool environmental) {
  RepPrintSection(title);
  if (responsavel_keys_.empty()) {
    LimparVariaveis();
    RepPrintSection(line);
    return;
  }
  SetItem("pCodigoEmpresa", company_);
  // The person in charge on the start date, and those who followed.
  std::size_t first = 0;
  while (first + 1 < responsaveis_.size() && responsaveis_[first + 1].Periodo <= start_) ++first;
  // The CPF is shown only in the environmental block, and only when the form identifies people by
  // it.
  const bool by_cpf = environmental && identification_ == TPppIdentification::kCpf;
  bool any = false;
  for (std::size_t j = first; j < responsaveis_.size(); ++j) {
    const TResponsavelPPP& person = responsaveis_[j];
    if (person.Periodo < base_) continue;
    LimparVariaveis();
    SetValues("p1", DateToStr(person.Periodo));
    const bool employee = person.Reponsavel == kEmployee;
    if (employee) {
      // This replaces the number of the form's own employee; ImprimirExames and
      // ImprimirRepresentante set it back before they query.
      SetItem("pCodigoFuncContr", person.CodFunc);
    } else {
      SetItem("pCodigoTerc", person.CodTerc);
    }
    TDataSet& row = employee ? Cached("Funcionario21", {"pCodigoEmpresa", "pCodigoFuncContr"})
                             : Cached("Terceiro09", {"pCodigoTerc"});
    const TField cpf = row[employee ? "CpfFunc" : "CpfTerc"];
    const TField pis = row[employee ? "PisFunc" : "PisTerc"];
    // The INSS number is the fallback: the CPF replaces it where wanted and given, otherwise the
    // PIS if given.
    std::string identification = Trim(row["NumeroInscrINSS"].AsString());
    if (by_cpf && Given(cpf)) {
      identification = cpf.AsString();
    } else if (Given(pis)) {
      identification = pis.AsString();
    }
    SetValues("p3", identification);
    SetValues("p4", row["NumeroRegist"].AsString());
    SetValues("p5", row[employee ? "NomeFunc" : "NomeTerc"].AsString());
    SetValues("p2", FimResponsavel(j));
    RepPrintSection(line);
    any = true;
  }
  responsavel_keys_.clear();
  responsaveis_.clear();
  if (!any) {
    LimparVariaveis();
    RepPrintSection(line);
  }
}

// People who start on the same day share an end: with two from January and one from June, the
// first two end on 31 May and the third at the end of the employment.
std::string PppForm::FimResponsavel(std::size_t entry) const {
  const TDateTime day = responsaveis_[entry].Periodo;
  if (entry + 1 == responsaveis_.size() || day == responsaveis_.back().Periodo) return end_text_;
  for (std::size_t k = entry + 1; k < responsaveis_.size(); ++k) {
    if (responsaveis_[k].Periodo != day) return DateToStr(responsaveis_[k].Periodo - 1);
  }
  return end_text_;
}

// Prints one line per exam and gathers the people in charge of them for the biological block. When
// the exams aren't to be listed, a single section is printed and nobody is gathered, so that block
// then shows a blank line.
void PppForm::ImprimirExames() {
  const bool listing = RepParam("pDemostrarExames") == "1";
  RepPrintSection(kExamTitle);
  responsavel_keys_.clear();
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  SetItem("pData", issue_);
  // An employee hired after the print start, on a form issued after the hire, has the exams of the hire listed too.
  const TDateTime from = admission_ >= print_start_ && issue_ >= admission_ ? TDateTime() : print_start_;
  SetItem("pDataIni", from);
  TDataSet& exams = ContractRows("FuncExameMed03", "DataExame");
  const bool found = GotoKeyAproximado(exams, from);
  const auto unmarked = [this] {
    // p5 to p10 are the boxes of the result; they are reset for every exam before any is marked.
    for (int n = 5; n <= 10; ++n) SetValues("p" + IntToStr(n), kUnmarked);
  };
  if (!found) {
    LimparVariaveis();
    unmarked();
    RepPrintSection(listing ? kExamLine : kExamsNotListed);
    return;
  }
  if (!listing) {
    RepPrintSection(kExamsNotListed);
    return;
  }
  while (!exams.Eof()) {
    LimparVariaveis();
    SetValues("p1", exams["DataExame"].AsString());
    SetValues("p2", ExamKind(exams["TipoExameMed"].AsInteger()));
    SetValues("p3", LeftStr(exams["DescrNaturezaPPP"].AsString(), kExamNatureLength));
    SetValues("p4", exams["ExameRSPPP"].AsString() == "S" ? "Seqüencial" : "Referencial");
    unmarked();
    // Result 1 marks p5. Result 2 marks p6, with p7 if AlterExame is 1 and p8 and p10 if not. Any
    // other result leaves all boxes unmarked.
    switch (exams["ResultExame"].AsInteger()) {
      case 1: SetValues("p5", kMark); break;
      case 2:
        SetValues("p6", kMark);
        if (exams["AlterExame"].AsInteger() == 1) {
          SetValues("p7", kMark);
        } else {
          SetValues("p8", kMark);
          SetValues("p10", kMark);
        }
        break;
      default: break;
    }
    const std::string key = exams["Responsavel"].AsString() + Zeros6(exams["CodigoFuncContrResp"].AsInteger()) +
                            Zeros6(exams["CodigoTerc"].AsInteger());
    RegistrarResponsavel(key, exams["DataExame"].AsDateTime(), exams["Responsavel"].AsInteger(),
                         exams["CodigoFuncContrResp"].AsInteger(), exams["CodigoTerc"].AsInteger());
    // The values are already set, so moving on before the print doesn't affect the line.
    exams.Next();
    RepPrintSection(kExamLine);
  }
}

// Prints the partner who answers for the establishment, the notes and, if asked for, the protocol.
// Without a partner, p1 and p2 stay blank but the section is still printed.
void PppForm::ImprimirRepresentante() {
  LimparVariaveis();
  SetItem("pCodigoEmpresa", company_);
  SetItem("pCodigoFuncContr", contract_);
  SetItem("pData", issue_);
  SetItem("pDataIni", base_);
  const TField partner = Column("SocioRespCNPJ");
  SetItem("pRespCNPJ", partner.IsNull() ? Variant() : Variant(partner.AsInteger()));
  if (!partner.IsNull()) {
    SetValues("pDataEmissao", DateToStr(issue_));
    TDataSet& row = Cached("Socio03", {"pCodigoEmpresa", "pRespCNPJ"});
    if (identification_ == TPppIdentification::kCpf) {
      const std::string representative = Trim(row["CPFRespResLegal"].AsString());
      // A representative's number that is blank or all zeros counts as not given, and the
      // partner's own registration is used.
      const std::string number = VarToInt64Def(LimparStrToInteger(representative, "0"), 0) == 0
                                     ? row["InscrFederal"].AsString()
                                     : representative;
      // A partner that is a company, and has no one named to represent it, is shown by its CNPJ.
      const bool company = LimparStrToInteger(number, "").size() > 11;
      SetValues("p1", FormatarInscrFederal(company ? TnTipoInscricao::Cnpj : TnTipoInscricao::Cpf, number));
    } else {
      const std::string nit = Trim(row["NumeroInscrINSS"].AsString());
      // The same test for the INSS number, with the partner's PIS as the fallback.
      SetValues("p1", VarToInt64Def(LimparStrToInteger(nit, "0"), 0) != 0 ? nit : row["PisSocio"].AsString());
    }
    SetValues("p2", row["NomeSocio"].AsString());
  }
  std::string employee_notes;
  TDataSet& notes = ContractRows("FuncAnotacao04", "");
  if (!notes.IsEmpty()) employee_notes = "Observações do Funcionário" + std::string(kLineBreak);
  for (auto& row : notes.Rows()) employee_notes += "- " + Trim(row["Observ"].AsString()) + kLineBreak;
  std::string company_notes = kLineBreak;
  TDataSet& company_rows = Cached("EmpAnotacao02", {"pCodigoEmpresa"});
  if (!company_rows.IsEmpty()) company_notes = "Observações da Empresa" + std::string(kLineBreak);
  for (auto& row : company_rows.Rows()) company_notes += "- " + Trim(row["Observ"].AsString()) + kLineBreak;
  // Only the employee's part is cut, to 500 with its heading, so long notes there can't push out
  // those of the company.
  SetValues("p3", LeftStr(employee_notes, kEmployeeNotesLength) + company_notes);
  RepPrintSection(kRepresentative);
  if (RepParam("pImprimirProtocolo") == "1") {
    TkevSection& protocol = Report().GetSections(kProtocol);
    protocol.enabled = true;
    RepPrintSection(kProtocol);
    protocol.enabled = false;
  }
}
