/*
 * Prints the term that ratifies a termination, once for each copy of each dataset row.
 * ImprimirInterno reads the parameters first and sets what holds for the whole run, such as the
 * place and date line and the party labels, then calls ImprimirTermo for each copy. ImprimirTermo
 * fills its fields from the row the dataset stands on, so the cursor may move only after a row's
 * last copy. Liquido supplies the net pay and keeps its last agreement query, so further copies of
 * the same contract don't run it again.
 */
#include "host/host.h"
#include "host/payrollbaselib/alimony.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kTerm = 8;

// Compared character for character with CodigoEntid, so the number of blanks between the marks
// matters.
constexpr char kEmptyEntity[] = "   .   .     . ";
constexpr char kMinistryEntity[] = "999.000.000.00000-3";
constexpr char kMinistryName[] = "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE";
constexpr char kBlankPlace[] = "____________________________";
constexpr char kBlankAmount[] = "_______________";
constexpr char kAmount[] = "#,##0.00";

// pTermo: who takes part in the term.
constexpr int kBothParties = 1;
constexpr int kEmployerOnly = 2;
constexpr int kEmployeeOnly = 3;

// Complementar of the termination and of the agreement's run whose net adds to it.
constexpr int kMainTermination = 1;
constexpr int kAgreementOnly = 2;

// The net pay (event 5020) of the complementary calculations of the collective agreement's run that a termination
// belongs to.
constexpr char kAgreementNetSql[] =
    // Joined in this order, so that the calculated events are looked up by period and contract.
    "SELECT RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR, CAST(SUM(CE.VALOREVENTO) AS NUMERIC(14,2)) "
    "VALORLIQUIDO FROM RESCISAO RE CROSS JOIN PERIODOCALCULO PCCOMPL CROSS JOIN CALCULOEVENTO CE "
    "WHERE RE.CODIGOEMPRESA = :CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND RE.CODIGOSINDDISSIDIOEMP IS NOT NULL AND PCCOMPL.CODIGOEMPRESA = RE.CODIGOEMPRESA "
    "AND PCCOMPL.CODIGOSINDDISSIDIOEMP = RE.CODIGOSINDDISSIDIOEMP AND PCCOMPL.CODIGOTIPOCALC = 7 "
    "AND CE.CODIGOEMPRESA = PCCOMPL.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = PCCOMPL.CODIGOPERCALCULO "
    "AND CE.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND CE.CODIGOEVENTO = 5020 "
    "GROUP BY RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR ORDER BY 1, 2";

