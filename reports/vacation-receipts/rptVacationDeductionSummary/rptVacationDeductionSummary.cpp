/*
 * Runs the deduction summary from reading the parameters to printing the last total. It loads the
 * side tables once, sorts the rows by the break fields and hands over to one of three print loops,
 * chosen by the teacher mode. In the plain loop CalcularValores values each row and adds it to
 * FTotalQuebra before the line prints; when a group ends, those sums are copied into Quebra,
 * printed through its callback and then cleared, in that order. The side tables stay in members
 * that other methods search by key, so their index fields must keep the order of those keys.
 */
#include "reports/vacation-receipts/rptVacationDeductionSummary/deduction_summary.h"

namespace {

constexpr int kDetailLine = 8;
// One section serves both the headers and the totals of the groups, so each use has to set all of
// R0 to R4 or the values of the last use would show.
constexpr int kLevelLine = 9;
constexpr int kBeforeTotal = 10;
constexpr int kInstalmentNotice = 12;
constexpr int kInstalmentNoticeEnd = 13;

constexpr char kLevelLabel[] = "Etiqueta23";

}  // namespace

// Posterior is total - current - advance on a line, and adding field by field keeps that true of
// the sums, so a total line needs no calculation of its own.
DeductionAmounts& DeductionAmounts::operator+=(const DeductionAmounts& line) {
  posterior += line.posterior;
  advance += line.advance;
  current += line.current;
  total += line.total;
  return *this;
}

// The parameters come first because the filters of CarregarTabelas and the levels of MontarQuebras
// are built from them. InicializarEstado clears what an earlier run may have left in the members.
void TrptVacationDeductionSummary::ImprimirInterno() {
  FRegistro = 0;
  FTotalRegistro = DataSet().RecordCount();
  LerParametros();
  CarregarTabelas();
  MontarQuebras();
  InicializarEstado();
  // Comes after MontarQuebras has set the index, since ImprimirSemDetalhar starts at the current
  // row and does not rewind.
  DataSet().First();
  if (DataSet().IsEmpty()) return;
  switch (FpDetalharProfessor) {
    case TnDetalharProfessor::tnNaoDetalhar: return ImprimirSemDetalhar();
    case TnDetalharProfessor::tnDetalharFuncionario: return ImprimirProfessores();
    case TnDetalharProfessor::tnDetalharTipoAula: return ImprimirTiposAula();
  }
}

void TrptVacationDeductionSummary::LerParametros() {
  FpCodigoGrupoProc = Param("pCodigoGrupoProc").GetAsString();
  FpCodigoEmpresa = Param("pCodigoEmpresa").GetAsString();
  FpCodigoEstab = Param("pCodigoEstab").GetAsString();
  FpCodigoFuncContr = Param("pCodigoFuncContr").GetAsString();
  FpCompet = Param("pCompet").GetAsString();
  FpQuebra = Param("pQuebra").GetAsInteger();
  FpQuebraPagina = Param("pQuebraPagina").GetAsInteger();
  FpOrdenar = Param("oStep_1").GetAsInteger();
  // Text that is not a number gives 0, which is one line for each contract. A value such as 3
  // becomes -1 below, which matches no case in ImprimirInterno.
  const int mode = ParamUnCheck("pProfessor") ? StrToIntDef(Param("pProfessor").GetAsString(), 0) : 0;
  // A mode that does not exist prints nothing.
  FpDetalharProfessor = mode >= 0 && mode <= 2 ? static_cast<TnDetalharProfessor>(mode) : TnDetalharProfessor{-1};
}

// A process group that is blank or not a number is passed on as 0.
std::string TrptVacationDeductionSummary::CompanyFilter(std::string_view column) const {
  return FilterInterval(column, EmpresasGrupoCalculo(StrToIntDef(FpCodigoGrupoProc, 0), Trim(FpCodigoEmpresa)));
}

std::string TrptVacationDeductionSummary::ContractFilter(std::string_view column) const {
  return FilterInterval(column, Trim(FpCodigoFuncContr));
}

