/*
 * Opens the year's payments once, then walks the report's own rows and offers each to three blocks
 * in turn: other companies, third parties and social security. BlockRuns decides whether a block
 * prints for the row, and ApplyBlockRange narrows the payments to the row's company or
 * establishment. The blocks share FImprimiuCabEmpEstab, which holds the company header to one
 * printing until a new company or a page break clears it. ReadParameters must come before the
 * queries, which take their company filter, form and dates from the fields it fills.
 */
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/datetime.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/rptAnnualContributionCheck/annual_check.h"

namespace {

// The service line that carries the INSS base of a payment to a self-employed worker.
constexpr int kInssBaseService = 9066;

// A parameter that is missing or not a whole number falls back to the given default instead of
// stopping the report.
int IntParam(const TkolBaseDll& report, const char* name, int fallback) {
  return StrToIntDef(report.RepParam(name), fallback);
}

// Slots: the service, the company condition, which an empty selection leaves always true.
constexpr char kThirdPartySql[] = R"(
select TP.CodigoEmpresa, EST.CodigoEstab, TP.CodigoTerc, TP.Compet, sum(TPGPS.Valor) as ValorBruto, T.NomeTerc,
  EST.NomeEstab, EMP.NomeEmpresa
from TerceiroPgto TP
left join (
  select CodigoEmpresa, CodigoTerc, Compet, Seq, sum(Valor) as Valor
  from TerceiroPgtoServico
  where CodigoServico in (%s)
  group by CodigoEmpresa, CodigoTerc, Compet, Seq) TPGPS
  on TPGPS.CodigoEmpresa = TP.CodigoEmpresa and TPGPS.CodigoTerc = TP.CodigoTerc and TPGPS.Compet = TP.Compet
  and TPGPS.Seq = TP.Seq
join Estab EST on EST.CodigoEmpresa = TP.CodigoEmpresa and EST.CodigoEstab = TP.CodigoEstab
join Organograma ORG
  on ORG.CodigoEmpresa = TP.CodigoEmpresa and ORG.CodigoEstab = TP.CodigoEstab and ORG.ClassifOrgan = TP.ClassifOrgan
join Terceiro T on T.CodigoTerc = TP.CodigoTerc
join Empresa EMP on EMP.CodigoEmpresa = TP.CodigoEmpresa
where %s   AND (TP.COMPET BETWEEN :PINIANOBASE AND :PFIMANOBASE) 
group by TP.CodigoEmpresa, EST.CodigoEstab, TP.CodigoTerc, TP.Compet, T.NomeTerc, EST.NomeEstab, EMP.NomeEmpresa
order by 1, 2, 6, 3, 4)";

// Slots: the columns, the company condition, the order. The bills of work cooperatives (GPSOrigem 2) alone.
constexpr char kOtherCompanySql[] = R"(
select %s
from OutraEmpPgto s0_OutraEmpPgto
join OutraEmpPgtoServico OEPS
  on OEPS.CodigoEmpresa = s0_OutraEmpPgto.CodigoEmpresa and OEPS.CodigoOutEmp = s0_OutraEmpPgto.CodigoOutEmp
  and OEPS.Compet = s0_OutraEmpPgto.Compet and OEPS.Seq = s0_OutraEmpPgto.Seq
join Estab EST
  on EST.CodigoEmpresa = s0_OutraEmpPgto.CodigoEmpresa and EST.CodigoEstab = s0_OutraEmpPgto.CodigoEstab
join OutraEmpresa OE on OE.CodigoOutEmp = s0_OutraEmpPgto.CodigoOutEmp
join Empresa EMP on EMP.CodigoEmpresa = s0_OutraEmpPgto.CodigoEmpresa
where (s0_OutraEmpPgto.Compet between :pIniAnoBase and :pFimAnoBase) %s AND s0_OutraEmpPgto.GPSORIGEM = 2 %s)";

// The columns of the summary, one row for each payment, and of the detailed form.
constexpr char kOtherCompanySummaryColumns[] =
    "s0_OutraEmpPgto.CodigoEmpresa, EMP.NomeEmpresa, s0_OutraEmpPgto.CodigoEstab, EST.NomeEstab, OEPS.GPSValor, "
    "OEPS.BaseSAT15Anos, OEPS.ValorSAT15Anos, OEPS.BaseSAT20Anos, OEPS.ValorSAT20Anos, OEPS.BaseSAT25Anos, "
    "OEPS.ValorSAT25Anos, OEPS.BaseGPS";
