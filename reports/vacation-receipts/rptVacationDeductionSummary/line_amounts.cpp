// The four amounts of a line, and the whole value of a vacation deducted in a month without a termination.
#include "reports/vacation-receipts/rptVacationDeductionSummary/deduction_summary.h"

namespace {

constexpr char kAdvanceStructure[] = "04.01.01.01";
constexpr char kAdvanceOnVacationStructure[] = "05.11.01.01";  // the advance as a vacation receipt pays it
constexpr int kNetPay = 5020;

// The receipts that make up a vacation's value: its own, and the receipt of a third paid apart. The instalments'
// receipts are shares of the vacation's own and add nothing to it; a termination's receipt of a year due (type 3) is
// the termination's pay, not a vacation.
constexpr char kReceiptsOfTheValue[] =
    " and R.TipoRecibo is not 3 and (R.SeqReciboFerias = 1 or (R.SeqReciboFerias = 2 and exists (select 1 from "
    "ReciboFerias V where "
    "V.CodigoEmpresa = R.CodigoEmpresa and V.CodigoFuncContr = R.CodigoFuncContr and V.DataInicial = R.DataInicial "
    "and V.DataInicialFerias = R.DataInicialFerias and V.SeqReciboFerias = 1 and V.PagaUmTerco = 0)))";

// The receipts' net value, for vacations that begin in the year before the competence and end in the payroll's month
// or later.
constexpr char kReceiptsSql[] =
    "select F.CodigoFuncContr, F.DataInicialFerias, F.ValorEvento from ReciboFerias R join FeriasEvento F on "
    "F.CodigoEmpresa = R.CodigoEmpresa and F.CodigoFunccontr = R.CodigoFunccontr and F.DataInicialFerias = "
    "R.DataInicialFerias and F.DataInicial = r.DataInicial and F.SeqReciboFerias = R.SeqReciboFerias join Evento E on "
    "E.CodigoEvento = F.CodigoEvento where F.CodigoEmpresa = :pCodigoEmpresa and R.DataInicialFerias between "
    ":pPeriodoIni and :pPeriodoFim and ((extract(year from R.DataFinalFerias) = extract(year from cast(:pPeriodoFim "
    "as date)) and extract(month from R.DataFinalFerias) > extract(month from cast(:pPeriodoFim as date))) or "
    "(extract(year from R.DataFinalFerias) > extract(year from cast(:pPeriodoFim as date)) and extract(month from "
    "R.DataFinalFerias) < extract(month from cast(:pPeriodoFim as date)))) %0:s union all select F.CodigoFuncContr, "
    "F.DataInicialFerias, F.ValorEvento from ReciboFerias R join FeriasEvento F on F.CodigoEmpresa = R.CodigoEmpresa "
    "and F.Codigofunccontr = R.codigofunccontr and F.DataInicialFerias = R.DataInicialFerias and F.DataInicial = "
    "r.DataInicial and F.SeqReciboFerias = R.SeqReciboFerias join Evento E on E.CodigoEvento = F.CodigoEvento where "
    "F.CodigoEmpresa = :pCodigoEmpresa and R.DataInicialFerias between :pPeriodoIni and :pPeriodoFim and "
    "extract(month from R.DataFinalFerias) = extract(month from cast(:pPeriodoFim as date)) and extract(year from "
    "R.DataFinalFerias) = extract(year from cast(:pPeriodoFim as date))  %0:s order by 1 ";

// A teacher's receipt events by lesson type, for receipts that lie wholly in the year before the competence.
constexpr char kTeacherReceiptsSql[] =
    "Select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.DataInicial, CP.DataInicialFerias, CP.CODIGOEVENTO, "
    "E.TipoEvento, CP.CodigoProfTipoAula, CP.BASEEVENTO, CP.REFEREVENTO, CP.VALOREVENTO from CalculoProf CP join "
    "ReciboFerias R on R.CodigoEmpresa = CP.CodigoEmpresa and R.CodigoFuncContr = CP.CodigoFuncContr and "
    "R.DataInicial = CP.DataInicial and R.DataInicialFerias = CP.DataInicialFerias and R.SeqReciboFerias = "
    "CP.SeqReciboFerias left join ProfTipoAula ta on ta.CodigoEmpresa = CP.CodigoEmpresa join evento e on "
    "e.codigoevento = CP.codigoevento and ta.CODIGOPROFTIPOAULA = CP.CodigoProfTipoAula where CP.CodigoEvento < 3000 "
    "and CP.ValorEvento > 0 and CP.CodigoEmpresa = :pCodigoEmpresa and R.DataInicialFerias between :pDataInicial and "
    ":pDataFinal and R.datafinalferias between :pDataInicial and :pDataFinal";

// What the monthly payrolls of the year before already booked of the vacations that this month deducts.
constexpr char kBookedSql[] =
    "select F.codigoFuncContr, sum(case when E.TIPOEVENTO in(1, 2) then ValorEvento else ValorEvento * -1 end "
    ")valorevento from FERIASEVDCTO F join (select distinct FDs.CodigoEmpresa, FDs.codigoFuncContr, "
    "FDs.DataInicialFerias from FERIASEVDCTO FDs join periodocalculo p on P.CodigoEmpresa = FDs.codigoempresa and "
    "p.codigopercalculo = FDs.codigopercalculo and P.compet between :pPeriodoIni and :pPeriodoFim) FD on "
    "F.CodigoEmpresa = FD.CodigoEmpresa and F.CODIGOFUNCCONTR = FD.CODIGOFUNCCONTR and F.DataInicialFerias = "
    "FD.DataInicialFerias join periodocalculo p on P.CodigoEmpresa = F.codigoempresa and p.codigopercalculo = "
    "F.codigopercalculo join Evento E on E.CodigoEvento = F.CodigoEvento where F.CodigoEmpresa = :pCodigoEmpresa and "
    "P.compet between :pPeriodoIniAnt and :pPeriodoFimAnt and E.TipoEvento <> 4 and P.CODIGOTIPOCALC = 1 group by "
    "F.codigoFuncContr order by 1 ";

// The health-plan charges of the vacations that began in the previous month, found through their receipts.
constexpr char kHealthPlanSql[] =
    "Select CF.CODIGOFUNCCONTR, CF.DATAINICIALFERIAS, R.DATAFINALFERIAS, R.DiasFerias, R.DATAABONO, R.DIASABONO, "
    "sum(CF.Valor) Valor from CALCULOFUNCPLANOSAUDE CF join reciboferias R on R.codigoempresa = CF.codigoempresa and "
    "R.codigofunccontr = CF.codigofunccontr and R.datainicial = CF.datainicial and R.DataInicialFerias = "
    "CF.DataInicialFerias and R.SeqReciboFerias = CF.SeqReciboFerias where R.CodigoEmpresa = :pCodigoEmpresa and "
    "R.DataInicialFerias between :pPeriodoIniAnt and :pPeriodoFimAnt group by CF.CODIGOEMPRESA, CF.CODIGOFUNCCONTR, "
    "CF.DATAINICIALFERIAS, R.DATAFINALFERIAS, R.DiasFerias, R.DATAABONO, R.DIASABONO order by CF.CODIGOEMPRESA, "
    "CF.CODIGOFUNCCONTR ";

// Cancels a range at the end of a scope, also on error.
class RangeScope {
 public:
  RangeScope(TDataSet& rows, const VariantArray& key) : rows_(rows) { rows_.SetRange(key); }
  RangeScope(const RangeScope&) = delete;
  RangeScope& operator=(const RangeScope&) = delete;
  ~RangeScope() { rows_.CancelRange(); }

