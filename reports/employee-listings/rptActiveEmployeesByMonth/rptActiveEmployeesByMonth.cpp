#include "host/host.h"
#include "reports/employee-listings/rptActiveEmployeesByMonth/active_contracts.h"

namespace {

constexpr int kCompanyLine = 8;
constexpr int kColumnTitles = 9;
constexpr int kMonthHeader = 10;
constexpr int kDetailLine = 11;
constexpr int kGrandTotal = 12;

enum class Layout { kCompany = 0, kCompanyAndEmployee = 1, kCompanyAndMonth = 2, kMonthAndCompany = 3 };  // pQuebra
enum class Order { kCode = 0, kName = 1, kTotal = 2 };                                                    // pOrdenar

// The index of the rows in each order.
struct Indexes {
  const char* by_code;
  const char* by_name;
  const char* by_total;
};

Indexes IndexesOf(Layout layout) {
  switch (layout) {
    case Layout::kCompany:
    case Layout::kCompanyAndEmployee:
      return {"CodigoEmpresa;CodigoFuncContr", "CodigoEmpresa;OrdemNome", "TotalFunc;CodigoEmpresa"};
    case Layout::kCompanyAndMonth:
      return {"CodigoEmpresa;Compet", "OrdemNome;CodigoEmpresa;Compet", "ContadorFunc;CodigoEmpresa;Compet"};
    case Layout::kMonthAndCompany: return {"Compet;CodigoEmpresa", "Compet;OrdemNome", "Compet;ContadorFunc"};
  }
  throw Exception("Tipo de quebra inválido.");
}

// Counts the active contracts of each company, in a range of competences or in each of its months.
class TrptActiveEmployeesByMonth final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  bool ByMonth() const { return layout_ == Layout::kCompanyAndMonth || layout_ == Layout::kMonthAndCompany; }
  void LoadRows();
  void SetColumnTitles();
  void AddLevels(TnQuebra& breaks);
  void AfterGroup(bool ends_page, bool outer_goes_on);
  void PrintCompany();
  void PrintEmployee();
  void PrintMonth();
  void PrintColumnTitles(std::string_view first, std::string_view second);
  void PrintWithRoom(int section, TSectionTimes room);

  Layout layout_ = Layout::kCompany;
  TDataSet rows_;
  TDataSet company_counts_;
};

void TrptActiveEmployeesByMonth::ImprimirInterno() {
  layout_ = static_cast<Layout>(Param("pQuebra").GetAsInteger());
  LoadRows();
  if (rows_.IsEmpty()) return;
  SetColumnTitles();

  // Every line is the header of a level.
  TnQuebra breaks;
  AddLevels(breaks);
  breaks.OnTotalQuebra = [&](const std::string&, bool ends_page, const TnTotais&, int) {
    AfterGroup(ends_page, breaks.NivelQuebra() > 0);
  };
  for (rows_.First(); !rows_.Eof(); rows_.Next()) {
    breaks.IniciarBloco();
    breaks.FinalizarBloco();
  }

  if (ByMonth()) return;
  SetValues("D4", "Total Geral: " + IntToStr(rows_.RecordCount()));
  RepPrintSection(kGrandTotal);
}

void TrptActiveEmployeesByMonth::LoadRows() {
  const ActiveSelection selection{
      .first_competence = StrToDateTime(RepParam("pCompetInicial")),
      .last_competence = StrToDateTime(RepParam("pCompetFin")),
      .companies = EmpresasGrupoCalculo(RepOption("pGrupoProcessamento", 0), Trim(RepParam("pCodigoEmpresa")))};
  const Indexes indexes = IndexesOf(layout_);
  rows_ = ByMonth() ? ActiveCountsByMonth(selection) : ActiveContracts(selection);
  if (!ByMonth()) company_counts_ = ActiveCountsByCompany(selection);

  switch (RepOption("pOrdenar", Order::kCode)) {
    case Order::kCode: return rows_.SetIndexFieldNames(indexes.by_code);
    case Order::kName: return rows_.SetIndexFieldNames(indexes.by_name);
    case Order::kTotal: return rows_.SetIndexFieldNames(indexes.by_total);
  }
}

