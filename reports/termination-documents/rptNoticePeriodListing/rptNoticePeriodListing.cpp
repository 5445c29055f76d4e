#include "host/host.h"
#include "host/payrollbaselib/service_time.h"
#include "reports/common/level_walk.h"
#include "reports/termination-documents/batches/batches.h"

namespace {

constexpr int kNoticeLine = 8;
constexpr int kGroupLine = 9;
constexpr int kBatchCompany = 10;
constexpr int kBatchSeparator = 11;

// pTipoRelat: which notices are listed.
constexpr int kWithoutTermination = 0;
constexpr int kWithTermination = 1;
constexpr int kAll = 2;
// pQuebra: the cause of the dismissal is the innermost level.
constexpr int kBreakByCause = 4;
// pQuebraPagina: a batch lists its companies one after another.
constexpr int kBatch = 5;
// poStep_1
constexpr int kByCode = 1;
constexpr int kByName = 2;
constexpr int kByTermination = 3;
constexpr int kByPayment = 4;

constexpr int kDefaultNoticeDays = 30;
// CausaRescisao.TipoCausa of a resignation, whose notice the employee gives: 30 days whatever the service, since the
// days that years of service add are the employee's right alone.
constexpr int kResignation = 2;
constexpr int kResignationNoticeDays = 30;
// An agreement (TipoCausa 7) whose notice is indemnified (AvisoPrevio 2) pays half of it, and only the whole days of
// that half project the contract's end, as its termination works it out.
constexpr int kAgreement = 7;
constexpr int kNoticeIndemnified = 2;
constexpr int kFromNextDay = 2;

constexpr char kUnionNoticeSql[] =
    "select CODIGOSIND ,TIPOAVISO ,ANOSTRAB ,DIAS from SINDAVISO where TIPOAVISO = 1 order by CODIGOSIND, ANOSTRAB";

// The parameters that a batch leaves as they are; it stands for all the others.
constexpr std::string_view kBatchKeeps[] = {"pLote",         "pEmpresaAtiva", "ReportFor", "pTipoRelat",
                                            "pQuebraPagina", "pQuebra",       "pOstep_1",  "oStep_1"};

// Lists the notices of dismissal with the day on which each ends, by company, establishment, unit and cause, and
// counts the employees of each group.
class TrptNoticePeriodListing final : public TkolBaseDll, LevelWalk<> {
 public:
  explicit TrptNoticePeriodListing(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kHidden);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pLote")) return;
    TnFraControle* editor = item.Editor();
    const bool batch = !Trim(editor != nullptr ? editor->GetAsString() : item.GetAsString()).empty();
    for (TkevParamItem* other : Params().GetParams()) {
      bool kept = false;
      for (std::string_view name : kBatchKeeps) kept = kept || other->Is(name);
      if (kept) continue;
      Params().EdEnabledField(other->Name(), !batch);
      if (batch && other->Editor() != nullptr) other->Editor()->Clear();
      if (other->Is("pDataInicial") || other->Is("pDataFinal")) Params().EdRequiredField(other->Name(), !batch);
    }
    if (TkevParamItem* with_batch = ParamUnCheck("pComLote")) with_batch->SetAsString(batch ? "1" : "0");
  }

  void ImprimirInterno() override {
    try {
      kind_ = RepOption("pTipoRelat", kWithoutTermination);
      if (DataSet().IsEmpty() || kind_ < kWithoutTermination || kind_ > kAll) return;
      SetTitle();
      Walk(Report(), DataSet(), Plan());
    } catch (const Exception& error) {
      MsgMensagem(error.what());
    }
  }

 private:
  bool Listed() const {
    const int termination = DataSet()["CodigoFuncResc"].AsInteger();
    return kind_ == kAll || (kind_ == kWithoutTermination ? termination == 0 : termination > 0);
  }

  void SetTitle() const {
    static constexpr const char* kWhich[] = {" empregados com Aviso Prévio e sem Rescisão",
                                             " empregados com Aviso Prévio e com Rescisão",
                                             " todos os empregados com Aviso Prévio"};
    RepObjCaption("Etiqueta3", "Aviso Prévio com data de Rescisão de " + RepParam("pDataInicial") + " a " +
                                   RepParam("pDataFinal") + " para" + kWhich[kind_]);
  }

  WalkPlan Plan() {
    BreakOptions options = ReadBreakOptions(Params());
    const int depth = RepOption("pQuebra", kBreakByCompany);
    const int page = RepOption("pQuebraPagina", kBreakByCompany);
    batch_ = page == kBatch;
    options.depth = std::min(depth, kBreakByUnit);
    Levels levels = OrganisationLevels(DataSet(), options);
    if (depth == kBreakByCause) {
      levels.push_back(ColumnLevel(DataSet(), "CodigoCausa", "DescrCausa", "Total da Causa Demissão: "));
      levels.back().caption = "Causa Demissão: ";
    }
    WalkPlan plan{.levels = levels,
                  .accepts = [this] { return Listed(); },
                  .page_level = batch_ ? 0 : std::min<int>(page, static_cast<int>(levels.size())),
                  .company_header = batch_ || page != kNoBreak ? CompanyHeader::kNever : CompanyHeader::kAfterBreak,
                  .renumbering = Renumbering::kPerPageBreak};
    plan.order = OrderOf(levels) + LineOrder();
    return plan;
  }

