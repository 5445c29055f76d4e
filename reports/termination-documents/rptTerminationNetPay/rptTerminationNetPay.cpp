#include "host/host.h"
#include "reports/common/currency.h"
#include "reports/termination-documents/batches/batches.h"

namespace {

constexpr int kDetailLine = 8;
constexpr int kLevelTotal = 9;
constexpr int kLevelHeader = 10;

// Levels are numbered as the options count them, plus 2: the company is 3, the establishment 4, and the units 5 on.
constexpr int kLevelOffset = 2;
constexpr int kCompanyLevel = 3;
constexpr int kEstablishmentLevel = 4;
constexpr int kFirstUnitLevel = 5;

// poStep_1: the order within the innermost group, before the contract.
enum class Order { kContract = 0, kName = 1, kPaymentDate = 2, kTerminationDate = 3 };
// pDataCotacaoParam
constexpr int kRateOfTermination = 0;
constexpr int kRateOfPayment = 1;

// Parameters that a batch leaves as they are: how the listing is laid out, and the batch itself.
constexpr std::string_view kKeptByBatch[] = {
    "pLote",     "ReportFor",    "pQuebraPagina",     "pModoPgto", "pEmpresaAtiva", "pQuebra",
    "pNivelOrg", "pCodigomoeda", "pDataCotacaoParam", "oStep_1",   "pOstep_1"};

bool KeptByBatch(std::string_view name) {
  return std::ranges::any_of(kKeptByBatch, [name](std::string_view kept) { return SameText(name, kept); });
}

struct Level {
  std::string caption;
  std::string code;
  std::string name;
  double total = 0;
};

// A row of the main dataset in the order of the listing.
struct SortedRow {
  std::vector<Variant> key;
  int record = 0;
};

// The net of each termination run, with group totals by company, establishment and unit.
class TrptTerminationNetPay final : public TkolBaseDll {
 public:
  explicit TrptTerminationNetPay(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kHidden);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override {
    FSimulado = termination_batches::Simulated(Params());
    batch_filter_ = termination_batches::HookBatchFilter(Params(), FSimulado);
  }

