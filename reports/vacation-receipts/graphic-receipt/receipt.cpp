/*
 * Drives the printing of vacation receipts: it reads the options, opens the queries, walks the
 * dataset receipt by receipt and closes each page. ImprimirInterno sets up the shared state and
 * then picks one of two walks: ImprimirRecibos takes the rows as they come, while
 * ImprimirRecibosProfessor goes employee by employee and may repeat a receipt's rows per lesson
 * type. Both find a receipt's last row first, through the rows that share a Grupo, and then print
 * from first to last for every copy. Options must be read before the queries open, and the queries
 * before any row prints, since the line methods depend on both.
 */
#include "reports/vacation-receipts/graphic-receipt/receipt.h"

#include <limits>

#include "host/baselib/environment.h"
#include "reports/common/receipts_without_lines.h"
#include "reports/common/selection.h"
#include "reports/vacation-receipts/graphic-receipt/sections.h"

namespace {

// The values of professor_ that the walks and the index choice below depend on; the line methods
// test the same numbers.
constexpr int kTeacherBySplitEvents = 1;
constexpr int kTeacherByLessonType = 2;
// Applied to the main dataset only for the vacation's own receipt, and only when the jobs executor
// runs the print.
constexpr char kCalculados[] = "ORIGEMCALCULO=1";

// The teacher rows of the vacation's own receipts, with the lesson type's name.
constexpr char kCalculoProfSql[] =
    "select C.CODIGOEMPRESA , C.CodigoFuncContr , C.CODIGOEVENTO , C.CODIGOPROFTIPOAULA , C.BASEEVENTO , "
    "C.REFEREVENTO , C.VALOREVENTO , C.DataInicial , C.DataInicialFerias , TA.DESCRPROFTIPOAULA from CALCULOPROF C "
    "join PROFTIPOAULA TA on TA.CODIGOEMPRESA = C.CODIGOEMPRESA and TA.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA "
    "left join Periodocalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo "
    "where C.VALOREVENTO > 0 and C.SEQRECIBOFERIAS = 1  %s order by 1, 2, 3, 4";

// Those of the receipts of a third paid apart: of its own events only.
constexpr char kCalculoProfTerceiroSql[] =
    "select C.CODIGOEMPRESA , C.CodigoFuncContr , C.CODIGOEVENTO , C.CODIGOPROFTIPOAULA , C.BASEEVENTO , "
    "C.REFEREVENTO , C.VALOREVENTO , C.DataInicial , C.DataInicialFerias , TA.DESCRPROFTIPOAULA from CALCULOPROF C "
    "inner join evento E on E.CODIGOEVENTO = C.CODIGOEVENTO join PROFTIPOAULA TA on TA.CODIGOEMPRESA = "
    "C.CODIGOEMPRESA and TA.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA left join Periodocalculo PC on PC.CodigoEmpresa "
    "= C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo where C.VALOREVENTO > 0 and C.SEQRECIBOFERIAS = 2 "
    "and E.CODIGOESTRUT in ('03.01.50.01', '03.02.50.01', '98.02.03', '98.03.02')  %s order by 1, 2, 3, 4";

// A teacher's lesson types in force on a date, each with the rate of its latest salary row: of the greatest date up
// to then, and of that date's greatest sequence. Both dates are the first receipt's vacation start.
constexpr char kFuncContratoProfSql[] =
    "select C.CODIGOEMPRESA , C.CODIGOFUNCCONTR , C.CODIGOPROFTIPOAULA , TA.DESCRPROFTIPOAULA , FSP.ValorAula FROM "
    "FUNCCONTRATOPROF C JOIN PROFTIPOAULA TA ON TA.CodigoEmpresa = C.CodigoEmpresa AND TA.CODIGOPROFTIPOAULA = "
    "C.CODIGOPROFTIPOAULA Join FuncSalarioProf FSP on FSP.CodigoEmpresa = C.CodigoEmpresa And FSP.CodigoFuncContr = "
    "C.CodigoFuncContr And FSP.CodigoProfTipoAula = C.CodigoProfTipoAula And FSP.DataInicial = (Select "
    "Max(FSPs.DataInicial) From FuncSalarioProf FSPs Where FSPs.CodigoEmpresa = FSP.CodigoEmpresa And "
    "FSPs.CodigoFuncContr = FSP.CodigoFuncContr And FSPs.CodigoProfTipoAula = FSP.CodigoProfTipoAula And "
    "FSPs.DataInicial <= :DataInicial  ) And FSP.SeqFuncSalario = (Select Max(FSPs.SeqFuncSalario) From "
    "FuncSalarioProf FSPs Where FSPs.CodigoEmpresa = FSP.CodigoEmpresa And FSPs.CodigoFuncContr = FSP.CodigoFuncContr "
    "And FSPs.CodigoProfTipoAula = FSP.CodigoProfTipoAula And FSPs.DataInicial = FSP.DataInicial   ) WHERE "
    "((C.DataFinal >= :DataInicial or C.DataFinal is null) and C.DataInicial <= :DataFinal )  %sGroup By "
    "C.CODIGOEMPRESA , C.CODIGOFUNCCONTR , C.CODIGOPROFTIPOAULA , TA.DESCRPROFTIPOAULA , FSP.ValorAula order by "
    "C.CODIGOEMPRESA , C.CODIGOFUNCCONTR , C.CODIGOPROFTIPOAULA ";

}  // namespace

