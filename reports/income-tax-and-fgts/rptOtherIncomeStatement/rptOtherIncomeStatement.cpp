/*
 * Works in two passes: the first copies the main query's rows into a table of statements and adds
 * the payer or workplace that it looks up, the second prints that table. The table is needed
 * because two of the print orders sort by ClassifOrgan, which a lookup supplies. A row with a
 * contract code gets its workplace from a query by payment date; a row without one gets its payer
 * from establishments gathered beforehand, or from the head office. The sections reuse the report
 * values R0 to R21 for different things, so a section's values must be set just before it is
 * printed.
 */
#include "host/host.h"

namespace {

constexpr int kPayer = 8;
constexpr int kBeneficiary = 9;
constexpr int kIncomeLine = 10;
constexpr int kTotals = 11;
constexpr int kEmptyLine = 12;
constexpr int kSummaryBoxes = 13;
constexpr int kSeparator = 14;

constexpr char kAmountPattern[] = "###,##0.00";
constexpr char kZeroBox[] = "0,00";

// The last line of the block of income lines, counted from 0: the block has one line more.
constexpr int kLinesPortrait = 15;
// Counted from 0 like the portrait value, so 31 gives a block of 32 lines, where 15 gives one of
// 16.
constexpr int kLinesOnePerPage = 31;

// Contract types whose payer section shows the INSS number.
constexpr int kDirectorTypes[] = {4, 8};
// The MODOPGTO for which the totals name the bank, the agency and the account.
constexpr int kModeBankDeposit = 3;
// The TipoInscr that is labelled CPF; any other is labelled CNPJ.
constexpr int kCpf = 1;
// The statement boxes whose income the summary shows.
constexpr int kBoxesSummarised[] = {1, 4};

// The workplace and the job of a contract on the payment date.
constexpr char kLocation[] = R"(
select L.CODIGOESTAB, L.CLASSIFORGAN, E.INSCRFEDERAL, E.TIPOINSCR, M.NOMEMUNIC, E.SIGLAESTADO, E.NOMEESTAB,
  C.DESCRCARGO, C.CBO
from FUNCLOCAL L
join ESTAB E on E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.CODIGOESTAB = L.CODIGOESTAB
join MUNICIPIO M on E.SIGLAESTADO = M.SIGLAESTADO and E.CODIGOMUNIC = M.CODIGOMUNIC
join FUNCCARGO F on F.CODIGOEMPRESA = L.CODIGOEMPRESA and F.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR
  and F.DATAINICIAL = (select max(G.DATAINICIAL) from FUNCCARGO G
                       where G.CODIGOEMPRESA = L.CODIGOEMPRESA and G.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR
                         and G.DATAINICIAL <= :pDataPgto)
join CARGO C on C.CODIGOCARGO = F.CODIGOCARGO
where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CodigoFuncContr = :pCodigoFuncContr
  and L.DATATRANSF = (select max(T.DataTransf) from FUNCLOCAL T
                      where T.CODIGOEMPRESA = L.CODIGOEMPRESA and T.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR
                        and T.DataTransf <= :pDataPgto))";

// The paying establishments of the run's self-employed workers and partners, one row per entry. A worker without a job
// is found as well.
constexpr char kThirdPartyEstablishments[] = R"(
select es.codigoempresa, es.siglaestado, mu.nomemunic, es.codigoestab, es.nomeestab, es.tipoinscr, es.inscrfederal,
  cg.cbo, inf.codigoterc
from ESTAB es
join MUNICIPIO mu on mu.siglaestado = es.siglaestado and mu.codigomunic = es.codigomunic
join INFORMERENDIMENTOOUTREND inf on inf.codigoempresa = es.codigoempresa and inf.codigoEstab = es.CodigoEstab
  and inf.codigoterc is not null
join TERCEIRO tr on tr.codigoterc = inf.codigoterc
left join CARGO cg on cg.codigocargo = tr.codigocargo
where 1 = 1 %s)";
// The empty cbo holds the place of the worker query's column: Add copies the first eight columns
// by position and reads the code from the ninth, so both queries must keep the same column order.
constexpr char kPartnerEstablishments[] = R"(
select es.codigoempresa, es.siglaestado, mu.nomemunic, es.codigoestab, es.nomeestab, es.tipoinscr, es.inscrfederal,
  '' as cbo, inf.codigosocio
