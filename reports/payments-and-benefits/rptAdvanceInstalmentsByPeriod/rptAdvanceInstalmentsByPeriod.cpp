/*
 * Works in two stages: ChooseRows reads the whole query and notes the record numbers to print,
 * then the grouped walk accepts only those and calls back for headers, lines and totals. The
 * competence and the parameters must be set before the choice, and the choice made before the
 * walk. DismissedEmployeesLine and OpenAfter serve both stages, so a line is judged by the same
 * tests when it is chosen and when it is printed. PrintRow adds its values to the groups still
 * open, and PrintTotal prints those sums.
 */
#include <array>
#include <optional>
#include <set>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/common/level_walk.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

constexpr int kVoucherLine = 8;
constexpr int kEmployeeHeader = 9;
constexpr int kGroupTotal = 10;
constexpr int kEmployeeTotal = 11;
constexpr int kGroupHeader = 12;
constexpr int kPageHeader = 1;

constexpr char kLineFormat[] = "##,###,###,##0.00";
constexpr char kEmployeeMask[] = "TR(14,2);AR;ED;FSM,JD;MP(999.999.999.99Z,ZZ)";
// A voucher of a dismissed employee whose open instalments go on after the termination.
constexpr int kGoesOnAfterTermination = 2;

// The values 2 to 6 of a line and their sums: the instalment, its number, the gross, the net and what is open.
enum Value { kInstalment, kNumber, kGross, kNet, kOpen, kValueCount };
using Sums = std::array<double, kValueCount>;

struct Totals {
  Sums sums{};
};

// Zero and negative values give an empty text, so a line whose values are taken as nothing shows
// blanks instead of 0.00.
std::string Positive(double value) { return value > 0 ? FormatFloat(kLineFormat, value) : std::string(); }