// The design is kept for the whole print and decides which options, queries and sequence offset
// apply.
VacationReceipt::VacationReceipt(TkolReport& report, const ReceiptDesign& design)
    : TkolBaseDll(report), design_(design) {
  // The vacation's own receipt is also printed by the vacation simulation, which chooses the origin itself.
  if (design_.kind == ReceiptKind::kVacation) Params().EdVisibleField("pOrigemCalculo", false);
}

// The order here matters: options come first, as the queries depend on professor_; the queries set
// condicao_, which the single pension read needs; and the dataset returns to its first row before
// its date is used.
void VacationReceipt::ImprimirInterno() {
  TDataSet& rows = DataSet();
  if (design_.kind == ReceiptKind::kVacation) {
    rows.SetFiltered(false);
    if (EhExecutorJobs()) {
      rows.SetFilter(kCalculados);
      rows.SetFiltered(true);
    }
  }
  // Must come before the queries, which test professor_, and before total_rec_, which multiplies
  // by quant_copia_.
  CarregarPosicoesCampos();
  simulacao_ = RepParam("pSimulacao") == "1";
  // A simulated receipt without lines prints, beside the calculation's message; a stored one would print nothing due.
  if (design_.kind == ReceiptKind::kVacation && !simulacao_) NameReceiptsWithoutLines(DataSet(1));
  // The labels are looked up once and kept as pointers, since AplicarSimulacao and PrepararEvento
  // switch them for every event.
  etq_simulacao_ = &LabelByName("etqSimulacao");
  memorando_ = &LabelByName("Memorando1");
  etiqueta38_ = &LabelByName("Etiqueta38");
  referencia_ = &LabelByName("Referencia");
  proventos_label_ = &LabelByName("Proventos");
  desconto_label_ = &LabelByName("Desconto");
  AplicarSimulacao();
  AbrirConsultasRecibo();
  if (!design_.pensions_per_event) AbrirPensaoJudicialUmaVez();
  rows.First();
  // The total for the progress display, in rows printed: 10 rows in 2 copies give 20, and with 3
  // lesson-type rows loaded the figure becomes 60. No range is set yet, so the lesson types of all
  // the contracts read are counted.
  total_rec_ = static_cast<long>(rows.RecordCount()) * quant_copia_;
  if (professor_ == kTeacherByLessonType && !func_contrato_prof_.IsEmpty())
    total_rec_ *= func_contrato_prof_.RecordCount();
  // Bank details are optional: if reaching either parameter throws, the print goes on without them
  // rather than stopping.
  try {
    dados_bancarios_ = Param("pDadosBancarios").GetAsString() == "1";
    Param("R0").SetAsString("");
  } catch (const Exception&) {
    dados_bancarios_ = false;
  }
  // Built from the first row's DataInicial, so it has to follow rows.First(); TextoReferencia uses
  // it for references in days.
  horas_para_dia_ = std::make_unique<TnHorasParaDia>(Col("DataInicial").AsDateTime());
  if (professor_ == kTeacherByLessonType)
    ImprimirRecibosProfessor();
  else
    ImprimirRecibos();
  // Puts back the dates as they were given at the start of the print.
  SetValues("pDataInicial", data_inicial_x_);
  SetValues("pDataInicialFerias", data_inicial_ferias_x_);
  SetValues("pDataFinalFerias", data_final_ferias_x_);
}

