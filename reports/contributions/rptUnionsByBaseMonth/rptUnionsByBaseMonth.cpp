/*
 * Walks the main query's unions, opening a new block when the base month changes, and under each
 * union lists the companies and employees of a second query. That query runs once, before the
 * loop, and is narrowed to one union at a time by a range on its union code. pTipoRelat decides
 * whether it runs at all, pExibirFunc whether employees print, and pQuebra where pages end. The
 * sections share the fields R0 to R8, so each is filled just before it prints.
 */
#include "host/host.h"

namespace {

constexpr int kUnionLine = 8;
constexpr int kMonthHeader = 9;
constexpr int kCompanyLine = 10;
constexpr int kEmployeeLine = 11;
constexpr int kSeparator = 12;
constexpr int kHeading = 13;

constexpr int kCompaniesListed = 0;
constexpr int kUnionsOnly = 1;
constexpr int kSeparateMonths = 0;
constexpr int kPagePerMonth = 1;
constexpr int kPagePerUnion = 2;

// The active employees of each company in their union, ordered by union, company and contract. The union's history
// keeps a row for each change: the employee's union is that of the latest, as everywhere else, so that an employee
// who changed union, or whose membership changed, is listed once, under the union of today.
constexpr std::string_view kCompaniesEmployeesSql =
    "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, F.CODIGOFUNCCONTR, F.NOMEFUNC, FS.CODIGOSIND FROM EMPRESA E JOIN "
    "FUNCIONARIO "
    "F ON E.CODIGOEMPRESA = F.CODIGOEMPRESA Inner JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
    "FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR WHERE F.DATADEM IS NULL "
    "AND FS.DATAINICIAL = (SELECT MAX(U.DATAINICIAL) FROM FUNCSINDICATO U WHERE U.CODIGOEMPRESA = F.CODIGOEMPRESA "
    "AND U.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) ";

// A month outside 1 to 12 gives an empty name instead of reading past the array; month 3 reads
// index 2, "Março".
std::string NomeMes(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                              "Maio",     "Junho",     "Julho",    "Agosto",
                                                              "Setembro", "Outubro",   "Novembro", "Dezembro"};
  if (month < 1 || month > 12) return "";
  return std::string(kNames[month - 1]);
}

