// The employees of a guide, one line each with their bases and contributions, and its directors apart.
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/masks.h"
#include "reports/contributions/rptInssStatement/inss_statement.h"

namespace inss_statement {

namespace {

constexpr int kSettlementType = 9;
constexpr int kThirteenthType = 2;
constexpr int kPayrollType = 1;
constexpr int kComplementaryCalculation = 7;
constexpr int kPeriodGroupingCalculation = 9;
constexpr int kSelfEmployedContract = 11;

// The order decides where each amount prints: ImprimirFuncionario puts the first in R14 and the
// thirteenth in R26. R28 already holds an exemption, so the list has room for only one more.
constexpr const char* kEntityColumns[] = {"INSSSalEducacao", "INSSIncra", "INSSSenai",  "INSSSesi",   "INSSSenac",
                                          "INSSSest",        "INSSSenat", "INSSSesc",   "INSSSebrae", "INSSDpc",
                                          "INSSFaer",        "INSSSenar", "INSSSescoop"};

// Each sum keeps its column's name, by which CriarDadosFuncionario and the directors' part of
// ImprimirFuncionarios read it. A column dropped here is missing there.
constexpr const char* kSummedColumns[] = {
    "BaseINSSEmp",    "BaseINSSFunc", "ValorINSS",     "SalFamilia",          "Deducao",          "AcresSAT",
    "INSSParteEmp",   "ValorRetSest", "ValorRetSenat", "INSSEntFinanc",       "INSSParteTerc",    "BaseINSS13Emp",
    "BaseINSS13Func", "INSSDirAuton", "ValorINSS13",   "IsencaoFilantropica", "IsencaoConvenios", "BaseINSSCVA"};

}  // namespace

// Guides of these types show their directors in a block of their own; in the others, such as the
// 13th salary's type 2, directors print among the employees. The answer also selects the
// calculation types in MontarSQLFuncionarios and the complementary calculations that
// ImprimirFuncionarios prints, so a change here moves all three.
bool TrptInssStatement::TipoGPSComDiretores() const {
  const int type = DataSet()["TipoGPS"].AsInteger();
  return type == 1 || type == 9 || type == 10;
}

// Builds the statement from the guide on which the dataset stands: the sums and joins first, then
// the conditions on place, period, calculation type and complementary document. Each condition is
// appended as text with its own "and", so the where clause has to come before them and the joins
// before that.
std::string TrptInssStatement::MontarSQLFuncionarios() {
  const TDataSet& guide = DataSet();
  std::string sql =
      "select PC.Compet, IC.CodigoFuncContr, FP.NomeFunc, TC.TipoContr, IC.CodigoPerCalculo, PC.CodigoPerCalcCompl, "
      "PC.CodigoTipoCalc, ";
  // A contract whose pay is shared among cost centres has a tax row for each: its line sums them.
  for (const char* column : kSummedColumns) sql += std::string("total(IC.") + column + ") as " + column + ", ";
  // INSSParteSAT comes out with the FAP addition already inside, and that addition also comes out
  // alone, so that ImprimirFuncionario can take the two apart again.
  sql += "total(IC.INSSParteSAT + IC.AcresFAP) as INSSParteSAT, total(IC.AcresFAP) as INSSAcresFAP, ";
  for (const char* column : kEntityColumns) sql += std::string("total(IC.") + column + ") as " + column + ", ";
  sql +=
      "CG.DescrCargo, CG.CBO, ORG.ClassifOrgan, ORG.DescrOrgan "
      "from ImpostoCalculo IC "
      "join PeriodoCalculo PC on IC.CodigoEmpresa = PC.CodigoEmpresa and IC.CodigoPerCalculo = PC.CodigoPerCalculo "
      "join FuncContrato FC on IC.CodigoEmpresa = FC.CodigoEmpresa and IC.CodigoFuncContr = FC.CodigoFuncContr "
      "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
      "join TipoContrato TC on FC.CodigoTipoContr = TC.CodigoTipoContr "
      "join FuncPerCalculo FPC on FPC.CodigoEmpresa = IC.CodigoEmpresa and FPC.CodigoFuncContr = IC.CodigoFuncContr "
      "and FPC.CodigoPerCalculo = PC.CodigoPerCalculo "
      "left join FuncCargo FCG on FCG.CodigoEmpresa = IC.CodigoEmpresa and FCG.CodigoFuncContr = IC.CodigoFuncContr "
      "and FCG.DataInicial = FPC.DataCargo "
      "left join Cargo CG on CG.CodigoCargo = FCG.CodigoCargo "
      "left join FuncLocal FL on FL.CodigoEmpresa = IC.CodigoEmpresa and FL.CodigoFuncContr = IC.CodigoFuncContr "
      "and FL.DataTransf = FPC.DataLocal "
      "left join Organograma ORG on ORG.CodigoEmpresa = FL.CodigoEmpresa and ORG.CodigoEstab = FL.CodigoEstab "
      "and ORG.ClassifOrgan = FL.ClassifOrgan "
      "left join OutraEmpEmp OEE on OEE.CodigoEmpresa = IC.CodigoEmpresa and OEE.CodigoOutEmp = IC.CodigoOutEmp ";
  // A guide of a unit takes its employees, and those of the units that are paid in its guide.
  const std::string unit = ValorParaSQL(guide["ClassifOrgan"].AsString(), ValueKind::Text);
  // A guide of unit 1.01 takes the rows of 1.01 itself unless its Central is 2, and those of a
  // unit 1.02 whose Central is 2 and whose ClassifOrganCentr is 1.01. A null Central counts as 1.
  // Being an inner join, it also drops the rows that have no unit.
  if (ByUnit()) {
    sql +=
        "join Organograma O on O.CodigoEmpresa = IC.CodigoEmpresa and O.CodigoEstab = IC.CodigoEstab "
        "and O.ClassifOrgan = IC.ClassifOrgan and ((O.ClassifOrgan = " +
        unit + " and coalesce(O.Central, 1) <> 2) or (O.ClassifOrganCentr = " + unit + " and O.Central = 2)) ";
  }
  sql += "where IC.CodigoEmpresa = " + guide["CodigoEmpresa"].AsString() +
         " and IC.CodigoEstab = " + guide["CodigoEstab"].AsString();
  // A company that issues guides per unit may also have one for the employees of no unit.
  if (guide_break_ == kGuidePerUnit && !row_has_unit_) sql += " AND IC.CLASSIFORGAN IS NULL ";
  // The guide of another company takes that company's rows alone. The general guide takes those
  // with no other company and those whose other company has no guide of its own; the left join to
  // OutraEmpEmp keeps the former in the result.
  sql += row_has_other_company_ ? " and IC.CodigoOutEmp = " + guide["CodigoOutEmp"].AsString()
                                : " AND (IC.CODIGOOUTEMP IS NULL OR OEE.POSSUIGPS = '0' OR OEE.POSSUIGPS IS NULL) ";
  sql += " and IC.ComProcesso = 1";
  const int type = guide["TipoGPS"].AsInteger();
  const std::string period = ValorParaSQL(StrToIntDef(RepParam("pCodigoPerCalculo"), 0), ValueKind::Number);
  // The 13th salary's guide looks through the whole year: an FCompet in December 2020 covers
  // January to December 2020. A settlement goes by calculation period instead, or by the grouping
  // period when FCodigoTipoCalc is 9. The remaining types take the single month.
  if (type == kThirteenthType) {
    sql += " and PC.Compet between " + ValorParaSQL(StartOfTheYear(FCompet), ValueKind::Date) + " and " +
           ValorParaSQL(DateOf(EndOfTheYear(FCompet)), ValueKind::Date);
  } else if (type == kSettlementType) {
    PegarCompetencias();
    sql += (FCodigoTipoCalc == kPeriodGroupingCalculation ? " and PC.CodigoPerCalculoAgrupador = "
                                                          : " and PC.CodigoPerCalculo = ") +
           period;
  } else {
    sql += " and PC.Compet = " + ValorParaSQL(StartOfTheMonth(FCompet), ValueKind::Date);
  }
  // Type 7, the complementary calculation, passes all three filters, and ImprimirFuncionarios
  // later decides which of its rows belong. The null tests are needed because in SQL a null is not
  // "<> 3", so ordinary rows without a complementary document would vanish.
  if (TipoGPSComDiretores()) {
    sql += type == kSettlementType ? " and PC.CodigoTipoCalc = 7 and PC.TipoDctoCompl = 3"
                                   : " and (PC.CodigoTipoCalc between 1 and 7 or PC.CodigoTipoCalc = 20) "
                                     "and (PC.TipoDctoCompl <> 3 or PC.TipoDctoCompl is null)";
  } else {
    sql += " and PC.CodigoTipoCalc between 7 and 23 and (PC.TipoDctoCompl <> 3 or PC.TipoDctoCompl is null)";
  }
  const std::string chosen = Trim(RepParam("pTipoGPSCombo"));
  const std::string periods = FilterInterval("PC.CodigoPerCalculo", Trim(RepParam("pCodigoPerCalculo")));
  // With 10 as the sole choice, only complementary documents of type 1 remain; with 10 among other
  // choices they join the rest; otherwise they are left out. The period filter is pasted straight
  // after a condition, so it has to bring its own conjunction, and it limits only those documents.
  if (chosen == "10") {
    sql += " and PC.TipoDctoCompl = 1 " + periods;
  } else if (BitLigado(chosen, 10)) {
    sql += " and ((PC.TipoDctoCompl <> 1 or PC.TipoDctoCompl is null) or (PC.TipoDctoCompl = 1 " + periods + "))";
  } else {
    sql += " and (PC.TipoDctoCompl <> 1 or PC.TipoDctoCompl is null)";
  }
  // A 13th salary's advance bears no contribution but a director's, which is pay of the month that paid it: the
  // month's payroll guide collects it, and its directors' block shows it.
  sql += type == kPayrollType ? " and (PC.CodigoTipoCalc <> 20 or TC.TipoContr in ('04', '08'))"
                              : " and PC.CodigoTipoCalc <> 20";
  // A contract with rows for two values of CodigoOutEmp gets a line for each, and an employee then
  // counts twice in the quantity.
  sql += " group by IC.CodigoPerCalculo, IC.CodigoFuncContr, IC.CodigoOutEmp";
  // Compet leads because a change of it prints the competence line. The contract code closes the
  // order, so that namesakes do not mix and the rows of one director in a month are adjacent, as
  // the merge in ImprimirFuncionarios needs.
  sql += FOrdenacao == 1 ? " order by PC.Compet, FC.CodigoFuncContr"
                         : " order by PC.Compet, by_name(FP.NomeFunc), FC.CodigoFuncContr";
  return sql;
}

// P1 and P2 are set on every call, but the line prints only for a settlement whose first and last
// competences fall in different months.
void TrptInssStatement::ImprimirCompetencia(TDateTime competence) {
  SetValues("P1", "Competência " + FormatDateTime("mm/yyyy", competence));
  SetValues("P2", "");
  if (DataSet()["TipoGPS"].AsInteger() == kSettlementType && MonthOf(FCompetIni) != MonthOf(FCompetFin))
    RepPrintSection(kCompetenceLine);
}

// Answers the calculation type of the given period, which for a complementary calculation is the
// one it completes. The dataset is created on the first call and loaded again on each later one.
int TrptInssStatement::PegarTipoCalcComplementar(int company, int period) {
  CarregarSQL(*(complementary_period_ ? &*complementary_period_ : &complementary_period_.emplace()), "PeriodoCalculo15",
              TParams{{"pCodigoEmpresa", company}, {"pCodigoPerCalculo", period}});
  complementary_period_->First();
  return (*complementary_period_)["CodigoTipoCalc"].AsInteger();
}

// Besides filling the record, it adds it to the block's total, so it must run once for each
// printed employee and not at all for a skipped one. A failed read throws before the total is
// touched.
TnDadosFuncionario TrptInssStatement::CriarDadosFuncionario(const TDataSet& row) {
  TnDadosFuncionario record;
  try {
    record.code = row["CodigoFuncContr"].AsString();
    record.name = Trim(row["NomeFunc"].AsString());
    record.cbo = row["CBO"].AsString();
    record.job = row["DescrCargo"].AsString();
    record.unit = row["ClassifOrgan"].AsString() + " - " + row["DescrOrgan"].AsString();
    record.base_emp = row["BaseINSSEmp"].AsFloat();
    record.base_cva = row["BaseINSSCVA"].AsFloat();
    record.base_func = row["BaseINSSFunc"].AsFloat();
    record.valor_inss = row["ValorINSS"].AsFloat();
    record.base13_emp = row["BaseINSS13Emp"].AsFloat();
    record.base13_func = row["BaseINSS13Func"].AsFloat();
    record.valor_inss13 = row["ValorINSS13"].AsFloat();
    record.isencao_filantropica = row["IsencaoFilantropica"].AsFloat();
    // A self-employed worker's part, and a director's where a guide lists its directors among the employees, as the
    // 13th salary's does, is the employer's share of their line.
    const bool own_rate =
        row["TipoContr"].AsInteger() == kSelfEmployedContract || IsDirector(row["TipoContr"].AsString());
    // With 200 in INSSParteEmp and 30 in INSSDirAuton, a self-employed worker or a director shows
    // 230, and any other employee 200.
    record.employer = row["INSSParteEmp"].AsFloat() + (own_rate ? row["INSSDirAuton"].AsFloat() : 0);
    record.ent_financ = row["INSSEntFinanc"].AsFloat();
    record.acres_sat = row["AcresSAT"].AsFloat();
    record.parte_sat = row["INSSParteSAT"].AsFloat();
    record.acres_fap = row["INSSAcresFAP"].AsFloat();
    record.other_entities =
        row["INSSParteTerc"].AsFloat() + row["ValorRetSest"].AsFloat() + row["ValorRetSenat"].AsFloat();
    record.sal_familia = row["SalFamilia"].AsFloat();
    record.deducao = row["Deducao"].AsFloat();
    record.isencao_convenios = row["IsencaoConvenios"].AsFloat();
    if (AgreementDetail()) {
      record.entities.emplace();
      for (const char* column : kEntityColumns) record.entities->push_back(row[column].AsFloat());
    }
  } catch (const std::exception&) {
    throw Exception("Erro na geração de dados para impressão");
  }
  // The total exists only once a first employee has been recorded; until then ImprimirFuncionario
  // has no total to print and returns.
  if (!FDadosFuncionarioTotal) {
    FDadosFuncionarioTotal = std::make_unique<TnDadosFuncionario>();
    FDadosFuncionarioTotal->name = "Total dos Funcionários";
  }
  FDadosFuncionarioTotal->Add(record);
  return record;
}

// Goes through the rows once, printing each employee at once and setting the directors aside. The
// employees' total and count follow, and the directors' block closes the guide.
void TrptInssStatement::ImprimirFuncionarios() {
  // Each block totals its own employees.
  if (FDadosFuncionarioTotal) {
    *FDadosFuncionarioTotal = {};
    FDadosFuncionarioTotal->name = "Total dos Funcionários";
  }
  TDataSet employees = ExecutarSQL(MontarSQLFuncionarios());
  TDateTime last_competence;
  const bool with_directors = TipoGPSComDiretores();
  for (; !employees.Eof(); employees.Next()) {
    const TDateTime competence = employees["Compet"].AsDateTime();
    if (competence != last_competence) {
      ImprimirCompetencia(competence);
      last_competence = competence;
    }
    if (IsDirector(employees["TipoContr"].AsString()) && with_directors) {
      // A 13th salary's advance, on its own row, joins the month's line of its director.
      Director director{employees["CodigoFuncContr"].AsInteger(),
                        employees["NomeFunc"].AsString(),
                        employees["AcresSAT"].AsFloat(),
                        employees["ValorINSS"].AsFloat() + employees["ValorINSS13"].AsFloat(),
                        employees["BaseINSSEmp"].AsFloat() + employees["BaseINSS13Emp"].AsFloat(),
                        employees["BaseINSSFunc"].AsFloat() + employees["BaseINSS13Func"].AsFloat(),
                        employees["INSSDirAuton"].AsFloat() + employees["INSSEntFinanc"].AsFloat()};
      // Only the last director is compared, which relies on the query's order. A month's row with
      // a base of 5000 and an advance of 2500 become one line of 7500, counted once in
      // directors_of_guide_; director_totals_ below still adds both rows.
      if (!directors_.empty() && directors_.back().code == director.code) {
        Director& line = directors_.back();
        line.acres_sat += director.acres_sat;
        line.valor_inss += director.valor_inss;
        line.base_emp += director.base_emp;
        line.base_func += director.base_func;
        line.inss_dir_auton += director.inss_dir_auton;
      } else {
        directors_.push_back(director);
        ++directors_of_guide_;
      }
      director_totals_.base_emp += director.base_emp;
      director_totals_.base_func += director.base_func;
      director_totals_.valor_inss += director.valor_inss;
      director_totals_.inss_dir_auton += director.inss_dir_auton;
      director_totals_.acres_sat += director.acres_sat;
      continue;
    }
    // The calculation being completed decides: one of type 3 prints in a guide with directors, one
    // of type 12 in a guide without, and one of type 7 in neither. The test comes before
    // CriarDadosFuncionario, which would add a skipped row to the total. Directors do not reach
    // it.
    if (employees["CodigoTipoCalc"].AsInteger() == kComplementaryCalculation) {
      const int kind = PegarTipoCalcComplementar(CompanyCode(), employees["CodigoPerCalcCompl"].AsInteger());
      const bool prints = with_directors ? kind >= 1 && kind <= 6 : kind >= 8 && kind <= 23;
      if (!prints) continue;
    }
    const TnDadosFuncionario record = CriarDadosFuncionario(employees);
    ImprimirFuncionario(&record, kEmployeeLine);
  }
  ImprimirFuncionario(nullptr, kEmployeeTotal);
  if (AgreementDetail()) ImprimirSecao(kEntityLine);
  ImprimirSecao(kBlankLine);
  SetValues("P1", "Quantidade de Funcionários: " + std::to_string(FQtdFunc));
  SetValues("P2", "");
  // Cleared for the next block, while FQtdTotFunc keeps counting across blocks.
  FQtdFunc = 0;
  ImprimirSecao(kCompetenceLine);
  ImprimirSecao(kSeparator);
  if (!directors_.empty()) {
    ImprimirDiretores();
    ImprimirSecao(kSeparator);
  }
}

// A null record asks for the block's total, which prints through the same fields but does not
// count as an employee.
void TrptInssStatement::ImprimirFuncionario(const TnDadosFuncionario* record, int section) {
  if (record != nullptr) {
    ++FQtdFunc;
    ++FQtdTotFunc;
  } else {
    record = FDadosFuncionarioTotal.get();
    if (record == nullptr) return;
  }
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  SetValues("pNome", record->name);
  SetValues("pCodigo", record->code);
  SetValues("R1", amount(record->base_emp));
  SetValues("R2", amount(record->base_func));
  SetValues("R3", amount(record->valor_inss));
  SetValues("R4", amount(record->sal_familia));
  SetValues("R5", amount(record->deducao));
  SetValues("R6", amount(record->acres_sat));
  SetValues("R7", amount(record->employer));
  SetValues("R8", amount(record->ent_financ));
  // Undoes the sum made in the query. A part of 25 with a FAP addition of -5 gives a RAT of 30 and
  // reads 25 (30 - 5); a part of 35 with +5 reads 35 (30 + 5). The sign is written apart, hence
  // the absolute value.
  const double rat = record->parte_sat - record->acres_fap;
  SetValues("R9", amount(record->parte_sat) + " (" + amount(rat) + (record->acres_fap < 0 ? " - " : " + ") +
                      amount(std::abs(record->acres_fap)) + ")");
  SetValues("R10", amount(record->other_entities));
  SetValues("R11", amount(record->base13_emp));
  SetValues("R12", amount(record->base13_func));
  SetValues("R13", amount(record->valor_inss13));
  SetValues("R28", amount(record->isencao_filantropica));
  SetValues("R29", amount(record->isencao_convenios));
  SetValues("R31", amount(record->base_cva));
  SetValues("R32", record->cbo);
  SetValues("R33", record->job);
  SetValues("R34", record->unit);
  if (record->entities) {
    for (std::size_t i = 0; i < record->entities->size(); ++i)
      SetValues("R" + std::to_string(14 + i), amount((*record->entities)[i]));
  }
  ImprimirSecao(section);
  if (AgreementDetail()) ImprimirSecao(kEntityLine);
  ImprimirSecao(kBlankLine);
}

// One section serves the captions, the directors and their totals, so each use sets pCodigo, pNome
// and R1 to R6 anew. The list and the totals are emptied at the end, ready for the next guide.
void TrptInssStatement::ImprimirDiretores() {
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  SetValues("pInscrFederal", PegarInscricaoFederal());
  SetValues("CR0", "Diretores");
  ImprimirSecao(kLevelHeader);
  SetValues("pCodigo", "Func");
  SetValues("pNome", "Nome");
  SetValues("R1", "Base Emp");
  SetValues("R2", "Base Func");
  SetValues("R3", "Valor");
  SetValues("R4", "Dir Autônomo");
  SetValues("R5", "Isenção");
  SetValues("R6", "Acrés RAT");
  ImprimirSecao(kPersonLine);
  // A percentage of 20 becomes 0.2, so a contribution of 500 shows an exemption of 100.
  const double exemption = PegarPercentualGPS() / 100;
  double exemption_total = 0;
  for (const Director& director : directors_) {
    SetValues("pCodigo", std::to_string(director.code));
    SetValues("pNome", director.name);
    SetValues("R1", amount(director.base_emp));
    SetValues("R2", amount(director.base_func));
    SetValues("R3", amount(director.valor_inss));
    SetValues("R4", amount(director.inss_dir_auton));
    SetValues("R5", amount(director.valor_inss * exemption));
    SetValues("R6", amount(director.acres_sat));
    // Adds the unrounded products, so the total can differ slightly from the sum of the printed
    // amounts.
    exemption_total += director.valor_inss * exemption;
    ImprimirSecao(kPersonLine);
  }
  ImprimirSecao(kBlankLine);
  SetValues("pCodigo", "");
  SetValues("pNome", "Quantidade de Diretores: " + std::to_string(directors_.size()));
  SetValues("R1", amount(director_totals_.base_emp));
  SetValues("R2", amount(director_totals_.base_func));
  SetValues("R3", amount(director_totals_.valor_inss));
  SetValues("R4", amount(director_totals_.inss_dir_auton));
  SetValues("R5", amount(exemption_total));
  SetValues("R6", amount(director_totals_.acres_sat));
  // Cleared only once the values are set, since the section below prints from those and not from
  // the totals.
  director_totals_ = {};
  ImprimirSecao(kPersonLine);
  directors_.clear();
}

}  // namespace inss_statement