// Turns the report's parameters into fields. Most options fall back to a default when blank or
// malformed, while the instalment receipt insists on integers for several of them. It ends by
// looking up the dataset's columns before anything is printed.
void VacationReceipt::CarregarPosicoesCampos() {
  data_inicial_x_ = RepParam("pDataInicial");
  data_inicial_ferias_x_ = RepParam("pDataInicialFerias");
  data_final_ferias_x_ = RepParam("pDataFinalFerias");
  periodo_fer_ = RepParam("pPeriodoFer");
  // A count below one prints one copy.
  quant_copia_ = std::max(1, StrToIntDef(RepParam("pQuantCopia"), 1));
  // At least one line per page, with 23 when the parameter is blank: a page of zero lines would
  // turn at every line.
  n_itens_ = std::max(1, StrToIntDef(RepParam("pNItens"), 23));
  exibir_ref_dias_ = StrToIntDef(RepParam("pHoraDia"), 1) == 2;
  pensao_judicial_ = StrToIntDef(RepParam("pPensaoJudicial"), 0);
  if (design_.kind == ReceiptKind::kInstalment) {
    // These options must hold integers: a blank or a letter stops the print before anything is read.
    imprime_abono_ = OpcaoInteira("pImprimeAbono", /*blank_is_zero=*/false) == 1;
    // The result is dropped because only the check matters here: a value that is not an integer
    // stops the print.
    OpcaoInteira("pTipoSalarioBase", false);
    plano_saude_ = OpcaoInteira("pPlanoSaude", false);
    OpcaoInteira("pExibirDataRetorno", false);
    local_data_ = OpcaoInteira("pImpLocalData", false);
    // Replaces the lenient reading made above, so that the instalment receipt also rejects a
    // malformed pension option.
    pensao_judicial_ = OpcaoInteira("pPensaoJudicial", false);
  } else {
    imprime_abono_ = OpcaoInteira("pImprimeAbono", /*blank_is_zero=*/true) == 1;
    plano_saude_ = StrToIntDef(RepParam("pPlanoSaude"), 0);
    local_data_ = StrToIntDef(RepParam("pImpLocalData"), -1);
  }
  // Designs without teacher modes do not read these parameters, so professor_ keeps its initial
  // value.
  if (design_.teacher_modes) {
    professor_ = StrToIntDef(RepParam("pProfessor"), 0);
    detalhar_valor_hora_ = Param("pDetalharValorHora").GetAsInteger() == 1;
    ordenar_ = Param("oStep_1").GetAsInteger();
  }
  TDataSet& rows = DataSet();
  for (const char* column :
       {"Grupo",           "CodigoEmpresa",   "CodigoFuncContr", "DataInicial",   "DataFinal",    "DataInicialFerias",
        "DataFinalFerias", "DiasFerias",      "DiasAbono",       "DataAbono",     "CodigoEvento", "TipoEvento",
        "CodigoEstrut",    "ValorEvento",     "ReferEvento",     "ReferEvento_1", "HoraCent",     "CodigoProced",
        "TipoQuebraCaixa", "CodigoTipoContr", "CodigoSind",      "NomeFunc",      "DiasFaltas",   "ClassifOrgan",
        "FormaCalculo",    "DescrEvento"})
    rows.FieldByName(column);
  rows.FieldByName(design_.kind == ReceiptKind::kVacation ? "Nome" : "SeqReciboFerias");
  // These two columns are optional. Without either one the references cannot be turned into days,
  // so the option is switched off instead of failing later in TextoReferencia.
  if (!rows.FindField("FolhaHoraDia") || !rows.FindField("TipoSalario")) exibir_ref_dias_ = false;
}