  RowOrder LineOrder() const {
    switch (RepOption("poStep_1", 0)) {
      case kByCode: return {"CodigoFuncContr"};
      case kByName: return {ByName("NomeFunc"), "CodigoFuncContr"};
      case kByTermination: return {"DataResc", "CodigoFuncContr"};
      case kByPayment: return {"DataPgtoResc", "CodigoFuncContr"};
      default: return {"CodigoFuncContr", "CodigoEmpresa"};
    }
  }

  void AfterFirstHeaders() override { OpenBatch(); }

  // A batch of several companies heads its pages as the payroll's and names each company as it begins; before the
  // first header, so that the first page is headed so. A batch of one company is headed by it.
  void OpenBatch() {
    if (!batch_ || batch_opened_) return;
    batch_opened_ = true;
    many_companies_ = ManyCompanies();
    if (!many_companies_) return;
    SetCompanyCaption("Folha de Pagamento");
    RepPrintSection(kBatchCompany);
  }

  bool ManyCompanies() const {
    const TPositionGuard stay(DataSet());
    std::string first;
    for (const TDataSet& row : DataSet().Rows()) {
      if (!Listed()) continue;
      const std::string company = row["CodigoEmpresa"].AsString();
      if (first.empty()) first = company;
      if (company != first) return true;
    }
    return false;
  }

  void SetCompanyCaption(const std::string& caption) const { RepObjCaption("Etiqueta1", caption); }

  void CaptionCompany() const {
    if (many_companies_) return;
    const TDataSet& row = DataSet();
    SetCompanyCaption(FormatFloat("#0000", row["CodigoEmpresa"]) + " - " + row["NomeEmpresa"].AsString());
  }

  void BeforeNewHeaders(int outermost_level) override {
    if (many_companies_ && outermost_level <= 1) {
      RepPrintSection(kBatchSeparator);
      RepPrintSection(kBatchCompany);
    }
  }

  void PrintHeader(const Group& group) override {
    OpenBatch();
    CaptionCompany();
    if (group.reopened) SetValues("pCodigoEmpresa", DataSet()["CodigoEmpresa"].AsString());
    PrintGroupLine(group.HeaderLine(), "");
  }

  void PrintRow() override {
    CaptionCompany();
    SetValues("pDataFimAvP", NoticeEnd());
    RepPrintSection(kNoticeLine);
  }

  void PrintTotal(const Group& group, const NoTotals& /*totals*/) override {
    PrintGroupLine(group.HeaderLine(), "Total de Funcionários: " + IntToStr(group.rows));
  }

  void PrintGroupLine(const std::string& line, const std::string& count) const {
    SetValues("R0", line);
    SetValues("R1", count);
    RepPrintSection(kGroupLine);
  }

  // The notice's last day: the union's days for the full years of service, half of them for an agreement's notice in
  // lieu, or a resignation's 30, counted from the notice or the next day.
  std::string NoticeEnd() {
    const TDataSet& row = DataSet();
    const TDateTime notice = row["DataAvPrevio"].AsDateTime();
    if (notice.IsZero()) return "";
    if (row["TipoCausa"].AsInteger() == kResignation) return NoticeEndAfter(notice, kResignationNoticeDays);
    const int years = CalcularTempoServico(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                                           row["DataAdm"].AsDateTime(), row["DataResc"].AsDateTime()) /
                      12;
    const int days = UnionNoticeDays(row["CodigoSind"].AsInteger(), years);
    const bool halved =
        row["TipoCausa"].AsInteger() == kAgreement && row["AvisoPrevio"].AsInteger() == kNoticeIndemnified;
    return NoticeEndAfter(notice, halved ? days / 2 : days);
  }

  std::string NoticeEndAfter(TDateTime notice, int days) const {
    return DateToStr(IncDay(notice, DataSet()["InicioContagem"].AsInteger() == kFromNextDay ? days : days - 1));
  }

  // The days of the union's row with the most years that the service reaches; 30 without one.
  int UnionNoticeDays(int union_code, int years) {
    if (!union_notice_.Active()) {
      union_notice_ = ExecutarSQL(kUnionNoticeSql);
      union_notice_.SetIndexFieldNames("CODIGOSIND;ANOSTRAB");
    }
    union_notice_.SetRange({union_code});
    int days = kDefaultNoticeDays;
    for (const TDataSet& step : union_notice_.Rows()) {
      if (step["ANOSTRAB"].AsInteger() <= years) days = step["DIAS"].AsInteger();
    }
    union_notice_.CancelRange();
    return days;
  }

  bool ReportProgress(TkolReport&, int next_row, int row_count) override {
    return RepShowProgress(next_row - 1, row_count);
  }

  int kind_ = kWithoutTermination;
  bool batch_ = false;
  bool batch_opened_ = false;
  bool many_companies_ = false;
  TDataSet union_notice_;
};

}  // namespace

REGISTER_REPORT(TrptNoticePeriodListing)
