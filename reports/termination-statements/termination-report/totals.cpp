// What follows a termination's events: its totals, the check of its net, the simulated FGTS; and the captions of the
// HomologNet rubrics and the INSS calculation memory.
#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";
constexpr char kPercent[] = "#,##0.00 %";
// Added to the size of the event line section while ImprimirMemoriaCalculo prints, and taken back
// when it ends.
constexpr int kMemoryFontIncrease = 2;  // points
constexpr char kNetMismatch[] =
    "ATENÇÃO: O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.";
constexpr char kLaterReceipts[] =
    "Recibos de 1/3 de Férias ou de Parcelamento, com Pgto. superior a data da simulação, não incluídos no Total "
    "Bruto: R$: ";

// The simulated termination's FGTS events.
constexpr char kSimulatedFgts[] = R"(
SELECT RES.CODIGOEMPRESA, RES.CODIGOFUNCCONTR, RES.COMPLEMENTAR, RES.DATARESC, 'FGTS' CLASSIFRESCISAO,
  RES.DATAPGTORESC, RES.CODIGOEVENTO, RES.BASEEVENTO, RES.REFEREVENTO, RES.VALOREVENTO, RES.ORIGEMDADO, EV.DESCREVENTO
FROM RESCISAOEVENTOSIMUL RES
JOIN EVENTO EV ON RES.CODIGOEVENTO = EV.CODIGOEVENTO
WHERE RES.CODIGOEMPRESA = :PCODIGOEMPRESA AND RES.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR
  AND RES.COMPLEMENTAR = :PCOMPLEMENTAR AND RES.DATARESC = :PDATARESC AND EV.CLASSIFRESCISAO = 15
ORDER BY RES.CODIGOEVENTO)";

}  // namespace

// The walk by HomologNet code: the earnings of the listed rubrics, the calculated deductions, and the net checked
// against them.
void TerminationReport::ImprimirTotaisHomolognet() {
  // A classification group still pending has to close before the totals section prints.
  if (print_total_) FecharGrupoClassificacao();
  PreencherTotais(total_geral_provento_, total_des_);
  // The check uses total_pro_, not the earnings just printed from total_geral_provento_. Both
  // sides are cut to cents, not rounded, so 1500.009 against 1500.001 passes as 1500.00 on both
  // sides. A mismatch adds an inconsistency and leaves the printed totals as they are.
  if (TruncateValor(total_liq_, 2) != TruncateValor(total_pro_ - total_des_, 2)) {
    avisos_->AddInconsistencia(kNetMismatch, codigo_empresa_, codigo_func_contr_);
  }
}

// The walk by classification: the calculated totals.
void TerminationReport::ImprimirTotaisRescisao() {
  if (!tem_evento_) return;
  // Cleared before printing, so a second call with no event in between prints nothing.
  tem_evento_ = false;
  PreencherTotais(total_pro_, total_des_);
}

// Common end of both walks. It fills the fields, prints the totals section and then the simulated
// FGTS. It also replaces rem_ with its 30-day value, so a repeated call needs a fresh rem_ or the
// scaling is applied twice.
void TerminationReport::PreencherTotais(double earnings, double deductions) {
  SetValues("C1", FormatFloat(kAmount, earnings));
  SetValues("C2", FormatFloat(kAmount, deductions));
  // Gross and net stay in members because ImprimirFGTSSimulado adds the FGTS to them. This net
  // keeps its sign and may differ from the one shown in C3.
  valores_bruto_resc_ = earnings;
  valores_liq_resc_ = earnings - deductions;
  // A teacher's calculated net belongs to the whole termination; the one of the lines is shown without its sign.
  const double net = modo_prof_ == DetalheProfessor::kNenhum ? total_liq_
                     : total_pro_ > total_des_               ? total_pro_ - total_des_
                                                             : total_des_ - total_pro_;
  // With a teacher mode on, total_pro_ of 800 and total_des_ of 950 show as 150.00.
  SetValues("C3", FormatFloat(kAmount, net));
  // Brings the pay for the days worked to a month of 30 days: 1000 over 20 days becomes 1500.
  rem_ = Dividir(rem_, dias_trab_) * 30;
  SetValues("C0", FormatFloat(kAmount, rem_));
  SetValues("pRemun", FormatFloat(kAmount, remun_));
  SetValues("pSaldoFGTS", FormatFloat("###,##0.00", saldo_fgts_));
  AtribuirSalarioBase();
  // The summaries show no line of their own, but a clerk compares their net with the statement's.
  ImprimirSecaoComLinha(Statement() ? kTotals : kSummaryTotals);
  ImprimirFGTSSimulado();
  // Set also when the FGTS block had nothing to print.
  print_inf_func_ = true;
}