// Opens what the line methods look up: the companies' events, the contract condition used by later
// queries and, for designs with teacher modes, the teacher rows and lesson types.
void VacationReceipt::AbrirConsultasRecibo() {
  const std::string companies = FilterInterval("C.CodigoEmpresa", SelectedCompanies(Params()));
  evento_emp_.CarregaCursorEventoEmp(FilterInterval("CODIGOEMPRESA", SelectedCompanies(Params())));
  // Kept in a field because the pension and health-plan queries are built from it later.
  condicao_ = ContractCondition(Params(), "C");
  if (!design_.teacher_modes) return;
  if (professor_ > 0) {
    calculo_prof_ = ExecutarSQL(
        Format(design_.kind == ReceiptKind::kDeferredThird ? kCalculoProfTerceiroSql : kCalculoProfSql, condicao_));
    // Both indexes begin with the five fields that FiltrarCalculoProf ranges on. The last field
    // differs: by lesson type it is part of the key, and when splitting by event it only sorts an
    // event's lines by description.
    calculo_prof_.SetIndexFieldNames(
        professor_ == kTeacherByLessonType
            ? "CodigoEmpresa;CodigoFuncContr;CodigoEvento;DataInicial;DataInicialFerias;CodigoProfTipoAula"
            : "CodigoEmpresa;CodigoFuncContr;CodigoEvento;DataInicial;DataInicialFerias;DescrProfTipoAula");
    // Remembers which receipts have teacher rows, so that TemCalculoProfessor can answer for each
    // row without touching the dataset's range. Several rows of one receipt fall into one entry.
    for (auto& row : calculo_prof_.Rows())
      teacher_receipts_.emplace(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                                row["DataInicial"].AsDateTime().Days(), row["DataInicialFerias"].AsDateTime().Days());
  }
  func_contrato_prof_ =
      ExecutarSQL(Format(kFuncContratoProfSql, condicao_), {Col("DataInicialFerias"), Col("DataInicialFerias")});
  // The order lets the dataset be ranged by contract alone or by contract and lesson type, as the
  // line methods do.
  func_contrato_prof_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula");
}

// Reads an integer option and throws when it is not one. The smallest int marks a failed
// conversion. For example, " 2 " gives 2 and "x" throws; a blank gives 0 if blank_is_zero is set
// and throws otherwise.
int VacationReceipt::OpcaoInteira(std::string_view name, bool blank_is_zero) const {
  const std::string text = Trim(RepParam(name));
  if (text.empty() && blank_is_zero) return 0;
  const int fallback = std::numeric_limits<int>::min();
  const int value = StrToIntDef(text, fallback);
  if (value == fallback)
    throw Exception("O parâmetro " + std::string(name) + " deve ser um número inteiro: '" + text + "'.");
  return value;
}

bool VacationReceipt::Simulacao() const { return simulacao_; }

// Restores the labels to their normal state. It also hides Etiqueta38, which ImprimirContinuacao
// shows, so calling it from PrepararEvento ends the continuation look at the next event.
void VacationReceipt::AplicarSimulacao() {
  etq_simulacao_->SetEnabled(Simulacao());
  memorando_->SetEnabled(!Simulacao());
  etiqueta38_->SetEnabled(false);
}

// Cancelling sticks: once the progress display reports it, cancelled_ stays true and the display
// is not asked again, so the outer loops can simply test the field.
bool VacationReceipt::Cancelou() {
  cancelled_ = cancelled_ || RepShowProgress(rec_atual_, total_rec_);
  return cancelled_;
}

// Finds where a receipt ends by reading ahead while Grupo stays the same; with groups A, A, B and
// first at 1 it returns 2. The rows of a group must be adjacent. The cursor is left past the
// receipt, so callers must set the record again before reading it.
int VacationReceipt::UltimaLinhaDoRecibo(int first) {
  TDataSet& rows = DataSet();
  rows.SetRecNo(first);
  const std::string grupo = Col("Grupo").AsString();
  int last = first;
  for (rows.Next(); !rows.Eof() && Col("Grupo").AsString() == grupo; rows.Next()) last = rows.RecNo();
  return last;
}

// Walks the dataset by record number, jumping from one receipt's last row to the next one's first,
// and stops at the first cancelled receipt.
void VacationReceipt::ImprimirRecibos() {
  TDataSet& rows = DataSet();
  for (int first = 1; first <= rows.RecordCount();) {
    const int last = UltimaLinhaDoRecibo(first);
    if (!ImprimirRecibo(first, last, /*split_by_lesson=*/true, /*salary_block=*/true)) return;
    first = last + 1;
  }
}

