#include "host/host.h"

namespace {

constexpr int kWorkerLine = 8;
constexpr int kColumnHeadings = 9;
constexpr int kCompanyHeading = 10;

constexpr std::string_view kCodeMask = "TI;AR;ER;MP(ZZZZ)";
constexpr std::string_view kAmountMask = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

// A third party's gross pay in each month of the year.
struct WorkerLine {
  int code = 0;
  std::string name;
  std::array<double, 12> months{};
};

// The third parties of one company and establishment.
struct EstablishmentGroup {
  int company = 0;
  std::string company_name;
  int establishment = 0;
  std::string establishment_name;
  std::vector<WorkerLine> workers;
};

// Sums up a year's payments to self-employed workers, a line for each with the gross of each month and of the year,
// under the heading of its company and establishment.
class TrptThirdPartyPaymentSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    page_per_establishment_ = RepParam("pQuebraEstab") == "1";
    const int count = rows.RecordCount();
    std::optional<EstablishmentGroup> group;
    int read = 0;
    for (rows.First(); !rows.Eof();) {
      const int company = rows["CodigoEmpresa"].AsInteger();
      const int establishment = rows["CodigoEstab"].AsInteger();
      if (!group || group->company != company || group->establishment != establishment) {
        if (group) PrintGroup(*group);
        group = EstablishmentGroup{.company = company,
                                   .company_name = rows["NomeEmpresa"].AsString(),
                                   .establishment = establishment,
                                   .establishment_name = rows["NomeEstab"].AsString()};
      }
      AddPayment(*group);
      SetValues("pControleCustoEmpresa", IntToStr(company));
      rows.Next();
      if (RepShowProgress(++read, count)) break;
    }
    PrintGroup(*group);
  }

 private:
  // Adds the row's gross to its month, on the line of its third party.
  void AddPayment(EstablishmentGroup& group) const {
    const TDataSet& row = DataSet();
    const int code = row["CodigoTerc"].AsInteger();
    if (group.workers.empty() || group.workers.back().code != code) {
      group.workers.push_back({.code = code, .name = row["NomeTerc"].AsString()});
    }
    group.workers.back().months[MonthOf(row["Compet"].AsDateTime()) - 1] += row["ValorBruto"].AsFloat();
  }

  // The headings that the group needs, given the group printed before it, and its lines. A new company starts a page
  // with its heading, and so does a new establishment when asked; every group has its column headings.
  void PrintGroup(const EstablishmentGroup& group) {
    SetValues("pCodigoEmp", nFormatStr(kCodeMask, group.company));
    SetValues("pNomeEmpresa", group.company_name);
    SetValues("pCodigoEst", nFormatStr(kCodeMask, group.establishment));
    SetValues("pNomeEstab", group.establishment_name);
    const bool new_company = !printed_company_ || *printed_company_ != group.company;
    if (new_company || page_per_establishment_) {
      SetCSLIsPageEnd(true);
      RepPrintSection(kCompanyHeading);
    }
    RepPrintSection(kColumnHeadings);
    printed_company_ = group.company;
    for (const WorkerLine& worker : group.workers) PrintWorker(worker);
  }

  void PrintWorker(const WorkerLine& worker) const {
    SetValues("pCodigoTerc", IntToStr(worker.code));
    SetValues("pNomeTerc", worker.name);
    double total = 0;
    for (std::size_t month = 0; month < worker.months.size(); ++month) {
      const double value = worker.months[month];
      SetValues("pValor" + IntToStr(static_cast<int>(month) + 1), value == 0 ? " " : nFormatStr(kAmountMask, value));
      total += value;
    }
    SetValues("pTotal", nFormatStr(kAmountMask, total));
    RepPrintSection(kWorkerLine);
  }

  bool page_per_establishment_ = false;
  std::optional<int> printed_company_;  // The company of the group printed last.
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyPaymentSummary)
