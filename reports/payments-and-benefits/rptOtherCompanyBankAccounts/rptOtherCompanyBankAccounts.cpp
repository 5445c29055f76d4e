/*
 * Builds one query from the report's parameters and prints its rows in a single pass, one line for
 * each account. A company's heading is printed whenever the company code differs from the row
 * before, which works only because the query always sorts by company first. The parameters must be
 * read before the query is put together, since the filter and the order both come from the fields
 * they fill.
 */
#include "host/host.h"

namespace {

constexpr int kCompanyHeading = 8;
constexpr int kRule = 9;
constexpr int kColumnHeadings = 10;
constexpr int kAccountLine = 11;

// The accounts of each company together, under its heading; within them, the order of pOrdenar, and any other value
// keeps the database's.
constexpr std::string_view kCompanyOrder = " Order By OEAB.CodigoEmpresa";
// Indexed by pOrdenar, from 0 to 3. Each entry starts with a comma because it continues
// kCompanyOrder: 2 gives "Order By OEAB.CodigoEmpresa, OEAB.CodigoBanco".
constexpr std::array<std::string_view, 4> kOrders{", OEAB.CodigoOutEmp", ", by_name(OE.NomeOutemp)",
                                                  ", OEAB.CodigoBanco", ", by_name(B.NomeBanco)"};

// A bank or branch that is not registered still lists its account.
constexpr std::string_view kAccountsSql = R"(
Select OEAB.CodigoEmpresa, E.NomeEmpresa, OEAB.CodigoOutEmp, OE.NomeOutemp, OE.FantOutEmp, OEAB.CodigoBanco, B.NomeBanco,
  OEAB.NumeroAgencia, A.DigitoAgencia, A.NomeAgencia, OEAB.NumeroConta, OEAB.DigitoConta, OEAB.TipoConta,
  OEAB.NumeroContrato, OEAB.ContratoExpHolerite, OEAB.CartaoSalario, OEAB.Razao, OEAB.IdentServico,
  OEAB.DescTipoServico, OEAB.ValorTarifa
From OutraEmpresaAgenciaBanco OEAB
Join Empresa E On E.CodigoEmpresa = OEAB.CodigoEmpresa
Join OutraEmpEmp OEE On OEE.CodigoOutEmp = OEAB.CodigoOutEmp And OEE.CodigoEmpresa = OEAB.CodigoEmpresa
Join OutraEmpresa OE On OE.CodigoOutEmp = OEE.CodigoOutEmp
Left Join Banco B On B.CodigoBanco = OEAB.CodigoBanco
Left Join Agencia A On A.CodigoBanco = OEAB.CodigoBanco And A.NumeroAgencia = OEAB.NumeroAgencia)";

// A code other than 1 or 2 leaves the column blank and the account is still listed.
std::string AccountType(int type) {
  switch (type) {
    case 1: return "Conta Corrente";
    case 2: return "Poupança";
    default: return "";
  }
}

// Here 0 is an answer of its own, "Não"; only values other than 0 and 1 print blank.
std::string SalaryCard(int flag) {
  switch (flag) {
    case 0: return "Não";
    case 1: return "Sim";
    default: return "";
  }
}

