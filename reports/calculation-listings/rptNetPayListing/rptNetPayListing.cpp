/*
 * Lists the net pay of the filtered rows, sorted by the keys of the chosen groups and then by
 * employee. Each row's amount is worked out first and written into its "Valor" field, which the
 * break engine totals; the engine then opens the row's block, the line prints if wanted, and the
 * block is closed. Group headers and totals print from callbacks, so these and the levels have to
 * be in place before the first row is run.
 */
#include "host/host.h"
#include "host/payrollbaselib/bank_details.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/calculation-listings/rptNetPayListing/net_pay_breaks.h"
#include "reports/common/currency.h"
#include "reports/common/period_filter.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kGroupHeader = 10;
constexpr int kAfterTotal = 11;

enum class Order { kCode = 0, kName = 1 };  // poStep_1

// Takers without an accounting place count as place 0: were they missed, their row would list the whole net pay again.
constexpr char kPlaceShareSql[] = R"(
  select sum(CR.ValorEvento) ValorEvento
  from CalculoRateio CR
  left join OutraEmpEmp OE on OE.CodigoEmpresa = CR.CodigoEmpresa and OE.CodigoOutEmp = CR.CodigoOutEmp
  where CR.CodigoEmpresa = :pCodigoEmpresa and CR.CodigoPerCalculo = :pCodigoPerCalculo
    and CR.CodigoFuncContr = :pCodigoFuncContr and CR.CodigoEvento = :pCodigoEventoLiquido and CR.CodigoOutEmp is not null
    and coalesce(OE.CodigoLocalCtb, 0) = :pCodigoLocalCtb and (:pCodigoOutEmp <= 0 or CR.CodigoOutEmp = :pCodigoOutEmp))";

// LocalCtbRateio decides which of the row's two place columns is the key. A taker key of 0 or less
// switches off the taker condition in kPlaceShareSql, so the share then covers all takers of the
// place.
TParams KeysOf(const TDataSet& row) {
  const char* place = row["LocalCtbRateio"].AsInteger() == 1 ? "CodigoLocalCtbOutEmp" : "CodigoLocalCtb";
  return {{"pCodigoEmpresa", row["CodigoEmpresa"]},           {"pCodigoFuncContr", row["CodigoFuncContr"]},
          {"pCodigoPerCalculo", row["CodigoPerCalculo"]},     {"pCodigoLocalCtb", row[place].AsInteger()},
          {"pCodigoOutEmp", row["CodigoOutEmp"].AsInteger()}, {"pCodigoEventoLiquido", kNetPayEvent}};
}

// The amount that the listing shows for a row.
class Amounts {
 public:
  // The rate is a divisor and must not be 0: 1000 reais at a rate of 5 are listed as 200.
  Amounts(AmountSource source, double rate) : source_(source), rate_(rate) {}

  double Of(const TDataSet& row) {
    // A taker's share comes with the main query and stays in reais.
    if (source_ == AmountSource::kTakerShare) return row["ValorEvento"].AsFloat();
    const TParams keys = KeysOf(row);
    if (source_ == AmountSource::kPlaceShare) {
      // A value that the row already carries wins over the query, even when it is 0.
      if (const TField rest = row["RestoRateio"]; !rest.IsNull()) return rest.AsFloat() / rate_;
      CarregarSQL(place_share_, kPlaceShareSql, keys);
      // A sum over no rows is null, which differs from a share of 0. Only null goes on to the
      // whole net pay below.
      if (const TField share = place_share_["ValorEvento"]; !share.IsNull()) return share.AsFloat() / rate_;
    }
    CarregarSQL(net_pay_, "CalculoEvento20", keys);
    return net_pay_["ValorEvento"].AsFloat() / rate_;
  }

 private:
  AmountSource source_;
  double rate_;
  TDataSet net_pay_;
  TDataSet place_share_;
};

// Lists what each employee is paid by a payroll and into which account, with a count and a total for each group.
class TrptNetPayListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  std::string EmployeeIndex() const;
  void PrintGroupsThrough(TnQuebra& engine) const;
  void PrintRows(TnQuebra& engine, Amounts amounts) const;
};

void TrptNetPayListing::ImprimirInterno() {
  TDataSet& rows = DataSet();
  FilterByPeriod(rows, Params());
  if (rows.IsEmpty()) return;

  const double rate =
      PayrollCurrencyRate(RepOption("pMoeda", 0), RepOption("pDataCotacaoParam", kRateOfFirstDay), rows);
  const NetPayBreaks breaks(Param("pQuebra").GetAsInteger(), RepOption("pNivelOrg", 0));
  // The sort must follow the same groups as the engine's levels, or one group would come up in
  // several pieces, each with its own total. Choice 2 by code gives
  // "CodigoEmpresa;CodigoBanco;CodigoFuncContr".
  rows.SetIndexFieldNames(breaks.IndexFields() + EmployeeIndex());

  TnQuebra engine;
  // This is the one totalizer, and OnTotalQuebra reads it as totals.front().
  engine.AddTotalizador(rows["Valor"]);
  breaks.AddTo(engine, rows, Param("pQuebraPagina").GetAsInteger());
  PrintGroupsThrough(engine);
  PrintRows(engine, Amounts(breaks.Source(), rate));
}

// Each key brings its own leading ";" because IndexFields ends without one. Any other option value
// adds no key.
std::string TrptNetPayListing::EmployeeIndex() const {
  switch (static_cast<Order>(Param("poStep_1").GetAsInteger())) {
    case Order::kCode: return ";CodigoFuncContr";
    case Order::kName: return ";NomeOrdem";  // The name without accents or case.
    default: return "";
  }
}

void TrptNetPayListing::PrintGroupsThrough(TnQuebra& engine) const {
  engine.OnCabecalhoQuebra = [this](const std::string& text) {
    SetValues("pCabecalho", text);
    RepPrintSection(kGroupHeader);
  };
  engine.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
    SetValues("R1", caption + " " + IntToStr(count));
    SetValues("pTValor", FormatAmount(totals.front()));
    RepPrintSection(kGroupTotal);
    RepPrintSection(kAfterTotal);
    // Requested after both sections, so that the total stays on the page of its group.
    if (ends_page) SetCSLIsPageEnd();
  };
}

// A row with nothing to pay counts in its groups even when it gets no line.
void TrptNetPayListing::PrintRows(TnQuebra& engine, Amounts amounts) const {
  const bool with_zeros = Param("pLiquido").GetAsInteger() == 1;
  int lines = 0;
  for (auto& row : DataSet().Rows()) {
    const double amount = amounts.Of(row);
    // The amount has to be in the field before IniciarBloco and FinalizarBloco run, since the
    // totals are taken from it.
    row.Edit();
    row["Valor"].SetValue(amount);
    row.Post();

    engine.IniciarBloco();
    // Only an exact 0 is left out; a negative amount prints.
    if (with_zeros || amount != 0) {
      SetValues("pDadosBancarios",
                RetornarDadosBancariosContrato(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()));
      SetValues("pValor", FormatAmount(amount));
      SetValues("pOrdem", ++lines);
      RepPrintSection(kEmployeeLine);
    }
    engine.FinalizarBloco();
    ReportRowDone();
  }
}

}  // namespace

REGISTER_REPORT(TrptNetPayListing)