constexpr char kOtherCompanyDetailColumns[] =
    "s0_OutraEmpPgto.CodigoEmpresa, EMP.NomeEmpresa, s0_OutraEmpPgto.CodigoEstab, s0_OutraEmpPgto.CodigoOutEmp, "
    "OE.NomeOutEmp, EST.NomeEstab, s0_OutraEmpPgto.Compet, OEPS.GPSValor, OEPS.BaseSAT15Anos, OEPS.ValorSAT15Anos, "
    "OEPS.BaseSAT20Anos, OEPS.ValorSAT20Anos, OEPS.BaseSAT25Anos, OEPS.ValorSAT25Anos, OEPS.BaseGPS";

}  // namespace

void TrptAnnualContributionCheck::ImprimirInterno() {
  TDataSet& rows = DataSet();
  if (rows.IsEmpty()) return;
  FImprimiuCabEmpEstab = false;
  const TField company = rows["CodigoEmpresa"];
  rows.FieldByName("NomeEmpresa");
  const TField establishment = rows["CodigoEstab"];
  const TField establishment_name = rows["NomeEstab"];

  ReadParameters();
  SetValues("RTituloTipo",
            IntParam(*this, "pTotalizacao", kPerCompany) == kPerCompany ? "Total por Empresa" : "Total por Filial");
  OpenThirdPartyPayments();
  // One module instance serves the whole report; ImprimirPrevidencia sets its inputs anew for each
  // run.
  ADM = CriarDM<TnDMPrismParam>("TnpyxDPAnaliseSuperSimples", "AnaliseSuperSimples");
  // The condition matches the one BlockRuns applies to this block, so ImprimirOutrasEmpresas does
  // not reach curOutraEmpPgto when it was not opened.
  if (FpGerarServCooper == 1) OpenOtherCompanyPayments();

  // The clone has its own position and index, so ImprimirPrevidencia can search it for
  // establishment names while the loop below stays on its row.
  cdsClone = CloneCDS(rows, CloneView::Reset);
  cdsClone.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");

  FTotaisOutrasEmpresas = {};
  FTSalContrib = FTValorINSS = FTValorFGTS = FTValorTotal = 0;
  // No company has been printed yet; -1 lets the first row through the comparison in BlockRuns.
  FUltimaEmpresa = -1;
  int done = 0;
  const int count = rows.RecordCount();
  for (rows.First(); !rows.Eof(); rows.Next()) {
    SetValues("REstab", establishment.AsString() + " - " + establishment_name.AsString());
    // Only the flag is cleared here. The header itself is printed by the first block that has
    // something to show, so a company without data gets none.
    if (company.AsInteger() != FUltimaEmpresa) FImprimiuCabEmpEstab = false;
    ImprimirOutrasEmpresas();
    ImprimirTerceiros();
    ImprimirPrevidencia();
    // This must follow the three blocks, which compare the row with the company before it. For
    // rows (1,1), (1,2), (2,1) totalled per company, the blocks run on the first and the third.
    FUltimaEmpresa = company.AsInteger();
    RepShowProgress(++done, count);
  }
}

// Without parameters the report totals per company, runs all three blocks in their detailed form,
// shows special retirement and leaves the FGTS column blank.
void TrptAnnualContributionCheck::ReadParameters() {
  FpCodigoEmpresa = RepParam("pCodigoEmpresa");
  FpGerarDadosFGTS = IntParam(*this, "pGerarDadosFGTS", 0);
  const TDateTime base = StrToDate(RepParam("pAnoBase"));
  FpGerarServCooper = IntParam(*this, "pGerarServCooper", 1);
  FpDemonAposentEsp = IntParam(*this, "pDemonAposentEsp", 1);
  FpTipoPgtoOutEmp = IntParam(*this, "pTipoPgtoOutEmp", 2);
  FpGerarServPesFis = IntParam(*this, "pGerarServPesFis", 1);
  FpTipoGerarServPesFis = IntParam(*this, "pTipoGerarServPesFis", 2);
  FpGerarDadosContPrevSocial = IntParam(*this, "pGerarDadosContPrevSocial", 1);
  FpTipoGerarDadosContPrevSocial = IntParam(*this, "pTipoGerarDadosContPrevSocial", 2);
  FpTotalizacao = IntParam(*this, "pTotalizacao", kPerCompany);
  // The parameter is a full date, of which only the year counts: 15/06/2020 gives a range from
  // 01/01/2020 to the end of 31/12/2020.
  FIniAnoBase = StartOfTheYear(base);
  FFimAnoBase = EndOfTheYear(base);
}

