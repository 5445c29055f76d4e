/*
 * Prints a table of indicators with one column for each month, group by group down to the chosen
 * break depth. ImprimirInterno reads the parameters once into scope_, hooks the month headings to
 * the page header, has CollectIndicators work out the groups, and then prints each group's
 * headers, lines and trailers in the order of the map. The printing methods take the months and
 * the depth from scope_, so it must be filled before the first section is printed. While the
 * parameters are edited, DepoisConfigurar and DoParamExit look after the brackets and the length
 * of the period.
 */
#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/calculation-listings/rptPayrollIndicators/indicator_data.h"
#include "reports/common/levels.h"

namespace {

using enum Indicator;

constexpr int kMonthHeadings = 8;
constexpr int kRule = 9;
constexpr int kGroupCaption = 10;
constexpr int kIndicatorLine = 11;

// R1 and C1 hold the caption; the months follow.
constexpr int kFirstMonthField = 2;

using FigureFormat = std::string (*)(double);

std::string AsDecimal(double value) { return FormatFloat("##0.00", value); }
// Padded to two digits: 5 prints as 05 and 120 stays 120.
std::string AsCount(double value) { return FormatFloat("00", value); }
// The figure comes in minutes and is rounded to a whole minute before it is formatted.
std::string AsHours(double minutes) { return FormatTime(static_cast<double>(Round(minutes)), "00", "0"); }

struct IndicatorLine {
  Indicator indicator;
  const char* caption = nullptr;  // None for a table, whose lines have their own.
  FigureFormat format = AsDecimal;
};

// The order of this table is the order of the lines on paper. A captioned indicator that a group
// has no figures for is skipped, while an entry without a caption goes to PrintTable.
constexpr IndicatorLine kIndicators[] = {
    {kStaffOnFirstDay, "Funcionários no Primeiro Dia do Mês"},
    {kHires, "Admissões no Mês"},
    {kLeavers, "Demitidos no Mês"},
    {kStaffOnLastDay, "Funcionários no Ultimo dia do Mês"},
    {kBySex},
    {kByAge},
    {kNominalSalary, "Salário Nominal - Func. Ativos"},
    {kAverageSalary, "Salário Médio - por Func. Ativos"},
    {kBySalary},
    {kAbsenceHours, "Horas Faltas no Mês", AsHours},
    {kAbsenceAmount, "Valor das horas Faltas no Mês"},
    {kVacationHours, "Funcionários em Férias (Horas)", AsHours},
    {kVacationCost, "Dispêndio com Pagamento de Férias"},
    {kOnSickLeave, "Func. em Auxílio Doença/Ac Trabalho"},
    {kOnUnpaidLeave, "Func. Afastados s/ Ônus para Empresa"},
    {kOvertimeHours, "Horas Extras no Mês", AsHours},
    {kOvertimeAmount, "Valor das Horas Extras no Mês"},
    {kCosts},
    {kPartners, "Sócios Ativos"},
    {kPartnersPay, "Pró-Labore"},
};

// The number is padded to four digits, so establishment 12 gives 0012 before the name.
std::string EstablishmentTitle(const GroupKey& key) {
  const Variant name = PegarValorCampo("Estab", "NomeEstab", "CodigoEmpresa = :pEmpresa and CodigoEstab = :pEstab",
                                       {key.company, key.establishment});
  return Format("%.4d-%s", key.establishment, name.AsString());
}

std::string UnitTitle(const GroupKey& key) {
  return key.unit + "-" + UnitDescription(key.company, key.establishment, key.unit);
}

// The economic and social indicators of each company, establishment or unit, month by month.
class TrptPayrollIndicators final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.1.0]"; }
  void DepoisConfigurar() override;
  void DoParamExit(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  IndicatorScope ReadScope() const;
  void PrintMonthHeadings() const;
  void PrintGroupHeaders(const GroupKey& key) const;
  void PrintIndicators(const GroupFigures& group);
  void PrintTable(Indicator indicator, const GroupFigures& group) const;
  void PrintLine(std::string_view caption, const MonthFigures& figures, FigureFormat format) const;
  void PrintGroupTrailers(const GroupKey& key) const;
  void PrintCaption(const std::string& caption) const;
  void WriteMonths(const char* prefix, const std::function<std::string(TDateTime)>& text_of) const;

  IndicatorScope scope_{};
  // Progress of the current print, counted in captioned lines over all its groups.
  std::int64_t lines_done_ = 0;
  std::int64_t line_count_ = 0;
};

