#include "host/host.h"
#include "host/payrollbaselib/situation_names.h"
#include "host/payrollcalclib/time_calculation.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kEmployeeHeader = 10;
constexpr int kDayLine = 11;
constexpr int kEventsHeading = 12;
constexpr int kEventLine = 13;
constexpr int kDaysEnd = 14;
constexpr int kEmployeeEnd = 15;

constexpr char kModule[] = "TnPyxDPPontoApuracao";
constexpr char kHourPattern[] = "%h:%mm";
constexpr int kVacation = 2;  // Situacao.TipoSit
constexpr int kSickPay = 3;
constexpr int kMedicalLeave = 10;
constexpr int kEndOfDay = 1439;  // 23:59, for a leave whose end hour is 0

// The key of one day of punches: its first two entries and exits, in minutes.
struct TParametroBuscar {
  int ACodigoEmpresa = 0;
  int ACodigoFuncContr = 0;
  int AHoraBatidaE1 = 0;
  int AHoraBatidaS1 = 0;
  int AHoraBatidaE2 = 0;
  int AHoraBatidaS2 = 0;
  TDateTime ADataBatidaPonto;
};

// What a leave puts in a day's punch columns.
struct TInfoAfastamento {
  std::string DescAfastamentoHE1;
  std::string DescAfastamentoHS1;
  std::string DescAfastamentoHE2;
  std::string DescAfastamentoHS2;
  bool ATemAfastamentoNaData = false;
};

std::string HourText(int minutes) { return ConverteMinutoEmHoraStr(minutes, kHourPattern, false); }

bool AFastamentoComecaTerminaNoMesmoDia(TDateTime first, TDateTime last) { return DateOf(first) == DateOf(last); }

// A leave of the employee whose days print, as the leaves query reads it.
struct TnAfastamento {
  TDateTime first;
  TDateTime last;  // kMaxDate for one without an end
  bool open = false;
  int kind = 0;  // Situacao.TipoSit
  int medical_days = 0;
  int from_hour = 0;
  int to_hour = 0;
  std::string description;
};

constexpr std::array<const char*, 6> kPunchColumns{"He1", "Hs1", "He2", "Hs2", "He3", "Hs3"};

// A day that the time calculation measured: its first three entries and exits, null where there is none.
using TDiaApurado = std::array<Variant, 6>;

// Each employee on the clock in the period: a line for each day, with its entries and exits or the leave that kept
// the employee away, then the time events that the days give the payroll.
class TrptPunchClockHours final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  TParams FParams;
  TDataSet FCurAfastFunc;
  TCreated<TnDMPrismParam> FDMPontoApuracao;
  TDateTime last_plain_day_ = kMinDate;
  TDateTime last_leave_day_ = kMinDate;
  // The employee's leaves and measured days, read once for all the employee's days.
  std::vector<TnAfastamento> leaves_;
  std::map<TDateTime, TDiaApurado> days_;

  void PrepararParametros();
  TParams LeaveParams() const;
  void RunModule(const std::string& company, const std::string& contract);
  void PrintEmployee(TDataSet& employee, const std::string& company_name);
  void ReadEmployee(int company, int contract, TDataSet& days);
  void PrintDay(int company, int contract, TDateTime date);
  void PrintEvents(int company, int contract);
  TInfoAfastamento PegarDescricaoAfastamento(const TParametroBuscar& key);
  void LimparHorarios() const;
};

void TrptPunchClockHours::PrepararParametros() {
  FParams =
      TParams{{"DataInicial", StrToDate(RepParam("pDataInicial"))}, {"DataFinal", StrToDate(RepParam("pDataFinal"))}};
}

TParams TrptPunchClockHours::LeaveParams() const {
  TParams params = FParams;
  params.Set("Ferias", kVacation);
  params.Set("DescrFerias", PegarDescTipoSit(kVacation));
  return params;
}

