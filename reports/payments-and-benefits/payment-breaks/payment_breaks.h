// The grouped walk of the payment listings: payments to self-employed workers and to other companies, and invoices to
// service takers. Rows are grouped by company, establishment, and then either organisational units or the other
// company of the payment; each group opens with a header line (section 10, "R1") and closes with a total line
// (section 9, "R0"). A listing derives from PaymentBreakListing and prints its rows and totals:
//
//   class TrptExample final : public TkolBaseDll, PaymentBreakListing<Totals> {
//     void ImprimirInterno() override {
//       const PaymentBreakOptions options = ReadPaymentBreakOptions(Params(), kWithOtherCompany);
//       WalkPayments(Report(), DataSet(), options, RowOrder{"CodigoTerc", "Compet", "Seq"});
//     }
//     void PrintRow() override;
//     void PrintTotal(const Group& group, const Totals& totals) override;  // SetValues("R0", group.TotalLine()) ...
//   };
//
// The first company has no header line, since the page header names it; a later one restarts the page numbers. The
// header lines of groups opened after a break stand one blank further in than those of the first row.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/reportlib/base_dll.h"
#include "reports/common/level_walk.h"

inline constexpr int kPaymentLine = 8;
inline constexpr int kPaymentTotal = 9;
inline constexpr int kPaymentHeader = 10;

// The values of pQuebra: those of levels.h, and 4 for company, establishment and other company.
inline constexpr int kBreakByOtherCompany = 4;

// Whether a listing offers the level of the other company.
enum class OtherCompanyLevel { kOffered, kNotOffered };

struct PaymentBreakOptions {
  BreakOptions breaks;
  bool by_other_company = false;  // The third level is the other company, not the units.
};

// pQuebra, pNivelOrg and pQuebraPagina. A pQuebra that the listing does not offer, or a negative pNivelOrg, keeps
// its default; the page-break level is never deeper than pQuebra.
PaymentBreakOptions ReadPaymentBreakOptions(const TkevPrismParam& params, OtherCompanyLevel offered);

// Company, establishment, and the units or the other company, as far down as the options go.
Levels PaymentLevels(const TDataSet& rows, const PaymentBreakOptions& options);

// Raises the dataset's error for the first of the columns that the rows lack, before anything prints.
void RequireColumns(const TDataSet& rows, std::initializer_list<std::string_view> columns);

// "Filial: 2 - Centro" with the group's indent, and one blank more for a group opened after a break.
std::string PaymentHeaderLine(const Group& group);

template <class Totals>
class PaymentBreakListing : protected LevelWalk<Totals> {
 protected:
  // Prints the rows in the order of the levels, then of `inner`. Answers false when the user cancelled.
  bool WalkPayments(TkolReport& report, TDataSet& rows, const PaymentBreakOptions& options, const RowOrder& inner) {
    report_ = &report;
    WalkPlan plan{.levels = PaymentLevels(rows, options)};
    plan.order = OrderOf(plan.levels) + inner;
    plan.page_level = options.breaks.page_level;
    plan.company_header = CompanyHeader::kAfterBreak;
    plan.renumbering = Renumbering::kPerCompany;
    return this->Walk(report, rows, plan);
  }

 private:
  void PrintHeader(const Group& group) override {
    report_->Params().SetValues("R1", PaymentHeaderLine(group));
    report_->RepPrintSection(kPaymentHeader);
  }

  TkolReport* report_ = nullptr;
};