void TrptPayrollIndicators::DepoisConfigurar() {
  if (EhWebOrHttp()) return;
  kAgeBrackets.CaptionEditors(Params());
  kSalaryBrackets.CaptionEditors(Params());
}

void TrptPayrollIndicators::DoParamExit(TkevParamItem& item) {
  for (const BracketKind& kind : {kAgeBrackets, kSalaryBrackets}) {
    if (kind.EndsWith(item)) kind.Validate(Params());
  }
  // Checked when the final date is left, against the initial date as it stands at that moment.
  if (item.Is("pDataFinal") &&
      MonthSpan(Param("pDataInicial").GetAsDate(), item.GetAsDate()).Count() > kMaxMonthColumns) {
    throw EnParam(item, "As Competências Inicial e Final devem estar compreendidas entre 12 meses!");
  }
}

void TrptPayrollIndicators::ImprimirInterno() {
  scope_ = ReadScope();
  SetValues("pUltimaCompet", DateToStr(scope_.last_day));
  // A group gets its own page only if the page break is at least as deep as the groups. With
  // groups by unit, a page break by establishment gives false and one by unit gives true; with
  // groups by company, the default already gives true.
  const bool page_per_group = RepOption("pQuebraPag", kBreakByCompany) >= scope_.depth;
  // Held in a local so that the headings follow each page header while this method prints. The
  // callback reads scope_, which is why the scope is read first.
  const THook headings = Report().OnAfterSection.Hook([this](int section) {
    if (section == kPageHeaderSection) PrintMonthHeadings();
  });

  const std::map<GroupKey, GroupFigures> groups = CollectIndicators(scope_);
  lines_done_ = line_count_ = 0;
  // Counts what PrintIndicators reports as progress: the rows of the tables by sex, age, salary
  // and cost are in neither number. Groups of 14 and 16 lines make a total of 30.
  for (const auto& [key, figures] : groups) line_count_ += std::ssize(figures.lines);
  for (const auto& [key, figures] : groups) {
    PrintGroupHeaders(key);
    PrintIndicators(figures);
    PrintGroupTrailers(key);
    RepEndOfPage(page_per_group);
  }
}

IndicatorScope TrptPayrollIndicators::ReadScope() const {
  // Any day of the month will do: 17 March becomes 1 March, so the first month is taken whole.
  const TDateTime first_day = StartOfTheMonth(StrToDate(RepParam("pDataInicial")));
  TDateTime last_month = StrToDate(RepParam("pDataFinal"));
  // A longer period can get past the screen. Its later months have no column, and must not add to the earlier ones.
  if (MonthSpan(first_day, last_month).Count() > kMaxMonthColumns)
    last_month = IncMonth(first_day, kMaxMonthColumns - 1);
  // A depth outside the known breaks is brought to the nearest one. The last day loses its time of
  // day, so a final date of 10 February 2024 gives 29 February 2024 at midnight. Ages are taken on
  // the issue date, not month by month.
  return {.depth = std::clamp(RepOption("pQuebra", kBreakByCompany), kBreakByCompany, kBreakByUnit),
          .first_day = first_day,
          .last_day = DateOf(EndOfTheMonth(last_month)),
          .companies = RepParam("pCodigoEmpresa"),
          .establishments = RepParam("pCodigoEstab"),
          .units = RepParam("pClassifOrgan"),
          .age_date = Param("pDataEmissao").GetAsDate(),
          .age_brackets = kAgeBrackets.Read(Params()),
          .salary_brackets = kSalaryBrackets.Read(Params())};
}

// Called from the page header's hook. The values are set before the section that shows them is
// printed.
void TrptPayrollIndicators::PrintMonthHeadings() const {
  SetValues("R1", "Indicadores Econômicos e Sociais");
  WriteMonths("R", MonthName);
  RepPrintSection(kMonthHeadings);
  RepPrintSection(kRule);
}