void TrptPunchClockHours::ImprimirInterno() {
  PrepararParametros();
  const std::string companies = Trim(RepParam("pCodigoEmpresa"));
  const std::string contracts = Trim(RepParam("pCodigoFuncContr"));
  const std::string company_filter = FilterInterval("F.CODIGOEMPRESA", companies);
  const std::string contract_filter = FilterInterval("F.CODIGOFUNCCONTR", contracts);
  const std::string order =
      Trim(RepParam("pOrdenar")) == "1" ? " order by 1, by_name(Fp.NomeImpresso), 2 " : " order by 1, 2 ";

  TDataSet companies_rows =
      ExecutarSQL("select F.CodigoEmpresa, F.NomeEmpresa from Empresa F" + MontarWhere(company_filter));
  // The module is released at the end of the print, also on an error, after the rows that it answered.
  FDMPontoApuracao = CriarDM<TnDMPrismParam>(kModule);
  // Vacations are not stored as leaves: their days of rest join them as a leave of the vacation's situation.
  FCurAfastFunc = ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, F.DataAfast, F.QtdeHoraFalta, F.HoraAfast, F.CodigoSit, "
      "F.DiasLicMedica, F.DataTermino, F.HoraTermino, F.PerdeDSR, B.TipoSit, B.PagaAdtoSal, F.ExameRetorno, "
      "B.AvoSup15Dias13, B.DescrSit from Afastamento F join Situacao B on B.CodigoSit = F.CodigoSit "
      "where F.DataAfast <= :DataFinal and (F.DataTermino >= :DataInicial or F.DataTermino is null)" +
          contract_filter + company_filter +
          " union all "
          "select F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicio, null, null, :Ferias, 0, F.DataFim, null, null, "
          ":Ferias, B.PagaAdtoSal, null, B.AvoSup15Dias13, coalesce(B.DescrSit, :DescrFerias) "
          "from VFeriasDescanso F left join Situacao B on B.CodigoSit = :Ferias "
          "where F.DataInicio <= :DataFinal and F.DataFim >= :DataInicial and F.DataInicio <= F.DataFim" +
          contract_filter + company_filter + " order by 1, 2, 3",
      LeaveParams());
  if (companies_rows.IsEmpty()) return;

  // The employee signs the sheet, so it names them by their social name when they have one. A period on the clock
  // that has no end yet ends within the dates.
  TDataSet employees = ExecutarSQL(
      "select distinct F.CodigoEmpresa, F.CodigoFuncContr, Fp.NomeImpresso as NomeFunc from FuncContrato F "
      "join FuncPessoa Fp on Fp.CodigoFuncPessoa = F.CodigoFuncPessoa "
      "join ControlePontoDet Pd on Pd.CodigoEmpresa = F.CodigoEmpresa and Pd.CodigoFuncContr = F.CodigoFuncContr "
      "where Pd.DataInicial >= :DataInicial and coalesce(Pd.DataFinal, :DataFinal) <= :DataFinal" +
          contract_filter + company_filter + order,
      FParams);
  // Each employee's sheet names the employee's own company.
  std::map<int, std::string> company_names;
  for (auto& row : companies_rows.Rows())
    company_names[row["CodigoEmpresa"].AsInteger()] = row["NomeEmpresa"].AsString();
  for (auto& employee : employees.Rows()) {
    PrintEmployee(employee, company_names[employee["CodigoEmpresa"].AsInteger()]);
  }
}

void TrptPunchClockHours::RunModule(const std::string& company, const std::string& contract) {
  TkevPrismParam& params = FDMPontoApuracao->Params();
  params.Param("CodigoEmpresa").SetAsString(company);
  params.Param("CodigoFuncContr").SetAsString(contract);
  params.Param("DataInicial").SetAsString(RepParam("pDataInicial"));
  params.Param("DataFinal").SetAsString(RepParam("pDataFinal"));
  params.Param("Lancar").SetAsString("0");
  params.Param("Imprimir").SetAsBoolean(false);
  FDMPontoApuracao->Executar();
}

void TrptPunchClockHours::PrintEmployee(TDataSet& employee, const std::string& company_name) {
  const int company = employee["CodigoEmpresa"].AsInteger();
  const int contract = employee["CodigoFuncContr"].AsInteger();
  RunModule(employee["CodigoEmpresa"].AsString(), employee["CodigoFuncContr"].AsString());
  TDataSet* punches = FDMPontoApuracao->FindComponent(TnPyxDPPontoApuracao::kPunches);
  TDataSet* days = FDMPontoApuracao->FindComponent(TnPyxDPPontoApuracao::kDays);
  days->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");
  // An employee without a day to show is passed over; the others still print.
  if (!punches->Active()) return;
  ReadEmployee(company, contract, *days);

  SetValues("pEmpresa", company_name);
  SetValues("pFuncionario", employee["CodigoFuncContr"].AsString() + "-" + employee["NomeFunc"].AsString());
  RepPrintSection(kCompanyHeader);
  RepPrintSection(kEmployeeHeader);
  last_plain_day_ = kMinDate;
  last_leave_day_ = kMinDate;
  const TField date = (*punches)["Data"];
  for (punches->First(); !punches->Eof(); punches->Next()) PrintDay(company, contract, date.AsDateTime());
  RepPrintSection(kDaysEnd);
  PrintEvents(company, contract);
  RepPrintSection(kEmployeeEnd);
  RepEndOfPage();
}