from ESTAB es
join MUNICIPIO mu on mu.siglaestado = es.siglaestado and mu.codigomunic = es.codigomunic
join INFORMERENDIMENTOOUTREND inf on inf.codigoempresa = es.codigoempresa and inf.codigoEstab = es.CodigoEstab
  and inf.codigosocio is not null
join SOCIO sc on sc.codigoempresa = inf.codigoempresa and sc.codigosocio = inf.codigosocio
where 1 = 1 %s)";

// The head office of a company, its establishment of the lowest code: the payer of an entry that names no
// establishment.
constexpr char kHeadOffice[] = R"(
select E.SIGLAESTADO, M.NOMEMUNIC, E.CODIGOESTAB, E.NOMEESTAB, E.TIPOINSCR, E.INSCRFEDERAL
from ESTAB E
left join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and M.CODIGOMUNIC = E.CODIGOMUNIC
where E.CODIGOEMPRESA = :pCodigoEmpresa
order by E.CODIGOESTAB
limit 1)";

// The statement rows: the main query's columns, and the payer and the workplace that the lookups find.
const std::vector<TFieldDef> kStatementColumns = {
    {"CodigoEmpresa", FieldType::Integer},
    {"CodigoFuncContr", FieldType::Integer},
    {"CodigoSocio", FieldType::Integer},
    {"CodigoTerc", FieldType::Integer},
    {"Seq", FieldType::Integer},
    {"DescricaoRendimento", FieldType::Text, 50},
    {"ValorRendimento", FieldType::Float},
    {"ValorIRRF", FieldType::Float},
    {"Observacao", FieldType::Text, 200},
    {"NomeFunc", FieldType::Text, 50},
    {"NomeSocio", FieldType::Text, 50},
    {"NomeTerc", FieldType::Text, 50},
    {"DataADM", FieldType::Date},
    {"NumeroInscrINSS", FieldType::Text, 30},
    {"DataPgto", FieldType::Date},
    {"CodigoEstab", FieldType::Integer},
    {"ClassifOrgan", FieldType::Text, 20},
    {"InscrFederal", FieldType::Text, 20},
    {"TipoInscr", FieldType::Integer},
    {"NomeMunic", FieldType::Text, 50},
    {"SiglaEstado", FieldType::Text, 20},
    {"NomeEstab", FieldType::Text, 50},
    {"DescrCargo", FieldType::Text, 50},
    {"CBO", FieldType::Text, 6},
    {"CodigoTipoContr", FieldType::Integer},
    {"CHAPEIRA", FieldType::Text, 6},
    {"CampoInforme", FieldType::Integer},
    {"MODOPGTO", FieldType::Integer},
    {"CODIGOBANCO", FieldType::Integer},
    {"NUMEROAGENCIA", FieldType::Integer},
    // An account and its check digit are kept as typed, so that a digit such as X and leading zeros survive.
    {"NUMEROCONTA", FieldType::Text, 20},
    {"DIGITOCONTA", FieldType::Text, 2},
    // The beneficiary's CPF, or a partner's CNPJ, which the statement names.
    {"InscrBeneficiario", FieldType::Text, 20},
};

// Columns that come from the main row as they are: those before the payer's, and the payment's.
constexpr std::array kMainColumns = {
    "CodigoEmpresa",     "CodigoFuncContr", "CodigoSocio", "CodigoTerc",      "DescricaoRendimento",
    "ValorRendimento",   "ValorIRRF",       "Observacao",  "NomeFunc",        "NomeSocio",
    "NomeTerc",          "NumeroInscrINSS", "DataPgto",    "CodigoTipoContr", "CampoInforme",
    "CodigoBanco",       "NumeroAgencia",   "NumeroConta", "DigitoConta",     "ModoPgto",
    "InscrBeneficiario",
};
// The payer's columns that a partner's or a worker's establishment fills.
constexpr std::array kPayerColumns = {"SiglaEstado", "NomeMunic", "CodigoEstab",
                                      "NomeEstab",   "TipoInscr", "InscrFederal"};

