// For the demo's base year, the RAIS listing gives each worker the year's pay that their payslips add up to, and the
// link count counts the links that the listing lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using standalone::SectionRecord;
// A worker of a company: the company as headings name it, "0001-Alfa", and the CPF.
using Worker = std::pair<std::string, std::string>;

constexpr int kRaisEstablishment = 11;
constexpr int kRaisLink = 9;
constexpr int kPayslipCompany = 8;
constexpr int kPayslipEmployee = 9;
constexpr int kPayslipTotals = 11;
constexpr int kLinkCountTotal = 9;

// The remunerations of the twelve months, what a dismissal paid in lieu of notice and of vacations and what its
// supplement paid of an agreement's raise for the months before it, and the 13th salary's advance and final instalment
// after their month.
constexpr const char* kYearPay[] = {"pv11", "pv12", "pv13", "pv14", "pv22", "pv23", "pv24", "pv25",
                                    "pv33", "pv34", "pv35", "pv36", "pv10", "pv79", "pv50"};
constexpr const char* kThirteenth[] = {"pv31", "pv32"};

std::int64_t Cents(const std::string& amount) { return Round(StrToFloatDef(Trim(amount), 0) * 100); }

std::string Value(const SectionRecord& section, const char* name) { return tests::Shown(section, name).value_or(""); }

// The year's pay of each link that the listing prints.
std::map<Worker, std::int64_t> RaisPay(const tests::RecordedPrint& print, int& links) {
  std::map<Worker, std::int64_t> pay;
  std::string company;
  for (const SectionRecord& section : print.sections) {
    if (section.section == kRaisEstablishment) company = Value(section, "pNomeEmpresa");
    if (section.section != kRaisLink) continue;
    ++links;
    std::int64_t& cents = pay[{company, Value(section, "pv4")}];
    for (const char* name : kYearPay) cents += Cents(Value(section, name));
    for (const char* instalment : kThirteenth) {
      const std::string text = Value(section, instalment);
      cents += Cents(Copy(text, Pos(" - ", text) + 3));
    }
  }
  return pay;
}

// What the payslips of those periods pay each worker: every payslip's total of earnings, on its last sheet.
std::map<Worker, std::int64_t> PayslipPay(const tests::RecordedPrint& print) {
  std::map<Worker, std::int64_t> pay;
  Worker worker;
  for (const SectionRecord& section : print.sections) {
    if (section.section == kPayslipCompany) worker.first = Value(section, "R21");
    if (section.section == kPayslipEmployee) worker.second = Value(section, "CPFFunc");
    if (section.section == kPayslipTotals && Value(section, "RLiq") != " ") pay[worker] += Cents(Value(section, "R0"));
  }
  return pay;
}

TEST(Rais, ListsTheYearThatThePayslipsPay) {
  const standalone::Connection demo = tests::DemoDatabase();
  const int year = PegarValorCampo("RaisReg1", "max(AnoBase)", "").AsInteger();
  ASSERT_GT(year, 0);
  // The payrolls of the year: a period of one company prints those of the same month and kind of every company.
  const std::string periods =
      PegarValorCampo("PeriodoCalculo", "group_concat(CodigoPerCalculo, ';')",
                      "CodigoEmpresa = 1 and CodigoTipoCalc in (1, 5, 7, 20, 21) and strftime('%Y', Compet) = :pAno",
                      {IntToStr(year)})
          .AsString();
  const tests::RecordedPrint payslips = tests::RecordPrint(
      demo, "rptPayslip", {.values = {{"pEmpresaAtiva", "1"}, {"pCodigoPerCalculo", periods}, {"pConsidera", "2"}}});
  ASSERT_EQ(payslips.error, "");
  const std::map<Worker, std::int64_t> paid = PayslipPay(payslips);

  const tests::RecordedPrint listing =
      tests::RecordPrint(demo, "rptRaisListing", {.values = {{"pAnoBase", "31/12/" + IntToStr(year)}}});
  ASSERT_EQ(listing.error, "");
  int links = 0;
  const std::map<Worker, std::int64_t> declared = RaisPay(listing, links);
  ASSERT_GT(links, 10);
  for (const auto& [worker, cents] : declared) {
    SCOPED_TRACE(worker.first + " CPF " + worker.second);
    const auto found = paid.find(worker);
    ASSERT_NE(found, paid.end());
    EXPECT_GT(cents, 0);
    EXPECT_EQ(cents, found->second);
  }

  // The link count's companies add up to the listing's links.
  const tests::RecordedPrint count =
      tests::RecordPrint(demo, "rptRaisLinkCount", {.values = {{"pAnoBase", "31/12/" + IntToStr(year)}}});
  ASSERT_EQ(count.error, "");
  int counted = 0;
  for (const SectionRecord& section : count.sections) {
    if (section.section == kLinkCountTotal && Value(section, "R1") == "Empresa") {
      counted += StrToInt(Value(section, "RTotalVinculo"));
    }
  }
  EXPECT_EQ(counted, links);
}

}  // namespace