void TrptPayrollIndicators::PrintGroupHeaders(const GroupKey& key) const {
  SetValues("pControleCustoEmpresa", key.company);
  SetValues("pEmpresaCabecalho", NomeEmpresa(key.company, /*with_code=*/true));
  // The company is passed on as values, not as a caption line, so a break by company has nothing
  // more to print here.
  if (scope_.depth == kBreakByCompany) return;
  PrintCaption("    Filial: " + EstablishmentTitle(key));
  if (scope_.depth == kBreakByUnit) PrintCaption("       Organograma: " + UnitTitle(key));
  RepPrintSection(kRule);
}

// The print cannot be cancelled.
void TrptPayrollIndicators::PrintIndicators(const GroupFigures& group) {
  for (const auto& [indicator, caption, format] : kIndicators) {
    if (!caption) {
      PrintTable(indicator, group);
    } else if (const auto line = group.lines.find(indicator); line != group.lines.end()) {
      PrintLine(caption, line->second, format);
      RepShowProgress(++lines_done_, line_count_);
    }
  }
}

// A table without rows prints nothing. The last branch takes any indicator that the others do not
// name, so a new table in kIndicators needs a branch of its own, or the costs would be printed in
// its place.
void TrptPayrollIndicators::PrintTable(Indicator indicator, const GroupFigures& group) const {
  if (indicator == kBySex) {
    for (const auto& [sex, counts] : group.by_sex) {
      PrintLine(sex == kMale ? "Sexo - Masculino " : "Sexo - Feminino  ", counts, AsCount);
    }
  } else if (indicator == kByAge) {
    for (const auto& [bracket, counts] : group.by_age) PrintLine(kAgeBrackets.LineCaption(bracket), counts, AsCount);
  } else if (indicator == kBySalary) {
    for (const auto& [bracket, counts] : group.by_salary)
      PrintLine(kSalaryBrackets.LineCaption(bracket), counts, AsCount);
  } else {
    for (const auto& [caption, amounts] : group.costs) PrintLine(caption, amounts, FormatAmount);
  }
}

void TrptPayrollIndicators::PrintLine(std::string_view caption, const MonthFigures& figures,
                                      FigureFormat format) const {
  SetValues("C1", caption);
  // A month without a figure, or with a figure of zero, is left blank. The test is on the
  // unrounded value, so 0.001 still prints as a zero with two decimals.
  WriteMonths("C", [&](TDateTime month) { return figures.Of(month) == 0 ? "" : format(figures.Of(month)); });
  RepPrintSection(kIndicatorLine);
}

// These captions close the group; they carry no figures.
void TrptPayrollIndicators::PrintGroupTrailers(const GroupKey& key) const {
  RepPrintSection(kRule);
  // Closed from the innermost level outwards, the reverse of the headers. Each group prints its
  // own, so three units of one company give three company captions.
  if (scope_.depth == kBreakByUnit) PrintCaption("        Total do Organograma: " + UnitTitle(key));
  if (scope_.depth >= kBreakByEstablishment) PrintCaption("    Total da Filial: " + EstablishmentTitle(key));
  PrintCaption("Total da Empresa: " + NomeEmpresa(key.company, /*with_code=*/true));
  RepPrintSection(kRule);
}

void TrptPayrollIndicators::PrintCaption(const std::string& caption) const {
  // The months would reach field 14 only with a thirteenth column, since they start at field 2.
  SetValues("C14", caption);
  RepPrintSection(kGroupCaption);
}

// Columns beyond the period stay empty.
void TrptPayrollIndicators::WriteMonths(const char* prefix,
                                        const std::function<std::string(TDateTime)>& text_of) const {
  const MonthSpan months = scope_.Months();
  // All the columns are written at each call, because a value set for an earlier line or print
  // would otherwise remain. A period of three months fills fields 2 to 4 and blanks the rest.
  for (int column = 0; column < kMaxMonthColumns; ++column) {
    SetValues(prefix + IntToStr(kFirstMonthField + column),
              column < months.Count() ? text_of(months.Month(column)) : "");
  }
}

}  // namespace

REGISTER_REPORT(TrptPayrollIndicators)
