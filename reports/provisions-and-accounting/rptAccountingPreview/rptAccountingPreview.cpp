// A preview of accounting postings that the host has worked out: for each employee of the totals, a header, the
// employee's movements in the order of event, accounting table, cost centre and event type, and the totals line.
#include "host/baselib/handles.h"
#include "host/host.h"

namespace {

constexpr int kBetweenEmployees = 8;
constexpr int kBeforeEmployee = 9;
constexpr int kEmployeeLine = 10;
constexpr int kMovementHeadings = 11;
constexpr int kMovement = 12;
constexpr int kEmployeeTotals = 13;
constexpr int kKeptTogether = 5;  // the employee's lines besides the movements

// The contract has to stay the first field, since SetRange({contract}) selects by the leading
// field of this order; the fields after it decide the order in which an employee's movements
// print.
constexpr char kMovementOrder[] = "CodigoFuncContr;CodigoEvento;CodigoTabCTB;CodigoCentroCusto;TipoEvento";

// The columns of the movements that the report reads.
struct TnMapMovimento {
  // The fields are looked up once by name; after that each read gives the value of the row on
  // which the dataset's cursor stands. The map must therefore be built on the same dataset that
  // the loop moves.
  explicit TnMapMovimento(const TDataSet& rows)
      : CodigoEvento(rows["CodigoEvento"]),
        DescrEvento(rows["DescrEvento"]),
        TipoEvento(rows["TipoEvento"]),
        CodigoTabCTB(rows["CodigoTabCTB"]),
        CodigoCentroCusto(rows["CodigoCentroCusto"]),
        ContaDebito(rows["ContaDebito"]),
        ValorContaDebito(rows["ValorContaDebito"]),
        ContaCredito(rows["ContaCredito"]),
        ValorContaCredito(rows["ValorContaCredito"]) {}
  TField CodigoEvento, DescrEvento, TipoEvento, CodigoTabCTB, CodigoCentroCusto, ContaDebito, ValorContaDebito,
      ContaCredito, ValorContaCredito;
};

struct TnMapTotal {
  explicit TnMapTotal(const TDataSet& rows)
      : CodigoFuncContr(rows["CodigoFuncContr"]),
        NomeFunc(rows["NomeFunc"]),
        ValorTotalContaCredito(rows["ValorTotalContaCredito"]),
        ValorTotalContaDebito(rows["ValorTotalContaDebito"]),
        ValorDiferenca(rows["ValorDiferenca"]) {}
  TField CodigoFuncContr, NomeFunc, ValorTotalContaCredito, ValorTotalContaDebito, ValorDiferenca;
};

class TrptAccountingPreview final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.132.0]"; }

  // The totals drive the report: each of their rows is one employee, and the movements are
  // narrowed to that contract by a range. Both host parameters are resolved before the first
  // section prints, so a wrong one stops the report with nothing printed.
  void ImprimirInterno() override {
    // The report's own cursors: the host's datasets keep their place, order and range.
    TDataSet movements = CloneCDS(HostDataSet("pCurMovimento"));
    TDataSet totals = CloneCDS(HostDataSet("pCurTotal"));
    const TnMapMovimento movement(movements);
    const TnMapTotal total(totals);
    movements.SetIndexFieldNames(kMovementOrder);
    for (totals.First(); !totals.Eof(); totals.Next()) {
      // Record numbers start at 1, so the separator goes between employees and not above the
      // first.
      if (totals.RecNo() > 1) RepPrintSection(kBetweenEmployees);
      const int contract = total.CodigoFuncContr.AsInteger();
      // This first range serves only to count the movements, because the room that the employee
      // needs must be known before the header prints. The same range is set again for the printing
      // loop.
      movements.SetRange({contract});
      const int count = movements.RecordCount();
      movements.CancelRange();
      // Room is asked for the whole employee, measured in employee lines: 12 movements make 5 + 12
      // = 17 of them. When they don't fit, RepEndOfPage receives true before anything of the
      // employee has printed.
      RepEndOfPage(!EngineCanPrintSection({TSectionTimes{kEmployeeLine, kKeptTogether + count}}));
      RepPrintSection(kBeforeEmployee);
      SetValues("pCodigoFunc", std::to_string(contract));
      SetValues("pNomeFunc", total.NomeFunc.AsString());
      RepPrintSection(kEmployeeLine);

      RepPrintSection(kMovementHeadings);
      movements.SetRange({contract});
      // An employee without movements skips this loop but still gets the headings and the totals
      // line.
      for (movements.First(); !movements.Eof(); movements.Next()) {
        SetValues("pCodigoEvento", Code(movement.CodigoEvento));
        SetValues("pDescrEvento", movement.DescrEvento.AsString());
        SetValues("pTipoEvento", movement.TipoEvento.AsString());
        SetValues("pTabelaCTB", Code(movement.CodigoTabCTB));
        SetValues("pCentroCusto", Code(movement.CodigoCentroCusto));
        SetValues("pContaDebito", Code(movement.ContaDebito));
        SetValues("pValorContaDebito", FormatAmount(movement.ValorContaDebito.AsFloat()));
        SetValues("pContaCredito", Code(movement.ContaCredito));
        SetValues("pValorContaCredito", FormatAmount(movement.ValorContaCredito.AsFloat()));
        RepPrintSection(kMovement);
      }
      movements.CancelRange();

      // These totals are read from the employee's row in the totals dataset; they are not added up
      // from the movements printed above.
      SetValues("pTotalContaDebito", FormatAmount(total.ValorTotalContaDebito.AsFloat()));
      SetValues("pTotalContaCredito", FormatAmount(total.ValorTotalContaCredito.AsFloat()));
      SetValues("pTotalDiferenca", FormatAmount(total.ValorDiferenca.AsFloat()));
      RepPrintSection(kEmployeeTotals);
    }
  }

 private:
  // A dataset that the host handed over in an integer parameter; anything else is refused.
  TDataSet& HostDataSet(const char* parameter) const {
    // The parameter carries an integer handle, not the dataset itself. A handle that yields no
    // TDataSet gives null, which becomes an exception naming the parameter.
    TDataSet* rows = THandle::Find<TDataSet>(static_cast<std::int32_t>(Param(parameter).GetAsInteger()));
    if (rows == nullptr) {
      throw Exception(Format("O parâmetro %s não indica um conjunto de dados do sistema.", parameter));
    }
    return *rows;
  }

  // Read as 64 bits because account numbers pass through here as well as the shorter codes.
  static std::string Code(const TField& field) { return std::to_string(field.AsInt64()); }
};

}  // namespace

REGISTER_REPORT(TrptAccountingPreview)
