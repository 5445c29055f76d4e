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

std::string Weekly(const TDataSet& row) {
  return ConverteMinutoEmHoraStr(row["QtdeHoraDiaria"].AsFloat(), kHoursPattern);
}

}  // namespace

std::string TeacherPart::RatesSql() const {
  const TkolBaseDll& r = report_;
  const std::string companies =
      EmpresasGrupoCalculo(StrToIntDef(r.RepParam("pCodigoGrupoProc"), 0), Trim(r.RepParam("pCodigoEmpresa")));
  std::string filters = FilterInterval("FC.CodigoEmpresa", companies) +
                        FilterInterval("FC.CODIGOFUNCCONTR", Trim(r.RepParam("pCodigoFuncContr")));
  if (!Trim(r.RepParam("pDataInicial")).empty()) {
    filters += " AND  FC.DATAADM >= " + ValorParaSQL(r.Param("pDataInicial").GetAsDate());
  }
  if (!Trim(r.RepParam("pDataFinal")).empty()) {
    filters += " AND  FC.DATAADM <= " + ValorParaSQL(r.Param("pDataFinal").GetAsDate());
  }
  return Format(kRates, filters);
}

void TeacherPart::ReadAhead(RowsReadAhead& reads) const {
  reads.Add(kRatesAhead, [sql = RatesSql()] { return ExecutarSQL(sql); });
}

void TeacherPart::Load(RowsReadAhead& reads) {
  std::optional<TDataSet> read = reads.Take(kRatesAhead);
  rates_ = read ? std::move(*read) : ExecutarSQL(RatesSql());
  rates_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DescrProfTipoAula");
}

bool TeacherPart::IsTeacher(int company, int contract) { return rates_.FindKey({company, contract}); }

void TeacherPart::SetTermsStyle(bool bold) {
  for (const char* label : kTermsLabels) report_.LabelByName(label).SetFontStyle({.bold = bold});
}

void TeacherPart::PrintTerms(bool teacher) {
  const TkolBaseDll& r = report_;
  if (!r.EngineCanPrintSection({{kLeavesHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kTitle);
  if (!teacher) {
    for (const int section : {kNoTeacher, kNoTeacherSpace}) {
      if (!r.EngineCanPrintSection({{section, 1}})) r.SetCSLIsPageEnd(true);
      r.RepPrintSection(section);
    }
  } else {
    rates_.SetRange(
        {r.Column("CodigoEmpresa").Value(), r.Column("CodigoFuncContr").Value(), r.Column("DataAdm").Value()});
    if (!rates_.IsEmpty()) {
      PrintTermsHeading();
      for (auto& row : rates_.Rows()) PrintTermsLine(row);
    }
    rates_.CancelRange();
  }
  Close();
}

void TeacherPart::PrintTermsHeading() {
  const TkolBaseDll& r = report_;
  SetTermsStyle(true);
  r.SetValues("C1", "Remuneração por Atividade Tipo de Aula ");
  r.SetValues("C2", "");
  r.SetValues("C3", "Carga Horária por Atividade");
  r.RepObjCaption("Etiqueta188", "Modo Pgto");
  r.RepObjCaption("Etiqueta189", "Período");
  r.RepPrintSection(kTermsLine);
  SetTermsStyle(false);
}

void TeacherPart::PrintTermsLine(const TDataSet& row) {
  const TkolBaseDll& r = report_;
  r.SetValues("C1", row["DescrProfTipoAula"].AsString());
  r.SetValues("C2", FormatFloat(kRateFormat, row["ValorAula"].AsFloat()) + " por Hora Aula");
  r.SetValues("C3", "");
  r.RepObjCaption("Etiqueta188", "@IsData~[Step_1.ModoPgto]~");
  r.RepObjCaption("Etiqueta189", "@IsData~[Step_1.PerPgto]~");
  const bool day = row["QtdeHoraDiurna"].AsFloat() > 0;
  const bool night = row["QtdeHoraNoturna"].AsFloat() > 0;
  if (day) r.SetValues("C3", Weekly(row) + " - Diurnas por Semana");
  if (night) r.SetValues("C3", Weekly(row) + " - Noturnas por Semana");
  if (day && night) r.SetValues("C3", Weekly(row) + " - Diurnas / Noturnas por Semana");
  r.RepPrintSection(kTermsLine);
}

// The closing line, or, when it does not fit, empty lines to the foot of the page and the closing on the next.
void TeacherPart::Close() {
  const TkolBaseDll& r = report_;
  if (r.EngineCanPrintSection({{kClosing, 1}})) {
    r.RepPrintSection(kClosing);
    return;
  }
  r.SetValues("C1", "");
  r.SetValues("C2", "");
  r.SetValues("C3", "");
  r.RepObjCaption("Etiqueta188", "");
  r.RepObjCaption("Etiqueta189", "");
  while (r.EngineCanPrintSection({{kTermsLine, 1}})) r.RepPrintSection(kTermsLine);
  r.RepPrintSection(kPageClosing);
  r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kPageClosing);
  r.RepPrintSection(kClosing);
}

void TeacherPart::PrintSalary(int company, int contract) {
  const TkolBaseDll& r = report_;
  if (!r.EngineCanPrintSection({{kSalaryHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kSalaryHeader);
  rates_.SetRange({company, contract});
  for (auto& row : rates_.Rows()) {
    r.SetValues("C1", FormatDateTime(kDateFormat, row["DataInicial"].AsDateTime()));
    r.SetValues("C2", row["DescrProfTipoAula"].AsString());
    r.SetValues("C3", FormatFloat(kRateFormat, row["ValorAula"].AsFloat()));
    r.SetValues("C5", IntToStr(row["CodigoMotivo"].AsInteger()));
    r.SetValues("C6", row["DescrMotivo"].AsString());
    r.SetValues("C10", row["SEQFUNCSALARIO"].AsString());
    r.RepPrintSection(kSalaryLine);
  }
  rates_.CancelRange();
}

void TeacherPart::PrintWorkload(int company, int contract) {
  const TkolBaseDll& r = report_;
  r.RepObjCaption("Etiqueta41", "Carga Horária por Tipo de Aula");
  r.RepObjCaption("Etiqueta45", "Data Inicial");
  r.RepObjCaption("Etiqueta43", "Tipo Aula");
  r.RepObjCaption("Etiqueta42", "Carga Hora Semanal");
  r.RepObjCaption("Etiqueta44", "");
  if (!r.EngineCanPrintSection({{kWorkloadHeader, 1}})) r.SetCSLIsPageEnd(true);
  r.RepPrintSection(kWorkloadHeader);
  rates_.SetRange({company, contract});
  for (auto& row : rates_.Rows()) {
    r.SetValues("C1", FormatDateTime(kDateFormat, row["DataInicial"].AsDateTime()));
    r.SetValues("C2", row["DescrProfTipoAula"].AsString());
    r.SetValues("C3", Weekly(row) + " por Semana");
    r.SetValues("C4", "");
    r.RepPrintSection(kWorkloadLine);
  }
  rates_.CancelRange();
}
