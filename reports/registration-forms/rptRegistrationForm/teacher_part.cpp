/*
 * Prints the blocks of the registration form that concern lesson-paid contracts, from a single
 * dataset of rates and weekly hours read for the whole selection. Load must come first: it takes
 * the rows read ahead or runs the same SQL itself, sorts them, binds the columns and collects the
 * contracts that have rows, which is what makes someone a teacher here. The printing methods then
 * narrow that shared dataset to one contract with a range, walk it, and lift the range again.
 * Texts travel to the sections through the report's named values and label captions, which keep
 * their content until set again.
 */
#include "reports/registration-forms/rptRegistrationForm/teacher_part.h"

namespace {

// The portrait form's sections of the teacher part.
constexpr int kTitle = 31;
constexpr int kNoTeacher = 32;
constexpr int kNoTeacherSpace = 33;
constexpr int kTermsLine = 34;
constexpr int kPageClosing = 35;
constexpr int kClosing = 36;
constexpr int kSalaryHeader = 37;
constexpr int kSalaryLine = 38;
constexpr int kWorkloadHeader = 27;
constexpr int kWorkloadLine = 28;
constexpr int kLeavesHeader = 11;  // the fit of the title is asked of it, which is as tall

constexpr char kRatesAhead[] = "lesson rates";
constexpr char kRateFormat[] = "R$ ##,###,###,##0.00";
constexpr char kHoursPattern[] = "%hh:%mm";
constexpr char kDateFormat[] = "dd/mm/yyyy";
constexpr const char* kTermsLabels[] = {"Etiqueta190", "Etiqueta193", "Etiqueta185", "Etiqueta188", "Etiqueta189"};

// A rate joins the workload period in which it starts. With a null DATAFINAL the BETWEEN cannot be
// true, so an open period matches only a rate that starts on the same day as itself. The reason
// comes from the workload row, not from the rate, and QTDEHORADIARIA is the sum of day and night
// hours.
constexpr char kRates[] = R"(
select FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR, FSP.DATAINICIAL, FCP.QTDEHORADIURNA, FCP.QTDEHORANOTURNA,
  FCP.QTDEHORADIURNA + FCP.QTDEHORANOTURNA as QTDEHORADIARIA, FCP.CODIGOPROFTIPOAULA, PTA.DESCRPROFTIPOAULA,
  FSP.VALORAULA, M.CODIGOMOTIVO, M.DESCRMOTIVO, FSP.SEQFUNCSALARIO
from FUNCCONTRATO FC
join FUNCCONTRATOPROF FCP on FCP.CODIGOEMPRESA = FC.CODIGOEMPRESA and FCP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
join PROFTIPOAULA PTA on PTA.CODIGOEMPRESA = FC.CODIGOEMPRESA and PTA.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA
join FUNCSALARIOPROF FSP on FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA and FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
  and FSP.CODIGOPROFTIPOAULA = FCP.CODIGOPROFTIPOAULA
  and (FSP.DATAINICIAL between FCP.DATAINICIAL and FCP.DATAFINAL
    or (FCP.DATAFINAL is null and FSP.DATAINICIAL = FCP.DATAINICIAL))
join MOTIVO M on M.CODIGOMOTIVO = FCP.CODIGOMOTIVO
where FC.FORMACALCULO in (2, 3) %s)";

// Packs both numbers into one key, the company in the upper 32 bits: company 2 with contract 5
// gives 2 * 4294967296 + 5 = 8589934597. The cast to 32 bits keeps the sign of a negative contract
// out of the company's half.
std::uint64_t ContractKey(std::int64_t company, std::int64_t contract) {
  return static_cast<std::uint64_t>(company) << 32 ^ static_cast<std::uint32_t>(contract);
}

}  // namespace

std::string TeacherPart::RatesSql() const {
  const TkolBaseDll& r = report_;
  const std::string companies =
      EmpresasGrupoCalculo(StrToIntDef(r.RepParam("pCodigoGrupoProc"), 0), Trim(r.RepParam("pCodigoEmpresa")));
  std::string filters = FilterInterval("FC.CodigoEmpresa", companies) +
                        FilterInterval("FC.CODIGOFUNCCONTR", Trim(r.RepParam("pCodigoFuncContr")));
  // The filters land straight after the FORMACALCULO condition, so each date filter brings its own
  // AND. An empty parameter leaves its side of the hire period open.
  if (!Trim(r.RepParam("pDataInicial")).empty()) {
    filters += " AND  FC.DATAADM >= " + ValorParaSQL(r.Param("pDataInicial").GetAsDate());
  }
  if (!Trim(r.RepParam("pDataFinal")).empty()) {
    filters += " AND  FC.DATAADM <= " + ValorParaSQL(r.Param("pDataFinal").GetAsDate());
  }
  return Format(kRates, filters);
}

