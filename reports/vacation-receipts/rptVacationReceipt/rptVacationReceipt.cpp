/*
 * Prints vacation receipts, one for each run of adjacent rows that share a Grupo value.
 * ImprimirInterno reads the options, opens the side queries limited to the chosen companies and
 * contracts, then finds the first and last row of a receipt and hands them to PrintReceipt once
 * per copy. The teacher-detail option picks the walk over those rows, and each walk finishes in
 * EndReceipt, which ends the page. The current row of the main dataset is shared state: the
 * printing steps read their columns from it, so a walk places it before it calls them. The totals
 * are members too, cleared before each copy.
 */
#include "reports/common/receipts_without_lines.h"
#include "reports/common/selection.h"
#include "reports/vacation-receipts/rptVacationReceipt/band_receipt.h"

namespace band_receipt {
namespace {

// Applies when pNItens holds no readable whole number.
constexpr int kDefaultLinesPerPage = 23;

// The beneficiaries of the pensions that vacations deducted. A vacation's rows belong to no payroll period: their
// period is null, or 0 where another program stored none so.
constexpr const char* kPensionSql =
    "Select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoEstrut, CP.DataInicialFerias, RF.DataFinalFerias, "
    "RF.DataAbono, CP.CodigoBenef, PJ.NomeBenef, MAX(PJ.PercValor) as PercValor, MAX(PJ.TipoPgto) as TipoPagto, "
    "SUM(CP.ValorPensao) as Valor, MAX(RF.DiasFerias) as DiasFerias, MAX(RF.DiasAbono) as DiasAbono "
    "from CalculoPensao CP "
    "left join Periodocalculo PC on PC.CodigoEmpresa = CP.CodigoEmpresa and PC.CodigoPerCalculo = CP.CodigoPerCalculo "
    "left join PensaoJud PJ on PJ.CodigoEmpresa = CP.CodigoEmpresa and PJ.CodigoFuncContr = CP.CodigoFuncContr and "
    "PJ.CodigoBenef = CP.CodigoBenef "
    "left join ReciboFerias RF on RF.CodigoEmpresa = CP.CodigoEmpresa and RF.CodigoFuncContr = CP.CodigoFuncContr and "
    "RF.DataInicialFerias = CP.DataInicialFerias and RF.seqreciboferias = CP.seqreciboferias "
    "left join Rescisao R on R.CodigoEmpresa = CP.CodigoEmpresa and R.CodigoFuncContr = CP.CodigoFuncContr and "
    "R.complementar = CP.Complementar "
    "Where coalesce(CP.CodigoPerCalculo, 0) = 0 and CP.seqreciboferias = 1 %0:s "
    "group by CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoEstrut, CP.DataInicialFerias, RF.DataFinalFerias, "
    "RF.DataAbono, CP.CodigoBenef, PJ.NomeBenef order by 1, 2, 3, 4";

// The health-plan charges of vacations, for the holder (TipoBeneficiario 1: no dependant, or 0) and each dependant (2).
// Seq numbers the beneficiary as the other receipts do: 0 the holder, else the dependant's code. Of no payroll period,
// as above.
constexpr const char* kHealthPlanSql = R"(
select C.CodigoEmpresa, C.CodigoFuncContr, C.TipoDespesa, C.DataInicialFerias, RF.DataFinalFerias, RF.DataAbono,
  C.CodigoOutEmp, OE.NomeOutEmp, C.CodigoDepend, coalesce(C.CodigoDepend, 0) as Seq, C.Valor, C.ValorBenfEmp,
  coalesce(D.NomeDepend, FP.NomeFunc) as NomeBenef, RF.DiasFerias as DiasFerias, RF.DiasAbono as DiasAbono,
  case when coalesce(C.CodigoDepend, 0) = 0 then 1 else 2 end as TipoBeneficiario
from CalculoFuncPlanoSaude C
join FuncContrato F on F.CodigoEmpresa = C.CodigoEmpresa and F.CodigoFuncContr = C.CodigoFuncContr
join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa
join OutraEmpresa OE on OE.CodigoOutEmp = C.CodigoOutEmp
left join Dependente D
  on D.CodigoEmpresa = C.CodigoEmpresa and D.CodigoFuncContr = C.CodigoFuncContr
    and D.CodigoDepend = C.CodigoDepend
left join ReciboFerias RF
  on RF.CodigoEmpresa = C.CodigoEmpresa and RF.CodigoFuncContr = C.CodigoFuncContr
    and RF.DataInicialFerias = C.DataInicialFerias and RF.SeqReciboFerias = C.SeqReciboFerias
where coalesce(C.CodigoPerCalculo, 0) = 0 and C.SeqReciboFerias = 1 %s)";

// The salary base of each vacation: its event 5002.
constexpr const char* kSalaryBaseSql =
    "Select FE.CodigoEmpresa, FE.CodigoFuncContr, FE.DataInicial, FE.DataInicialFerias, "
    "cast(sum(ValorEvento) as Numeric(18,2)) SalarioBase from FeriasEvento FE "
    "Where FE.CodigoEvento = 5002 and FE.SEQRECIBOFERIAS = 1   %0:s "
    "Group By FE.CodigoEmpresa, FE.CodigoFuncContr, FE.DataInicial, FE.DataInicialFerias";

// A teacher's vacation events by lesson type, with the hourly rate in force at the vacation's start.
constexpr const char* kTeacherSql = R"(
select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoProfTipoAula, CP.CodigoEvento, CP.DataInicial,
  CP.DataInicialFerias, CP.ValorEvento, CP.ReferEvento, FSP.ValorAula
from CalculoProf CP
join FuncSalarioProf FSP
  on FSP.CodigoEmpresa = CP.CodigoEmpresa and FSP.CodigoFuncContr = CP.CodigoFuncContr
    and FSP.CodigoProfTipoAula = CP.CodigoProfTipoAula
    and (FSP.DataInicial, FSP.SeqFuncSalario) = (
      select S.DataInicial, S.SeqFuncSalario from FuncSalarioProf S
      where S.CodigoEmpresa = CP.CodigoEmpresa and S.CodigoFuncContr = CP.CodigoFuncContr
        and S.CodigoProfTipoAula = CP.CodigoProfTipoAula and S.DataInicial <= CP.DataInicialFerias
      order by S.DataInicial desc, S.SeqFuncSalario desc limit 1)
where CP.SeqReciboFerias = 1 and CP.DataInicialFerias is not null
  and exists (select 1 from FuncContratoProf FCP
              where FCP.CodigoEmpresa = CP.CodigoEmpresa and FCP.CodigoFuncContr = CP.CodigoFuncContr) %s
group by CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoProfTipoAula, CP.CodigoEvento, CP.DataInicial,
  CP.DataInicialFerias, CP.ValorEvento, CP.ReferEvento, FSP.ValorAula)";