 private:
  TDataSet& rows_;
};

}  // namespace

void PerLineQuery::Load(std::string_view sql, const VariantArray& new_values, std::string_view index) {
  const auto equal = [](const Variant& a, const Variant& b) { return CompareVariants(a, b) == 0; };
  if (rows.Active() && std::ranges::equal(values, new_values, equal)) return;
  CarregarSQL(rows, sql, new_values);
  rows.SetIndexFieldNames(index);
  values = new_values;
}

void TrptVacationDeductionSummary::CalcularValores() {
  const double advance = ValorAdiantamento13();
  const double current = ValorAtual() - advance;
  const double total = HasTermination() ? current : ValorTotalFerias();
  FValoresDetalhe = {.posterior = total - current - advance, .advance = advance, .current = current, .total = total};
  if (FpDetalharProfessor == TnDetalharProfessor::tnDetalharFuncionario && FCodigoProfTipoAula > 0) {
    FValorDesc = {IntToStr(FCurTipoAula["CodigoProfTipoAula"].AsInteger()),
                  FCurTipoAula["DescrProfTipoAula"].AsString()};
  } else {
    FValorDesc = {IntToStr(Column("CodigoFuncContr").AsInteger()), Column("NomeFunc").AsString()};
  }
  // Every level takes the line, however many the breaks have.
  for (DeductionAmounts& level : FTotalQuebra) level += FValoresDetalhe;
  FValorFotalQuebra += FValoresDetalhe;
}

// Only the first advance of the contract counts: the 13th salary's own, else the one that a vacation receipt paid.
double TrptVacationDeductionSummary::ValorAdiantamento13() {
  for (const char* structure : {kAdvanceStructure, kAdvanceOnVacationStructure}) {
    if (FCurAdiantamento13.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), structure})) {
      return FCurAdiantamento13["ValorEvento"].AsFloat();
    }
  }
  return 0;
}

