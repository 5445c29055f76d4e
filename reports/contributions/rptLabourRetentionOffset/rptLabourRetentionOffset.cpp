#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kReceiptHeadings = 8;
constexpr int kReceiptLine = 9;
constexpr int kCompensationHeadings = 10;
constexpr int kCompensationLine = 11;
constexpr int kGroupTitle = 12;
constexpr int kEstablishmentTitle = 13;
constexpr int kTotalLine = 15;

constexpr char kTotalMask[] = "TR(14,2);AR;ED;FSM,JD;MP(999.999.999.99Z,ZZ)";
constexpr int kNormalPayroll = 1;
constexpr int kSalaryDifferences = 10;

// The guides of the chosen type and month in which retentions were compensated.
constexpr std::string_view kCompensationsSql =
    " select INSS.CODIGOEMPRESA ,INSS.CODIGOESTAB ,INSS.CLASSIFORGAN ,Est.NOMEESTAB ,INSS.VALORCOMPENSACAOMOBRA "
    ",INSS.CODIGOOUTEMP ,INSS.CHAVEDEBITOGPS from DEBITOGPS INSS join ESTAB Est on INSS.CODIGOEMPRESA = "
    "Est.CODIGOEMPRESA and INSS.CODIGOESTAB = Est.CODIGOESTAB where 0=0 and INSS.VALORCOMPENSACAOMOBRA > 0 ";
// Each invoice to be offset against the chosen type, with its lines that carry a retention.
constexpr std::string_view kReceiptsSql =
    " select Rcb.CODIGOEMPRESA ,Rcb.CODIGOESTAB ,Rcb.CLASSIFORGAN ,Est.NOMEESTAB ,Cast(Sum(Rs.VALORRCTO) AS "
    "Numeric(16,2)) AS VALORRCTO ,Cast(Sum(Rs.RETENCGPS) AS Numeric(16,2)) AS RETENCGPS ,Rcb.DATARCTO ,Rcb.NOTAFISCAL "
    ",Rcb.GPSORIGEM ,Rcb.SEQ ,Rcb.CODIGOOUTEMP from RECEBIMENTO Rcb join RECEBIMENTOSERVICO Rs on (Rcb.CODIGOEMPRESA = "
    "Rs.CODIGOEMPRESA and Rcb.CODIGOESTAB = Rs.CODIGOESTAB and Rcb.COMPET = Rs.COMPET and Rcb.SEQ = Rs.SEQ) join ESTAB "
    "Est on (Rcb.CODIGOEMPRESA = Est.CODIGOEMPRESA and Rcb.CODIGOESTAB = Est.CODIGOESTAB) where 0 = 0 and "
    "Rs.RETENCGPS > 0 ";
constexpr std::string_view kReceiptsGrouping =
    "group by Rcb.CODIGOEMPRESA ,Rcb.CODIGOESTAB ,Rcb.CLASSIFORGAN ,Est.NOMEESTAB ,Rcb.DATARCTO ,Rcb.NOTAFISCAL "
    ",Rcb.GPSORIGEM ,Rcb.SEQ ,Rcb.CODIGOOUTEMP ";

std::string OrigemGPS(int code) {
  switch (code) {
    case 1: return "Nenhuma";
    case 2: return "Coop. Trabalho";
    case 3: return "Tomador Serviço";
    case 4: return "Produtor Rural";
    case 5: return "Entidade Desportiva";
    default: return "";
  }
}

std::string Valor(double value) { return FormatFloat("#,##0.00", value); }

