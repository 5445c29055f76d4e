/*
 * Lists the salary credits that a generator builds from the screen's parameters, with optional
 * totals and headers by bank or branch. While the screen is open, change handlers and lookup
 * filters keep the paying account, company and payee selections consistent. Printing then fills
 * the generator's inputs, sort order included, and walks its records once. Each record first
 * closes the groups it leaves, then updates the running totals and prints its line. The previous
 * bank and branch, and the last payee printed, carry over between records, so the breaks rely on
 * the generator's sort order.
 */
#include <memory>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollpacklib/salary_credits.h"

namespace {

// Section numbers handed to RepPrintSection; they must agree with the sections of the report's
// layout.
constexpr int kCreditLine = 8;
constexpr int kTotalLine = 9;
constexpr int kAfterTotal = 10;
constexpr int kGroupHeader = 11;

constexpr char kDigits[] = "0123456789";
// Takes the place of a blank selection, both for pGerarValor and for pTipoContaExp.
constexpr char kAllKinds[] = "1;2;3;4";

// The levels of pQuebra and pQuebraPagina: the bank, its branches, and the bank in the order of company and branch.
constexpr int kByBank = 1;
constexpr int kByBranch = 2;
constexpr int kByBankInCompanyOrder = 3;

// The inner join yields a row only when branch and bank are both on record; otherwise the group
// header shows blank names.
constexpr char kNamesSql[] =
    "select B.NOMEBANCO, A.NOMEAGENCIA from AGENCIA A join BANCO B on B.CODIGOBANCO = A.CODIGOBANCO "
    "where A.CODIGOBANCO = :pCodigoBanco and A.NUMEROAGENCIA = :pNumeroAgencia ";

// The lists of the generator's columns by pOrdenar, for each level from 0 to 3 that pQuebra or pQuebraPagina names;
// a later level replaces what an earlier one chose.
std::string SortList(int order, int break_level, int page_level) {
  // A level counts when either parameter names it, so the lines can break by one level and the
  // pages by another.
  const auto at = [&](int level) { return break_level == level || page_level == level; };
  // The row is pOrdenar from 0 to 3 and the column is the level.
  static const char* const kLists[4][4] = {
      {",8", ",6,8", ",6,4,8", ",11,6,4,8"},
      {",12", ",6,12", ",6,4,12", ",11,6,4,12"},
      {",3, 2", ",6,3, 2", ",6,4,3, 2", ",11,6,3,2"},
      {",14", ",6,14", ",6,4,14", ",11,6,4,14"},
  };
  // Stays empty for an order outside 0 to 6, and, except for order 5, when neither parameter names
  // a level from 0 to 3.
  std::string list;
  if (order >= 0 && order <= 3) {
    // Runs upwards so that the highest level named wins: with order 0, pQuebra 2 and pQuebraPagina
    // 0, level 0 picks ",8" and level 2 then replaces it with ",6,4,8".
    for (int level = 0; level <= 3; ++level) {
      if (at(level)) list = kLists[order][level];
    }
  } else if (order == 4 || order == 6) {
    // The same precedence as above, by the order of the tests: with pQuebra 1 and pQuebraPagina 0
    // the first test sets ",4, 8" and the second replaces it with ",6,4, 8".
    if (at(0) || at(2)) list = ",4, 8";
    if (at(1)) list = ",6,4, 8";
    if (at(3)) list = ",11,6,4,8";
  } else if (order == 5) {
    // This order ignores the break levels.
    list = ",6 ,4, 8";
  }
  return list;
}

double NumberOr(const std::string& text, double fallback) { return StrToFloatDef(Trim(text), fallback); }

// The credits of the payroll to the payees' bank accounts, as the salary-credit generator makes them for the bank's
// file, with the totals of each bank and branch.
class TrptBankCreditListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.112.0]"; }

  // Limits the account, bank and branch editors to digits and hooks their lookups to NarrowLookup.
  // An editor that the screen lacks is passed over.
  void DepoisConfigurar() override {
    for (const char* name :
         {"pCodigoContaBanco", "BancoOutraEmpresa", "AgenciaOutraEmpresa", "NumeroContaOutraEmpresa"}) {
      TnFraControle* editor = Params().EdFindFieldControl(name);
      if (!editor) continue;
      editor->accepted_characters = kDigits;
      // The callback carries its editor's name, because one NarrowLookup serves all the hooked
      // editors and picks its condition by that name.
      const std::string editor_name = name;
      filter_hooks_.push_back(
          editor->OnAfterFilter.Hook([this, editor_name](std::string& filter) { NarrowLookup(editor_name, filter); }));
    }
  }

  // Runs on a parameter change and brings the dependent editors into line with it. The clearing of
  // zeros further down is not tied to the item that changed.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("pGerarValor")) {
      generated_ = EditorText("pGerarValor");
      // A blank selection means every kind, as in ReadInputs, so both payee selections stay open.
      // With "4" alone the employees are closed, and with "1;2" the third parties are.
      const bool employees =
          generated_.empty() || Contains(generated_, "1") || Contains(generated_, "2") || Contains(generated_, "3");
      const bool third_parties = generated_.empty() || Contains(generated_, "4");
      EnableSelection("pCodigoFuncContr", employees);
      EnableSelection("pCodigoTerc", third_parties);
    }
    if (item.Is("pCodigoContaBanco") && Contains(EditorText("pCodigoContaBanco"), "-")) {
      // An account such as 123-4 becomes 1234. The test for a hyphen also ends the matter should
      // this assignment raise another change.
      Params().Editor("pCodigoContaBanco").SetAsString(Replace(EditorText("pCodigoContaBanco"), "-", ""));
    }
    for (const char* name : {"CodigoOutEmpEmp", "CodigoOutEmp"}) {
      // A company of 0 is turned into a blank, which reads as no company chosen instead of as a
      // selection of company 0.
      if (TnFraControle* editor = Params().EdFindFieldControl(name); editor && Trim(editor->GetAsString()) == "0") {
        editor->Clear();
      }
    }
    // Paying from another company's account credits those who serve it. Without such a company the service takers
    // are left free: a selection of company 0 would select nobody.
    if (item.Is("CodigoOutEmpEmp")) {
      if (TnFraControle* editor = Params().EdFindFieldControl("CodigoOutEmp")) {
        const int paying_company = StrToIntDef(EditorText("CodigoOutEmpEmp"), 0);
        if (paying_company > 0) {
          editor->SetAsString(IntToStr(paying_company));
        } else {
          editor->Clear();
        }
      }
    }
  }

  void ImprimirInterno() override {
    // These members are read before ReadInputs, which passes the other company on and derives the
    // sort list from the order and both levels.
    other_company_ = StrToIntDef(Params().GetValues("CodigoOutEmpEmp"), 0);
    page_level_ = StrToIntDef(Params().GetValues("pQuebraPagina"), 0);
    break_level_ = StrToIntDef(Params().GetValues("pQuebra"), 0);
    order_ = StrToIntDef(Params().GetValues("pOrdenar"), 0);
    grouped_ = break_level_ != 0 || page_level_ != 0;

    TpyxOGerarSalario generator;
    ReadInputs(generator.parametros);
    const std::unique_ptr<TArqSal> file = generator.GerarDados();
    const int count = file->TotalRegE();
    // Without credits nothing is printed, not even a grand total.
    if (count == 0) return;

    for (int i = 0; i < count; ++i) {
      PrintCredit(*file, file->GetRegE(i));
      Report().CSLShowProgress(i, count);
    }
    // Breaks closes a group only when a credit of another one arrives, so the last branch and bank
    // are closed here, the branch first as in Breaks.
    if (grouped_) {
      if (ByBranch()) PrintTotal(BranchCaption(), branch_total_);
      PrintTotal(BankCaption(), bank_total_);
    }
    PrintTotal("Total Geral", grand_total_);
  }

 private:
  std::string EditorText(const char* name) {
    TnFraControle* editor = Params().EdFindFieldControl(name);
    return editor ? editor->GetAsString() : std::string();
  }

  static bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

  // Opens a selection and makes it required, or closes it. Closing also clears it, so that a
  // choice made earlier does not linger in a disabled editor.
  void EnableSelection(const char* name, bool enabled) {
    Params().EdEnabledField(name, enabled);
    Params().EdRequiredField(name, enabled);
    if (!enabled) {
      if (TnFraControle* editor = Params().EdFindFieldControl(name)) editor->Clear();
    }
  }

  // Narrows the lookup of an account to the bank and branch chosen, and that of the other company's bank and branch
  // to that company.
  void NarrowLookup(const std::string& editor, std::string& filter) {
    const auto add = [&filter](const std::string& condition) {
      // Each condition starts with its own blank, hence " and" without one after it: "X = 1"
      // becomes "X = 1 and CodigoBanco = 5".
      filter = Trim(filter).empty() ? condition : filter + " and" + condition;
    };
    const auto literal = [this](const char* name) { return ValorParaFiltro(EditorText(name), ValueKind::Number); };
    const auto by_bank_and_branch = [&](const char* bank, const char* branch, const char* branch_mark) {
      // A condition is added only if its editor is filled and the filter does not mention the mark
      // yet, so a blank bank or branch leaves the lookup wider instead of empty.
      if (!Contains(filter, "CodigoBanco") && !Trim(EditorText(bank)).empty()) add(" CodigoBanco = " + literal(bank));
      if (!Contains(filter, branch_mark) && !Trim(EditorText(branch)).empty()) {
        add(" NumeroAgencia = " + literal(branch));
      }
    };
    if (SameText(editor, "pCodigoContaBanco")) {
      by_bank_and_branch("pCodigoBanco", "pAgenciaEmpresa", "AgenciaEmpresa");
    } else if (SameText(editor, "NumeroContaOutraEmpresa")) {
      by_bank_and_branch("BancoOutraEmpresa", "AgenciaOutraEmpresa", "AgenciaOutraEmpresa");
    } else {
      // The remaining hooked editors, the other company's bank and branch, depend on the company
      // alone.
      add(" CodigoOutEmp = " + literal("CodigoOutEmpEmp"));
    }
  }

  // Fills the generator's inputs from the parameters; it must run before GerarDados. Whole numbers
  // that are blank or malformed become 0.
  void ReadInputs(TParametrosGerarSalario& in) {
    const auto text = [this](const char* name) { return Params().GetValues(name); };
    const auto integer = [&](const char* name) { return StrToIntDef(Trim(text(name)), 0); };
    const auto date = [&](const char* name) { return StrToDate(text(name)); };
    in.outra_empresa_pagadora = other_company_;
    in.gerar_valor = Trim(text("pGerarValor")).empty() ? kAllKinds : Trim(text("pGerarValor"));
    in.tipo_conta = Trim(text("pTipoContaExp")).empty() ? kAllKinds : Trim(text("pTipoContaExp"));
    in.empresa = integer("pCodigoEmpresa");
    Params().SetValues("pControleCustoEmpresa", text("pCodigoEmpresa"));
    in.estab = integer("pCodigoEstab");
    in.estabs = Trim(text("pCodigoEstabN"));
    in.tipo_operacao = integer("pTipoOperacao");
    in.qual_banco = integer("pQualBanco");
    in.ignora_banco = text("pIgnoraBanco");
    in.funcionarios = Trim(text("pCodigoFuncContr"));
    in.terceiros = Trim(text("pCodigoTerc"));
    in.agencia_func = integer("pAgenciaFunc");
    in.pensao_jud = static_cast<std::uint8_t>(integer("pPensaoJud")) != 0;
    in.data_pgto = date("pDataPgto");
    in.data_inicial = date("pDataInicial");
    in.data_final = date("pDataFinal");
    in.periodo = integer("pCodigoPerCalc");
    in.organs = Trim(text("pOrgans"));
    in.outras_empresas = Trim(text("CodigoOutEmp"));
    in.sindicatos = Trim(text("pCodigoSind"));
    in.tipos_contrato = Trim(text("pCodigoTipoContr"));
    // A blank or malformed limit is passed as -1, which keeps it distinct from a limit of 0.
    in.liquido_de = NumberOr(text("pValorLiqDe"), -1);
    in.liquido_ate = NumberOr(text("pValorLiqAte"), -1);
    in.rpas = text("pRPAs");
    // The paying account as the screen's editors hold it: the company's own, or the other company's.
    const bool own = StrToIntDef(EditorText("CodigoOutEmpEmp"), 0) < 1;
    bank_ = StrToIntDef(EditorText(own ? "pCodigoBanco" : "BancoOutraEmpresa"), 0);
    branch_ = StrToIntDef(EditorText(own ? "pAgenciaEmpresa" : "AgenciaOutraEmpresa"), 0);
    account_ = EditorText(own ? "pCodigoContaBanco" : "NumeroContaOutraEmpresa");
    // A blank account is passed as "0", in line with the bank and branch, which fall back to 0.
    if (account_.empty()) account_ = "0";
    in.banco = bank_;
    in.agencia = branch_;
    in.conta = account_;
    in.hoje = Date();
    in.ordem = SortList(order_, break_level_, page_level_);
    in.somente_dados = true;
  }

  // True when the lines or the pages break by branch; only then are branch totals printed.
  bool ByBranch() const { return page_level_ == kByBranch || break_level_ == kByBranch; }

  std::string BranchCaption() const {
    // Both captions name the group being left, so they must be built before PrintCredit moves the
    // previous values on. Branch 123 with digit 4 gives "123-4"; a blank digit drops the hyphen.
    return "Total da Agência: " + IntToStr(previous_branch_) +
           (Trim(previous_branch_digit_).empty() ? "" : "-" + previous_branch_digit_);
  }
  std::string BankCaption() const { return "Total do Banco: " + FormatFloat("000", previous_bank_); }

  void PrintTotal(const std::string& caption, double total) {
    SetValues("pDescrTotal", caption);
    SetValues("pValorTot", nFormatStr(kAmountMask, total));
    RepPrintSection(kTotalLine);
  }

  // The order matters: Breaks must see the previous bank and branch and totals without this
  // credit, so the previous values are replaced and the group totals increased only after it.
  void PrintCredit(const TArqSal& file, const TRegE& credit) {
    SetValues("pControleCustoEmpresa", Params().GetValues("pCodigoEmpresa"));
    grand_total_ += credit.valor;
    if (grouped_) Breaks(credit);
    previous_branch_ = credit.numero_agencia;
    previous_branch_digit_ = credit.digito_agencia;
    previous_bank_ = credit.codigo_banco;

    SetValues("pVar", file.texto);
    SetValues("pCodigobanco", IntToStr(file.codigo_banco));
    SetValues("pNomebanco", file.nome_banco);
    SetValues("pNumeroAgencia", IntToStr(file.numero_agencia));
    SetValues("pDigitoAgencia", file.digito_agencia);
    SetValues("pNumeroConta", file.numero_conta);
    SetValues("pDigitoConta", file.digito_conta);
    WritePayee(credit);

    const std::string first = credit.identificacao.substr(0, 1);
    // The identification's first character shows on the first of consecutive lines with the same
    // name and character; the date below is likewise shown once per identification and day.
    const std::string id_key = credit.nome + first;
    SetValues("pIdCliEmp", id_key == last_id_key_ ? std::string() : first);
    if (id_key != last_id_key_) last_id_key_ = id_key;
    const std::string day = DateToStr(credit.data_credito);
    const std::string date_key = credit.identificacao + day;
    SetValues("pDataCredito", date_key == last_date_key_ ? std::string() : day);
    if (date_key != last_date_key_) last_date_key_ = date_key;

    SetValues("pBancoFunc", FormatFloat("000", credit.codigo_banco));
    SetValues("pVlrCredito", nFormatStr(kAmountMask, credit.valor));
    branch_total_ += credit.valor;
    bank_total_ += credit.valor;

    // A header opens the first group and each new one, and is repeated at a page end. It is
    // printed after the break totals and before the credit's own line.
    if (grouped_ && (header_due_ || Report().GetCSLIsPageEnd())) {
      PrintGroupHeader(credit);
      header_due_ = false;
    }
    RepPrintSection(kCreditLine);
  }

  // The totals that the credit's bank or branch closes, and the page or the blank line that follows them.
  void Breaks(const TRegE& credit) {
    bool page_due = false;
    const bool previous_branch = previous_branch_ > 0 || !Trim(previous_branch_digit_).empty();
    const bool branch_changed = previous_branch_ > 0 && previous_branch_ != credit.numero_agencia;
    const bool bank_changed = previous_bank_ > 0 && previous_bank_ != credit.codigo_banco;
    // Another bank closes the branch too, though its number may be the same.
    if (ByBranch() && previous_branch && (previous_branch_ != credit.numero_agencia || bank_changed)) {
      PrintTotal(BranchCaption(), branch_total_);
      branch_total_ = 0;
      header_due_ = true;
      if (page_level_ == kByBranch) {
        page_due = true;
        // When a page is due, the header is left to the page-end test in PrintCredit instead of
        // this flag. With pQuebra 2 and pQuebraPagina 1, a change of bank sets the flag at the
        // branch total and takes it back at the bank total.
        header_due_ = false;
      }
    }
    if (bank_changed) {
      PrintTotal(BankCaption(), bank_total_);
      header_due_ = true;
      bank_total_ = 0;
      if (page_level_ == kByBank || page_level_ == kByBranch) {
        page_due = true;
        header_due_ = false;
      }
    }
    // The page end is requested only now, after the totals, so that they stay with the group they
    // close. Without a new page a spacing section separates the groups.
    if (page_due) {
      SetCSLIsPageEnd(true);
      SetValues("pControleCustoEmpresa", Params().GetValues("pCodigoEmpresa"));
    } else if (bank_changed || (break_level_ == kByBranch && branch_changed)) {
      RepPrintSection(kAfterTotal);
    }
  }

  // The payee's columns, left blank on a further line of the same account, name and branch.
  void WritePayee(const TRegE& credit) {
    const std::string account = credit.numero_conta + credit.digito_conta;
    const std::string branch = IntToStr(credit.numero_agencia);
    const bool repeated = account == last_account_ && credit.nome == last_name_ && branch == last_branch_;
    if (repeated) {
      // The fields are blanked explicitly so that they do not keep the first line's values.
      for (const char* name :
           {"pNumeroConta1", "pCodFunc", "pNomeFunc", "pCPF", "pAgenciaFuncImp", "pDigitoAgencia1"}) {
        SetValues(name, "");
      }
      return;
    }
    SetValues("pNumeroConta1", credit.numero_conta + "-" + credit.digito_conta);
    SetValues("pCodFunc", IntToStr(credit.codigo));
    SetValues("pNomeFunc", credit.nome);
    // A payee with no CPF on record, such as an alimony beneficiary under age, shows none rather than zeros.
    SetValues("pCPF",
              credit.cpf == 0 ? std::string() : FormatarInscrFederal(TnTipoInscricao::Cpf, IntToStr(credit.cpf)));
    SetValues("pAgenciaFuncImp", branch);
    SetValues("pDigitoAgencia1", credit.digito_agencia);
    // Remembered only when the payee is printed in full; a repeated line matches these values
    // already.
    last_account_ = account;
    last_name_ = credit.nome;
    last_branch_ = branch;
  }

  void PrintGroupHeader(const TRegE& credit) {
    // The values follow the order of the parameters in kNamesSql: bank, then branch.
    const VariantArray key{credit.codigo_banco, credit.numero_agencia};
    CarregarSQL(names_, kNamesSql, key);
    SetValues("pNomeBancoFunc", names_.IsEmpty() ? std::string() : names_.Fields(0).AsString());
    SetValues("pNomeAgenciaFunc", names_.IsEmpty() ? std::string() : names_.Fields(1).AsString());
    RepPrintSection(kGroupHeader);
  }

  std::vector<THook> filter_hooks_;
  // Kept between changes by DoParamChange; printing reads the parameter afresh in ReadInputs.
  std::string generated_;  // pGerarValor as the screen last had it
  int other_company_ = 0;
  int bank_ = 0;
  int branch_ = 0;
  std::string account_;
  int page_level_ = 0;
  int break_level_ = 0;
  int order_ = 0;
  bool grouped_ = false;

  // Group totals grow with every credit, grouped or not, but are printed only when grouped_ is
  // set.
  double grand_total_ = 0;
  double bank_total_ = 0;
  double branch_total_ = 0;
  int previous_branch_ = 0;
  std::string previous_branch_digit_;
  int previous_bank_ = 0;
  std::string last_account_;
  std::string last_name_;
  std::string last_branch_;
  std::string last_id_key_;
  std::string last_date_key_;
  // Starts true so that the first credit gets its group header.
  bool header_due_ = true;
  TDataSet names_;
};

}  // namespace

REGISTER_REPORT(TrptBankCreditListing)
