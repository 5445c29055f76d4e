#include <set>

#include "host/host.h"
#include "host/payrollbaselib/company_options.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

// The sums of a group, in the order of their fields Y1 to Y14.
enum Sum {
  kNet,
  kGross,
  kServiceTax,
  kOtherDeductions,
  kGpsRate,  // summed, but printed blank
  kGpsBase,
  kServiceInss,
  kIncomeTaxBase,
  kAlimony,
  kInssDeduction,
  kAccidentSurcharge,
  kIncomeTax,
  kOwnInss,
  kEmployerPart,
  kSumCount
};
using Sums = std::array<double, kSumCount>;

struct Totals {
  Sums sums{};
  std::set<std::string> workers;  // the self-employed workers paid in the group
};

// Payments whose INSS is the producer's or rent's, where the employer owes no part.
constexpr int kOrdinaryPayment = 1;
constexpr int kRuralProducer = 2;
constexpr int kNoEmployerPartOrigin = 10;

// Lines of a payment that hold INSS withheld for the guide.
constexpr std::string_view kServiceInssSql = R"(
select CodigoEmpresa, CodigoTerc, Seq, Compet, coalesce(sum(Valor - ValorRetido), 0) as ValorINSS
from TerceiroPgtoServico
where CodigoEmpresa = :pCodigoEmpresa and CodigoTerc = :pCodigoTerc and Seq = :pSeq and Compet = :pCompet
  and CodigoServico in (9050, 9054, 9055, 9056, 9064, 9065)
group by CodigoEmpresa, CodigoTerc, Seq, Compet)";

// The rates of the latest GPS table in force in the competence: one that starts on its first day is.
constexpr std::string_view kGpsRatesSql = R"(
select G.PercIsencaoFilant, G.PercDirAuton
from GPS G
where G.CodigoEmpresa = :pCodigoEmpresa and G.CodigoTabGPS = :pCodigoTabGPS
  and G.DataInicial = (select max(G1.DataInicial) from GPS G1
                       where G1.CodigoEmpresa = G.CodigoEmpresa and G1.CodigoTabGPS = G.CodigoTabGPS
                         and G1.DataInicial <= :pDataInicial)
order by G.DataInicial)";

// Company sizes that pay no employer's part on self-employed workers.
bool ExemptSize(int size) { return size == 2 || size == 3 || size == 6; }