void TrptVacationDeductionSummary::CarregarTabelas() {
  // Built without a leading "and", unlike CompanyFilter, because it is the only condition of its
  // query; a blank filter must drop the "Where" too.
  const std::string lesson_types =
      FilterInterval("CodigoEmpresa", EmpresasGrupoCalculo(StrToIntDef(FpCodigoGrupoProc, 0), Trim(FpCodigoEmpresa)),
                     ValueKind::Number, Conjunction::None);
  FCurTipoAula =
      ExecutarSQL(Format("Select CODIGOEMPRESA, CODIGOPROFTIPOAULA, CODIGOTIPOAULANOT, INSALUBRE, DESCRPROFTIPOAULA "
                         "From PROFTIPOAULA  %s ",
                         IsBlank(lesson_types) ? std::string() : " Where " + lesson_types));
  FCurTipoAula.SetIndexFieldNames("CodigoEmpresa;CodigoProfTipoAula");

  // The teachers' calculation rows of the listed contracts and periods.
  const std::string rows = "with K (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) as (" + KeysOfRows() + ") ";
  // The join with K limits the rows to the contracts and periods of the print. ValorAtual sums
  // them for one lesson type through a clone that takes over this index, with a range of four
  // values in the same order.
  FCurCalculoProf2 = ExecutarSQL(
      rows +
      "Select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoPercalculo, CP.DataInicialFerias, CP.CodigoProfTipoAula, "
      "CP.ValorEvento From K join CalculoProf CP on CP.CodigoEmpresa = K.CodigoEmpresa and CP.CodigoFuncContr = "
      "K.CodigoFuncContr and CP.CodigoPerCalculo = K.CodigoPerCalculo join Evento E on E.CodigoEvento = "
      "CP.CodigoEvento Where E.CodigoEstrut in ('97.07.01', '97.07.02') " +
      CompanyFilter("CP.CodigoEmpresa") + ContractFilter("CP.CodigoFuncContr"));
  FCurCalculoProf2.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoPercalculo;CodigoProfTipoAula");

  // The terminations of the payroll's month, with the establishment in which each contract ended.
  const TDateTime month = Column("DataInicialFolha").AsDateTime();
  // The subquery picks the last transfer on or before the termination date, so a contract that
  // moved between establishments counts only in the one where it ended. HasTermination looks here
  // by company, establishment and contract.
  FCurRescisao = ExecutarSQL(
      "SELECT RS.CODIGOEMPRESA, FL.CODIGOESTAB, RS.CODIGOFUNCCONTR, RS.DATARESC FROM   rescisao RS JOIN FUNCLOCAL FL "
      "ON "
      "FL.CODIGOEMPRESA = RS.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = RS.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT "
      "MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = RS.CODIGOEMPRESA AND FLA.CODIGOFUNCCONTR = "
      "RS.CODIGOFUNCCONTR AND FLA.DATATRANSF <= RS.DATARESC) WHERE RS.DATARESC BETWEEN :pDataIni and :pDataFim " +
          FilterInterval("RS.CODIGOEMPRESA", EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0),
                                                                  RepParam("pCodigoEmpresa"))) +
          FilterInterval("FL.CodigoEstab", Trim(RepParam("pCodigoEstab"))) + " ORDER BY 1,2,3",
      {month, EndOfTheMonth(month)});
  FCurRescisao.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");

  // The advances of the rows' own contracts and periods: a period for each company of the month. A receipt pays the
  // 13th salary's advance under a structure of its own.
  const auto advances = [&](std::string_view alias, std::string_view contract) {
    return CompanyFilter(std::string(alias) + ".CodigoEmpresa") + ContractFilter(contract);
  };
  // The first half takes receipts whose vacation starts inside the payroll period, the second the
  // payroll's own calculated events. "union" without "all" merges a row that is the same in both
  // halves. ValorAdiantamento13 finds a row by company, contract and structure, the order of the
  // index.
  FCurAdiantamento13 = ExecutarSQL(
      rows +
      "select RF.CodigoEmpresa, RF.CodigoFuncContr, E.CodigoEstrut, FE.ValorEvento from K join PeriodoCalculo PC on "
      "PC.CodigoEmpresa = K.CodigoEmpresa and PC.CodigoPerCalculo = K.CodigoPerCalculo join ReciboFerias RF on "
      "RF.CodigoEmpresa = PC.CodigoEmpresa and RF.CodigoFuncContr = K.CodigoFuncContr join FeriasEvento FE on "
      "FE.CodigoEmpresa = RF.CodigoEmpresa and FE.CodigoFuncContr = RF.CodigoFuncContr and FE.DataInicial = "
      "RF.DataInicial and FE.DataInicialFerias  = RF.DataInicialFerias and FE.SeqReciboFerias = RF.SeqReciboFerias "
      "join Evento E on E.CodigoEvento = FE.CodigoEvento Where E.CodigoEstrut in ('04.01.01.01', '05.11.01.01', "
      "'98.01.04') and "
      "((RF.DataInicialFerias >= PC.DataInicialFolha) and (RF.DataInicialFerias <= PC.DataFinalFolha)) " +
      advances("PC", "RF.CodigoFuncContr") +
      " union select CE.CodigoEmpresa, CE.CodigoFuncContr, E.CodigoEstrut, CE.ValorEvento from K join CalculoEvento "
      "CE on CE.CodigoEmpresa = K.CodigoEmpresa and CE.CodigoPerCalculo = K.CodigoPerCalculo and CE.CodigoFuncContr "
      "= K.CodigoFuncContr join Evento E on E.CodigoEvento = CE.CodigoEvento Where E.CodigoEstrut in ('04.01.01.01', "
      "'05.11.01.01', '98.01.04') " +
      advances("CE", "CE.CodigoFuncContr"));
  FCurAdiantamento13.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoEstrut");

  // How many later instalments each contract's vacations had in the year up to the competence.
  const TDateTime competence = StrToDate(FpCompet);
  // For a competence of 1 July 2024 the vacations that start from 1 July 2023 to 31 July 2024
  // count. Receipts of sequence 1 are left out, so Recibos is the number of receipts after the
  // first.
  FCurParcela = ExecutarSQL(
      "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, FP.NOMEFUNC, COUNT(RF.SEQRECIBOFERIAS) Recibos FROM RECIBOFERIAS "
      "RF "
      "INNER JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RF.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
      "INNER JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE RF.DATAINICIALFERIAS between "
      ":pDataInicial and :pDataFinal AND RF.SEQRECIBOFERIAS > 1 " +
          CompanyFilter("RF.CodigoEmpresa") + ContractFilter("RF.CodigoFuncContr") +
          " group by RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, FP.NOMEFUNC ",
      {IncYear(competence, -1), EndOfTheMonth(competence)});
  FCurParcela.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
}

