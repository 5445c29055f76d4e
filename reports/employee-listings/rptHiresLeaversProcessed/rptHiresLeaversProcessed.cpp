/*
 * Prints how many employees were admitted, dismissed and processed, in one of four layouts: by
 * company, by establishment, by unit or by processing group. ImprimirInterno builds one selection
 * from the parameters and picks the layout; the counts come from StaffCounter, one company at a
 * time, and PrintLine puts them on the page. Each listed company is also recorded in listed_, from
 * which the grand total is summed at the end. Group totals are summed apart from it, since groups
 * may share companies.
 */
#include "host/host.h"
#include "reports/employee-listings/rptHiresLeaversProcessed/staff_counts.h"

namespace {

// A section with a caption and the three counts.
struct Line {
  int section;
  const char* caption_field;
  // PrintLine sets the font style of these labels. The unit line has none, so a style has no
  // effect there.
  std::span<const char* const> labels;
};

constexpr std::array kCompanyLabels{"etq_empresa", "etq_adm_emp", "etq_dem_emp", "etq_proc_emp"};
constexpr std::array kEstablishmentLabels{"etq_estab", "etq_adm_estab", "etq_dem_estab", "etq_proc_estab"};

constexpr Line kCompanyLine{8, "pEmpresa", kCompanyLabels};
constexpr Line kEstablishmentLine{9, "pEstab", kEstablishmentLabels};
constexpr Line kUnitLine{10, "pOrganograma", {}};
constexpr int kCompanyEnd = 11;

constexpr TFontStyle kRegular{};
constexpr TFontStyle kBold{.bold = true};
// Leaves the three count fields blank, whereas a Counts of zeros prints "0" in each.
constexpr std::nullopt_t kNoCounts = std::nullopt;
constexpr int kCodeWidth = 4;

enum class Layout { kCompany = 1, kEstablishment = 2, kUnit = 3, kProcessingGroup = 4 };  // pQuebra

// A company comes back once for each group that it belongs to. The slot takes the WHERE clause.
constexpr char kGroupCompanies[] = R"(
  SELECT EP.CODIGOEMPRESA, EP.NOMEEMPRESA, GR.CODIGOGRUPOPROC, GP.DESCRGRUPOPROC
  FROM GRUPOEMPRESA GR
  JOIN EMPRESA EP ON EP.CODIGOEMPRESA = GR.CODIGOEMPRESAPROC
  JOIN GRUPOPROCESSAM GP ON GP.CODIGOGRUPOPROC = GR.CODIGOGRUPOPROC
  %s ORDER BY GR.CODIGOGRUPOPROC, EP.CODIGOEMPRESA)";

// Code 12 and name "Alfa" give "0012 Alfa" when filled with '0'; filled with a space, the code
// keeps the same width.
std::string CodeAndName(int code, const std::string& name, char fill) {
  return PreencherEsquerda(IntToStr(code), kCodeWidth, fill) + " " + name;
}

// Counts the employees admitted, dismissed and processed in a range of competences.
class TrptHiresLeaversProcessed final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  void SetTitle(const CountSelection& selection);
  Counts PrintCompanies(TDataSet& companies, StaffCounter& counter);
  void PrintBreakdowns(const CountSelection& selection, Detail detail);
  void PrintEstablishment(int code, const EstablishmentCounts& establishment, Detail detail);
  void PrintProcessingGroups(StaffCounter& counter);
  void PrintGrandTotal();
  void PrintLine(const Line& line, TFontStyle style, const std::string& caption, const std::optional<Counts>& counts);

  // By company, since one that belongs to several groups counts once in the grand total.
  std::map<int, Counts> listed_;
};

// A processing group takes the place of the company selection.
void TrptHiresLeaversProcessed::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pCodigoGrupoProc")) return;
  const bool has_group = !IsBlank(Params().Editor("pCodigoGrupoProc").GetAsString());
  Params().EdEnabledField("pCodigoEmpresa", !has_group);
  // Emptying the group later enables the company field again, but does not bring back the
  // selection cleared here.
  if (has_group) Params().Editor("pCodigoEmpresa").SetAsString("");
}

void TrptHiresLeaversProcessed::ImprimirInterno() {
  const CountSelection selection{.first_competence = StrToDate(RepParam("pCompetIni")),
                                 .last_competence = StrToDate(RepParam("pCompetFin")),
                                 .contract_types = RepParam("pTipoContrato"),
                                 .calculation_types = RepParam("pTipoCalculo")};
  SetTitle(selection);
  // Serves the company and processing group layouts. The other two need finer counts, so
  // PrintBreakdowns prepares its own counter.
  StaffCounter by_company(selection, Detail::kCompany);
  switch (RepOption("pQuebra", Layout::kCompany)) {
    case Layout::kCompany: PrintCompanies(DataSet(), by_company); break;
    case Layout::kEstablishment: PrintBreakdowns(selection, Detail::kEstablishment); break;
    case Layout::kUnit: PrintBreakdowns(selection, Detail::kUnit); break;
    case Layout::kProcessingGroup: PrintProcessingGroups(by_company); break;
  }
  // The map has one entry per company, so a single company listed under two groups still gets no
  // grand total.
  if (listed_.size() > 1) PrintGrandTotal();
}

void TrptHiresLeaversProcessed::SetTitle(const CountSelection& selection) {
  std::string title = "Funcionários Adm X Dem X Processados de " +
                      FormatDateTime("mm/yyyy", selection.first_competence) + " até " +
                      FormatDateTime("mm/yyyy", selection.last_competence);
  if (!IsBlank(selection.calculation_types)) title += " Tipo Cálculo: " + selection.calculation_types;
  if (!IsBlank(selection.contract_types)) title += " Tipo Contrato: " + selection.contract_types;
  SetValues("pTitulo", title);
}