// The instalments of the employees' vouchers that fall due in a competence, with each employee's total and those of
// the company, establishment and units; on request what each voucher still has open.
class TrptAdvanceInstalmentsByPeriod final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    const THook hook = Report().OnAfterSection.Hook([this](int section) { DoAfterSection(section); });
    open_mode_ = Params().GetValues("pImprimeValAberto") == "1";
    dismissed_ = Params().GetValues("pFuncDem");
    by_name_ = StrToIntDef(Params().GetValues("poStep_1"), 0) == 2;
    // The heading of the open amounts shows only when they do, from the first page on.
    LabelByName("Etiqueta10").SetEnabled(open_mode_);
    if (DataSet().IsEmpty()) return;
    competence_ = StartOfTheMonth(StrToDate(Params().GetValues("pCompet")));
    // With no row chosen the walk never starts, so no header or total prints either.
    if (!ChooseRows()) return;

    const BreakOptions options = ReadBreakOptions(Params());
    WalkPlan plan{.levels = OrganisationLevels(DataSet(), options)};
    plan.levels.push_back(EmployeeLevel());
    plan.order = OrderOf(plan.levels) + RowOrder{"Compet", "DataVale", "Seq"};
    // The last four keys are CodigoFuncContr, Compet, DataVale and Seq. The name goes in before
    // them, so employees of the same name are still kept apart by contract; a key added to or
    // taken from those four changes the 4.
    if (by_name_) plan.order.insert(plan.order.end() - 4, ByName("NomeFunc"));
    plan.accepts = [this] { return chosen_.contains(DataSet().RecNo()); };
    plan.page_level = options.page_level;
    plan.company_header = CompanyHeader::kNever;
    plan.renumbering = Renumbering::kPerPageBreak;
    Walk(Report(), DataSet(), plan);
  }

  void DoAfterSection(int section) {
    if (section == kPageHeader && open_mode_) LabelByName("Etiqueta10").SetEnabled(true);
  }

 private:
  // The lines of the competence; in open mode also the first line of a voucher of another competence, with its
  // instalment, number and gross taken as nothing. A dismissed employee's lines go as pFuncDem says, and those after
  // a termination that stops the voucher are passed over.
  bool ChooseRows() {
    TDataSet& rows = DataSet();
    std::string previous_voucher;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      const int row = rows.RecNo();
      const std::string voucher = rows["CodigoEmpresa"].AsString() + ";" + rows["CodigoFuncContr"].AsString() + ";" +
                                  rows["DataVale"].AsString() + ";" + rows["Seq"].AsString();
      // Compares with the row just before, so it relies on a voucher's rows standing together. For
      // competence March in open mode, a voucher with lines for February, March and April gives
      // February, zeroed, and March.
      const bool first_of_voucher = voucher != previous_voucher;
      if (open_mode_) previous_voucher = voucher;
      if (dismissed_ == "0" && DismissedBy(rows)) continue;
      // competence_ is the first day of its month, so only a Compet stored as that same day
      // matches.
      if (rows["Compet"].AsDateTime() == competence_) {
        chosen_.insert(row);
      } else if (open_mode_ && first_of_voucher) {
        chosen_.insert(row);
        zeroed_.insert(row);
      }
    }
    // A second pass, since this test may load another query for a row. erase returns the following
    // element, which keeps the iterator valid while numbers are dropped.
    for (auto it = chosen_.begin(); it != chosen_.end();) {
      rows.SetRecNo(*it);
      it = open_mode_ && SkippedAfterTermination(rows) ? chosen_.erase(it) : std::next(it);
    }
    return !chosen_.empty();
  }

  // Dismissed on or before the competence.
  bool DismissedBy(const TDataSet& row) const {
    // Both sides are first days of a month, so a dismissal on 20 May already counts for the May
    // competence.
    return !row["DataDem"].IsNull() && StartOfTheMonth(row["DataDem"].AsDateTime()) <= competence_;
  }

  bool DismissedEmployeesLine(const TDataSet& row) const {
    // Beyond the month test, this asks for pFuncDem "1" and for a voucher marked to go on; a date
    // of zero counts as no dismissal here.
    return dismissed_ == "1" && !row["DataDem"].IsNull() && row["DataDem"].AsDateTime() > TDateTime(0) &&
           StartOfTheMonth(row["DataDem"].AsDateTime()) <= competence_ &&
           row["DescontaRescisao"].AsInteger() == kGoesOnAfterTermination;
  }

  // What the voucher has open after the line's competence; none when nothing is.
  std::optional<double> OpenAfter(const TDataSet& row) {
    const VariantArray key{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                           row["DataVale"].AsDateTime(), row["Seq"].AsInteger(), row["Compet"].AsDateTime()};
    // Each call reloads open_, so the amount is copied out at once. No row and a row with zero are
    // different answers, and PrintRow treats them differently.
    CarregarSQL(open_, "ValeParcela03", key);
    if (open_.IsEmpty()) return std::nullopt;
    return open_["ValorAberto"].AsFloat();
  }

  bool SkippedAfterTermination(TDataSet& row) {
    // The competence is a first of the month and the dismissal a full date: someone dismissed on
    // 15 March keeps the March line and can lose the April one. The query comes last, so it runs
    // only for lines that pass the other tests.
    return DismissedEmployeesLine(row) && competence_ > row["DataDem"].AsDateTime() && OpenAfter(row).has_value();
  }

  // Added after the organisation's levels, which is why PrintHeader and PrintTotal can take the
  // innermost group for the employee. The key includes the company, so equal contract numbers in
  // two companies stay two employees.
  Level EmployeeLevel() {
    const TDataSet& rows = DataSet();
    return {.caption = "",
            .total_caption = "",
            .key = [company = rows["CodigoEmpresa"],
                    contract = rows["CodigoFuncContr"]] { return company.AsString() + ";" + contract.AsString(); },
            .description = [] { return std::string(); },
            .order = {"CodigoFuncContr"}};
  }

  void PrintHeader(const Group& group) override {
    if (group.innermost) {
      SetValues("pCodigoFuncImp", Column("CodigoFuncContr").AsString());
      SetValues("pNomeFuncImp", Column("NomeFunc").AsString());
      RepPrintSection(kEmployeeHeader);
      return;
    }
    SetValues("R0", PaymentHeaderLine(group));
    RepPrintSection(kGroupHeader);
  }

  void PrintRow() override {
    const TDataSet& row = DataSet();
    const bool zeroed = zeroed_.contains(row.RecNo());
    const double instalment = zeroed ? 0 : row["ValorParcela"].AsFloat();
    const double number = zeroed ? 0 : row["NumeroParcela"].AsFloat();
    const double gross = zeroed ? 0 : row["ValorBruto"].AsFloat();
    // Kept even for a zeroed line, because outside the competence it is printed as the open
    // amount.
    const double net = row["ValorLiquido"].AsFloat();
    const bool dismissed = DismissedEmployeesLine(row);
    const bool in_competence = row["Compet"].AsDateTime() == competence_;
    Sums values{};

    // Cleared first, since several of the cases below never write it.
    SetValues("pAberto", "");
    if (open_mode_) {
      if (const std::optional<double> open = OpenAfter(row)) {
        if (dismissed) {
          // A dismissed employee's instalment takes in the rest of the voucher: with 300 open and
          // an instalment of 100 the line shows 400. For another employee in the competence, 100
          // stays the instalment and 300 goes to pAberto.
          const double due = *open + instalment;
          SetValues("pValParcela", *open > 0 || instalment > 0 ? FormatFloat(kLineFormat, due) : "");
          values[kInstalment] = due;
        } else if (in_competence) {
          SetValues("pAberto", nFormatStr(kEmployeeMask, *open));
          values[kOpen] = *open;
        }
      } else if (dismissed) {
        SetValues("pValParcela", "");
      }
    }
    // In open mode the block above has already settled a dismissed employee's instalment, and
    // writing it here would undo that.
    if (!(open_mode_ && dismissed)) {
      SetValues("pValParcela", Positive(instalment));
      values[kInstalment] = instalment;
    }
    // This line stands for a voucher with its first instalment in another competence, so its net
    // moves to the open column: 250 appears in pAberto, pValLiq stays blank, and only the open sum
    // grows.
    if (open_mode_ && !dismissed && !in_competence) {
      SetValues("pValLiq", "");
      SetValues("pAberto", FormatFloat(kLineFormat, net));
      values[kOpen] = net;
    } else {
      values[kNet] = net;
      SetValues("pValLiq", FormatFloat(kLineFormat, net));
    }
    SetValues("pCodigoVale", row["CodigoTipoVale"].AsString());
    SetValues("pDataVale", row["DataVale"].AsString());
    SetValues("pDescrTipoVale", row["DescrTipoVale"].AsString());
    SetValues("pValBruto", Positive(gross));
    SetValues("pNumeroParc", number > 0 ? IntToStr(static_cast<int>(number)) : "");
    SetValues("pDescontoIr", row["DescontoIR"].AsString());
    SetValues("pSeq", row["Seq"].AsString());
    values[kNumber] = number;
    values[kGross] = gross;
    RepPrintSection(kVoucherLine);
    // Adds the line to each group now open, from the employee outwards, so no total has to be
    // built from another.
    for (Totals& totals : OpenTotals()) {
      for (int i = 0; i < kValueCount; ++i) totals.sums[i] += values[i];
    }
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    const bool employee = group.innermost;
    for (int i = 0; i < kValueCount; ++i) {
      const double sum = totals.sums[i];
      // The order of Value fixes the fields: kInstalment goes to R2, kNumber to R3, and so on to
      // kOpen in R6. A zero sum is written as an empty text, which also replaces the previous
      // group's figure.
      SetValues("R" + IntToStr(i + 2), sum == 0   ? std::string()
                                       : employee ? nFormatStr(kEmployeeMask, sum)
                                                  : FormatFloat(kLineFormat, sum));
    }
    if (employee) {
      RepPrintSection(kEmployeeTotal);
      return;
    }
    SetValues("R0", group.TotalLine());
    RepPrintSection(kGroupTotal);
  }

  bool open_mode_ = false;
  bool by_name_ = false;
  // "0" leaves dismissed employees out, "1" gives their continuing vouchers the special treatment,
  // and any other text prints them like the rest.
  std::string dismissed_;
  TDateTime competence_;
  std::set<int> chosen_;
  // May still hold numbers that the second pass dropped from chosen_; they have no effect, since
  // the walk does not accept those rows.
  std::set<int> zeroed_;
  TDataSet open_;
};

}  // namespace

REGISTER_REPORT(TrptAdvanceInstalmentsByPeriod)
