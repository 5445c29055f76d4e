// "Pagamentos Anuais de Terceiros": what the self-employed workers were paid in the year, as their INSS base, month by
// month: a line for each of them in the detailed form, and the months' totals.
#include "host/payrollbaselib/masks.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/rptAnnualContributionCheck/annual_check.h"

namespace {

constexpr int kDetailed = 2;

constexpr std::array<const char*, 12> kMonthTitles{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                   "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Fields count from 1 and indexes from 0: index 0 gives pValor1 and index 11 gives pValor12.
std::string MonthField(std::size_t month) { return "pValor" + IntToStr(static_cast<int>(month) + 1); }

}  // namespace

// Gathers the months of one third party in FValores and prints them when the establishment or the
// third party changes. This needs the rows of one third party to stand together; the query orders
// them by company, establishment, name, code and competence.
void TrptAnnualContributionCheck::ImprimirTerceiros() {
  if (!BlockRuns(FpGerarServPesFis)) return;
  TDataSet& payments = curPagTerc;
  ApplyBlockRange(payments);
  const bool detailed = FpTipoGerarServPesFis == kDetailed;
  FTotalPagTerc = {};
  FValores = {};
  int previous_third_party = -1;
  int previous_establishment = -1;
  bool header_printed = false;
  bool pending = false;  // FValores holds a third party not yet printed
  for (payments.First(); !payments.Eof(); payments.Next()) {
    if (!header_printed) {
      ImprimirCabTerceiros();
      header_printed = true;
    }
    const int establishment = payments["CODIGOESTAB"].AsInteger();
    const int third_party = payments["CODIGOTERC"].AsInteger();
    // Totalling per company, each establishment's payments stand under its own line, and a third party paid by two
    // gets a line in each.
    if (establishment != previous_establishment && FpTotalizacao == kPerCompany) {
      // The gathered line must go out before the new establishment's line, or it would stand under
      // the wrong establishment.
      if (detailed && pending) {
        ImprimirLinhaTerceiro();
        FValores = {};
        pending = false;
      }
      SetValues("REstab", payments["CODIGOESTAB"].AsString() + " - " + payments["NOMEESTAB"].AsString());
      RepPrintSection(kEstablishmentLine);
    } else if (third_party != previous_third_party && detailed && pending) {
      // Here pending stays true, since the current row goes into the emptied FValores just below.
      ImprimirLinhaTerceiro();
      FValores = {};
    }
    // MonthOf counts from 1, the array from 0: a payment of March lands in index 2 and prints in
    // pValor3.
    const std::size_t month = MonthOf(payments["COMPET"].AsDateTime()) - 1;
    FValores.months[month] += payments["VALORBRUTO"].AsFloat();
    // The summary never prints or empties FValores; its total line rests on this second sum alone.
    FTotalPagTerc.months[month] += payments["VALORBRUTO"].AsFloat();
    FValores.code = third_party;
    FValores.name = payments["NOMETERC"].AsString();
    pending = true;
    previous_third_party = third_party;
    previous_establishment = establishment;
  }
  // The last third party has no following row to push it out, so it is printed here.
  if (detailed && pending) ImprimirLinhaTerceiro();
  if (header_printed) ImprimirTotalTerceiros();
}

void TrptAnnualContributionCheck::ImprimirCabTerceiros() {
  ImprimirCabEmpresa();
  VerificarQuebraPagina();
  if (FpTotalizacao == kPerEstablishment) RepPrintSection(kEstablishmentLine);
  SetValues("pTitulo", "Pagamentos Anuais de Terceiros");
  Report().RepPrintSection(kBlockTitle);
  SetValues("pNomeTerc", "Terceiro");
  SetValues("pCodigoTerc", " ");
  // The month titles go into the same fields and the same section as the amounts, so whoever
  // prints a line after these headings must set all the fields again.
  for (std::size_t month = 0; month < kMonthTitles.size(); ++month) SetValues(MonthField(month), kMonthTitles[month]);
  SetValues("pTotal", "Total");
  Report().RepPrintSection(kThirdPartyGrid);
  Report().RepPrintSection(kSeparator);
}

void TrptAnnualContributionCheck::ImprimirLinhaTerceiro() {
  // The room is checked before any field is set: new headings would otherwise overwrite the name
  // and the amounts with their titles.
  if (!Fits(kThirdPartyGrid)) ImprimirCabTerceiros();
  double total = 0;
  SetValues("pCodigoTerc", IntToStr(FValores.code));
  SetValues("pNomeTerc", FValores.name);
  for (std::size_t month = 0; month < FValores.months.size(); ++month) {
    const double value = FValores.months[month];
    // A month that sums to zero shows as blank, while the total column shows its figure even at
    // zero.
    SetValues(MonthField(month), value != 0 ? nFormatStr(kAmountMask, value) : " ");
    total += value;
  }
  SetValues("pTotal", nFormatStr(kAmountMask, total));
  Report().RepPrintSection(kThirdPartyGrid);
}

// Printed only when the year's payments add up to more than 0.
void TrptAnnualContributionCheck::ImprimirTotalTerceiros() {
  // New headings already end in a separator, so one is drawn here only when the total follows
  // detail lines on the same page.
  if (!Fits(kSpacing, 3)) {
    ImprimirCabTerceiros();
  } else if (FpTipoGerarServPesFis == kDetailed) {
    Report().RepPrintSection(kSeparator);
  }
  double total = 0;
  SetValues("pCodigoTerc", "Total");
  SetValues("pNomeTerc", "");
  for (std::size_t month = 0; month < FTotalPagTerc.months.size(); ++month) {
    const double value = FTotalPagTerc.months[month];
    SetValues(MonthField(month), value != 0 ? nFormatStr(kAmountMask, value) : " ");
    total += value;
  }
  SetValues("pTotal", nFormatStr(kAmountMask, total));
  // By now the block's headings are on the page; only the total line and the spacing are held
  // back.
  if (total <= 0) return;
  Report().RepPrintSection(kThirdPartyGrid);
  if (Fits(kSpacing)) Report().RepPrintSection(kSpacing);
}