// The placeholder takes a whole Where clause, as the statement has none of its own; the other
// statements here take further "and" conditions instead.
constexpr const char* kLessonTypeSql =
    "Select CODIGOEMPRESA, CODIGOPROFTIPOAULA, CODIGOTIPOAULANOT, INSALUBRE, DESCRPROFTIPOAULA From PROFTIPOAULA  %s ";

// An option read as a whole number, through a variant: a blank or other text is a conversion error.
int StrictInteger(const std::string& text) { return StrToInt(text); }

}  // namespace

// Two ways of reading numbers meet here. StrToIntDef falls back to a default, while a blank
// pImprimeAbono or pPensaoJudicial raises an error, before AbrirConsultasRecibo has opened a
// query.
Options TrptVacationReceipt::LerParametros() const {
  Options options;
  options.companies = SelectedCompanies(Params());
  options.contracts = Trim(Param("pCodigoFuncContr").GetAsString());
  options.salary_base_kind = Param("pTipoSalarioBase").GetAsInteger();
  options.health_plan_layout = StrToIntDef(Param("pPlanoSaude").GetAsString(), 0);
  options.prints_allowance = StrictInteger(RepParam("pImprimeAbono")) == 1;
  options.details_pensions = StrictInteger(RepParam("pPensaoJudicial")) == 1;
  options.lines_per_page = StrToIntDef(RepParam("pNItens"), kDefaultLinesPerPage);
  // Days need both columns in the main query: if FolhaHoraDia or TipoSalario is absent, the option
  // stays off even when pHoraDia is 2.
  options.references_in_days = StrToIntDef(RepParam("pHoraDia"), 1) == 2 && DataSet().FindField("FolhaHoraDia") &&
                               DataSet().FindField("TipoSalario");
  options.prints_bank_account = Param("pDadosBancarios").GetAsString() == "1";
  options.place_and_date = Param("pImpLocalData").GetAsInteger();
  // A copy count below one still prints the receipt once.
  options.copies = std::max(1, StrToIntDef(RepParam("pQuantCopia"), 1));
  options.shows_hourly_rate = Param("pDetalharValorHora").GetAsInteger() == 1;
  // A report without this parameter gives null here, and teacher_detail then keeps the initial
  // value that Options gives it.
  if (TkevParamItem* teachers = ParamUnCheck("pProfessor")) {
    options.teacher_detail = StrToIntDef(teachers->GetAsString(), 0);
  }
  options.lists_days_not_counted = Param("pDiaDesconsiderar").GetAsString() == "1";
  return options;
}

