// The payroll charges of the companies in the simplified tax regime, month by month for each establishment: the
// contribution salary, the INSS, the FGTS and, on request, the FGTS fines of terminations, with a total for each line
// and for each establishment. The figures are the analysis module's (host/payrollpacklib/simplified_regime_analysis.h).
#include "host/baselib/data_module.h"
#include "host/baselib/handles.h"
#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

// Section numbers passed to RepPrintSection: the header prints when the establishment changes, the
// month line for each row, and the total when the establishment's rows end.
constexpr int kEstablishmentHeader = 8;
constexpr int kMonth = 9;
constexpr int kEstablishmentTotal = 10;

constexpr char kAmountPattern[] = "#,##0.00";
// pQuebrar
constexpr char kNoPageBreak[] = "1";
// With "2" a page ends where the company changes; "3" below also ends it where only the
// establishment does. A value that is none of the three asks for no page end, but still fills
// pControleCustoEmpresa.
constexpr char kPagePerCompany[] = "2";
constexpr char kPagePerEstablishment[] = "3";

// The end of activity of an establishment that is still active.
TDateTime StillActive() { return EncodeDate(2100, 12, 31); }

// Running sums of one establishment. termination_fine grows even when the fines are not listed,
// while line_total takes a fine only when it is listed, so the total line has to look at list_fine
// again.
struct Totals {
  double contribution_salary = 0;
  double inss = 0;
  double fgts = 0;
  double termination_fine = 0;
  double line_total = 0;
};

std::string Amount(double value) { return FormatFloat(kAmountPattern, value); }

// The zero date stands for none, and shows blank.
std::string Day(TDateTime date) { return date == TDateTime{} ? "" : FormatDateTime("dd/mm/yyyy", date); }

// The module hands out its data sets as integer handles in its params, and THandle::Find turns one
// back into a pointer. A handle that leads to no data set raises an exception naming the param, so
// callers use the reference without a null test.
TDataSet& ModuleDataSet(TnDMPrismParam& module, const char* handle) {
  TDataSet* rows = THandle::Find<TDataSet>(module.Params().Param(handle).GetAsInteger());
  if (!rows) throw Exception(Format("O módulo de análise não deu o conjunto de dados %s.", handle));
  return *rows;
}

