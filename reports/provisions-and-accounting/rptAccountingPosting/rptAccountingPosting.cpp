// The accounting postings of a payroll: for each company and calculation period of the main query, the postings that
// the accounting engine makes of it, one line each, grouped by accounting branch, other company, accounting place,
// company, employee and third party, with a header when a group opens and its debits and credits when it closes;
// then the employees transferred out of the company in the month and the grand total.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "host/host.h"
#include "host/payrollpacklib/accounting.h"
#include "posting_levels.h"

namespace {

constexpr int kSeparator = 8;
constexpr int kPostingLine = 9;
constexpr int kAmounts = 10;
constexpr int kTextLine = 11;

constexpr char kAmountMask[] = "##,###,###,##0.00";
constexpr int kComplementLength = 7;
constexpr int kTableNameLength = 25;

constexpr char kTransferredWarning[] =
    "Funcionários transferidos de filial/empresa, deve-se transferir os valores das provisões entre filiais "
    "manualmente na Contabilidade";
// Those who left the company in the month, by name as a clerk reads it: accents and case aside.
constexpr char kTransferredSql[] =
    "select t.CodigoFuncContr,f.NomeFunc from TransfFuncSaida t join Funcionario f on "
    "t.CodigoEmpresa=f.CodigoEmpresa and t.CodigoFuncContr=f.CodigoFuncContr where t.CodigoEmpresa = :pCodigoEmpresa "
    " and t.DataTransf between :pDataIni and :pDataFin order by by_name(f.NomeFunc), t.CodigoFuncContr";

using accounting_posting::kLevelCount;
using accounting_posting::LevelCodes;

// The levels, outermost first: their total captions, their name statements and the statement parameter of their code.
struct LevelInfo {
  const char* caption;
  const char* name_statement;
  const char* parameter;
};
constexpr std::array<LevelInfo, kLevelCount> kLevels = {{
    {"Total da Filial Contábil: ", nullptr, nullptr},
    {"Total da Outra Empresa: ", "OutraEmpresa02", "pCodigoOutEmp"},
    {"Total do Local Contábil: ", "LocalContabil01", "pCodigoLocalCtb"},
    {"Total da Empresa: ", "Empresa06", "pCodigoEmpresa"},
    {"Total do Funcionário: ", "Funcionario24", "pCodigoFuncContr"},
    {"Total do Terceiro: ", "Terceiro10", "pCodigoTerc"},
}};
constexpr int kBranchLevel = 1;
constexpr int kOtherCompanyLevel = 2;
constexpr int kEmployeeLevel = 5;
constexpr int kThirdPartyLevel = 6;
constexpr int kTableEntry = 7;
constexpr int kCaptionPrefix = 9;  // "Total da " or "Total do "

enum Side { kDebit = 0, kCredit = 1 };

class TrptAccountingPosting final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.21.0]"; }

  void DepoisConfigurar() override {
    AvisosArredondamento(Params());
    ApplyChangeRules({"pListarOutrasEmp", "pListarTerceiros"});
  }

  void DoParamChange(TkevParamItem& /*item*/) override {
    Params().EdEnabledField("pOutraEmpresaPgto", Params().Editor("pListarOutrasEmp").GetAsBoolean());
    Params().EdEnabledField("pCodigoTerceiroPgto", Params().Editor("pListarTerceiros").GetAsBoolean());
  }

  // The issue date follows the end of the chosen period's payroll.
  void DoParamExit(TkevParamItem& item) override {
    if (!item.Is("pCodigoPerCalculo")) return;
    const int company = Params().Editor("pEmpresaAtiva").GetAsInteger();
    const int period = Params().Editor("pCodigoPerCalculo").GetAsInteger();
    const Variant last_day =
        PegarValorCampo("PeriodoCalculo", "DataFinalFolha",
                        "CodigoEmpresa = :pEmpresa and CodigoPerCalculo = :pPeriodo", {company, period});
    if (!last_day.IsNull()) Params().Editor("pDataEmissao").SetAsDate(last_day.AsDateTime());
  }

  void ImprimirInterno() override;

 private:
  void ConfigureEngine();
  void PrintPostings(TContabiliza& postings);
  void PrintLine(const TLctCtb& line);
  std::string DescricaoConta(std::int64_t account);
  bool ImprimirNivel(int level, bool header);
  void ImprimirQuebras(bool first);
  void PrintTransferred(const std::string& company);
  void PrintGrandTotal();
  void AddToTotals(Side side, double value);
  std::string Amount(double value) const { return FormatFloat(kAmountMask, value); }
  // A named statement into `rows`: run the first time, run again afterwards.
  void Run(TDataSet& rows, const char* statement) { CarregarSQL(rows, statement, params_); }

  TpyxOContabilizacao engine_;
  bool engine_ready_ = false;
  // The open employee, third party and other company, 0 for none: whose own accounts an account's name is taken by.
  int open_employee_ = 0;
  int open_third_party_ = 0;
  int open_other_company_ = 0;
  double grand_debit_ = 0;
  double grand_credit_ = 0;
  LevelCodes line_codes_;  // the line looked at: entries 1 to 6 the levels, 7 the accounting table
  LevelCodes open_codes_;  // the levels whose header has printed
  std::array<std::array<double, kLevelCount + 1>, 2> totals_{};
  TParams params_;
  int accounting_company_ = 0;
  int table_group_ = 0;
  int row_company_ = 0;
  TDataSet accounts_, employee_accounts_, third_party_accounts_, other_company_accounts_, tables_;
  std::optional<TParams> transferred_params_;
  TDataSet transferred_;
};