// The company, period and contract of each row, as SQL rows: "values (1, 13, 7), (2, 113, 5)".
std::string TrptVacationDeductionSummary::KeysOfRows() const {
  std::string values;
  // Walks a clone, so the report's own data set keeps its current row while the keys are gathered.
  for (TDataSet rows = CloneCDS(DataSet(), CloneView::Reset); !rows.Eof(); rows.Next()) {
    values += (values.empty() ? "values " : ", ") + Format("(%d, %d, %d)", rows["CodigoEmpresa"].AsInteger(),
                                                           rows["CodigoPerCalculo"].AsInteger(),
                                                           rows["CodigoFuncContr"].AsInteger());
  }
  // With no rows the list would be empty and the "with" clause invalid SQL; this select has the
  // three columns and gives no row. It is needed because ImprimirInterno loads the tables before
  // it checks for an empty data set.
  return values.empty() ? "select null, null, null where 0" : values;
}

// Adds the levels from the outside in: company, establishment, unit. The position of a level here
// is its index in FTotalQuebra, so the two must stay in step.
void TrptVacationDeductionSummary::MontarQuebras() {
  FQuebra = static_cast<TnQuebras>(FpQuebra);
  FQuebraPagina = static_cast<TnQuebras>(FpQuebraPagina);
  FOrdenar = FpOrdenar == 0 ? TnOrdena::tnoCodigo : TnOrdena::tnoNome;
  Quebra.OnCabecalhoQuebra = [this](const std::string& text) { ImprimirCabecalhoQuebra(text); };
  Quebra.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int /*count*/) {
    ImprimirTotalQuebra(caption, ends_page, totals);
  };
  // Four sums, which GravarTotaisQuebra replaces before each total prints.
  for (int sum = 0; sum < kLevels; ++sum) Quebra.AddTotalizador(Column("ValorEvento"));

  TDataSet& rows = DataSet();
  std::string index = "CodigoEmpresa";
  // The company level is there for every choice of break, even tnqNenhuma. The comparisons below
  // rely on the order of the enum: tnqOrganograma, the highest, gets all three levels.
  Quebra.AddQuebra("Total da Empresa: ", rows["CodigoEmpresa"],
                   [&rows] { return "Empresa: " + rows["NomeEmpresa"].AsString(); });
  if (FQuebra >= TnQuebras::tnqFilial) {
    index += ";CodigoEstab";
    Quebra.AddQuebra("Total da Filial: ", rows["CodigoEstab"], [&rows] {
      return "Filial: " + IntToStr(rows["CodigoEstab"].AsInteger()) + " - " + rows["NomeEstab"].AsString();
    });
  }
  if (FQuebra >= TnQuebras::tnqOrganograma) {
    index += ";ClassiForgan";
    // A workplace without a unit has no header, only the total of its group.
    Quebra.AddQuebra("   Total do Organograma: ", rows["ClassiForgan"], [&rows] {
      if (IsBlank(rows["ClassiForgan"].AsString())) return std::string();
      return "   Organograma: " + rows["ClassiForgan"].AsString() + " - " + rows["DescrOrgan"].AsString();
    });
  }
  index += FOrdenar == TnOrdena::tnoCodigo ? ";CodigoFuncContr" : ";NomeFunc";
  // The rows must be sorted by the same fields as the levels, in the same order, or one group
  // would be split into several with partial totals. The contract or the name only orders the
  // lines inside the innermost group.
  rows.SetIndexFieldNames(index);
  switch (FQuebraPagina) {
    // No page break shares the company's field; ImprimirTotalQuebra is what keeps the page from
    // ending in that case.
    case TnQuebras::tnqNenhuma:
    case TnQuebras::tnqEmpresa: Quebra.SetFieldQuebraPagina(rows["CodigoEmpresa"]); break;
    case TnQuebras::tnqFilial: Quebra.SetFieldQuebraPagina(rows["CodigoEstab"]); break;
    case TnQuebras::tnqOrganograma: Quebra.SetFieldQuebraPagina(rows["ClassiForgan"]); break;
  }
}

