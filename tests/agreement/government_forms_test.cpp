// For the demo's latest month, the government returns agree with the listings of the same payroll: the CAGED movements
// admit and dismiss, in each company, the contracts that the listing of hires and leavers shows, and the SEFIP file
// deposits for each company the FGTS of its calculation listing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using standalone::SectionRecord;
using Values = std::vector<std::pair<std::string, std::string>>;

constexpr int kHireLine = 8;       // rptHiresAndLeavers
constexpr int kMovementLine = 11;  // rptCagedSummary, models 2 and 3
constexpr int kListingFgts = 25;   // rptPayrollCalculationListing's FGTS of the monthly return
const std::set<std::string> kAdmissions = {"10", "20", "25", "35"};
const std::set<std::string> kDismissals = {"31", "32", "40", "43", "45", "50", "60", "90"};

std::string Shown(const SectionRecord& section, const char* name) { return tests::Shown(section, name).value_or(""); }

std::set<std::string> ListedContracts(const standalone::Connection& demo, const std::string& company, int kind) {
  const tests::RecordedPrint print = tests::RecordPrint(
      demo, "rptHiresAndLeavers", {.values = {{"pCodigoEmpresa", company}, {"pTipoRel", IntToStr(kind)}}});
  EXPECT_EQ(print.error, "");
  std::set<std::string> contracts;
  for (const SectionRecord& section : print.sections) {
    if (section.section == kHireLine) contracts.insert(Shown(section, "CodigoFuncContr"));
  }
  return contracts;
}

TEST(GovernmentForms, CagedMovesTheContractsThatHiresAndLeaversList) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL("select CodigoEmpresa from Empresa order by CodigoEmpresa");
  int movements = 0;
  for (auto& row : companies.Rows()) {
    const std::string company = row["CodigoEmpresa"].AsString();
    SCOPED_TRACE("company " + company);
    const tests::RecordedPrint caged =
        tests::RecordPrint(demo, "rptCagedSummary",
                           {.values = {{"pEmpresas", company}, {"pModeloCaged", "2"}, {"pSeguroDesemprego", "2"}}});
    ASSERT_EQ(caged.error, "");
    std::set<std::string> admitted, dismissed;
    for (const SectionRecord& section : caged.sections) {
      if (section.section != kMovementLine) continue;
      const std::string employee = Shown(section, "C0");
      const std::string contract = employee.substr(0, employee.find(' '));
      if (kAdmissions.contains(Shown(section, "C10"))) admitted.insert(contract);
      if (kDismissals.contains(Shown(section, "C10"))) dismissed.insert(contract);
      ++movements;
    }
    EXPECT_EQ(admitted, ListedContracts(demo, company, 0));
    EXPECT_EQ(dismissed, ListedContracts(demo, company, 1));
  }
  EXPECT_GT(movements, 3) << "the demo's latest month moves nobody";
}

// The FGTS deposits of the month's pay in the file, by the company whose establishments declare them.
std::map<std::string, std::int64_t> FileDeposits(const std::filesystem::path& file) {
  std::map<std::string, std::int64_t> cents;
  std::ifstream lines(file);
  std::string line, registration;
  TDataSet establishments = ExecutarSQL("select CodigoEmpresa, InscrFederal from Estab");
  std::map<std::string, std::string> company_of;
  for (auto& row : establishments.Rows()) {
    std::string digits;
    for (char character : row["InscrFederal"].AsString()) {
      if (character >= '0' && character <= '9') digits += character;
    }
    company_of[std::string(14 - digits.size(), '0') + digits] = row["CodigoEmpresa"].AsString();
  }
  while (std::getline(lines, line)) {
    if (line.starts_with("10")) registration = line.substr(3, 14);
    if (line.starts_with("30")) cents[company_of.at(registration)] += StrToInt64(line.substr(191, 15));
  }
  return cents;
}

TEST(GovernmentForms, SefipDepositsTheFgtsOfEachCompanysListing) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sefip-agreement-" + IntToStr(getpid()));
  std::filesystem::create_directories(folder);
  const tests::RecordedPrint sefip = tests::RecordPrint(demo, "rptSefipFile", {.files_folder = folder});
  ASSERT_EQ(sefip.error, "");
  const std::map<std::string, std::int64_t> deposits = FileDeposits(folder / "SEFIP.RE");
  std::filesystem::remove_all(folder);

  TDataSet companies = ExecutarSQL("select CodigoEmpresa from Empresa order by CodigoEmpresa");
  ASSERT_GT(companies.RecordCount(), 1);
  for (auto& row : companies.Rows()) {
    const std::string company = row["CodigoEmpresa"].AsString();
    SCOPED_TRACE("company " + company);
    const tests::RecordedPrint listing = tests::RecordPrint(
        demo, "rptPayrollCalculationListing", {.values = {{"pCodigoEmpresa", company}, {"pTipoRel", "2"}}});
    ASSERT_EQ(listing.error, "");
    std::int64_t listed = 0;
    for (const SectionRecord& section : listing.sections) {
      if (section.section == kListingFgts) listed += Round(StrToFloatDef(Shown(section, "pyx(162)"), 0) * 100);
    }
    EXPECT_GT(listed, 0);
    EXPECT_EQ(deposits.contains(company) ? deposits.at(company) : 0, listed);
  }
}

// Every deposit of the file, of the month's pay and of the 13th salary, by establishment registration.
std::map<std::string, std::int64_t> FileDepositsByEstablishment(const std::filesystem::path& file) {
  std::map<std::string, std::int64_t> cents;
  std::ifstream lines(file);
  std::string line, registration;
  while (std::getline(lines, line)) {
    if (line.starts_with("10")) registration = line.substr(3, 14);
    if (line.starts_with("30"))
      cents[registration] += StrToInt64(line.substr(191, 15)) + StrToInt64(line.substr(206, 15));
  }
  return cents;
}