// What this payroll deducts: the row's amount, or a lesson type's share of it.
double TrptVacationDeductionSummary::ValorAtual() const {
  if (FCodigoProfTipoAula < 1) return Column("ValorEvento").AsFloat();
  // A cursor of its own, so that the teacher modes keep their place in the calculation rows.
  TDataSet shares = CloneCDS(FCurCalculoProf2, CloneView::Reset);
  shares.SetIndexFieldNames(FCurCalculoProf2.IndexFieldNames());
  shares.SetRange(
      {Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoPerCalculo"), FCodigoProfTipoAula});
  double sum = 0;
  for (auto& share : shares.Rows()) sum += share["ValorEvento"].AsFloat();
  return sum;
}

bool TrptVacationDeductionSummary::HasTermination() {
  const RangeScope range(FCurRescisao, {Column("CodigoEmpresa"), Column("CodigoEstab"), Column("CodigoFuncContr")});
  return !FCurRescisao.IsEmpty();
}

double TrptVacationDeductionSummary::ValorTotalFerias() {
  const double receipts = FCodigoProfTipoAula > 0 ? TeacherReceiptsValue() : ReceiptsValue();
  return receipts - (BookedDeductions() - HealthPlanOfPreviousMonth());
}

double TrptVacationDeductionSummary::ReceiptsValue() {
  TDataSet& receipts = curFeriasEvento.rows;
  curFeriasEvento.Load(Format(kReceiptsSql, "and F.CodigoEvento = " + IntToStr(kNetPay) + kReceiptsOfTheValue),
                       {Column("CodigoEmpresa").AsInteger(), IncYear(Column("Compet").AsDateTime(), -1),
                        EndOfTheMonth(Column("DataInicialFolha").AsDateTime())},
                       "CodigoFuncContr");
  const RangeScope range(receipts, {Column("CodigoFuncContr")});
  double sum = 0;
  for (auto& event : receipts.Rows()) sum += event["ValorEvento"].AsFloat();
  return sum;
}

// Earnings less deductions of the line's lesson type; information counts with the earnings.
double TrptVacationDeductionSummary::TeacherReceiptsValue() {
  TDataSet& events = curFeriasEventoprof.rows;
  curFeriasEventoprof.Load(kTeacherReceiptsSql,
                           {Column("CodigoEmpresa").AsInteger(), IncYear(Column("Compet").AsDateTime(), -1),
                            EndOfTheMonth(Column("DataInicialFolha").AsDateTime())},
                           "CodigoFuncContr;CodigoProfTipoAula");
  const RangeScope range(events, {Column("CodigoFuncContr"), FCodigoProfTipoAula});
  double sum = 0;
  for (auto& event : events.Rows()) {
    const int type = event["TipoEvento"].AsInteger();
    if (type == 1 || type == 2 || type == 4 || type == 5) sum += event["ValorEvento"].AsFloat();
    if (type == 3 || type == 6) sum -= event["ValorEvento"].AsFloat();
  }
  return sum;
}

double TrptVacationDeductionSummary::BookedDeductions() {
  const TDateTime competence = Column("Compet").AsDateTime();
  const TDateTime previous_month = IncMonth(competence, -1);
  TDataSet& booked = curCalculoEvento.rows;
  curCalculoEvento.Load(kBookedSql,
                        {competence, EndOfTheMonth(competence), Column("CodigoEmpresa").AsInteger(),
                         IncYear(IncMonth(previous_month, 1), -1), previous_month},
                        "codigoFuncContr");
  const RangeScope range(booked, {Column("CodigoFuncContr")});
  double sum = 0;
  for (auto& row : booked.Rows()) sum += RoundValor(row.Fields(1).AsFloat(), 2);
  return sum;
}

// Each vacation's charge is spread over its days of rest, of which those of the previous month count.
double TrptVacationDeductionSummary::HealthPlanOfPreviousMonth() {
  const TDateTime month_start = IncMonth(Column("Compet").AsDateTime(), -1);
  const TDateTime month_end = DateOf(EndOfTheMonth(month_start));
  TDataSet& charges = curFeriasPlanoSaude.rows;
  curFeriasPlanoSaude.Load(kHealthPlanSql, {Column("CodigoEmpresa").AsInteger(), month_start, month_end},
                           "CodigoFuncContr");
  const RangeScope range(charges, {Column("CodigoFuncContr")});
  double sum = 0;
  for (auto& charge : charges.Rows()) {
    const TDateTime first = DateOf(charge["DataInicialFerias"].AsDateTime());
    const TDateTime last = DateOf(charge["DataFinalFerias"].AsDateTime());
    const double allowance = charge["DiasAbono"].AsFloat();
    // The days sold come first or last, and are no rest.
    const bool allowance_first = charge["DataInicialFerias"].AsDateTime() == charge["DataAbono"].AsDateTime();
    TDateTime start = allowance_first ? first + allowance : first;
    TDateTime end = allowance_first ? last : last - allowance;
    start = std::max(start, month_start);
    end = std::min(end, month_end);
    const double rest_days =
        charge["DiasFerias"].AsFloat() + (last - first - allowance - charge["DiasFerias"].AsFloat() + 1);
    const double days_in_month = std::max(0.0, end - start + 1);
    sum += RoundValor(Dividir(charge["Valor"].AsFloat(), rest_days) * days_in_month, 2);
  }
  return sum;
}