void TrptVacationDeductionSummary::InicializarEstado() {
  FCodigoProfTipoAula = 0;
  FCodigoEmpresa = 0;
  FCodigoFuncContr = 0;
  FTotalizarTipoAula = false;
  FImprimindoProfessores = false;
  FImprimirCabecalho = true;
  FTotalQuebra = {};
  FValoresDetalhe = {};
  FValorFotalQuebra = {};
  // Forgetting the stored values makes the next Load run its query even if the values equal those
  // of the last run, so a new print does not reuse old rows.
  for (PerLineQuery* query : {&curFeriasEvento, &curFeriasEventoprof, &curCalculoEvento, &curFeriasPlanoSaude}) {
    query->Forget();
  }
}

void TrptVacationDeductionSummary::ImprimirSemDetalhar() {
  for (TDataSet& rows = DataSet(); !rows.Eof(); rows.Next()) {
    Quebra.IniciarBloco();
    // Zero means no lesson type, so the amounts are those of the whole contract and the line shows
    // the contract's code and name.
    FCodigoProfTipoAula = 0;
    CalcularValores();
    ImprimirDetalhe();
    TemParcelamento();
    // The line is already in FTotalQuebra by now, so the last line of a group counts in its total.
    // The sums must be copied before FinalizarBloco and cleared after it, ahead of the next
    // group's first line.
    if (Quebra.VaiQuebrar()) {
      GravarTotaisQuebra();
      Quebra.FinalizarBloco();
      LimparTotaisQuebra();
    }
    ++FRegistro;
    ReportProgress();
  }
}

void TrptVacationDeductionSummary::ReportProgress() const {
  // The summary always runs to its end.
  Report().CSLShowProgress(FRegistro, FTotalRegistro);
}

void TrptVacationDeductionSummary::ImprimirDetalhe() const {
  SetValues("R0", FValorDesc[0]);
  SetValues("R1", FValorDesc[1]);
  SetValues("pPosterior", FormatAmount(FValoresDetalhe.posterior));
  SetValues("p13Sal", FormatAmount(FValoresDetalhe.advance));
  SetValues("pAtual", FormatAmount(FValoresDetalhe.current));
  SetValues("pValor", FormatAmount(FValoresDetalhe.total));
  Report().RepPrintSection(kDetailLine);
}