// For the latest month and for the month of a complementary payroll: the file declares every deposit of an
// establishment's debit, those that a termination's guide collects among them.
TEST(GovernmentForms, SefipDeclaresTheDepositsOfEachEstablishmentsFgtsDebit) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet months = ExecutarSQL(
      "select max(Compet) as Compet from PeriodoCalculo where CodigoTipoCalc = 1 union "
      "select Compet from PeriodoCalculo where CodigoTipoCalc = 7");
  ASSERT_EQ(months.RecordCount(), 2);
  for (auto& month : months.Rows()) {
    const TDateTime competence = month["Compet"].AsDateTime();
    SCOPED_TRACE(DateToStr(competence));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sefip-guides-" + IntToStr(getpid()));
    std::filesystem::create_directories(folder);
    const tests::RecordedPrint sefip = tests::RecordPrint(
        demo, "rptSefipFile", {.values = {{"pCompet", DateToStr(competence)}}, .files_folder = folder});
    ASSERT_EQ(sefip.error, "");
    const std::map<std::string, std::int64_t> deposits = FileDepositsByEstablishment(folder / "SEFIP.RE");
    std::filesystem::remove_all(folder);

    std::map<std::string, std::int64_t> guides;
    TDataSet debits = ExecutarSQL(
        "select E.InscrFederal, total(F.ValorDevido) as ValorDebito from DebitoFGTS D "
        "join DebitoFGTSFunc F on F.CodigoEmpresa = D.CodigoEmpresa and F.ChaveDebitoFGTS = D.ChaveDebitoFGTS "
        "join Estab E on E.CodigoEmpresa = D.CodigoEmpresa and E.CodigoEstab = D.CodigoEstab "
        "where D.DataLctoCtr = :pCompet group by D.ChaveDebitoFGTS, E.InscrFederal",
        TParams{{"pCompet", competence}});
    for (auto& row : debits.Rows()) {
      std::string digits;
      for (char character : row["InscrFederal"].AsString()) {
        if (character >= '0' && character <= '9') digits += character;
      }
      guides[std::string(14 - digits.size(), '0') + digits] += Round(row["ValorDebito"].AsFloat() * 100);
    }
    EXPECT_GT(guides.size(), 1u);
    EXPECT_EQ(deposits, guides);
  }
}

// The guides due in the three months after the latest payroll's competence, by company: each due day with the amount
// of one guide, in cents.
using Guides = std::multiset<std::pair<std::string, std::int64_t>>;

// The guides' receipt delivers every FGTS guide and every payroll income-tax DARF of those months, once and at its
// amount: December's FGTS debit of the 13th salary alone among them, and a DARF for each code that the payroll withheld
// under.
TEST(GovernmentForms, TheGuidesReceiptDeliversEachFgtsGuideAndPayrollDarfDue) {
  const standalone::Connection demo = tests::DemoDatabase();
  constexpr int kItemLine = 13;
  const TDateTime latest =
      ExecutarSQL("select max(Compet) as Compet from PeriodoCalculo where CodigoTipoCalc = 1").Fields(0).AsDateTime();
  const TDateTime first_due = IncMonth(latest, 1);
  const TDateTime last_due = IncMonth(latest, 4) - 1;
  TDataSet companies = ExecutarSQL("select CodigoEmpresa from Empresa order by CodigoEmpresa");
  int thirteenth_only = 0;
  for (auto& row : companies.Rows()) {
    const std::string company = row["CodigoEmpresa"].AsString();
    SCOPED_TRACE("company " + company);
    const tests::RecordedPrint receipt = tests::RecordPrint(demo, "rptTaxGuideReceipt",
                                                            {.values = {{"pTipo", "8;9"},
                                                                        {"pCodigoEmpresa", company},
                                                                        {"pDataInicial", DateToStr(first_due)},
                                                                        {"pDataFinal", DateToStr(last_due)},
                                                                        {"pItens", "0"}}});
    ASSERT_EQ(receipt.error, "");
    Guides printed;
    for (const SectionRecord& section : receipt.sections) {
      if (section.section != kItemLine) continue;
      printed.insert({Shown(section, "pVcto"), Round(StrToFloatDef(Shown(section, "pVal"), 0) * 100)});
      if (Shown(section, "pDesc").starts_with("FGTS 13º Salário")) ++thirteenth_only;
    }

    Guides stored;
    TDataSet debits = ExecutarSQL(
        "select DataVencimento, ValorDebito from DebitoFGTS where CodigoEmpresa = :pEmpresa and FormaDebito <> 1 "
        "and ValorDebito > 0 and DataVencimento between :pDe and :pAte "
        "union all select D.DataVencimento, D.ValorDebito from DebitoFederal D "
        "join Imposto I on I.CodigoImposto = D.CodigoImposto and I.VariacaoImposto = D.VariacaoImposto "
        "where D.CodigoEmpresa = :pEmpresa and I.CodigoGrupoImposto = '1.02' and D.ChaveOrigem like 'PYX-%' "
        "and D.ValorDebito > 0 and D.DataVencimento between :pDe and :pAte",
        TParams{{"pEmpresa", row["CodigoEmpresa"].AsInteger()}, {"pDe", first_due}, {"pAte", last_due}});
    for (auto& debit : debits.Rows()) {
      stored.insert({DateToStr(debit["DataVencimento"].AsDateTime()), Round(debit["ValorDebito"].AsFloat() * 100)});
    }
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(printed, stored);
  }
  EXPECT_GT(thirteenth_only, 0) << "no FGTS debit of the 13th salary alone is due in those months";
}

}  // namespace
