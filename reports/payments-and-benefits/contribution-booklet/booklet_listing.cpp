/*
 * Walks the sorted rows once, adding each month's amounts to two running sets of sums, one for the
 * person and one for the company. A group's end shows only once the next row is current, so the
 * keys and the name are saved before the cursor moves. Both totals go through the same fields and
 * the same section.
 */
#include "reports/payments-and-benefits/contribution-booklet/booklet_listing.h"

#include "host/payrollbaselib/masks.h"
#include "host/rtl/text.h"

namespace {

constexpr int kMonthLine = 8;
constexpr int kTotalLine = 9;
constexpr int kAfterCompanyTotal = 10;

// The position ties a column to its total: the sum of the column at index i is written to
// sum_fields[i], so the two lists must keep the same order.
constexpr std::array<const char*, 5> kAmountColumns{"ValorRemuneracao", "ValorSalContrib", "ValorContrib",
                                                    "ValorDeducao", "ValorDebito"};
constexpr std::string_view kAmountMask = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

using Sums = std::array<double, kAmountColumns.size()>;

class BookletWalk {
 public:
  BookletWalk(const TkolBaseDll& report, const BookletListing& listing)
      : report_(report), listing_(listing), rows_(report.DataSet()) {}

  void Run() {
    const int count = rows_.RecordCount();
    int done = 0;
    rows_.First();
    while (!rows_.IsEmpty() && !rows_.Eof()) {
      for (std::size_t amount = 0; amount < kAmountColumns.size(); ++amount) {
        const double value = rows_[kAmountColumns[amount]].AsFloat();
        person_[amount] += value;
        company_[amount] += value;
      }
      report_.RepPrintSection(kMonthLine);
      // Taken before Next, because the totals below belong to the row just printed while the
      // cursor already stands on the following one.
      const VariantArray person = Keys(listing_.person_keys);
      const Variant company = listing_.company_key.empty() ? Variant() : CompanyKey();
      const std::string name = rows_[listing_.name_column].AsString();
      rows_.Next();

      const bool ended = rows_.Eof();
      // The person's total must print before the company's, which overwrites the same fields. A
      // change of company closes the person too only if it also changes person_keys.
      if (ended || Keys(listing_.person_keys) != person) PrintPersonTotal(name);
      if (!listing_.company_key.empty() && (ended || CompanyKey() != company)) PrintCompanyTotal();
      const bool cancelled = report_.RepShowProgress(++done, count);
      // Checked after the totals, so a group that has just ended is still closed; one stopped
      // halfway gets no total.
      if (cancelled && listing_.cancellable) return;
    }
  }

 private:
  // The key values of the current row; at the end of the rows, none.
  VariantArray Keys(const std::vector<std::string>& columns) const {
    // Stays empty past the last row, where there is no current record to read.
    VariantArray keys;
    if (rows_.Eof()) return keys;
    for (const std::string& column : columns) keys.push_back(rows_[column].Value());
    return keys;
  }
  Variant CompanyKey() const { return rows_.Eof() ? Variant() : rows_[listing_.company_key].Value(); }

  void WriteSums(Sums& sums) const {
    for (std::size_t amount = 0; amount < sums.size(); ++amount) {
      report_.RepParam(listing_.sum_fields[amount], nFormatStr(kAmountMask, sums[amount]));
      // Zeroed as soon as it is written, so the next person or company starts from nothing.
      sums[amount] = 0;
    }
  }

  void PrintPersonTotal(const std::string& name) {
    WriteSums(person_);
    report_.RepParam(listing_.caption_field, listing_.caption_prefix + Copy(name, 1, listing_.name_characters));
    report_.RepPrintSection(kTotalLine);
  }

  void PrintCompanyTotal() {
    WriteSums(company_);
    report_.RepParam(listing_.caption_field, std::string("Total da Empresa:"));
    report_.RepPrintSection(kTotalLine);
    report_.RepPrintSection(kAfterCompanyTotal);
    if (listing_.page_per_company) report_.RepEndOfPage(true);
  }

  const TkolBaseDll& report_;
  const BookletListing& listing_;
  TDataSet& rows_;
  Sums person_{};
  Sums company_{};
};

}  // namespace

void PrintBookletListing(const TkolBaseDll& report, const BookletListing& listing) {
  BookletWalk(report, listing).Run();
}
