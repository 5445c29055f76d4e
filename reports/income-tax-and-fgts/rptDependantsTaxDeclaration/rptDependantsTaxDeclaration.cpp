/*
 * Prints a page for each employee contract in the report's data set, where each row is one
 * dependant: employee data, dependant lines, place and signatures. The rows are sorted first,
 * because the main loop treats neighbouring rows with the same company and contract as one
 * employee. A clone of the data set lists the dependants under a key range while the main cursor
 * stays on the employee, which then skips to that employee's last row. When pDecInexistDep is 1, a
 * second report runs afterwards with copied parameters and the same sort order.
 */
#include <array>

#include "host/baselib/messages.h"
#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"
#include "reports/income-tax-and-fgts/declarations/income_tax_dependants.h"

namespace {

// Section numbers for RepPrintSection. The sections share the value names C1, C2 and so on, so
// each print method sets its own values right before printing its section.
constexpr int kEmployee = 8;
constexpr int kDependant = 9;
constexpr int kPlace = 10;
constexpr int kSignatures = 11;

constexpr const char* kNoDependantsReport = "rrNoDependantsDeclaration";

// Whether some contract of the selection has no dependant for income tax on :pDataFinal; %s takes the selection.
constexpr const char* kWithoutDependantsSql = R"(
select F.CodigoEmpresa from FuncContrato F
where not exists (select 1 from Dependente D
                  where D.CODIGOEMPRESA = F.CodigoEmpresa and D.CodigoFuncContr = F.CodigoFuncContr
                    and D.IDADELIMIR is not null and D.IDADELIMIR > 0 and %s) %s)";

// The parameters that the declaration of no dependants receives, by its name and by this report's.
constexpr std::array<std::pair<const char*, const char*>, 12> kCopiedParameters = {{
    {"pDataEmissao", "pData"},
    {"pDataInicial", "pDataInicial"},
    {"pDataFinal", "pDataFinal"},
    {"pSomenteAdm", "pSomenteAdm"},
    {"pCodigoGrupoProc", "pCodigoGrupoProc"},
    {"pCodigoEmpresa", "pCodigoEmpresa"},
    {"pCodigoEstab", "pCodigoEstab"},
    {"pClassifOrgan", "pClassifOrgan"},
    {"pCodigoFuncContr", "pCodigoFuncContr"},
    {"pNomeFunc", "pNomeFunc"},
    {"pCodigoSind", "pCodigoSind"},
    {"pCodigoTipoContr", "pCodigoTipoContr"},
}};

// The income-tax kinship of the payroll's kinship codes, in the words of the federal revenue.
std::string KinshipText(int kinship) {
  // Several payroll codes fall under one heading: 1, 11 and 13 all give the text that begins with
  // 03.
  switch (kinship) {
    case 2: return "01 - Cônjuge";
    case 16: return "02 - Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos";
    case 1:
    case 11:
    case 13: return "03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos";
    case 17:
      return "04 - Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 (vinte e "
             "quatro) anos";
    case 18:
      return "05 - Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente para o "
             "trabalho";
    case 8:
    case 12:
      return "06 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial, até 21 "
             "(vinte e um)anos";
    case 19:
      return "07 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se ainda estiver "
             "cursando estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha detido sua "
             "guarda judicial até os 21 anos";
    case 20:
      return "08 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial, em "
             "qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho";
    case 3:
    case 4:
    case 5: return "09 - Pais, avós e bisavós";
    case 21: return "10 - Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda judicial";
    case 6:
    case 7:
    case 9:
    case 10:
    case 14:
    case 15: return "11 - A pessoa absolutamente incapaz, da qual seja tutor ou curador";
    case 22: return "12 - Ex-cônjuge que Receba Pensão de Alimentos";
    // An unlisted code leaves the kinship blank, and the dependant's line is still printed.
    default: return "";
  }
}

