#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "host/host.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kEmployee = 9;
constexpr int kGroupFooter = 10;
constexpr int kContinued = 11;

// poStep
constexpr int kByCode = 0;
constexpr int kByName = 1;

constexpr int kCentralised = 2;  // CentralFGTS

// A row of the main query, with the bank and agency of its FGTS and the key of its order.
struct Entry {
  int company = 0;
  std::int64_t bank = 0;
  std::int64_t agency = 0;
  std::string name;      // By name only.
  std::int64_t pis = 0;  // By PIS only.
  int contract = 0;
  int row = 0;

  auto Key() const { return std::tie(company, bank, agency, name, pis, contract, row); }
};

// The PIS as a number of its digits; 0 when it has none.
std::int64_t PisNumber(std::string_view text) {
  std::int64_t number = 0;
  for (const char digit : text) {
    if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
  }
  return number;
}

// Prints a request for each bank and agency that keeps FGTS accounts, listing their employees.
class TrptFgtsStatementRequest final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    const int order = StrToIntDef(RepParam("poStep"), kByName);
    const int count = rows.RecordCount();
    std::vector<Entry> entries = Entries(rows, order);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key() < b.Key(); });

    // A letter that runs onto another page names its bank and its columns again there.
    const THook continued = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeaderSection && in_letter_) RepPrintSection(kContinued);
    });
    bool new_group = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& entry = entries[i];
      rows.SetRecNo(entry.row);
      if (new_group) PrintGroupHeader(entry);
      RepPrintSection(kEmployee);
      const bool more = i + 1 < entries.size();
      if (RepShowProgress(static_cast<int>(i) + 2, count)) return;
      new_group = more && std::tie(entries[i + 1].company, entries[i + 1].bank, entries[i + 1].agency) !=
                              std::tie(entry.company, entry.bank, entry.agency);
      if (!more || new_group) {
        in_letter_ = false;
        RepPrintSection(kGroupFooter);
        SetPageNo(0);
        SetCSLIsPageEnd(true);
      }
    }
  }

 private:
  std::vector<Entry> Entries(TDataSet& rows, int order) {
    std::vector<Entry> entries;
    for (auto& row : rows.Rows()) {
      Entry entry{.company = row["CodigoEmpresa"].AsInteger(),
                  .contract = row["CodigoFuncContr"].AsInteger(),
                  .row = row.RecNo()};
      const int establishment = row["CentralFGTS"].AsInteger() == kCentralised ? row["CodigoEstCentrFGTS"].AsInteger()
                                                                               : row["CodigoEstab"].AsInteger();
      CarregarSQL(bank_, "CfgEstabPyx05", TParams{{"pCodigoEmpresa", entry.company}, {"pCodigoEstab", establishment}});
      entry.bank = bank_.Fields(0).AsInteger();
      entry.agency = bank_.Fields(1).AsInteger();
      if (order == kByName) {
        entry.name = NameOrder(row["NomeFunc"].AsString());
      } else if (order != kByCode) {
        entry.pis = PisNumber(row["PISFunc"].AsString());
      }
      entries.push_back(std::move(entry));
    }
    return entries;
  }

  void PrintGroupHeader(const Entry& entry) {
    CarregarSQL(names_, "CfgEstabPyx06", TParams{{"pCodigoBanco", entry.bank}, {"pNumeroAgencia", entry.agency}});
    SetValues("pBanco", std::to_string(entry.bank) + " " + names_["NomeBanco"].AsString());
    SetValues("pAgencia", std::to_string(entry.agency) + " " + names_["NomeAgencia"].AsString());
    RepPrintSection(kGroupHeader);
    in_letter_ = true;
  }

  TDataSet bank_;
  TDataSet names_;
  bool in_letter_ = false;  // Between a letter's heading and its closing.
};

}  // namespace

REGISTER_REPORT(TrptFgtsStatementRequest)