void TrptPunchClockHours::ReadEmployee(int company, int contract, TDataSet& days) {
  days_.clear();
  days.SetRange({company, contract});
  const TField date = days["Data"];
  for (days.First(); !days.Eof(); days.Next()) {
    TDiaApurado& day = days_[DateOf(date.AsDateTime())];
    for (std::size_t i = 0; i < kPunchColumns.size(); ++i) day[i] = days[kPunchColumns[i]].Value();
  }
  days.CancelRange();

  leaves_.clear();
  FCurAfastFunc.SetRange({company, contract});
  for (FCurAfastFunc.First(); !FCurAfastFunc.Eof(); FCurAfastFunc.Next()) {
    const bool open = FCurAfastFunc["DataTermino"].IsNull();
    const int to_hour = FCurAfastFunc["HoraTermino"].AsInteger();
    leaves_.push_back({.first = DateOf(FCurAfastFunc["DataAfast"].AsDateTime()),
                       .last = open ? kMaxDate : DateOf(FCurAfastFunc["DataTermino"].AsDateTime()),
                       .open = open,
                       .kind = FCurAfastFunc["TipoSit"].AsInteger(),
                       .medical_days = FCurAfastFunc["DiasLicMedica"].AsInteger(),
                       .from_hour = FCurAfastFunc["HoraAfast"].AsInteger(),
                       .to_hour = to_hour == 0 ? kEndOfDay : to_hour,
                       .description = FCurAfastFunc["DescrSit"].AsString()});
  }
  FCurAfastFunc.CancelRange();
}

// The column (2 to 4) from which a leave of part of the day names its description in every remaining column, or ""
// when the last column holds an hour or nothing. The layout gives that description the rest of the line.
std::string TrailingDescriptionStart(const TInfoAfastamento& leave) {
  const std::array<const std::string*, 4> columns{&leave.DescAfastamentoHE1, &leave.DescAfastamentoHS1,
                                                  &leave.DescAfastamentoHE2, &leave.DescAfastamentoHS2};
  const std::string& last = *columns.back();
  const bool is_hour = !last.empty() && std::isdigit(static_cast<unsigned char>(last.front())) != 0;
  if (last.empty() || is_hour) return "";
  std::size_t start = columns.size() - 1;
  while (start > 1 && *columns[start - 1] == last) --start;
  return std::to_string(start + 1);
}

void TrptPunchClockHours::PrintDay(int company, int contract, TDateTime date) {
  const TParametroBuscar day_key{.ACodigoEmpresa = company, .ACodigoFuncContr = contract, .ADataBatidaPonto = date};
  const bool away = PegarDescricaoAfastamento(day_key).ATemAfastamentoNaData;
  // The day's measured row, if the calculation gave one.
  const auto found = days_.find(DateOf(date));
  const auto day_text = [](TDateTime day) { return DateToStr(day) + "-" + FormatDateTime("dddd", day); };
  if (!away) {
    const TDateTime shown = found != days_.end() ? found->first : date;
    if (shown == last_plain_day_) return;
    SetValues("pdia", day_text(shown));
    SetValues("pDiaAfastado", "");
    SetValues("pDescricaoDesde", "");
    LimparHorarios();
    if (found != days_.end()) {
      for (std::size_t i = 0; i < kPunchColumns.size(); ++i) {
        const Variant& time = found->second[i];
        if (time.IsNull()) continue;
        SetValues(kPunchColumns[i],
                  ConverteMinutoEmHoraStrDef(static_cast<double>(Round(time.AsFloat())), kHourPattern, false, "00:00"));
      }
    }
    RepPrintSection(kDayLine);
    last_plain_day_ = shown;
    return;
  }
  TParametroBuscar key = day_key;
  if (found != days_.end()) {
    key.AHoraBatidaE1 = found->second[0].AsInteger();
    key.AHoraBatidaS1 = found->second[1].AsInteger();
    key.AHoraBatidaE2 = found->second[2].AsInteger();
    key.AHoraBatidaS2 = found->second[3].AsInteger();
  }
  const TInfoAfastamento leave = PegarDescricaoAfastamento(key);
  SetValues("pdia", day_text(date));
  // The third and fourth pairs repeat the first: the layout chooses what shows. A leave that fills the four columns
  // alike takes the whole day, and the layout names it once.
  const bool whole_day = !leave.DescAfastamentoHE1.empty() && leave.DescAfastamentoHS1 == leave.DescAfastamentoHE1 &&
                         leave.DescAfastamentoHE2 == leave.DescAfastamentoHE1 &&
                         leave.DescAfastamentoHS2 == leave.DescAfastamentoHE1;
  SetValues("pDiaAfastado", whole_day ? "1" : "");
  SetValues("pDescricaoDesde", whole_day ? "" : TrailingDescriptionStart(leave));
  SetValues("He1", leave.DescAfastamentoHE1);
  SetValues("Hs1", leave.DescAfastamentoHS1);
  SetValues("He2", leave.DescAfastamentoHE2);
  SetValues("Hs2", leave.DescAfastamentoHS2);
  SetValues("He3", leave.DescAfastamentoHE1);
  SetValues("Hs3", leave.DescAfastamentoHS1);
  SetValues("He4", leave.DescAfastamentoHE1);
  SetValues("Hs4", leave.DescAfastamentoHS1);
  if (date != last_leave_day_) RepPrintSection(kDayLine);
  last_leave_day_ = date;
}

