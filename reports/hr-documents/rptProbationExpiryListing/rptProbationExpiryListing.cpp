/*
 * Walks the rows group by group and prints a line for each employee with a chosen term that ends
 * in the range, between a group header and a count. ReadOptions must run first, since the plan,
 * the row test and the print methods all read the fields it fills. Walk then takes the levels,
 * order, row test and page breaks from the plan, and the overrides print what it meets.
 */
#include "host/host.h"
#include "reports/common/level_walk.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;

constexpr int kNoPageBreak = 4;  // pQuebraPagina

// A term of probation: its item in pDatas, its columns and its fields.
struct Term {
  std::string_view item;
  std::string_view days_column;
  std::string_view end_column;
  std::string_view days_field;
  std::string_view end_field;
};

constexpr Term kFirstTerm{"1", "DiaContrExp", "Vcto1", "pDiaContrExp", "pVcto1"};
constexpr Term kExtension{"2", "DiaProrrogContrExp", "Vcto2", "pDiaProrrogContrExp", "pVcto2"};

// Lists the employees whose probation, or its extension, expires between two dates, and counts them by group.
class TrptProbationExpiryListing final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    // A failure in the options or during the walk is shown to the user as a message and goes no
    // further.
    try {
      ReadOptions();
      Walk(Report(), DataSet(), Plan());
    } catch (const Exception& error) {
      MsgMensagem(error.what());
    }
  }

 private:
  void ReadOptions() {
    terms_ = Trim(Param("pDatas").GetAsString());
    first_day_ = StrToDateTime(RepParam("pDataInicial"));
    last_day_ = StrToDateTime(RepParam("pDataFinal"));
    // An issue date that cannot be read becomes an empty date instead of ending the run.
    issued_ = StrToDateDef(RepParam("pDataEmissao"), TDateTime());
    breaks_pages_ = RepOption("pQuebraPagina", kBreakByCompany) != kNoPageBreak;
  }

  WalkPlan Plan() const {
    const BreakOptions options = ReadBreakOptions(Params());
    // Page breaks and company headers are switched together: without breaks there is no page
    // level, and the company header is always asked for.
    WalkPlan plan{.levels = OrganisationLevels(DataSet(), options),
                  .accepts = [this] { return ExpiresInRange(kFirstTerm) || ExpiresInRange(kExtension); },
                  .page_level = breaks_pages_ ? options.page_level : kNoBreak,
                  .company_header = breaks_pages_ ? CompanyHeader::kNever : CompanyHeader::kAlways,
                  .renumbering = Renumbering::kPerPageBreak};
    // The group levels lead the order, so that rows of one group come together; code or name sorts
    // only within a group.
    plan.order = OrderOf(plan.levels) + CodeOrNameOrder(Params());
    return plan;
  }

  // This looks for the item's digit anywhere in the text: "2" chooses the extension and not the
  // first term.
  bool IsChosen(const Term& term) const { return terms_.empty() || Pos(term.item, terms_) > 0; }

  bool ExpiresInRange(const Term& term) const {
    const TDataSet& row = DataSet();
    // A term of 0 days is tested with an empty date, so a date left in its end column does not
    // count.
    const TDateTime end = row[term.days_column].AsInteger() != 0 ? row[term.end_column].AsDateTime() : TDateTime();
    return IsChosen(term) && first_day_ <= end && end <= last_day_;
  }

  // The page header names the company of the page's rows, unless companies share pages.
  void CaptionPage() const {
    const TDataSet& row = DataSet();
    const std::string company = FormatFloat("#0000", row["CodigoEmpresa"]) + " - " + row["NomeEmpresa"].AsString();
    RepObjCaption("Etiqueta1", breaks_pages_ ? company : "Folha de Pagamento");
  }

  void PrintHeader(const Group& group) override {
    if (group.reopened) SetValues("pCodigoEmpresa", DataSet()["CodigoEmpresa"].AsString());
    CaptionPage();
    PrintGroupLine(group, "");
  }

  void PrintRow() override {
    const TDataSet& row = DataSet();
    // Both the first and the last day count: admitted on the 1st and issued on the 10th gives 9 +
    // 1 = 10.
    SetValues("pDiasTrabalhados", DaysBetween(issued_, row["DataAdm"].AsDateTime()) + 1);
    SetValues("pFunc", row["CodigoFuncContr"].AsString());
    SetValues("pNmFunc", row["NomeFunc"].AsString());
    SetValues("pAdm", row["DataAdm"].AsString());
    WriteTerm(kFirstTerm);
    WriteTerm(kExtension);
    CaptionPage();
    RepPrintSection(kEmployeeLine);
  }

  // The days print even for a term that was not chosen, but its end date does not: with pDatas
  // "2", a first term of 45 days shows 45 and no date.
  void WriteTerm(const Term& term) const {
    const TField days = DataSet()[term.days_column];
    const bool agreed = days.AsInteger() >= 1;
    SetValues(term.days_field, agreed ? days.AsString() : "");
    SetValues(term.end_field, agreed && IsChosen(term) ? DataSet()[term.end_column].AsString() : "");
  }

  void PrintTotal(const Group& group, const NoTotals&) override {
    PrintGroupLine(group, "Total de Funcionários: " + IntToStr(group.rows));
  }

  // Headers and totals share this section, so a header passes an empty count to clear the last
  // total from R1.
  void PrintGroupLine(const Group& group, std::string_view count) const {
    SetValues("R0", group.HeaderLine());
    SetValues("R1", count);
    RepPrintSection(kGroupLine);
  }

  bool ReportProgress(TkolReport&, int next_row, int row_count) override {
    // The walk gives the number of the next row, so one less is the number done.
    return RepShowProgress(next_row - 1, row_count);
  }

  std::string terms_;  // The checked items of pDatas; none stands for both.
  TDateTime first_day_;
  TDateTime last_day_;
  TDateTime issued_;
  bool breaks_pages_ = true;
};

}  // namespace

REGISTER_REPORT(TrptProbationExpiryListing)
