/*
 * Walks the salary changes of the main dataset and looks each employee up in a second dataset of
 * lesson rates, read once before the loop. An employee found there gets a label for each rate that
 * matches the row's change; any other gets one label from the row itself. Both paths end in
 * PrintLabel, which sets the label's values and prints it. The schedule times are set before that,
 * once per row, and are shared by all its labels.
 */
#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"
#include "reports/registration-forms/schedule-labels/first_day_times.h"

namespace {

// Two decimals and grouped thousands; the zeros before and after the point keep an amount of 0
// printed as 0.00.
constexpr char kValueFormat[] = "##,###,###,##0.00";
constexpr char kDateFormat[] = "dd/mm/yyyy";

// The lesson rates of teachers, as they changed, with the reason of the change of the lesson type's load. A rate is
// read with the load in force on its day, so that a lesson type whose load changed several times gives it once.
constexpr char kTeacherRates[] = R"(
select FCP.CodigoEmpresa, FCP.CodigoFuncContr, FSP.DataInicial, FSP.SeqFuncSalario, FCP.CodigoProfTipoAula,
  PTA.DescrProfTipoAula, FSP.ValorAula, M.CodigoMotivo, M.DescrMotivo, FS.DataEfeito
from FuncContrato FC
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
join ProfTipoAula PTA on PTA.CodigoEmpresa = FC.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
join FuncSalarioProf FSP on FSP.CodigoEmpresa = FC.CodigoEmpresa and FSP.CodigoFuncContr = FC.CodigoFuncContr
  and FSP.CodigoProfTipoAula = PTA.CodigoProfTipoAula and FSP.DataInicial >= FCP.DataInicial
  and (FCP.DataFinal is null or FSP.DataInicial <= FCP.DataFinal)
join FuncSalario FS on FS.Seq = FSP.SeqFuncSalario and FS.CodigoEmpresa = FSP.CodigoEmpresa
  and FS.CodigoFuncContr = FSP.CodigoFuncContr and FS.DataInicial = FSP.DataInicial
join Motivo M on M.CodigoMotivo = FCP.CodigoMotivo and M.CodigoMotivo not in (1)
where FC.FormaCalculo in (2, 3))";

// A label for each change of salary, with its date, the new salary and the times of the schedule; a teacher's change
// gives a label for each lesson type, with its rate.
class TrptSalaryChangeLabel final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const std::int64_t total = rows.RecordCount();
    TDataSet rates = ExecutarSQL(TeacherRatesSql());
    // FindKey and SetRange below match their values against these columns from the left, so the
    // order matters. The lesson type's name comes last and sorts a teacher's labels within one
    // change.
    rates.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;SEQFuncSalario;DescrProfTipoAula");
    const bool lesson_types_chosen = !Trim(RepParam("pCodigoProfTipoAula")).empty();
    // Both columns are optional in the main dataset. They are looked up once, before the loop,
    // because Column is used for them below on the strength of these flags.
    const bool has_seq = static_cast<bool>(rows.FindField("SEQ"));
    const bool has_effect_date = static_cast<bool>(rows.FindField("DataEfeito"));
    std::int64_t done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      const VariantArray employee{Column("CODIGOEMPRESA").Value(), Column("CODIGOFUNCCONTR").Value()};
      // Two values against an index of five columns: this asks whether the employee has any rate
      // at all, whatever its date.
      const bool teacher = rates.FindKey(employee);
      // The rates are already filtered by the chosen lesson types, so an employee missing from
      // them has none of those types and gets no label.
      if (lesson_types_chosen && !teacher) continue;
      WriteScheduleTimes(
          *this, FirstWorkingDayTimes(
                     Escalas(Column("CODIGOESCALA").AsInteger(), TnModoEscala::kStretches, TnNomeDia::kLong, true),
                     [](const Variant& minutes) { return FormatTime(minutes.AsInteger(), "0", "00"); }));
      if (teacher) {
        VariantArray change = employee;
        change.push_back(Column("DATAINICIAL").Value());
        // With a sequence the range holds the rates of this very salary record; without one it
        // holds all the employee's rates that start on that date.
        if (has_seq) change.push_back(Column("Seq").Value());
        // An empty range prints nothing: a teacher whose change has no rate of the same date does
        // not fall back to VALORSAL.
        rates.SetRange(change);
        for (auto& rate : rates.Rows()) {
          const bool effect = has_effect_date && !rate["DataEfeito"].IsNull();
          PrintLabel(effect ? rate["DataEfeito"] : rate["DataInicial"], rate["ValorAula"].AsFloat(),
                     "Tipo de Aula: " + rate["DescrProfTipoAula"].AsString());
        }
        // The range must go before the next row, whose FindKey has to search the rates of every
        // employee.
        rates.CancelRange();
      } else {
        const bool effect = has_effect_date && !Column("DataEfeito").IsNull();
        PrintLabel(effect ? Column("DataEfeito") : Column("DATAINICIAL"), Column("VALORSAL").AsFloat(), "");
      }
      RepShowProgress(++done, total);
    }
  }

 private:
  std::string TeacherRatesSql() const {
    const std::string companies =
        EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa")));
    std::string sql = kTeacherRates + FilterInterval("FC.CodigoEmpresa", companies) +
                      FilterInterval("FC.CodigoFuncContr", Trim(RepParam("pCodigoFuncContr"))) +
                      FilterInterval("FCP.CodigoProfTipoAula", Trim(RepParam("pCodigoProfTipoAula")));
    // The text is tested before the date is read, so a blank parameter leaves that end of the
    // period open. Both bounds include their own day.
    if (!Trim(Param("pDataInicial").GetAsString()).empty()) {
      sql += " and FSP.DataInicial >= " + ValorParaSQL(Param("pDataInicial").GetAsDate());
    }
    if (!Trim(Param("pDataFinal").GetAsString()).empty()) {
      sql += " and FSP.DataInicial <= " + ValorParaSQL(Param("pDataFinal").GetAsDate());
    }
    return sql;
  }

  // All three values are set for every label, so the empty lesson type of a monthly salary
  // replaces the one left by a teacher's label before it.
  void PrintLabel(const TField& date, double value, const std::string& lesson_type) {
    RepParam("R0", FormatDateTime(kDateFormat, date.AsDateTime()));
    RepParam("pValorSal", FormatFloat(kValueFormat, value));
    RepParam("pTipoAula", lesson_type);
    RepPrintLabel();
  }
};

}  // namespace

REGISTER_REPORT(TrptSalaryChangeLabel)