// Lists the bank accounts that the companies keep for other companies, with the bank's fee for each payment.
class TrptOtherCompanyBankAccounts final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.112.0]"; }

  void ImprimirInterno() override {
    ReadParameters();
    // The query text ends without a space, so whatever is appended has to begin with one.
    TDataSet accounts = ExecutarSQL(std::string(kAccountsSql) + TemDados(" Where ", Filter()) + OrderClause());
    if (accounts.IsEmpty()) return;
    const int count = accounts.RecordCount();
    int printed = 0;
    std::string company;
    for (auto& account : accounts.Rows()) {
      // The test of printed gives the first row its heading even if its company code is empty and
      // so equal to the initial company.
      if (printed == 0 || account["CodigoEmpresa"].AsString() != company) {
        company = account["CodigoEmpresa"].AsString();
        PrintCompanyHeading(account["NomeEmpresa"].AsString());
      }
      WriteAccount(account);
      if (!EngineCanPrintSection(kAccountLine)) RepEndOfPage(true);
      RepPrintSection(kAccountLine);
      // Counts before reporting, so the first row shows 1 and the last one count.
      RepShowProgress(++printed, count);
    }
  }

 private:
  void PrintCompanyHeading(const std::string& name) {
    SetValues("pNomeEmpresa", name);
    if (!EngineCanPrintSection({{kCompanyHeading, 1}, {kRule, 1}})) RepEndOfPage(true);
    RepPrintSection(kCompanyHeading);
    RepPrintSection(kRule);
    RepPrintSection(kColumnHeadings);
    RepPrintSection(kRule);
  }

  // A number that is missing or unreadable becomes 0, which means no restriction for the group and
  // the company but the first entry of kOrders for the order.
  void ReadParameters() {
    group_ = StrToIntDef(RepParam("pGrupoProcessamento"), 0);
    company_ = StrToIntDef(RepParam("pCodigoEmpresa"), 0);
    other_companies_ = Trim(RepParam("pCodigoOutraEmp"));
    banks_ = Trim(RepParam("pCodigoBanco"));
    order_ = StrToIntDef(RepParam("pOrdenar"), 0);
  }

  // The conditions of the chosen group, company, other companies and banks, the first without its "and".
  std::string Filter() const {
    std::string filter;
    // The filter is still empty at the first condition, whichever it is, so only later ones get
    // the And.
    const auto add = [&filter](std::string_view column, std::string_view selection) {
      filter +=
          FilterInterval(column, selection, ValueKind::Number, filter.empty() ? Conjunction::None : Conjunction::And);
    };
    // Group and company restrict the same column and are joined by And, so a company outside the
    // chosen group lists nothing.
    if (group_ >= 1) add("OEAB.CodigoEmpresa", EmpresasGrupoCalculo(group_, ""));
    if (company_ > 0) add("OEAB.CodigoEmpresa", IntToStr(company_));
    if (!other_companies_.empty()) add("OEAB.CodigoOutEmp", other_companies_);
    if (!banks_.empty()) add("OEAB.CodigoBanco", banks_);
    return filter;
  }

  std::string OrderClause() const {
    // Checked before indexing: -1 or 4 sorts by company alone.
    const bool ordered = order_ >= 0 && order_ < static_cast<int>(kOrders.size());
    return std::string(kCompanyOrder) + (ordered ? std::string(kOrders[order_]) : std::string());
  }

  void WriteAccount(const TDataSet& account) const {
    SetValues("pCodigoOutraEmpresa", account["CodigoOutEmp"].AsString());
    SetValues("pNomeOutraEmpresa", account["NomeOutemp"].AsString());
    // Bank 1 is shown as 001.
    SetValues("pCodigoBanco", PreencherEsquerda(account["CodigoBanco"].AsString(), 3, '0'));
    SetValues("pNomeBanco", account["NomeBanco"].AsString());
    SetValues("pAgencia", account["NumeroAgencia"].AsString());
    SetValues("pDGAgencia", account["DigitoAgencia"].AsString());
    SetValues("pConta", account["NumeroConta"].AsString());
    SetValues("pDGConta", account["DigitoConta"].AsString());
    SetValues("pTipoConta", AccountType(account["TipoConta"].AsInteger()));
    SetValues("pCartaoSalario", SalaryCard(account["CartaoSalario"].AsInteger()));
    SetValues("pValorTarifa", FormatFloat("#,##0.00", account["ValorTarifa"].AsFloat()));
  }

  // Filled by ReadParameters; Filter and OrderClause only read them.
  int group_ = 0;
  int company_ = 0;
  std::string other_companies_;
  std::string banks_;
  int order_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptOtherCompanyBankAccounts)
