// "Pagamentos de Outras Empresas": the work cooperatives' bills of the year, with their GPS bases and values and the
// special-retirement columns.
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/rptAnnualContributionCheck/annual_check.h"

namespace {

// The total line formats its sums with this same mask, so a column and its total line up.
constexpr char kAmountPattern[] = "#,##0.00";

// The columns of each amount, in the order of the totals and of their fields.
constexpr std::array<const char*, 8> kAmountColumns{"BASEGPS",        "GPSVALOR",      "BASESAT15ANOS",
                                                    "VALORSAT15ANOS", "BASESAT20ANOS", "VALORSAT20ANOS",
                                                    "BASESAT25ANOS",  "VALORSAT25ANOS"};
// Index i ties together kAmountColumns[i], this field and slot i of FTotaisOutrasEmpresas.
// ImprimirTotalOutrasEmpresas also reaches the slots through kBaseGps, kGpsValue and kBase15, so a
// new or moved amount must change in all of these places.
constexpr std::array<const char*, 8> kAmountFields{"RBaseGps",        "RGpsValor",      "RBaseSat15Anos",
                                                   "RValorSat15Anos", "RBaseSat20Anos", "RValorSat20Anos",
                                                   "RBaseSat25Anos",  "RValorSat25Anos"};

constexpr int kSummary = 1;
constexpr int kDetailed = 2;

}  // namespace

void TrptAnnualContributionCheck::ImprimirOutrasEmpresas() {
  if (!BlockRuns(FpGerarServCooper)) return;
  TDataSet& payments = curOutraEmpPgto;
  ApplyBlockRange(payments);
  const bool summary = FpTipoPgtoOutEmp == kSummary;
  SetValues("pTituloOutraEmp", summary ? " " : "Outra Empresa");
  SetValues("pTituloCompetencia", summary ? " " : "Competência");

  // The totals cover one run of the block, that is one establishment or one company as BlockRuns
  // lets it through, so they start again from zero here.
  FTotaisOutrasEmpresas = {};
  int previous_establishment = -1;
  bool header_printed = false;
  for (payments.First(); !payments.Eof(); payments.Next()) {
    // The headings wait for the first row: a company or establishment without bills prints neither
    // headings nor total.
    if (!header_printed) {
      ImprimirCabOutrasEmpresas();
      header_printed = true;
    }
    const int establishment = payments["CODIGOESTAB"].AsInteger();
    // ApplyBlockRange has already narrowed the rows to one establishment in this mode, so the test
    // passes on the first row and not on those after it.
    if (FpTotalizacao == kPerEstablishment && establishment != previous_establishment) {
      if (!Fits(kSpacing, 3)) {
        ImprimirCabOutrasEmpresas();
      } else {
        RepPrintSection(kEstablishmentLine);
      }
    }
    // The sums grow in both forms. The summary prints no line per bill, so there they are the only
    // result the reader sees.
    for (std::size_t amount = 0; amount < kAmountColumns.size(); ++amount) {
      const double value = payments[kAmountColumns[amount]].AsFloat();
      FTotaisOutrasEmpresas[amount] += value;
      SetValues(kAmountFields[amount], FormatFloat(kAmountPattern, value));
    }
    if (FpTipoPgtoOutEmp == kDetailed) {
      SetValues("ROutraEmpresa", payments["NOMEOUTEMP"].AsString());
      SetValues("RCodigoOutraEmpresa", payments["CODIGOOUTEMP"].AsString());
      SetValues("RCompetencia", FormatDateTime("mm/yyyy", payments["COMPET"].AsDateTime()));
      // The room asked for depends on the special-retirement line: FpDemonAposentEsp 1 asks for 3,
      // and 0 asks for 2.
      if (!Fits(kOtherCompanyHeadings, FpDemonAposentEsp + 2)) ImprimirCabOutrasEmpresas();
      Report().RepPrintSection(kOtherCompanyLine);
      if (FpDemonAposentEsp == 1) Report().RepPrintSection(kSpecialRetirementLine);
    } else {
      SetValues("ROutraEmpresa", "");
      SetValues("RCodigoOutraEmpresa", "");
      SetValues("RCompetencia", " ");
    }
    previous_establishment = establishment;
  }
  if (header_printed) ImprimirTotalOutrasEmpresas();
}

void TrptAnnualContributionCheck::ImprimirCabOutrasEmpresas() {
  ImprimirCabEmpresa();
  VerificarQuebraPagina();
  SetValues("pTitulo", "Pagamentos de Outras Empresas");
  Report().RepPrintSection(kBlockTitle);
  Report().RepPrintSection(kOtherCompanyHeadings);
  if (FpDemonAposentEsp == 1) Report().RepPrintSection(kSpecialRetirementHeadings);
  Report().RepPrintSection(kSeparator);
}

void TrptAnnualContributionCheck::ImprimirTotalOutrasEmpresas() {
  // Counts the total line, the special-retirement line if shown, and 2 more in the detailed form:
  // detailed with special retirement gives 1 + 1 + 2 = 4, a summary without it gives 1.
  const int lines = 1 + (FpDemonAposentEsp == 1 ? 1 : 0) + (FpTipoPgtoOutEmp == kDetailed ? 2 : 0);
  if (!Fits(kSeparator, lines)) ImprimirCabOutrasEmpresas();
  if (FpTipoPgtoOutEmp == kDetailed) Report().RepPrintSection(kSeparator);
  SetValues("ROutraEmpresa", "");
  SetValues("RCodigoOutraEmpresa", "");
  SetValues("RCompetencia", "Total");
  SetValues("RBaseGps", FormatFloat(kAmountPattern, FTotaisOutrasEmpresas[kBaseGps]));
  SetValues("RGpsValor", FormatFloat(kAmountPattern, FTotaisOutrasEmpresas[kGpsValue]));
  Report().RepPrintSection(kOtherCompanyLine);
  if (FpDemonAposentEsp == 1) {
    // The two GPS amounts were set above for the first line, so the loop takes up the
    // special-retirement amounts from kBase15 to the end.
    for (std::size_t amount = kBase15; amount < kAmountFields.size(); ++amount) {
      SetValues(kAmountFields[amount], FormatFloat(kAmountPattern, FTotaisOutrasEmpresas[amount]));
    }
    Report().RepPrintSection(kSpecialRetirementLine);
  }
  if (Fits(kSpacing)) Report().RepPrintSection(kSpacing);
}