void TrptAccountingPosting::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  line_codes_.fill(accounting_posting::kNone);
  open_codes_.fill(accounting_posting::kNone);
  const int total_rows = rows.RecordCount();
  int done = 0;
  params_ = TParams{{"pCodigoOutEmp", Variant()},  {"pCodigoLocalCtb", Variant()},
                    {"pCodigoEmpresa", Variant()}, {"pCodigoFuncContr", Variant()},
                    {"pCodigoTerc", Variant()},    {"pCodigoTabCtb", Variant()},
                    {"pConta", Variant()},         {"pCodigoGrupoTabelaContabil", Variant()}};

  while (!rows.Eof()) {
    row_company_ = Column("CodigoEmpresa").AsInteger();
    const std::string company_text = Trim(Column("CodigoEmpresa").AsString());
    accounting_company_ = Column("CodigoEmpCtb").IsNull() ? row_company_ : Column("CodigoEmpCtb").AsInteger();
    table_group_ = Column("CodigoGrupoTabelaContabil").AsInteger();
    params_.Set("pCodigoEmpresa", row_company_);
    const std::string document = Trim(RepParam("pDocumento"));
    const std::string establishments = Trim(RepParam("pEstabs"));
    const std::string employees = Trim(RepParam("pFuncs"));
    const TDateTime issue_day = StrToDateTime(RepParam("pDataEmissao"));
    if (!engine_ready_) ConfigureEngine();

    const std::unique_ptr<TContabiliza> postings = engine_.Executar(
        company_text, establishments, employees, 0, row_company_, Column("CodigoPerCalculo").AsInteger(),
        Column("CodigoTipoCalc").AsInteger(), issue_day, document, kDetalhePorEmpregado, 0, "", 0, 0, true, true, 0,
        TnOrigemContabilizacao::kRelatorio);
    if (postings) {
      PrintPostings(*postings);
      if (postings->Count() > 0) {
        PrintTransferred(company_text);
        PrintGrandTotal();
      }
      postings->Clear();
      if (RepShowProgress(++done, total_rows)) break;
    }
    // A new company starts a page and a grand total of its own, also after a row that had nothing to post.
    rows.Next();
    if (!rows.Eof() && Trim(Column("CodigoEmpresa").AsString()) != company_text) {
      SetCSLIsPageEnd(true);
      grand_debit_ = grand_credit_ = 0;
    }
  }
}

void TrptAccountingPosting::ConfigureEngine() {
  const auto text = [this](const char* name) { return Trim(Param(name).GetAsString()); };
  TConfiguracaoContabilizacao& settings = engine_.configuracao;
  settings.outras_empresas = text("pOutraEmpresa");
  settings.locais = text("pLocalContab");
  settings.centros_custo = text("pCentroCusto");
  settings.listar_outras_empresas = Param("pListarOutrasEmp").GetAsBoolean();
  settings.outras_empresas_pgto = text("pOutraEmpresaPgto");
  settings.listar_terceiros = Param("pListarTerceiros").GetAsBoolean();
  settings.terceiros_pgto = text("pCodigoTerceiroPgto");
  settings.locais_pgto = text("pLocalContabPgto");
  settings.centros_custo_pgto = text("pCentroCustoPgto");
  engine_ready_ = true;
}

