/*
 * Walks the dataset of contribution bands once and prints a line for each, with a heading when the
 * table changes and another when the version's start date changes. The keys of the row before are
 * kept in local variables and compared with the current row. The rows must therefore arrive with
 * each table and version together, or their headings would repeat.
 */
#include "host/host.h"
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kTableHeader = 8;
constexpr int kVersionHeader = 9;
constexpr int kBandLine = 10;

// Where pages break.
enum class TnQuebra { qbNenhuma = 0, qbEmpresa = 1 };

// Lists the employer unions' tables of contribution by capital stock: each version of a table and its bands.
class TrptEmployerUnionBands final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& bands = DataSet();
    if (bands.IsEmpty()) return;
    // A blank or non-numeric option becomes 0, which means no page breaks.
    const auto quebra = static_cast<TnQuebra>(StrToIntDef(Trim(RepParam("pQuebra")), 0));
    const TField limite_de = bands["LimiteDe"];
    const TField limite_ate = bands["LimiteAte"];
    const TField aliquota = bands["Aliquota"];
    const TField parcela = bands["ParcelaAdic"];
    const TField tabela = bands["CodigoTabelaPatronal"];
    const TField descricao = bands["DescrTabelaPatronal"];
    const TField data_inicial = bands["DataInicial"];
    // Zero matches no table as long as codes start above it, so the first row prints both
    // headings.
    int codigo_tabela = 0;
    TDateTime inicio{};
    // The walk starts where the host left the rows.
    while (!bands.Eof()) {
      if (codigo_tabela != tabela.AsInteger()) {
        SetValues("R0", tabela.AsString());
        SetValues("R1", descricao.AsString());
        RepPrintSection(kTableHeader);
      }
      // The table is tested again because two tables in a row may have versions starting on the
      // same date, and the second still needs its version heading.
      if (codigo_tabela != tabela.AsInteger() || inicio != data_inicial.AsDateTime()) {
        SetValues("R2", data_inicial.AsString());
        RepPrintSection(kVersionHeader);
      }
      SetValues("R3", FormatUnionValue(limite_de.AsFloat()));
      SetValues("R4", FormatUnionValue(limite_ate.AsFloat()));
      SetValues("R5", FormatUnionValue(aliquota.AsFloat()));
      SetValues("R6", FormatUnionValue(parcela.AsFloat()));
      RepPrintSection(kBandLine);
      codigo_tabela = tabela.AsInteger();
      inicio = data_inicial.AsDateTime();
      bands.Next();
      // The fields now read the next row, while codigo_tabela still holds the printed one. The
      // page ends only between two tables, never after the last band.
      if (!bands.Eof() && tabela.AsInteger() != codigo_tabela && quebra == TnQuebra::qbEmpresa) SetCSLIsPageEnd(true);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployerUnionBands)