// Each employee once, in the chosen order; each of their receipts a pass per lesson type when it has teacher rows.
void VacationReceipt::ImprimirRecibosProfessor() {
  TDataSet& rows = DataSet();
  TDataSet employees = CloneCDS(rows);
  // With any other value of ordenar_, the clone is given no index here.
  if (ordenar_ == 0) employees.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicialFerias");
  if (ordenar_ == 1) employees.SetIndexFieldNames("CodigoEmpresa;NomeFunc;DataInicialFerias");
  rows.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Grupo");
  std::set<std::pair<int, int>> printed;
  for (auto& employee : employees.Rows()) {
    const int company = employee["CodigoEmpresa"].AsInteger();
    const int contract = employee["CodigoFuncContr"].AsInteger();
    // The clone has a row per event, so an employee comes up many times; only the first one
    // prints, and it covers all their receipts.
    if (!printed.emplace(company, contract).second) continue;
    rows.SetRange({company, contract});
    // Record numbers are counted within the range here, so each employee's receipts start again
    // from 1.
    for (int first = 1; first <= rows.RecordCount() && !cancelled_;) {
      const int last = UltimaLinhaDoRecibo(first);
      rows.SetRecNo(first);
      // Without teacher rows, or without a lesson type in force on the print's date to walk by, a receipt prints as
      // any other, with its stored totals.
      func_contrato_prof_.SetRange({company, contract});
      const bool by_lesson_type = TemCalculoProfessor() && !func_contrato_prof_.IsEmpty();
      // The copies are looped here because ImprimirReciboTipoAula prints a single one, whereas
      // ImprimirRecibo below loops over them itself.
      for (int copy = 0; by_lesson_type && copy < quant_copia_ && !cancelled_; ++copy)
        ImprimirReciboTipoAula(first, last);
      func_contrato_prof_.CancelRange();
      if (!by_lesson_type) ImprimirRecibo(first, last, /*split_by_lesson=*/false, /*salary_block=*/false);
      first = last + 1;
    }
    rows.CancelRange();
    if (cancelled_) break;
  }
  // The main dataset goes back to having no index, also after a cancelled print.
  rows.SetIndexFieldNames("");
}

// Prints every copy of one receipt by going over the same rows again. The group and header flag
// are reset for each copy so that it starts like a new receipt. A cancelled print returns false at
// once, without the closing footer.
bool VacationReceipt::ImprimirRecibo(int first, int last, bool split_by_lesson, bool salary_block) {
  TDataSet& rows = DataSet();
  for (int copy = 0; copy < quant_copia_; ++copy) {
    grupo_.clear();
    imprime_cabecalho_ = true;
    for (rows.SetRecNo(first);; rows.Next()) {
      ImprimirLinha(split_by_lesson);
      if (Cancelou()) return false;
      SetValues("pAssFunc", nome_func_);
      // Tested after the row is printed and before moving on, so the last row is included and the
      // cursor never leaves the receipt.
      if (rows.RecNo() == last) break;
    }
    if (salary_block) ImprimirSalarioBaseProfessor();
    FinalizarRecibo();
  }
  return true;
}

// One copy of a teacher's receipt: its rows once for each lesson type, then its totals.
bool VacationReceipt::ImprimirReciboTipoAula(int first, int last) {
  TDataSet& rows = DataSet();
  grupo_.clear();
  imprime_cabecalho_ = true;
  // Walking the lesson types also moves the cursor that FiltrarCalculoProf and the heading read,
  // so each pass picks up its own teacher rows. The caller must already have ranged the dataset to
  // the contract.
  for (auto& lesson_type : func_contrato_prof_.Rows()) {
    (void)lesson_type;
    for (rows.SetRecNo(first);; rows.Next()) {
      ImprimirCabecalhoRecibo();
      ImprimirTituloTipoAula(rows.RecNo() == first);
      const int event = Col("CodigoEvento").AsInteger();
      // Event codes from kFirstTotalEvent up are totals, which are summed instead of printed as
      // lines.
      if (event < kFirstTotalEvent) {
        PrepararEvento();
        ImprimirEventoProfessor();
        ImprimirPlanoSaude();
        ImprimirPensaoJudicial();
      } else {
        SomarTotalEventoProfessor();
      }
      if (Cancelou()) return false;
      if (rows.RecNo() == last) break;
    }
    ImprimirTotalTipoAula();
  }
  // Totals come once, after the last lesson type, since the passes above all belong to the same
  // copy.
  ImprimirTotaisRecibo();
  SetValues("pAssFunc", nome_func_);
  FinalizarRecibo();
  return true;
}