// Every order starts with the company. Orders 3 and 4 depend on ClassifOrgan, which FillLocation
// fills for contracts alone, so partners and workers have no value there. An order outside 0 to 4
// gives an empty index.
const char* StatementOrder(int order) {
  switch (order) {
    case 0: return "CodigoEmpresa;CodigoFuncContr";
    case 1: return "CodigoEmpresa;NomeFunc";
    case 2: return "CodigoEmpresa;Chapeira;CodigoFuncContr";
    case 3: return "CodigoEmpresa;ClassifOrgan;CodigoFuncContr";
    case 4: return "CodigoEmpresa;ClassifOrgan;NomeFunc";
    default: return "";
  }
}

bool IsOneOf(int value, std::span<const int> set) { return std::ranges::find(set, value) != set.end(); }

std::string Amount(double value) { return FormatFloat(kAmountPattern, value); }

// The paying establishments of the self-employed workers ("T") and partners ("S") of the run, searched by company,
// code, kind and establishment.
class ThirdPartyEstablishments {
 public:
  // Loads both kinds with one query each, before the statements are built, so that the row loop
  // searches in memory instead of asking the database for every entry. The index fields stand in
  // the order in which Find passes its key, and the two must change together.
  explicit ThirdPartyEstablishments(TDataSet& main) {
    rows_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOTERCSOC;TERCEIROSOCIO;CODIGOESTAB");
    // The first eight columns follow the select lists of both queries, because Add fills them by
    // position. A column put among them must go into both queries at the same place, and the count
    // in Add must grow with it.
    rows_.CreateDataSet({{"CODIGOEMPRESA", FieldType::Integer},
                         {"SIGLAESTADO", FieldType::Text, 100},
                         {"NOMEMUNIC", FieldType::Text, 100},
                         {"CODIGOESTAB", FieldType::Integer},
                         {"NOMEESTAB", FieldType::Text, 100},
                         {"TIPOINSCR", FieldType::Integer},
                         {"INSCRFEDERAL", FieldType::Text, 100},
                         {"CBO", FieldType::Text, 6},
                         {"CODIGOTERCSOC", FieldType::Integer},
                         {"TERCEIROSOCIO", FieldType::Text, 1}});
    Add(kThirdPartyEstablishments, "inf.codigoterc", CodesOf(main, "CodigoTerc"), "T");
    Add(kPartnerEstablishments, "inf.codigosocio", CodesOf(main, "CodigoSocio"), "S");
  }

  // The first row of that key, or none.
  const TDataSet* Find(const Variant& company, const Variant& code, const char* kind, const Variant& establishment) {
    // The result points to the shared table, placed on the row found, not to a copy: the next
    // successful search moves it, so its fields must be read before then. The kind belongs to the
    // key because a worker and a partner of one company may have the same code.
    return rows_.FindKey({company, code, kind, establishment}) ? &rows_ : nullptr;
  }

 private:
  // Gathers the codes of one column without nulls or repeats, in ascending order: the values 7,
  // null, 3, 7 give 3 and 7. A code of 0 is kept here, though FillPayer does not search for it.
  static VariantArray CodesOf(TDataSet& main, const char* column) {
    std::set<std::int64_t> codes;
    for (auto& row : main.Rows()) {
      if (!row[column].IsNull()) codes.insert(row[column].AsInt64());
    }
    return {codes.begin(), codes.end()};
  }

  void Add(const char* sql, const char* column, const VariantArray& codes, const char* kind) {
    // Without codes of this kind there is nothing to search for, so the query is not run and the
    // table gets no rows of the kind.
    if (codes.empty()) return;
    TDataSet found = ExecutarSQL(Format(sql, FilterInterval(column, codes)));
    for (auto& row : found.Rows()) {
      rows_.Append();
      // Columns 0 to 7 are named alike in both queries; the ninth, index 8, is codigoterc in one
      // and codigosocio in the other, which is why it is read by its position below.
      for (int column_index = 0; column_index < 8; ++column_index) {
        rows_.Fields(column_index).SetValue(row.Fields(column_index).Value());
      }
      rows_["CODIGOTERCSOC"].SetValue(row.Fields(8).Value());
      // The queries do not return the kind; it is written here so that Find can tell the two
      // apart.
      rows_["TERCEIROSOCIO"].SetValue(kind);
      rows_.Post();
    }
  }

  TDataSet rows_;
};

