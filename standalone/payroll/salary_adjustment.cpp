/*
 * Raises the salaries and lesson rates of selected contracts by percentages that depend on the
 * range the present amount falls in. Executar checks the parameters, then runs both raises in one
 * transaction. Each raise reads the contracts as they stand on the chosen date and inserts new
 * history rows, leaving the old ones as they are. The ranges are held by a separate data module,
 * which must be attached before Executar is called.
 */
#include "host/payrollpacklib/salary_adjustment.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/numbers.h"

namespace {

constexpr int kUpdateContracts = 1;  // OndeAtu

// A change made earlier on the same day is followed, not replaced. The union's floor is for a full month of an
// employee (contract type 01), so not for apprentices, interns or directors.
constexpr char kSalariesSql[] = R"(
  select F.CodigoEmpresa, F.CodigoFuncContr, F.TipoSalario, F.ValorSal, F.ComplSal, F.AntecSal,
    iif(F.DataInicialFS = F.DataRef, F.SeqFuncSalario + 1, 1) as Seq,
    (select PisoSalarial from SindConvencao
     where F.TipoContr = '01' and CodigoSind = F.CodigoSind and DataInicial <= F.DataRef
     order by DataInicial desc limit 1) as PisoSalarial
  from VFuncionarioNaData F
  where F.DataRef = :pData and F.Ativo)";

constexpr char kLessonRatesSql[] = R"(
  select F.CodigoEmpresa, F.CodigoFuncContr, F.CodigoProfTipoAula, F.ValorRemun,
    iif(F.DataInicialRemun = F.DataRef, F.SeqRemun + 1, 1) as Seq
  from VRemuneracaoNaData F
  where F.DataRef = :pData and F.Ativo and F.FormaCalculo in (2, 3) and F.CodigoProfTipoAula is not null)";

// The date's name occurs twice but RaiseSalaries passes one value for it: values follow the order
// in which names first appear.
constexpr char kInsertSalary[] = R"(
  insert into FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, Seq, TipoSalario, ValorSal, ComplSal,
                           AntecSal, CodigoMotivo)
  values (:pEmpresa, :pContrato, :pData, :pData, :pSeq, :pTipo, :pSalario, :pComplemento, :pAntecipacao, :pMotivo))";

constexpr char kInsertLessonRate[] = R"(
  insert into FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, SeqFuncSalario, ValorAula)
  values (:pEmpresa, :pContrato, :pTipoAula, :pData, :pSeq, :pValor))";

// 1000 at 5 per cent becomes 1000 * 105 / 100 = 1050. At 0 per cent the amount is kept, apart from
// the rounding.
double Raised(const TField& amount, double percentage) {
  return RoundValor(amount.AsFloat() * (100 + percentage) / 100);
}

// An amount that the user did not choose to raise has 0 here.
struct Percentages {
  double salary;
  double complement;
  double advance;
};

// One run of the process.
class Adjustment {
 public:
  // Parameters and ranges are kept as references, so both must outlive the run. The date is read
  // once and used for selecting as well as inserting.
  Adjustment(const TkevPrismParam& params, TDataSet& ranges)
      : params_(params), ranges_(ranges), date_(StrToDate(params.GetValues("Data"))) {}

  void RaiseSalaries() const;
  void RaiseLessonRates() const;

 private:
  // Text that cannot be read as a boolean counts as off.
  bool IsOn(std::string_view option) const { return StrToBoolDef(params_.GetValues(option), false); }
  TDataSet Selected(std::string sql) const;
  std::optional<Percentages> PercentagesFor(double salary) const;
  double NewSalary(const TDataSet& contract, double percentage) const;

  const TkevPrismParam& params_;
  TDataSet& ranges_;
  TDateTime date_;
};

// The SQL passed in must end inside its where clause and call its view F, since all conditions are
// appended with "and".
TDataSet Adjustment::Selected(std::string sql) const {
  // For 15 March, someone hired on 1 March is left out unless Admitido is on.
  if (!IsOn("Admitido")) sql += " and F.DataAdm < :pInicioMes";
  // Without Demitido, a dismissal on 31 March leaves the contract out and one on 1 April keeps it
  // in.
  if (!IsOn("Demitido")) sql += " and (F.DataDem is null or F.DataDem > :pFimMes)";
  sql += FilterInterval("F.CodigoEmpresa", params_.GetValues("Empresas"));
  sql += FilterInterval("F.CodigoEstab", params_.GetValues("Estabs"));
  // This code is text such as 1.01, so the filter is told not to treat it as a number.
  sql += FilterInterval("F.ClassifOrgan", params_.GetValues("Organs"), ValueKind::Text);
  sql += FilterInterval("F.CodigoFuncContr", params_.GetValues("Funcs"));
  sql += FilterInterval("F.CodigoSind", params_.GetValues("Sinds"));
  sql += FilterInterval("F.CodigoTipoContr", params_.GetValues("TiposContrs"));
  // Both month limits are passed even when the conditions that use them were not added.
  return ExecutarSQL(
      sql,
      TParams{{"pData", date_}, {"pInicioMes", StartOfTheMonth(date_)}, {"pFimMes", DateOf(EndOfTheMonth(date_))}});
}

