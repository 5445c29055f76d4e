#include "host/host.h"
#include "reports/common/levels.h"
#include "reports/employee-listings/rptEmployeesByActivityCode/staff_by_activity.h"
#include "reports/employee-listings/unit-chart/unit_chart.h"

namespace {

constexpr int kTitleLine = 8;
constexpr int kEmployeeLine = 9;
constexpr int kSeparator = 10;
constexpr int kClosingLine = 11;

// A page ends when it has no room for this many employees, which keeps headers with their first line.
constexpr int kLinesAhead = 5;

constexpr int kPageByActivity = 4;  // pQuebraPagina, besides the usual levels

enum class Order { kCode = 1, kName = 2 };  // pOrdenar

// Where an employee is counted, outermost first.
struct Place {
  int company = 0;
  std::string activity;
  int establishment = 0;
  std::string unit;
};

// The keys in which two places differ. Before the first row and after the last, all of them do.
struct Changes {
  bool company = true;
  bool activity = true;
  bool establishment = true;
  bool unit = true;

  // A group also ends with every group outside it.
  bool EndsActivity() const { return company || activity; }
  bool EndsEstablishment() const { return EndsActivity() || establishment; }
  bool EndsUnit() const { return EndsEstablishment() || unit; }
};

struct Headcounts {
  int company = 0;
  int activity = 0;
  int establishment = 0;
  int unit = 0;

  void Add() {
    for (int* count : {&company, &activity, &establishment, &unit}) ++*count;
  }
};

Place PlaceOf(const TDataSet& row) {
  return {row["CodigoEmpresa"].AsInteger(), row["CodigoAtivFederal"].AsString(), row["CodigoEstab"].AsInteger(),
          row["ClassifOrgan"].AsString()};
}

Changes Compare(const Place& a, const Place& b) {
  return {a.company != b.company, a.activity != b.activity, a.establishment != b.establishment, a.unit != b.unit};
}

// Lists and counts the staff by the economic activity that sets their work-accident rate.
class TrptLeavesByStatus final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  std::string RowIndex() const;
  bool StartsPage() const;
  void PrintHeaders();
  void PrintEmployee(UnitChart& units);
  void PrintTotals();
  void PrintTotal(std::string_view caption, int& count, bool closing_line);
  void PrintTitle(std::string_view text);

  int depth_ = kBreakByCompany;
  TDataSet staff_;
  std::optional<Place> last_printed_;
  Changes changes_;  // Between the row printed last and the current one.
  Headcounts counts_;
};

void TrptLeavesByStatus::ImprimirInterno() {
  depth_ = RepOption("pQuebra", kBreakByCompany);
  staff_ = ReadStaffByActivity(Params());
  staff_.SetIndexFieldNames(RowIndex());
  UnitChart units(RepParam("pCodigoEmpresa"), RepParam("pCodigoEstab"));
  last_printed_.reset();
  changes_ = {};
  counts_ = {};

  for (staff_.First(); !staff_.Eof();) {
    PrintHeaders();
    if (!EngineCanPrintSection(kEmployeeLine)) {
      RepEndOfPage();
      PrintHeaders();
    }
    PrintEmployee(units);
    counts_.Add();
    last_printed_ = PlaceOf(staff_);
    staff_.Next();
    changes_ = staff_.Eof() ? Changes{} : Compare(*last_printed_, PlaceOf(staff_));
    PrintTotals();
  }
}

// Activities go by their descriptions; the code keeps two of one description apart.
std::string TrptLeavesByStatus::RowIndex() const {
  std::string index = "CodigoEmpresa;OrdemAtividade;CodigoAtivFederal;";
  if (depth_ != kBreakByCompany) index += "CodigoEstab;";
  if (depth_ != kBreakByCompany && depth_ != kBreakByEstablishment) index += "ClassifOrgan;";
  if (RepOption("pOrdenar", Order::kName) != Order::kCode) index += "OrdemNome;";
  return index + "CodigoFuncContr";
}

