// The self-employed workers paid in a guide, with the employer's part that their pay bears.
#include "host/baselib/messages.h"
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/payrollbaselib/masks.h"
#include "reports/contributions/rptInssStatement/inss_statement.h"

namespace inss_statement {

namespace {

// Value of "Central" that sends the search for the GPS table from the unit to its central unit.
constexpr int kPaidInCentralUnitsGuide = 2;
// Origins of a payment that bear no employer's part here, and one whose part is paid by another.
bool OriginWithoutEmployerPart(int origin) { return origin == 2 || origin == 10; }
// The employer's part is taken as 0 for this origin, while the exemption is still worked out from
// the base and the rate.
constexpr int kOriginPaidElsewhere = 11;

// The services of a self-employed worker's payment.
constexpr char kGpsBaseService[] = "9066";
constexpr char kOwnInssService[] = "9057";
constexpr char kRetentionService[] = "9062";

}  // namespace

// Builds the query for the payments behind the current guide. It depends on the row flags and on
// the guide option, so these must match the current row when it is called.
std::string TrptInssStatement::MontarSQLTerceiros() {
  const TDataSet& guide = DataSet();
  // Each service is summed to one row per payment before the join. Joining the services directly
  // would repeat a payment that has several of them, and its amounts would be counted more than
  // once.
  const auto services = [](std::string_view alias, std::string_view codes, std::string_view value) {
    return "left join (select CodigoEmpresa, CodigoTerc, Compet, Seq, " + std::string(value) +
           " from TerceiroPgtoServico INSSPGTO where CodigoServico in (" + std::string(codes) +
           ") group by CodigoEmpresa, CodigoTerc, Compet, Seq) " + std::string(alias) + " on " + std::string(alias) +
           ".CodigoEmpresa = TP.CodigoEmpresa and " + std::string(alias) + ".CodigoTerc = TP.CodigoTerc and " +
           std::string(alias) + ".Compet = TP.Compet and " + std::string(alias) + ".Seq = TP.Seq ";
  };
  std::string sql =
      "select TP.CodigoTerc, T.NomeTerc, coalesce(TPGPS.Valor, 0) as BaseGPS, coalesce(INSS.Valor, 0) as ValorINSS, "
      "coalesce(TPCT.Valor, 0) as ContribTerc, TP.GPSOrigem, CES.CodigoTabGPS, TP.AcresSAT, TP.CodigoOutEmp, "
      "coalesce(TPRET.Valor, 0) as ValorRet "
      "from TerceiroPgto TP "
      "join Terceiro T on TP.CodigoTerc = T.CodigoTerc "
      "join CfgEstabPyx CES on TP.CodigoEmpresa = CES.CodigoEmpresa and TP.CodigoEstab = CES.CodigoEstab "
      "left join OutraEmpEmp OEE on OEE.CodigoEmpresa = TP.CodigoEmpresa and OEE.CodigoOutEmp = TP.CodigoOutEmp ";
  // Sums the value less what was withheld: services of 110 with 10 withheld give 100.
  sql += services("INSS", "9050, 9054, 9055, 9056, 9064, 9065", "SUM(INSSPGTO.VALOR)-SUM(INSSPGTO.VALORRETIDO) VALOR");
  sql += services("TPGPS", ValorParaSQL(kGpsBaseService, ValueKind::Number), "sum(INSSPGTO.Valor) VALOR");
  sql += services("TPCT", ValorParaSQL(kOwnInssService, ValueKind::Number), "sum(INSSPGTO.Valor) VALOR");
  sql += services("TPRET", ValorParaSQL(kRetentionService, ValueKind::Number), "sum(INSSPGTO.ValorRetido) VALOR");
  // A payment without one of the services has null there, and null > 0 is not true, so a payment
  // needs a positive base, INSS or own contribution to be listed. A retention alone does not bring
  // it in.
  sql += "where TP.CodigoEmpresa = " + guide["CodigoEmpresa"].AsString() +
         " and TP.Compet = " + ValorParaSQL(StartOfTheMonth(FCompet), ValueKind::Date) +
         " and (TPGPS.Valor > 0 or INSS.Valor > 0 or TPCT.Valor > 0)" +
         " and TP.CodigoEstab = " + guide["CodigoEstab"].AsString();
  if (ByUnit()) sql += " and TP.ClassifOrgan = " + ValorParaSQL(guide["ClassifOrgan"].AsString(), ValueKind::Text);
  // In a company with guides per unit, a guide without a unit takes just the payments without one.
  // In other companies the unit is not looked at.
  if (guide_break_ == kGuidePerUnit && !row_has_unit_) sql += " AND TP.CLASSIFORGAN IS NULL ";
  // A guide of a service taker takes that taker's payments. Other guides take the payments without
  // a taker and those whose taker has no guide of its own.
  sql += row_has_other_company_ ? " and TP.CodigoOutEmp = " + guide["CodigoOutEmp"].AsString()
                                : " AND (OEE.POSSUIGPS = '0' OR OEE.POSSUIGPS IS NULL OR TP.CODIGOOUTEMP IS NULL)";
  // Column 1 is the worker's code; when sorting by name it settles the order of equal names.
  sql += FOrdenacao == 1 ? " order by 1" : " order by by_name(T.NomeTerc), 1";
  return sql;
}

// The GPS table of the payment: the service taker's when it has a guide of its own, else the establishment's or, for
// guides of units, that of the unit or of its central unit.
int TrptInssStatement::GpsTableOfThirdParty(const TDataSet& row) {
  const TDataSet& guide = DataSet();
  if (row_has_other_company_) {
    // The query object is created on first use and kept in a member, so later payments load into
    // the same one.
    CarregarSQL(taker_link_ ? *taker_link_ : taker_link_.emplace(), "OutraEmpEmp03",
                TParams{{"CodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
                        {"CodigoOutEmp", guide["CodigoOutEmp"].AsInteger()}});
    // A taker that is not found, or has no guide of its own, falls through to the establishment or
    // unit below.
    if (!taker_link_->IsEmpty() && (*taker_link_)["PossuiGPS"].AsBoolean())
      return (*taker_link_)["CodigoTabGPS"].AsInteger();
  }
  if (!ByUnit()) return row["CodigoTabGPS"].AsInteger();
  TParams unit{{"CodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
               {"CodigoEstab", guide["CodigoEstab"].AsInteger()},
               {"ClassifOrgan", guide["ClassifOrgan"].AsString()}};
  CarregarSQL(unit_ ? *unit_ : unit_.emplace(), "Organograma06", unit);
  // 0 stands for no table; the caller then keeps a rate of 0.
  if (unit_->IsEmpty()) return 0;
  if ((*unit_)["Central"].AsInteger() != kPaidInCentralUnitsGuide) return (*unit_)["CodigoTabGPS"].AsInteger();
  // Goes one step up: the same query is run again with the central unit's code, and the table
  // found there is taken without looking at its own "Central" value.
  unit.Set("ClassifOrgan", (*unit_)["ClassifOrganCentr"].AsString());
  RefreshSQL(*unit_, unit);
  return unit_->IsEmpty() ? 0 : (*unit_)["CodigoTabGPS"].AsInteger();
}

void TrptInssStatement::ImprimirTerceiros() {
  // The query built next reads these flags, so they are brought in line with the current row
  // first.
  RefreshRowFlags();
  TDataSet payments = ExecutarSQL(MontarSQLTerceiros());
  // Leaves before the heading, so a guide without such payments shows no empty block.
  if (payments.IsEmpty()) return;
  const auto amount = [this](double value) { return nFormatStr(FMask, value); };
  const TDataSet& guide = DataSet();
  SetValues("CR0", "Terceiros");
  SetValues("pInscrFederal", PegarInscricaoFederal());
  ImprimirSecao(kLevelHeader);
  // The column titles are printed through the same section and values as the workers' lines, which
  // overwrite them afterwards.
  SetValues("pCodigo", "Terc");
  SetValues("pNome", "Nome");
  SetValues("R1", "Base GPS");
  SetValues("R2", "Valor");
  SetValues("R3", "Contrib. Terc");
  SetValues("R4", "20% Parte Emp");
  SetValues("R5", "Isenção");
  SetValues("R6", "Acres. RAT");
  ImprimirSecao(kPersonLine);
  const int size_class = PegarPorteEmp(guide["CodigoEmpresa"].AsInteger(), EndOfTheMonth(FCompet));
  int count = 0;
  double base_total = 0, inss_total = 0, own_total = 0, employer_total = 0, exemption_total = 0, sat_total = 0;
  for (; !payments.Eof(); payments.Next()) {
    const double base = payments["BaseGPS"].AsFloat();
    SetValues("pCodigo", payments["CodigoTerc"].AsString());
    SetValues("pNome", payments["NomeTerc"].AsString());
    SetValues("R1", amount(base));
    SetValues("R2", amount(payments["ValorINSS"].AsFloat()));
    SetValues("R3", amount(payments["ContribTerc"].AsFloat()));
    // Reset for each worker, because a payment that skips the calculation below would otherwise
    // show the amounts of the worker before.
    SetValues("R4", amount(0));
    SetValues("R5", amount(0));
    SetValues("R6", amount(payments["AcresSAT"].AsFloat()));
    const int origin = payments["GPSOrigem"].AsInteger();
    // Size classes 2 and 6 and origins 2 and 10 keep both amounts at zero and add nothing to their
    // totals.
    if (size_class != 2 && size_class != 6 && !OriginWithoutEmployerPart(origin)) {
      const int table = GpsTableOfThirdParty(payments);
      double rate = 0;
      if (table != 0) {
        // Asks for the rates as of the first day of the month after the competence: for a March
        // competence, 1 April.
        CarregarSQL(gps_rates_ ? *gps_rates_ : gps_rates_.emplace(), "GPS01",
                    TParams{{"CodigoEmpresa", guide["CodigoEmpresa"].AsInteger()},
                            {"CodigoTabGPS", table},
                            {"DataInicial", IncMonth(StartOfTheMonth(FCompet))}});
        if (!gps_rates_->IsEmpty())
          rate = (*gps_rates_)["PercDirAuton"].AsFloat() + (*gps_rates_)["PercEntFinanc"].AsFloat();
      }
      // A base of 1000 at a rate of 20 hands 200 to the calculation, which may change it by the
      // company's option.
      const double employer = origin == kOriginPaidElsewhere
                                  ? 0
                                  : CalcularINSSReceita(base * rate / 100, payments["CodigoOutEmp"].AsInteger());
      // Worked out on the plain rate and not on the calculated part: 1000 at 20 per cent with an
      // exemption of 50 per cent gives 100.
      const double exemption = base * (rate / 100) * (PegarPercentualGPS() / 100);
      // The retention is taken off here and in the total alike. A part of 200 with 30 withheld
      // shows 170, and a retention larger than the part shows a negative amount.
      SetValues("R4", amount(employer - payments["ValorRet"].AsFloat()));
      SetValues("R5", amount(exemption));
      employer_total += employer - payments["ValorRet"].AsFloat();
      exemption_total += exemption;
    }
    ImprimirSecao(kPersonLine);
    ++count;
    base_total += base;
    inss_total += payments["ValorINSS"].AsFloat();
    own_total += payments["ContribTerc"].AsFloat();
    sat_total += payments["AcresSAT"].AsFloat();
  }
  ImprimirSecao(kBlankLine);
  SetValues("pCodigo", "");
  SetValues("pNome", "Quantidade de Terceiros: " + std::to_string(count));
  SetValues("R1", amount(base_total));
  SetValues("R2", amount(inss_total));
  SetValues("R3", amount(own_total));
  // The total is not shown below 0, although single lines can be negative and lower the sum.
  SetValues("R4", amount(employer_total > 0 ? employer_total : 0));
  SetValues("R5", amount(exemption_total));
  SetValues("R6", amount(sat_total));
  ImprimirSecao(kPersonLine);
}

// The employer's part of a payment by the company's option. A calculator that fails leaves the part at the GPS's rate,
// with a notice.
double TrptInssStatement::CalcularINSSReceita(double value, int other_company) {
  // The calculator is created once and reused. Emptying it before each payment keeps settings of
  // the previous one out of the next.
  if (!FCalcINSSReceita) FCalcINSSReceita = std::make_unique<TnPyxOCalculoINSSReceita>();
  try {
    *FCalcINSSReceita = {};
    FCalcINSSReceita->CodigoEmpresa = CompanyCode();
    FCalcINSSReceita->CodigoEstab = DataSet()["CodigoEstab"].AsInteger();
    FCalcINSSReceita->SetCompet(Param("pDataInicial").GetAsDate());
    FCalcINSSReceita->CodigoOutEmp = other_company;
    // Has to follow the fields set above, since it prepares the calculator from them, and come
    // before the calculation.
    FCalcINSSReceita->Configurar();
    return FCalcINSSReceita->CalcPorOpcaoEmpresa(value);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    MsgMensagem("Porte Empresa: 10-Não Optante - Vestuário, Calçados e Móveis");
    MsgMensagem(std::string(error.what()) + " " + std::to_string(CompanyCode()) +
                " INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução");
    // The part at the GPS's rate goes back unchanged, so the worker still gets a line and counts
    // in the total.
    return value;
  }
}

}  // namespace inss_statement