// The term by which the union, or the labour ministry, ratifies a termination, with its net, place and date.
class TrptTerminationRatificationTerm final : public TkolBaseDll {
 public:
  explicit TrptTerminationRatificationTerm(TkolReport& report) : TkolBaseDll(report) {}
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }

  void DepoisConfigurar() override {
    // ParamUnCheck gives null for a parameter that the report does not define, so each one is
    // tested before its editor is fetched and emptied.
    for (const char* name : {"pCodigoSeg", "pData", "pInfoCaixa", "pOrgaoHomolog", "pLocal", "pTRCT"}) {
      if (ParamUnCheck(name)) Params().Editor(name).SetAsString("");
    }
  }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    const int total = rows.RecordCount();
    // Both the option and the field to print it in must exist; with either one missing, Liquido is
    // not called and its query does not run.
    const bool net_wanted = ParamUnCheck("pListarLiquido") && ParamUnCheck("pDescrLiquido");
    std::string place = Trim(RepParam("pLocal"));
    if (place.empty()) place = kBlankPlace;
    // Text that is empty or not a number gives -1, which leaves the company fields as they are; 0
    // picks the company, and any other number the establishment.
    imp_razao_social_ = StrToIntDef(Trim(RepParam("pImpRazaoSocial")), -1);
    campo27_origem_ = StrToIntDef(Trim(RepParam("pCampo27")), 2);
    // At least 1, because the loop counts down before it tests for 0: starting from 0 the counter
    // would go to -1, and the row would not advance.
    const int copies = std::max(1, StrToIntDef(Trim(RepParam("pCopias")), 1));
    // Without a date, the day, month and year are left as rules to fill in by hand.
    SetValues("RData", Param("pData").IsNull()
                           ? place + " , ___ de __________________ de ______"
                           : place + " , " + FormatDateTime("d \"de\" mmmm \"de\" yyyy", Param("pData").GetAsDate()));
    const bool parties = ParamUnCheck("pTermo") != nullptr;
    // Text that is not a number becomes 0, which matches none of the parties, so ImprimirTermo
    // leaves RParteComp untouched.
    const int party = parties ? StrToIntDef(Trim(RepParam("pTermo")), 0) : 0;
    if (parties) {
      LabelByName("EtqTermoAmbas").SetEnabled(party == kBothParties);
      LabelByName("EtqTermoUmaParte").SetEnabled(party != kBothParties);
      LabelByName("EtqPreposto").SetEnabled(party == kBothParties || party == kEmployerOnly);
      LabelByName("EtqEmpregador").SetEnabled(party == kBothParties || party == kEmployerOnly);
      LabelByName("EtqTrabalhador").SetEnabled(party == kBothParties || party == kEmployeeOnly);
    }
    // The name is printed unless the parameter exists and reads as false; a missing or unreadable
    // one counts as true.
    const bool name_filled =
        ParamUnCheck("pPreencherNomeFunc") == nullptr || StrToBoolDef(Trim(RepParam("pPreencherNomeFunc")), true);

    int done = 0;
    int copies_left = copies;
    while (!rows.Eof()) {
      // Each row is its own termination: its net, its withdrawal code and its payment date.
      ImprimirTermo(party, parties, net_wanted, name_filled);
      // The dataset advances only after the last copy. With 2 copies and 3 rows the terms come out
      // as 1, 1, 2, 2, 3, 3, and done, which counts rows and not copies, ends at 3, the same as
      // total.
      if (--copies_left == 0) {
        rows.Next();
        ++done;
        copies_left = copies;
      }
      if (RepShowProgress(done, total)) return;
      SetCSLIsPageEnd();
    }
  }

 private:
  void ImprimirTermo(int party, bool parties, bool net_wanted, bool name_filled) {
    const std::string employer = Column("NomeEstab").AsString();
    const std::string employee = Column("NomeFunc").AsString();
    if (parties) {
      if (party == kBothParties) {
        SetValues("RParteComp", "o empregador " + employer + " e o/a trabalhador (a) " + employee);
      } else if (party == kEmployerOnly) {
        SetValues("RParteComp", "o empregador " + employer);
      } else if (party == kEmployeeOnly) {
        SetValues("RParteComp", "o/a trabalhador (a) " + employee);
      }
    }
    if (ParamUnCheck("RCodigoEntid")) {
      // A row without a union has either a null code or the bare mask; both get the ministry's
      // registration and name instead.
      if (Column("CodigoEntid").AsString() == kEmptyEntity || Column("CodigoEntid").IsNull()) {
        SetValues("RCodigoEntid", kMinistryEntity);
        SetValues("RNomeEntid", kMinistryName);
      } else {
        SetValues("RCodigoEntid", Column("CodigoEntid").AsString());
        SetValues("RNomeEntid", Column("InscrFederalSindicato").AsString() + " - " + Column("NomeSind").AsString());
      }
    }
    if (ParamUnCheck("pCampo27")) {
      // A null code prints as "NÃO" from either source. CodigoSaque is a number padded to two
      // digits, so 1 prints as "01", while the other column is printed as its text stands.
      if (campo27_origem_ == 2) {
        SetValues("RCodigoSaque",
                  Column("CodigoSaque").IsNull() ? "NÃO" : FormatFloat("00", Column("CodigoSaque").AsFloat()));
      } else {
        SetValues("RCodigoSaque", Column("Causaafasthomolognet_Codigo").IsNull()
                                      ? "NÃO"
                                      : Column("Causaafasthomolognet_Codigo").AsString());
      }
    }
    // The query may come without Datapgtoresc, so the column is looked up before it is read.
    if (ParamUnCheck("pDataVcto") && DataSet().FindField("Datapgtoresc")) {
      SetValues("pDataVcto", Column("Datapgtoresc").AsString());
    }
    const int company = Column("CodigoEmpresa").AsInteger();
    const int contract = Column("CodigoFuncContr").AsInteger();
    if (ParamUnCheck("RPensaoJudicialFGTS")) {
      SetValues("RPensaoJudicialFGTS",
                FormatFloat("#0.00",
                            PegarPensaoJudicialPercentual(company, contract, Column("DataResc").AsDateTime(), true)));
    }
    if (net_wanted) SetValues("pDescrLiquido", Liquido(company, contract));
    if (ParamUnCheck("RNomeFunc")) {
      // All five labels are switched off first, so each branch below needs to name only those it
      // turns on: three with the name filled in, two with it left blank.
      for (const char* label : {"EtiqNomeFunc", "EtiqNotAssTrabalhador", "EtiqAssTrabalhador", "EtiqNotAssResponsavel",
                                "EtiqAssTrabalhadorResponsavel"}) {
        LabelByName(label).SetEnabled(false);
      }
      if (name_filled) {
        // An empty CPF also drops the dash, so that the name does not end in a loose separator.
        const std::string cpf = nFormatStr(kCpfMask, Column("CPFFunc"));
        SetValues("RNomeFunc", Column("NomeFunc").AsString() + (cpf.empty() ? "" : " - " + cpf));
        for (const char* label : {"EtiqNomeFunc", "EtiqAssTrabalhador", "EtiqAssTrabalhadorResponsavel"}) {
          LabelByName(label).SetEnabled(true);
        }
      } else {
        SetValues("RNomeFunc", "");
        LabelByName("EtiqNotAssTrabalhador").SetEnabled(true);
        LabelByName("EtiqNotAssResponsavel").SetEnabled(true);
      }
    }
    if (imp_razao_social_ != -1 && ParamUnCheck("RInscFederal")) {
      SetValues("RInscFederal", Column("INSCRFEDERAL").AsString());
      // The code is padded to four digits, so company 7 prints as "0007-" and its name.
      SetValues(
          "RNomeEmpresa",
          imp_razao_social_ == 0
              ? PreencherEsquerda(Column("Codigoempresa_1").AsString(), 4, '0') + "-" + Column("NOMEEMPRESA").AsString()
              : PreencherEsquerda(Column("CODIGOESTAB").AsString(), 4, '0') + "-" + Column("NOMEESTAB").AsString());
    }
    // Comes last, since the section prints the values and label states set above.
    RepPrintSection(kTerm);
  }

  // The termination's net, with what the collective agreement's run added to it; the agreement's run alone for its
  // own supplement.
  std::string Liquido(int company, int contract) {
    // Any value but exactly "1" prints a rule to write the amount on, without running the query.
    if (RepParam("pListarLiquido") != "1") return kBlankAmount;
    const double own = Column("LiquidoResc").AsFloat();
    // The query runs again only when the company or contract changes. Its result covers every
    // Complementar of the contract, so a row that differs only in that is served from the same
    // data.
    if (!agreement_net_.Active() || agreement_company_ != company || agreement_contract_ != contract) {
      agreement_net_ =
          ExecutarSQL(kAgreementNetSql, TParams{{"CODIGOEMPRESA", company}, {"CODIGOFUNCCONTR", contract}});
      // FindKey below passes its three values in this order, so the index and the key must change
      // together.
      agreement_net_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR");
      agreement_company_ = company;
      agreement_contract_ = contract;
    }
    const int complement = Column("Complementar").AsInteger();
    double net = own;
    if (agreement_net_.FindKey({company, contract, complement})) {
      const double agreement = agreement_net_["VALORLIQUIDO"].AsFloat();
      // With a net of 1,000.00 on the row and 250.00 from the agreement, complement 1 gives
      // 1,250.00 and complement 2 gives 250.00. Any other complement, or no agreement record,
      // keeps the 1,000.00.
      if (complement == kMainTermination) net = own + agreement;
      if (complement == kAgreementOnly) net = agreement;
    }
    return FormatFloat(kAmount, net);
  }

  int imp_razao_social_ = -1;
  int campo27_origem_ = 2;
  // Holds the agreement's net for the pair of company and contract below; the three are valid only
  // together.
  TDataSet agreement_net_;
  int agreement_company_ = 0, agreement_contract_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptTerminationRatificationTerm)