// Only the chosen key counts: a new company that begins with the same establishment code starts no page.
bool TrptLeavesByStatus::StartsPage() const {
  if (!last_printed_) return false;
  switch (RepOption("pQuebraPagina", kBreakByCompany)) {
    case kBreakByCompany: return changes_.company;
    case kBreakByEstablishment: return changes_.establishment;
    case kBreakByUnit: return changes_.unit && !last_printed_->unit.empty();
    case kPageByActivity: return changes_.activity && !last_printed_->activity.empty();
    default: return false;
  }
}

void TrptLeavesByStatus::PrintHeaders() {
  RepEndOfPage(!EngineCanPrintSection({{kEmployeeLine, kLinesAhead}}) || StartsPage());

  std::vector<std::string> titles;
  const auto add = [&](std::string_view caption, const char* key, const char* name) {
    titles.push_back(Format("%s%s - %s", caption, staff_[key], staff_[name]));
  };
  if (changes_.company) add("Empresa : ", "CodigoEmpresa", "NomeEmpresa");
  if (changes_.EndsActivity()) {
    add("CNAE : ", "CodigoAtivFederal", "DescrAtivFederal");
    titles.back() += " - " + FormatFloat("##0.00", staff_["PercParteSAT"].AsFloat());
  }
  if (depth_ >= kBreakByEstablishment && changes_.EndsEstablishment()) add("Filial : ", "CodigoEstab", "NomeEstab");
  if (depth_ >= kBreakByUnit && changes_.EndsUnit()) add("Organograma : ", "ClassifOrgan", "DescrOrgan");

  for (const std::string& title : titles) PrintTitle(title);
  if (!titles.empty()) RepPrintSection(kSeparator);
}

void TrptLeavesByStatus::PrintEmployee(UnitChart& units) {
  const std::string unit = PontoIdenta(staff_["ClassifOrgan"].AsString(), RepOption("pNivelOrg", 0));
  SetValues("RCODIGOFUNC", staff_["CodigoFuncContr"].AsString());
  SetValues("RNOMEFUNC", staff_["NomeFunc"].AsString());
  SetValues("RNOMEESTAB", staff_["NomeEstab"].AsString());
  SetValues("RORGAN", unit + " - " + units.Description(staff_, unit).value_or(""));
  RepPrintSection(kEmployeeLine);
}

void TrptLeavesByStatus::PrintTotals() {
  const bool unit = depth_ >= kBreakByUnit && changes_.EndsUnit();
  const bool establishment = depth_ >= kBreakByEstablishment && changes_.EndsEstablishment();
  if (!unit && !establishment && !changes_.EndsActivity()) return;

  RepPrintSection(kSeparator);
  if (unit) PrintTotal("Total de funcionários no Organograma : ", counts_.unit, depth_ == kBreakByUnit);
  if (establishment) {
    PrintTotal("Total de funcionários na Filial : ", counts_.establishment, depth_ == kBreakByEstablishment);
  }
  if (changes_.EndsActivity()) PrintTotal("Total de funcionários no CNAE : ", counts_.activity, depth_ == kNoBreak);
  if (changes_.company) PrintTotal("Total de funcionários na Empresa : ", counts_.company, /*closing_line=*/true);
  RepPrintSection(kClosingLine);
}

// Prints the count and starts it again.
void TrptLeavesByStatus::PrintTotal(std::string_view caption, int& count, bool closing_line) {
  PrintTitle(std::string(caption) + IntToStr(std::exchange(count, 0)));
  if (closing_line) RepPrintSection(kClosingLine);
}

void TrptLeavesByStatus::PrintTitle(std::string_view text) {
  SetValues("RTitulo", text);
  RepPrintSection(kTitleLine);
}

}  // namespace

REGISTER_REPORT(TrptLeavesByStatus)