// The SQL is built here, when the read is registered, and the lambda owns its copy, so running it
// later needs neither this object nor the report's parameters.
void TeacherPart::ReadAhead(RowsReadAhead& reads) const {
  reads.Add(kRatesAhead, [sql = RatesSql()] { return ExecutarSQL(sql); });
}

void TeacherPart::Load(RowsReadAhead& reads) {
  std::optional<TDataSet> read = reads.Take(kRatesAhead);
  rates_ = read ? std::move(*read) : ExecutarSQL(RatesSql());
  // The ranges set later rely on this order: they give values for the leading columns, three for
  // the hire and two for a whole contract. Within a contract the rows then come by start date and
  // lesson type.
  rates_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DescrProfTipoAula");
  // The columns are bound again on each load because rates_ has just been replaced, and fields of
  // the earlier dataset would not follow the new rows.
  fields_ = {.start = rates_["DataInicial"],
             .lesson_type = rates_["DescrProfTipoAula"],
             .rate = rates_["ValorAula"],
             .reason_code = rates_["CodigoMotivo"],
             .reason = rates_["DescrMotivo"],
             .sequence = rates_["SEQFUNCSALARIO"],
             .day_hours = rates_["QtdeHoraDiurna"],
             .night_hours = rates_["QtdeHoraNoturna"],
             .weekly_hours = rates_["QtdeHoraDiaria"]};
  teachers_.clear();
  const TField company = rates_["CodigoEmpresa"];
  const TField contract = rates_["CodigoFuncContr"];
  // A contract has a row for each rate and lesson type, and the set keeps it once.
  for (rates_.First(); !rates_.Eof(); rates_.Next())
    teachers_.insert(ContractKey(company.AsInt64(), contract.AsInt64()));
}

bool TeacherPart::IsTeacher(int company, int contract) { return teachers_.contains(ContractKey(company, contract)); }

const std::string& TeacherPart::Rate() {
  const double rate = fields_.rate.AsFloat();
  return TextOf(rate, rates_texts_, [rate] { return FormatFloat(kRateFormat, rate); });
}

const std::string& TeacherPart::StartDate() {
  const TDateTime date = fields_.start.AsDateTime();
  return TextOf(date.Days(), dates_, [date] { return FormatDateTime(kDateFormat, date); });
}

const std::string& TeacherPart::Weekly() {
  // The load is stored in minutes and is the total of day and night: 300 and 120 give 420, seven
  // hours.
  const double minutes = fields_.weekly_hours.AsFloat();
  return TextOf(minutes, weekly_texts_, [minutes] { return ConverteMinutoEmHoraStr(minutes, kHoursPattern); });
}

void TeacherPart::SetTermsStyle(bool bold) {
  for (const char* label : kTermsLabels) report_.LabelByName(label).SetFontStyle({.bold = bold});
}

