/*
 * Lists benefit quantities and values per employee under nested groups chosen on the screen, with
 * a total for each group and each company. One query built from the filters supplies the rows,
 * which are then indexed to match the chosen breaks. For each row the break engine calls back to
 * print headers, the detail adds to all the counters, and the engine calls back for the totals of
 * the groups that end. The company total can be reached by several paths, so a flag keeps it to
 * one per company.
 */
#include <optional>
#include <set>
#include <string>

#include "host/host.h"

namespace {

// Section numbers for RepPrintSection; details, group totals and company totals share the line
// section.
constexpr int kGroupHeader = 8;
constexpr int kLine = 9;
constexpr char kAmount[] = "#,##0.00";
// The kinds of other company that supply benefits: the suppliers.
constexpr char kOperatorKinds[] = "(3)";

// These captions are printed in the totals and also serve as keys: PrintGroupTotal and Reset
// compare against them to find the counter, so a level must be added to breaks_ under the same
// text.
constexpr char kEmployee[] = "Funcionário";
constexpr char kBenefitType[] = "Tipo Benefício";
constexpr char kOperator[] = "Operadora Benefício";
// Not a level's caption but the argument that makes Reset clear all the group counters.
constexpr char kEveryCounter[] = "Todos";

// The benefits of each employee's competence, with the workplace and union in force in it and the service taker of the
// day of the benefit. An allocation without an end lasts.
constexpr char kBenefits[] = R"(
select BQDT.CodigoEmpresa, BQDT.CodigoFuncContr, BQDT.Compet, FL.CodigoEstab, FL.ClassifOrgan, EM.NomeEmpresa,
  E.NomeEstab, s0_OutraEmpresa.NomeOutEmp, ORG.DescrOrgan, sum(BQDT.QtdeBeneficio) as QtdeBeneficio,
  BQDT.ValorBeneficio, BQDT.CodigoOutEmp as CodigoOutEmp_1, FP.NomeFunc,
  s0_Funcoutraemp.CodigoOutEmp as CodigoTomadorObra, OETO.NomeOutEmp as DescrTomadorObra,
  s0_OutraEmpresa.CodigoOutEmp, BQDT.TipoBeneficio, s0_Funcsindicato.CodigoSind, FC.CodigoTipoContr
from FuncContrato FC
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
join Estab E on E.CodigoEmpresa = FL.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab
join BeneficioQtdeDet BQDT on BQDT.CodigoEmpresa = FC.CodigoEmpresa and BQDT.CodigoFuncContr = FC.CodigoFuncContr
join Organograma ORG
  on ORG.CodigoEmpresa = FL.CodigoEmpresa and ORG.CodigoEstab = FL.CodigoEstab and ORG.ClassifOrgan = FL.ClassifOrgan
join FuncSindicato s0_Funcsindicato
  on s0_Funcsindicato.CodigoEmpresa = FC.CodigoEmpresa and s0_Funcsindicato.CodigoFuncContr = FC.CodigoFuncContr
    and s0_Funcsindicato.DataInicial = (select max(S.DataInicial) from FuncSindicato S
      where S.CodigoEmpresa = FC.CodigoEmpresa and S.CodigoFuncContr = FC.CodigoFuncContr
        and S.DataInicial <= ADD_MONTHS(BQDT.Compet, 1))
join BeneficioQtde BQ
  on BQ.CodigoEmpresa = BQDT.CodigoEmpresa and BQ.CodigoFuncContr = BQDT.CodigoFuncContr and BQ.Compet = BQDT.Compet
join Empresa EM on EM.CodigoEmpresa = BQDT.CodigoEmpresa
left join OutraEmpresa s0_OutraEmpresa on s0_OutraEmpresa.CodigoOutEmp = BQDT.CodigoOutEmp
left join FuncOutraEmp s0_Funcoutraemp
  on s0_Funcoutraemp.CodigoEmpresa = FC.CodigoEmpresa and s0_Funcoutraemp.CodigoFuncContr = FC.CodigoFuncContr
    and BQDT.DataBeneficio between s0_Funcoutraemp.DataInicial and coalesce(s0_Funcoutraemp.DataFinal, '9999-12-31')
left join OutraEmpresa OETO on OETO.CodigoOutEmp = s0_Funcoutraemp.CodigoOutEmp)";
// Added only when a group is asked for: a company belonging to several groups would otherwise have
// its rows repeated and its quantities summed more than once.
constexpr char kGroupJoin[] = "\njoin GrupoEmpresa GE on FC.CodigoEmpresa = GE.CodigoEmpresaProc ";
// The latest transfer before the following month wins. For a Compet of 1 March, a transfer on 20
// March counts and one on 1 April does not. Statement appends its filters to this clause, so it
// must stay last before them.
constexpr char kWorkplaceInForce[] = R"(
where FL.DataTransf = (select max(s1_FuncLocal.DataTransf) from FuncLocal s1_FuncLocal
  where s1_FuncLocal.CodigoEmpresa = FC.CodigoEmpresa and s1_FuncLocal.CodigoFuncContr = FC.CodigoFuncContr
    and s1_FuncLocal.DataTransf < ADD_MONTHS(BQDT.Compet, 1)))";