void TrptVacationDeductionSummary::ImprimirCabecalhoQuebra(const std::string& text) const {
  // Reached for a unit group whose classification is blank, which prints no header.
  if (text.empty()) return;
  DestacarObjeto(kLevelLabel, true);
  RepParam("R0", text);
  // The amounts of an earlier total, or the name from a detail line, would otherwise show beside
  // the header.
  for (const char* field : {"R1", "R2", "R3", "R4"}) RepParam(field, "");
  if (!EngineCanPrintSection(kLevelLine)) SetCSLIsPageEnd(true);
  RepPrintSection(kLevelLine);
  DestacarObjeto(kLevelLabel, false);
}

void TrptVacationDeductionSummary::ImprimirTotalQuebra(const std::string& caption, bool ends_page,
                                                       const TnTotais& totals) {
  // Room is asked for twice what one total prints. If it is lacking, the total moves to a new page
  // below repeated headers.
  if (!EngineCanPrintSection({{kLevelLine, 2}, {kBeforeTotal, 2}})) {
    RepEndOfPage(true);
    Quebra.PrintCabecalho();
  }
  // The bold and the values are set after the possible page change, because
  // ImprimirCabecalhoQuebra writes the same R0 to R4 and turns the bold off.
  DestacarObjeto(kLevelLabel, true);
  SetAmounts(caption, {.posterior = totals[0], .advance = totals[1], .current = totals[2], .total = totals[3]});
  Report().RepPrintSection(kBeforeTotal);
  Report().RepPrintSection(kLevelLine);
  if (ends_page && FQuebraPagina != TnQuebras::tnqNenhuma) RepEndOfPage(true);
}

void TrptVacationDeductionSummary::SetAmounts(const std::string& caption, const DeductionAmounts& amounts) const {
  SetValues("R0", caption);
  SetValues("R1", FormatAmount(amounts.total));
  SetValues("R2", FormatAmount(amounts.current));
  SetValues("R3", FormatAmount(amounts.advance));
  SetValues("R4", FormatAmount(amounts.posterior));
}

// Replaces the sums in Quebra with the four amounts, for the levels that end here. With three
// levels and NivelQuebra at 1, levels 2 and 1 are written and the company, level 0, goes on adding
// up. The order of the four must match the indexes that ImprimirTotalQuebra reads.
void TrptVacationDeductionSummary::GravarTotaisQuebra() {
  for (int level = Quebra.TotalQuebras() - 1; level >= Quebra.NivelQuebra(); --level) {
    const DeductionAmounts& sums = FTotalQuebra[level];
    Quebra.GetQuebra(level).Totais = {sums.posterior, sums.advance, sums.current, sums.total};
  }
}

// Clears the same levels that GravarTotaisQuebra wrote; the outer ones keep their sums for their
// own later total.
void TrptVacationDeductionSummary::LimparTotaisQuebra() {
  if (!Quebra.Quebrou()) return;
  for (int level = Quebra.TotalQuebras() - 1; level >= Quebra.NivelQuebra(); --level) FTotalQuebra[level] = {};
}

void TrptVacationDeductionSummary::DestacarObjeto(std::string_view label, bool bold) const {
  LabelByName(label).SetFontStyle({.bold = bold});
}

// Prints the instalment notice under the line just printed. The range leaves the current
// contract's rows, and the query groups by contract, so Recibos is already a count.
void TrptVacationDeductionSummary::TemParcelamento() {
  FCurParcela.First();
  FCurParcela.SetRange({Column("CodigoEmpresa"), Column("CODIGOFUNCCONTR")});
  for (auto& contract : FCurParcela.Rows()) {
    // The count skips the first receipt, so one later receipt gives 1 and no notice, while
    // receipts 2 and 3 give 2 and print it.
    if (contract["Recibos"].AsInteger() > 1) ImprimirParcelamento();
  }
}

void TrptVacationDeductionSummary::ImprimirParcelamento() const {
  Report().RepPrintSection(kInstalmentNotice);
  Report().RepPrintSection(kInstalmentNoticeEnd);
}

REGISTER_REPORT(TrptVacationDeductionSummary)