// " and ...": the rows of that alias belong to the chosen companies and contracts.
std::string TrptVacationReceipt::SelectionCondition(const std::string& alias) const {
  // The two conditions are joined as they come, so each has to bring its own leading "and". The
  // result can only stand behind a Where that already holds a condition.
  return FilterInterval(alias + ".CodigoEmpresa", options_.companies) +
         FilterInterval(alias + ".CodigoFuncContr", options_.contracts);
}

// Runs after LerParametros, because the filters and the teacher index depend on options_. The
// order of the index fields is a contract with the lookups: FindKey and SetRange pass their values
// in that same order, and may stop after a leading part of it.
void TrptVacationReceipt::AbrirConsultasRecibo() {
  FCurCalculoPensao = ExecutarSQL(Format(kPensionSql, SelectionCondition("CP")));
  FCurCalculoPensao.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicialFerias;CodigoEstrut");
  FCurCalculoFuncPlanoSaude = ExecutarSQL(Format(kHealthPlanSql, SelectionCondition("C")));
  FCurFeriasEvento = ExecutarSQL(Format(kSalaryBaseSql, SelectionCondition("FE")));
  FCurFeriasEvento.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias");
  FCurCalculoProf = ExecutarSQL(Format(kTeacherSql, SelectionCondition("CP")));
  // The lesson type closes the longer index so that TemCalculoProfTipoAula can search by it within
  // an event. WalkByEvent needs no such search and works with the five leading fields.
  FCurCalculoProf.SetIndexFieldNames(
      options_.teacher_detail == static_cast<int>(TeacherDetail::kByEvent)
          ? "CodigoEmpresa;CodigoFuncContr;CodigoEvento;DataInicial;DataInicialFerias"
          : "CodigoEmpresa;CodigoFuncContr;CodigoEvento;DataInicial;DataInicialFerias;CodigoProfTipoAula");
  // Conjunction::None leaves out the leading "and", since this filter is the first condition after
  // Where.
  FCurTipoAula = ExecutarSQL(Format(
      kLessonTypeSql,
      TemDados(" Where ", FilterInterval("CodigoEmpresa", options_.companies, ValueKind::Number, Conjunction::None))));
  FCurTipoAula.SetIndexFieldNames("CodigoEmpresa;CodigoProfTipoAula");
  FEventoEmp.CarregaCursorEventoEmp(FilterInterval("CodigoEmpresa", options_.companies));
}

