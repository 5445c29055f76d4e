// The debits of the social-security guides (GPS), by company, establishment and unit: each debit's net amount and what
// is left to compensate. On request the debits that a guide below the minimum carried into a later one are listed too.
#include <array>
#include <string>
#include <vector>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "reports/contributions/org-break/contribution_breaks.h"

namespace {

constexpr int kHeader = 8;
constexpr int kDebit = 9;
constexpr int kTotal = 10;

constexpr int kFirstIndented = 2;

// DebitoGPS.FormaDebito
constexpr int kCarriedForward = 1;
constexpr int kGathering = 2;

// The debits that a gathering guide carried in, in the columns with which the main query begins.
constexpr char kAccumulatedDebitsSql[] = R"(
select s0_DebitoGPS.CodigoEmpresa, s0_DebitoGPS.CodigoEstab, s0_DebitoGPS.DataLctoCtr,
  s0_DebitoGPS.DataLctoCtr as DataLctoCtr_1, s0_DebitoGPS.TipoGPS, s0_DebitoGPS.ClassifOrgan,
  s0_DebitoGPS.CodigoOutEmp, s0_DebitoGPS.Terceiros, s0_DebitoGPS.ValorCompensacaoMObra,
  s0_DebitoGPS.ValorCompensacao, s0_DebitoGPS.FormaDebito, s0_Estab.NomeEstab, s0_DebitoGPS.DataVencimento,
  s0_DebitoGPS.CodigoImposto, s0_DebitoGPS.VariacaoImposto, s0_DebitoGPS.ValorSegurado, s0_DebitoGPS.ValorEmpresa,
  s0_DebitoGPS.ValorTerceiro, s0_DebitoGPS.ValorDeducao, s0_DebitoGPS.ChaveDebitoGPS, s0_Organograma.DescrOrgan,
  s0_Empresa.NomeEmpresa
from DebitoGPS s0_DebitoGPS
left outer join Organograma s0_Organograma
  on s0_Organograma.CodigoEmpresa = s0_DebitoGPS.CodigoEmpresa and s0_Organograma.CodigoEstab = s0_DebitoGPS.CodigoEstab
  and s0_Organograma.ClassifOrgan = s0_DebitoGPS.ClassifOrgan
inner join Estab s0_Estab
  on s0_Estab.CodigoEmpresa = s0_DebitoGPS.CodigoEmpresa and s0_Estab.CodigoEstab = s0_DebitoGPS.CodigoEstab
inner join Empresa s0_Empresa on s0_Empresa.CodigoEmpresa = s0_DebitoGPS.CodigoEmpresa
where s0_DebitoGPS.ChaveAcum = :pChave)";

// The figures of a debit, in the order of R1 to R8.
enum Figure {
  kInsured,
  kEmployer,
  kOtherEntities,
  kDeductions,
  kNet,
  kLabourCompensation,
  kCompensation,
  kToCompensate
};
using Figures = std::array<double, 8>;

