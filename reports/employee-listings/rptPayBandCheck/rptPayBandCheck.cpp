/*
 * Prints employees' pay bands under group headers and totals, and in comparison mode sets them
 * against the calculated value and the difference. The mode is read first, since it decides which
 * labels show, which band column is summed and which sums are printed. Groups and sums are
 * registered with the break engine before the rows are walked; during the walk the engine calls
 * PrintHeader and PrintTotal around the employee lines.
 */
#include "host/host.h"
#include "reports/common/levels.h"
#include "reports/employee-listings/unit-chart/unit_chart.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupHeader = 9;
constexpr int kGroupEnd = 10;
constexpr int kGroupTotal = 11;

enum class Mode { kRegistered = 1, kComparison = 2 };  // pTipo

// The places of the break engine's sums.
enum Sum { kBand, kCalculated, kDifference };

// Lists each employee's pay band, alone or against what the payroll calculated.
class TrptPayBandCheck final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void ShowColumnsOfMode();
  void AddLevels(TnQuebra& breaks, UnitChart& units) const;
  std::string UnitHeader(const TnQuebra& breaks, UnitChart& units, int depth) const;
  void PrintHeader(const std::string& text);
  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& sums, int count);

  Mode mode_ = Mode::kRegistered;
};

void TrptPayBandCheck::ImprimirInterno() {
  TDataSet& rows = DataSet();
  SetValues("p0", "");
  SetValues("p1", "");
  mode_ = RepOption("pTipo", Mode::kRegistered);
  ShowColumnsOfMode();

  // Declared ahead of the break engine because the unit header that AddLevels registers keeps a
  // reference to it, so it has to outlive the engine.
  UnitChart units(RepParam("pCodigoEmpresa"), RepParam("pCodigoEstab"));
  TnQuebra breaks;
  breaks.OnCabecalhoQuebra = std::bind_front(&TrptPayBandCheck::PrintHeader, this);
  breaks.OnTotalQuebra = std::bind_front(&TrptPayBandCheck::PrintTotal, this);
  AddLevels(breaks, units);
  // These three calls follow the order of Sum, by which PrintTotal picks its amounts; a call moved
  // or inserted here needs the same change there. The band comes from a different column in each
  // mode.
  breaks.AddTotalizador(rows[mode_ == Mode::kRegistered ? "ValorFaixa_1" : "ValorFaixa"]);
  breaks.AddTotalizador(rows["ValorEvento"]);
  breaks.AddTotalizador(rows["Diferenca"]);

  for (rows.First(); !rows.Eof(); rows.Next()) {
    breaks.IniciarBloco();
    RepPrintSection(kEmployeeLine);
    breaks.FinalizarBloco();
  }
}

void TrptPayBandCheck::ShowColumnsOfMode() {
  for (const char* label : {"etqCabCalculo", "etqCalculo", "etqCabDiferenca", "etqDiferenca", "etqValorFaixaComp"}) {
    LabelByName(label).SetEnabled(mode_ == Mode::kComparison);
  }
  // The opposite condition to that of etqValorFaixaComp above, so exactly one of the two band
  // labels is enabled.
  LabelByName("etqValorFaixaCad").SetEnabled(mode_ == Mode::kRegistered);
}

// Pages break only when the two options agree, and then after every total.
void TrptPayBandCheck::AddLevels(TnQuebra& breaks, UnitChart& units) const {
  const TDataSet& rows = DataSet();
  const int deepest = RepOption("pQuebra", kBreakByCompany);
  // With both options at establishment, the company and establishment totals each end the page.
  // With breaks by establishment and pages by company the options differ, and no total does.
  const bool ends_page = RepOption("pQuebraPagina", kBreakByCompany) == deepest;
  const auto add = [&](const char* caption, TField key, TField name) {
    // The text is put together when the engine calls the function, not here, where the walk has
    // not begun.
    const auto header = [=, &breaks] {
      return breaks.EspacamentoNivelQuebra() + Format("%s: %s-%s", caption, key, name);
    };
    breaks.AddQuebra(caption, key, header, /*depth=*/0, ends_page);
  };
  // Levels are added from the outside in. The comparisons rely on the constants rising with depth,
  // so a break by unit brings the company and the establishment with it.
  if (deepest >= kBreakByCompany) add("Empresa", rows["CodigoEmpresa"], rows["NomeEmpresa"]);
  if (deepest >= kBreakByEstablishment) add("Filial", rows["CodigoEstab"], rows["NomeEstab"]);
  if (deepest >= kBreakByUnit) {
    // The same depth goes to the engine and to the header, so that the unit named in the header
    // matches the group.
    const int depth = RepOption("pNivelOrg", 0);
    const auto header = [this, &breaks, &units, depth] { return UnitHeader(breaks, units, depth); };
    breaks.AddQuebra("Organograma", rows["ClassifOrgan"], header, depth, ends_page);
  }
}

// A unit that the chart lacks is headed by its code alone.
std::string TrptPayBandCheck::UnitHeader(const TnQuebra& breaks, UnitChart& units, int depth) const {
  const std::string unit = PontoIdenta(DataSet()["ClassifOrgan"].AsString(), depth);
  const std::optional<std::string> name = units.Description(DataSet(), unit);
  return name ? breaks.EspacamentoNivelQuebra() + "Organograma: " + unit + " - " + *name : unit;
}

void TrptPayBandCheck::PrintHeader(const std::string& text) {
  SetValues("R0", text);
  // Room for two headers is requested though one is printed, which keeps a header from standing at
  // the very foot of the page without its rows.
  if (!EngineCanPrintSection({{kGroupHeader, 2}})) SetCSLIsPageEnd();
  RepPrintSection(kGroupHeader);
}

void TrptPayBandCheck::PrintTotal(const std::string& caption, bool ends_page, const TnTotais& sums, int count) {
  // The engine sums the calculated value and the difference in both modes; registered mode blanks
  // them here, in line with its hidden columns.
  const bool compares = mode_ == Mode::kComparison;
  SetValues("R0", "Total de registros " + caption + ": " + IntToStr(count));
  SetValues("R1", FormatAmount(sums[kBand]));
  SetValues("R2", compares ? FormatAmount(sums[kCalculated]) : "");
  SetValues("R3", compares ? FormatAmount(sums[kDifference]) : "");
  RepPrintSection(kGroupTotal);
  RepPrintSection(kGroupEnd);
  if (ends_page) SetCSLIsPageEnd();
}

}  // namespace

REGISTER_REPORT(TrptPayBandCheck)