// The yearly statement of each entry of income paid outside the payroll, to an employee, a partner or a
// self-employed worker.
class TrptOtherIncomeStatement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // Every statement is built before the first is printed, as the order may depend on a column that
  // the lookups fill.
  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    TDataSet statements = BuildStatements();
    PrintStatements(statements);
  }

 private:
  TDataSet BuildStatements() {
    TDataSet& main = DataSet();
    // Reads through the whole main query to collect its codes, so it has to be done before the
    // loop below starts on the same rows.
    ThirdPartyEstablishments establishments(main);
    TDataSet statements;
    // A missing or unreadable pOrdenar counts as 0, the order by company and contract code.
    statements.SetIndexFieldNames(StatementOrder(StrToIntDef(Params().GetValues("pOrdenar"), 0)));
    statements.CreateDataSet(kStatementColumns);
    // One data set serves all the contracts of the loop; each call of FillLocation loads it anew.
    TDataSet location;
    for (auto& row : main.Rows()) {
      statements.Append();
      // Some names here differ in case from the column definitions, as CodigoBanco and CODIGOBANCO
      // do, so the access by name has to ignore case.
      for (const char* column : kMainColumns) statements[column].SetValue(row[column].Value());
      statements["Seq"].SetValue(row["seq"].Value());
      statements["DataADM"].SetValue(row["DataAdm"].Value());
      statements["CHAPEIRA"].SetValue(row["Chapeira"].Value());
      // A null contract code marks a partner or a worker. PrintBeneficiary makes the same test on
      // the copied column, so the kind of lookup and the kind of heading agree.
      if (row["CodigoFuncContr"].IsNull()) {
        FillPayer(statements, row, establishments);
      } else {
        FillLocation(statements, row, location);
      }
      statements.Post();
    }
    return statements;
  }

  // A partner's or a worker's payer is the establishment of the entry: the worker's match wins over the partner's, and
  // without a match the payer stays empty. An entry that names no establishment is paid by the head office.
  void FillPayer(TDataSet& statements, const TDataSet& row, ThirdPartyEstablishments& establishments) {
    if (row["CodigoEstab"].IsNull()) {
      CarregarSQL(head_office_, kHeadOffice, TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].Value()}});
      // A company without establishments leaves the payer's columns unset, and the statement is
      // still printed.
      if (head_office_.IsEmpty()) return;
      for (const char* column : kPayerColumns) statements[column].SetValue(head_office_[column].AsString());
      return;
    }
    const TDataSet* found = nullptr;
    // The establishment is part of the search, so a partner with entries at establishments 1 and 2
    // gets for each entry the payer that it names. A code of 0 counts as no code.
    if (row["CodigoSocio"].AsInteger() != 0) {
      found = establishments.Find(row["CodigoEmpresa"], row["CodigoSocio"], "S", row["CodigoEstab"]);
    }
    if (row["CodigoTerc"].AsInteger() != 0) {
      // A miss leaves the table on the partner's match, if any.
      if (const TDataSet* worker =
              establishments.Find(row["CodigoEmpresa"], row["CodigoTerc"], "T", row["CodigoEstab"])) {
        found = worker;
      }
    }
    // Neither search matched: the columns keep the empty values of the appended row.
    if (found == nullptr) return;
    for (const char* column : kPayerColumns) statements[column].SetValue((*found)[column].AsString());
  }

  // Finds the contract's place and job as they stood on the payment date, by the latest transfer
  // and the latest job start not after it. With transfers on 1 January and 1 June, a payment of 15
  // May takes the January place and one of 1 June the June place.
  static void FillLocation(TDataSet& statements, const TDataSet& row, TDataSet& location) {
    CarregarSQL(location, kLocation,
                TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].Value()},
                        {"pCodigoFuncContr", row["CodigoFuncContr"].Value()},
                        {"pDataPgto", row["DataPgto"].Value()}});
    for (const char* column :
         {"SiglaEstado", "NomeMunic", "ClassifOrgan", "NomeEstab", "TipoInscr", "InscrFederal", "DescrCargo", "CBO"}) {
      statements[column].SetValue(location[column].Value());
    }
    statements["CodigoEstab"].SetValue(row["CodigoEstab"].Value());
  }

  void PrintStatements(TDataSet& statements) {
    const bool one_per_page = StrToIntDef(Params().GetValues("pPaisagem"), 0) == 1;
    // Fixes the height of the income block for the whole run, so that the totals stand at the same
    // height on every statement.
    const int last_line = one_per_page ? kLinesOnePerPage : kLinesPortrait;
    const int copies = StrToIntDef(Params().GetValues("pQuantCopia"), 1);
    const bool separator = Params().GetValues("pRelat") == "1";
    const std::string message = RepParam("pMensagem");
    // Counts copies over the whole run, for the separator, while the next counter counts entries,
    // for the progress. Two entries of three copies end at 6 and 2.
    int printed = 0;
    int done = 0;
    const int total = statements.RecordCount();
    for (auto& row : statements.Rows()) {
      // Must use the same test as PrintIncomeLines, which prints the tax line when the tax is
      // above zero; otherwise the section counts below would not match what is printed.
      const int income_lines = row["ValorIRRF"].AsFloat() > 0 ? 2 : 1;
      // The first copy is printed whatever pQuantCopia says, so 0 or a negative number still gives
      // one statement; 3 gives three.
      for (int copy = 0; copy == 0 || copy < copies; ++copy) {
        // Mirrors the sections that the calls below print for one copy. In portrait, an entry with
        // tax has 2 income lines and 15 + 1 - 2 = 14 empty ones, and an entry without tax 1 and
        // 15: 16 in both cases. A section added to the print must be added here too.
        KeepTogether({{kPayer},
                      {kBeneficiary},
                      {kIncomeLine, income_lines},
                      {kEmptyLine, last_line + 1 - income_lines},
                      {kTotals},
                      {kSummaryBoxes}});
        PrintPayer(row);
        PrintBeneficiary(row);
        PrintIncomeLines(row, last_line);
        PrintTotals(row, message);
        PrintSummary(row);
        // The summary leaves a zero amount in R0, and the payer section does not set that value;
        // the blank keeps the amount from staying there for the sections that follow.
        SetValues("R0", " ");
        ++printed;
        // The count runs on across entries, so the separator follows the first, third and fifth
        // copies of the run, not those of each entry.
        if (separator && printed % 2 == 1) RepPrintSection(kSeparator);
        RepEndOfPage(one_per_page);
      }
      RepShowProgress(++done, total);
    }
  }

  // Values such as R6 serve other sections as well: here it is the state, in the totals the
  // remark. They stay set until written again, so nothing may overwrite them before the section is
  // printed.
  void PrintPayer(const TDataSet& row) const {
    // Other contract types get an empty text rather than no assignment, as the number of the
    // statement before would otherwise stay.
    SetValues("pNumeroInscrInss", IsOneOf(row["CodigoTipoContr"].AsInteger(), kDirectorTypes)
                                      ? "Nº Inscrição INSS: " + row["NumeroInscrINSS"].AsString()
                                      : "");
    SetValues("R6", row["SiglaEstado"].AsString());
    SetValues("R7", row["NomeMunic"].AsString());
    SetValues("R40", row["CodigoEmpresa"].AsString());
    SetValues("R8", row["NomeEstab"].AsString());
    SetValues("pControleCustoEmpresa", row["CodigoEmpresa"].AsString());
    SetValues("R9", row["TipoInscr"].AsInteger() == kCpf ? "CPF" : "CNPJ");
    SetValues("R10", "");
    SetValues("R11", row["InscrFederal"].AsString());
    SetValues("R12", " ");
    RepPrintSection(kPayer);
  }

  // Both branches fill R13 to R20, so a statement shows nothing of the beneficiary printed before
  // it.
  void PrintBeneficiary(const TDataSet& row) const {
    const bool employee = !row["CodigoFuncContr"].IsNull();
    SetValues("R21", employee ? "Nome Funcionário" : "Nome");
    SetValues("pInscrBeneficiario", row["InscrBeneficiario"].AsString());
    if (employee) {
      SetValues("R13", row["CodigoFuncContr"].AsString());
      SetValues("R14", row["NomeFunc"].AsString());
      SetValues("R15", row["CBO"].AsString());
      SetValues("R16", row["CodigoEmpresa"].AsString());
      SetValues("R17", row["CodigoEstab"].AsString());
      SetValues("R18", row["ClassifOrgan"].AsString());
      SetValues("R19", row["DescrCargo"].AsString());
      SetValues("R20", row["DataADM"].IsNull() ? "" : DateToStr(row["DataADM"].AsDateTime()));
    } else {
      // The partner code is looked at first, by null: an entry that has one shows the partner's
      // code and name, any other the worker's.
      const bool partner = !row["CodigoSocio"].IsNull();
      SetValues("R13", row[partner ? "CodigoSocio" : "CodigoTerc"].AsString());
      SetValues("R14", row[partner ? "NomeSocio" : "NomeTerc"].AsString());
      // Contract, place and job details exist for employees alone; without these blanks a partner
      // printed after an employee would show that employee's.
      for (const char* field : {"R15", "R16", "R17", "R18", "R19", "R20"}) SetValues(field, "");
    }
    RepPrintSection(kBeneficiary);
  }

  // The income and its tax, then empty lines up to the block's fixed height.
  void PrintIncomeLines(const TDataSet& row, int last_line) const {
    SetValues("R3", row["DescricaoRendimento"].AsString());
    SetValues("R0", " ");
    SetValues("R1", Amount(row["ValorRendimento"].AsFloat()));
    SetValues("R2", " ");
    RepPrintSection(kIncomeLine);
    int lines = 1;
    // The tax has a line of its own, with its amount in R2 and a blank in R1, where the line above
    // has the income. No tax, or 0, gives no line.
    if (row["ValorIRRF"].AsFloat() > 0) {
      SetValues("R3", "IRRF");
      SetValues("R0", " ");
      SetValues("R1", " ");
      SetValues("R2", Amount(row["ValorIRRF"].AsFloat()));
      RepPrintSection(kIncomeLine);
      ++lines;
    }
    // The last line is included because the count starts at 0. In portrait with no tax the loop
    // runs from 1 to 15 and prints 15 empty lines; on the one-per-page form with tax it runs from
    // 2 to 31 and prints 30, for 32 in all.
    for (; lines <= last_line; ++lines) {
      SetValues("R0", " ");
      RepPrintSection(kEmptyLine);
    }
  }

  // Shows the gross income, the tax and the difference: an income of 1,000.00 with a tax of 150.00
  // leaves 850.00.
  void PrintTotals(const TDataSet& row, const std::string& message) const {
    const double income = row["ValorRendimento"].AsFloat();
    const double tax = row["ValorIRRF"].AsFloat();
    SetValues("R0", Amount(income));
    SetValues("R1", tax > 0 ? Amount(tax) : " ");
    SetValues("R2", Amount(income - tax));
    // R3 still holds the text of the last income line, and R4 and R5 the summary of the statement
    // before. They are blanked first and filled again just for a bank deposit.
    for (const char* field : {"R3", "R4", "R5"}) SetValues(field, " ");
    SetValues("R6", row["Observacao"].AsString() + " " + message);
    if (row["MODOPGTO"].AsInteger() == kModeBankDeposit) {
      // Pads the bank code to three digits: 1 becomes 001.
      SetValues("R3", "Banco: " + FormatFloat("000", row["CODIGOBANCO"].AsInteger()));
      SetValues("R4", "Agência: " + row["NUMEROAGENCIA"].AsString());
      const TField digit = row["DIGITOCONTA"];
      // A null or blank check digit is left out together with its dash: account 12345 with digit X
      // gives "12345 - X", and without a digit "12345".
      SetValues("R5", "Conta: " + row["NUMEROCONTA"].AsString() +
                          (!digit.IsNull() && !Trim(digit.AsString()).empty() ? " - " + digit.AsString() : ""));
    }
    RepPrintSection(kTotals);
  }

  // All six boxes are written each time. Five are a fixed zero, and R4 takes the income, with the
  // tax not subtracted, when CampoInforme is 1 or 4; an entry of box 2 shows zero there too.
  void PrintSummary(const TDataSet& row) const {
    for (const char* field : {"R0", "R1", "R2", "R3", "R5"}) SetValues(field, kZeroBox);
    SetValues("R4", IsOneOf(row["CampoInforme"].AsInteger(), kBoxesSummarised)
                        ? Amount(row["ValorRendimento"].AsFloat())
                        : std::string(kZeroBox));
    RepPrintSection(kSummaryBoxes);
  }

  // Loaded again by FillPayer for every entry that names no establishment; it holds nothing that a
  // later entry may rely on.
  TDataSet head_office_;
};

}  // namespace

REGISTER_REPORT(TrptOtherIncomeStatement)
