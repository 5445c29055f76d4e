#include "reports/provisions-and-accounting/provisions/provision_statement.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kByCompany = 1;
constexpr int kByEstablishment = 2;
constexpr int kByUnit = 3;
constexpr int kByAccountingPlace = 4;
constexpr int kIndent = 3;
// A header shows its total's caption from its 10th character ("Total da Filial: " gives "Filial: "), and a header
// after a break from its 9th, one blank more.
constexpr std::size_t kHeaderCut = 9;
constexpr std::size_t kHeaderCutAfterBreak = 8;

// Those who left the company in the month, by name as a clerk reads it: accents and case aside.

std::string SortName(const TField& field) { return UpperCase(LimparAcentuacao(field.AsString())); }

}  // namespace

void ProvisionStatement::Run() {
  TDataSet& rows = DataSet();
  rows.First();
  if (rows.IsEmpty()) return;
  type_ = StrToInt(RepParam("pTipo"));
  // Unhooked when the print ends, whichever way it ends.
  const THook headings = Report().OnAfterSection.Hook([this](int section) {
    if (section != 1 || type_ != 1) return;
    Report().RepPrintSection(kHeadingsAbove);
    Report().RepPrintSection(kHeadings);
    Report().RepPrintSection(kRule);
  });
  ReadLevels();
  SortRows();
  const std::size_t count = sorted_.size();
  std::size_t row = 0;
  bool more = Locate(row);
  for (Level& level : levels_) Open(level);
  NameCompany();
  PrintHeaders(1, /*after_break=*/false);
  Start();
  while (more) {
    PrintRow();
    ++row;
    more = row < count && Locate(row);
    if (RepShowProgress(static_cast<std::int64_t>(row) + 1, static_cast<std::int64_t>(count))) return;
    // The levels that end, innermost first: a change of a level ends every level inside it.
    int outermost = LevelCount();
    for (int level = LevelCount() - 1; level >= 0; --level) {
      if (more) {
        bool changed = false;
        for (int outer = level; outer >= 0 && !changed; --outer) {
          changed = !SameText(KeyOf(levels_[outer]), levels_[outer].key);
        }
        if (!changed) break;
      }
      Close(level);
      if (more) Open(levels_[level]);
      outermost = level;
    }
    if (!more) break;
    NameCompany();
    if (outermost < LevelCount() && outermost < page_level_) SetCSLIsPageEnd(true);
    PrintHeaders(std::max(outermost, 1), /*after_break=*/true);
  }
}

// The headers of the levels that open, from `first` in, kept on one page with what prints under them: the first line,
// or in a summary the first total.
void ProvisionStatement::PrintHeaders(int first, bool after_break) {
  if (first >= LevelCount()) return;
  KeepTogether({{kHeader, LevelCount() - first}, {type_ == 1 ? kDetail : kTotal, 1}});
  for (int level = first; level < LevelCount(); ++level) PrintHeader(level, after_break);
}

void ProvisionStatement::ReadLevels() {
  // The statement knows the depths 1 to 4; others are taken for the nearest, and a negative unit depth for none.
  const int depth = std::clamp(StrToIntDef(RepParam("pQuebra"), kByCompany), kByCompany, kByAccountingPlace);
  unit_depth_ = std::max(0, StrToIntDef(RepParam("pNivelOrg"), 0));
  employees_by_name_ = StrToIntDef(RepParam(design_.employee_order), 0) == 1;
  companies_by_name_ = StrToIntDef(RepParam(design_.company_order), 0) != 0;
  levels_ = {{.kind = Kind::kCompany, .caption = "Total da Empresa: "}};
  if (depth >= kByEstablishment) levels_.push_back({.kind = Kind::kEstablishment, .caption = "Total da Filial: "});
  if (depth == kByAccountingPlace) {
    levels_.push_back({.kind = Kind::kAccountingPlace, .caption = "Total do  Local Contábil: "});
  } else if (depth == kByUnit && unit_depth_ == 0) {
    levels_.push_back({.kind = Kind::kUnit, .caption = "Total do Organograma: "});
  } else if (depth == kByUnit) {
    for (int unit = 1; unit <= unit_depth_; ++unit) {
      levels_.push_back(
          {.kind = Kind::kUnit, .depth = unit, .caption = "Total do Organograma[" + IntToStr(unit) + "]: "});
    }
  }
  const int page = std::min(StrToIntDef(RepParam("pQuebraPagina"), kByCompany), depth);
  page_level_ = std::clamp(page, 0, LevelCount());
  // The sort needs only the depth; keep it where SortRows finds it.
  sort_depth_ = depth;
}