void TrptActiveEmployeesByMonth::SetColumnTitles() {
  const bool month_first = layout_ == Layout::kMonthAndCompany;
  SetValues("C1", month_first ? "Compet." : "Código Empresa");
  SetValues("C2", month_first ? "Empresa" : "Nome Empresa");
  SetValues("C5", layout_ == Layout::kCompanyAndMonth ? "" : "Total empregados");
  SetValues("C4", "");
}

void TrptActiveEmployeesByMonth::AddLevels(TnQuebra& breaks) {
  const auto add = [&](const char* caption, const char* key, void (TrptActiveEmployeesByMonth::*print)()) {
    breaks.AddQuebra(caption, rows_[key], [this, print] {
      (this->*print)();
      return std::string();
    });
  };
  if (layout_ == Layout::kMonthAndCompany) add("Competência", "Compet", &TrptActiveEmployeesByMonth::PrintMonth);
  add("Empresa", "CodigoEmpresa", &TrptActiveEmployeesByMonth::PrintCompany);
  if (layout_ == Layout::kCompanyAndEmployee) {
    add("Empregado", "CodigoFuncContr", &TrptActiveEmployeesByMonth::PrintEmployee);
  }
  if (layout_ == Layout::kCompanyAndMonth) add("Competência", "Compet", &TrptActiveEmployeesByMonth::PrintMonth);
  if (layout_ != Layout::kMonthAndCompany) breaks.SetFieldQuebraPagina(rows_["CodigoEmpresa"]);
}

// A full page ends here, and the next repeats the outer header while its group goes on. The inner header is a line of
// the listing: repeating it would show an employee or a count twice.
void TrptActiveEmployeesByMonth::AfterGroup(bool ends_page, bool outer_goes_on) {
  if (ends_page && !rows_.IsLastRow()) SetCSLIsPageEnd();
  if (EngineCanPrintSection(kGrandTotal)) return;
  RepEndOfPage();
  if (!outer_goes_on) return;
  if (layout_ == Layout::kMonthAndCompany) {
    PrintMonth();
  } else {
    PrintCompany();
  }
}

void TrptActiveEmployeesByMonth::PrintCompany() {
  SetValues("R1", rows_["CodigoEmpresa"].AsString());
  SetValues("R2", rows_["NomeEmpresa"].AsString());
  if (ByMonth()) {
    SetValues("R3", layout_ == Layout::kMonthAndCompany ? rows_["ContadorFunc"].AsString() : "");
  } else {
    SetValues("R3", company_counts_.Lookup("CodigoEmpresa", {rows_["CodigoEmpresa"]}, "ContadorFunc").AsString());
  }
  PrintWithRoom(kCompanyLine, {kCompanyLine, 2});

  if (layout_ == Layout::kCompanyAndEmployee) PrintColumnTitles("Código", "Nome Empregado");
  if (layout_ == Layout::kCompanyAndMonth) PrintColumnTitles("Compet.", "Total Empregados");
}

void TrptActiveEmployeesByMonth::PrintColumnTitles(std::string_view first, std::string_view second) {
  SetValues("E1", first);
  SetValues("E2", second);
  PrintWithRoom(kColumnTitles, {kColumnTitles, 2});
}

void TrptActiveEmployeesByMonth::PrintEmployee() {
  SetValues("D1", rows_["CodigoFuncContr"].AsString());
  SetValues("D2", rows_["NomeFunc"].AsString());
  PrintWithRoom(kDetailLine, {kColumnTitles, 2});
}

void TrptActiveEmployeesByMonth::PrintMonth() {
  const std::string month = FormatDateTime("mm/yyyy", rows_["Compet"].AsDateTime());
  if (layout_ == Layout::kMonthAndCompany) {
    SetValues("B1", month);
    SetValues("B2", "");
    PrintWithRoom(kMonthHeader, {kMonthHeader, 2});
  } else {
    SetValues("D1", month);
    SetValues("D2", "       " + rows_["ContadorFunc"].AsString());
    PrintWithRoom(kDetailLine, {kDetailLine, 3});
  }
}

// Prints on this page if it has that room, else on the next.
void TrptActiveEmployeesByMonth::PrintWithRoom(int section, TSectionTimes room) {
  if (!EngineCanPrintSection({room})) SetCSLIsPageEnd();
  RepPrintSection(section);
}

}  // namespace

REGISTER_REPORT(TrptActiveEmployeesByMonth)