// Those of the first range that holds the salary.
std::optional<Percentages> Adjustment::PercentagesFor(double salary) const {
  for (auto& range : ranges_.Rows()) {
    // Both ends belong to the range. With 0 to 1000 and 1000 to 2000, a salary of 1000 takes the
    // first; one that falls in a gap between ranges gets no raise at all.
    if (salary < range["Inicial"].AsFloat() || salary > range["Final"].AsFloat()) continue;
    return Percentages{.salary = IsOn("AtuSal") ? range["PercSal"].AsFloat() : 0,
                       .complement = IsOn("AtuCompl") ? range["PercCompl"].AsFloat() : 0,
                       .advance = IsOn("AtuAntec") ? range["PercAntec"].AsFloat() : 0};
  }
  return std::nullopt;
}

double Adjustment::NewSalary(const TDataSet& contract, double percentage) const {
  double salary = Raised(contract["ValorSal"], percentage);
  // Rounding up and the union's floor are for monthly salaries that are being raised; others
  // return with the percentage alone.
  if (!IsOn("AtuSal") || SalaryType{contract["TipoSalario"].AsInteger()} != SalaryType::kMonthly) return salary;
  if (IsOn("Arredondar")) salary = std::ceil(salary);
  // The floor comes after the rounding and is not rounded itself: 1000.20 goes up to 1001, then a
  // floor of 1050.50 gives 1050.50.
  return IsOn("Normativo") ? std::max(salary, contract["PisoSalarial"].AsFloat()) : salary;
}

void Adjustment::RaiseSalaries() const {
  // Read before the loop, so a reason that is no number stops the run before a row is inserted.
  const int reason = StrToInt(params_.GetValues("CodigoMotivo"));
  TDataSet contracts = Selected(kSalariesSql);
  for (auto& row : contracts.Rows()) {
    // The present base salary picks the range for complement and advance too, whatever their own
    // size.
    const std::optional<Percentages> raise = PercentagesFor(row["ValorSal"].AsFloat());
    // A contract outside all ranges gets no new row, so its history stays unchanged.
    if (!raise) continue;
    ExecutarSQLDireto(kInsertSalary,
                      {row["CodigoEmpresa"], row["CodigoFuncContr"], date_, row["Seq"], row["TipoSalario"],
                       NewSalary(row, raise->salary), Raised(row["ComplSal"], raise->complement),
                       Raised(row["AntecSal"], raise->advance), reason});
  }
}

void Adjustment::RaiseLessonRates() const {
  TDataSet rates = Selected(kLessonRatesSql);
  for (auto& row : rates.Rows()) {
    // The range is sought by the value of the lesson, not by a monthly salary, so the table needs
    // ranges that reach down to such amounts.
    const std::optional<Percentages> raise = PercentagesFor(row["ValorRemun"].AsFloat());
    if (!raise) continue;
    // Lesson rates take the salary percentage, without rounding up or floor. With AtuSal off that
    // is 0, and the new row repeats the rate.
    ExecutarSQLDireto(kInsertLessonRate, {row["CodigoEmpresa"], row["CodigoFuncContr"], row["CodigoProfTipoAula"],
                                          date_, row["Seq"], Raised(row["ValorRemun"], raise->salary)});
  }
}

}  // namespace

TnPyxDMTabSalIntervalo::TnPyxDMTabSalIntervalo() {
  // PercentagesFor reads these columns by name, so a renamed column must change there too.
  table_.CreateDataSet({{"Inicial", FieldType::Float},
                        {"Final", FieldType::Float},
                        {"PercSal", FieldType::Float},
                        {"PercCompl", FieldType::Float},
                        {"PercAntec", FieldType::Float}});
}

TnPyxDPTabSalPerc::TnPyxDPTabSalPerc()
    : TnDMPrismParam({"Data", "CodigoMotivo", "TipoReajuste", "OndeAtu", "AtuSal", "AtuCompl", "AtuAntec", "Admitido",
                      "Demitido", "Arredondar", "Normativo", "Empresas", "Estabs", "Organs", "Funcs", "Sinds",
                      "TiposContrs"}) {}

void TnPyxDPTabSalPerc::Executar() {
  if (!ranges_) throw Exception("O reajuste salarial não recebeu os seus intervalos.");
  // Other kinds of adjustment and other targets are refused before anything is read or written.
  if (Params().Param("TipoReajuste").GetAsInteger() != static_cast<int>(TnTipoReajuste::kPercentage) ||
      Params().Param("OndeAtu").GetAsInteger() != kUpdateContracts) {
    throw Exception("Só é possível reajustar os salários dos contratos, e por percentual.");
  }
  const Adjustment adjustment(Params(), ranges_->Table());
  // Commit comes after both passes, so an exception in the lesson rates also keeps the new
  // salaries from being committed.
  TTransaction transaction;
  adjustment.RaiseSalaries();
  adjustment.RaiseLessonRates();
  transaction.Commit();
}

// Modules are created by this text, so it has to stay the same for callers even if the class is
// renamed.
REGISTER_DATA_MODULE("TnPyxDMTabSalIntervalo", TnPyxDMTabSalIntervalo)
REGISTER_DATA_MODULE("TnPyxDPTabSalPerc", TnPyxDPTabSalPerc)