void TrptPunchClockHours::PrintEvents(int company, int contract) {
  TDataSet* events = FDMPontoApuracao->FindComponent(TnPyxDPPontoApuracao::kEvents);
  events->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  events->SetRange({company, contract});
  events->First();
  // The heading prints in any case, but shows only over events.
  SetValues("pTemEventos", events->Eof() ? "" : "1");
  RepPrintSection(kEventsHeading);
  for (; !events->Eof(); events->Next()) {
    SetValues("EV1", (*events)["CodigoEvento"].AsString() + "-" + (*events)["Label"].AsString());
    SetValues("RF1", ConverteMinutoEmHoraStr(static_cast<double>(Round((*events)["ReferEvento"].AsFloat())),
                                             kHourPattern, false));
    RepPrintSection(kEventLine);
  }
  events->CancelRange();
}

// What the leaves that cover the day put in its first four punch columns. A sick pay or medical leave of part of one
// day keeps the hours punched outside it; within it, and on the employer's days of a medical leave, the leave's kind
// shows.
TInfoAfastamento TrptPunchClockHours::PegarDescricaoAfastamento(const TParametroBuscar& key) {
  TInfoAfastamento info;
  const TDateTime day = DateOf(key.ADataBatidaPonto);
  for (const TnAfastamento& leave : leaves_) {
    if (day < leave.first || day > leave.last) continue;
    info.ATemAfastamentoNaData = true;
    const bool employer_days = leave.medical_days > 0 && day <= IncDay(leave.first, leave.medical_days - 1);
    const bool sick_or_medical = leave.kind == kSickPay || leave.kind == kMedicalLeave;
    const std::string kind_text = PegarDescTipoSit(employer_days ? kMedicalLeave : leave.kind);
    const std::array<std::string*, 4> columns{&info.DescAfastamentoHE1, &info.DescAfastamentoHS1,
                                              &info.DescAfastamentoHE2, &info.DescAfastamentoHS2};

    if ((day == leave.first || day == leave.last) && sick_or_medical && !leave.open &&
        AFastamentoComecaTerminaNoMesmoDia(leave.first, leave.last)) {
      const std::array<int, 4> punches{key.AHoraBatidaE1, key.AHoraBatidaS1, key.AHoraBatidaE2, key.AHoraBatidaS2};
      for (std::size_t i = 0; i < punches.size(); ++i) {
        if (leave.from_hour <= punches[i] && punches[i] <= leave.to_hour) {
          if (leave.medical_days > 0) {
            *columns[i] = kind_text;
            return info;
          }
          *columns[i] = PegarDescTipoSit(leave.kind);
        } else if (punches[i] > 0) {
          *columns[i] = HourText(punches[i]);
        }
      }
    }
    if (sick_or_medical && leave.medical_days > 0) {
      for (std::string* column : columns) *column = kind_text;
      return info;
    }
    for (std::string* column : columns) {
      if (column->empty()) *column = leave.description;
    }
  }
  return info;
}

void TrptPunchClockHours::LimparHorarios() const {
  for (const char* name : {"He1", "Hs1", "He2", "Hs2", "He3", "Hs3", "He4", "Hs4"}) SetValues(name, "");
}

}  // namespace

REGISTER_REPORT(TrptPunchClockHours)
