// The rubric grid of the form: three cells to a line, each a field's caption and amount, the totals and the net.
#include <algorithm>

#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/termination-documents/trct/trct_form.h"

namespace trct {
namespace {

constexpr int kBlockHeader = 9;
constexpr int kCells = 10;
constexpr int kTotals = 11;
constexpr int kAfterPageEnd = 13;

// The room that the form keeps for printed lines of cells: 10 of earnings and 4 of deductions. A caption of several
// lines takes its lines of that room, so that the form with its signatures stays on one page.
constexpr int kEarningsRoom = 10;
constexpr int kDeductionsRoom = 4;

constexpr int kBottom = 14;
constexpr int kSignatures = 12;
constexpr int kLinesAfterDeductions = 4;
constexpr char kNetCaption[] = "VALOR LÍQUIDO";

constexpr char kAmount[] = "#,##0.00";
// The columns inside each cell of a line, between its sides, and the blanks that a cell keeps around its caption and
// between the caption and its amount.
constexpr int kCellInside[] = {49, 49, 48};
constexpr int kCellBlanks = 3;
// A caption's first line has at most these characters, and less where its amount needs the room; the rest goes on
// under it, in lines of kCaptionRestWidth.
constexpr int kCaptionWidth = 37;
constexpr int kCaptionRestWidth = 44;
constexpr int kNarrowestCaption = 10;
// A caption's third line and those after it, under the line of cells.
constexpr int kCaptionMore = 15;

std::string Cell(int number) { return "C" + IntToStr(number); }

// A caption in lines: the first within `first_width`, the others within kCaptionRestWidth, each cut at the last blank
// that leaves it within its width, or at the width when a word is longer.
std::vector<std::string> SplitCaption(std::string caption, int first_width) {
  std::vector<std::string> lines;
  int width = first_width;
  while (Length(caption) > width) {
    int cut = width + 1;
    while (cut > 1 && Copy(caption, cut, 1) != " ") --cut;
    if (cut <= 1) cut = width + 1;
    lines.push_back(TrimRight(Copy(caption, 1, cut - 1)));
    caption = Trim(Copy(caption, cut));
    width = kCaptionRestWidth;
  }
  lines.push_back(caption);
  return lines;
}

// The room for a caption's first line beside an amount in a cell of `inside` columns.
int FirstLineWidth(int inside, const std::string& amount) {
  return std::clamp(inside - kCellBlanks - Length(amount), kNarrowestCaption, kCaptionWidth);
}

}  // namespace

std::string TrctForm::Valor(double value) const {
  if (em_branco_) return "";
  const std::string text = FormatFloat(kAmount, value);
  return listar_zerados_ && SameText(text, "0,00") ? "" : text;
}

void TrctForm::LimparCelulas() {
  for (int cell = 1; cell <= 6; ++cell) SetValues(Cell(cell), "");
  coluna_ = 1;
}

std::string TrctForm::TextoCampo(const TRubricaItem& rubrica, int index) const {
  const TSubItem& line = rubrica.Item(index);
  const int field = rubrica.Rubrica();
  std::string text = IntToStr(field);
  if (rubrica.Count() > 1) text += "." + IntToStr(index + 1);
  if (line.Valor() == 0 && field != 50 && field != 112 && field != 114) return text + " " + rubrica.Descricao();
  const auto with_detail = [&](const std::string& caption) {
    return text + " " + caption + (line.Descricao().empty() ? "" : " - " + line.Descricao());
  };
  const auto hours = [&] { return ConverteMinutoEmHoraStr(std::round(line.Referencia()), "%h:%mm", hora_centesimal_); };
  switch (field) {
    case 50: {
      if (em_branco_) return text + " Saldo de ___/dias Salário (líquido de  ___/faltas acrescidas do DSR)";
      TField days = Dissolution() ? Col("DiasTrab") : Col("Diassaldosalario");
      const double balance = days.IsNull() ? Col("DiasTrab").AsFloat() : days.AsFloat();
      return text + " Saldo de " + FloatToStr(balance) + "/dias Salário (líquido de " + FloatToStr(faltas_) +
             "/faltas acrescidas do DSR)";
    }
    case 53:
      if (Dissolution()) return with_detail(rubrica.Descricao());
      return text + " Adic. de Insalubridade " + percentual_insalubridade_;
    case 54:
      if (Dissolution()) return with_detail(rubrica.Descricao());
      return text + " Adic. de Periculosidade " + percentual_periculosidade_;
    case 55:
      if (rubrica.TipoReferencia() == TRubricaItem::kReferenciaPercentual) {
        return text + " Adicional Noturno " + FloatToStr(line.Referencia()) + "% " + line.Descricao();
      }
      return text + " Adicional Noturno " + hours() + " horas " + line.Descricao();
    case 56: return text + " Horas-Extras " + hours() + " horas " + line.Descricao();
    case 63:
      if (Recorded() && Col("Avos13prop").AsInteger() > 0) {
        return text + " " + rubrica.Descricao() + (line.Descricao().empty() ? "" : " " + line.Descricao());
      }
      // The recorded termination's line text names the twelfths that its row lacks: the caption names them instead.
      return text + " 13º Salário Proporcional " +
             FloatToStr(line.Referencia() + AvosLicMat(Empresa(), Contrato(), DataResc())) + "/12 avos " +
             (Recorded() ? "" : line.Descricao());
    case 95:
    case 115:
      if (Recorded() && tem_dissidio_) return with_detail("Diferença " + rubrica.Descricao());
      return with_detail(rubrica.Descricao());
    default: return with_detail(rubrica.Descricao());
  }
}

void TrctForm::GravaRubrica(const TRubricaItem& rubrica, int index) {
  const double value = rubrica.Item(index).Valor();
  SetValues(Cell(coluna_), TextoCampo(rubrica, index));
  SetValues(Cell(coluna_ + 3), Valor(value));
  total_ += value;
  if (++coluna_ > 3) ImprimirLinhaRubricas();
}

// The captions of the line's cells as the layout shows them: their first two lines in the cells' section, and the
// number of further lines, which kCaptionMore prints.
int TrctForm::DividirLegendas() {
  std::size_t lines = 1;
  for (int cell = 1; cell <= 3; ++cell) {
    legendas_[cell - 1] =
        SplitCaption(RepParam(Cell(cell)), FirstLineWidth(kCellInside[cell - 1], RepParam(Cell(cell + 3))));
    lines = std::max(lines, legendas_[cell - 1].size());
  }
  for (int cell = 1; cell <= 3; ++cell) {
    SetValues("L" + IntToStr(cell), LinhaLegenda(cell, 0));
    SetValues("M" + IntToStr(cell), LinhaLegenda(cell, 1));
  }
  SetValues("CLongo", lines > 1 ? "1" : "");
  return static_cast<int>(std::max<std::size_t>(lines, 2) - 2);
}

std::string TrctForm::LinhaLegenda(int cell, int line) const {
  const std::vector<std::string>& lines = legendas_[cell - 1];
  return line < static_cast<int>(lines.size()) ? lines[line] : "";
}

// The captions' lines after their second one, each under its cell.
void TrctForm::ImprimirRestoLegendas(int more) {
  for (int line = 2; line < more + 2; ++line) {
    for (int cell = 1; cell <= 3; ++cell) SetValues("M" + IntToStr(cell), LinhaLegenda(cell, line));
    RepPrintSection(kCaptionMore);
  }
}

void TrctForm::ImprimirLinhaRubricas() {
  const int more = DividirLegendas();
  if (!EngineCanPrintSection({{kCells, 1}, {kCaptionMore, more}})) {
    RepEndOfPage();
    RepPrintSection(kAfterPageEnd);
    RepPrintSection(kBlockHeader);
  }
  RepPrintSection(kCells);
  ImprimirRestoLegendas(more);
  LimparCelulas();
}

void TrctForm::ImprimirLinhaTotal(const std::string& caption) {
  SetValues("C3", caption);
  SetValues("C6", Valor(total_));
  SetValues("CLiquido", caption == kNetCaption ? "1" : "");
  const int more = DividirLegendas();
  if (!EngineCanPrintSection({{kTotals, 1}, {kCaptionMore, more}})) {
    RepEndOfPage();
    RepPrintSection(kAfterPageEnd);
  }
  RepPrintSection(kTotals);
  ImprimirRestoLegendas(more);
}

void TrctForm::CalcularLinhasEmBranco() {
  const int v = linhas_verbas_;
  const int d = linhas_deducoes_;
  if (v <= kEarningsRoom && d <= kDeductionsRoom) {
    qtde_linhas_verbas_ = kEarningsRoom - v;
    qtde_linhas_deducoes_ = kDeductionsRoom - d;
  } else if (v > kEarningsRoom && d > kDeductionsRoom) {
    qtde_linhas_verbas_ = qtde_linhas_deducoes_ = 0;
  } else if (d <= kDeductionsRoom) {
    qtde_linhas_verbas_ = 0;
    qtde_linhas_deducoes_ = kEarningsRoom + kDeductionsRoom - (v + d);
  } else {
    qtde_linhas_deducoes_ = 0;
    qtde_linhas_verbas_ = kEarningsRoom + kDeductionsRoom - (v + d);
  }
}

// The lines that a list prints: each line of three cells as high as its longest caption.
int TrctForm::AlturaLista(const RubricList& list) const {
  int height = 0;
  std::size_t tallest = 0;
  int cell = 0;
  for (const TRubricaItem& rubrica : list) {
    for (int index = 0; index < rubrica.Count(); ++index) {
      const std::string amount = Valor(rubrica.Item(index).Valor());
      tallest =
          std::max(tallest, SplitCaption(TextoCampo(rubrica, index), FirstLineWidth(kCellInside[cell], amount)).size());
      if (++cell < 3) continue;
      height += static_cast<int>(tallest);
      tallest = 0;
      cell = 0;
    }
  }
  return height + static_cast<int>(tallest);
}

void TrctForm::ImprimirLista(const RubricList& list) {
  for (const TRubricaItem& rubrica : list) {
    for (int index = 0; index < rubrica.Count(); ++index) {
      GravaRubrica(rubrica, index);
      const double value = rubrica.Item(index).Valor();
      if (log_aberto_ && value != 0) arquivo_log_.push_back(Format("[%d] Total %46.2n", index + 1, value));
    }
  }
  if (coluna_ > 1) ImprimirLinhaRubricas();
}

void TrctForm::ImprimirVerbas() {
  LimparCelulas();
  total_ = 0;
  SetValues("CAB1", "DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS");
  SetValues("CAB2", "VERBAS RESCISÓRIAS");
  SetValues("CAB3", "Rubrica");
  RepPrintSection(kBlockHeader);
  ImprimirLista(rubricas_verbas_);
  coluna_ = 1;
  if ((exibir_ == 3 || exibir_ == 4) && !Dissolution()) {
    for (int line = 0; line < qtde_linhas_verbas_; ++line) ImprimirLinhaRubricas();
  }
  // Field 99 stands in the second cell of the gross total's line; it is not flushed as a line of its own.
  coluna_ = 2;
  if (cur_evento_homolog_.FindKey({kAdjustmentCode})) {
    rubrica_deducoes_ = false;
    TRubricaItem adjustment(kAdjustmentCode - kHomolognetBase);
    MontarRubrica(kAdjustmentCode, adjustment);
    for (int index = 0; index < adjustment.Count(); ++index) {
      SetValues(Cell(coluna_), TextoCampo(adjustment, index));
      SetValues(Cell(coluna_ + 3), Valor(adjustment.Item(index).Valor()));
      total_ += adjustment.Item(index).Valor();
      if (log_aberto_ && adjustment.Item(index).Valor() != 0) {
        arquivo_log_.push_back(Format("[%d] Total %46.2n", index + 1, adjustment.Item(index).Valor()));
      }
      if (++coluna_ > 3) ImprimirLinhaRubricas();
    }
  }
  ImprimirLinhaTotal("TOTAL BRUTO");
  RepPrintSection(kBottom);
  total_verbas_ = total_;
}

void TrctForm::ImprimirDeducoes() {
  LimparCelulas();
  total_ = 0;
  if (!EngineCanPrintSection({{kBlockHeader, 1}, {kCells, 1}})) {
    RepEndOfPage();
    RepPrintSection(kAfterPageEnd);
  }
  SetValues("CAB1", "DISCRIMINAÇÃO DAS DEDUÇÕES");
  SetValues("CAB2", "DEDUÇÕES");
  SetValues("CAB3", "Desconto");
  RepPrintSection(kBlockHeader);
  ImprimirLista(rubricas_deducoes_);
  coluna_ = 1;
  if ((exibir_ == 3 || exibir_ == 4) && !Dissolution()) {
    for (int line = 0; line < qtde_linhas_deducoes_; ++line) ImprimirLinhaRubricas();
  }
  // The totals, the net and the signatures go on together: the rule, the two totals and the frame's bottom are four
  // lines, as high as four bottoms.
  if (!EngineCanPrintSection({{kBottom, kLinesAfterDeductions}, {kSignatures, ComAssinaturas() ? 1 : 0}})) {
    RepEndOfPage();
    RepPrintSection(kAfterPageEnd);
  }
  ImprimirLinhaTotal("TOTAL DEDUÇÕES");
}

void TrctForm::ImprimirLiquido() {
  total_ = total_verbas_ - total_;
  ImprimirLinhaTotal(kNetCaption);
  RepPrintSection(kBottom);
  if (log_aberto_) arquivo_log_.push_back(std::string(59, '_'));
}

}  // namespace trct
