// The payments of a guide to other companies, and the invoices from which takers withheld 11 %.
#include "host/payrollbaselib/masks.h"
#include "reports/common/gps_origin.h"
#include "reports/contributions/rptInssStatement/inss_statement.h"

namespace inss_statement {

namespace {

// Amount columns of a casual labour line. They follow the sequence and document number in R1 and
// R2, and so fill R3 to R11.
constexpr int kCasualLabourColumns = 9;

std::string OtherCompanyHeader(const TDataSet& row) {
  return "Outra Empresa: " + FormatFloat("0000", row["CodigoOutEmp"].AsInteger()) + " " + row["NomeOutEmp"].AsString();
}

}  // namespace

// The two blocks run separate queries and share the CR0 and R keys, so one must finish printing
// before the other starts. A block without payments prints nothing.
void TrptInssStatement::ImprimirPagamentosOutrasEmpresas() {
  PrintOrdinaryPayments();
  PrintCasualLabour();
}

// Prints the title, a header per other company, the captions once, a line per payment and a total.
// The first flag holds back title and captions until a row exists, and later tells whether a total
// is due.
void TrptInssStatement::PrintOrdinaryPayments() {
  const TDataSet& guide = DataSet();
  const TParams params{{"pCodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
                       {"pCodigoEstab", guide["CodigoEstab"].AsInteger()},
                       {"pCompet", StartOfTheMonth(FCompet)},
                       {"pCodigoOutEmp", guide["CodigoOutEmp"].AsInteger()},
                       {"pClassifOrgan", guide["ClassifOrgan"].AsString()}};
  const bool with_unit = !guide["ClassifOrgan"].IsNull();
  // Null keys of the guide choose the statement. A guide with a unit but no other company runs
  // OutraEmpPgto24, one with both runs OutraEmpPgto25, and one with neither runs OutraEmpPgto14.
  const char* statement = guide["CodigoOutEmp"].IsNull() ? (with_unit ? "OutraEmpPgto24" : "OutraEmpPgto14")
                                                         : (with_unit ? "OutraEmpPgto25" : "OutraEmpPgto15");
  TDataSet payments = ExecutarSQL(statement, params);
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  // Kept as a fraction: a percentage of 20 becomes 0.2, so a payment of 1,500.00 shows 300.00 as
  // exemption.
  const double exemption_rate = PegarPercentualGPS() / 100;
  for (int i = 1; i <= 7; ++i) SetValues("R" + std::to_string(i), "");
  int last_other_company = 0;
  bool first = true;
  double base_total = 0, value_total = 0, exemption_total = 0;
  for (; !payments.Eof(); payments.Next()) {
    if (first) {
      SetValues("CR0", "Pagamentos a Outras Empresas");
      RepPrintSection(kLevelHeader);
    }
    // Compares with the previous row only, so the rows of one company must come together. A
    // company that returned after another would get its header again.
    if (payments["CodigoOutEmp"].AsInteger() != last_other_company) {
      SetValues("CR0", OtherCompanyHeader(payments));
      RepPrintSection(kLevelHeader);
      last_other_company = payments["CodigoOutEmp"].AsInteger();
    }
    // Captions use the same section and R keys as the payments, so they have to print before the
    // row's values are set. The flag drops here and not at the title, since both steps belong to
    // the first row.
    if (first) {
      SetValues("R1", "Seq");
      SetValues("R2", "Nº Dcto");
      SetValues("R3", "Base GPS");
      SetValues("R4", "Valor GPS");
      SetValues("R5", "Data Vcto");
      SetValues("R6", "Origem GPS");
      SetValues("R7", "Isenção");
      RepPrintSection(kPaymentLine);
      first = false;
    }
    const double value = payments["GPSValor"].AsFloat();
    SetValues("R1", payments["Seq"].AsString());
    SetValues("R2", payments["NumeroDcto"].AsString());
    SetValues("R3", amount(payments["BaseGPS"].AsFloat()));
    SetValues("R4", amount(value));
    // The due date is the guide's, the same on each line, and not one of the payment.
    SetValues("R5", guide["DataVencimento"].AsString());
    SetValues("R6", GpsOriginName(payments["GPSOrigem"].AsInteger()));
    SetValues("R7", amount(value * exemption_rate));
    RepPrintSection(kPaymentLine);
    base_total += payments["BaseGPS"].AsFloat();
    value_total += value;
    exemption_total += value * exemption_rate;
  }
  // Removes the document number, due date and origin of the last payment, which would otherwise
  // show on the total line.
  for (int i = 1; i <= 7; ++i) SetValues("R" + std::to_string(i), "");
  SetValues("R1", "Total");
  SetValues("R3", amount(base_total));
  SetValues("R4", amount(value_total));
  SetValues("R7", amount(exemption_total));
  // With no payment the flag is still true, and the zero total stays unprinted.
  if (!first) RepPrintSection(kPaymentLine);
  if (!payments.IsEmpty()) ImprimirSecao(kSeparator);
}

// Works like the ordinary payments but with wider sections of its own and eleven fields. The query
// takes company, establishment and competence only, so neither the unit nor the other company of
// the guide is passed to it.
void TrptInssStatement::PrintCasualLabour() {
  // The order must match the captions from the third on: BaseCP13 stands under "Base 13º" and
  // ValorCP under "Desc. Trab.". A column moved in one list alone would print under the wrong
  // heading.
  static constexpr const char* kColumns[kCasualLabourColumns] = {"BaseCP13",       "BaseFGTS",       "ValorCP",
                                                                 "BaseSAT15Anos",  "ValorSAT15Anos", "BaseSAT20Anos",
                                                                 "ValorSAT20Anos", "BaseSAT25Anos",  "ValorSAT25Anos"};
  const TDataSet& guide = DataSet();
  TDataSet payments = ExecutarSQL("OutraEmpPgto27", TParams{{"pCodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
                                                            {"pCodigoEstab", guide["CodigoEstab"].AsInteger()},
                                                            {"pCompet", StartOfTheMonth(FCompet)}});
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  for (int i = 1; i <= 11; ++i) SetValues("R" + std::to_string(i), "");
  double totals[kCasualLabourColumns] = {};
  int last_other_company = 0;
  bool first = true;
  for (; !payments.Eof(); payments.Next()) {
    if (first) {
      SetValues("CR0", "Pagamentos a Outras Empresas - Contratante Avulso Não Portuário - Pelo Sindicato");
      RepPrintSection(kCasualHeader);
    }
    if (payments["CodigoOutEmp"].AsInteger() != last_other_company) {
      SetValues("CR0", OtherCompanyHeader(payments));
      RepPrintSection(kCasualHeader);
      last_other_company = payments["CodigoOutEmp"].AsInteger();
    }
    if (first) {
      const char* captions[] = {"Seq",         "Nº Dcto",     "Base 13º",    "Base FGTS",
                                "Desc. Trab.", "Base Rat 15", "Val. Rat 15", "Base Rat 20",
                                "Val. Rat 20", "Base Rat 25", "Val. Rat 25"};
      // Index 0 goes to R1 and index 10 to R11, so the loop limit has to follow the number of
      // captions.
      for (int i = 0; i < 11; ++i) SetValues("R" + std::to_string(i + 1), captions[i]);
      RepPrintSection(kCasualLine);
      first = false;
    }
    SetValues("R1", payments["Seq"].AsString());
    SetValues("R2", payments["NumeroDcto"].AsString());
    for (int i = 0; i < kCasualLabourColumns; ++i) {
      const double value = payments[kColumns[i]].AsFloat();
      // Column 0 lands in R3 and column 8 in R11, while the same index gathers its total.
      SetValues("R" + std::to_string(i + 3), amount(value));
      totals[i] += value;
    }
    RepPrintSection(kCasualLine);
  }
  // R2 gets no total, so the last document number has to be blanked here.
  for (int i = 1; i <= 11; ++i) SetValues("R" + std::to_string(i), "");
  SetValues("R1", "Total");
  for (int i = 0; i < kCasualLabourColumns; ++i) SetValues("R" + std::to_string(i + 3), amount(totals[i]));
  if (!first) RepPrintSection(kCasualLine);
  if (!payments.IsEmpty()) ImprimirSecao(kCasualSeparator);
}

// Lists the invoices of the guide with the amounts withheld, then their total. The withheld amount
// is read from RetencGPS and not worked out here, so the 11% in the caption takes no part in any
// sum.
void TrptInssStatement::ImprimirNotasRecebimento() {
  const TDataSet& guide = DataSet();
  const TParams params{{"pCodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
                       {"pCodigoEstab", guide["CodigoEstab"].AsInteger()},
                       {"pCompet", StartOfTheMonth(FCompet)},
                       {"pCodigoOutEmp", guide["CodigoOutEmp"].AsInteger()},
                       {"pCodigoImposto", guide["CodigoImposto"].AsInteger()},
                       {"pVariacaoImposto", guide["VariacaoImposto"].AsInteger()}};
  const bool of_taker = !guide["CodigoOutEmp"].IsNull();
  // Each of the two statements keeps its own data set, because a guide with a service taker and
  // one without run different SQL.
  std::optional<TDataSet>& kept = of_taker ? invoices_of_taker_ : invoices_without_taker_;
  // The first guide of a kind creates the data set, and later ones load the same object with new
  // parameters.
  CarregarSQL(kept ? *kept : kept.emplace(), of_taker ? "Recebimento06" : "Recebimento05", params);
  TDataSet& invoices = *kept;
  // Rewinds the kept data set, which the loop of an earlier guide left at its end.
  invoices.First();
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  for (int i = 1; i <= 6; ++i) SetValues("R" + std::to_string(i), "");
  int last_other_company = 0;
  bool first = true;
  double invoiced = 0, withheld = 0;
  for (; !invoices.Eof(); invoices.Next()) {
    if (first) {
      // The separator is printed with the first invoice, so a guide without invoices leaves no
      // stray line.
      ImprimirSecao(kSeparator);
      SetValues("CR0", "Notas Emitidas/Recebimento");
      RepPrintSection(kLevelHeader);
    }
    if (invoices["CodigoOutEmp"].AsInteger() != last_other_company) {
      SetValues("CR0", OtherCompanyHeader(invoices));
      RepPrintSection(kLevelHeader);
      last_other_company = invoices["CodigoOutEmp"].AsInteger();
    }
    if (first) {
      SetValues("R1", "Seq");
      SetValues("R2", "Valor NF");
      SetValues("R3", "Retenção 11% GPS");
      SetValues("R4", "Data");
      SetValues("R5", "Nº Nota");
      SetValues("R6", "Origem GPS");
      RepPrintSection(kPaymentLine);
      first = false;
    }
    SetValues("R1", invoices["Seq"].AsString());
    SetValues("R2", amount(invoices["ValorRcto"].AsFloat()));
    SetValues("R3", amount(invoices["RetencGPS"].AsFloat()));
    SetValues("R4", guide["DataVencimento"].AsString());
    SetValues("R5", invoices["NotaFiscal"].AsString());
    SetValues("R6", invoices["GPSOrigem"].AsString());
    RepPrintSection(kPaymentLine);
    invoiced += invoices["ValorRcto"].AsFloat();
    withheld += invoices["RetencGPS"].AsFloat();
  }
  // Clears the date, note number and origin of the last invoice, since only R1 to R3 are filled
  // for the total.
  for (int i = 1; i <= 6; ++i) SetValues("R" + std::to_string(i), "");
  SetValues("R1", "Total");
  SetValues("R2", amount(invoiced));
  SetValues("R3", amount(withheld));
  if (!first) RepPrintSection(kPaymentLine);
}

}  // namespace inss_statement