void TeacherPart::PrintTerms(bool teacher) {
  const TkolBaseDll& r = report_;
  // Where a section does not fit, the page end is flagged before printing, so that the section
  // does not start at the foot of the page. The same test precedes the other headers.
  if (!r.EngineCanPrintSection({{kLeavesHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kTitle);
  if (!teacher) {
    for (const int section : {kNoTeacher, kNoTeacherSpace}) {
      if (!r.EngineCanPrintSection({{section, 1}})) r.SetCSLIsPageEnd(true);
      r.RepPrintSection(section);
    }
  } else {
    // The third value limits the rows to rates that start on the admission date; later changes
    // belong to the history blocks. A teacher without such a row gets the title and the closing,
    // but no heading.
    rates_.SetRange(
        {r.Column("CodigoEmpresa").Value(), r.Column("CodigoFuncContr").Value(), r.Column("DataAdm").Value()});
    if (!rates_.IsEmpty()) {
      PrintTermsHeading();
      for (rates_.First(); !rates_.Eof(); rates_.Next()) PrintTermsLine();
    }
    rates_.CancelRange();
  }
  Close();
}

void TeacherPart::PrintTermsHeading() {
  const TkolBaseDll& r = report_;
  // The heading is printed with the same section as the lines below it, so the labels turn bold
  // only for this one print and are set back at once.
  SetTermsStyle(true);
  r.SetValues("C1", "Remuneração por Atividade Tipo de Aula ");
  r.SetValues("C2", "");
  r.SetValues("C3", "Carga Horária por Atividade");
  r.RepObjCaption("Etiqueta188", "Modo Pgto");
  r.RepObjCaption("Etiqueta189", "Período");
  r.RepPrintSection(kTermsLine);
  SetTermsStyle(false);
}

void TeacherPart::PrintTermsLine() {
  const TkolBaseDll& r = report_;
  r.SetValues("C1", fields_.lesson_type.AsString());
  r.SetValues("C2", Rate() + " por Hora Aula");
  r.SetValues("C3", "");
  // The heading left column titles in these two captions, so each line has to set them again.
  r.RepObjCaption("Etiqueta188", "@IsData~[Step_1.ModoPgto]~");
  r.RepObjCaption("Etiqueta189", "@IsData~[Step_1.PerPgto]~");
  const bool day = fields_.day_hours.AsFloat() > 0;
  const bool night = fields_.night_hours.AsFloat() > 0;
  // The later assignment wins, so a load with both kinds of hours ends with the combined wording.
  // The hours are the total in each case, which with 300 day and 0 night minutes is the day load
  // itself.
  if (day) r.SetValues("C3", Weekly() + " - Diurnas por Semana");
  if (night) r.SetValues("C3", Weekly() + " - Noturnas por Semana");
  if (day && night) r.SetValues("C3", Weekly() + " - Diurnas / Noturnas por Semana");
  r.RepPrintSection(kTermsLine);
}

// The closing line, or, when it does not fit, empty lines to the foot of the page and the closing on the next.
void TeacherPart::Close() {
  const TkolBaseDll& r = report_;
  if (r.EngineCanPrintSection({{kClosing, 1}})) {
    r.RepPrintSection(kClosing);
    return;
  }
  // The filler lines reuse the section of the terms, and without this they would repeat the last
  // line's texts down the page.
  r.SetValues("C1", "");
  r.SetValues("C2", "");
  r.SetValues("C3", "");
  r.RepObjCaption("Etiqueta188", "");
  r.RepObjCaption("Etiqueta189", "");
  while (r.EngineCanPrintSection({{kTermsLine, 1}})) r.RepPrintSection(kTermsLine);
  // Printed twice on purpose: once at the foot of the filled page and, after the page end, once
  // more at the top of the next, ahead of the closing line.
  r.RepPrintSection(kPageClosing);
  r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kPageClosing);
  r.RepPrintSection(kClosing);
}

void TeacherPart::PrintSalary(int company, int contract) {
  const TkolBaseDll& r = report_;
  if (!r.EngineCanPrintSection({{kSalaryHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kSalaryHeader);
  // No date in the range, so the whole history of the contract is listed, not just the hire.
  rates_.SetRange({company, contract});
  for (rates_.First(); !rates_.Eof(); rates_.Next()) {
    r.SetValues("C1", StartDate());
    r.SetValues("C2", fields_.lesson_type.AsString());
    r.SetValues("C3", Rate());
    r.SetValues("C5", IntToStr(fields_.reason_code.AsInteger()));
    r.SetValues("C6", fields_.reason.AsString());
    r.SetValues("C10", fields_.sequence.AsString());
    r.RepPrintSection(kSalaryLine);
  }
  rates_.CancelRange();
}

void TeacherPart::PrintWorkload(int company, int contract) {
  const TkolBaseDll& r = report_;
  // The header section is shared through its captions, which must be set before it prints.
  r.RepObjCaption("Etiqueta41", "Carga Horária por Tipo de Aula");
  r.RepObjCaption("Etiqueta45", "Data Inicial");
  r.RepObjCaption("Etiqueta43", "Tipo Aula");
  r.RepObjCaption("Etiqueta42", "Carga Hora Semanal");
  r.RepObjCaption("Etiqueta44", "");
  if (!r.EngineCanPrintSection({{kWorkloadHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kWorkloadHeader);
  rates_.SetRange({company, contract});
  for (rates_.First(); !rates_.Eof(); rates_.Next()) {
    r.SetValues("C1", StartDate());
    r.SetValues("C2", fields_.lesson_type.AsString());
    r.SetValues("C3", Weekly() + " por Semana");
    // One line for each rate row, as in the salary block, so a new rate repeats the load even
    // where the hours stay the same.
    r.SetValues("C4", "");
    r.RepPrintSection(kWorkloadLine);
  }
  rates_.CancelRange();
}