  // A batch stands for every selection: the other parameters are cleared and given up while one is chosen.
  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pLote")) return;
    const TnFraControle* editor = item.Editor();
    const bool batch = !Trim(editor != nullptr ? editor->GetAsString() : item.GetAsString()).empty();
    for (TkevParamItem* other : Params().GetParams()) {
      TnFraControle* other_editor = other->Editor();
      // What is not on the screen, such as the mode of simulated terminations, is not the user's to change.
      if (other_editor == nullptr || !other_editor->visible || KeptByBatch(other->Name())) continue;
      Params().EdEnabledField(other->Name(), !batch);
      if (batch) other_editor->Clear();
    }
    if (TkevParamItem* com_lote = ParamUnCheck("pComLote")) com_lote->SetAsString(batch ? "1" : "0");
  }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    // The screen's instance is not this one.
    FSimulado = termination_batches::Simulated(Params());
    ReadOptions();
    SortRows();
    // Before anything prints, so that a missing rate leaves no page behind.
    ReadRates();
    Position(0);
    for (int level = kCompanyLevel; level <= last_level_; ++level) {
      TakeGroup(level);
      if (level > kCompanyLevel) PrintHeader(level, /*first=*/true);
    }
    const int count = static_cast<int>(sorted_.size());
    for (int index = 0; index < count; ++index) {
      PrintLine(rates_[index]);
      const bool more = index + 1 < count;
      if (more) Position(index + 1);
      if (RepShowProgress(index + 1, count)) return;
      CloseGroups(more);
    }
  }

 private:
  void ReadOptions() {
    const int breaks = StrToIntDef(RepParam("pQuebra"), 1) + kLevelOffset;
    unit_depth_ = StrToIntDef(RepParam("pNivelOrg"), 0);
    page_level_ = std::min(StrToIntDef(RepParam("pQuebraPagina"), 1) + kLevelOffset, breaks);
    last_level_ = breaks >= kFirstUnitLevel && unit_depth_ >= 1 ? breaks + unit_depth_ - 1 : breaks;
    order_ = static_cast<Order>(StrToIntDef(RepParam("poStep_1"), 0));
    levels_.assign(std::max(last_level_ + 1, kCompanyLevel), Level{});
    for (int level = kCompanyLevel; level <= last_level_; ++level) levels_[level].caption = Caption(level);
  }

  std::string Caption(int level) const {
    if (level == kCompanyLevel) return "Total da Empresa: ";
    if (level == kEstablishmentLevel) return "Total da Filial: ";
    if (unit_depth_ == 0) return "Total do Organograma: ";
    return "Total do Organograma[" + IntToStr(level - kFirstUnitLevel + 1) + "]: ";
  }

  std::string UnitCode(int level) const {
    const std::string classification = Column("ClassifOrgan").AsString();
    return unit_depth_ >= 1 ? PontoIdenta(classification, level - kFirstUnitLevel + 1) : classification;
  }

  // The listing's order: company, establishment and unit as deep as the levels go, the chosen order, the contract
  // and the termination run.
  void SortRows() {
    TDataSet& rows = DataSet();
    sorted_.clear();
    sorted_.reserve(rows.RecordCount());
    for (auto& row : rows.Rows()) {
      SortedRow sorted{.record = row.RecNo()};
      sorted.key.push_back(row["CodigoEmpresa"].AsInteger());
      if (last_level_ > kCompanyLevel) sorted.key.push_back(row["CodigoEstab"].AsInteger());
      if (last_level_ > kEstablishmentLevel) {
        sorted.key.push_back(unit_depth_ >= 1 ? UnitCode(kFirstUnitLevel + unit_depth_ - 1)
                                              : row["ClassifOrgan"].AsString());
      }
      switch (order_) {
        case Order::kName: sorted.key.push_back(NameOrder(row["NomeFunc"].AsString())); break;
        case Order::kPaymentDate: sorted.key.push_back(row["DataPgtoResc"].Value()); break;
        case Order::kTerminationDate: sorted.key.push_back(row["DataResc"].Value()); break;
        case Order::kContract: break;
      }
      sorted.key.push_back(row["CodigoFuncContr"].AsInteger());
      sorted.key.push_back(row["Complementar"].AsInteger());
      sorted_.push_back(std::move(sorted));
    }
    std::ranges::stable_sort(sorted_, [](const SortedRow& a, const SortedRow& b) { return a.key < b.key; });
  }

  void Position(int index) { DataSet().SetRecNo(sorted_[index].record); }

  std::string CodeOf(int level) const {
    if (level == kCompanyLevel) return Column("CodigoEmpresa").AsString();
    if (level == kEstablishmentLevel) return Column("CodigoEstab").AsString();
    return UnitCode(level);
  }

  std::string NameOf(int level, const std::string& code) {
    if (level == kCompanyLevel) return Column("NomeEmpresa").AsString();
    if (level == kEstablishmentLevel) return Column("NomeEstab").AsString();
    const std::tuple key{Column("CodigoEmpresa").AsInteger(), Column("CodigoEstab").AsInteger(), code};
    const auto found = unit_names_.find(key);
    if (found != unit_names_.end()) return found->second;
    CarregarSQL(
        unit_, "CalculoEvento19",
        TParams{{"pCodigoEmpresa", std::get<0>(key)}, {"pCodigoEstab", std::get<1>(key)}, {"pClassifOrgan", code}});
    return unit_names_[key] = unit_["DescrOrgan"].AsString();
  }

  void TakeGroup(int level) {
    levels_[level].code = CodeOf(level);
    levels_[level].name = NameOf(level, levels_[level].code);
  }

  // The first headers take the caption from its tenth character, later ones from its ninth, with a blank before it.
  void PrintHeader(int level, bool first) const {
    const Level& state = levels_[level];
    SetValues("pCabecalho", Indent(level) + Copy(state.caption, first ? 10 : 9) + state.code + " - " + state.name);
    RepPrintSectionWithRetry(kLevelHeader);
  }

  static std::string Indent(int level) { return std::string(3 * (level - kCompanyLevel), ' '); }

  // What one unit of the chosen currency cost on each listed termination's day, in the order of the lines.
  void ReadRates() {
    rates_.clear();
    for (int index = 0; index < static_cast<int>(sorted_.size()); ++index) {
      Position(index);
      rates_.push_back(ExchangeRate());
    }
  }

  // What one unit of the chosen currency cost on the current termination's day; 1 in reais.
  double ExchangeRate() const {
    const int currency = StrToIntDef(RepParam("pCodigoMoeda"), 0);
    if (currency == 0) return 1;
    const int day = StrToIntDef(RepParam("pDataCotacaoParam"), kRateOfTermination);
    if (day != kRateOfTermination && day != kRateOfPayment) throw Exception("Não existe cotação para ");
    return CurrencyRate(currency, Column(day == kRateOfPayment ? "DataPgtoResc" : "DataResc").AsDateTime());
  }

  double StoredNet() {
    CarregarSQL(net_, FSimulado ? "RescisaoEvento03Simul" : "RescisaoEvento03",
                TParams{{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                        {"pCodigoFuncContr", Column("CodigoFuncContr").AsInteger()},
                        {"pComplementar", IntToStr(Column("Complementar").AsInteger())},
                        {"pDataResc", Column("DataResc").Value()},
                        {"pDataPgtoResc", Column("DataPgtoResc").Value()}});
    return net_.IsEmpty() ? 0 : net_["ValorEvento"].AsFloat();
  }

  // The line's amount as it prints, which the totals add up.
  void PrintLine(double rate) {
    const double amount = RoundValor(StoredNet() / rate, 2);
    SetValues("pValor", nFormatStr(kAmountMask, amount));
    for (int level = kCompanyLevel; level <= last_level_; ++level) levels_[level].total += amount;
    RepPrintSectionWithRetry(kDetailLine);
  }

  bool Ends(int level, bool more) const {
    if (!more) return true;
    for (int outer = kCompanyLevel; outer <= level; ++outer) {
      if (!SameText(levels_[outer].code, CodeOf(outer))) return true;
    }
    return false;
  }

  // Closes the groups that the row under the cursor leaves, innermost first, and opens those that it enters.
  void CloseGroups(bool more) {
    int outermost = 0;
    for (int level = last_level_; level >= kCompanyLevel && Ends(level, more); --level) {
      Level& state = levels_[level];
      SetValues("pTValor", nFormatStr(kAmountMask, state.total));
      state.total = 0;
      SetValues("R0", Indent(level) + state.caption + state.code + " - " + state.name);
      RepPrintSectionWithRetry(kLevelTotal);
      if (more) TakeGroup(level);
      outermost = level;
    }
    if (!more || outermost == 0) return;
    if (outermost <= page_level_) SetCSLIsPageEnd(true);
    for (int level = outermost; level <= last_level_; ++level) {
      if (level == kCompanyLevel) SetPageNo(0);
      PrintHeader(level, /*first=*/false);
    }
  }

  bool FSimulado = false;
  THook batch_filter_;
  int unit_depth_ = 0;
  int page_level_ = 0;
  int last_level_ = 0;
  Order order_ = Order::kContract;
  std::vector<Level> levels_;
  std::vector<SortedRow> sorted_;
  std::vector<double> rates_;
  TDataSet net_;
  TDataSet unit_;
  std::map<std::tuple<int, int, std::string>, std::string> unit_names_;
};

}  // namespace

REGISTER_REPORT(TrptTerminationNetPay)
