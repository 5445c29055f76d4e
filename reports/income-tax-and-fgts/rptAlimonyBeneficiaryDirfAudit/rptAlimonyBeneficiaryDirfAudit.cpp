/*
 * Checks the registration of alimony beneficiaries and prints those with gaps, grouped by company
 * and employee. Audit walks the queried beneficiaries and Record stores what it finds in two
 * working tables, employees_ and findings_. Walk then goes through employees_ and prints each
 * one's range of findings_, while the break object breaks_ calls back for the company headers and
 * totals. Most print methods take no row but read the current position of these shared data sets,
 * so the order of the calls matters.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kSpacing = 8;
constexpr int kEmployee = 9;
constexpr int kColumnCaptions = 10;
constexpr int kBeneficiary = 11;
constexpr int kCompanyHeader = 12;
constexpr int kTotal = 13;
constexpr int kBeforeCompanyTotal = 14;

// The options as BitLigado counts them, from 1. The editor's item index is one less, so kFullAudit
// is item 3.
constexpr int kCheckCpf = 1;
constexpr int kCheckBirthDate = 2;
constexpr int kCheckKinship = 3;
constexpr int kFullAudit = 4;

constexpr const char* kBlank = "Em Branco";
constexpr const char* kUndefinedKinship = "99";
constexpr int kAgeOfCpf = 18;

// The %s at the end takes the whole where clause that MontarWhere builds. The left joins keep an
// establishment that has no street type or municipality.
constexpr const char* kCompaniesSql = R"(
select E.CodigoEmpresa, E.NomeEmpresa, E.LogoTipoEmpresa, Es.CodigoEstab, Es.NomeEstab, Es.InscrFederal,
  TL.DescrTipoLograd, Es.EnderecoEstab, Es.NumEnderEstab, Es.BairroEnderEstab, Es.ComplenderEstab, Es.DDDFone,
  Es.NumeroFone, M.NomeMunic, Es.SiglaEstado, Es.CepEnderEstab, M.CepMunic
from Empresa E
join Estab Es on Es.CodigoEmpresa = E.CodigoEmpresa
left join TipoLogradouro TL on TL.CodigoTipoLograd = Es.CodigoTipoLograd
left join Municipio M on M.SiglaEstado = Es.SiglaEstado and M.CodigoMunic = Es.CodigoMunic
%s)";

// The alimony beneficiaries whom the payroll paid in the base year, with their employee's workplace at its end, which
// may name no organisational unit.
constexpr const char* kBeneficiariesSql = R"(
select PJ.CodigoEmpresa, FL.CodigoFuncContr, FP.NomeFunc, PJ.CodigoBenef, PJ.NomeBenef, PJ.DataNasc, PJ.Parentesco,
  PJ.CPFBenef
from PensaoJud PJ
join FuncContrato FC on FC.CodigoEmpresa = PJ.CodigoEmpresa and FC.CodigoFuncContr = PJ.CodigoFuncContr
                    and FC.DataAdm <= :pDataFinal
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
                 and FL.DataTransf = (select max(DataTransf) from FuncLocal
                                      where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr
                                        and DataTransf <= :pDataFinal)
join Estab Es on Es.CodigoEmpresa = PJ.CodigoEmpresa and Es.CodigoEstab = FL.CodigoEstab
left join Municipio M on M.SiglaEstado = Es.SiglaEstado and M.CodigoMunic = Es.CodigoMunic
where exists (select 1 from CalculoPensao CPs
              where CPs.CodigoEmpresa = PJ.CodigoEmpresa and CPs.CodigoFuncContr = PJ.CodigoFuncContr
                and CPs.CodigoBenef = PJ.CodigoBenef and CPs.DataPgto between :pDataInicial and :pDataFinal)
  and (PJ.DataFinal > :pDataInicial or PJ.DataFinal is null) %s)";

// What a finding records in place of a missing value.
enum class Finding { kCpf, kBirthDate, kKinship };

// The numbers are the values of pOrdernar, which ReadParameters casts directly. SetUpBreak sorts
// by name for any value but 0.
enum class Order { kCode = 0, kName = 1 };

// Lists, per company and employee, the alimony beneficiaries paid in a base year whose registration lacks what the
// annual withholding return needs: the CPF, the birth date or the kinship, as the user chooses, or all that the full
// audit asks.
class TrptAlimonyBeneficiaryDirfAudit final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.142.0]"; }

  // The full audit and the single checks exclude each other. When both are checked, the item just clicked wins.
  void DoParamChange(TkevParamItem& item) override {
    if (!SameText(item.Name(), "pListar")) return;
    TnFraControle& checks = Params().Editor("pListar");
    const std::string chosen = Trim(checks.GetAsString());
    const bool single =
        BitLigado(chosen, kCheckCpf) || BitLigado(chosen, kCheckBirthDate) || BitLigado(chosen, kCheckKinship);
    const bool full = BitLigado(chosen, kFullAudit);
    const bool full_clicked = checks.GetItemIndex() == kFullAudit - 1;
    // With the full audit on, a click on the CPF (index 0) makes single and full true and
    // full_clicked false: item 3 is cleared and the next condition fails. With the CPF on, a click
    // on the full audit (index 3) skips this line and clears items 0 to 2 below. Both conditions
    // use the state read before any item was changed.
    if (single && !(full && full_clicked)) checks.SetChecked(kFullAudit - 1, false);
    if (full && (!single || full_clicked)) {
      for (int index = 0; index < kFullAudit - 1; ++index) checks.SetChecked(index, false);
    }
  }

  // The order is binding. The queries need the parameters, Audit needs the loaded rows and the
  // created tables, and SetUpBreak must come after Audit because it replaces the index of
  // employees_ by which Record looks up an employee.
  void ImprimirInterno() override {
    ReadParameters();
    LoadCompanies();
    LoadBeneficiaries();
    CreateTables();
    Audit();
    SetUpBreak();
    done_ = 0;
    printed_employee_.reset();
    company_beneficiaries_ = 0;
    Walk();
  }

 private:
  std::string EditorText(const char* name) const { return Trim(Params().Editor(name).GetAsString()); }

  void ReadParameters() {
    // Only the year of the date counts; the beneficiary query spans that year from its first day
    // to its last.
    base_year_ = YearOf(StrToDateDef(EditorText("pAnoBase"), TDateTime()));
    checks_ = EditorText("pListar");
    const int group = StrToIntDef(EditorText("pCodigoGrupoProc"), 0);
    establishments_ = EditorText("pCodigoEstab");
    units_ = EditorText("pClassifOrgan");
    order_ = static_cast<Order>(StrToIntDef(EditorText("pOrdernar"), 0));
    companies_ = EmpresasGrupoCalculo(group, EditorText("pCodigoEmpresa"));
  }

  bool Checks(int option) const { return BitLigado(checks_, option); }

  void LoadCompanies() {
    companies_rows_ =
        ExecutarSQL(Format(kCompaniesSql, MontarWhere(FilterInterval("E.CodigoEmpresa", companies_) +
                                                      FilterInterval("Es.CodigoEstab", establishments_))));
    // SetCompanyValues sets a range by company on this index. With the establishment as second
    // field, the heading takes the company's lowest selected establishment code.
    companies_rows_.SetIndexFieldNames("CodigoEmpresa;CodigoEstab");
  }

  void LoadBeneficiaries() {
    // These conditions follow the query's own where clause directly, so MontarWhere is not applied
    // here as it is in LoadCompanies.
    const std::string selection = FilterInterval("PJ.CodigoEmpresa", companies_) +
                                  FilterInterval("FL.CodigoEstab", establishments_) +
                                  FilterInterval("FL.ClassifOrgan", units_, ValueKind::Text);
    beneficiaries_ = ExecutarSQL(
        Format(kBeneficiariesSql, selection),
        TParams{{"pDataFinal", EncodeDate(base_year_, 12, 31)}, {"pDataInicial", EncodeDate(base_year_, 1, 1)}});
    beneficiaries_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
    // A second data set with its own position, index and range lets Record search the
    // beneficiaries while Audit is still walking beneficiaries_.
    beneficiary_rows_ = CloneCDS(beneficiaries_);
    beneficiary_rows_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoBenef");
  }

  void CreateTables() {
    employees_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
    employees_.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                              {"CodigoFuncContr", FieldType::Integer},
                              {"NomeFunc", FieldType::Text, 70},
                              {"Totalizador", FieldType::Integer}});
    findings_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoBenef");
    // The birth date and the CPF are text here, since either may hold the words of kBlank instead
    // of a value.
    findings_.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                             {"CodigoFuncContr", FieldType::Integer},
                             {"CodigoBenef", FieldType::Integer},
                             {"NomeBenef", FieldType::Text, 70},
                             {"DataNasc", FieldType::Text, 10},
                             {"Parentesco", FieldType::Text, 70},
                             {"CPFBenef", FieldType::Text, 14}});
  }

  // A CPF is missing when it is null or all zeros, whether stored as digits or with its punctuation.
  static bool CpfMissing(const TDataSet& row) {
    const std::string cpf = row["CPFBenef"].AsString();
    // An empty text has no digit from 1 to 9 either, so it counts as missing without a test of its
    // own. A single digit other than 0 is enough to count as present.
    return std::none_of(cpf.begin(), cpf.end(), [](char c) { return c >= '1' && c <= '9'; });
  }
  static bool KinshipMissing(const TDataSet& row) {
    return row["Parentesco"].IsNull() || row["Parentesco"].AsString() == kUndefinedKinship;
  }
  // A null birth date is a finding only together with a missing CPF; a beneficiary with a CPF
  // passes this check.
  static bool BirthDateMissing(const TDataSet& row) { return row["DataNasc"].IsNull() && CpfMissing(row); }
  // A beneficiary without a birth date counts as of age.
  bool OfAge(const TDataSet& row) const {
    // Only the years are compared: someone born in 2002 is of age for the whole base year 2020,
    // since 2020 - 2002 = 18, even with a birthday in December.
    return row["DataNasc"].IsNull() || base_year_ - YearOf(row["DataNasc"].AsDateTime()) >= kAgeOfCpf;
  }

  void Audit() {
    for (auto& row : beneficiaries_.Rows()) {
      if (Checks(kFullAudit)) {
        // A missing kinship settles the row. Record fills in the other columns itself and marks
        // those that are missing as blank, so no further check is needed.
        if (KinshipMissing(row)) {
          Record(Finding::kKinship);
          continue;
        }
        if (BirthDateMissing(row)) Record(Finding::kBirthDate);
        // A minor with a known birth date may lack the CPF here. If the birth date was recorded
        // just above, this call adds nothing, because the beneficiary is already in findings_.
        if (CpfMissing(row) && OfAge(row)) Record(Finding::kCpf);
      } else if (Checks(kCheckKinship) && KinshipMissing(row)) {
        Record(Finding::kKinship);
      } else {
        if (Checks(kCheckBirthDate) && BirthDateMissing(row)) Record(Finding::kBirthDate);
        // The single check has no age limit, so it also lists a minor without a CPF.
        if (Checks(kCheckCpf) && CpfMissing(row)) Record(Finding::kCpf);
      }
    }
  }

  // The beneficiary of the current row, with the kind of its first finding.
  void Record(Finding finding) {
    // The loop in Audit moves beneficiaries_ itself, so its current row is the one being audited.
    const TDataSet& row = beneficiaries_;
    const Variant company = row["CodigoEmpresa"].Value();
    const Variant contract = row["CodigoFuncContr"].Value();
    // An employee enters the table with the first finding and only once, so employees without
    // findings are never printed.
    if (!employees_.FindKey({company, contract})) {
      employees_.InsertRecord({company, contract, row["NomeFunc"].Value(), 1});
    }
    beneficiary_rows_.SetRange({company, contract, row["CodigoBenef"].Value()});
    for (; !beneficiary_rows_.Eof(); beneficiary_rows_.Next()) {
      const TDataSet& same = beneficiary_rows_;
      // All rows of the range share one key, so the first one is written and the rest are skipped,
      // as is any later finding on the same beneficiary.
      if (findings_.FindKey({company, contract, same["CodigoBenef"].Value()})) continue;
      findings_.InsertRecord(
          {company, contract, same["CodigoBenef"].Value(), same["NomeBenef"].AsString(),
           finding == Finding::kBirthDate || same["DataNasc"].IsNull() ? kBlank : same["DataNasc"].AsString(),
           finding == Finding::kKinship ? kBlank : KinshipText(same),
           finding == Finding::kCpf || CpfMissing(same) ? kBlank : nFormatStr(kCpfMask, same["CPFBenef"].Value())});
    }
    beneficiary_rows_.CancelRange();
  }

  static std::string KinshipText(const TDataSet& row) {
    return KinshipMissing(row) ? kBlank : PegarNomeValores("Parentesco", row["Parentesco"].Value());
  }

  // The CPF and the birth date give "CPF e Nascimento"; with the kinship as well, the result is
  // "CPF, Nascimento e Parentesco". With nothing checked the title is empty.
  std::string Title() const {
    if (Checks(kFullAudit)) return "Auditoria DIRF";
    std::string title;
    if (Checks(kCheckCpf)) title = "CPF";
    if (Checks(kCheckBirthDate)) {
      if (Checks(kCheckCpf)) title += Checks(kCheckKinship) ? ", " : " e ";
      title += "Nascimento";
    }
    if (Checks(kCheckKinship)) {
      if (Checks(kCheckCpf) || Checks(kCheckBirthDate)) title += " e ";
      title += "Parentesco";
    }
    return title;
  }

  void SetUpBreak() {
    breaks_ = std::make_unique<TnQuebra>();
    breaks_->OnCabecalhoQuebra = [this](const std::string& text) { PrintCompanyHeader(text); };
    // The totals that the break hands over are passed by: Totalizador is 1 for each employee,
    // whereas the printed figure counts beneficiaries and comes from company_beneficiaries_.
    breaks_->OnTotalQuebra = [this](const std::string& caption, bool, const TnTotais&, int) {
      PrintCompanyTotal(caption);
    };
    breaks_->AddTotalizador(employees_["Totalizador"]);
    employees_.SetIndexFieldNames("CodigoEmpresa");
    // The text is built when the break asks for it, from the current row of companies_rows_. Walk
    // therefore calls SetCompanyValues before it starts or finishes a block.
    breaks_->AddQuebra("Total da Empresa: ", employees_["CodigoEmpresa"], [this] {
      return breaks_->EspacamentoNivelQuebra() + "Empresa: " + companies_rows_["NomeEmpresa"].AsString();
    });
    // Both orders put the company first. Otherwise a company's employees would be scattered and
    // its total would break more than once.
    employees_.SetIndexFieldNames(order_ == Order::kCode ? "CodigoEmpresa;CodigoFuncContr;NomeFunc"
                                                         : "CodigoEmpresa;NomeFunc;CodigoFuncContr");
  }

  // The heading's values of the employee's company, from its first establishment.
  void SetCompanyValues() {
    companies_rows_.SetRange({employees_["CodigoEmpresa"].Value()});
    const TDataSet& company = companies_rows_;
    ImageByName("ImgLogoEmpresa").SetImage(company["LogoTipoEmpresa"].AsString());
    const auto text = [&company](const char* column) { return company[column].AsString(); };
    SetParam("rListar", Title());
    SetParam("rEmpresa", text("CodigoEmpresa") + " - " + text("NomeEmpresa"));
    SetParam("rInscFederal", text("InscrFederal"));
    SetParam("rEndereco", text("DescrTipoLograd") + " " + text("EnderecoEstab") + " N° " + text("NumEnderEstab"));
    SetParam("rBairro", text("BairroEnderEstab"));
    SetParam("rFone", "(" + text("DDDFone") + ") " + text("NumeroFone"));
    SetParam("rCompl", text("ComplenderEstab"));
    SetParam("rMunic", text("NomeMunic") + " - " + text("SiglaEstado") + " - " + text("CepMunic"));
    companies_rows_.CancelRange();
  }

  void SetParam(const char* name, const std::string& value) const { Param(name).SetAsString(value); }

  void Walk() {
    const int total = employees_.RecordCount();
    // Set here as well as in SetCompanyValues, so that the title is filled even when there are no
    // findings and the loop never runs.
    SetParam("rListar", Title());
    // The loop serves to move employees_; the methods called in it read that data set's current
    // row, not the loop variable.
    for (auto& employee : employees_.Rows()) {
      SetCompanyValues();
      breaks_->IniciarBloco();
      PrintEmployeeHeading();
      PrintBeneficiaries();
      if (breaks_->VaiQuebrar()) {
        SetCompanyValues();
        RepPrintSection(kBeforeCompanyTotal);
        breaks_->FinalizarBloco();
        if (breaks_->Quebrou()) {
          // Reset only after FinalizarBloco, since PrintCompanyTotal reads the count when the
          // break calls it.
          company_beneficiaries_ = 0;
          SetCSLIsPageEnd(true);
        }
      }
      RepShowProgress(++done_, total);
      (void)employee;
    }
  }

  // A heading for each employee: a change of company is a new employee too, though the contract code be the same.
  void PrintEmployeeHeading() {
    const std::pair key{employees_["CodigoEmpresa"].AsInteger(), employees_["CodigoFuncContr"].AsInteger()};
    if (printed_employee_ == key) return;
    RepPrintSection(kSpacing);
    SetParam("rCodigoFunc", employees_["CodigoFuncContr"].AsString());
    SetParam("rEmpregado", employees_["NomeFunc"].AsString());
    RepPrintSection(kEmployee);
    printed_employee_ = key;
  }

  void PrintBeneficiaries() {
    // The range fixes the first two of the index's three fields, so it holds the employee's
    // findings in the order of the beneficiary code, and the record count is the employee's total.
    findings_.SetRange({employees_["CodigoEmpresa"].Value(), employees_["CodigoFuncContr"].Value()});
    const int count = findings_.RecordCount();
    if (count > 0) {
      if (!EngineCanPrintSection({{kColumnCaptions, 2}})) RepEndOfPage();
      // The captions of the columns that only the full audit fills are set before the captions print.
      const bool full = Checks(kFullAudit);
      for (const char* label : {"Etiqueta24", "Etiqueta25", "Etiqueta26"}) LabelByName(label).SetEnabled(full);
      RepPrintSection(kColumnCaptions);
      if (!full) {
        // Emptied once before the lines print, because the loop below fills these three only in
        // the full audit.
        for (const char* field : {"rCPF", "rDataNascimento", "rParentesco"}) SetParam(field, "");
      }
      for (auto& finding : findings_.Rows()) {
        SetParam("rCodigoBenef", finding["CodigoBenef"].AsString());
        SetParam("rBeneficiario", finding["NomeBenef"].AsString());
        if (full) {
          SetParam("rCPF", finding["CPFBenef"].AsString());
          SetParam("rDataNascimento", finding["DataNasc"].AsString());
          SetParam("rParentesco", finding["Parentesco"].AsString());
        }
        RepPrintSection(kBeneficiary);
      }
      // R0 and R1 also serve the company total, which prints through the same section, so both are
      // set right before each print.
      SetValues("R0", breaks_->EspacamentoNivelQuebra() + "Total de Beneficiários: ");
      SetValues("R1", count);
      RepPrintSection(kTotal);
      company_beneficiaries_ += count;
    }
    findings_.CancelRange();
  }

  void PrintCompanyHeader(const std::string& text) {
    SetValues("R0", text);
    if (!EngineCanPrintSection({{kCompanyHeader, 2}})) RepEndOfPage();
    RepPrintSection(kCompanyHeader);
  }

  void PrintCompanyTotal(const std::string& caption) {
    // The page change and the repeated header must come before R0 is set below, since
    // PrintCompanyHeader writes its own text into R0.
    if (!EngineCanPrintSection(kTotal)) {
      RepEndOfPage();
      breaks_->PrintCabecalho();
    }
    SetValues("R0", breaks_->EspacamentoNivelQuebra() + caption);
    SetValues("R1", company_beneficiaries_);
    RepPrintSection(kTotal);
  }

  int base_year_ = 0;
  // The raw value of pListar, which Checks tests one option at a time.
  std::string checks_;
  std::string companies_;
  std::string establishments_;
  std::string units_;
  Order order_ = Order::kCode;
  TDataSet companies_rows_;
  TDataSet beneficiaries_;
  TDataSet beneficiary_rows_;
  TDataSet employees_;
  // Holds at most one row per beneficiary of an employee, however many checks failed.
  TDataSet findings_;
  std::unique_ptr<TnQuebra> breaks_;
  int done_ = 0;
  std::optional<std::pair<int, int>> printed_employee_;
  // Grows by each employee's count in PrintBeneficiaries and goes back to 0 once the company's
  // total is out.
  int company_beneficiaries_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptAlimonyBeneficiaryDirfAudit)
