/*
 * Collects a receipt's totals from its stored total events and prints them in the footer with the
 * declaration, the place and the date. A total is either taken from the event row itself or added
 * up from its teacher rows, and both ways fill the same four amounts and the deductions flag. The
 * footer reads those fields, so the total events must have been handled before it prints. The net
 * is the amount stored for its own event, not earnings less deductions.
 */
#include "host/payrollbaselib/masks.h"
#include "reports/vacation-receipts/graphic-receipt/receipt.h"
#include "reports/vacation-receipts/graphic-receipt/sections.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

namespace {

// The placeholders take the company, the net and the net in words, in that order; Declaracao
// passes them by position.
constexpr char kVacationDeclaration[] =
    "Recebi da empresa %s, a importância líquida de R$ %s, (%s), que me é paga adiantadamente por motivo das minhas "
    "férias regulares, ora concedidas e que vou gozar de acordo com a descrição acima, tudo conforme o aviso que "
    "recebi em tempo, ao qual dei meu ciente. Para clareza e documento, firmo o presente recibo dando plena e geral "
    "quitação.";
constexpr char kRecessDeclaration[] =
    "Recebi da empresa %s, a importância líquida de R$ %s, (%s), que me é paga adiantadamente por motivo de meu "
    "recesso de estágio, ora concedido e que vou gozar de acordo com a descrição acima, tudo conforme o aviso que "
    "recebi em tempo, ao qual dei meu ciente. Para clareza e documento, firmo o presente recibo dando plena e geral "
    "quitação.";
constexpr char kThirdDeclaration[] =
    "Recebi da empresa %s, a importância líquida de R$ %s, (%s), correspondente ao pagamento liquido do Um Terço "
    "Constitucional da concessão de Férias acima detalhada, diferido nos termos do Art. 7° da MPV 1.046. Para clareza "
    "e documento, firmo o presente recibo dando plena e geral quitação.";

// Drops the leading blanks so that captions and parameters receive just the number.
std::string Money(double amount) { return TrimLeft(nFormatStr(kAmountMask, amount)); }

}  // namespace

// Assigns, so a repeated event replaces its earlier amount. Earnings also clear the advantages,
// which makes the order matter: earnings of 3000 followed by advantages of 200 total 3200, while
// the reverse order leaves 3000.
void VacationReceipt::GuardarTotalEvento(int event, double value) {
  switch (event) {
    case kTotalEarningsEvent:
      tot_proventos1_ = value;
      tot_proventos2_ = 0;
      break;
    case kTotalAdvantagesEvent: tot_proventos2_ = value; break;
    case kTotalDeductionsEvent:
      tot_desconto_ = value;
      tem_desconto_ = true;
      break;
    case kNetPayEvent: tot_liquido_ = value; break;
    default: break;
  }
}

// The totals of a teacher's receipt are those of its teacher rows, added up; adding never clears the advantages.
void VacationReceipt::SomarTotalEventoProfessor() {
  FiltrarCalculoProf();
  for (auto& teacher_row : calculo_prof_.Rows()) {
    const double value = teacher_row["ValorEvento"].AsFloat();
    // The event code belongs to the main row and is the same throughout the loop; only the amount
    // changes. Teacher rows of 800 and 700 add 1500 to what the field already holds, so the totals
    // must be zero before a receipt's first row.
    switch (Col("CodigoEvento").AsInteger()) {
      case kTotalEarningsEvent: tot_proventos1_ += value; break;
      case kTotalAdvantagesEvent: tot_proventos2_ += value; break;
      case kTotalDeductionsEvent:
        tot_desconto_ += value;
        tem_desconto_ = true;
        break;
      case kNetPayEvent: tot_liquido_ += value; break;
      default: break;
    }
  }
  // Lifts the range so that the next use of these rows does not start from this event's selection.
  calculo_prof_.CancelRange();
}

std::string VacationReceipt::Declaracao(const std::string& net, const std::string& words) const {
  const std::string company = Col("NomeEmpresa").AsString();
  switch (design_.kind) {
    case ReceiptKind::kDeferredThird: return Format(kThirdDeclaration, company, net, words);
    case ReceiptKind::kInstalment:
      return "Recebi da empresa " + company + ", a importância líquida de R$ " + net + ", (" + words + ")," +
             " correspondente ao pagamento líquido da parcela " + "00" + Col("SeqReciboFerias").AsString() + "/" +
             "00" + Col("TotalRegistro").AsString() +
             " das Férias, acima detalhada, gozadas de acordo com a descrição" +
             " acima e correspondente aviso de férias. Para clareza e documento," +
             " firmo o presente recibo dando plena e geral quitação desta parcela.";
    case ReceiptKind::kVacation:
      return Format(Col("CodigoTipoContr").AsInteger() == kIntern ? kRecessDeclaration : kVacationDeclaration, company,
                    net, words);
  }
  return {};
}

void VacationReceipt::ImprimirTotaisRecibo() {
  AplicarSimulacao();
  const std::string earnings = Money(tot_proventos1_ + tot_proventos2_);
  // Without a deductions event the footer shows zero, whatever amount the field still holds.
  const std::string deductions = Money(tem_desconto_ ? tot_desconto_ : 0);
  const std::string net = Money(tot_liquido_);
  RepObjCaption("TotProventos", earnings);
  RepObjCaption("TotDesconto", deductions);
  RepObjCaption("TotLiquido", net);
  if (TkevParamItem* item = ParamUnCheck("pValorLiquido")) item->SetAsString(net);
  SetValues("pTotProventos", earnings);
  SetValues("pTotDesconto", deductions);
  SetValues("pTotLiquido", net);
  // The declaration is written again only when what it says changes.
  const std::string key = net + "|" + Col("NomeEmpresa").AsString() + "|" + Col("CodigoTipoContr").AsString() +
                          (design_.kind == ReceiptKind::kInstalment
                               ? "|" + Col("SeqReciboFerias").AsString() + "|" + Col("TotalRegistro").AsString()
                               : "");
  // Receipts with the same net, company and contract type share one text, so the label keeps it.
  // Instalments 1 and 2 of 3 with equal nets still differ, because their key includes the sequence
  // and the count. A column newly used in Declaracao must join the key, or the label would keep
  // the previous receipt's wording.
  if (key != declaracao_key_) {
    declaracao_key_ = key;
    const std::string words = AnsiLowerCase(ValorPorExtenso(tot_liquido_, "real", "reais"));
    memorando_->SetCaption(Declaracao(FormatAmount(tot_liquido_), words));
    SetValues("pTotLiquidoExtenso", words);
  }
  ++rec_atual_;
  nome_func_ = Col(design_.signature_column).AsString();
  // The option goes back to text because PlaceAndDateOf compares strings; a number other than 0, 1
  // or 2 leaves both labels as they are.
  SetPlaceAndDate(*this, PlaceAndDateOf(std::to_string(local_data_)), Col("Nomemunic").AsString(),
                  Col("DataPgto").AsDateTime());
}
