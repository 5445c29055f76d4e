/*
 * Composes a fixed legal quotation with the employee's agreement below it, and puts it on one
 * label or blanks that label.
 */
#include "reports/vacation-receipts/letters/fractioning_memo.h"

#include <string>

#include "host/rtl/text.h"

namespace {

std::string FractioningMemo() {
  return std::string(26, ' ') + "Conforme prevê o artigo 134 § 1° da CLT: " + kLineBreak + " \"" +
         "Desde que haja concordância do empregado, as férias poderão ser usufruídas em até três períodos, sendo que "
         "um deles não poderá ser inferior a quatorze dias corridos e os demais não poderão ser inferiores a cinco "
         "dias corridos, cada um." +
         "\" " + kLineBreak + kLineBreak +
         " Declaro que concordo com o fracionamento das férias proposto pelo empregador.";
}

}  // namespace

// Writes the caption in both cases, so an assent set by an earlier call does not stay on the
// label.
void SetFractioningMemo(const TkolBaseDll& report) {
  report.RepObjCaption("Memorando2", report.RepParam("pFeriasFrac") == "1" ? FractioningMemo() : "");
}