// Relies on valores_bruto_resc_ and valores_liq_resc_, so it has to run after PreencherTotais has
// set them.
void TerminationReport::ImprimirFGTSSimulado() {
  if (!simulado_ || !BitLigado(tipos_, 4)) return;
  TDataSet fgts = ExecutarSQL(kSimulatedFgts, {Col("CodigoEmpresa").AsInteger(), Col("CodigoFuncContr").AsInteger(),
                                               Col("Complementar").AsInteger(), Col("DataResc").AsDateTime()});
  // Without FGTS events the whole block is left out, including the note on later receipts at its
  // end.
  if (fgts.IsEmpty()) return;
  // The query returns the literal 'FGTS' in this column, so the first row is enough for the title.
  SetValues("pDescrecisaoFGTS", fgts["CLASSIFRESCISAO"].AsString());
  ImprimirSecaoComLinha(kFgtsTitle);
  // The sum is a member and would otherwise carry over from the previous termination.
  valores_eventos_fgts_ = 0;
  for (auto& row : fgts.Rows()) {
    SetValues("FGTS4", row["CODIGOEVENTO"].AsString());
    SetValues("FGTS5", row["DESCREVENTO"].AsString());
    SetValues("FGTS0", FormatFloat(kAmount, Conv(row["BASEEVENTO"].AsFloat())));
    SetValues("FGTS1", FormatFloat(kPercent, row["REFEREVENTO"].AsFloat()));
    SetValues("FGTS2", FormatFloat(kAmount, Conv(row["VALOREVENTO"].AsFloat())));
    SetValues("FGTS3", "");
    // Adds the same converted value that the line shows, so lines and total are on one basis.
    valores_eventos_fgts_ += Conv(row["VALOREVENTO"].AsFloat());
    ImprimirSecaoComLinha(kFgtsLine);
  }
  // A sum of zero or less leaves the total blank.
  SetValues("FGTS2", valores_eventos_fgts_ > 0 ? FormatFloat(kAmount, valores_eventos_fgts_) : "");
  SetValues("FGTS3", "");
  ImprimirSecaoComLinha(kFgtsEventsTotal);
  // FGTS0 and FGTS1 change meaning here, from base and percentage to gross and net with the FGTS
  // added. Events of 400 with a gross of 3000 and a net of 2500 give 3400.00 and 2900.00.
  SetValues("FGTS0", FormatFloat(kAmount, valores_eventos_fgts_ + valores_bruto_resc_));
  SetValues("FGTS1", FormatFloat(kAmount, valores_eventos_fgts_ + valores_liq_resc_));
  ImprimirSecaoComLinha(kFgtsTotals);
  // FindKey also places the cursor on the row whose VALOREVENTO the note prints, and it runs only
  // on an open cursor.
  if (Statement() && cur_recibos_ferias_ate_momento_.Active() &&
      cur_recibos_ferias_ate_momento_.FindKey({codigo_empresa_, codigo_func_contr_})) {
    // C0 held the monthly pay in the totals section, which has printed by now, so it can be
    // reused.
    SetValues("C0", kLaterReceipts + FormatFloat(kAmount, cur_recibos_ferias_ate_momento_["VALOREVENTO"].AsFloat()));
    ImprimirSecaoComLinha(kLaterReceiptsNote);
  }
}

