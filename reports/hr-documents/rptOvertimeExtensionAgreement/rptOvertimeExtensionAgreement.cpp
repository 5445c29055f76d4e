#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/common/selection.h"
#include "reports/hr-documents/contract-clauses/contract_report.h"

namespace {

constexpr int kOpening = 8;
constexpr SectionRange kClauses = {9, 10};
constexpr int kHourlyValues = 11;
constexpr int kLessonLine = 12;  // also its own column headings
constexpr int kSignatures = 13;

constexpr double kMinutesInHour = 60;

// Every load that a teacher has had, with the rate of the same date.
constexpr char kLessonTypesSql[] = R"(
  Select FCP.CodigoEmpresa, FCP.CodigoFuncContr, FSP.DataInicial, FCP.CodigoProfTipoAula, PTA.DescrProfTipoAula,
    FSP.ValorAula
  From FuncContrato FC
  Join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
  Join ProfTipoAula PTA on PTA.CodigoEmpresa = FCP.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
  Join FuncSalarioProf FSP on FSP.CodigoEmpresa = FCP.CodigoEmpresa and FSP.CodigoFuncContr = FCP.CodigoFuncContr
    and FSP.CodigoProfTipoAula = FCP.CodigoProfTipoAula and FSP.DataInicial = FCP.DataInicial
  Where FC.FormaCalculo In (2, 3)  %0:s
  Order by FCP.CodigoEmpresa, FCP.CodigoFuncContr, FSP.DataInicial, FCP.CodigoProfTipoAula)";

// 0 for the kinds of salary that have no fixed value by the hour, and without a working load.
double NormalHourlyValue(const TDataSet& row) {
  const double salary = row["ValorSal"].AsFloat();
  switch (static_cast<SalaryType>(row["TipoSalario"].AsInteger())) {
    case SalaryType::kMonthly: return Dividir(salary, row["CargaHorMensal"].AsInteger() / kMinutesInHour);
    case SalaryType::kDaily: return Dividir(salary, row["CargaHorDiaria"].AsInteger() / kMinutesInHour);
    case SalaryType::kHourly: return salary;
    default: return 0;
  }
}

// The overtime rates that the user typed, by lesson type. The grid's text is JSON wherever the host runs.
TDataSet LoadOvertimeRates(const TkevParamItem& grid) {
  TDataSet rates;
  rates.CreateDataSet({{"CodigoProfTipoAula", FieldType::Integer}, {"Valor", FieldType::Float}});
  try {
    LoadDatasetFromJSON(rates, grid.GetAsString());
  } catch (const Exception& error) {
    throw EnParam(grid, error.what());
  }
  rates.SetIndexFieldNames("CodigoProfTipoAula");
  return rates;
}

std::string InReais(double value) { return FormatFloat("R$ #0.00", value); }

// The agreement says that an extra hour is paid with at least 50% over the normal hour, as the law demands: a value
// typed below that, against the normal value as printed, would make it say otherwise. A value not typed, or a normal
// hour that is not known, is filled in by hand.
bool PaysTooLittle(double normal, double overtime) {
  constexpr double kLeastOvertimeRate = 1.5;
  const long long normal_cents = std::llround(normal * 100);
  const long long overtime_cents = std::llround(overtime * 100);
  return normal_cents > 0 && overtime_cents > 0 &&
         overtime_cents < std::ceil(static_cast<double>(normal_cents) * kLeastOvertimeRate);
}

// The agreement that extends the working day, with the value of a normal and of an extra hour. A teacher's has those
// of each lesson type.
class TrptOvertimeExtensionAgreement final : public DocumentReport {
 public:
  using DocumentReport::DocumentReport;
  std::string Versao() const override { return "[versao: 1.0.25.0]"; }
  void ImprimirInterno() override;

 private:
  void AbrirTiposAula();
  void PrintAgreement();
  void ImprimirTiposAula();
  void PrintLessonLine(std::string_view type, std::string_view normal, std::string_view overtime) const;
  // Whether the values that the employee's agreement would print pay an extra hour less than the law; if so, lists
  // them.
  bool RefuseLowOvertime(double normal, bool teaches);
  double LessonOvertime(const TField& lesson_type);

  std::string overtime_value_;  // As typed: a teacher's table overwrites its parameter.
  double overtime_amount_ = 0;
  TDataSet overtime_rates_;
  TDataSet lesson_types_;
  PrintWarnings warnings_;
};

