#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kGuideLine = 8;
constexpr int kTotals = 10;
constexpr int kEstablishmentHeader = 11;

constexpr char kAmountMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

struct Totals {
  double retained = 0;
  double refund = 0;
  double compensated = 0;
};

std::string Valor(double value) { return nFormatStr(kAmountMask, value); }

// For each guide, what the takers withheld from the invoices that it may offset, what it compensated of that and what
// remains to be refunded, grouped by company and establishment.
class TrptLabourRetentionRefund final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& guides = DataSet();
    guides.First();
    const int total = guides.RecordCount();
    const std::string list = RepParam("pListarRestituir");
    const int type = StrToInt(Trim(RepParam("pTipoGpsCombo")));
    page_break_ = RepParam("pQuebrapagina");
    int done = 0;
    bool listed_any = false;
    for (; !guides.Eof(); guides.Next()) {
      const double retained = Retido(guides, type);
      const double compensated = guides["ValorCompensacaoMObra"].AsFloat();
      const double refund = retained - compensated;
      const bool listed = list == "1" || (list == "0" && refund > 0);
      if (listed) {
        const int company = guides["CodigoEmpresa"].AsInteger();
        const int establishment = guides["CodigoEstab"].AsInteger();
        if (group_open_ && (company != group_company_ || establishment != group_establishment_)) FecharGrupo(company);
        RepParam("pNomeEmpresa", guides["NomeEmpresa"].AsString());
        if (!group_open_) {
          group_open_ = true;
          group_company_ = company;
          group_establishment_ = establishment;
          RepPrintSection(kEstablishmentHeader);
        }
        totals_.retained += retained;
        totals_.refund += refund;
        totals_.compensated += compensated;
        RepParam("pRestituir", Valor(refund));
        RepParam("pcompensacao", Valor(compensated));
        RepParam("pCompensar", Valor(retained));
        RepPrintSection(kGuideLine);
        listed_any = true;
      }
      ++done;
      if (RepShowProgress(done, total)) break;
      if (listed && page_break_ == "1") LimparTotaisImpressos();
    }

    for (const char* name : {"ptRestituir", "ptCompensar", "ptCompensacao"}) RepParam(name, "");
    if (listed_any || total == 0) {
      EscreverTotais();
      RepPrintSection(kTotals);
    }
  }

 private:
  // The retention of the invoices that the guide may offset, by whether it names a taker and a unit.
  double Retido(const TDataSet& guide, int type) {
    const int company = guide["CodigoEmpresa"].AsInteger();
    const int establishment = guide["CodigoEstab"].AsInteger();
    const int other_company = guide["CodigoOutEmp"].AsInteger();
    const std::string unit = guide["ClassifOrgan"].AsString();
    const TDateTime competence = guide["DataLctoCtr"].AsDateTime();
    TDataSet* rows = nullptr;
    VariantArray values{company, establishment, competence, type};
    std::string_view statement;
    if (other_company != 0 && !unit.empty()) {
      rows = &by_taker_and_unit_;
      statement = "Recebimento18";
      values.push_back(other_company);
      values.push_back(unit);
    } else if (other_company != 0) {
      rows = &by_taker_;
      statement = "Recebimento17";
      values.push_back(other_company);
    } else if (!unit.empty()) {
      rows = &by_unit_;
      statement = "Recebimento19";
      values.push_back(unit);
    } else {
      rows = &by_establishment_;
      statement = "Recebimento20";
    }
    CarregarSQL(*rows, statement, values);
    return rows->IsEmpty() ? 0 : (*rows)["RetencGPS"].AsFloat();
  }

  void EscreverTotais() const {
    RepParam("ptRestituir", Valor(totals_.refund));
    RepParam("ptCompensar", Valor(totals_.retained));
    RepParam("ptCompensacao", Valor(totals_.compensated));
  }

  void LimparTotaisImpressos() const {
    for (const char* name :
         {"pteRestituir", "pteCompensar", "pteCompensacao", "ptRestituir", "ptCompensar", "ptCompensacao"})
      RepParam(name, "");
  }

  // Closes the group when the next listed guide is of another company or establishment.
  void FecharGrupo(int next_company) {
    if (page_break_ == "2") {
      EscreverTotais();
      RepPrintSection(kTotals);
      totals_ = {};
      RepEndOfPage(true);
    } else if (page_break_ == "1") {
      RepParam("ptRestituir", Valor(totals_.refund));
      RepParam("ptCompensar", Valor(totals_.retained));
      RepParam("ptcompensacao", Valor(totals_.compensated));
      RepPrintSection(kTotals);
      LimparTotaisImpressos();
      totals_ = {};
      if (next_company != group_company_) RepEndOfPage(true);
    }
    group_open_ = false;
  }

  std::string page_break_;
  Totals totals_;
  bool group_open_ = false;
  int group_company_ = 0;
  int group_establishment_ = 0;
  // Each statement is prepared at its first guide and run again for the later ones.
  TDataSet by_taker_and_unit_;
  TDataSet by_taker_;
  TDataSet by_unit_;
  TDataSet by_establishment_;
};

}  // namespace

REGISTER_REPORT(TrptLabourRetentionRefund)