// Sets, establishment by establishment, what the service takers withheld from the invoices of a month against what
// the guides of one type have compensated of it, and prints the balance to be refunded.
class TrptLabourRetentionOffset final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    std::string competence;
    const std::string typed = Trim(Params().GetValues("pCompet"));
    if (!typed.empty()) competence = ValorParaSQL(Variant(DateOf(StrToDate(typed))), ValueKind::Date);
    const int type = StrToIntDef(Trim(Params().GetValues("pTipoGPS")), kNormalPayroll);
    // The caption names the type that the statements filter.
    RepParam("pTipo", type == kNormalPayroll       ? "Folha Normal"
                      : type == kSalaryDifferences ? "Folha Complementar - Diferença de Salário"
                                                   : "13º Salário");

    std::string compensations_sql(kCompensationsSql);
    compensations_sql += " and INSS.TIPOGPS = " + std::to_string(type) + " ";
    if (!competence.empty()) compensations_sql += " and INSS.DATALCTOCTR = " + competence + " ";
    compensations_sql += "order by 1,2 ";
    std::string receipts_sql(kReceiptsSql);
    receipts_sql += " and Rcb.CompensarGPS = " + std::to_string(type) + " ";
    if (!competence.empty()) receipts_sql += " and Rcb.COMPET = " + competence + " ";
    receipts_sql += std::string(kReceiptsGrouping) + "order by 1,2 ";
    receipts_ = ExecutarSQL(receipts_sql);
    compensations_ = ExecutarSQL(compensations_sql);

    const std::string page_break = RepParam("pQuebraPagina");
    TDataSet& establishments = DataSet();
    const int total = establishments.RecordCount();
    int done = 0;
    int company = 0;
    int establishment = 0;
    int last_listed_company = 0;
    establishments.First();
    while (!establishments.Eof()) {
      const int row_company = establishments["CodigoEmpresa"].AsInteger();
      const int row_establishment = establishments["CodigoEstab"].AsInteger();
      if (row_company != company || row_establishment != establishment) {
        // A page per company: the first group of a company after another's listing starts a page.
        auto before_group = [&] {
          if (page_break == "1" && last_listed_company != 0 && last_listed_company != row_company) {
            RepEndOfPage(true);
            last_listed_company = 0;
          }
        };
        const bool receipts = ListarRecebimentos(row_company, row_establishment, before_group);
        const bool compensations = ListarCompensacoes(row_company, row_establishment, before_group);
        if (receipts || compensations) {
          RepParam("pTotalComp", "Saldo a Restituir " + nFormatStr(kTotalMask, retained_ - compensated_));
          RepPrintSection(kTotalLine);
          if (page_break == "2") RepEndOfPage(true);
          last_listed_company = row_company;
        }
        retained_ = 0;
        compensated_ = 0;
        company = row_company;
        establishment = row_establishment;
      }
      establishments.Next();
      ++done;
      // The listing prints whole: a cancel does not stop it.
      RepShowProgress(done, total);
    }
  }

 private:
  bool ListarRecebimentos(int company, int establishment, const std::function<void()>& before_group) {
    if (!receipts_.FindKey({company, establishment})) return false;
    before_group();
    RepParam("R0", "Notas Emitidas/Recebimentos");
    RepPrintSection(kEstablishmentTitle);
    RepPrintSection(kGroupTitle);
    RepPrintSection(kReceiptHeadings);
    for (; !receipts_.Eof() && receipts_["CODIGOEMPRESA"].AsInteger() == company &&
           receipts_["CODIGOESTAB"].AsInteger() == establishment;
         receipts_.Next()) {
      AtualizarOutraEmpresa(receipts_["CODIGOOUTEMP"]);
      SetValues("pClassifOgan", receipts_["CLASSIFORGAN"].AsString());
      SetValues("pNomeOutEmp", receipts_["CODIGOOUTEMP"].AsString() + "  " + other_company_name_);
      SetValues("pSeq", receipts_["SEQ"].AsString());
      SetValues("pValorRcto", Valor(receipts_["VALORRCTO"].AsFloat()));
      SetValues("pRetencGPS", Valor(receipts_["RETENCGPS"].AsFloat()));
      SetValues("pData", receipts_["DATARCTO"].AsString());
      SetValues("pNotaFiscal", receipts_["NOTAFISCAL"].AsString());
      SetValues("pGPSOrigem", OrigemGPS(receipts_["GPSORIGEM"].AsInteger()));
      retained_ += receipts_["RETENCGPS"].AsFloat();
      RepPrintSection(kReceiptLine);
    }
    RepParam("pTotalComp", "Total de Recebimentos " + nFormatStr(kTotalMask, retained_));
    RepPrintSection(kTotalLine);
    return true;
  }

  bool ListarCompensacoes(int company, int establishment, const std::function<void()>& before_group) {
    if (!compensations_.FindKey({company, establishment})) return false;
    before_group();
    RepParam("R0", "Compensações");
    RepPrintSection(kEstablishmentTitle);
    RepPrintSection(kGroupTitle);
    RepPrintSection(kCompensationHeadings);
    for (; !compensations_.Eof() && compensations_["CODIGOEMPRESA"].AsInteger() == company &&
           compensations_["CODIGOESTAB"].AsInteger() == establishment;
         compensations_.Next()) {
      AtualizarOutraEmpresa(compensations_["CODIGOOUTEMP"]);
      SetValues("pSeq", compensations_["CHAVEDEBITOGPS"].AsString());
      SetValues("pClassifOgan", compensations_["CLASSIFORGAN"].AsString());
      SetValues("pNomeOutEmp", compensations_["CODIGOOUTEMP"].AsString() + "  " + other_company_name_);
      SetValues("pCompMObra", Valor(compensations_["VALORCOMPENSACAOMOBRA"].AsFloat()));
      compensated_ += compensations_["VALORCOMPENSACAOMOBRA"].AsFloat();
      RepPrintSection(kCompensationLine);
    }
    RepParam("pTotalComp", "Total de Compensações " + nFormatStr(kTotalMask, compensated_));
    RepPrintSection(kTotalLine);
    return true;
  }

  // The name is read only when the code changes from one listed row to the next.
  void AtualizarOutraEmpresa(const TField& code) {
    const int value = code.IsNull() ? 0 : code.AsInteger();
    if (value == other_company_) return;
    other_company_name_ =
        code.IsNull()
            ? ""
            : PegarValorCampo("OutraEmpresa", "NomeOutEmp", " CodigoOutEmp = " + std::to_string(value)).AsString();
    other_company_ = value;
  }

  TDataSet receipts_;
  TDataSet compensations_;
  double retained_ = 0;
  double compensated_ = 0;
  int other_company_ = 0;
  std::string other_company_name_;
};

}  // namespace

REGISTER_REPORT(TrptLabourRetentionOffset)