// Lists the payments to self-employed workers with what was withheld and the employer's part, totalled by company,
// establishment, and units or the other company.
class TrptThirdPartyPayments final : public TkolBaseDll, PaymentBreakListing<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    RequireColumns(
        DataSet(),
        {"CodigoTerc",  "NomeTerc",       "CodigoEmpresa", "NomeEmpresa", "CodigoOutEmp", "Compet",      "Seq",
         "CodigoEstab", "ClassifOrgan",   "DescrOrgan",    "NomeEstab",   "NomeOutEmp",   "ValorBruto",  "ValorISS",
         "OutrosDesc",  "BaseGPS",        "ValorINSS",     "BaseIRRF",    "PensaoJud",    "DeducaoINSS", "IRRetido",
         "ContribTerc", "NumeroDependIR", "AcresSAT",      "PercGPS",     "GPSOrigem",    "CodigoTabGPS"});
    if (DataSet().IsEmpty()) return;
    const PaymentBreakOptions options = ReadPaymentBreakOptions(Params(), OtherCompanyLevel::kOffered);
    const bool by_name = RepOption("poStep_1", 0) == 1;
    RowOrder inner = by_name ? RowOrder{ByName("NomeTerc")} : RowOrder{};
    inner = std::move(inner) + RowOrder{"CodigoTerc", "Compet", "Seq"};
    row_count_ = DataSet().RecordCount();
    WalkPayments(Report(), DataSet(), options, inner);
  }

 private:
  void PrintRow() override {
    const TDataSet& row = DataSet();
    ++rows_done_;
    const double service_inss = ServiceInss();
    double deductions = row["IRRetido"].AsFloat() + row["ContribTerc"].AsFloat() + row["ValorISS"].AsFloat() +
                        row["PensaoJud"].AsFloat() + row["OutrosDesc"].AsFloat();
    if (row["GPSOrigem"].AsInteger() != kOrdinaryPayment) deductions += service_inss;
    const double net = row["ValorBruto"].AsFloat() - deductions;
    const double employer_part = EmployerPart();

    SetValues("Y1", FormatAmount(net));
    SetValues("Y2", FormatAmount(service_inss));
    RepPrintSection(kPaymentLine);

    const Sums values{net,
                      row["ValorBruto"].AsFloat(),
                      row["ValorISS"].AsFloat(),
                      row["OutrosDesc"].AsFloat(),
                      row["PercGPS"].AsFloat(),
                      row["BaseGPS"].AsFloat(),
                      service_inss,
                      row["BaseIRRF"].AsFloat(),
                      row["PensaoJud"].AsFloat(),
                      row["DeducaoINSS"].AsFloat(),
                      static_cast<double>(row["AcresSAT"].AsInteger()),
                      row["IRRetido"].AsFloat(),
                      row["ContribTerc"].AsFloat(),
                      employer_part};
    for (Totals& totals : OpenTotals()) {
      for (int sum = 0; sum < kSumCount; ++sum) totals.sums[sum] += values[sum];
      totals.workers.insert(row["CodigoTerc"].AsString());
    }
  }

  // The employer's part of the payment, unrounded, and its field Y3, set before the line prints. The last line of the
  // report also carries what rounding each line to cents has left over.
  double EmployerPart() {
    const TDataSet& row = DataSet();
    const int origin = row["GPSOrigem"].AsInteger();
    if (origin == kRuralProducer || origin == kNoEmployerPartOrigin ||
        !HasEmployerPart(row["CodigoEmpresa"].AsInteger(), row["CodigoTabGPS"].AsInteger(),
                         row["Compet"].AsDateTime())) {
      SetValues("Y3", FormatAmount(0));
      return 0;
    }
    const double part = row["BaseGPS"].AsFloat() * (employer_rate_ / 100);
    unrounded_parts_ += part;
    rounded_parts_ += RoundValor(part, 2);
    const bool last = rows_done_ >= row_count_;
    SetValues("Y3", FormatAmount(last ? RoundValor(part, 2) + (unrounded_parts_ - rounded_parts_) : part));
    return part;
  }

  // Whether the company owes its part on the payment; it keeps the answer for the next payment of the same month.
  bool HasEmployerPart(int company, int gps_table, TDateTime competence) {
    if (company == last_company_ && gps_table == last_gps_table_ && competence == last_competence_) {
      return has_employer_part_;
    }
    has_employer_part_ = !ExemptSize(PegarPorteEmp(company, EndOfTheMonth(competence)));
    if (has_employer_part_) {
      LoadGpsRates(company, gps_table, competence);
      has_employer_part_ = !(gps_rates_["PercIsencaoFilant"].AsFloat() > 0);
      if (has_employer_part_) employer_rate_ = gps_rates_["PercDirAuton"].AsFloat();
    }
    last_company_ = company;
    last_gps_table_ = gps_table;
    last_competence_ = competence;
    return has_employer_part_;
  }

  void LoadGpsRates(int company, int gps_table, TDateTime competence) {
    CarregarSQL(gps_rates_, kGpsRatesSql, {company, gps_table, competence});
    if (gps_rates_.IsEmpty()) throw Exception("Tabela GPS não configurada para esta filial.");
  }

  double ServiceInss() {
    const TDataSet& row = DataSet();
    CarregarSQL(service_inss_, kServiceInssSql,
                {row["CodigoEmpresa"].AsInteger(), row["CodigoTerc"].AsInteger(), row["Seq"].AsInteger(),
                 row["Compet"].AsDateTime()});
    return service_inss_["ValorINSS"].AsFloat();
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    for (int sum = 0; sum < kSumCount; ++sum) {
      SetValues("Y" + IntToStr(sum + 1), sum == kGpsRate ? std::string() : FormatAmount(totals.sums[sum]));
    }
    SetValues("R0", group.TotalLine());
    if (ParamUnCheck("pTotalTerc") != nullptr) {
      SetValues("pTotalTerc", "Total Terceiros: " + IntToStr(static_cast<int>(totals.workers.size())));
    }
    RepPrintSection(kPaymentTotal);
  }

  int row_count_ = 0;
  int rows_done_ = 0;
  double unrounded_parts_ = 0;
  double rounded_parts_ = 0;
  TDataSet service_inss_;
  TDataSet gps_rates_;
  int last_company_ = 0;
  int last_gps_table_ = 0;
  TDateTime last_competence_;
  bool has_employer_part_ = false;
  double employer_rate_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyPayments)
