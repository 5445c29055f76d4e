// The summary of a guide, the debits that it gathers, and the totals per establishment and company.
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/masks.h"
#include "reports/contributions/rptInssStatement/inss_statement.h"

namespace inss_statement {

namespace {

// Value of the "pImpDebito" parameter that asks for the gathered debits to be listed under the
// summary.
constexpr int kListDebits = 2;
// Debits on one printed line, held in the pairs AC0/AV0 to AC3/AV3.
constexpr int kDebitSlots = 4;
// What was withheld from invoices offsets the guide of the month, or that of the 13th salary.
constexpr int kOffsetInMonthlyGuide = 1;
constexpr int kOffsetInThirteenthGuide = 2;

// Guide types that show retentions and enter the establishment and company totals. The
// third-party, receipt and other-company types (3, 4 and 11) still get a summary, but add nothing
// to those totals.
bool PayrollGuide(int type) { return type == 1 || type == 2 || type == 9 || type == 10; }

std::string GuideTypeText(int type) {
  switch (type) {
    case 1: return "Folha Normal";
    case 2: return "13º Salário";
    case 3: return "Pagamento com Retenção Terceiro";
    case 4: return "Recebimento com Retenção";
    case 9: return "Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo";
    case 10: return "Folha Complementar - Diferença de Salário";
    case 11: return "Pagamento com Retenção Outras Empresas";
    // A type without a caption prints blank instead of stopping the summary.
    default: return "";
  }
}

std::string CodeAndName(const TDataSet& row, std::string_view code, std::string_view name) {
  return row[code].AsString() + " " + row[name].AsString();
}

}  // namespace

// What takers withheld from the invoices of the guide's establishment, unit or service taker.
TDataSet TrptInssStatement::RetentionOfGuide() {
  // Gives one row per CompensarGPS value, with the withheld and the invoiced sums side by side, so
  // the caller can tell which guide the retention offsets.
  const TDataSet& guide = DataSet();
  std::string sql =
      "select cast(sum(RS.RetencGPS) as numeric(18,2)) RetencGPS, R.CompensarGPS, "
      "cast(sum(RS.ValorRcto) as numeric(18,2)) ValorRcto "
      "from Recebimento R "
      "join RecebimentoServico RS on RS.CodigoEmpresa = R.CodigoEmpresa and RS.CodigoEstab = R.CodigoEstab "
      "and RS.Compet = R.Compet and RS.Seq = R.Seq "
      "left join OutraEmpEmp OEE on R.CodigoEmpresa = OEE.CodigoEmpresa and R.CodigoOutEmp = OEE.CodigoOutEmp "
      "where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoEstab = :pCodigoEstab and R.Compet = :pCompet";
  // The values carry no names, so their order must follow the placeholders. A condition appended
  // below has to push its value at the same moment.
  VariantArray values{CompanyCode(), guide["CodigoEstab"].AsInteger(), StartOfTheMonth(FCompet)};
  if (row_has_other_company_) {
    sql += " and R.CodigoOutEmp = :pCodigoOutraEmp";
    values.push_back(guide["CodigoOutEmp"].AsInteger());
  } else {
    // The left join keeps receipts that have no service taker, and coalesce turns their missing
    // flag into 0. Only takers marked as having their own guide are left out here.
    sql += " and coalesce(OEE.PossuiGPS, 0) = 0";
  }
  if (ByUnit()) {
    sql += " and R.ClassifOrgan = :pClassifOrgan";
    values.push_back(guide["ClassifOrgan"].AsString());
  }
  sql += " group by R.CompensarGPS";
  return ExecutarSQL(sql, values);
}

// Closes a guide: works out its total and net, prints the summary sections, adds the sums to both
// total records and then empties the per-guide state. The contributor blocks must therefore have
// filled guide_, FQtdTotFunc and directors_of_guide_ before this runs.
void TrptInssStatement::ImprimirResumoGPS() {
  const TDataSet& guide = DataSet();
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  const double percentage = PegarPercentualGPS();
  // The percentage is taken off both shares. With 20, entities of 1,000.00 count as 800.00 and an
  // employer share of 5,000.00 as 4,000.00 in the total.
  const double entities = percentage > 0 ? guide_.entities - guide_.entities * percentage / 100 : guide_.entities;
  const double employer = guide_.employer - guide_.employer * percentage / 100;
  guide_.total = guide_.insured + entities + employer - guide_.deductions;
  // Net depends on the total just stored, so these two assignments can't be swapped.
  guide_.net = guide_.total - guide_.labour_compensation - guide_.compensation;

  const TDataSet retention_rows = RetentionOfGuide();
  const double retention = retention_rows["RetencGPS"].AsFloat();
  const int type = guide["TipoGPS"].AsInteger();
  double retained = 0, receipts = 0;
  // Blanked first, because the caption is set only for two offset values and would otherwise stay
  // from an earlier guide.
  SetValues("pRetencao", "");
  if (PayrollGuide(type)) {
    const int offset = retention_rows["CompensarGPS"].AsInteger();
    if (offset == kOffsetInMonthlyGuide) SetValues("pRetencao", "Valor das Retenções - Normal:");
    if (offset == kOffsetInThirteenthGuide) SetValues("pRetencao", "Valor das Retenções - 13º Salário:");
    retained = retention_rows["RetencGPS"].AsFloat();
    receipts = retention_rows["ValorRcto"].AsFloat();
  }
  // The balance is what remains of the retention after the labour compensation, never below zero:
  // 500.00 less 200.00 leaves 300.00, while 500.00 less 600.00 gives 0.
  double balance = retention;
  if (guide_.labour_compensation > 0) balance -= guide_.labour_compensation;
  if (balance < 0) balance = 0;

  SetValues("pInscrFederal", PegarInscricaoFederal());
  SetValues("G1", CodeAndName(guide, "CodigoEmpresa", "NomeEmpresa"));
  SetValues("G2", CodeAndName(guide, "CodigoEstab", "NomeEstab"));
  SetValues("G3", CodeAndName(guide, "ClassifOrgan", "DescrOrgan"));
  SetValues("G4", guide["CodigoOutEmp"].AsInteger() > 0 ? CodeAndName(guide, "CodigoOutEmp", "NomeOutEmp") : "");
  SetValues("G5", GuideTypeText(type));
  SetValues("G6", amount(guide_.insured));
  // G7 and G9 show the employer and entity shares before the percentage, whereas G11 already has
  // it taken off. With a percentage above zero the printed parts therefore add up to more than the
  // total.
  SetValues("G7", amount(guide_.employer));
  SetValues("G8", std::to_string(terceiros_));
  SetValues("G9", amount(guide_.entities));
  SetValues("G10", amount(guide_.deductions));
  SetValues("G11", amount(guide_.total));
  SetValues("G12", amount(guide_.labour_compensation));
  SetValues("G13", amount(guide_.compensation));
  SetValues("G14", amount(guide_.net));
  SetValues("G15", amount(guide_.employee_pay));
  SetValues("G16", amount(guide_.director_pay));
  SetValues("G17", amount(guide_.self_employed_pay));
  SetValues("G18", guide["DataVencimento"].AsString());
  SetValues("G19", "");
  SetValues("G20", guide["CodigoTerc"].AsInteger() > 0 ? CodeAndName(guide, "CodigoTerc", "NomeTerc") : "");
  SetValues("G21", guide["ObservDebito"].AsString());
  SetValues("G24", std::to_string(FQtdTotFunc));
  SetValues("G25", std::to_string(directors_of_guide_));
  SetValues("G26", amount(balance));
  SetValues("G27", amount(retained));
  SetValues("G29", amount(receipts));
  SetValues("G30", amount(guide_.exemption));
  ImprimirSecao(kSummaryKeys);
  ImprimirSecao(kSummaryAmounts);
  ImprimirSecao(kSummaryBases);
  ImprimirTotalConvenio();
  if (PayrollGuide(type)) ImprimirSecao(kRetentionLine);
  RepPrintSection(kBlankLine);
  // Both head counts are cleared only after G24 and G25 have been printed, so that the next guide
  // counts from zero.
  FQtdTotFunc = 0;
  directors_of_guide_ = 0;

  if (PayrollGuide(type)) {
    // The establishment and the company receive the same amounts. They differ only in when they
    // are cleared.
    for (TotalRecord* record : {&branch_total_, &company_total_}) {
      record->insured += guide_.insured;
      record->employer += guide_.employer;
      record->entities += guide_.entities;
      record->deductions += guide_.deductions;
      record->total += guide_.total;
      record->labour_compensation += guide_.labour_compensation;
      record->compensation += guide_.compensation;
      record->net += guide_.net;
      record->employee_pay += guide_.employee_pay;
      record->director_pay += guide_.director_pay;
      record->self_employed_pay += guide_.self_employed_pay;
      record->balance += balance;
      record->exemption += guide_.exemption;
    }
  }
  // A parameter that isn't a number reads as 0, which leaves the list out.
  if (StrToIntDef(RepParam("pImpDebito"), 0) == kListDebits) PrintDebits();
  // Must stay after the loop above, which still reads these sums.
  guide_ = {};
  blocks_marker_ = TDateTime();
}

// The guides below the minimum that this one gathers, four to a line.
void TrptInssStatement::PrintDebits() {
  // The gathered debits are those whose ChaveAcum points to the key of the current guide.
  TDataSet debits = ExecutarSQL("select DataLctoCtr, ValorDebito from DebitoGPS where ChaveAcum = :pChaveAcum",
                                {DataSet()["ChaveDebitoGPS"].AsInteger()});
  const auto clear_slots = [this] {
    for (int slot = 0; slot <= kDebitSlots; ++slot) {
      SetValues("AC" + std::to_string(slot), "");
      SetValues("AV" + std::to_string(slot), "");
    }
  };
  // Slots keep their text between lines, so they are emptied before the first line and after each
  // full one. A short last line would otherwise repeat older debits.
  clear_slots();
  int slot = 0;
  for (; !debits.Eof(); debits.Next()) {
    SetValues("pAcum", "Acumulados:  ");
    SetValues("AC" + std::to_string(slot), FormatDateTime("mm/yyyy", debits["DataLctoCtr"].AsDateTime()));
    SetValues("AV" + std::to_string(slot), Trim(debits["ValorDebito"].AsString()));
    // Six debits print as a line of four inside the loop and a line of two after it. With exactly
    // four, slot is back at 0 and no empty line follows.
    if (++slot == kDebitSlots) {
      ImprimirSecao(kDebitLine);
      clear_slots();
      slot = 0;
    }
  }
  if (slot > 0) ImprimirSecao(kDebitLine);
  SetValues("pAcum", "");
}

// Reads the agreement amount from the current guide row and not from guide_, so the data set must
// still stand on that guide when the summary calls this.
void TrptInssStatement::ImprimirTotalConvenio() {
  if (!AgreementTotal()) return;
  SetValues("G31", nFormatStr(FMask, DataSet()["ValorInssConvenio"].AsFloat()));
  ImprimirSecao(kAgreementLine);
}

// Reuses the summary's G keys for a total line, so a total must not be written between filling and
// printing a summary. G18 changes meaning: the due date there, the retention balance here. The
// caller sets pTotDescr and pTotNome first.
void TrptInssStatement::WriteTotals(const TotalRecord& record) {
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  SetValues("G6", amount(record.insured));
  SetValues("G7", amount(record.employer));
  SetValues("G9", amount(record.entities));
  SetValues("G10", amount(record.deductions));
  SetValues("G11", amount(record.total));
  SetValues("G12", amount(record.labour_compensation));
  SetValues("G13", amount(record.compensation));
  SetValues("G14", amount(record.net));
  SetValues("G15", amount(record.employee_pay));
  SetValues("G16", amount(record.director_pay));
  SetValues("G17", amount(record.self_employed_pay));
  SetValues("G18", amount(record.balance));
  SetValues("G30", amount(record.exemption));
  ImprimirSecao(kTotalLine);
}

void TrptInssStatement::ImprimirTotalFilial() {
  const TDataSet& guide = DataSet();
  SetValues("pTotDescr", "Total Filial:");
  SetValues("pTotNome", FormatFloat("0000", guide["CodigoEstab"].AsInteger()) + " - " + guide["NomeEstab"].AsString());
  WriteTotals(branch_total_);
  // Only the establishment's record is emptied. The company's goes on growing until its own total
  // prints.
  LimparTotais(false, true);
}

// Prints the company's line and empties both records, so an establishment total that is still
// wanted has to print before this one. The flag is down while the line is written and goes up once
// the records are cleared.
void TrptInssStatement::ImprimirTotalEmpresa() {
  const TDataSet& guide = DataSet();
  company_total_printed_ = false;
  SetValues("pTotDescr", "Total Empresa:");
  SetValues("pTotNome", FormatFloat("0000", CompanyCode()) + " - " + guide["NomeEmpresa"].AsString());
  WriteTotals(company_total_);
  LimparTotais(true, true);
  company_total_printed_ = true;
}

// A single true flag clears just that record. Equal flags clear both, so two false values reset as
// much as two true ones.
void TrptInssStatement::LimparTotais(bool company, bool branch) {
  if (branch && !company) {
    branch_total_ = {};
  } else if (company && !branch) {
    company_total_ = {};
  } else {
    branch_total_ = {};
    company_total_ = {};
  }
}

}  // namespace inss_statement