// The postings of one run, in the order of their level keys, with the headers and totals of their levels. "Continua"
// lines print nothing and take no part in the levels.
void TrptAccountingPosting::PrintPostings(TContabiliza& postings) {
  accounting_posting::NormalizeAndSort(postings.Lines());
  std::vector<const TLctCtb*> printed;
  for (const TLctCtb& line : postings.Lines()) {
    if (!accounting_posting::IsContinuation(line.chave)) printed.push_back(&line);
  }
  if (printed.empty()) return;
  accounting_posting::LoadCodes(printed.front()->chave, true, line_codes_);
  ImprimirQuebras(/*first=*/true);
  for (std::size_t i = 0; i < printed.size(); ++i) {
    PrintLine(*printed[i]);
    params_.Set("pCodigoEmpresa", row_company_);
    const bool more = i + 1 < printed.size();
    accounting_posting::LoadCodes(more ? printed[i + 1]->chave : "", more, line_codes_);
    ImprimirQuebras(/*first=*/false);
  }
}

void TrptAccountingPosting::PrintLine(const TLctCtb& line) {
  if (line.conta_debito > 0 && line.conta_credito > 0) {
    AddToTotals(kDebit, line.valor);
    AddToTotals(kCredit, line.valor);
    SetValues("pDebito", DescricaoConta(line.conta_debito));
    SetValues("pCredito", DescricaoConta(line.conta_credito));
  } else if (line.conta_debito > 0) {
    AddToTotals(kDebit, line.valor);
    SetValues("pDebito", DescricaoConta(line.conta_debito));
    SetValues("pCredito", "");
  } else {
    // A posting without a debit is a credit, whatever its credit account.
    AddToTotals(kCredit, line.valor);
    SetValues("pDebito", "");
    SetValues("pCredito", DescricaoConta(line.conta_credito));
  }
  const int table = line_codes_[kTableEntry];
  params_.Set("pCodigoTabCtb", table);
  params_.Set("pCodigoGrupoTabelaContabil", table_group_);
  Run(tables_, "TabelaContabil04");
  tables_.First();
  SetValues("pValor", Amount(line.valor));
  SetValues("pHistorico", std::to_string(line.codigo_historico));
  SetValues("pCompl", LeftStr(line.complemento, kComplementLength));
  SetValues("pTabCon", std::to_string(table));
  SetValues("pDescrTabCon", LeftStr(tables_.IsEmpty() ? "" : tables_["Nome"].AsString(), kTableNameLength));
  RepPrintSection(kPostingLine);
}

// The account's number and name. The name is taken from the accounting company's chart, but under an open employee,
// third party or other company from the company's own unless they have that account among their own entries. A chart
// that lacks the account gives way to the other one, so that a company whose accounts are in another company's chart
// alone still gets their names.
std::string TrptAccountingPosting::DescricaoConta(std::int64_t account) {
  params_.Set("pConta", static_cast<double>(account));
  params_.Set("pCodigoEmpresa", accounting_company_);
  const auto own_entry = [this](const char* parameter, int code, TDataSet& rows, const char* statement) {
    params_.Set("pCodigoEmpresa", row_company_);
    params_.Set(parameter, code);
    Run(rows, statement);
    if (!rows.IsEmpty()) params_.Set("pCodigoEmpresa", accounting_company_);
  };
  if (open_employee_ > 0) {
    own_entry("pCodigoFuncContr", open_employee_, employee_accounts_, "TabCtbFunc02");
  } else if (open_third_party_ > 0) {
    own_entry("pCodigoTerc", open_third_party_, third_party_accounts_, "TabCtbTerc02");
  } else if (open_other_company_ > 0) {
    own_entry("pCodigoOutEmp", open_other_company_, other_company_accounts_, "TabCtbOutraEmp02");
  }
  Run(accounts_, "PlanoEspec14");
  if (accounts_.IsEmpty() && accounting_company_ != row_company_) {
    const bool own_chart = params_.Find("pCodigoEmpresa")->AsInteger() == row_company_;
    params_.Set("pCodigoEmpresa", own_chart ? accounting_company_ : row_company_);
    Run(accounts_, "PlanoEspec14");
  }
  accounts_.First();
  return std::to_string(account) + " " + (accounts_.IsEmpty() ? "" : accounts_["Nome"].AsString());
}

void TrptAccountingPosting::AddToTotals(Side side, double value) {
  for (int level = 1; level <= kLevelCount; ++level) {
    if (line_codes_[level] != accounting_posting::kNone) totals_[side][level] += value;
  }
}