// The caption of a rubric's line: its number, and what the form calls it.
std::string TerminationReport::DescricaoRubrica(const TRubricaItem& rubrica, int item) const {
  const TSubItem& line = rubrica.Item(item);
  const int number = rubrica.Rubrica();
  std::string text = IntToStr(number);
  // Items count from zero but print from one, and only when the rubric has several: the second
  // item of rubric 56 reads "56.2".
  if (rubrica.Count() > 1) text += "." + IntToStr(item + 1);
  // Read from the cursor's current row, so the caller must have it on the rubric's event. It is
  // empty when the cursor is closed.
  const std::string form = cur_evento_homolog_.Active() ? cur_evento_homolog_["DESCREVENTOHOMOLOGNET"].AsString() : "";
  const auto with_line = [&](std::string caption) {
    if (!line.Descricao().empty()) caption += " - " + line.Descricao();
    return caption;
  };
  // A line without value gets the plain caption of the form. Rubrics 50, 112 and 114 go on to the
  // switch even at zero.
  if (line.Valor() == 0 && number != 50 && number != 112 && number != 114) return text + " " + form;
  switch (number) {
    case 50: {
      // Only a null DiasSaldoSalario falls back to DiasTrab; a stored zero is printed as zero.
      const TField days = Col("DiasSaldoSalario");
      const std::string dias = FloatToStr(days.IsNull() ? Col("DiasTrab").AsFloat() : days.AsFloat());
      return text + " Saldo de " + dias + "/dias Salário (líquido de " + FloatToStr(faltas_) +
             "/faltas acrescidas do DSR)";
    }
    case 55:
    case 56: {
      // The reference is in minutes and is rounded to a whole minute before it is turned into
      // hours.
      const std::string hours = ConverteMinutoEmHoraStr(static_cast<double>(Round(line.Referencia())), "%h:%mm");
      const char* caption = number == 56 ? "Horas-Extras " : Statement() ? "Adicional Noturno " : "Adional Noturno ";
      return text + " " + caption + hours + " horas " + line.Descricao();
    }
    case 63: {
      // The twelfths from AvosLicMat come on top of the reference: 7 and 2 print as "9/12 avos".
      const double twelfths =
          line.Referencia() + AvosLicMat(Col("CodigoEmpresa").AsInteger(), Col("CodigoFuncContr").AsInteger(),
                                         Col("DataResc").AsDateTime());
      return text + " 13º Salário Proporcional " + FloatToStr(twelfths) + "/12 avos " + line.Descricao();
    }
    case 95:
    case 115:
      // The agreement's text replaces the form's caption only in the statement, with agreement
      // events loaded and a difference in the rubric. Otherwise these two rubrics read like the
      // default.
      if (Statement() && cur_resc_evento_dissidio_.Active() && !cur_resc_evento_dissidio_.IsEmpty() &&
          rubrica.TemDiferenca()) {
        return with_line(text + " Diferença " + TextoTipoConvencao());
      }
      return with_line(text + " " + form);
    default: return with_line(text + " " + form);
  }
}

// The statement's INSS calculation memory, under its base lines.
void TerminationReport::ImprimirMemoriaCalculo() {
  if (!EhBaseMemoriaINSS(Col("CodigoEstrut").AsString()) || !cur_memoria_calc_.Active()) return;
  // The memory's lines print two points larger than the events', also when a line fails.
  TkevSection& lines = Report().GetSections(kEventLine);
  // Takes the old size before the increase below. Built after it, the guard would restore the
  // enlarged size and the event lines would grow with each memory printed.
  struct FontRestore {
    TkevSection& section;
    int size;
    ~FontRestore() { section.font_size = size; }
  } restore{lines, lines.font_size};
  lines.font_size += kMemoryFontIncrease;
  // Limits the cursor to the current event's rows; CancelRange after the loop opens it again for
  // other lookups.
  cur_memoria_calc_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), complementar_, Col("CodigoEvento")});
  int number = 0;
  for (cur_memoria_calc_.First(); !cur_memoria_calc_.Eof(); cur_memoria_calc_.Next()) {
    // The section is shared with the event lines, so values left from the last event would print
    // beside the formula.
    for (const char* field : {"C0", "C1", "C2", "C3", "C4", "C5"}) SetValues(field, "");
    std::string formula = cur_memoria_calc_["DESCFORMULA"].AsString();
    std::erase(formula, '|');
    // Numbering starts again at 1 for each event.
    SetValues("C5", IntToStr(++number) + " - " + formula);
    RepPrintSection(kEventLine);
  }
  cur_memoria_calc_.CancelRange();
}

}  // namespace termination
