/*
 * Turns the competence date into the first and last day of its month, passes these and the
 * report's filters to a calculation module, and prints one section for each row that comes back.
 * No amount is computed here: the module's data set has them ready, and the report only chooses
 * the order and blanks repeated companies. The params must be complete before Processar, and the
 * data set is looked up after it.
 */
#include "host/host.h"
#include "host/payrollpacklib/taxes_by_company.h"

namespace {

constexpr int kEstablishmentLine = 8;

// The charges of a competence's payroll for each company and establishment: GPS, FGTS, income tax, PIS and the
// union contribution.
class TrptTaxesByCompany final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const TCreated<TnDMPrismParam> charges = CriarDM<TnDMPrismParam>("TnPyxDPImpostosPorEmpresa");
    const TDateTime competence = StrToDate(Trim(RepParam("pCompet")));
    const std::string first_day = DateToStr(StartOfTheMonth(competence));
    // EndOfTheMonth gives the last instant of the month, and DateOf drops its time of day. A
    // competence of 15/02/2024 gives 01/02/2024 and 29/02/2024.
    const std::string last_day = DateToStr(DateOf(EndOfTheMonth(competence)));
    SetValues("pDataInicial", first_day);
    SetValues("pDataFinal", last_day);
    charges->Params().Param("pDataInicial").SetAsString(first_day);
    charges->Params().Param("pDataFinal").SetAsString(last_day);
    // The module's pEmpresas is the report's pCodigoEmpresa, so it cannot join the loop below,
    // which copies params under one shared name.
    charges->Params().Param("pEmpresas").SetAsString(RepParam("pCodigoEmpresa"));
    for (const char* name : {"pCodigoGrupoProc", "pListarTodasEmpresas", "pConsiderarFGTS_GRRF", "pConsiderarTiposGPS"})
      charges->Params().Param(name).SetAsString(RepParam(name));
    charges->Processar();

    TDataSet* rows = charges->FindComponent("ncdsRelatorio");
    // Without the data set or without rows the report ends here and prints no section.
    if (!rows || rows->IsEmpty()) return;
    const std::string order = Params().GetValues("pOrdem");
    // Any other pOrdem leaves the rows in the order the module gave them.
    if (order == "1") rows->SetIndexFieldNames("NomeEmpresa");
    if (order == "2") rows->SetIndexFieldNames("CodigoEmpresa");

    const TField company = (*rows)["CodigoEmpresa"];
    const TField company_name = (*rows)["NomeEmpresa"];
    const TField establishment = (*rows)["CodigoEstab"];
    const TField establishment_name = (*rows)["NomeEstab"];
    const TField gps = (*rows)["GPS"];
    const TField fgts = (*rows)["FGTS"];
    const TField irrf = (*rows)["IRRF"];
    const TField pis = (*rows)["PIS"];
    const TField union_debit = (*rows)["SIND"];
    const int total = rows->RecordCount();
    int done = 0;
    int last_company = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      // A company's code and name print on the first of its rows in a run.
      if (company.AsInteger() == last_company) {
        // A value stays set until it is replaced, so the repeat has to be blanked explicitly. Rows
        // of companies 3, 3 and 7 print 3, blank and 7.
        SetValues("pCodEmpresa", "");
        SetValues("pNomeEmpresa", "");
      } else {
        SetValues("pCodEmpresa", company.DisplayText());
        SetValues("pNomeEmpresa", company_name.DisplayText());
        last_company = company.AsInteger();
      }
      SetValues("pCodigoEstab", establishment.DisplayText());
      SetValues("pNomeEstab", establishment_name.DisplayText());
      SetValues("pGPS", gps.DisplayText());
      SetValues("pFGTS", fgts.DisplayText());
      SetValues("pIRRF", irrf.DisplayText());
      SetValues("pPIS", pis.DisplayText());
      SetValues("pSIND", union_debit.DisplayText());
      RepPrintSection(kEstablishmentLine);
      ++done;
      // The listing prints whole: a cancel does not stop it.
      RepShowProgress(done, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptTaxesByCompany)
