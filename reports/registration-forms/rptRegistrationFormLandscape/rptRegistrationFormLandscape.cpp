#include <map>
#include <utility>

#include "host/host.h"
#include "host/payrollbaselib/schedule_summary.h"
#include "reports/registration-forms/registration-form/registration_form.h"
#include "reports/registration-forms/rptRegistrationFormLandscape/grid.h"

namespace {

constexpr int kNormalFooter = 9;
constexpr int kMinistryFooter = 10;
constexpr int kWeeklySchedule = 7;    // the days of the cycle of "Escala02" for a schedule of one week
constexpr std::size_t kSaturday = 5;  // a week's days, from Monday
constexpr char kPercentFormat[] = "##0.00 %";
constexpr char kSpouse[] = "02";
constexpr int kDependantsWalked = 64;  // rows of other contracts passed over before a search
constexpr char kScheduleDays[] = "Escala02";
// The names of the reads ahead that are no contract statement.
constexpr char kSchedulesAhead[] = "schedules";
constexpr char kDependantsAhead[] = "dependants";

constexpr char kDependants[] =
    "select CodigoEmpresa, CodigoFuncContr, CodigoDepend, NomeDepend, DataNasc, Parentesco, Sexo from Dependente "
    "where 0 = 0";
constexpr char kLatestAllowances[] =
    "select F.PERCPERICUL ,F.PERCINSALUB from FUNCADICIONAL F where CODIGOEMPRESA = :pCodigoEmpresa and "
    "CodigoFuncContr = :pCodigoFuncContr and F.DATAINICIAL = (select max(FC.DATAINICIAL) from FUNCADICIONAL FC where "
    "FC.CodigoFuncContr = F.CodigoFuncContr and FC.CodigoEmpresa = F.CodigoEmpresa)";

// The employee's registration form, in landscape: the data of the portrait form with the spouse, the age at hire, the
// hazard allowances and the weekly schedule, the chosen history blocks and a footer of the chosen model, two of which
// fill a grid of the latest vacations, contributions, leaves and changes of job and salary.
class TrptRegistrationFormLandscape final : public RegistrationForm {
 public:
  explicit TrptRegistrationFormLandscape(TkolReport& report)
      : RegistrationForm(report,
                         {.section_offset = 2,
                          .relationship_parameter = "pParente",
                          .contribution_sum = "Cast(SUM(VALORCONTRIB) as Numeric(18,2))",
                          .termination_month = "case R.TipoRescisao when 1 then   DATEADD(1 - EXTRACT(DAY FROM "
                                               "R.DataResc) DAY TO R.DataResc) else   DATEADD(1 - EXTRACT(DAY FROM "
                                               "R.DataPgtoResc) DAY TO R.DataPgtoResc)end ",
                          .clears_every_column = true}) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    SetUp();
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.Eof()) return;
    std::optional<TDataSet> schedules = Ahead().Take(kSchedulesAhead);
    schedules_ = schedules ? std::move(*schedules) : ExecutarSQL(PegarSQL(kScheduleDays));
    weekly_schedules_.clear();
    model_ = Model();
    std::optional<TDataSet> dependants = Ahead().Take(kDependantsAhead);
    dependants_ = dependants ? std::move(*dependants) : ExecutarSQL(DependantsSql());
    dependant_fields_ = {.company = dependants_["CodigoEmpresa"],
                         .contract = dependants_["CodigoFuncContr"],
                         .kinship = dependants_["Parentesco"],
                         .name = dependants_["NomeDepend"]};
    passed_.reset();
    const std::int64_t total = rows.RecordCount();
    std::int64_t done = 0;
    while (!rows.Eof()) {
      PrintEmployee();
      ++done;
      rows.Next();
      if (RepShowProgress(done, total)) break;
      if (!SharesPages()) SetCSLIsPageEnd(true);
    }
  }

 private:
  TnModeloRelat Model() const { return static_cast<TnModeloRelat>(Param("pImprimirRodape").GetAsInteger()); }
  bool FillsGrid() const { return model_ == TnModeloRelat::kNormalHist || model_ == TnModeloRelat::kMTEHist; }

  // In the order in which the print reads them.
  void ReadAheadOwn(RowsReadAhead& reads) override {
    reads.Add(kSchedulesAhead, [] { return ExecutarSQL(PegarSQL(kScheduleDays)); });
    model_ = Model();
    reads.Add(kDependantsAhead, [sql = DependantsSql()] { return ExecutarSQL(sql); });
    if (!allowances_.Active()) reads.AddContractRows(kLatestAllowances, Selection());
    if (FillsGrid()) {
      if (!LastTwo()) {
        ReadHistoryAhead(kJobs);
        ReadHistoryAhead(kSalaries);
      }
      grid_.ReadAhead(model_, Selection(), !LastTwo(), reads);
    }
  }

  std::string DependantsSql() const {
    std::string sql = kDependants;
    if (const std::string companies = Trim(RepParam("pCodigoEmpresa")); !companies.empty()) {
      sql += FilterInterval("CodigoEmpresa", companies) + " ";
    }
    if (const std::string contracts = Trim(RepParam("pCodigoFuncContr")); !contracts.empty()) {
      sql += FilterInterval("CodigoFuncContr", contracts) + " ";
    }
    return sql + " order by 1,2,3";
  }

  void PrintEmployee() {
    StartEmployee();
    WriteAddress();
    WriteAllowances();
    WriteSchedule();
    SetText("pSalExtenso", SalaryInWords());
    WriteDependants();
    WriteAge();
    RepPrintSection(kEmployeeHeader);
    if (FillsGrid()) {
      grid_.Fill(model_, Selection(), Company(), Contract(),
                 {.jobs = WholeHistory(kJobs), .salaries = WholeHistory(kSalaries)}, Ahead());
    } else {
      grid_.Clear();
    }
    if (model_ == TnModeloRelat::kNormal || model_ == TnModeloRelat::kNormalHist) RepPrintSection(kNormalFooter);
    if (model_ == TnModeloRelat::kMTE || model_ == TnModeloRelat::kMTEHist) RepPrintSection(kMinistryFooter);
    ImprimirHistoricos();
  }

  // The age at hire, in whole years: the same few come back for every employee.
  void WriteAge() {
    if (MainColumn("DataNasc").IsNull()) return SetText("pIdade", "");
    const int age =
        TimeStampDiff(kIntervalYear, MainColumn("DataNasc").AsDateTime(), MainColumn("DataAdm").AsDateTime());
    SetText("pIdade", TextOf(age, age_texts_, [age] { return FormatFloat("00", age); }));
  }

  // The workplace on one line: street, number, complement, district, town, state and postal code.
  // It is written into one text, which keeps its room from employee to employee.
  void WriteAddress() {
    std::string copy;
    const auto text = [&](const char* column) { return FieldText(MainColumn(column), copy); };
    std::string postal_code_copy;
    const std::string_view postal_code = FieldText(MainColumn("CEP"), postal_code_copy);
    const bool no_postal_code = IsBlankPostalCode(postal_code);
    AddressLine line(address_);
    line.Add("", text("DescrTipoLograd_1"));
    line.Add(": ", text("EnderEstab"));
    line.Add(", ", text("Numero"));
    line.Add(", ", text("ComplEnderEstab"));
    line.Add(", ", text("Bairro"));
    line.Add(", ", text("NomeMunicEstab"));
    line.Add(" - ", text("SiglaEstadoEstab"));
    if (!no_postal_code) line.Add(" - ", postal_code);
    SetText("pEnderecoCompleto", address_);
  }

  void WriteAllowances() {
    ContractSpan allowances = allowances_.Take(kLatestAllowances, Selection(), Company(), Contract(), {}, "", &Ahead());
    allowances.First();
    const auto percent = [&allowances](const char* column) {
      if (allowances.IsEmpty()) return std::string();
      const double value = allowances[column].AsFloat();
      return value > 0 ? FormatFloat(kPercentFormat, value) : std::string();
    };
    SetText("pInsalubridade", percent("PERCINSALUB"));
    SetText("pPericulosidade", percent("PERCPERICUL"));
  }

  // Thousands of employees share a few schedules: whether each is of one week is found once.
  bool IsWeekly(int schedule) {
    const auto [weekly, added] = weekly_schedules_.try_emplace(schedule);
    if (added) {
      weekly->second =
          schedules_.Locate("CodigoEscala", {schedule}) && schedules_["Total"].AsInteger() == kWeeklySchedule;
    }
    return weekly->second;
  }

  void WriteSchedule() {
    const int schedule = MainColumn("CodigoEscala").AsInteger();
    // The working days' text names itself, so the line leaves out its own caption before it.
    const bool weekly = IsWeekly(schedule);
    if (weekly) {
      SetText("pHorarioSemanal", summary_.Escalas(schedule, TnNomeDia::kLong, false));
    } else {
      SetText("pHorarioSemanal", "Horário Dias Uteis: " + summary_.DiasUteis(schedule, false));
    }
    SetText("pHorarioDiasUteis", weekly ? "" : "1");
    // Saturday's hours or the kind of its day, such as "Compensado", and the days of weekly rest: a cycle of other than
    // one week has neither.
    SetText("pHorarioSabado", summary_.DiaDaSemana(schedule, kSaturday));
    SetText("pRepouso", summary_.DiasDeRepouso(schedule, TnNomeDia::kLong));
  }

  // The dependants come in the order of the employees: each employee's follow those of the one before, and are found
  // by going on from there, or else by a search. Where every row before the one reached is of an earlier contract, a
  // row of a later one shows that the employee has none.
  bool FindDependants() {
    const std::pair<int, int> contract{Company(), Contract()};
    const auto here = [this] {
      return std::pair<int, int>{dependant_fields_.company.AsInteger(), dependant_fields_.contract.AsInteger()};
    };
    const auto search = [&] {
      const bool found = dependants_.FindKey({contract.first, contract.second});
      passed_ = found ? std::optional(contract) : std::nullopt;
      return found;
    };
    bool went_on = false;
    for (int step = 0; !dependants_.Eof() && here() < contract; ++step) {
      if (step == kDependantsWalked) return search();
      dependants_.Next();
      went_on = true;
    }
    const bool found = !dependants_.Eof() && here() == contract;
    if (!found && !went_on && !(passed_ && *passed_ < contract)) return search();
    // The employee's rows, which the caller reads, leave behind them only rows of this contract or earlier ones.
    passed_ = contract;
    return found;
  }

  void WriteDependants() {
    WriteParents();
    SetText("pConjugue", " ");
    ClearDependants();
    if (!FindDependants()) return;
    int listed = 1;
    const DependantFields& fields = dependant_fields_;
    while (!dependants_.Eof() && fields.company.AsInteger() == Company() && fields.contract.AsInteger() == Contract()) {
      if (fields.kinship.AsString() == kSpouse) SetText("pConjugue", fields.name.AsString());
      AddDependant(dependants_, listed);
      dependants_.Next();
    }
  }

  TnModeloRelat model_ = TnModeloRelat::kNenhum;
  std::string address_;    // WriteAddress's
  TextsByBits age_texts_;  // WriteAge's
  TnHorarioResumido summary_;
  TDataSet schedules_;
  TDataSet dependants_;
  // The columns of dependants_ that the walk over them reads.
  struct DependantFields {
    TField company;
    TField contract;
    TField kinship;
    TField name;
  };
  DependantFields dependant_fields_;
  std::optional<std::pair<int, int>> passed_;  // the latest contract whose dependants' rows lie behind the current one
  std::map<int, bool> weekly_schedules_;
  ContractWalk allowances_;
  RegistrationGrid grid_{*this};
};

}  // namespace

REGISTER_REPORT(TrptRegistrationFormLandscape)