class TrptGpsSummary final : public TkolBaseDll, LevelWalk<Figures> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    const int depth = BreakChoice(Params(), kNoBreak, kBreakByUnit);
    const int unit_depth = IntOption(Params(), "pNivelOrg", 0);
    list_gathered_ = IntOption(Params(), "pListarForaLimite", 0) == 1;
    WalkPlan plan{.page_level = std::min(IntOption(Params(), "pQuebraPagina", kBreakByCompany), depth)};
    // A missing column ends the print here, as an error.
    for (const char* column :
         {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "DataLctoCtr", "TipoGPS", "ChaveDebitoGPS", "NomeEmpresa",
          "NomeEstab", "DescrOrgan", "ValorSegurado", "ValorEmpresa", "ValorTerceiro", "ValorDeducao",
          "ValorCompensacaoMObra", "ValorCompensacao", "FormaDebito"}) {
      rows.FieldByName(column);
    }

    try {
      step_ = "1";
      const std::vector<std::string> gathering = FilterByForm(rows);
      if (!gathering.empty()) {
        rows.SetIndexFieldNames("ChaveDebitoGPS");
        for (const std::string& key : gathering) IncluirDebitosAcumulados(rows, key);
      }
      step_ = "2";
      if (depth >= kBreakByCompany) {
        plan.levels = WorkplaceLevels(rows, depth >= kBreakByEstablishment, depth >= kBreakByUnit, unit_depth);
      }
      plan.order = {"CodigoEmpresa", "CodigoEstab"};
      if (depth >= kBreakByUnit) plan.order.push_back(ByUnit(unit_depth));
      plan.order = plan.order + RowOrder{"DataLctoCtr", "TipoGPS", "ChaveDebitoGPS"};
      plan.locate = "CodigoEmpresa;CodigoEstab;DataLctoCtr;TipoGPS;ChaveDebitoGPS";
      Walk(Report(), rows, plan);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& error) {
      MsgMensagem(step_ + ": " + error.what());
    }
  }

 private:
  // Drops the debits carried into a later guide, unless they are to be listed; then answers the keys of the guides
  // that gathered them, in the query's order.
  std::vector<std::string> FilterByForm(TDataSet& rows) const {
    std::vector<std::string> gathering;
    rows.First();
    while (!rows.Eof()) {
      const int form = rows["FormaDebito"].AsInteger();
      if (form == kCarriedForward && !list_gathered_) {
        rows.Delete();
        continue;
      }
      if (form == kGathering && list_gathered_) gathering.push_back(rows["ChaveDebitoGPS"].AsString());
      rows.Next();
    }
    return gathering;
  }

  // Adds the debits that the guide of that key gathered, unless the query already has them.
  void IncluirDebitosAcumulados(TDataSet& rows, const std::string& key) {
    CarregarSQL(accumulated_, kAccumulatedDebitsSql, TParams{{"pChave", StrToInt64(key)}});
    for (auto& debit : accumulated_.Rows()) {
      if (rows.FindKey({debit["ChaveDebitoGPS"].AsInt64()})) continue;
      rows.Append();
      for (int column = 0; column < debit.FieldCount(); ++column) rows.Fields(column).SetValue(debit.Fields(column));
      rows.Post();
    }
  }

  void AfterFirstHeaders() override { step_ = "3"; }

  void PrintHeader(const Group& group) override {
    SetValues("pCabecalho", BreakHeaderText(group, kFirstIndented));
    RepPrintSectionWithRetry(kHeader);
  }

  void PrintRow() override {
    if (step_ == "4") step_ = "5";
    const TDataSet& row = DataSet();
    Figures figures{row["ValorSegurado"].AsFloat(),
                    row["ValorEmpresa"].AsFloat(),
                    row["ValorTerceiro"].AsFloat(),
                    row["ValorDeducao"].AsFloat(),
                    0,
                    row["ValorCompensacaoMObra"].AsFloat(),
                    row["ValorCompensacao"].AsFloat(),
                    0};
    figures[kNet] = figures[kInsured] + figures[kEmployer] + figures[kOtherEntities] - figures[kDeductions];
    // Other entities are not compensated.
    const double balance = figures[kInsured] + figures[kEmployer] - figures[kDeductions] -
                           figures[kLabourCompensation] - figures[kCompensation];
    figures[kToCompensate] = balance < 0 ? -balance : 0;
    SetValues("pLiquido", nFormatStr(kAmountMask, figures[kNet]));
    SetValues("pACompensado", balance < 0 ? nFormatStr(kAmountMask, figures[kToCompensate]) : "");
    RepPrintSectionWithRetry(kDebit);

    // A gathering guide listed beside the debits that it gathered would count them twice.
    if (list_gathered_ && row["FormaDebito"].AsInteger() == kGathering) return;
    for (Figures& sums : OpenTotals()) {
      for (std::size_t figure = 0; figure < figures.size(); ++figure) sums[figure] += figures[figure];
    }
  }

  bool ReportProgress(TkolReport& report, int next_row, int row_count) override {
    step_ = "4";
    return report.CSLShowProgress(next_row, row_count);
  }

  void PrintTotal(const Group& group, const Figures& sums) override {
    SetValues("pDescrQuebra", BreakTotalText(group, kFirstIndented));
    for (std::size_t figure = 0; figure < sums.size(); ++figure) {
      SetValues("R" + std::to_string(figure + 1), nFormatStr(kAmountMask, sums[figure]));
    }
    RepPrintSectionWithRetry(kTotal);
  }

  void BeforeNewHeaders(int /*outermost_level*/) override { step_ = "5"; }

  bool list_gathered_ = false;
  std::string step_;
  TDataSet accumulated_;
};

}  // namespace

REGISTER_REPORT(TrptGpsSummary)
