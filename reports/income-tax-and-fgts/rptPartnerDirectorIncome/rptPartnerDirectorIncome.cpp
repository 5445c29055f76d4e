/*
 * Merges the main query's rows into one per person, keeps the persons active in the base year and
 * prints a line of income boxes for each, under a heading per company. A check of names runs first
 * and throws before anything is printed. The first and last day of the year are members that serve
 * the filter of persons and then the queries of amounts, so they must be set before printing
 * starts. For each person the boxes start at zero, the payroll and two queries of other income add
 * to them, and the totals go to the report.
 */
#include "host/host.h"

namespace {

constexpr int kPersonStatement = 8;
constexpr int kCompanyHeader = 9;

// ORIGEM of a main row: a partner's row holds the partner code in CodigoFuncContr.
constexpr int kPartnerRow = 2;
// Chooses the label of a person in the warning about CPFs of zero; any other ORIGEM is labelled as
// a partner there.
constexpr int kEmployeeRow = 1;
// TipoPessoa of a person: 1 a natural person, whose payroll counts.
constexpr int kNaturalPerson = 1;

constexpr char kAmountPattern[] = "###,##0.00";

// Places of the payroll's events in the yearly withholding return (Evento.LocalInformeDirf).
constexpr int kPlaceTaxable = 1;
constexpr int kPlaceSocialSecurity = 2;
constexpr int kPlaceAlimony = 4;
constexpr int kPlaceIncomeTax = 5;
constexpr int kPlaceProfits = 9;
constexpr int kPlaceThirteenth = 13;
constexpr int kPlaceThirteenthIncomeTax = 14;
// Subtracted from the 13th salary, unlike the other places, which are added to their boxes.
constexpr int kPlaceTakenFromThirteenth = 17;
// Six places that end in one sum, the exempt box.
constexpr std::array kPlacesExempt = {6, 7, 8, 10, 11, 12};

// Boxes of an entry of other income (InformeRendimentoOutRend.CampoInforme).
constexpr int kBoxTaxable = 1;
// These numbers are not the payroll's places: profits are box 2 here and place 9 there, and 4 is
// income taxed at source here but alimony there.
constexpr int kBoxProfits = 2;
constexpr int kBoxExempt = 3;
// Both go into one sum, each entry with its tax already taken off.
constexpr std::array kBoxesTaxedAtSource = {4, 6};

// The employees of the contract types 04 and 08 whose CPF is a partner's of the same company under another name.
constexpr char kNameCheck[] = R"(
select distinct f.CodigoEmpresa, p.NomeEmpresa, f.CPFFUNC, f.NOMEFUNC, s.NOMESOCIO
from Funcionario f
join Socio s on s.CodigoEmpresa = f.CodigoEmpresa and s.InscrFederal = f.CpfFunc
join TipoContrato t on f.CodigoTipoContr = t.CodigoTipoContr
join Empresa p on p.CodigoEmpresa = f.CodigoEmpresa
join ESTAB e on e.CodigoEmpresa = f.CodigoEmpresa
where e.CodigoEstab = 1 %s
  and not upper(f.NomeFunc) = Upper(s.NomeSocio)
  and (t.TIPOCONTR = '04'
    or t.TIPOCONTR = '08'))";

// What the payroll paid in the year to every contract of one CPF in a company, by its place in the return. The joins
// start from the person, whom the CPF finds.
constexpr char kPayroll[] = R"(
select fpc.DataPgtoFolha as DataPgto, e.LocalInformeDirf,
  cast(sum(ce.ValorEvento * e.FormaInformeDirf) as NUMERIC(18,2)) as Valor
from FuncPessoa p
cross join FuncContrato f on f.CodigoFuncPessoa = p.CodigoFuncPessoa
cross join FuncPerCalculo fpc on fpc.CodigoEmpresa = f.CodigoEmpresa and fpc.CodigoFuncContr = f.CodigoFuncContr
cross join CalculoEvento ce on ce.CodigoEmpresa = fpc.CodigoEmpresa and ce.CodigoPerCalculo = fpc.CodigoPerCalculo
  and ce.CodigoFuncContr = fpc.CodigoFuncContr
