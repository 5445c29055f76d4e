#include "host/host.h"
#include "reports/event-listings/event-lines/engine_breaks.h"

namespace {

// pQuebra and pQuebraPagina.
enum class Level { kNone = 0, kCompany = 1, kEmployee = 2, kEvent = 3 };

// What the detail line shows in R0 and R1.
enum class Detail { kEvent, kCompany, kEmployee };

// Lists the fixed events that enter the chosen payrolls, grouped by company, employee or event. Grouped by company,
// or by event without page breaks, a run of rows of one company and event prints as one line with their sum.
class TrptStandardFixedEventList final : public EngineBreakListing {
 public:
  using EngineBreakListing::EngineBreakListing;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    level_ = static_cast<Level>(Param("pQuebra").GetAsInteger());
    page_level_ = static_cast<Level>(Param("pQuebraPagina").GetAsInteger());
    by_name_ = Param("pOrdenar").GetAsInteger() == 1;
    SetUpBreaks();
    AddLevels();
    SetValues("C1", detail_ == Detail::kEvent ? "Evento" : detail_ == Detail::kCompany ? "Empresa" : "Funcionário");
    PrintRows();
  }

 private:
  // By name, then by code, so that two companies or events of one name keep their rows together.
  std::string CompanyOrder() const { return by_name_ ? "NomeOrdemEmpresa;CODIGOEMPRESA" : "CODIGOEMPRESA"; }
  std::string EventOrder() const { return by_name_ ? "DescrOrdem;CODIGOEVENTO" : "CODIGOEVENTO"; }
  // The company first, so that two companies' contracts of one code stay apart.
  std::string EmployeeOrder() const {
    return by_name_ ? "CODIGOEMPRESA;NomeOrdem;CodigoFuncContr" : "CODIGOEMPRESA;CodigoFuncContr";
  }

  void AddLevels() {
    TDataSet& rows = DataSet();
    const bool pages = page_level_ != Level::kNone;
    const auto titled = [&rows](const char* caption, const char* code, const char* name) -> TnQuebra::HeaderFunction {
      return [&rows, caption, code, name] {
        return std::string(caption) + ": " + rows[code].AsString() + " " + rows[name].AsString();
      };
    };
    const auto company = [&](bool header) {
      breaks_.AddQuebra("Empresa", rows["CodigoEmpresa"],
                        header ? titled("Empresa", "CodigoEmpresa", "NomeEmpresa") : TnQuebra::HeaderFunction{});
    };
    // Keyed by company and contract, so that two companies' contracts of one code that meet are two groups.
    const auto employee = [&] {
      breaks_.AddQuebra("Funcionário", rows["ContratoDaEmpresa"], titled("Funcionário", "CodigoFuncContr", "NomeFunc"));
    };
    const auto event = [&] {
      breaks_.AddQuebra("Evento", rows["CodigoEvento"], titled("Evento", "CodigoEvento", "DescrEvento"));
    };

    detail_ = Detail::kEvent;
    switch (level_) {
      case Level::kNone:
        if (pages) {
          rows.SetIndexFieldNames(CompanyOrder());
          company(false);
          detail_ = Detail::kEmployee;
        }
        break;
      case Level::kCompany:
        rows.SetIndexFieldNames(CompanyOrder() + ";" + EventOrder());
        company(!pages);
        runs_ = true;
        break;
      case Level::kEmployee:
        if (pages) {
          rows.SetIndexFieldNames(CompanyOrder() + ";" + EmployeeOrder() + ";" + EventOrder());
          company(false);
        } else {
          rows.SetIndexFieldNames(EmployeeOrder());
        }
        employee();
        break;
      case Level::kEvent:
        if (pages) {
          rows.SetIndexFieldNames(CompanyOrder() + ";" + EventOrder() + ";" + EmployeeOrder());
          company(false);
          detail_ = Detail::kEmployee;
        } else {
          rows.SetIndexFieldNames(EventOrder() + ";" + CompanyOrder());
          detail_ = Detail::kCompany;
          runs_ = true;
        }
        event();
        break;
    }
    switch (page_level_) {
      case Level::kCompany: breaks_.SetFieldQuebraPagina(rows["CodigoEmpresa"]); break;
      case Level::kEmployee: breaks_.SetFieldQuebraPagina(rows["CodigoFuncContr"]); break;
      case Level::kEvent: breaks_.SetFieldQuebraPagina(rows["CodigoEvento"]); break;
      case Level::kNone: break;
    }
  }

  // Whether the next row is of another company or event, or there is none.
  bool EndsRun() {
    TDataSet& rows = DataSet();
    const int company = rows["CodigoEmpresa"].AsInteger();
    const int event = rows["CodigoEvento"].AsInteger();
    rows.SetSavePoint();
    rows.Next();
    const bool ends =
        rows.Eof() || rows["CodigoEmpresa"].AsInteger() != company || rows["CodigoEvento"].AsInteger() != event;
    rows.RestoreSavePoint();
    return ends;
  }

  // Pages that companies share name none.
  void BeforeRow() override {
    if (page_level_ == Level::kNone) RepObjCaption("EtiNomeEmpresa", "");
  }

  void PrintDetail() override {
    const TDataSet& row = DataSet();
    BeforeRow();
    const bool last_of_run = runs_ && EndsRun();
    static constexpr const char* kCode[] = {"CodigoEvento", "CodigoEmpresa", "CodigoFuncContr"};
    static constexpr const char* kName[] = {"DescrEvento", "NomeEmpresa", "NomeFunc"};
    SetValues("R0", row[kCode[static_cast<int>(detail_)]].AsString());
    SetValues("R1", row[kName[static_cast<int>(detail_)]].AsString());
    SetValues("R2", ReferenceOf(row["ReferEvento"].AsFloat()));
    run_value_ += row["ValorEvento"].AsFloat();
    SetValues("R3", FormatAmount(last_of_run ? run_value_ : row["ValorEvento"].AsFloat()));
    if (last_of_run) run_value_ = 0;
    SetValues("R4", row["CompetInicial"].AsString());
    SetValues("R5", row["CompetFinal"].AsString());
    if (!runs_ || last_of_run) RepPrintSection(kDetail);
  }

  bool ShowsReference(const std::string& caption) const override {
    return level_ == Level::kEvent && caption == "Evento";
  }
  void AfterTotal() override { run_value_ = 0; }

  Level level_ = Level::kNone;
  Level page_level_ = Level::kNone;
  bool by_name_ = false;
  bool runs_ = false;
  Detail detail_ = Detail::kEvent;
  double run_value_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptStandardFixedEventList)