// The unit value is part of the key, so a quantity is summed only over equal prices: 10 units at
// 20.00 and 5 at 22.00 stay two rows, which lets PrintDetail multiply quantity by value. The day
// of the benefit is not in the key, so days merge.
constexpr char kGroupBy[] = R"(
group by BQDT.CodigoEmpresa, BQDT.CodigoFuncContr, BQDT.Compet, FL.CodigoEstab, FL.ClassifOrgan, EM.NomeEmpresa,
  E.NomeEstab, s0_OutraEmpresa.NomeOutEmp, ORG.DescrOrgan, BQDT.ValorBeneficio, BQDT.CodigoOutEmp, FP.NomeFunc,
  s0_Funcoutraemp.CodigoOutEmp, OETO.NomeOutEmp, s0_OutraEmpresa.CodigoOutEmp, BQDT.TipoBeneficio,
  s0_Funcsindicato.CodigoSind, FC.CodigoTipoContr)";

// An unknown type gives an empty name; its header then shows the number alone after the label.
std::string BenefitTypeName(int type) {
  switch (type) {
    case 1: return "Benefício Alimentação";
    case 2: return "Benefício Alimentação Natal";
    case 3: return "Benefício Combustível";
    case 4: return "Benefício Cultura";
    case 5: return "Benefício Refeição";
    default: return "";
  }
}

// The distinct employees of a group, its units and value.
struct Counter {
  // A set, because an employee with several competences or prices has several rows but counts once
  // in "Total Reg.".
  std::set<int> employees;
  std::int64_t quantity = 0;
  double value = 0;
};