// The unions by the month of their base date, each optionally with the companies that have active employees in it,
// and those employees.
class TrptUnionsByBaseMonth final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  // Employees are listed only under the companies.
  void DepoisConfigurar() override { ApplyChangeRules({"pTipoRelat"}); }
  void DoParamChange(TkevParamItem& item) override {
    if (!SameText(item.Name(), "pTipoRelat")) return;
    TnFraControle* kind = Params().EdFindFieldControl("pTipoRelat");
    // A missing control counts as no companies, which leaves pExibirFunc disabled and not
    // required.
    const bool companies = kind && kind->GetAsInteger() == kCompaniesListed;
    Params().EdEnabledField("pExibirFunc", companies);
    Params().EdRequiredField("pExibirFunc", companies);
  }

  void ImprimirInterno() override {
    // A blank or unreadable type falls back to the unions alone, so the employee query is not run
    // by default.
    tipo_relat_ = StrToIntDef(Trim(RepParam("pTipoRelat")), kUnionsOnly);
    exibir_func_ = RepParam("pExibirFunc") == "1";
    TDataSet& unions = DataSet();
    unions.First();
    if (unions.Eof()) return;
    const int quebra = StrToIntDef(Trim(RepParam("pQuebra")), kSeparateMonths);
    // Opened only once there is a union to print, and before the loop, which reads it for each
    // one.
    AbrirEmpresasFuncionarios();
    const TField codigo = unions["CodigoSind"];
    const TField mes = unions["MesDataBase"];
    const TField nome = unions["NomeSind"];
    const TField sigla = unions["SiglaSind"];
    const TField entidade = unions["CodigoEntid"];
    const TField inscricao = unions["InscrFederal"];

    // The unions must arrive ordered by base month, since a month that came back later would open
    // a second block.
    int previous_month = 0;
    for (; !unions.Eof(); unions.Next()) {
      if (mes.AsInteger() != previous_month) {
        // The test on previous_month keeps the first month from ending a page before anything has
        // printed.
        if (quebra == kPagePerMonth && previous_month > 0) {
          SetCSLIsPageEnd(true);
          SetPageNo(0);
        } else if (quebra == kSeparateMonths && Report().GetPageNo() > 0) {
          RepPrintSection(kSeparator);
        }
        // Set in every mode, because with a page per union the month header prints further down
        // and still needs the name.
        SetValues("R0", NomeMes(mes.AsInteger()));
        if (quebra != kPagePerUnion) RepPrintSection(kMonthHeader);
        previous_month = mes.AsInteger();
      }
      // Each union's page carries its own month header, which is why the header above is skipped
      // in this mode; otherwise the first union of a month would print it twice.
      if (quebra == kPagePerUnion) {
        SetCSLIsPageEnd(true);
        RepPrintSection(kMonthHeader);
        SetPageNo(0);
      } else if (tipo_relat_ == kCompaniesListed && Report().GetPageNo() > 0) {
        RepPrintSection(kSeparator);
      }
      SetValues("R1", FormatFloat("0000", codigo.AsInteger()));
      SetValues("R2", nome.AsString());
      SetValues("R3", entidade.AsString());
      SetValues("R4", inscricao.AsString());
      SetValues("R5", sigla.AsString());
      RepPrintSection(kUnionLine);
      ImprimirEmpresasSindicato(codigo.AsInteger());
    }
  }

 private:
  void AbrirEmpresasFuncionarios() {
    if (tipo_relat_ == kUnionsOnly) return;
    std::string sql(kCompaniesEmployeesSql);
    const std::string companies = Trim(RepParam("pCodigoEmpresa"));
    // The fixed statement already ends inside its WHERE clause, so each filter only adds an AND,
    // and Conjunction::None keeps FilterInterval from adding another.
    if (!companies.empty())
      sql += " AND " + FilterInterval("E.CODIGOEMPRESA", companies, ValueKind::Number, Conjunction::None);
    const std::string union_codes = Trim(RepParam("pCodigoSind"));
    if (!union_codes.empty())
      sql += " AND " + FilterInterval("FS.CODIGOSIND", union_codes, ValueKind::Number, Conjunction::None);
    // The numbers are positions in the select list: union, company, contract. The range by union
    // and the grouping by company both depend on this order, so a column added before them would
    // shift it.
    sql += "\nORDER BY 5, 1, 3";
    curEmpresaFunc_ = ExecutarSQL(sql);
    tCodigoEmpresa_ = curEmpresaFunc_["CodigoEmpresa"];
    tCodigoFunc_ = curEmpresaFunc_["CodigoFuncContr"];
    tNomeEmpresa_ = curEmpresaFunc_["NomeEmpresa"];
    tNomeFunc_ = curEmpresaFunc_["NomeFunc"];
  }

  void ImprimirEmpresasSindicato(int union_code) {
    // The same test as in AbrirEmpresasFuncionarios: for the unions alone the query and its fields
    // were never opened and must not be touched.
    if (tipo_relat_ == kUnionsOnly) return;
    // With employees, each company line carries its own "Empresa " caption; without them, one
    // "Empresas " heading stands above the list and the lines have none.
    const std::string caption = exibir_func_ ? "Empresa " : "";
    // The loop below does not call First, and relies on the range leaving the cursor on its first
    // row.
    curEmpresaFunc_.SetRange({union_code});
    if (!curEmpresaFunc_.IsEmpty() && !exibir_func_) {
      SetValues("R8", "Empresas ");
      RepPrintSection(kHeading);
    }
    // Starts again for each union, so a company with employees in two unions prints under both.
    int previous_company = 0;
    for (; !curEmpresaFunc_.Eof(); curEmpresaFunc_.Next()) {
      // The query has a row for each employee even when only companies print. A company with 40
      // employees in the union then gives one line, and its other 39 rows print nothing.
      if (tCodigoEmpresa_.AsInteger() != previous_company) {
        SetValues("R6", FormatFloat("0000", tCodigoEmpresa_.AsInteger()));
        SetValues("R7", tNomeEmpresa_.AsString());
        SetValues("R8", caption);
        RepPrintSection(kCompanyLine);
        previous_company = tCodigoEmpresa_.AsInteger();
        if (exibir_func_) {
          SetValues("R8", "Funcionários");
          RepPrintSection(kHeading);
        }
      }
      if (exibir_func_) {
        // R6 and R7 held the company until here; the next company sets them again before its line
        // prints.
        SetValues("R6", tCodigoFunc_.AsString());
        SetValues("R7", tNomeFunc_.AsString());
        RepPrintSection(kEmployeeLine);
      }
    }
  }

  int tipo_relat_ = kUnionsOnly;
  bool exibir_func_ = false;
  TDataSet curEmpresaFunc_;
  TField tCodigoEmpresa_, tCodigoFunc_, tNomeEmpresa_, tNomeFunc_;
};

}  // namespace

REGISTER_REPORT(TrptUnionsByBaseMonth)