// Handles one row of a receipt: a null event prints no line, an ordinary event prints with its
// details, and a total event only feeds the totals. ImprimirTotaisRecibo is called after every
// row.
void VacationReceipt::ImprimirLinha(bool split_by_lesson) {
  ImprimirCabecalhoRecibo();
  const int event = Col("CodigoEvento").AsInteger();
  if (Col("CodigoEvento").IsNull()) {
    // A receipt without lines: its header and its totals, all zero.
  } else if (event < kFirstTotalEvent) {
    PrepararEvento();
    // The split needs three things: the caller asks for it, the receipt has teacher rows, and the
    // company's event allows apportioning. Otherwise the stored amount prints on one line.
    if (split_by_lesson && TemCalculoProfessor() && evento_emp_.PermiteRateio(Col("CodigoEmpresa").AsInteger(), event))
      ImprimirEventoProfessor();
    else
      ImprimirEvento();
    ImprimirPlanoSaude();
    ImprimirPensaoJudicial();
  } else if (!split_by_lesson || professor_ == 0 || !TemCalculoProfessor()) {
    GuardarTotalEvento(event, Col("ValorEvento").AsFloat());
  } else if (event >= kNetPayEvent && event <= kTotalDeductionsEvent && total_imprimir_ < 4) {
    ++total_imprimir_;
    SomarTotalEventoProfessor();
  }
  ImprimirTotaisRecibo();
}

// Prepares the shared flags, labels and values for the current row, and must run before any method
// that prints it. Types 1, 2 and 5 are earnings, 3 and 6 deductions; any other type leaves both
// flags false, so ContarLinhaEvento skips it.
void VacationReceipt::PrepararEvento() {
  const int type = Col("TipoEvento").AsInteger();
  proventos_ = type == 1 || type == 2 || type == 5;
  descontos_ = type == 3 || type == 6;
  AplicarSimulacao();
  const std::string structure = Col("CodigoEstrut").AsString();
  const bool detailed = EhPlanoSaude(structure) || EhPensaoJudicial(structure);
  // Detailed events show their amounts on the lines below, so the reference and amount labels are
  // switched off for the event's own line.
  referencia_->SetEnabled(!detailed);
  proventos_label_->SetEnabled(proventos_ && !detailed);
  desconto_label_->SetEnabled(descontos_ && !detailed);
  SetValues("RCodigoEvento", Col("CodigoEvento").AsString());
  SetValues("RDescrEvento", Col("DescrEvento").AsString());
  SetValues("RValorEvento", FormatAmount(Col("ValorEvento").AsFloat()));
}

// On the receipt's last row: blank lines up to the page's count, the footer, and a new page.
void VacationReceipt::FinalizarRecibo() {
  // With 23 lines to a page and 20 used, three blank lines are added; a full page gets none.
  for (int line = count_ + 1; line <= n_itens_; ++line) RepPrintSection(kBlankLine);
  SetValues("RBanco", dados_bancarios_ ? banco_ : "");
  RepPrintSection(kFooter);
  total_imprimir_ = 0;
  // Cleared only after the footer has printed, so that the next receipt or copy adds up from zero.
  tot_proventos1_ = tot_proventos2_ = tot_desconto_ = tot_liquido_ = 0;
  RepEndOfPage();
  imprime_cabecalho_ = true;
}

// A receipt longer than its page: the page closes with masked totals and the next repeats the header.
void VacationReceipt::ImprimirContinuacao() {
  etq_simulacao_->SetEnabled(Simulacao());
  memorando_->SetEnabled(false);
  etiqueta38_->SetEnabled(true);
  // The amounts are masked before the closing section prints, because the receipt's totals are not
  // complete at this point.
  for (const char* name : {"TotProventos", "TotDesconto", "TotLiquido"}) RepObjCaption(name, kMaskedTotal);
  for (const char* name : {"pTotLiquido", "pTotProventos", "pTotDesconto"}) SetValues(name, kMaskedTotal);
  if (Simulacao()) {
    SetValues("RTitulo", kContinued);
    RepPrintSection(kDaysNotCountedTitle);
  } else {
    SetValues("RBanco", dados_bancarios_ ? banco_ : "");
    RepPrintSection(kFooter);
  }
  // The closing section must come before the page ends, and the header and column headings after
  // it, so that the pending line lands under them.
  RepEndOfPage();
  RepPrintSection(kHeader);
  RepPrintSection(kColumnHeadings);
}