// Each employee's declaration of their income-tax dependants, on a page of its own; on request, then the declaration
// of no dependants of those who have none.
class TrptDependantsTaxDeclaration final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // The sort comes first because both later steps use it: the page loop needs the grouping, and
  // the second report copies the index names.
  void ImprimirInterno() override {
    const bool no_dependants_too = Trim(RepParam("pDecInexistDep")) == "1";
    SortTheRows();
    PrintTheDeclarations();
    if (no_dependants_too) PrintTheNoDependantsDeclaration();
  }

 private:
  void SortTheRows() {
    // The position in this list is the value of oStep_1: 0 sorts by company and contract, 2 by
    // establishment name and contract.
    static constexpr std::array<const char*, 4> kOrders = {"CodigoEmpresa;CodigoFuncContr", "CodigoEmpresa;NomeFunc",
                                                           "NomeEstab;CodigoFuncContr", "NomeEstab;NomeFunc"};
    const int order = Param("oStep_1").GetAsInteger();
    // A value outside 0 to 3 leaves the data set in the order it already has.
    if (order >= 0 && order < static_cast<int>(kOrders.size())) DataSet().SetIndexFieldNames(kOrders[order]);
  }

  void PrintTheDeclarations() {
    TDataSet& rows = DataSet();
    // Gives the marital status code a text, which PrintTheEmployee reads through DisplayText
    // rather than AsString.
    rows["EstadoCivil"].SetDictionary([](const Variant& value) { return PegarNomeValores("ESTADOCIVIL", value); });
    // The clone has its own cursor and index, so the range on company and contract works whatever
    // order the pages are printed in, and moving through it does not move the main rows.
    TDataSet dependants = CloneCDS(rows, CloneView::Reset);
    dependants.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
    rows.First();
    while (!rows.Eof()) {
      PrintTheEmployee();
      PrintTheDependants(dependants);
      // Place and signatures are read from the employee's last row, and the Next below then lands
      // on the following employee.
      StandOnTheEmployeesLastRow();
      SetValues("C1", rows["NomeMunic"].AsString());
      RepPrintSection(kPlace);
      PrintTheSignatures();
      rows.Next();
      // The page is ended only when another employee follows, so nothing is started after the last
      // one.
      if (!rows.Eof()) RepEndOfPage();
      RepShowProgress(rows.RecNo(), rows.RecordCount());
    }
  }

  void PrintTheEmployee() {
    const TDataSet& rows = DataSet();
    const auto text = [&rows](const char* column) { return rows[column].AsString(); };
    SetValues("C1", text("CodigoEmpresa"));
    SetValues("C2", text("DescrTipoLograd"));
    SetValues("C3", text("EnderEstab"));
    SetValues("C4", text("Numero"));
    SetValues("C5", text("ComplEnder"));
    SetValues("C6", text("Cep"));
    SetValues("C7", text("NomeMunic"));
    SetValues("C8", text("SiglaEstado"));
    SetValues("C9", text("InscrFederal"));
    SetValues("C10", text("NomeFunc"));
    SetValues("C11", text("CPFFunc"));
    SetValues("C12", text("NumeroCTPS"));
    SetValues("C13", text("SerieCTPS"));
    SetValues("C14", text("SiglaEstadoCTPS"));
    SetValues("C15", rows["EstadoCivil"].DisplayText());
    // The separators are fixed text, so an empty number still leaves the comma and the dash in the
    // address.
    SetValues("C16", text("EnderFunc") + ", " + text("NumeroEnder") + " - " + text("BairroFunc"));
    // The columns ending in _1 go with the employee's address; the same names without the suffix
    // go with the establishment's, in C7 and C8.
    SetValues("C17", text("NomeMunic_1") + " - " + text("SiglaEstado_1"));
    RepPrintSection(kEmployee);
  }

  // Every row of the employee is one of their dependants.
  void PrintTheDependants(TDataSet& dependants) {
    const TDataSet& rows = DataSet();
    // The two values follow the clone's index fields in order. The loop below has no First, so it
    // relies on the range leaving the cursor on its first row.
    dependants.SetRange({rows["CodigoEmpresa"].AsInteger(), rows["CodigoFuncContr"].AsInteger()});
    try {
      for (; !dependants.Eof(); dependants.Next()) {
        SetValues("C1", dependants["NomeDepend"].AsString());
        SetValues("C2", KinshipText(dependants["Parentesco"].AsInteger()));
        SetValues("C3", dependants["DataNasc"].AsString());
        SetValues("C4", dependants["CPFDepend"].AsString());
        RepPrintSection(kDependant);
      }
    } catch (...) {
      // The clone serves every employee, so the range is lifted on failure too before the error
      // goes on to the caller.
      dependants.CancelRange();
      throw;
    }
    dependants.CancelRange();
  }

  // Moves past the employee's other rows, and back onto the last of them.
  void StandOnTheEmployeesLastRow() {
    TDataSet& rows = DataSet();
    // Company and contract are copied before moving, since reading a column gives the value of the
    // current row.
    const int company = rows["CodigoEmpresa"].AsInteger();
    const int contract = rows["CodigoFuncContr"].AsInteger();
    while (true) {
      rows.Next();
      if (rows.Eof()) return;
      // For contracts 5, 5, 5, 7 the cursor starts on the first 5, reaches 7 and steps back to the
      // third 5. Both keys are compared, as contract 3 of company 1 is not contract 3 of company
      // 2.
      if (rows["CodigoEmpresa"].AsInteger() != company || rows["CodigoFuncContr"].AsInteger() != contract) {
        rows.Prior();
        return;
      }
    }
  }

  void PrintTheSignatures() {
    const TDataSet& rows = DataSet();
    SetValues("C1", rows["NomeFunc"].AsString());
    SetValues("C2", rows["CPFFunc"].AsString());
    SetValues("C3", rows["Conjuge"].AsString());
    SetValues("C4", "Ciente do Cônjuge (*)");
    SetValues("C5",
              "* o ciente do cônjuge é obrigatório no caso de dependentes em comum - IN RFB 1.500/14 artigo 90, VI.");
    RepPrintSection(kSignatures);
  }

  // The declaration of no dependants, for the same selection and in the same order, when some contract of the
  // selection has no dependant for income tax. A failure to make it is shown and skipped.
  void PrintTheNoDependantsDeclaration() {
    // Stays empty until the report is created, and is emptied again if filling its parameters
    // fails, so a half-filled report is never run.
    TCreated<TnDMReport> declaration;
    try {
      declaration = CriarDM<TnDMReport>(kNoDependantsReport);
      for (const auto& [target, source] : kCopiedParameters) declaration->Params().SetValues(target, RepParam(source));
      declaration->Params().SetValues("pImprimirPagVazia", "1");
      declaration->SetIndexFieldNames(DataSet().IndexFieldNames());
    } catch (const std::exception& error) {
      ShowMessage(error.what());
      declaration.reset();
    }
    // This line is outside the try block: an error in the query or while the second report prints
    // goes to the caller.
    if (SomeoneHasNoDependants() && declaration) RepInterno(*declaration);
  }

  bool SomeoneHasNoDependants() const {
    const std::string selection = FilterInterval("F.CodigoEmpresa", Trim(RepParam("pCodigoEmpresa"))) +
                                  FilterInterval("F.CodigoFuncContr", Trim(RepParam("pCodigoFuncContr")));
    // The first %s, inside the subquery, takes the condition on dependants and the second takes
    // the selection. The selection follows a closing parenthesis, so it has to bring its own
    // "and".
    const TDataSet found = ExecutarSQL(Format(kWithoutDependantsSql, kDependantCountsForIncomeTax, selection),
                                       {StrToDate(RepParam("pDataFinal"))});
    return !found.IsEmpty();
  }
};

}  // namespace

// Has to stay in this file, since the unnamed namespace hides the class from others.
REGISTER_REPORT(TrptDependantsTaxDeclaration)
