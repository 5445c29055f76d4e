// "Informações Previdência/FGTS": each competence's contribution salary, the employer's INSS and the FGTS with the
// termination fines, from the simplified-regime analysis module (host/payrollpacklib/simplified_regime_analysis.h).
#include "host/baselib/handles.h"
#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/rptAnnualContributionCheck/annual_check.h"

namespace {

constexpr char kAmountPattern[] = "#,##0.00";
constexpr int kDetailed = 2;

std::string Amount(double value) { return FormatFloat(kAmountPattern, value); }

}  // namespace

// Hands the year, the company and, when totalling per establishment, the establishment to the
// analysis module, runs it, and prints the rows it leaves in a data set. ADM is shared by all runs
// of this block, so every input is set again before Processar.
void TrptAnnualContributionCheck::ImprimirPrevidencia() {
  if (!BlockRuns(FpGerarDadosContPrevSocial)) return;
  bool header_printed = false;
  TkevPrismParam& inputs = ADM->Params();
  inputs.Param("CompetInicial").SetAsDate(FIniAnoBase);
  inputs.Param("CompetFinal").SetAsDate(FFimAnoBase);
  inputs.Param("CodigoGrupoProc").SetAsString("");
  inputs.Param("Ordenacao").SetAsString("0");
  inputs.Param("CodigoEmpresa").SetAsString(Column("CODIGOEMPRESA").AsString());
  inputs.Param("CodigoEstab").SetAsString(FpTotalizacao == kPerEstablishment ? Column("CODIGOESTAB").AsString() : "");
  ADM->Processar();

  // These totals belong to one run of the block; without the reset a second company would carry
  // the first one's sums.
  FTSalContrib = FTValorINSS = FTValorFGTS = FTValorTotal = 0;
  int previous_establishment = -1;
  // The module gives back its result as an integer handle in pRefer, which is read after
  // Processar. A handle that leads to no data set stops the report with the exception below.
  TDataSet* months = THandle::Find<TDataSet>(inputs.Param("pRefer").GetAsInteger());
  if (!months) throw Exception("O módulo de análise do Simples Nacional não deu as competências.");
  TDataSet& cdsRelatorio = *months;
  cdsRelatorio.First();
  const TField company = cdsRelatorio["CodigoEmpresa"];
  const TField establishment = cdsRelatorio["CodigoEstab"];
  const TField competence = cdsRelatorio["Compet"];
  const TField contribution_salary = cdsRelatorio["SalContrib"];
  cdsRelatorio.FieldByName("ValorINSS");
  cdsRelatorio.FieldByName("ValorTerc");
  const TField employer = cdsRelatorio["ValorEmpresa"];
  const TField fgts = cdsRelatorio["ValorFGTS"];
  const TField fine = cdsRelatorio["ValorFGTSMultaRescisao"];
  const bool detailed = FpTipoGerarDadosContPrevSocial == kDetailed;

  for (; !cdsRelatorio.Eof(); cdsRelatorio.Next()) {
    // The establishment's name is looked up in cdsClone, whose index is company then
    // establishment, the same order as the key given here. Searching the clone leaves the main
    // loop's row where it is.
    if (detailed && FpTotalizacao == kPerCompany) {
      SetValues("REstab", cdsClone.FindKey({company.AsInteger(), establishment.AsInteger()})
                              ? cdsClone["CodigoEstab"].AsString() + " - " + cdsClone["NomeEstab"].AsString()
                              : " ");
    }
    const double fgts_with_fine = fgts.AsFloat() + fine.AsFloat();
    SetValues("R1", FormatDateTime("mm/yyyy", competence.AsDateTime()));
    SetValues("R2", Amount(contribution_salary.AsFloat()));
    SetValues("R3", Amount(employer.AsFloat()));
    SetValues("R4", FpGerarDadosFGTS == 1 ? Amount(fgts_with_fine) : " ");
    FTSalContrib += contribution_salary.AsFloat();
    FTValorINSS += employer.AsFloat();
    FTValorFGTS += fgts_with_fine;
    // The line's total takes the FGTS whether or not its column shows.
    FTotalGeral = contribution_salary.AsFloat() + fgts.AsFloat() + fine.AsFloat() + employer.AsFloat();
    // A salary of 1000.00, an employer's part of 200.00, FGTS of 80.00 and no fine give 1280.00
    // for the line, and that is what the block's total grows by.
    FTValorTotal += FTotalGeral;
    SetValues("R5", Amount(FTotalGeral));
    // The headings wait for the first line above zero, so a block whose lines are all zero prints
    // nothing, not even a total.
    if (FTotalGeral > 0 && !header_printed) {
      ImprimirCabPrevidencia(false);
      header_printed = true;
    }
    // Lines of zero or less are left out of the print, yet their amounts have already gone into
    // the totals above.
    if (detailed && FTotalGeral > 0) {
      if (!Fits(kSocialSecurityLine)) {
        // Clearing the flag makes ImprimirCabPrevidencia print the company header again. Passing
        // true repeats the establishment line too, which is why the branch below is not needed in
        // this case.
        FImprimiuCabEmpEstab = false;
        ImprimirCabPrevidencia(true);
      } else if (establishment.AsInteger() != previous_establishment && FpTotalizacao == kPerCompany) {
        RepPrintSection(kEstablishmentLine);
      }
      RepPrintSection(kSocialSecurityLine);
      previous_establishment = establishment.AsInteger();
    }
  }
  if (header_printed) ImprimirTotalPrevidencia();
}

// The flag matters only when totalling per company; per establishment the line is printed below in
// either case. The first call passes false because the loop prints the establishment line itself
// before its first detail line.
void TrptAnnualContributionCheck::ImprimirCabPrevidencia(bool with_establishment) {
  ImprimirCabEmpresa();
  if (FpTotalizacao == kPerEstablishment) RepPrintSection(kEstablishmentLine);
  RepEndOfPage(!Fits(kSpacing, 6));
  SetValues("pTitulo", "Informações Previdência/FGTS");
  Report().RepPrintSection(kBlockTitle);
  SetValues("pTituloComp", FpTipoGerarDadosContPrevSocial == 1 ? " " : "Competência");
  SetValues("pTitulofgts", FpGerarDadosFGTS == 1 ? "FGTS" : "");
  Report().RepPrintSection(kSocialSecurityHeadings);
  Report().RepPrintSection(kSeparator);
  if (with_establishment && FpTotalizacao == kPerCompany) RepPrintSection(kEstablishmentLine);
}

// R1 keeps the competence of the block's last row.
void TrptAnnualContributionCheck::ImprimirTotalPrevidencia() {
  // When there is no room the headings are printed again, and they end in a separator when
  // totalling per establishment; otherwise the detailed form draws its own separator above the
  // total.
  if (!Fits(kSpacing, 2)) {
    FImprimiuCabEmpEstab = false;
    ImprimirCabPrevidencia(true);
  } else if (FpTipoGerarDadosContPrevSocial == kDetailed) {
    Report().RepPrintSection(kSeparator);
  }
  SetValues("R2", Amount(FTSalContrib));
  SetValues("R3", Amount(FTValorINSS));
  SetValues("R4", FpGerarDadosFGTS == 1 ? Amount(FTValorFGTS) : " ");
  SetValues("R5", Amount(FTValorTotal));
  Report().RepPrintSection(kSocialSecurityTotal);
  if (Fits(kSpacing)) Report().RepPrintSection(kSpacing);
}