cross join Evento e on e.CodigoEvento = ce.CodigoEvento
cross join PeriodoCalculo pc on pc.CodigoEmpresa = fpc.CodigoEmpresa and pc.CodigoPerCalculo = fpc.CodigoPerCalculo
where f.CodigoEmpresa = :pCodigoEmpresa
  and fpc.DataPgtoFolha between :pCompetIni and :pCompetFin
  and p.CPFFUNC = :pCPF
  and e.OrigemDadoDirf = 1
  and e.LocalInformeDirf <> 0
  and e.FormaInformeDirf <> 0
  and PC.DataFinalFolha >= FPC.DataLocal
group by fpc.DataPgtoFolha, e.LocalInformeDirf)";

// Other income paid in the year to the person as an employee, and as a partner, by its box. Each starts from the
// person.
constexpr char kOtherIncomeAsEmployee[] = R"(
select I.CAMPOINFORME, cast(sum(I.VALORRENDIMENTO) as NUMERIC(18,2)) as VALORRENDIMENTO,
  cast(sum(I.VALORIRRF) as NUMERIC(18,2)) as VALORIRRF
from FUNCIONARIO F
cross join INFORMERENDIMENTOOUTREND I on F.CODIGOEMPRESA = I.CODIGOEMPRESA and F.CodigoFuncContr = I.CodigoFuncContr
where I.CODIGOEMPRESA = :PCODIGOEMPRESA
  and I.DATAPGTO BETWEEN :PCOMPETINI AND :PCOMPETFIN
  and F.CPFFUNC = :pCPF
group by I.CAMPOINFORME)";
// Must return the same three columns in the same order as the query for employees, since
// AddOtherIncome reads both by position. It finds the person by INSCRFEDERAL, so entries under
// several partner codes of that inscription in the company are added together.
constexpr char kOtherIncomeAsPartner[] = R"(
select I.CAMPOINFORME, cast(sum(I.VALORRENDIMENTO) as NUMERIC(18,2)) as VALORRENDIMENTO,
  cast(sum(I.VALORIRRF) as NUMERIC(18,2)) as VALORIRRF
from SOCIO S
cross join INFORMERENDIMENTOOUTREND I on S.CODIGOEMPRESA = I.CODIGOEMPRESA and S.CODIGOSOCIO = I.CODIGOSOCIO
where I.CODIGOEMPRESA = :PCODIGOEMPRESA
  and I.DATAPGTO BETWEEN :PCOMPETINI AND :PCOMPETFIN
  and S.INSCRFEDERAL = :pCPF
group by I.CAMPOINFORME)";

// A person's boxes of the year. The 13th salary, taxed at source, stands apart from the other income taxed there, with
// its own tax; the deductions from the taxable income stand in a box of their own.
struct Boxes {
  // Payroll place 1 and entries of box 1, before tax.
  double taxable = 0;
  double exempt = 0;
  // Entries of boxes 4 and 6, less their tax; the payroll adds nothing here.
  double taxed_at_source = 0;
  double profits = 0;
  // Payroll place 5 and the tax of box 1 entries. The tax of the other boxes is not counted in it.
  double income_tax = 0;
  // This and the alimony come from the payroll alone, so they stay at zero for a person who is not
  // a natural one.
  double social_security = 0;
  double alimony = 0;
  // Payroll place 13 less place 17.
  double thirteenth = 0;
  double thirteenth_income_tax = 0;
};

bool IsOneOf(int value, std::span<const int> set) { return std::ranges::find(set, value) != set.end(); }