// Prints a line for each company, and answers their sum.
Counts TrptHiresLeaversProcessed::PrintCompanies(TDataSet& companies, StaffCounter& counter) {
  // Any value but "0" lists the companies without counts as well. A company that is skipped also
  // stays out of listed_, so it does not count towards the two entries that a grand total needs.
  const bool lists_empty = RepParam("pListarEmpresaZeradas") != "0";
  Counts sum;
  for (auto& row : companies.Rows()) {
    const int code = row["CodigoEmpresa"].AsInteger();
    const CompanyCounts company = counter.Count(code);
    if (lists_empty || !company.IsEmpty()) {
      PrintLine(kCompanyLine, kRegular, CodeAndName(code, row["NomeEmpresa"].AsString(), ' '), company.counts);
      // When a company returns in another group, emplace keeps its first entry, and the second
      // count covers the same selection. A company with 5 hires in two groups thus adds 5 to each
      // group's sum, but only 5 to the grand total.
      listed_.emplace(code, company.counts);
      sum += company.counts;
    }
    RepShowProgress(row.RecNo(), row.RecordCount());
  }
  return sum;
}

// A company with nothing to count has nothing to break down, and is never listed.
void TrptHiresLeaversProcessed::PrintBreakdowns(const CountSelection& selection, Detail detail) {
  StaffCounter counter(selection, detail);
  for (auto& row : DataSet().Rows()) {
    const int code = row["CodigoEmpresa"].AsInteger();
    const CompanyCounts company = counter.Count(code);
    if (!company.IsEmpty()) {
      const std::string title = CodeAndName(code, row["NomeEmpresa"].AsString(), '0');
      // This line is only a heading; the counts follow in the bold total, once the establishments
      // are printed.
      PrintLine(kCompanyLine, kRegular, title, kNoCounts);
      for (const auto& [number, establishment] : company.establishments) {
        PrintEstablishment(number, establishment, detail);
      }
      PrintLine(kCompanyLine, kBold, "Total da Empresa: " + title, company.counts);
      RepPrintSectionWithRetry(kCompanyEnd);
      listed_.emplace(code, company.counts);
    }
    RepShowProgress(row.RecNo(), row.RecordCount());
  }
}

void TrptHiresLeaversProcessed::PrintEstablishment(int code, const EstablishmentCounts& establishment, Detail detail) {
  const std::string title = CodeAndName(code, establishment.name, '0');
  // With no units below it, the establishment needs just one line, which carries both its name and
  // its counts. Otherwise it gets a heading, its units and a total.
  if (detail == Detail::kEstablishment) return PrintLine(kEstablishmentLine, kRegular, title, establishment.counts);

  PrintLine(kEstablishmentLine, kRegular, title, kNoCounts);
  // Classifications are map keys of text and come out in text order, so "10" precedes "2".
  for (const auto& [classification, unit] : establishment.units) {
    PrintLine(kUnitLine, kRegular, classification + " " + unit.name, unit.counts);
  }
  PrintLine(kEstablishmentLine, kBold, "Total da Filial: " + title, establishment.counts);
}

void TrptHiresLeaversProcessed::PrintProcessingGroups(StaffCounter& counter) {
  std::string condition = FilterInterval("GR.CODIGOGRUPOPROC", RepParam("pCodigoGrupoProc"));
  // The company selection is read only when no group is chosen; the two conditions are never
  // combined.
  if (IsBlank(condition)) condition = FilterInterval("EP.CODIGOEMPRESA", RepParam("pCodigoEmpresa"));
  TDataSet companies = ExecutarSQL(Format(kGroupCompanies, MontarWhere(condition)));

  std::map<int, std::string> groups;
  // The groups are gathered before the first SetRange, which narrows the rows to a single group.
  // Repeated rows of a group collapse into one entry, and the map hands the groups out by code.
  for (auto& row : companies.Rows()) groups[row["CodigoGrupoProc"].AsInteger()] = row["DescrGrupoProc"].AsString();

  // SetRange compares its values with the index fields, so the index has to be set first.
  companies.SetIndexFieldNames("CodigoGrupoProc");
  for (const auto& [code, name] : groups) {
    companies.SetRange({code});
    PrintLine(kCompanyLine, kBold, "Grupo " + name, kNoCounts);
    // The range limits the rows that PrintCompanies sees to this group, which makes its answer the
    // group's sum.
    const Counts sum = PrintCompanies(companies, counter);
    PrintLine(kCompanyLine, kBold, "Total do grupo " + name, sum);
  }
}

void TrptHiresLeaversProcessed::PrintGrandTotal() {
  Counts total;
  for (const auto& [company, counts] : listed_) total += counts;
  PrintLine(kCompanyLine, kBold, "Total Geral", total);
}

void TrptHiresLeaversProcessed::PrintLine(const Line& line, TFontStyle style, const std::string& caption,
                                          const std::optional<Counts>& counts) {
  // The style is set for regular lines too, because a label left bold by a total would otherwise
  // stay bold on the next heading.
  for (const char* label : line.labels) LabelByName(label).SetFontStyle(style);
  SetValues(line.caption_field, caption);
  // Without counts the fields are still set, to empty texts, so that the numbers of an earlier
  // line do not show again.
  SetValues("pAdm", counts ? IntToStr(counts->admitted) : "");
  SetValues("pDem", counts ? IntToStr(counts->dismissed) : "");
  SetValues("pProc", counts ? IntToStr(counts->processed) : "");
  RepPrintSectionWithRetry(line.section);
}

}  // namespace

REGISTER_REPORT(TrptHiresLeaversProcessed)
