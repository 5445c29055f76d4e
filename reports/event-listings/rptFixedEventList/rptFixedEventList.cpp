#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "reports/event-listings/event-lines/event_text.h"
#include "reports/event-listings/event-lines/key_lists.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kLine = 9;
constexpr int kBetweenGroups = 10;
constexpr int kEventTotal = 11;

// The union agreement in force on the day of each employee of the selection, with its cash-handling setting.
constexpr const char* kUnionSettings = R"(
select FS.CodigoEmpresa, E.NomeEmpresa, FS.CodigoFuncContr, SC.TipoQuebraCaixa
from FuncSindicato FS
join SindConvencao SC on SC.CodigoSind = FS.CodigoSind and SC.DataInicial = (
  select max(SCs.DataInicial) from SindConvencao SCs where SCs.CodigoSind = FS.CodigoSind and SCs.DataInicial <= :pDataFinal)
join Empresa E on E.CodigoEmpresa = FS.CodigoEmpresa
where FS.DataInicial = (
  select max(FSs.DataInicial) from FuncSindicato FSs
  where FSs.CodigoEmpresa = FS.CodigoEmpresa and FSs.CodigoFuncContr = FS.CodigoFuncContr and FSs.DataInicial <= :pDataFinal)
  %s
order by FS.CodigoEmpresa, FS.CodigoFuncContr)";

// Lists the fixed events registered for employees, grouped by employee or by event, with an optional total for each
// event. An event's reference is written by the cash-handling setting of the employee's union agreement.
class TrptFixedEventList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    options_ = ReadKeyListOptions(Params());
    ReadUnionSettings();
    const bool by_employee = options_.grouping == KeyGrouping::kEmployee;
    SetValues("C1", by_employee ? "Evento" : "Funcionário");
    totals_ = !by_employee && StrToIntDef(RepParam("pTotalizar"), 0) == 1;

    TDataSet& rows = DataSet();
    const std::vector<TBookmark> sorted = SortRows(rows, KeyListOrder(options_));
    const int count = static_cast<int>(sorted.size());
    for (int next = 1; next <= count; ++next) {
      rows.GotoBookmark(sorted[next - 1]);
      StartGroupIfNew();
      PrintLine();
      if (RepShowProgress(next, count)) return;
    }
    PrintEventTotal();
  }

 private:
  void ReadUnionSettings() {
    const std::string companies =
        EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), RepParam("pCodigoEmpresa"));
    const std::string filter = FilterInterval("FS.CodigoEmpresa", Trim(companies)) +
                               FilterInterval("FS.CodigoFuncContr", Trim(RepParam("pCodigoFuncContr")));
    const TDateTime day = EndOfTheMonth(StrToDateDef(RepParam("pCompetIni"), TDateTime()));
    unions_ = ExecutarSQL(Format(kUnionSettings, filter), TParams{{"pDataFinal", day}});
    unions_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  }

  // A reference is written by the employee's union setting, so an employee whose union has none stops the print. The
  // host writes hours and numbers alike under every setting.
  void RequireUnionSetting() {
    const TDataSet& row = DataSet();
    const int company = row["CodigoEmpresa"].AsInteger();
    const int contract = row["CodigoFuncContr"].AsInteger();
    if (!unions_.FindKey({company, contract})) {
      throw Exception("Não foi localizado a configuração do sindicato.\n\nEmpresa: " + IntToStr(company) + " " +
                      NomeEmpresa(company, false) + "\nEmpregado: " + IntToStr(contract) + " " +
                      row["NomeFunc"].AsString());
    }
  }

  // A new group at a new employee or event, and at a new company, which also starts a page.
  void StartGroupIfNew() {
    const TDataSet& row = DataSet();
    const bool by_employee = options_.grouping == KeyGrouping::kEmployee;
    const int key = row[by_employee ? "CodigoFuncContr" : "CodigoEvento"].AsInteger();
    const int company = row["CodigoEmpresa"].AsInteger();
    if (started_ && key == group_ && company == company_) return;
    PrintEventTotal();
    if (started_ && company != company_) SetCSLIsPageEnd();
    SetValues("R0", by_employee ? "Funcionário: " : "Evento: ");
    SetValues("R1", IntToStr(key));
    SetValues("R2", row[by_employee ? "NomeFunc" : "DescrEvento"].AsString());
    if (started_) RepPrintSection(kBetweenGroups);
    RepPrintSection(kGroupHeader);
    started_ = true;
    group_ = key;
    company_ = company;
  }

  void PrintLine() {
    const TDataSet& row = DataSet();
    const bool by_employee = options_.grouping == KeyGrouping::kEmployee;
    SetValues("R0", row[by_employee ? "CodigoEvento" : "CodigoFuncContr"].AsString());
    SetValues("R1", row[by_employee ? "DescrEvento" : "NomeFunc"].AsString());
    const int reference = row["ReferEvento"].AsInteger();
    const bool in_hours = row["ReferEvento_1"].AsInteger() == kReferenceInHours;
    if (reference != 0 || in_hours) RequireUnionSetting();
    SetValues("pReferEvento", WholeReferenceText(row, "ReferEvento", "ReferEvento_1"));
    RepPrintSection(kLine);
    value_ += row["ValorEvento"].AsFloat();
    hours_.Add(row);
  }

  void PrintEventTotal() {
    if (!started_ || !totals_) return;
    SetValues("R1", FormatFloat("##,###,###,##0.00", value_));
    SetValues("R2", hours_.Text());
    RepPrintSection(kEventTotal);
    value_ = 0;
    hours_.Clear();
  }

  KeyListOptions options_;
  TDataSet unions_;
  bool totals_ = false;
  bool started_ = false;
  int group_ = 0;
  int company_ = 0;
  double value_ = 0;
  HoursSum hours_;
};

}  // namespace

REGISTER_REPORT(TrptFixedEventList)