// Rows must arrive with equal Grupo values next to each other, as a value that came back later
// would start another receipt. With groups A, A, B in records 1 to 3, the loop prints records 1 to
// 2 and then record 3, each as often as options_.copies says.
void TrptVacationReceipt::ImprimirInterno() {
  NameReceiptsWithoutLines(DataSet(1));  // which would print as nothing due
  TDataSet& rows = DataSet();
  options_ = LerParametros();
  AbrirConsultasRecibo();
  ZerarTotais();
  rows.First();
  MascEvento.emplace();
  // Built once for the whole run from the vacation start of the first row, so rows.First() has to
  // come before it.
  FHorasParaDia.emplace(rows["DataInicialFerias"].AsDateTime());
  SetValues("R0", std::string());
  // A value outside the range prints no receipt at all. Past this point the switch in PrintReceipt
  // meets only the values it has a case for.
  if (options_.teacher_detail < 0 || options_.teacher_detail > static_cast<int>(TeacherDetail::kByLessonType)) return;

  const TField group = rows["Grupo"];
  while (!rows.Eof()) {
    const int first = rows.RecNo();
    // Kept as a copy, because `group` is read again while the row moves. NextValue looks one row
    // ahead, so the loop below stops on the receipt's last row and not on the first row of the
    // next.
    const std::string receipt = group.AsString();
    while (!rows.IsLastRow() && group.NextValue().AsString() == receipt) rows.Next();
    const int last = rows.RecNo();
    for (int copy = 0; copy < options_.copies; ++copy) PrintReceipt(first, last);
    // Printing moves the current row, so it is put back on the receipt's last row before Next
    // steps to the following receipt.
    rows.SetRecNo(last);
    rows.Next();
  }
}

// One copy of the receipt of rows `first` to `last`, which ends its page.
void TrptVacationReceipt::PrintReceipt(int first, int last) {
  // Without this, a second copy would add the same rows to the totals of the first.
  ZerarTotais();
  // The header needs the receipt's first row current; after an earlier copy the dataset stands at
  // the end of the receipt.
  DataSet().SetRecNo(first);
  ImprimirCabecalhoRecibo(/*continued=*/false);
  switch (static_cast<TeacherDetail>(options_.teacher_detail)) {
    case TeacherDetail::kNone: WalkPlain(first, last); break;
    case TeacherDetail::kByEvent: WalkByEvent(first, last); break;
    case TeacherDetail::kByLessonType: WalkByLessonType(first, last); break;
  }
}

void TrptVacationReceipt::WalkPlain(int first, int last) {
  TDataSet& rows = DataSet();
  for (int row = first; row <= last; ++row) {
    rows.SetRecNo(row);
    BeginRow();
    GuardarTotalEvento();
    ImprimirEvento();
    ImprimirPlanoSaude();
    ImprimirPensaoJudicial();
    RepShowProgress(row, rows.RecordCount());
  }
  // Follows the last event line and precedes EndReceipt, since nothing more can go on the page
  // after that. The other two walks do not call it.
  ImprimirSalarioBaseProfessor(last);
  EndReceipt();
}

// The final totals, place and date on the receipt's last row, and the end of its page.
void TrptVacationReceipt::EndReceipt() {
  ImprimirTotaisRecibo(/*continued=*/false);
  ImprimirLocalData();
  RepPrintSection(kTotals);
  RepEndOfPage();
}

// Resets printing state along with the sums. FCodigoProfTipoAula at 0 makes the next lesson type
// print its title again, and FTotalizarTipoAula at false keeps the subtotal caption of one receipt
// out of the next.
void TrptVacationReceipt::ZerarTotais() {
  FTemDesconto = false;
  FCodigoProfTipoAula = 0;
  FCount = 0;
  FCodigoEvento = 0;
  FTotDesconto = 0;
  FTotLiquido = 0;
  FTotProventos1 = 0;
  FTotProventos2 = 0;
  FTotalQuebra = {};
  FTotalizarTipoAula = false;
}

}  // namespace band_receipt

REGISTER_REPORT(band_receipt::TrptVacationReceipt)