// The companies of the name check: those chosen, and those of the processing group.
std::string CompanyCondition(const std::string& companies, int group) {
  // Either source may be missing: no companies and no group leave the condition empty, and the
  // check then covers all companies.
  std::string condition;
  if (!companies.empty())
    condition = FilterInterval("F.CodigoEmpresa", companies, ValueKind::Number, Conjunction::None);
  if (group > 0) {
    const std::string literal = ValorParaSQL(group);
    // With both sources the two tests are joined by "or" inside parentheses. The query goes on
    // with further "and" conditions, and without the parentheses a chosen company would escape
    // them.
    condition =
        condition.empty()
            ? " F.CodigoEmpresa in (Select GE.CodigoEmpresaProc from GrupoEmpresa GE where GE.CODIGOGRUPOPROC =  " +
                  literal + ")\n"
            : " ( " + condition +
                  " or F.CodigoEmpresa in (Select GE.CodigoEmpresaProc from GrupoEmpresa GE where "
                  "GE.CODIGOGRUPOPROC =  " +
                  literal + " )) \n";
  }
  // The leading "and" is added here because the text is placed straight after the query's first
  // condition; an empty text leaves that query valid.
  return condition.empty() ? condition : " and " + condition;
}

// The yearly income of the partners and directors: one line per person, a person being one CPF in one company.
class TrptPartnerDirectorIncome final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.22.0]"; }

  // Copies the text of the editor of oStep_1 into oFuncSocio whenever that parameter changes. A
  // change that comes without an editor, or to another parameter, does nothing.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("oStep_1") && item.Editor()) SetValues("oFuncSocio", item.Editor()->GetAsString());
  }

  void ImprimirInterno() override {
    const int year = StrToIntDef(RepParam("pAnoBase"), 0);
    // Comes first because it throws when names differ, and then no section has been printed.
    VerificarNomeSocio();
    TDataSet persons = MontarPessoas();
    // Brings names to lower case without accents. PrintPerson passes them through Capitalize for
    // the line itself, while the warning about CPFs shows them as they are stored here.
    for (auto& person : persons.Rows()) {
      person.Edit();
      person["NomeFunc"].SetValue(LowerCase(LimparAcentuacao(person["NomeFunc"].AsString())));
      person.Post();
    }
    // Both days are read again by StatementValues for the amounts, so the persons and their income
    // are taken from the same year.
    first_day_ = EncodeDate(year, 1, 1);
    last_day_ = EncodeDate(year, 12, 31);
    // Applied after the merge, when DATADEM already covers both rows of a person: someone
    // dismissed as an employee years ago but still a partner has a null there and stays. For the
    // year 2023, a DATADEM of 31 December 2022 drops the person and one of 1 January 2023 keeps
    // them.
    persons.SetFilter(" DATAINICIOATIV <= " + ValorParaFiltro(last_day_, ValueKind::Date) + " and " +
                      "DATAENCERATIV >= " + ValorParaFiltro(first_day_, ValueKind::Date) + " and " +
                      "(( DATADEM >= " + ValorParaFiltro(first_day_, ValueKind::Date) + " ) or (DATADEM IS NULL))");
    persons.SetFiltered(true);
    if (persons.IsEmpty()) return;
    SetValues("pTipoInscr", "");
    SetValues("pInscrFed", "");
    PrintPersons(persons);
  }

 private:
  // Stops the print when an employee of the contract types 04 or 08 has a partner's CPF under another name.
  void VerificarNomeSocio() const {
    const std::string condition =
        CompanyCondition(RepParam("pCodigoEmpresa"), StrToIntDef(RepParam("pCodigoGrupoProc"), 0));
    TDataSet differences = ExecutarSQL(Format(kNameCheck, condition));
    if (differences.IsEmpty()) return;
    std::vector<std::string> lines{"Existe diferença entre o Nome do Funcionário em relação ao Nome do Sócio"};
    Variant previous_company;
    for (auto& row : differences.Rows()) {
      lines.emplace_back();
      // The first row has no company before it to compare with, hence the test of its number.
      // After that, a company is named again when it differs from the row just before.
      if (row.RecNo() == 1 || row["CodigoEmpresa"].Value() != previous_company) {
        lines.push_back("Empresa: " + row["CodigoEmpresa"].AsString() + " " + row["NomeEmpresa"].AsString());
      }
      previous_company = row["CodigoEmpresa"].Value();
      lines.push_back("  CPF: " + row["CPFFUNC"].AsString());
      lines.push_back("    Nome Func.:" + row["NOMEFUNC"].AsString());
      lines.push_back("    Nome Sócio:" + row["NOMESOCIO"].AsString());
    }
    std::string message;
    for (const std::string& line : lines) message += line + "\n";
    // Carries all the differences in one message, so the user sees the whole list at once.
    throw Exception(message);
  }

  // One row per person: adjacent rows of one company and CPF are one person, whose partner code is kept beside the
  // contract code.
  TDataSet MontarPessoas() const {
    TDataSet& main = DataSet();
    std::vector<TFieldDef> columns = main.FieldDefs();
    // An extra column beside the main query's own, because a person who is both has two codes and
    // CodigoFuncContr holds one.
    columns.push_back({"CODIGOSOCIO", FieldType::Integer});
    TDataSet persons;
    persons.SetIndexFieldNames("CPFFUNC");
    persons.CreateDataSet(columns);
    Variant company;
    Variant cpf;
    TBookmark last;
    for (; !main.Eof(); main.Next()) {
      const bool partner = main["ORIGEM"].AsInteger() == kPartnerRow;
      // The remembered company and CPF are still empty at the first row, so the record count keeps
      // it from being matched with them. The comparison reaches back one row, so the rows of a
      // person must be adjacent in the main query.
      const bool same_person =
          persons.RecordCount() > 0 && main["CodigoEmpresa"].Value() == company && main["CPFFunc"].Value() == cpf;
      company = main["CodigoEmpresa"].Value();
      cpf = main["CPFFunc"].Value();
      // The first row of a person supplies all the columns. If it is a partner's, its code stands
      // in CodigoFuncContr as well as in CODIGOSOCIO, until an employee's row replaces the former.
      if (!same_person) {
        persons.Append();
        for (const TFieldDef& column : main.FieldDefs()) persons[column.name].SetValue(main[column.name].Value());
        if (partner) persons["CODIGOSOCIO"].SetValue(main["CodigoFuncContr"].Value());
        persons.Post();
        // The table is sorted by CPF while it grows, so the row just added need not be its last;
        // the bookmark leads back to it.
        last = persons.GetBookmark();
        continue;
      }
      persons.GotoBookmark(last);
      persons.Edit();
      // The outcome is the same whichever row comes first: partner 12 and employee 340 give a
      // CodigoFuncContr of 340, a CODIGOSOCIO of 12 and the employee's ORIGEM. Of two employee
      // rows, the later one's code stays.
      if (partner) {
        persons["CODIGOSOCIO"].SetValue(main["CodigoFuncContr"].Value());
      } else {
        persons["CodigoFuncContr"].SetValue(main["CodigoFuncContr"].Value());
        persons["ORIGEM"].SetValue(main["ORIGEM"].Value());
      }
      persons["DATADEM"].SetValue(LaterEnd(persons["DATADEM"], main["DATADEM"]));
      persons.Post();
    }
    // From here the persons follow the main query's own order; the order by CPF served just the
    // building.
    persons.SetIndexFieldNames(main.IndexFieldNames());
    return persons;
  }

  // A person is still there while either of their rows has no end.
  static Variant LaterEnd(const TField& kept, const TField& other) {
    // Null means no end, so it wins over a date: an end in March 2021 beside a null gives null,
    // and the person passes the filter on DATADEM.
    if (kept.IsNull() || other.IsNull()) return {};
    return other.AsDateTime() > kept.AsDateTime() ? other.Value() : kept.Value();
  }

  void PrintPersons(TDataSet& persons) {
    std::string zero_cpfs;
    Variant previous_company;
    Variant previous_cpf;
    int done = 0;
    const int total = persons.RecordCount();
    for (auto& person : persons.Rows()) {
      // A missing CPF, or one that comes to 0, is noted for the warning and the person is printed
      // all the same. The conversion is to 64 bits because eleven digits do not fit in 32.
      if (person["CPFFunc"].IsNull() || StrToInt64Def(LimparStrToInteger(person["CPFFunc"].AsString(), "0"), 0) == 0) {
        zero_cpfs += person["CodigoEmpresa"].AsString() +
                     (person["Origem"].AsInteger() == kEmployeeRow ? " Funcionário " : " Sócio ") +
                     person["CodigoFuncContr"].AsString() + " - " + person["NomeFunc"].AsString() + "\n";
      }
      const bool first = done == 0;
      // The values of the row before are empty at the first row, so that row is made to open a
      // company by itself.
      const bool new_company = first || person["CodigoEmpresa"].Value() != previous_company;
      if (new_company) {
        SetValues("REmpresa", person["CodigoEmpresa"].AsString() + " - " + person["NomeEmpresa"].AsString());
        RepPrintSection(kCompanyHeader);
      }
      // A row that repeats the company and CPF of the row before is counted in the progress but
      // not printed. The same CPF under a new company is printed again, since the amounts are
      // taken per company.
      if (new_company || person["CPFFunc"].Value() != previous_cpf) PrintPerson(person);
      RepShowProgress(++done, total);
      previous_company = person["CodigoEmpresa"].Value();
      previous_cpf = person["CPFFunc"].Value();
    }
    // One warning after the whole print, instead of an interruption for each person.
    if (!Trim(zero_cpfs).empty()) {
      MsgMensagem(TMsgKind::kWarning, "Funcionários/Sócios com CPF Zerado\nEmp Func/Sócio \n" + zero_cpfs);
    }
  }

  void PrintPerson(const TDataSet& person) {
    // A fresh set for each person, so that nothing carries over from the one before.
    Boxes boxes;
    // Persons of another type skip the payroll query and get other income alone.
    if (person["TipoPessoa"].AsInteger() == kNaturalPerson) AddPayroll(person, boxes);
    const std::string cpf = person["CPFFunc"].AsString();
    // The employee query gets no more than the first 14 characters of the inscription, the partner
    // query below gets all of it. Both add to the same boxes, so someone paid in both roles shows
    // the sum.
    AddOtherIncome(kOtherIncomeAsEmployee, person, person["CodigoFuncContr"].Value(), Copy(cpf, 1, 14), boxes);
    AddOtherIncome(kOtherIncomeAsPartner, person, person["CODIGOSOCIO"].Value(), cpf, boxes);
    SetValues("pRendTribut", FormatFloat(kAmountPattern, boxes.taxable));
    SetValues("pRendIsento", FormatFloat(kAmountPattern, boxes.exempt));
    SetValues("pRendExclusivo", FormatFloat(kAmountPattern, boxes.taxed_at_source));
    SetValues("pLucros", FormatFloat(kAmountPattern, boxes.profits));
    SetValues("pIRRF", FormatFloat(kAmountPattern, boxes.income_tax));
    SetValues("pPrevOficial", FormatFloat(kAmountPattern, boxes.social_security));
    SetValues("pPensaoAlimenticia", FormatFloat(kAmountPattern, boxes.alimony));
    SetValues("pDecimoTerceiro", FormatFloat(kAmountPattern, boxes.thirteenth));
    SetValues("pIRRFDecimoTerceiro", FormatFloat(kAmountPattern, boxes.thirteenth_income_tax));
    SetValues("pCodigoFuncContr", person["CodigoFuncContr"].AsString());
    SetValues("pNomeFunc", Capitalize(person["NomeFunc"].AsString()));
    SetValues("pTipoInscr", person["TipoPessoa"].AsInteger() == kNaturalPerson ? "F" : "J");
    SetValues("pInscrFederal", cpf);
    SetValues("pInscrEmpresa", person["InscrEmpresa"].AsString());
    SetValues("pResponsavel", person["NomeResponsavel"].AsString());
    RepPrintSection(kPersonStatement);
  }

  // Needs the first and last day to be set. The queries compare with "between", so payments on 1
  // January and on 31 December both count.
  TParams StatementValues(const TDataSet& person, const Variant& code, const std::string& cpf) const {
    return TParams{{"pCodigoEmpresa", person["CodigoEmpresa"].Value()},
                   {"pCodigoFuncContr", code},
                   {"pCompetIni", first_day_},
                   {"pCompetFin", last_day_},
                   {"pCPF", cpf}};
  }

  // The query groups by payment date as well as place, so a place comes back once for each date
  // and its values have to be added up: a taxable 3,000.00 paid on each of two dates gives
  // 6,000.00.
  void AddPayroll(const TDataSet& person, Boxes& boxes) {
    CarregarSQL(payroll_, kPayroll,
                StatementValues(person, person["CodigoFuncContr"].Value(), person["CPFFunc"].AsString()));
    for (auto& row : payroll_.Rows()) {
      const int place = row["LocalInformeDirf"].AsInteger();
      const double value = row["Valor"].AsFloat();
      // A place that none of the branches names, such as 3, adds to no box.
      if (place == kPlaceTaxable) {
        boxes.taxable += value;
      } else if (place == kPlaceIncomeTax) {
        boxes.income_tax += value;
      } else if (IsOneOf(place, kPlacesExempt)) {
        boxes.exempt += value;
      } else if (place == kPlaceProfits) {
        boxes.profits += value;
      } else if (place == kPlaceSocialSecurity) {
        boxes.social_security += value;
      } else if (place == kPlaceAlimony) {
        boxes.alimony += value;
      } else if (place == kPlaceThirteenth) {
        boxes.thirteenth += value;
      } else if (place == kPlaceTakenFromThirteenth) {
        // With 5,000.00 in place 13 and 1,200.00 in place 17 the box ends at 3,800.00, in whatever
        // order the rows arrive.
        boxes.thirteenth -= value;
      } else if (place == kPlaceThirteenthIncomeTax) {
        boxes.thirteenth_income_tax += value;
      }
    }
  }

  // The query given decides the role under which the person is searched; the sorting into boxes is
  // the same for both.
  void AddOtherIncome(const char* sql, const TDataSet& person, const Variant& code, const std::string& cpf,
                      Boxes& boxes) const {
    TDataSet entries = ExecutarSQL(sql, StatementValues(person, code, cpf));
    for (auto& row : entries.Rows()) {
      // Read by position: the box, the sum of the income and the sum of its tax.
      const int box = row.Fields(0).AsInteger();
      const double income = row.Fields(1).AsFloat();
      const double tax = row.Fields(2).AsFloat();
      // Box 1 keeps income and tax apart, while the tax of boxes 2 and 3 is not shown anywhere.
      if (box == kBoxTaxable) {
        boxes.taxable += income;
        boxes.income_tax += tax;
      } else if (box == kBoxProfits) {
        boxes.profits += income;
      } else if (box == kBoxExempt) {
        boxes.exempt += income;
      } else if (IsOneOf(box, kBoxesTaxedAtSource)) {
        // Shown net: an income of 1,000.00 with a tax of 150.00 adds 850.00, and the 150.00 does
        // not reach the income tax box.
        boxes.taxed_at_source += income - tax;
      }
    }
  }

  // The bounds of the base year, set by ImprimirInterno after the merge and unchanged while the
  // persons are printed.
  TDateTime first_day_;
  TDateTime last_day_;
  // Loaded anew by AddPayroll for each natural person; its rows are of use just until the boxes
  // are filled.
  TDataSet payroll_;
};

}  // namespace

REGISTER_REPORT(TrptPartnerDirectorIncome)
