#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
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
class TrptFixedEventList final : public KeyListListing {
 public:
  explicit TrptFixedEventList(TkolReport& report) : KeyListListing(report, kLine) {}

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    ReadUnionSettings();
    PrintRows();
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
  void BeforeLine() override {
    const TDataSet& row = DataSet();
    const bool in_hours = row["ReferEvento_1"].AsInteger() == kReferenceInHours;
    if (row["ReferEvento"].AsInteger() == 0 && !in_hours) return;
    const int company = row["CodigoEmpresa"].AsInteger();
    const int contract = row["CodigoFuncContr"].AsInteger();
    if (!unions_.FindKey({company, contract})) {
      throw Exception("Não foi localizado a configuração do sindicato.\n\nEmpresa: " + IntToStr(company) + " " +
                      NomeEmpresa(company, false) + "\nEmpregado: " + IntToStr(contract) + " " +
                      row["NomeFunc"].AsString());
    }
  }

  // A new group at a new employee or event, and at a new company, which also starts a page.
  void StartGroupIfNew() override {
    const TDataSet& row = DataSet();
    const int key = row[ByEmployee() ? "CodigoFuncContr" : "CodigoEvento"].AsInteger();
    const int company = row["CodigoEmpresa"].AsInteger();
    if (started_ && key == group_ && company == company_) return;
    PrintLastTotal();
    if (started_ && company != company_) SetCSLIsPageEnd();
    WriteGroupHeader(key);
    if (started_) RepPrintSection(kBetweenGroups);
    RepPrintSection(kGroupHeader);
    started_ = true;
    group_ = key;
    company_ = company;
  }

  // Only events get a total, when asked.
  void PrintLastTotal() override {
    if (started_ && !ByEmployee() && StrToIntDef(RepParam("pTotalizar"), 0) == 1) PrintTotal(kEventTotal);
  }

  TDataSet unions_;
  bool started_ = false;
  int group_ = 0;
  int company_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptFixedEventList)