void ProvisionStatement::SortRows() {
  TDataSet& rows = DataSet();
  struct Sorted {
    VariantArray order;
    VariantArray key;
  };
  std::vector<Sorted> all;
  all.reserve(rows.RecordCount());
  for (auto& row : rows.Rows()) {
    Sorted sorted;
    if (companies_by_name_) sorted.order.push_back(SortName(row["NomeEmpresa"]));
    sorted.order.push_back(row["CodigoEmpresa"].Value());
    if (sort_depth_ >= kByEstablishment) sorted.order.push_back(row["CodigoEstab"].Value());
    if (sort_depth_ == kByAccountingPlace) sorted.order.push_back(AccountingPlace(row["CodigoLocalCtb"]));
    if (sort_depth_ == kByUnit) {
      sorted.order.push_back(unit_depth_ == 0 ? row["ClassifOrgan"].Value()
                                              : Variant(PontoIdenta(row["ClassifOrgan"].AsString(), unit_depth_)));
    }
    if (employees_by_name_) sorted.order.push_back(SortName(row["NomeFunc"]));
    sorted.key = {row["CodigoEmpresa"].Value(), row["CodigoFuncContr"].Value()};
    if (design_.by_accrual_year) sorted.key.push_back(row["DataInicial"].Value());
    sorted.key.push_back(row["Compet"].Value());
    sorted.order.insert(sorted.order.end(), sorted.key.begin() + 1, sorted.key.end());
    all.push_back(std::move(sorted));
  }
  std::stable_sort(all.begin(), all.end(), [](const Sorted& a, const Sorted& b) { return a.order < b.order; });
  sorted_.clear();
  for (Sorted& sorted : all) sorted_.push_back(std::move(sorted.key));
}

// A contract's accounting place, null for none: a place stored as 0 is none too, and in the same group.
Variant ProvisionStatement::AccountingPlace(const TField& place) {
  return place.IsNull() || place.AsInteger() == 0 ? Variant() : place.Value();
}

// A row that cannot be found again ends the walk as the last row would.
bool ProvisionStatement::Locate(std::size_t row) {
  return DataSet().Locate(design_.by_accrual_year ? "CodigoEmpresa;CodigoFuncContr;DataInicial;Compet"
                                                  : "CodigoEmpresa;CodigoFuncContr;Compet",
                          sorted_[row]);
}

std::string ProvisionStatement::KeyOf(const Level& level) const {
  switch (level.kind) {
    case Kind::kCompany: return Column("CodigoEmpresa").AsString();
    case Kind::kEstablishment: return Column("CodigoEstab").AsString();
    case Kind::kAccountingPlace: {
      const Variant place = AccountingPlace(Column("CodigoLocalCtb"));
      return place.IsNull() ? "" : place.AsString();
    }
    case Kind::kUnit:
      return level.depth == 0 ? Column("ClassifOrgan").AsString()
                              : PontoIdenta(Column("ClassifOrgan").AsString(), level.depth);
  }
  return "";
}

std::string ProvisionStatement::DescriptionOf(const Level& level) {
  switch (level.kind) {
    case Kind::kCompany: return Column("NomeEmpresa").AsString();
    case Kind::kEstablishment: return Column("NomeEstab").AsString();
    case Kind::kAccountingPlace: return Column("DescrLocalCtb").AsString();
    case Kind::kUnit: break;
  }
  CarregarSQL(units_, "CalculoEvento19",
              TParams{{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                      {"pCodigoEstab", Column("CodigoEstab").AsInteger()},
                      {"pClassifOrgan", KeyOf(level)}});
  units_.First();
  return units_.IsEmpty() ? "" : units_["DescrOrgan"].AsString();
}

void ProvisionStatement::Open(Level& level) {
  level.key = KeyOf(level);
  level.description = DescriptionOf(level);
}

void ProvisionStatement::PrintHeader(int level, bool after_break) {
  const Level& open = levels_[level];
  SetValues("pCabecalho", std::string(level * kIndent, ' ') +
                              open.caption.substr(after_break ? kHeaderCutAfterBreak : kHeaderCut) + open.key + " - " +
                              open.description);
  RepPrintSection(kHeader);
}

void ProvisionStatement::Close(int level) {
  WriteTotals(level);
  const Level& closing = levels_[level];
  if (closing.kind == Kind::kCompany) transferred_.Print(*this, StrToIntDef(closing.key, 0), "R1", kTransferred);
  SetValues("R1", std::string(design_.indented_totals ? level * kIndent : 0, ' ') + closing.caption + closing.key +
                      " - " + closing.description);
  RepPrintSection(kTotal);
  RepPrintSection(kRule);
}

void ProvisionStatement::NameCompany() {
  const Level& company = levels_.front();
  SetValues("pNomeEmpresa", FormatFloat("0000", StrToIntDef(company.key, 0)) + " - " + company.description);
}
