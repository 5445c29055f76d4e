/*
 * Prints the registration form of each employee, one row of the main dataset per form.
 * ImprimirInterno sets up the print and walks the rows; for each, PrintEmployee fills the report's
 * parameters from the current row, prints the header section, then the teacher's terms and the
 * history blocks. The teacher overrides answer from state that PrintEmployee sets for the current
 * employee, so it has to run first.
 */
#include <map>
#include <string>

#include "host/host.h"
#include "reports/registration-forms/registration-form/registration_form.h"
#include "reports/registration-forms/rptRegistrationForm/teacher_part.h"

namespace {

constexpr int kInssRegisteredKinds[] = {4, 6, 8};  // TipoContr: directors and the self-employed
constexpr char kDependants[] = "Dependente05";

// The employee's registration form, in portrait: the personal and contract data, the documents and the council, the
// dependants, a teacher's contract terms and the chosen history blocks, each employee on pages of their own.
class TrptRegistrationForm final : public RegistrationForm {
 public:
  // The termination month is an SQL expression, put into the termination contributions' query,
  // that gives the first day of a month: a date on the 17th moves by -17 + 1 = -16 days, to the
  // 1st. Rescission type 1 counts from DataResc, the other types from DataPgtoResc.
  explicit TrptRegistrationForm(TkolReport& report)
      : RegistrationForm(
            report,
            {.section_offset = 0,
             .relationship_parameter = "pTipoParentesco",
             .contribution_sum = "CAST(SUM(VALORCONTRIB) AS NUMERIC(14,2))",
             .termination_month = "case R.TipoRescisao when 1 then  {TIMESTAMPADD(DAY, - {EXTRACT(DAY, R.DataResc)} + "
                                  "1, R.DataResc)} else  {TIMESTAMPADD(DAY, - {EXTRACT(DAY, R.DataPgtoResc)} + 1, "
                                  "R.DataPgtoResc)} end "}) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    SetUp();
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.Eof()) return;
    // Only the parameter's presence counts here, not its value.
    teacher_part_ = ParamUnCheck("pRelatorioProfessor") != nullptr;
    teachers_.Load(Ahead());
    const std::int64_t total = rows.RecordCount();
    std::int64_t done = 0;
    while (!rows.Eof()) {
      PrintEmployee();
      ++done;
      rows.Next();
      if (!SharesPages()) SetCSLIsPageEnd(true);
      // A true result stops the print after the employee just finished, whose page end is already
      // settled.
      if (RepShowProgress(done, total)) break;
    }
  }

 private:
  void ReadAheadOwn(RowsReadAhead& reads) override {
    teachers_.ReadAhead(reads);
    // The slot and query name are those that WriteDependants asks for later; the two calls have to
    // change together.
    ReadContractRowsAhead(kDependantsSlot, kDependants);
  }
  bool IsTeacher() override { return teacher_; }
  void PrintTeacherSalary() override { teachers_.PrintSalary(Company(), Contract()); }
  void PrintTeacherWorkload() override { teachers_.PrintWorkload(Company(), Contract()); }

  void PrintEmployee() {
    StartEmployee();
    // Without the teacher part no contract counts as a teacher's, and the lookup is not made.
    teacher_ = teacher_part_ && teachers_.IsTeacher(Company(), Contract());
    WriteAddress();
    WriteCouncil();
    // Emptied for each employee, or one of another contract kind would show the registration of
    // the employee before.
    SetValues("pInscrLegenda", "");
    SetValues("pInscrValor", "");
    if (std::ranges::find(kInssRegisteredKinds, MainColumn("TipoContr").AsInteger()) !=
        std::end(kInssRegisteredKinds)) {
      SetValues("pInscrLegenda", "Numero Inscrição INSS: ");
      SetValues("pInscrValor", MainColumn("NumeroInscrINSS").AsString());
    }
    SetValues("pSalExtenso", SalaryInWords());
    if (const TField social = DataSet().FindField("NomeSocial")) {
      // The social name replaces the registered one unless it is empty; a query without that field
      // leaves this parameter untouched.
      SetValues("pNomeFunc", social.AsString().empty() ? MainColumn("NomeFunc").AsString() : social.AsString());
    }
    WriteParents();
    WriteDependants();
    // Printed only after the parameters above hold this employee's values.
    RepPrintSection(kEmployeeHeader);
    if (teacher_part_) teachers_.PrintTerms(IsTeacher());
    ImprimirHistoricos();
  }

  void WriteAddress() {
    const std::string postal_code = MainColumn("CEP").AsString();
    const bool no_postal_code = IsBlankPostalCode(postal_code);
    std::string street;
    AddressLine line(street);
    line.Add("", MainColumn("DescrTipoLograd_1").AsString());
    line.Add(": ", MainColumn("EnderEstab").AsString());
    line.Add(", ", MainColumn("Numero").AsString());
    line.Add(", ", MainColumn("ComplEnderEstab").AsString());
    SetValues("pEnderecoCompleto", street);
    std::string town;
    AddressLine town_line(town);
    town_line.Add("", MainColumn("NomeMunicEstab").AsString());
    town_line.Add(" - ", MainColumn("SiglaEstadoEstab").AsString());
    // A blank postal code is left out together with its dash.
    if (!no_postal_code) town_line.Add(" - ", postal_code);
    SetValues("pMunicipioCompleto", town);
  }

  // Many employees share a council: each is read once.
  void WriteCouncil() {
    const int code = MainColumn("CodigoConselho").AsInteger();
    if (code == 0) {
      SetValues("pNomeConselho", "");
      return;
    }
    const auto [name, added] = council_names_.try_emplace(code);
    if (added) {
      TDataSet& council = Slot(kCouncilSlot, "ConselhoProfis02");
      // A council that is not found is kept as an empty name, so its code is not queried again.
      name->second = council.IsEmpty() ? "" : council["NomeConselho"].AsString();
    }
    SetValues("pNomeConselho", name->second);
  }

  void WriteDependants() {
    // Clearing first keeps the previous employee's dependants off the form of one with fewer or
    // none.
    ClearDependants();
    ContractSpan dependants = ContractRows(kDependantsSlot, kDependants);
    int listed = 1;
    for (dependants.First(); !dependants.Eof(); dependants.Next()) AddDependant(dependants.DataSet(), listed);
  }

  std::map<int, std::string> council_names_;
  // Set once for the whole print, unlike the flag below, which changes with each employee.
  bool teacher_part_ = false;
  bool teacher_ = false;  // the employee's contract is a teacher's, paid by lesson
  TeacherPart teachers_{*this};
};

}  // namespace

REGISTER_REPORT(TrptRegistrationForm)