// Without a company selection every company's payments are read.
void TrptAnnualContributionCheck::OpenThirdPartyPayments() {
  // The condition stands right after "where", so it is asked for without a leading conjunction. An
  // empty one would leave the SQL broken, hence the condition that is true for every row.
  std::string companies = FilterInterval("TP.CodigoEmpresa", FpCodigoEmpresa, ValueKind::Number, Conjunction::None);
  if (companies.empty()) companies = "1 = 1";
  // The service lines are summed in a subquery before the join, one sum per payment. The left join
  // keeps payments without such a line, which then bring no amount.
  curPagTerc = ExecutarSQL(Format(kThirdPartySql, ValorParaSQL(kInssBaseService), companies),
                           TParams{{"pIniAnoBase", FIniAnoBase}, {"pFimAnoBase", FFimAnoBase}});
}

void TrptAnnualContributionCheck::OpenOtherCompanyPayments() {
  const bool summary = FpTipoPgtoOutEmp == 1;
  const char* columns = summary ? kOtherCompanySummaryColumns : kOtherCompanyDetailColumns;
  // The numbers are positions in the detailed column list: company code, company name,
  // establishment, and the other company's name. The summary prints sums only, so its order does
  // not matter.
  const std::string order = summary ? "" : " order by 1, 2, 3, 5";
  curOutraEmpPgto = ExecutarSQL(
      Format(kOtherCompanySql, columns, FilterInterval("s0_OutraEmpPgto.CodigoEmpresa", FpCodigoEmpresa), order),
      TParams{{"pIniAnoBase", FIniAnoBase}, {"pFimAnoBase", FFimAnoBase}});
}

// Tells whether a block prints for the current row. Per establishment every row counts; per
// company only the first row of each company does, which relies on the rows of one company
// standing together.
bool TrptAnnualContributionCheck::BlockRuns(int enabled) const {
  if (enabled != 1) return false;
  if (FpTotalizacao == kPerEstablishment) return true;
  return FpTotalizacao == kPerCompany && Column("CodigoEmpresa").AsInteger() != FUltimaEmpresa;
}

// Narrows a year's payments to the current row's company, or to its company and establishment. The
// index must name the same fields as the range values, so it is set first, and only when it
// differs.
void TrptAnnualContributionCheck::ApplyBlockRange(TDataSet& rows) const {
  const Variant company = Column("CodigoEmpresa").AsInteger();
  if (FpTotalizacao == kPerEstablishment) {
    if (!SameText(rows.IndexFieldNames(), "CODIGOEMPRESA;CODIGOESTAB"))
      rows.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB");
    const Variant establishment = Column("CodigoEstab").AsInteger();
    // Equal lower and upper bounds leave just the rows with this very key.
    rows.SetRange({company, establishment}, {company, establishment});
  } else {
    if (!SameText(rows.IndexFieldNames(), "CODIGOEMPRESA")) rows.SetIndexFieldNames("CODIGOEMPRESA");
    rows.SetRange({company}, {company});
  }
}

// Starts a new page when the room is short. The flag is cleared before the call, since
// ImprimirCabEmpresa would otherwise return at once and the new page would lack its company
// header.
void TrptAnnualContributionCheck::VerificarQuebraPagina() {
  if (Fits(kSeparator, 8)) return;
  RepEndOfPage();
  FImprimiuCabEmpEstab = false;
  ImprimirCabEmpresa();
}

void TrptAnnualContributionCheck::ImprimirCabEmpresa() {
  // Every block calls this before its headings; the flag makes the repeated calls harmless within
  // a company.
  if (FImprimiuCabEmpEstab) return;
  RepEndOfPage(!Fits(kSpacing, 10));
  RepPrintSection(kSpacing);
  RepPrintSection(kCompanyHeader);
  FImprimiuCabEmpEstab = true;
}

REGISTER_REPORT(TrptAnnualContributionCheck)