class TrptSimplifiedRegimeAnalysis final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // The rows must come grouped by company and establishment: a change from the row before is what
  // opens a header and closes a total, so scattered rows of one establishment would give it
  // several of both.
  void ImprimirInterno() override {
    int previous_company = 0;
    int previous_establishment = 0;
    int rows_done = 0;
    Totals totals;
    // Blank or unreadable text counts as 0, so the fines are listed only on a plain 1.
    const bool list_fine = StrToIntDef(Trim(RepParam("pListarMultaRescisao")), 0) == 1;

    const TCreated<TnDMPrismParam> module =
        CriarDM<TnDMPrismParam>("TnpyxDPAnaliseSuperSimples", "AnaliseSuperSimples");
    TkevPrismParam& inputs = module->Params();
    inputs.Param("CompetInicial").SetAsDate(StrToDate(RepParam("pCompetInicial")));
    inputs.Param("CompetFinal").SetAsDate(StrToDate(RepParam("pCompetFinal")));
    for (const auto& [item, parameter] : {std::pair{"CodigoGrupoProc", "pCodigogrupoProc"},
                                          {"CodigoEmpresa", "pCodigoEmpresa"},
                                          {"CodigoEstab", "pCodigoEstab"}}) {
      // The empty string goes in first, so that a filter left blank is still set on the module, as
      // empty; a filled one then replaces it.
      inputs.Param(item).SetAsString("");
      const std::string text = RepParam(parameter);
      if (!IsBlank(text)) inputs.Param(item).SetAsString(text);
    }
    inputs.Param("Ordenacao").SetAsString(RepParam("pOrdenar"));
    // The inputs must be set before this call, and the data sets are looked up by their handles
    // after it.
    module->Processar();

    TDataSet& months = ModuleDataSet(*module, "pRefer");
    months.First();
    const TField company = months["CodigoEmpresa"];
    const TField establishment = months["CodigoEstab"];
    const TField competence = months["Compet"];
    const TField contribution_salary = months["SalContrib"];
    const TField inss = months["ValorINSS"];
    const TField fgts = months["ValorFGTS"];
    const TField fine = months["ValorFGTSMultaRescisao"];
    const int row_count = months.RecordCount();

    while (!months.Eof()) {
      if (company.AsInteger() != previous_company || establishment.AsInteger() != previous_establishment) {
        previous_company = company.AsInteger();
        previous_establishment = establishment.AsInteger();
        ImprimirCabecalhoEstab(*module, previous_company, previous_establishment);
      }
      const double listed_fine = list_fine ? fine.AsFloat() : 0;
      SetValues("R1", FormatDateTime("mm/yyyy", competence.AsDateTime()));
      SetValues("R2", Amount(contribution_salary.AsFloat()));
      SetValues("R3", Amount(inss.AsFloat()));
      SetValues("R4", Amount(fgts.AsFloat()));
      SetValues("R6", Amount(listed_fine));
      totals.contribution_salary += contribution_salary.AsFloat();
      totals.inss += inss.AsFloat();
      totals.fgts += fgts.AsFloat();
      totals.termination_fine += fine.AsFloat();
      // A salary of 1,000.00, INSS 80.00, FGTS 80.00 and a fine of 40.00 give 1,200.00 with the
      // fines listed and 1,160.00 without.
      const double line_total = contribution_salary.AsFloat() + inss.AsFloat() + fgts.AsFloat() + listed_fine;
      totals.line_total += line_total;
      SetValues("R5", Amount(line_total));
      RepPrintSection(kMonth);
      RepShowProgress(++rows_done, row_count);

      months.Next();
      // The cursor has already moved on: the previous_ variables still name the group just
      // printed, while the fields show the row that follows. Eof is part of the test so that the
      // last group gets its total too.
      if (months.Eof() || company.AsInteger() != previous_company ||
          establishment.AsInteger() != previous_establishment) {
        ImprimirTotais(totals, list_fine);
        const std::string page_break = RepParam("pQuebrar");
        if (page_break == kNoPageBreak) {
          SetValues("pControleCustoEmpresa", "");
        } else {
          SetValues("pControleCustoEmpresa", company.AsString());
          const bool new_company = company.AsInteger() != previous_company;
          // A new company counts as a new establishment even when the number repeats: from company
          // 5, establishment 1 to company 6, establishment 1 both "2" and "3" end the page, and
          // from 5/1 to 5/2 only "3" does.
          const bool new_establishment = new_company || establishment.AsInteger() != previous_establishment;
          RepEndOfPage((page_break == kPagePerCompany && new_company) ||
                       (page_break == kPagePerEstablishment && new_establishment));
        }
        // Without this reset the next establishment's total would include this one's.
        totals = {};
      }
    }
  }

 private:
  // An establishment that the module does not know gets no header, and the header's fields keep the last one's.
  void ImprimirCabecalhoEstab(TnDMPrismParam& module, int company, int establishment) {
    TDataSet& establishments = ModuleDataSet(module, "pRefer2");
    TDataSet clone = CloneCDS(establishments, CloneView::Same);
    // FindKey matches its values to these fields in this order, so the company comes first in
    // both.
    clone.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");
    if (!clone.FindKey({company, establishment})) return;
    establishments.SetRecNo(clone.RecNo());
    SetValues("pCodigoEmpresa", clone["CodigoEmpresa"].AsString());
    SetValues("pCodigoEstab", clone["CodigoEstab"].AsString());
    SetValues("pNomeEmpresa", clone["NomeEmpresa"].AsString());
    SetValues("pApelidoEstab", clone["ApelidoEstab"].AsString());
    std::string activity = "Iníc.Ativ: " + Day(clone["DataInicioAtiv"].AsDateTime());
    const TDateTime end = clone["DataEncerAtiv"].AsDateTime();
    // Activity from 01/03/2010 to 31/08/2023 prints both dates with their labels; with the end at
    // 31/12/2100 the text stops after the first date.
    if (end != StillActive()) activity += " - " + std::string(" Encer.Ativ: ") + Day(end);
    SetValues("pAtiv", activity);
    RepPrintSection(kEstablishmentHeader);
  }

  // R1 keeps the month of the establishment's last line.
  void ImprimirTotais(const Totals& totals, bool list_fine) {
    // R2 to R6 are the month line's own fields, so this runs after the last line has printed; the
    // next month line sets them all again.
    SetValues("R2", Amount(totals.contribution_salary));
    SetValues("R3", Amount(totals.inss));
    SetValues("R4", Amount(totals.fgts));
    SetValues("R5", Amount(totals.line_total));
    SetValues("R6", Amount(list_fine ? totals.termination_fine : 0));
    RepPrintSection(kEstablishmentTotal);
  }
};

}  // namespace

REGISTER_REPORT(TrptSimplifiedRegimeAnalysis)