// Lists the benefits of the employees by the chosen breaks, with a total per group and per company.
class TrptBenefitListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // The lookup of operators offers only those of the company on the screen.
  void DepoisConfigurar() override {
    TnFraControle* operators = Params().EdFindFieldControl("pOperadoraBeneficio");
    if (operators != nullptr) {
      // The hook is held in a member so that it outlasts this method.
      filter_hook_ = operators->OnAfterFilter.Hook([this](std::string& filter) { DoDepoisCriarFiltro(filter); });
    }
  }

  // Narrows a lookup of operators to the kinds that supply benefits to the company chosen on the screen.
  void DoDepoisCriarFiltro(std::string& filter) {
    TnFraControle* company = Params().EdFindFieldControl("pCodigoEmpresa");
    TDataSet operators = ExecutarSQL(std::string("SELECT CODIGOOUTEMP   FROM OUTRAEMPEMP  WHERE CODIGOEMPRESA = ") +
                                     ValorParaSQL(company != nullptr ? company->GetAsString() : std::string()) +
                                     " AND TIPOOUTEMP IN " + kOperatorKinds);
    std::string codes;
    for (auto& row : operators.Rows()) codes += (codes.empty() ? "" : ", ") + row["CODIGOOUTEMP"].AsString();
    // With no operators the condition is one that is never true, so the lookup comes up empty; an
    // empty list in parentheses would not be valid SQL.
    const std::string condition = Trim(codes).empty() ? " 1 = 0" : "CODIGOOUTEMP in (" + codes + ")";
    filter = Trim(filter).empty() ? condition : filter + " AND " + condition;
  }

  // Drives the listing. The query must run before SetUpBreaks, which binds the levels to the
  // fields of rows_, and both break parameters must be read before it too.
  void ImprimirInterno() override {
    group_ = StrToIntDef(RepParam("pCodigoGrupoProc"), 0);
    rows_ = ExecutarSQL(Statement());
    if (rows_.IsEmpty()) return;
    break_ = StrToIntDef(RepParam("pQuebra"), 1);
    page_break_ = StrToIntDef(RepParam("pQuebraPagina"), 1);
    WriteCompany("pEmpresa");
    SetUpBreaks();
    Reset(kEveryCounter);
    // Set from the first row so that StartCompany acts only on a real change of company.
    company_ = rows_["CodigoEmpresa"].AsInteger();
    try {
      for (rows_.First(); !rows_.Eof();) {
        // Comes before the block is opened, so that the totals closed by FinalizarBloco are judged
        // against this row's company.
        StartCompany();
        breaks_.IniciarBloco();
        PrintDetail();
        // Must precede Next: the totals look ahead with NextValue and take names from the row that
        // ends the group.
        breaks_.FinalizarBloco();
        rows_.Next();
        WriteCompany("pEmpresa");
      }
    } catch (...) {
      // A failure midway still prints the open company's total, and the exception then goes on to
      // the caller.
      if (!company_totalled_) PrintCompanyTotal();
      throw;
    }
    // Covers a last company whose total no break has printed.
    if (!company_totalled_) PrintCompanyTotal();
  }

 private:
  std::string Statement() const {
    std::string conditions;
    const auto add = [&conditions](std::string_view column, std::string_view selection, ValueKind kind) {
      // A blank selection adds no condition, so that parameter does not restrict the rows.
      if (Trim(std::string(selection)).empty()) return;
      // The first condition takes no conjunction, because the " AND " before the whole set is
      // added when the statement is joined together.
      conditions += FilterInterval(column, selection, kind, conditions.empty() ? Conjunction::None : Conjunction::And);
    };
    if (group_ > 0) add("GE.CodigoGrupoProc", IntToStr(group_), ValueKind::Number);
    add("BQDT.Compet", RepParam("pCompet"), ValueKind::Date);
    // The service taker comes from a left join, so filtering by it also drops the rows that have
    // no taker.
    add("s0_Funcoutraemp.CodigoOutEmp", RepParam("pTomadorObra"), ValueKind::Number);
    add("BQDT.CodigoEmpresa", RepParam("pCodigoEmpresa"), ValueKind::Number);
    add("FL.CodigoEstab", RepParam("pCodigoEstab"), ValueKind::Number);
    add("FL.ClassifOrgan", RepParam("pClassifOrgan"), ValueKind::Text);
    add("BQDT.CodigoFuncContr", RepParam("pCodigoFuncContr"), ValueKind::Number);
    add("s0_Funcsindicato.CodigoSind", RepParam("pCodigoSind"), ValueKind::Number);
    add("FC.CodigoTipoContr", RepParam("pCodigoTipoContr"), ValueKind::Number);
    add("BQDT.CodigoOutEmp", RepParam("pOperadoraBeneficio"), ValueKind::Number);
    const bool by_code = StrToIntDef(Trim(RepParam("poStep_1")), 1) == 1;
    // The ORDER BY numbers are positions in the select list of kBenefits: 11 is ValorBeneficio and
    // 14 is CodigoTomadorObra. Inserting or moving a column there changes the sort.
    return std::string(kBenefits) + (group_ > 0 ? kGroupJoin : "") + kWorkplaceInForce +
           (conditions.empty() ? "" : " AND " + conditions) + kGroupBy +
           (by_code ? " ORDER BY 1 ASC, 2  ASC, 3 ASC, 11 ASC, 14 ASC "
                    : " ORDER BY 1 ASC, by_name(FP.NomeFunc) ASC, 2  ASC, 3 ASC, 11 ASC, 14 ASC ");
  }

  void WriteCompany(std::string_view field) const {
    SetValues(field, rows_["CodigoEmpresa"].AsString() + " - " + rows_["NomeEmpresa"].AsString());
  }

  // Two columns per level, so a third-level text is set in by six.
  std::string Indentation() const { return PreencherEsquerda(" ", 2 * breaks_.NivelAtual()); }

  // Connects the callbacks and adds the levels from the outermost inwards. The index is built
  // alongside in the same order; if the two differed, a group could close and open again among its
  // own rows.
  void SetUpBreaks() {
    breaks_.OnCabecalhoQuebra = [this](const std::string& text) {
      SetValues("R0", text);
      RepPrintSection(kGroupHeader);
    };
    breaks_.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais&, int) {
      PrintGroupTotal(caption, ends_page);
    };
    // Returns a function that reads the current row when the header is printed. It copies its
    // arguments, since breaks_ keeps it after this method has returned.
    const auto header = [this](const char* label, const char* code, const char* name) {
      return [this, label, code, name] {
        return Indentation() + label + rows_[code].AsString() + " - " + rows_[name].AsString();
      };
    };
    const auto company = [&] {
      breaks_.AddQuebra("Empresa", rows_["CodigoEmpresa"], header("Empresa: ", "CodigoEmpresa", "NomeEmpresa"));
    };
    const auto establishment = [&] {
      breaks_.AddQuebra("Filial", rows_["CodigoEstab"], header("Filial: ", "CodigoEstab", "NomeEstab"));
    };
    const auto unit = [&] {
      breaks_.AddQuebra("Organograma", rows_["ClassifOrgan"], header("Organograma: ", "ClassifOrgan", "DescrOrgan"));
    };
    const auto taker = [&] {
      breaks_.AddQuebra("Tomador/Obra", rows_["CodigoTomadorObra"],
                        header("Tomador/Obra: ", "CodigoTomadorObra", "DescrTomadorObra"));
    };
    const auto employee = [&] {
      breaks_.AddQuebra(kEmployee, rows_["CodigoFuncContr"], header("Funcionário: : ", "CodigoFuncContr", "NomeFunc"));
    };
    const auto operator_and_type = [&] {
      breaks_.AddQuebra(kOperator, rows_["CodigoOutEmp_1"],
                        header("Operadora Benefício: ", "CodigoOutEmp_1", "NomeOutEmp"));
      breaks_.AddQuebra(kBenefitType, rows_["TipoBeneficio"], [this] {
        const int type = rows_["TipoBeneficio"].AsInteger();
        return Indentation() + "Tipo Benefício: " + IntToStr(type) + " - " + BenefitTypeName(type);
      });
    };
    // A company change closes every level, also where no level is the company's.
    const auto hidden_company = [&] { breaks_.AddQuebra(kHiddenCompany, rows_["CodigoEmpresa"]); };
    std::string index = "CodigoEmpresa";
    // Choices 1 to 4 and 5 to 8 share their outer level in turn: company, establishment, unit,
    // service taker. The first four then break by operator and benefit type, the others by
    // employee.
    switch (break_) {
      case 1:
        company();
        operator_and_type();
        index += ";CodigoOutEmp_1;TipoBeneficio";
        break;
      case 2:
        hidden_company();
        establishment();
        operator_and_type();
        index += ";CodigoEstab;CodigoOutEmp_1;TipoBeneficio";
        break;
      case 3:
        hidden_company();
        unit();
        operator_and_type();
        index += ";ClassifOrgan;CodigoOutEmp_1;TipoBeneficio";
        break;
      case 4:
        hidden_company();
        taker();
        operator_and_type();
        index += ";CodigoTomadorObra;CodigoOutEmp_1;TipoBeneficio";
        break;
      case 5:
        company();
        employee();
        index += ";CodigoFuncContr";
        break;
      case 6:
        hidden_company();
        establishment();
        employee();
        index += ";CodigoEstab;CodigoFuncContr";
        break;
      case 7:
        hidden_company();
        unit();
        employee();
        index += ";ClassifOrgan;CodigoFuncContr";
        break;
      case 8:
        hidden_company();
        taker();
        employee();
        index += ";CodigoTomadorObra;CodigoFuncContr";
        break;
      // Any other choice lists the rows with company totals only.
      default: hidden_company(); break;
    }
    rows_.SetIndexFieldNames(index);
    // The field that forces a new page is chosen independently of the levels above; any other
    // value sets none.
    switch (page_break_) {
      case 1: breaks_.SetFieldQuebraPagina(rows_["CodigoEmpresa"]); break;
      case 2: breaks_.SetFieldQuebraPagina(rows_["CodigoEstab"]); break;
      case 3: breaks_.SetFieldQuebraPagina(rows_["ClassifOrgan"]); break;
      case 4: breaks_.SetFieldQuebraPagina(rows_["CodigoTomadorObra"]); break;
      default: break;
    }
  }

  // On a new company, allows its total to be printed again; PrintCompanyTotal withdraws that once
  // it has done so.
  void StartCompany() {
    const int company = rows_["CodigoEmpresa"].AsInteger();
    if (company == company_) return;
    company_ = company;
    company_totalled_ = false;
  }

  void PrintDetail() {
    const int contract = rows_["CodigoFuncContr"].AsInteger();
    SetValues("R0", Indentation() + IntToStr(contract) + " - " + rows_["NomeFunc"].AsString());
    const double unit_value = rows_["ValorBeneficio"].AsFloat();
    const int quantity = rows_["QtdeBeneficio"].AsInteger();
    // 22 units at 15.50 give 341.00.
    const double value = quantity * unit_value;
    SetValues("R1", FormatFloat(kAmount, unit_value));
    SetValues("R2", FormatFloat(kAmount, quantity));
    SetValues("R3", FormatFloat(kAmount, value));
    // Each row goes into all the counters, whatever levels are active. Each is cleared by its own
    // total, so an inner total does not disturb the outer ones.
    for (Counter* counter : {&outermost_, &employee_, &type_, &operator_, &company_counter_}) {
      counter->employees.insert(contract);
      counter->quantity += quantity;
      counter->value += value;
    }
    PrintLine();
  }

  // A line that does not fit goes to a new page, under the headers of its groups.
  void PrintLine() {
    if (!EngineCanPrintSection(kLine)) {
      // The headers write R0 as they print.
      const std::string line = RepParam("R0");
      RepEndOfPage(true);
      breaks_.PrintCabecalho();
      SetValues("R0", line);
    }
    RepPrintSection(kLine);
  }

  // Called by the break engine when a level closes; the hidden company level has no line of its
  // own and leads straight to the company total.
  void PrintGroupTotal(const std::string& caption, bool ends_page) {
    if (caption == kHiddenCompany) {
      if (!company_totalled_) PrintCompanyTotal();
      return;
    }
    // The outer levels share outermost_, since each choice of breaks uses only one of
    // establishment, unit, taker or visible company.
    const Counter& counter = caption == kEmployee      ? employee_
                             : caption == kBenefitType ? type_
                             : caption == kOperator    ? operator_
                                                       : outermost_;
    const int records = static_cast<int>(counter.employees.size());
    SetValues("R0", Indentation() + "Total " + caption + "  Total Reg.:" + IntToStr(records));
    SetValues("R1", "-");
    SetValues("R2", FormatFloat(kAmount, counter.quantity));
    SetValues("R3", FormatFloat(kAmount, counter.value));
    // The counter is a reference to the member cleared here, so its figures must already be in R0
    // to R3.
    Reset(caption);
    PrintLine();
    // The company ends when there is no next row or when the next one belongs to another company.
    const bool company_ends =
        rows_["CodigoEmpresa"].NextValue().IsNull() || rows_["CodigoEmpresa"].NextValue() != Variant(company_);
    if (caption == "Empresa" && company_ends && !company_totalled_) PrintCompanyTotal();
    if (!ends_page) return;
    // Prints the company total before the page is turned, so that it stays under its last group.
    // The flag then stops the hidden company level from printing it again. On the very last row it
    // is left to the later calls.
    if (company_ends && !company_totalled_ && !rows_["CodigoEmpresa"].NextValue().IsNull()) PrintCompanyTotal();
    RepEndOfPage(true);
    outermost_.employees.clear();
  }

  void Reset(std::string_view caption) {
    const bool all = caption == kEveryCounter;
    if (all || caption == kEmployee) employee_ = {};
    if (all || caption == kBenefitType) type_ = {};
    if (all || caption == kOperator) operator_ = {};
    // One counter answers to all four outer captions, in step with the fallback in
    // PrintGroupTotal. A caption not listed here clears nothing.
    if (all || caption == "Empresa" || caption == "Filial" || caption == "Organograma" || caption == "Tomador/Obra") {
      outermost_ = {};
    }
  }

  void PrintCompanyTotal() {
    // Blanks every column to leave an empty line above the total.
    for (const char* field : {"R0", "R1", "R2", "R3"}) SetValues(field, " ");
    PrintLine();
    SetValues("R0", Indentation() + "Total da Empresa: " + rows_["CodigoEmpresa"].AsString() + " - " +
                        rows_["NomeEmpresa"].AsString());
    SetValues("R1", "-");
    SetValues("R2", FormatFloat(kAmount, company_counter_.quantity));
    SetValues("R3", FormatFloat(kAmount, company_counter_.value));
    PrintLine();
    // Cleared here and not in Reset, which leaves the company's counter alone.
    company_counter_ = {};
    company_totalled_ = true;
  }

  static constexpr char kHiddenCompany[] = "";

  TDataSet rows_;
  TnQuebra breaks_;
  THook filter_hook_;
  int group_ = 0;
  int break_ = 1;
  int page_break_ = 1;
  // The company of the row in hand, against which PrintGroupTotal compares the next row's.
  int company_ = 0;
  // True from the printing of a company's total until StartCompany meets another company; each
  // caller of PrintCompanyTotal tests it first.
  bool company_totalled_ = false;
  Counter employee_, type_, operator_, outermost_, company_counter_;
};

}  // namespace

REGISTER_REPORT(TrptBenefitListing)
