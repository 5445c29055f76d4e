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

// A company and establishment, as a row has them.
struct Place {
  int company = 0;
  int establishment = 0;
  bool operator==(const Place&) const = default;
};

// The third parties of one company and establishment.
struct EstablishmentGroup {
  Place place;
  std::string company_name;
  std::string establishment_name;
  std::vector<WorkerLine> workers;
};

// What prints above a group's column headings.
struct Headings {
  bool new_page = false;
  bool company = false;  // section 10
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
    // The places of the last row read and of the one before it.
    Place last;
    Place before_last;
    int read = 0;
    for (rows.First(); !rows.Eof();) {
      const Place place{rows["CodigoEmpresa"].AsInteger(), rows["CodigoEstab"].AsInteger()};
      if (!group || group->place != place) {
        if (group) PrintGroup(*group, HeadingsBefore(group->place, place));
        group = EstablishmentGroup{.place = place,
                                   .company_name = rows["NomeEmpresa"].AsString(),
                                   .establishment_name = rows["NomeEstab"].AsString()};
      }
      AddPayment(*group);
      SetValues("pControleCustoEmpresa", IntToStr(place.company));
      before_last = read == 0 ? place : last;
      last = place;
      rows.Next();
      if (RepShowProgress(++read, count)) break;
    }
    // The last group is weighed against the row before the one where the walk stopped: after the whole walk the row
    // before the last, after a cancel the last one read.
    PrintGroup(*group, LastHeadings(group->place, rows.Eof() ? before_last : last));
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

  // The headings of a group that the row of `next` ends. When that row is another company's under the same
  // establishment code, or when each establishment is to start a page, the group starts a page with its company's
  // heading; else only the first group has that heading.
  Headings HeadingsBefore(const Place& group, const Place& next) const {
    if (next.company != group.company && next.establishment == group.establishment) return {true, true};
    if (page_per_establishment_) return {true, true};
    return {false, !printed_company_.has_value()};
  }

  // The headings of the last group, given the row before it: another establishment of the same company starts a
  // page with the heading only when asked; anything else does always.
  Headings LastHeadings(const Place& group, const Place& before) const {
    if (before.company == group.company && before.establishment != group.establishment) {
      return {page_per_establishment_, page_per_establishment_};
    }
    return {true, true};
  }

  // Prints the group's headings and lines. A group whose company is not that of the group printed before it always
  // starts a page under its company's heading, so that no line prints under another company's.
  void PrintGroup(const EstablishmentGroup& group, Headings headings) {
    if (printed_company_.has_value() && *printed_company_ != group.place.company) headings = {true, true};
    SetValues("pCodigoEmp", nFormatStr(kCodeMask, group.place.company));
    SetValues("pNomeEmpresa", group.company_name);
    SetValues("pCodigoEst", nFormatStr(kCodeMask, group.place.establishment));
    SetValues("pNomeEstab", group.establishment_name);
    if (headings.new_page) SetCSLIsPageEnd(true);
    if (headings.company) RepPrintSection(kCompanyHeading);
    RepPrintSection(kColumnHeadings);
    printed_company_ = group.place.company;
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