// A level's header, from the line looked at, or its total, from the open level.
bool TrptAccountingPosting::ImprimirNivel(int level, bool header) {
  const LevelInfo& info = kLevels[level - 1];
  const int code = header ? line_codes_[level] : open_codes_[level];
  std::string caption = header ? Copy(info.caption, kCaptionPrefix + 1) : std::string(info.caption);
  caption += std::to_string(code) + " ";
  if (info.name_statement != nullptr) {
    params_.Set(info.parameter, code);
    const TDataSet name = ExecutarSQL(info.name_statement, params_);
    if (!name.IsEmpty()) caption += name["Nome"].AsString();
  }
  const int open_code = header ? code : 0;
  if (level == kOtherCompanyLevel) open_other_company_ = open_code;
  if (level == kEmployeeLevel) open_employee_ = open_code;
  if (level == kThirdPartyLevel) open_third_party_ = open_code;
  if (header) open_codes_[level] = line_codes_[level];
  const int indent = level > 3 ? 3 * (level - 3) : 0;
  SetValues("R0", std::string(static_cast<std::size_t>(indent), ' ') + caption);
  RepPrintSection(kTextLine);
  if (!header) {
    const double debit = totals_[kDebit][level];
    const double credit = totals_[kCredit][level];
    SetValues("pTDebito", Amount(debit));
    SetValues("pTCredito", Amount(credit));
    SetValues("pDiferenca", Amount(credit - debit));
    if (level == kBranchLevel) {
      grand_debit_ += debit;
      grand_credit_ += credit;
    }
    totals_[kDebit][level] = totals_[kCredit][level] = 0;
    RepPrintSection(kAmounts);
  }
  return true;
}

// Before a run's first line, the headers of its levels. After each line, when a level changes, the totals of it and
// of every level inside it, innermost first, then the headers of the next line's levels from it inwards; a level
// that only opens gets its header too.
void TrptAccountingPosting::ImprimirQuebras(bool first) {
  using accounting_posting::kNone;
  if (first) {
    bool headers = false;
    for (int level = 1; level <= kLevelCount; ++level) {
      if (open_codes_[level] != line_codes_[level] && line_codes_[level] != kNone) headers = ImprimirNivel(level, true);
    }
    if (headers) RepPrintSection(kSeparator);
    return;
  }
  int changed = 1;
  while (changed <= kLevelCount && open_codes_[changed] == line_codes_[changed]) ++changed;
  if (changed > kLevelCount) return;
  bool totals = false;
  for (int level = kLevelCount; level >= changed; --level) {
    if (open_codes_[level] != kNone) totals = ImprimirNivel(level, false);
  }
  if (totals) RepPrintSection(kSeparator);
  bool headers = false;
  for (int level = changed; level <= kLevelCount; ++level) {
    if (line_codes_[level] == kNone) {
      open_codes_[level] = kNone;
    } else {
      headers = ImprimirNivel(level, true);
    }
  }
  if (headers && !totals) RepPrintSection(kSeparator);
}

// The employees who left the company in the month of the chosen period of the active company.
void TrptAccountingPosting::PrintTransferred(const std::string& company) {
  const int company_code = StrToIntDef(company, 0);
  if (!transferred_params_) {
    const Variant month =
        PegarValorCampo("PeriodoCalculo", "Compet",
                        "CodigoEmpresa = " + ValorParaSQL(Param("pEmpresaAtiva").GetAsInteger()) +
                            " and CodigoPerCalculo = " + ValorParaSQL(Param("pCodigoPerCalculo").GetAsInteger()));
    const TDateTime first = month.IsNull() ? TDateTime() : StartOfTheMonth(month.AsDateTime());
    const TDateTime last = month.IsNull() ? TDateTime() : EndOfTheMonth(month.AsDateTime());
    transferred_params_ = TParams{{"pCodigoEmpresa", company_code}, {"pDataIni", first}, {"pDataFin", last}};
  } else {
    transferred_params_->Set("pCodigoEmpresa", company_code);
  }
  CarregarSQL(transferred_, kTransferredSql, *transferred_params_);
  if (transferred_.IsEmpty()) return;
  SetValues("R0", kTransferredWarning);
  RepPrintSection(kTextLine);
  for (auto& row : transferred_.Rows()) {
    SetValues("R0", "   " + row["CodigoFuncContr"].AsString() + " - " + row["NomeFunc"].AsString());
    RepPrintSection(kTextLine);
  }
  SetValues("R0", "");
  RepPrintSection(kTextLine);
}

void TrptAccountingPosting::PrintGrandTotal() {
  SetValues("pTDebito", Amount(grand_debit_));
  SetValues("pTCredito", Amount(grand_credit_));
  SetValues("pDiferenca", Amount(grand_credit_ - grand_debit_));
  SetValues("R0", "Total Geral");
  RepPrintSection(kTextLine);
  RepPrintSection(kAmounts);
}

}  // namespace

REGISTER_REPORT(TrptAccountingPosting)