void TrptOvertimeExtensionAgreement::ImprimirInterno() {
  overtime_value_ = Param("pValorHoraExtra").GetAsString();
  overtime_amount_ = Param("pValorHoraExtra").GetAsFloat();
  overtime_rates_ = LoadOvertimeRates(Param("pGrid"));
  AbrirTiposAula();
  SetValues("pHoraFormat", ConverteMinutoEmHoraStr(RepOption("pHoras", 0), "%hh:%mm"));

  for (auto& row : DataSet().Rows()) {
    PreparaNomeFuncionario();
    const double normal = NormalHourlyValue(row);
    SetValues("pValorHoraNormal", FormatFloat("#0.00", normal));
    if (ParamUnCheck("pCodigoProfTipoAula")) {
      lesson_types_.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr")});
      if (!RefuseLowOvertime(normal, !lesson_types_.IsEmpty())) PrintAgreement();
    } else {
      RepPrintSection(kOpening);  // A definition without lesson types has the whole agreement in this section.
    }
    if (ReportRowDone()) return;
  }
}

void TrptOvertimeExtensionAgreement::AbrirTiposAula() {
  const std::string selection =
      ContractCondition(Params(), "FC") + FilterInterval("FCP.CodigoProfTipoAula", RepParam("pCodigoProfTipoAula"));
  lesson_types_ = ExecutarSQL(Format(kLessonTypesSql, selection));
}

// Choosing lesson types limits the print to those who teach them.
void TrptOvertimeExtensionAgreement::PrintAgreement() {
  lesson_types_.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr")});
  const bool teaches = !lesson_types_.IsEmpty();
  if (!teaches && !IsBlank(RepParam("pCodigoProfTipoAula"))) return;

  RepPrintSection(kOpening);
  PrintSections(kClauses);
  if (teaches) {
    ImprimirTiposAula();
  } else {
    SetValues("pValorHoraExtra", overtime_value_);
    RepPrintSection(kHourlyValues);
  }
  RepPrintSection(kSignatures);
  RepEndOfPage();
}

void TrptOvertimeExtensionAgreement::ImprimirTiposAula() {
  PrintLessonLine("Tipo de Aula", "Valor Hora Normal", "Valor Hora Extra");
  for (auto& type : lesson_types_.Rows()) {
    const TField code = type["CodigoProfTipoAula"];
    const double overtime = LessonOvertime(code);
    PrintLessonLine(code.AsString() + " " + type["DescrProfTipoAula"].AsString(), InReais(type["ValorAula"].AsFloat()),
                    overtime > 0 ? InReais(overtime) : "");
  }
}

double TrptOvertimeExtensionAgreement::LessonOvertime(const TField& lesson_type) {
  return overtime_rates_.FindKey({lesson_type}) ? overtime_rates_["Valor"].AsFloat() : 0;
}

bool TrptOvertimeExtensionAgreement::RefuseLowOvertime(double normal, bool teaches) {
  if (!teaches && !IsBlank(RepParam("pCodigoProfTipoAula"))) return false;  // not printed at all
  std::vector<std::string> low;
  const auto check = [&](std::string_view what, double normal_value, double overtime) {
    if (!PaysTooLittle(normal_value, overtime)) return;
    low.push_back(Format("%shora normal %s, hora extra %s", what, InReais(normal_value), InReais(overtime)));
  };
  if (teaches) {
    for (auto& type : lesson_types_.Rows()) {
      check(type["DescrProfTipoAula"].AsString() + ": ", type["ValorAula"].AsFloat(),
            LessonOvertime(type["CodigoProfTipoAula"]));
    }
  } else {
    check("", normal, overtime_amount_);
  }
  if (low.empty()) return false;
  warnings_.AddTituloMensagem("Acordos não impressos: a hora extra não chega à hora normal com 50%",
                              TMsgKind::kWarning);
  for (const std::string& values : low) {
    warnings_.AddAviso(Column("NomeFunc").AsString() + ", " + values, Column("CodigoEmpresa").AsInteger(),
                       Column("CodigoFuncContr").AsInteger());
  }
  return true;
}

void TrptOvertimeExtensionAgreement::PrintLessonLine(std::string_view type, std::string_view normal,
                                                     std::string_view overtime) const {
  SetValues("pTipoAula", type);
  SetValues("pValorHoraNormal", normal);
  SetValues("pValorHoraExtra", overtime);
  RepPrintSection(kLessonLine);
}

}  // namespace

REGISTER_REPORT(TrptOvertimeExtensionAgreement)
