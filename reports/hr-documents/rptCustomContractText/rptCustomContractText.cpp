/*
 * Prints each selected text for each selected employee. The parameters become a selection that
 * feeds the employee query; a nested loop then fills the fields, cuts the text into pages and
 * prints each page under a letterhead. The selection lives in the module that the layout functions
 * are given, so it must be read before the first FillFields, and the fields must be filled before
 * the text prints.
 */
#include "host/host.h"
#include "host/spreadsheetlib/custom_text.h"
#include "reports/hr-documents/rptCustomContractText/queries.h"
#include "reports/hr-documents/rptCustomContractText/text_pages.h"

namespace {

constexpr int kTextPage = 8;
constexpr int kLetterhead = 9;

constexpr char kMemo[] = "Memo";

// Prints the contracts that the user wrote, once for each selected employee.
class TrptCustomContractText final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // Stored in the module, not in a local, because FillFields passes the module on and reads the
    // companies from it.
    module_.selection = ReadSelection();
    const bool page_per_text = Param("pQuebrarPaginaContrato").GetAsBoolean();
    TDataSet employees = QueryEmployees(module_.selection, RepOption("pOrder", ContractOrder::kCompanyThenName));
    // Does not depend on the employee, so it is queried once and walked again for each of them.
    TDataSet texts = QueryTexts(Text("pContratoPersonalizado"));

    RepShowProgress(1, employees.RecordCount());
    for (const TDataSet& employee : employees.Rows()) {
      for (const TDataSet& text : texts.Rows()) {
        Param("pCodigoContratoPersoAtual").SetAsInteger(text["CodigoContratoPerso"].AsInteger());
        Param("pSeqPersoAtual").SetAsInteger(text["SEQ"].AsInteger());
        FillFields(employee);
        PrintText(text["DetalheContratoPerso"].AsString(), employee["CodigoEmpresa"].AsInteger());
        RepEndOfPage(page_per_text);
      }
      RepShowProgress(employees.RecNo() + 1, employees.RecordCount());
    }
  }

 private:
  std::string Text(std::string_view parameter) const { return Trim(Param(parameter).GetAsString()); }
  // Blank or unreadable text gives the default date, which the employee query takes as no limit on
  // hiring.
  TDateTime Day(std::string_view parameter) const { return StrToDateDef(Text(parameter), TDateTime()); }

  TSelecaoPlanilha ReadSelection() const {
    return {.issue_date = Day("pDataEmissao"),
            .first_hire = Day("pDataInicial"),
            .last_hire = Day("pDataFinal"),
            .company_group = RepOption("pCodigoGrupoProc", 0),
            .companies = Text("pCodigoEmpresa"),
            .contracts = Text("pCodigoFuncContr"),
            .units = Text("pClassifOrgan"),
            .establishments = Text("pCodigoEstab"),
            .unions = Text("pCodigoSind"),
            .contract_types = Text("pCodigoTipoContr")};
  }

  // Has the layout functions write the fields that a text may name.
  void FillFields(const TDataSet& employee) {
    // The functions take strings, so the two objects travel as handle numbers. Both handles are
    // locals that last until the calls below have returned.
    const THandle module(module_);
    const THandle params(Params());
    functions_.Execute(
        TkevRepVar::IndexOf("PyxVSetParam"),
        {IntToStr(module.Value()), employee["CodigoEmpresa"].AsString(), employee["CodigoEstab"].AsString(),
         employee["CodigoFuncContr"].AsString(), IntToStr(params.Value())});
    functions_.Execute(TkevRepVar::IndexOf("PyxVSetEmpresa"), {module_.selection.companies});
  }

  void PrintText(std::string_view text, int company) const {
    const std::vector<std::string> pages = SplitIntoPages(text);
    for (const std::string& page : pages) {
      // A plain memo would show the RTF codes as text, so its page is converted first.
      RepObjCaption(kMemo, IsPlainMemo(Report(), kMemo) ? RTFToTXT(page) : page);
      Param("RCodigoEmpresa").SetAsInteger(company);
      RepPrintSection(kLetterhead);
      RepPrintSection(kTextPage);
      // Compares addresses, so `page` must stay a reference. With three pages this gives true,
      // true, false: the break after the last page is left to pQuebrarPaginaContrato.
      RepEndOfPage(&page != &pages.back());
    }
  }

  TnDMPlanilha module_;
  TkevRepVar functions_;
};

}  // namespace

REGISTER_REPORT(TrptCustomContractText)
