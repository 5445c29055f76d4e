/*
 * Fetches a period's health-plan rows from the plan records or from the payroll's charges, then
 * walks them once in sorted order, printing headers, lines and totals. Both queries give the same
 * column names, so one walk serves both. The steps of ImprimirInterno depend on their order: the
 * parameters set the period, the period the query, and the bound columns the dropping of plans and
 * the levels. For each row, Price may replace the charge, GroupChanged closes finished groups and
 * PrintLine adds to the sums. A level's caption is read from the row under the cursor.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"
#include "host/payrollcalclib/health_plan_band.h"

namespace {

constexpr int kHolderLine = 8;
constexpr int kTitle = 9;
constexpr int kSeparator = 10;
constexpr int kTotalLine = 11;
constexpr int kDependantLine = 12;

constexpr int kPlanRecords = 1;
constexpr int kDefaultBreak = 1;
// Goes with the combinations of ChooseLevels, whose default branch is the twelfth. A new one needs
// this limit raised too, or ReadParameters turns it into the first.
constexpr int kLastBreak = 12;
constexpr char kAmount[] = "#,##0.00";
// Must stay equal to the literal that the third select of PlanRecordsSql writes to Lancamento:
// Price compares them to leave typed expenses at their own value.
constexpr char kVariable[] = "Variável";

// The workplace in force at the period's end, and the chosen plans, companies, units and employees.
constexpr char kWorkplace[] = R"(
join Empresa E on E.CodigoEmpresa = PS.CodigoEmpresa
join FuncContrato F on F.CodigoEmpresa = PS.CodigoEmpresa and F.CodigoFuncContr = PS.CodigoFuncContr
join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa
join OutraEmpresa OE on OE.CodigoOutEmp = PS.CodigoOutEmp
join FuncLocal FL on FL.CodigoEmpresa = PS.CodigoEmpresa and FL.CodigoFuncContr = PS.CodigoFuncContr
join Estab ES on ES.CodigoEmpresa = FL.CodigoEmpresa and ES.CodigoEstab = FL.CodigoEstab
join Organograma O
  on O.CodigoEmpresa = FL.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab and O.ClassifOrgan = FL.ClassifOrgan)";
// Keeps the latest transfer up to the last day, so that earlier workplaces do not repeat the
// lines. Someone whose first transfer comes after the period drops out, as max then gives null.
constexpr char kWorkplaceInForce[] = R"(
where FL.DataTransf = (select max(L.DataTransf) from FuncLocal L
  where L.CodigoEmpresa = FL.CodigoEmpresa and L.CodigoFuncContr = FL.CodigoFuncContr and L.DataTransf <= :DataFinal))";
constexpr char kCommonColumns[] = R"(E.NomeEmpresa, FP.NomeFunc, OE.NomeOutEmp || '-' || OE.InscrFederal as NomeOutEmp,
  O.ClassifOrgan, O.DescrOrgan, ES.CodigoEstab as Estab, ES.NomeEstab)";
// PS is FuncPlanoSaude in one query and CalculoFuncPlanoSaude in the other; the common alias lets
// both share these keys, the joins and Filter.
constexpr char kKeys[] = "PS.CodigoEmpresa, PS.CodigoFuncContr, PS.CodigoOutEmp";

// A level: its key and name columns.
struct Level {
  // The two fields show whatever row the cursor is on; only last_key remembers the group that is
  // open.
  TField key;
  TField name;
  std::optional<std::string> last_key;  // Of the last line added since the level's total; none before.
  double charge = 0;
  double benefit = 0;
  double net = 0;
};

// A beneficiary's totals of a competence.
struct BeneficiaryTotal {
  int contract = 0;
  int code = 0;  // The contract for a holder, the dependant's code for a dependant
  std::string name;
  char kind = 'T';
  double charge = 0;
  double benefit = 0;
  double net = 0;
};

// The totals of one competence, by beneficiary in the order of their first line. A beneficiary's net is floored at
// zero after every addition; the competence's own sums add the lines' floored nets.
class CompetenceTotals {
 public:
  enum Column { kCharge = 1, kBenefit = 2, kNet = 3 };

  // Contract codes repeat among dependants, so a dependant is known by its holder's contract too.
  void AdicionarValor(int contract, int code, int column, const std::string& name, char kind, double value) {
    // The company is not compared: it is the outermost level of every combination, and
    // GroupChanged clears these totals before a row of another company is added. The kind is
    // compared because codes can coincide: holder 12 is (12, 12, T) and that contract's dependant
    // 12 is (12, 12, D).
    bool matched = false;
    for (BeneficiaryTotal& total : totals) {
      if (total.contract == contract && total.code == code && total.kind == kind) {
        Add(total, column, value);
        matched = true;
      }
      total.net = std::max(total.net, 0.0);
    }
    if (!matched) {
      BeneficiaryTotal& added = totals.emplace_back(BeneficiaryTotal{contract, code, name, kind});
      Add(added, column, value);
      added.net = std::max(added.net, 0.0);
    }
  }

  // compet keeps its old value. PrintLine sets it again before it can be printed, since the
  // competence's line needs a charge above zero.
  void Clear() {
    totals.clear();
    charge = benefit = net = 0;
  }

  std::vector<BeneficiaryTotal> totals;
  double charge = 0;
  double benefit = 0;
  double net = 0;
  TDateTime compet;

 private:
  static void Add(BeneficiaryTotal& total, int column, double value) {
    switch (column) {
      case kCharge: total.charge += value; break;
      case kBenefit: total.benefit += value; break;
      case kNet: total.net += value; break;
      default: break;
    }
  }
};

// The pieces of an index, by code or by name.
struct OrderPieces {
  std::string company, operator_code, employee, dependant, establishment, unit;
};

// Each piece ends in a semicolon, so that pieces join into one index in whatever order a
// combination needs. By name, the company's piece still ends with its code, which keeps two
// companies of the same name from mixing their rows.
OrderPieces PiecesOf(bool by_code) {
  if (by_code) {
    return {"CodigoEmpresa;", "CodigoOutEmp;", "CodigoFuncContr;", "CodigoDepend;", "Estab;", "ClassifOrgan;"};
  }
  return {"NomeEmpresa;CodigoEmpresa;", "NomeOutEmp;CodigoOutEmp;", "NomeFunc;CodigoFuncContr;",
          "NomeDepend;CodigoOutEmp;",   "NomeEstab;Estab;",         "DescrOrgan;ClassifOrgan;"};
}

// Lists the health-plan charges of holders and dependants, grouped and totalled by the chosen levels.
class TrptHealthPlanCosts final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.22.0]"; }

  // Keeps the period field in step with the origin: 2 asks for a year, anything else, blank
  // included, for a month and year. The old entry is cleared because it was typed for the other
  // kind.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Name() != "pOrigem") return;
    TnFraControle* compet = Params().EdFindFieldControl("pCompet");
    TnFraControle* origin = Params().EdFindFieldControl("pOrigem");
    if (compet == nullptr || origin == nullptr) return;
    compet->Clear();
    const bool base_year = StrToIntDef(origin->GetAsString(), 0) == 2;
    compet->caption = base_year ? "Ano Base" : "Competência";
    compet->tipo_data = base_year ? TnTipoData::kAno : TnTipoData::kMesAno;
  }

  void ImprimirInterno() override {
    ReadParameters();
    OpenPeriod();
    // Built anew for each print, since the finders take the filters and the competence just read.
    // Price picks one of the two by whether the row has a dependant.
    holders_.emplace(TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade, companies_, operators_, contracts_, compet_,
                     TnOrigemLocalizacaoFaixaPlanoSaude::kTitular);
    dependants_.emplace(TnTipoBuscaPlanoSaudeFaixa::kPorTipoEIdade, companies_, operators_, contracts_, compet_,
                        TnOrigemLocalizacaoFaixaPlanoSaude::kDependente);
    rows_ = ExecutarSQL(source_ == kPlanRecords ? PlanRecordsSql() : ChargesSql(),
                        TParams{{"DataInicial", first_day_}, {"DataFinal", last_day_}});
    BindColumns();
    // Comes after BindColumns, whose fields it reads, and before Price, so the stored charges
    // decide and not the prices of the age bands.
    if (!print_zeros_) DropZeroPlans();
    ChooseLevels();
    for (Level& level : levels_) level = Level{level.key, level.name};
    for (rows_.First(); !rows_.Eof(); rows_.Next()) {
      // Pricing comes first because PrintLine adds the charge to the sums. GroupChanged must run
      // before PrintLine, which overwrites the keys and the month that it compares.
      Price();
      if (GroupChanged()) PrintGroupHeader();
      PrintLine();
    }
    // No later row closes the last group, so its totals are forced here, the competence before the
    // levels as between groups. With no rows, the outermost level still gets its total call, with
    // sums of zero.
    PrintCompetenceTotals(/*forced=*/true);
    PrintLevelTotals(0);
  }

 private:
  void ReadParameters() {
    companies_ = RepParam("pCodigoEmpresa");
    operators_ = RepParam("pOperadora");
    contracts_ = RepParam("pCodigoFuncContr");
    establishments_ = RepParam("pCodigoEstab");
    units_ = RepParam("pClassifOrgan");
    compet_ = StrToDateDef(RepParam("pCompet"), TDateTime());
    // A blank or unreadable origin means the plan records; a number other than 1 reads the
    // payroll's charges.
    source_ = StrToIntDef(RepParam("pOrigem"), kPlanRecords);
    // A combination that the screen does not offer is the first.
    break_ = StrToIntDef(RepParam("pQuebra"), kDefaultBreak);
    if (break_ < 1 || break_ > kLastBreak) break_ = kDefaultBreak;
    page_break_ = StrToIntDef(RepParam("pQuebraPagina"), 1);
    by_code_ = StrToIntDef(RepParam("pOrdenar"), 1) == 1;
    // Each digit is looked for on its own, so "1,3" asks for the totals of holders and of the
    // competence. ChooseLevels can still turn off the first two.
    const std::string totals = RepParam("pTotalizacao");
    per_holder_ = totals.find('1') != std::string::npos;
    per_dependant_ = totals.find('2') != std::string::npos;
    per_competence_ = totals.find('3') != std::string::npos;
    list_leavers_ = Trim(RepParam("pListarDemitidos")) == "1";
    // Only an explicit 0 drops the zero plans; a blank prints them.
    print_zeros_ = Param("pImprimirZerados").GetAsString() != "0";
  }

  void OpenPeriod() {
    // The start counts as a new page, so the first group header goes out without a blank line
    // above it, and level 0 makes it name all the levels.
    page_requested_ = true;
    current_level_ = 0;
    if (source_ == kPlanRecords) {
      first_day_ = StartOfTheMonth(compet_);
      last_day_ = EndOfTheMonth(compet_);
      SetValues("RCompet", " Competência " + FormatDateTime("mm/yyyy", first_day_));
    } else {
      first_day_ = StartOfTheYear(compet_);
      last_day_ = EndOfTheYear(compet_);
      SetValues("RCompet", " Ano base " + FormatDateTime("yyyy", first_day_));
    }
    SetValues("REmpresa", "");
  }

  // Goes after a where clause that is already there. Without leavers, a contract with a leaving
  // date is out, whatever the date; with them, one that ended on or after the first day stays, so
  // a leaver in mid-month is listed and one of the month before is not.
  std::string Filter() const {
    const std::string leavers =
        list_leavers_ ? "((F.DataDem is null) or (F.DataDem >= :DataInicial))" : "((F.DataDem is null))";
    return FilterInterval("PS.CodigoEmpresa", companies_) + FilterInterval("PS.CodigoOutEmp", operators_) +
           FilterInterval("PS.CodigoFuncContr", contracts_) +
           FilterInterval("O.ClassifOrgan", units_, ValueKind::Text) +
           FilterInterval("ES.CodigoEstab", establishments_) + " and " + leavers;
  }

  // The plans valid at the period's end: each holder's and dependant's fixed charge, unless a monthly charge was typed
  // for the month in its place, and the expenses typed for the month.
  std::string PlanRecordsSql() const {
    // The plan must cover the last day itself: one that starts on the 10th of the month counts,
    // one that ends on the 20th does not. A null DataFinal is a plan without an end.
    const std::string valid =
        std::string(kWorkplaceInForce) +
        " and PS.DataInicial <= :DataFinal and (PS.DataFinal >= :DataFinal or (PS.DataFinal is null and " +
        (list_leavers_ ? "((F.DataDem is null) or (F.DataDem >= :DataInicial))" : "((F.DataDem is null))") + "))" +
        Filter();
    // Leaves out a fixed charge when one of type 2 was typed in the period; the third select lists
    // the typed one, and both would count twice. The condition on CodigoDepend ties it to one
    // beneficiary, so a holder's typed charge leaves the dependants' fixed ones in place.
    const auto typed_charge = [](std::string_view dependant) {
      return std::string(
                 " and not exists (select 1 from FuncPlanoSaudeDespesa X where X.CodigoEmpresa = PS.CodigoEmpresa"
                 " and X.CodigoFuncContr = PS.CodigoFuncContr and X.CodigoOutEmp = PS.CodigoOutEmp"
                 " and X.DataInicial = PS.DataInicial and X.TipoDespesa = 2 and ") +
             std::string(dependant) + " and X.Data between :DataInicial and :DataFinal)";
    };
    // The three selects must keep the same columns in the same order: a union matches them by
    // position and takes the names from the first. Mes is 0 in all of them, so the month never
    // changes and the competence totals wait for a change of group.
    return std::string("select ") + kKeys + R"(, cast(null as integer) as CodigoDepend, PS.DataInicial, PS.DataFinal,
  PS.Valor, PS.Matricula, 2 as TipoDespesa, cast(null as date) as Data, PS.Descricao, 'Fixo' as Lancamento,
  cast(null as varchar(50)) as NomeDepend, PS.CodigoTipoPlanoSaude, PS.ValorBenfEmp, 0 as Mes,
  cast(null as integer) as Rescisao, )" +
           kCommonColumns + "\nfrom FuncPlanoSaude PS" + kWorkplace + valid + typed_charge("X.CodigoDepend is null") +
           "\nunion all\nselect " + kKeys + R"(, PSD.CodigoDepend, PS.DataInicial, PS.DataFinal, PSD.Valor,
  PSD.Matricula, 2, cast(null as date), PSD.Descricao, 'Fixo', D.NomeDepend, PSD.CodigoTipoPlanoSaude,
  PSD.ValorBenfEmp, 0, null, )" +
           kCommonColumns +
           "\nfrom FuncPlanoSaude PS\n"
           "join FuncPlanoSaudeDepend PSD on PSD.CodigoEmpresa = PS.CodigoEmpresa"
           " and PSD.CodigoFuncContr = PS.CodigoFuncContr and PSD.CodigoOutEmp = PS.CodigoOutEmp"
           " and PSD.DataInicial = PS.DataInicial\n"
           "left join Dependente D on D.CodigoEmpresa = PS.CodigoEmpresa and D.CodigoFuncContr = PS.CodigoFuncContr"
           " and D.CodigoDepend = PSD.CodigoDepend" +
           kWorkplace + valid + typed_charge("X.CodigoDepend = PSD.CodigoDepend") + "\nunion all\nselect " + kKeys +
           R"(, PSD.CodigoDepend, PS.DataInicial, PS.DataFinal, PSD.Valor, PS.Matricula,
  PSD.TipoDespesa, PSD.Data, PSD.Descricao, 'Variável', D.NomeDepend, PS.CodigoTipoPlanoSaude, PSD.ValorBenfEmp, 0,
  null, )" +
           kCommonColumns +
           "\nfrom FuncPlanoSaude PS\n"
           "join FuncPlanoSaudeDespesa PSD on PSD.CodigoEmpresa = PS.CodigoEmpresa"
           " and PSD.CodigoFuncContr = PS.CodigoFuncContr and PSD.CodigoOutEmp = PS.CodigoOutEmp"
           " and PSD.DataInicial = PS.DataInicial\n"
           "left join Dependente D on D.CodigoEmpresa = PS.CodigoEmpresa and D.CodigoFuncContr = PS.CodigoFuncContr"
           " and D.CodigoDepend = PSD.CodigoDepend" +
           kWorkplace + valid + " and PSD.Data between :DataInicial and :DataFinal";
  }

  // What the payroll charged, paid within the base year.
  std::string ChargesSql() const {
    // Names its columns as PlanRecordsSql does, so that binding and printing serve both.
    // Lancamento is null, which sends EntryText to Rescisao and DataInicial. Mes is the month of
    // payment, 3 for March, and its change closes a competence.
    return std::string("select ") + kKeys + R"(, PS.CodigoDepend, PS.DataInicial, cast(null as date) as DataFinal,
  PS.Valor, cast(null as varchar(30)) as Matricula, PS.TipoDespesa, PS.DataPgto as Data,
  cast(null as varchar(50)) as Descricao, cast(null as varchar(10)) as Lancamento, D.NomeDepend,
  cast(null as integer) as CodigoTipoPlanoSaude, PS.ValorBenfEmp, cast(strftime('%m', PS.DataPgto) as integer) as Mes,
  PS.Complementar as Rescisao, )" +
           kCommonColumns +
           "\nfrom CalculoFuncPlanoSaude PS\n"
           "left join Dependente D on D.CodigoEmpresa = PS.CodigoEmpresa and D.CodigoFuncContr = PS.CodigoFuncContr"
           " and D.CodigoDepend = PS.CodigoDepend" +
           kWorkplace + kWorkplaceInForce + " and PS.DataPgto between :DataInicial and :DataFinal" + Filter();
  }

  // Runs after the query, as the fields come from the rows just read. LevelText uses the labels
  // and formats set here: company 1 shows as "Empresa 001 - " and its name.
  void BindColumns() {
    company_ = rows_["CodigoEmpresa"];
    operator_ = rows_["CodigoOutEmp"];
    contract_ = rows_["CodigoFuncContr"];
    dependant_ = rows_["CodigoDepend"];
    charge_ = rows_["Valor"];
    benefit_ = rows_["ValorBenfEmp"];
    month_ = rows_["Mes"];
    entry_ = rows_["Lancamento"];
    plan_kind_ = rows_["CodigoTipoPlanoSaude"];
    company_.SetDisplayLabel("Empresa");
    operator_.SetDisplayLabel("Operadora");
    contract_.SetDisplayLabel("Funcionário");
    dependant_.SetDisplayLabel("Dependente");
    rows_["Estab"].SetDisplayLabel("Filial");
    rows_["ClassifOrgan"].SetDisplayLabel("Organograma");
    company_.SetDisplayFormat("000");
    operator_.SetDisplayFormat("000");
    contract_.SetDisplayFormat("0000");
    dependant_.SetDisplayFormat("00");
    month_.SetDisplayFormat("00");
  }

  // Drops every line of a plan (company, contract, operator) whose stored charges add up to nothing.
  void DropZeroPlans() {
    std::map<std::tuple<int, int, int>, double> sums;
    const auto plan = [this] { return std::tuple{company_.AsInteger(), contract_.AsInteger(), operator_.AsInteger()}; };
    // All rows are summed before any is deleted, since a plan's lines need not stand together.
    // Opposite amounts cancel: lines of 50 and -50 remove the plan, while a zero line stays if the
    // plan's other lines leave a sum. ValorBenfEmp is not looked at.
    for (rows_.First(); !rows_.Eof(); rows_.Next()) sums[plan()] += charge_.AsFloat();
    for (rows_.First(); !rows_.Eof();) {
      // Rounded, so that the tiny remainder of adding binary fractions still counts as zero.
      if (RoundValor(sums[plan()]) == 0) {
        // Delete leaves the cursor on the row that followed; a Next here would skip that row.
        rows_.Delete();
      } else {
        rows_.Next();
      }
    }
  }

  // The levels of the combination, outermost first, and the order of the lines.
  void ChooseLevels() {
    // Every index begins with the columns of its levels, in the same order. GroupChanged compares
    // neighbouring rows only, so rows of a group that did not stand together would be totalled in
    // parts. A change to levels_ needs the same change in both of its indexes.
    const OrderPieces p = PiecesOf(by_code_);
    const bool records = source_ == kPlanRecords;
    const Level company{company_, rows_["NomeEmpresa"]};
    const Level employee{contract_, rows_["NomeFunc"]};
    const Level operator_level{operator_, rows_["NomeOutEmp"]};
    const Level unit{rows_["ClassifOrgan"], rows_["DescrOrgan"]};
    const Level establishment{rows_["Estab"], rows_["NomeEstab"]};
    std::string index;
    switch (break_) {
      case 1:
        levels_ = {company};
        // For payroll charges the month comes before operator and employee, so a competence total
        // covers the whole company's month. Plan records need no month, as theirs is 0.
        index = records ? p.company + p.operator_code + p.employee + p.dependant + "Data"
                        : p.company + "Mes;" + p.operator_code + p.employee + "Data;" + p.dependant;
        break;
      case 2:
        levels_ = {company, employee};
        // Here the month follows the employee, so a competence total covers one employee's month.
        index = records ? p.company + p.employee + p.dependant + "Data"
                        : p.company + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 3:
        levels_ = {company, employee, operator_level};
        index = records ? p.company + p.employee + p.operator_code + p.dependant + "Data"
                        : p.company + p.employee + p.operator_code + "Mes;Data;" + p.dependant;
        break;
      case 4:
        levels_ = {company, operator_level};
        index = records ? p.company + p.operator_code + p.employee + p.dependant + "Data"
                        : p.company + p.operator_code + "Mes;" + p.employee + "Data;" + p.dependant;
        break;
      case 5:
        levels_ = {company, operator_level, employee};
        index = records ? p.company + p.operator_code + p.employee + p.dependant + "Data"
                        : p.company + p.operator_code + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 6:
        levels_ = {company, operator_level, unit};
        index = records ? p.company + p.operator_code + p.unit + p.dependant + "Data"
                        : p.company + p.operator_code + p.unit + "Mes;Data;" + p.dependant;
        break;
      case 7:
        levels_ = {company, operator_level, unit, employee};
        index = records ? p.company + p.operator_code + p.unit + p.employee + p.dependant + "Data"
                        : p.company + p.operator_code + p.unit + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 8:
        levels_ = {company, establishment};
        index = records ? p.company + p.establishment + p.employee + p.dependant + "Data"
                        : p.company + p.establishment + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 9:
        levels_ = {company, establishment, employee};
        index = records ? p.company + p.establishment + p.employee + p.dependant + "Data"
                        : p.company + p.establishment + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 10:
        levels_ = {company, establishment, operator_level};
        index = records ? p.company + p.establishment + p.operator_code + p.employee + p.dependant + "Data"
                        : p.company + p.establishment + p.operator_code + p.employee + "Mes;Data;" + p.dependant;
        break;
      case 11:
        levels_ = {company, establishment, unit};
        index = records ? p.company + p.establishment + p.unit + p.employee + p.dependant
                        : p.company + p.establishment + p.unit + p.employee + "Mes;Data;" + p.dependant;
        break;
      // Combination 12, the only one to get here, since ReadParameters turns a number outside 1 to
      // 12 into 1.
      default:
        levels_ = {company, establishment, unit, operator_level};
        index = records
                    ? p.company + p.establishment + p.unit + p.operator_code + p.employee + p.dependant + "Data"
                    : p.company + p.establishment + p.unit + p.operator_code + p.employee + "Mes;Data;" + p.dependant;
        break;
    }
    rows_.SetIndexFieldNames(index);
    // Overrides what pTotalizacao asked for, so it must stay after ReadParameters. The competence
    // totals remain as chosen.
    if (break_ == 1 || break_ == 4) per_holder_ = per_dependant_ = false;
    // GroupChanged starts a page when the level that changed has this column as its key. A column
    // that is no level of the combination, such as the employee in combination 1, starts none, nor
    // does a value outside 1 to 5.
    switch (page_break_) {
      case 1: page_field_ = company_; break;
      case 2: page_field_ = operator_; break;
      case 3: page_field_ = contract_; break;
      case 4: page_field_ = rows_["Estab"]; break;
      case 5: page_field_ = rows_["ClassifOrgan"]; break;
      default: page_field_ = TField(); break;
    }
  }

  // A fixed charge of a plan whose kind has age bands takes its band's price; one without a band keeps its own.
  void Price() {
    // Payroll charges keep their value, and so do plans whose kind is null, which AsInteger reads
    // as 0.
    if (source_ != kPlanRecords || plan_kind_.AsInteger() <= 0) return;
    const bool variable = entry_.AsString() == kVariable;
    TnPyxOPlanoSaudeFaixa& finder = dependant_.IsNull() ? *holders_ : *dependants_;
    if (!dependant_.IsNull() && variable) return;
    finder.SetOrigem(dependant_.IsNull() ? TnOrigemLocalizacaoFaixaPlanoSaude::kTitular
                                         : TnOrigemLocalizacaoFaixaPlanoSaude::kDependente);
    finder.SetCodigoEmpresa(company_.AsInteger());
    finder.SetCodigoFuncContr(contract_.AsInteger());
    finder.SetCodigoDepend(dependant_.AsInteger());
    finder.SetCodigoOutEmp(operator_.AsInteger());
    finder.SetCodigoTipoPlanoSaude(plan_kind_.AsInteger());
    finder.LocalizarFaixaPlanoSaude();
    if (variable || !finder.Encontrou()) return;
    // Valor is in none of the indexes, so posting does not move the row and the walk goes on from
    // the same place. PrintLine then reads the new price through charge_.
    rows_.Edit();
    charge_.SetValue(dependant_.IsNull() ? finder.ValorTitular() : finder.ValorDependente());
    rows_.Post();
  }

  // Whether the row starts a group, after printing the totals of the groups that it closes.
  bool GroupChanged() {
    // True only for the first row, when there is nothing to close. From then on PrintLine has
    // filled last_key at every level, so the comparison below has a value to read.
    if (!levels_[0].last_key) return true;
    page_requested_ = false;
    // Closes the competence when only the month changed, without a new header. If a level changed
    // as well, the forced call below finds the totals already cleared and prints nothing twice.
    PrintCompetenceTotals(/*forced=*/false);
    // Goes from the outside in: the first level that differs closes itself and all those inside
    // it. In combination 5, an employee who continues under another operator therefore starts a
    // new group.
    for (int i = 0; i < static_cast<int>(levels_.size()); ++i) {
      if (*levels_[i].last_key == levels_[i].key.AsString()) continue;
      PrintCompetenceTotals(/*forced=*/true);
      PrintLevelTotals(i);
      if (!page_requested_ && page_field_ && levels_[i].key.SameField(page_field_)) RequestPage();
      return true;
    }
    return false;
  }

  void RequestPage() {
    page_requested_ = true;
    SetCSLIsPageEnd(true);
  }

  void PrintGroupHeader() {
    SetValues("REmpresa", company_.DisplayText() + " - " + rows_["NomeEmpresa"].AsString());
    SetValues("ROrigem", source_ == kPlanRecords ? "Lançamentos" : "Dados DIRF");
    // On a page already in use, an empty title line parts the group from the one before it.
    if (!page_requested_) {
      SetValues("RTitulo", "");
      if (!EngineCanPrintSection(kTitle)) RequestPage();
      RepPrintSection(kTitle);
    }
    PrintLevelHeaders();
    // The innermost level is now open: the next totals begin there, and a page started by
    // PrintLine repeats only that level's header.
    current_level_ = static_cast<int>(levels_.size()) - 1;
    PrintSeparator();
  }

  // Left out when it does not fit, so that a separator never starts a page.
  void PrintSeparator() const {
    if (EngineCanPrintSection(kSeparator)) RepPrintSection(kSeparator);
  }

  static std::string LevelText(const Level& level) {
    return level.key.DisplayLabel() + " " + level.key.DisplayText() + " - " + level.name.AsString();
  }

  void PrintLevelHeaders() {
    const int count = static_cast<int>(levels_.size());
    // Asks for room for all the titles at once, so that they stay on one page. With three levels
    // and a change in the second, that is two lines.
    if (!EngineCanPrintSection({{kTitle, count - current_level_}})) RequestPage();
    for (int level = current_level_; level < count; ++level) {
      SetValues("RTitulo", std::string(2 * level, ' ') + LevelText(levels_[level]));
      RepPrintSection(kTitle);
    }
  }

  // The totals of the open levels from the innermost down to `outermost`, as the closing group's last line shows them.
  void PrintLevelTotals(int outermost) {
    PrintSeparator();
    // The cursor is already on the first row of the new group, but the captions must name the
    // closing one, so it steps back and returns after the totals. A row before it exists, since
    // GroupChanged closes nothing on the first. At the end the cursor has not left the last row.
    const bool moved = !rows_.Eof();
    if (moved) rows_.Prior();
    // With three levels and a change in the second, the third's total prints, then the second's,
    // and the first stays open. Each closed level starts again with no sums and no last key.
    for (int level = current_level_; level >= outermost; --level) {
      if (level == 0 && current_level_ > outermost) PrintSeparator();
      Level& closing = levels_[level];
      PrintTotal("Total " + LevelText(closing), closing.charge, closing.benefit, closing.net);
      closing = Level{closing.key, closing.name};
    }
    if (moved) rows_.Next();
    // PrintLevelHeaders starts from here, so it names again only the levels just closed.
    current_level_ = outermost;
    last_beneficiary_.clear();
  }

  // Unforced, it acts only when the month differs from that of the last line. Clearing the
  // beneficiary at the end makes the next line show its name again.
  void PrintCompetenceTotals(bool forced) {
    if (!forced && month_.AsInteger() == last_month_) return;
    for (const BeneficiaryTotal& total : competence_.totals) {
      PrintTotal(std::string(total.kind == 'T' ? "Total Titular " : "Total Dependente ") + IntToStr(total.code) +
                     " - " + total.name,
                 total.charge, total.benefit, total.net);
    }
    // A competence whose charges add up to zero or less gets no line, even if it has a benefit.
    if (per_competence_ && competence_.charge > 0) {
      PrintTotal("Total Competência " + FormatDateTime("mm/yyyy", competence_.compet), competence_.charge,
                 competence_.benefit, competence_.net);
    }
    competence_.Clear();
    last_beneficiary_.clear();
  }

  void PrintTotal(const std::string& caption, double charge, double benefit, double net) const {
    SetValues("RTitulo", caption);
    SetValues("RValor", FormatFloat(kAmount, charge));
    SetValues("RValorEmp", FormatFloat(kAmount, benefit));
    SetValues("RValorLiq", FormatFloat(kAmount, net));
    // Ends the page without setting page_requested_, so a group header that follows still prints
    // its empty line unless the group itself asked for a page.
    if (!EngineCanPrintSection({{kTotalLine, 1}})) SetCSLIsPageEnd(true);
    RepPrintSection(kTotalLine);
  }

  void PrintLine() {
    const double charge = charge_.AsFloat();
    const double benefit = benefit_.AsFloat();
    // Floored line by line: a charge of 80 with a benefit of 100 gives 20, then 100 with 60 gives
    // 0, so a level shows 20. A beneficiary's total adds the plain differences, 20 and then -40,
    // and ends at 0.
    const double net = std::max(benefit - charge, 0.0);
    for (Level& level : levels_) {
      level.charge += charge;
      level.benefit += benefit;
      level.net += net;
      level.last_key = level.key.AsString();
    }
    last_month_ = month_.AsInteger();
    const bool holder = dependant_.IsNull();
    const int contract = contract_.AsInteger();
    if (holder && per_holder_) AddBeneficiary(contract, contract, rows_["NomeFunc"].AsString(), 'T', charge, benefit);
    if (!holder && per_dependant_) {
      AddBeneficiary(contract, dependant_.AsInteger(), rows_["NomeDepend"].AsString(), 'D', charge, benefit);
    }
    competence_.charge += charge;
    competence_.benefit += benefit;
    competence_.net += net;
    // For payroll charges this is the line's payment date. The totals are cleared when the month
    // changes, so the last line's date shows the right month for all of them.
    competence_.compet = source_ == kPlanRecords ? compet_ : rows_["Data"].AsDateTime();

    SetValues("RLancamento", EntryText());
    SetValues("RTD", holder ? "T" : "D");
    SetValues("RCodigoDepend", holder ? contract_.AsString() : dependant_.AsString());
    SetValues("RNomeDepend", holder ? rows_["NomeFunc"].AsString() : rows_["NomeDepend"].AsString());
    // The same beneficiary as the line before is not named again; a dependant is known by the holder's contract too.
    const std::string mark =
        holder ? "T" + contract_.AsString() : "D" + contract_.AsString() + "-" + dependant_.AsString();
    if (mark == last_beneficiary_) {
      SetValues("RCodigoDepend", "");
      SetValues("RNomeDepend", "");
    } else {
      last_beneficiary_ = mark;
    }
    SetValues("RData", rows_["Data"].AsString());
    SetValues("RValor", FormatFloat(kAmount, charge));
    SetValues("RMatricula", rows_["Matricula"].AsString());
    SetValues("RDescricao", rows_["Descricao"].AsString());
    SetValues("RTipoDespesa", PegarDescricaoTipoDespesa(rows_["TipoDespesa"].AsInteger()));
    SetValues("RValorEmp", FormatFloat(kAmount, benefit));
    SetValues("RValorLiq", FormatFloat(kAmount, net));
    const int section = holder ? kHolderLine : kDependantLine;
    // The group continues on the new page under its innermost header. PrintLevelHeaders writes
    // only RTitulo, so the values set above are still there for the line.
    if (!EngineCanPrintSection(section)) {
      RequestPage();
      PrintLevelHeaders();
    }
    RepPrintSection(section);
  }

  void AddBeneficiary(int contract, int code, const std::string& name, char kind, double charge, double benefit) {
    // The first call creates the beneficiary's entry if it is new, and the other two find it by
    // the same contract, code and kind.
    competence_.AdicionarValor(contract, code, CompetenceTotals::kCharge, name, kind, charge);
    competence_.AdicionarValor(contract, code, CompetenceTotals::kBenefit, name, kind, benefit);
    competence_.AdicionarValor(contract, code, CompetenceTotals::kNet, name, kind, benefit - charge);
  }

  std::string EntryText() const {
    // Plan records always carry their text. For payroll charges the order of the tests matters: a
    // filled Rescisao wins whatever DataInicial holds, and only then does a missing DataInicial
    // tell "Cálculo" from "Férias".
    if (!entry_.IsNull()) return entry_.AsString();
    if (!rows_["Rescisao"].IsNull()) return "Rescisão";
    if (rows_["DataInicial"].IsNull()) return "Cálculo";
    return "Férias";
  }

  std::string companies_, operators_, contracts_, establishments_, units_;
  TDateTime compet_, first_day_, last_day_;
  int source_ = kPlanRecords;
  int break_ = kDefaultBreak;
  int page_break_ = 1;
  bool by_code_ = true;
  bool per_holder_ = false;
  bool per_dependant_ = false;
  bool per_competence_ = false;
  bool list_leavers_ = false;
  bool print_zeros_ = true;

  std::optional<TnPyxOPlanoSaudeFaixa> holders_;
  std::optional<TnPyxOPlanoSaudeFaixa> dependants_;
  TDataSet rows_;
  TField company_, operator_, contract_, dependant_, charge_, benefit_, month_, entry_, plan_kind_, page_field_;
  std::vector<Level> levels_;
  // Between PrintLevelTotals and the next header, the outermost level to name again; otherwise the
  // innermost open one.
  int current_level_ = 0;
  bool page_requested_ = true;
  CompetenceTotals competence_;
  int last_month_ = 0;
  std::string last_beneficiary_;
};

}  // namespace

REGISTER_REPORT(TrptHealthPlanCosts)
