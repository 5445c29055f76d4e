// For the demo's latest month, the allocation keys share out each contract's events, whole also where its shares among
// cost centres do not add up to 100, and the reports by allocation agree with each other and with the calculation
// listing, whose company totals are those of the stored events (company_totals_test.cpp). The demo has one contract
// whose shares fall short, for the allocation differences to list: a line corrected after the allocation.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollpacklib/period_events.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using Contract = std::pair<int, int>;  // company, contract

// The contracts whose shares among cost centres do not add up to 100 in the period.
constexpr char kUnevenContracts[] = R"(
  select P.CodigoEmpresa, S.CodigoFuncContr
  from PeriodoCalculo P
  join FuncCentroCusto S on S.CodigoEmpresa = P.CodigoEmpresa and S.DataInicial <= P.DataFinalFolha
    and (S.DataFinal is null or S.DataFinal >= P.DataInicialFolha)
  where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoPerCalculo = :pCodigoPerCalculo
  group by 1, 2
  having abs(total(S.PercRateio) - 100) > 0.001)";

std::set<Contract> UnevenContracts(TDataSet& period) {
  std::set<Contract> uneven;
  TDataSet rows = ExecutarSQL(kUnevenContracts, {{"pCodigoEmpresa", period["CodigoEmpresa"].AsInteger()},
                                                 {"pCodigoPerCalculo", period["CodigoPerCalculo"].AsInteger()}});
  for (auto& row : rows.Rows()) uneven.insert({row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()});
  return uneven;
}

// Of each allocated contract, the events whose shares, in cents, do not add up to their whole.
std::set<Contract> ContractsWhoseSharesFallShort(TDataSet& period) {
  const auto module = CriarDM<TnPyxDPCalculoEventoRateio>("TnPyxDPCalculoEventoRateio");
  module->Params().SetValues("pCodigoEmpresa", period["CodigoEmpresa"].AsString());
  module->Params().SetValues("pCodigoPerCalculo", period["CodigoPerCalculo"].AsString());
  module->Params().SetValues("pCodigoEmpresaFiltro", period["CodigoEmpresa"].AsString());
  module->Params().SetValues("pUtilizaRateio", "1");
  module->Executar();
  std::map<std::pair<Contract, int>, std::pair<std::int64_t, std::int64_t>> events;  // whole and sum of shares
  bool allocated = false;
  for (auto& line : module->FindComponent(TnPyxDPCalculoEventoRateio::kLines)->Rows()) {
    const bool keyed =
        !line["CodigoOutEmp"].IsNull() || !line["CodigoCentroCusto"].IsNull() || !line["CodigoProfTipoAula"].IsNull();
    allocated = allocated || keyed;
    auto& [whole, shares] = events[{{line["CodigoEmpresa"].AsInteger(), line["CodigoFuncContr"].AsInteger()},
                                    line["CodigoEvento"].AsInteger()}];
    whole = Round(line["ValorEvento"].AsFloat() * 100);
    shares += Round(line["ValorEventoRateio"].AsFloat() * 100);
  }
  EXPECT_TRUE(allocated) << "company " << period["CodigoEmpresa"].AsString();
  std::set<Contract> short_of_whole;
  for (const auto& [event, amounts] : events) {
    if (amounts.first != amounts.second) short_of_whole.insert(event.first);
  }
  return short_of_whole;
}

// The companies that allocate their payroll.
constexpr char kAllocatingPeriods[] = R"(
  select P.CodigoEmpresa, P.CodigoPerCalculo from PeriodoCalculo P
  join CfgEmpresaPyx C on C.CodigoEmpresa = P.CodigoEmpresa and (C.UtilRateio = 1 or C.UtilCalcProf = 1)
  where P.CodigoTipoCalc = 1 and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
  order by P.CodigoEmpresa)";

// Shares among cost centres that do not add up to 100 allocate the whole in proportion, the last taking the rounding.
TEST(CostAllocation, SharesAddUpToEachContractsEventsAlsoWhereTheyAreUneven) {
  const standalone::Connection demo = tests::DemoDatabase();
  std::set<Contract> uneven;
  std::set<Contract> short_of_whole;
  TDataSet periods = ExecutarSQL(kAllocatingPeriods);
  ASSERT_GT(periods.RecordCount(), 1);
  for (auto& period : periods.Rows()) {
    uneven.merge(UnevenContracts(period));
    short_of_whole.merge(ContractsWhoseSharesFallShort(period));
  }
  ASSERT_FALSE(uneven.empty());
  EXPECT_EQ(short_of_whole.size(), 1U);  // the line corrected after the allocation
  for (const Contract& contract : uneven) EXPECT_FALSE(short_of_whole.contains(contract)) << contract.second;
}

// Each company's earnings, deductions and net pay in the latest monthly payroll, less what the shares of its contracts
// leave unallocated, in cents.
struct CompanyFigures {
  std::int64_t earnings = 0;
  std::int64_t deductions = 0;
};
std::map<int, CompanyFigures> AllocatedCompanyFigures() {
  TDataSet rows = ExecutarSQL(R"(
    with Latest as (
      select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo
      where CodigoTipoCalc = 1 and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)),
    Allocated as (
      select CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr from CalculoRateio
      where (CodigoEmpresa, CodigoPerCalculo) in (select * from Latest) group by 1, 2, 3),
    Line as (
      select C.CodigoEmpresa, C.CodigoEvento, C.ValorEvento from CalculoEvento C
      where (C.CodigoEmpresa, C.CodigoPerCalculo) in (select * from Latest)
        and (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr) not in (select * from Allocated)
      union all
      select R.CodigoEmpresa, R.CodigoEvento, R.ValorEvento from CalculoRateio R
      where (R.CodigoEmpresa, R.CodigoPerCalculo) in (select * from Latest))
    select CodigoEmpresa, total(ValorEvento * (CodigoEvento in (5021, 5022))) as Earnings,
      total(ValorEvento * (CodigoEvento = 5023)) as Deductions
    from Line group by 1)");
  std::map<int, CompanyFigures> figures;
  for (auto& row : rows.Rows()) {
    figures[row["CodigoEmpresa"].AsInteger()] = {Round(row["Earnings"].AsFloat() * 100),
                                                 Round(row["Deductions"].AsFloat() * 100)};
  }
  return figures;
}

// Of each company's allocated contracts in the latest monthly payroll, the earnings and deductions that their shares
// leave unallocated, in cents: nothing but where a line was corrected after the allocation.
std::map<int, CompanyFigures> UnallocatedCompanyFigures() {
  TDataSet rows = ExecutarSQL(R"(
    with Latest as (
      select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo
      where CodigoTipoCalc = 1 and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)),
    Allocated as (
      select CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr from CalculoRateio
      where (CodigoEmpresa, CodigoPerCalculo) in (select * from Latest) group by 1, 2, 3),
    Line as (
      select C.CodigoEmpresa, C.CodigoEvento, C.ValorEvento from CalculoEvento C
      where (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr) in (select * from Allocated)
      union all
      select R.CodigoEmpresa, R.CodigoEvento, -R.ValorEvento from CalculoRateio R
      where (R.CodigoEmpresa, R.CodigoPerCalculo) in (select * from Latest))
    select CodigoEmpresa, total(ValorEvento * (CodigoEvento in (5021, 5022))) as Earnings,
      total(ValorEvento * (CodigoEvento = 5023)) as Deductions
    from Line group by 1)");
  std::map<int, CompanyFigures> figures;
  for (auto& row : rows.Rows()) {
    figures[row["CodigoEmpresa"].AsInteger()] = {Round(row["Earnings"].AsFloat() * 100),
                                                 Round(row["Deductions"].AsFloat() * 100)};
  }
  return figures;
}

std::int64_t Cents(const standalone::SectionRecord& section, const char* field) {
  return Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
}

// Where a listing by allocation key shows a company's totals.
struct CompanyTotalsOf {
  const char* report;
  int section;
  const char* heading;  // The section before it names the company's total so; null when the section is only that.
  std::vector<const char*> earnings;
  const char* deductions;
  const char* net;
};
const CompanyTotalsOf kAllocatedListings[] = {
    {"rptAllocatedPayrollCalc", 15, "Total da Empresa", {"R0", "R1"}, "R2", "R3"},
    {"rptAllocatedPayrollCalcRevised", 11, nullptr, {"R19", "R20"}, "R21", "R22"},
};

// The calculation listing's company totals (earnings, deductions), summed over its company total sections.
CompanyFigures CalculationListingFigures(const standalone::Connection& demo, int company) {
  const tests::RecordedPrint print =
      tests::RecordPrint(demo, "rptPayrollCalculationListing",
                         {.values = {{"pCodigoEmpresa", std::to_string(company)}, {"pTipoRel", "1"}}});
  EXPECT_EQ(print.error, "");
  CompanyFigures figures;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section != 14) continue;
    figures.earnings += Cents(section, "pyx(100)") + Cents(section, "pyx(101)");
    figures.deductions += Cents(section, "pyx(102)");
  }
  return figures;
}

TEST(CostAllocation, TheAllocatedCalculationsTotalEachCompanyAsItsSharesAddUp) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::map<int, CompanyFigures> expected = AllocatedCompanyFigures();
  ASSERT_GT(expected.size(), 2U);
  // The calculation listing's totals, less what the shares leave out, are those of the allocated listings; a company
  // whose shares all add up has the same totals in both.
  std::map<int, CompanyFigures> unallocated = UnallocatedCompanyFigures();
  bool some_left_out = false;
  for (const auto& [company, figures] : expected) {
    SCOPED_TRACE("rptPayrollCalculationListing, company " + std::to_string(company));
    const CompanyFigures listing = CalculationListingFigures(demo, company);
    const CompanyFigures& left_out = unallocated[company];
    some_left_out = some_left_out || left_out.earnings != 0 || left_out.deductions != 0;
    EXPECT_EQ(listing.earnings - left_out.earnings, figures.earnings);
    EXPECT_EQ(listing.deductions - left_out.deductions, figures.deductions);
  }
  EXPECT_TRUE(some_left_out);
  for (const CompanyTotalsOf& listing : kAllocatedListings) {
    for (const auto& [company, figures] : expected) {
      SCOPED_TRACE(listing.report + (", company " + std::to_string(company)));
      const tests::RecordedPrint print =
          tests::RecordPrint(demo, listing.report, {.values = {{"pCodigoEmpresa", std::to_string(company)}}});
      EXPECT_EQ(print.error, "");
      bool company_total = listing.heading == nullptr;
      int totals = 0;
      for (const standalone::SectionRecord& section : print.sections) {
        if (listing.heading && section.section == 14) {
          company_total = tests::Shown(section, "R0").value_or("").starts_with(listing.heading);
        }
        if (section.section != listing.section || !company_total) continue;
        ++totals;
        std::int64_t earnings = 0;
        for (const char* field : listing.earnings) earnings += Cents(section, field);
        EXPECT_EQ(earnings, figures.earnings);
        EXPECT_EQ(Cents(section, listing.deductions), figures.deductions);
        EXPECT_EQ(Cents(section, listing.net), figures.earnings - figures.deductions);
      }
      EXPECT_EQ(totals, 1);
    }
  }
}

// Each company's INSS of its insured in its latest monthly payroll, in cents.
std::map<int, std::int64_t> StoredCompanyInsuredInss() {
  TDataSet rows = ExecutarSQL(R"(
    select I.CodigoEmpresa, total(I.ValorINSS + I.ValorINSS13) as Inss from ImpostoCalculo I
    join PeriodoCalculo P on P.CodigoEmpresa = I.CodigoEmpresa and P.CodigoPerCalculo = I.CodigoPerCalculo
    where P.CodigoTipoCalc = 1 and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
      and I.ComProcesso = 1
    group by 1)");
  std::map<int, std::int64_t> inss;
  for (auto& row : rows.Rows()) inss[row["CodigoEmpresa"].AsInteger()] = Round(row["Inss"].AsFloat() * 100);
  return inss;
}

// Each company's provisions of the month of its latest monthly payroll, with their charges, in cents: the 13th
// salary's and the vacations' with their third, as they are stored whole for each contract.
std::map<int, std::pair<std::int64_t, std::int64_t>> StoredCompanyProvisions() {
  TDataSet rows = ExecutarSQL(R"(
    with Latest as (select max(Compet) as Compet from PeriodoCalculo where CodigoTipoCalc = 1),
    Provision as (
      select CodigoEmpresa, ProvisaoMes + INSS + FGTS + PIS as Thirteenth, 0 as Vacation
      from Provisao13 where Compet = (select Compet from Latest)
      union all
      select CodigoEmpresa, 0, ProvisaoMes + Mes1Terc + INSS + FGTS + PIS
      from ProvisaoFerias where Compet = (select Compet from Latest))
    select CodigoEmpresa, total(Thirteenth) as Thirteenth, total(Vacation) as Vacation from Provision group by 1)");
  std::map<int, std::pair<std::int64_t, std::int64_t>> provisions;
  for (auto& row : rows.Rows()) {
    provisions[row["CodigoEmpresa"].AsInteger()] = {Round(row["Thirteenth"].AsFloat() * 100),
                                                    Round(row["Vacation"].AsFloat() * 100)};
  }
  return provisions;
}

// Where an allocated listing shows a company's provisions of the month with their INSS, FGTS and PIS.
// and, in its company total, the INSS of the insured; null where the total does not show it.
struct CompanyProvisionsOf {
  CompanyTotalsOf totals;
  std::vector<const char*> thirteenth;
  std::vector<const char*> vacation;
  const char* insured_inss;
};

// Each key of a contract shows its part of the contract's provisions, those of a company that allocates nothing
// included, so that each company's allocated provisions are those that the provision reports show. Keys that differ
// in their lesson type alone share one part of the provisions and of the INSS, which count once.
TEST(CostAllocation, TheAllocatedCalculationsShowEachCompanysWholeProvisionsAndInss) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::map<int, std::pair<std::int64_t, std::int64_t>> stored = StoredCompanyProvisions();
  std::map<int, std::int64_t> inss = StoredCompanyInsuredInss();
  ASSERT_GT(stored.size(), 2U);
  const CompanyProvisionsOf listings[] = {
      {kAllocatedListings[0], {"R32", "R33", "R34", "R35"}, {"R36", "R37", "R38", "R39"}, "R22"},
      {kAllocatedListings[1], {"R11", "R13", "R15", "R17"}, {"R12", "R14", "R16", "R18"}, nullptr},
  };
  for (const CompanyProvisionsOf& listing : listings) {
    for (const auto& [company, provisions] : stored) {
      SCOPED_TRACE(listing.totals.report + (", company " + std::to_string(company)));
      ASSERT_NE(provisions.first, 0);
      const tests::RecordedPrint print =
          tests::RecordPrint(demo, listing.totals.report, {.values = {{"pCodigoEmpresa", std::to_string(company)}}});
      EXPECT_EQ(print.error, "");
      bool company_total = listing.totals.heading == nullptr;
      int totals = 0;
      for (const standalone::SectionRecord& section : print.sections) {
        if (listing.totals.heading && section.section == 14) {
          company_total = tests::Shown(section, "R0").value_or("").starts_with(listing.totals.heading);
        }
        if (section.section != listing.totals.section || !company_total) continue;
        ++totals;
        const auto sum = [&section](const std::vector<const char*>& fields) {
          std::int64_t cents = 0;
          for (const char* field : fields) cents += Cents(section, field);
          return cents;
        };
        EXPECT_EQ(sum(listing.thirteenth), provisions.first);
        EXPECT_EQ(sum(listing.vacation), provisions.second);
        if (listing.insured_inss) {
          EXPECT_EQ(Cents(section, listing.insured_inss), inss[company]);
        }
      }
      EXPECT_EQ(totals, 1);
    }
  }
}

// The latest monthly payroll of each company that allocates it, with the contracts whose shares fall short.
std::vector<std::pair<int, std::set<Contract>>> AllocatingCompaniesAndShortContracts() {
  std::vector<std::pair<int, std::set<Contract>>> companies;
  TDataSet periods = ExecutarSQL(kAllocatingPeriods);
  for (auto& period : periods.Rows()) {
    companies.emplace_back(period["CodigoEmpresa"].AsInteger(), ContractsWhoseSharesFallShort(period));
  }
  return companies;
}

// Each company's employer's share in its latest monthly payroll, in cents: on the month's pay with its vacation (5041),
// on a 13th salary (5043) and, of the first, on the vacation (5042); and, for the first two, the employer's part of its
// tax rows.
struct EmployerShares {
  std::int64_t month = 0;
  std::int64_t thirteenth = 0;
  std::int64_t vacation = 0;
  std::int64_t tax_rows = 0;
};
std::map<int, EmployerShares> StoredEmployerShares() {
  TDataSet rows = ExecutarSQL(R"(
    with Latest as (
      select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo
      where CodigoTipoCalc = 1 and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)),
    Line as (
      select C.CodigoEmpresa, C.CodigoEvento, C.ValorEvento, 0 as Tax from CalculoEvento C
      where (C.CodigoEmpresa, C.CodigoPerCalculo) in (select * from Latest) and C.CodigoEvento in (5041, 5042, 5043)
      union all
      select I.CodigoEmpresa, 0, 0, I.INSSParteEmp from ImpostoCalculo I
      where (I.CodigoEmpresa, I.CodigoPerCalculo) in (select * from Latest))
    select CodigoEmpresa, total(ValorEvento * (CodigoEvento = 5041)) as Month,
      total(ValorEvento * (CodigoEvento = 5043)) as Thirteenth, total(ValorEvento * (CodigoEvento = 5042)) as Vacation,
      total(Tax) as TaxRows
    from Line group by 1 having TaxRows <> 0)");
  std::map<int, EmployerShares> shares;
  for (auto& row : rows.Rows()) {
    shares[row["CodigoEmpresa"].AsInteger()] = {
        Round(row["Month"].AsFloat() * 100), Round(row["Thirteenth"].AsFloat() * 100),
        Round(row["Vacation"].AsFloat() * 100), Round(row["TaxRows"].AsFloat() * 100)};
  }
  return shares;
}

// The allocated listings' company totals show the employer's share on the month's pay and on a 13th salary, which add
// up to the employer's part of the tax rows, and the part of the first on a vacation; the first listing's, the month's
// alone; a company whose shares among cost centres are uneven too.
TEST(CostAllocation, TheAllocatedCalculationsShowTheEmployersShareOfTheTaxRows) {
  const standalone::Connection demo = tests::DemoDatabase();
  std::map<int, EmployerShares> stored = StoredEmployerShares();
  ASSERT_GT(stored.size(), 2U);
  bool thirteenth = false;
  bool vacation = false;
  struct SharesOf {
    CompanyTotalsOf totals;
    const char* month;
    const char* thirteenth;  // null where the company total does not show it
    const char* vacation;
  };
  const SharesOf listings[] = {{kAllocatedListings[0], "R40", nullptr, nullptr},
                               {kAllocatedListings[1], "R6", "R7", "R8"}};
  for (const SharesOf& listing : listings) {
    for (const auto& [company, shares] : stored) {
      SCOPED_TRACE(listing.totals.report + (", company " + std::to_string(company)));
      EXPECT_EQ(shares.month + shares.thirteenth, shares.tax_rows);
      EXPECT_LE(shares.vacation, shares.month);
      thirteenth = thirteenth || shares.thirteenth != 0;
      vacation = vacation || shares.vacation != 0;
      const tests::RecordedPrint print =
          tests::RecordPrint(demo, listing.totals.report, {.values = {{"pCodigoEmpresa", std::to_string(company)}}});
      EXPECT_EQ(print.error, "");
      bool company_total = listing.totals.heading == nullptr;
      int totals = 0;
      for (const standalone::SectionRecord& section : print.sections) {
        if (listing.totals.heading && section.section == 14) {
          company_total = tests::Shown(section, "R0").value_or("").starts_with(listing.totals.heading);
        }
        if (section.section != listing.totals.section || !company_total) continue;
        ++totals;
        EXPECT_EQ(Cents(section, listing.month), shares.month);
        if (listing.thirteenth) {
          EXPECT_EQ(Cents(section, listing.thirteenth), shares.thirteenth);
        }
        if (listing.vacation) {
          EXPECT_EQ(Cents(section, listing.vacation), shares.vacation);
        }
      }
      EXPECT_EQ(totals, 1);
    }
  }
  EXPECT_TRUE(thirteenth);
  EXPECT_TRUE(vacation);
}

TEST(CostAllocation, TheAllocationDifferencesListExactlyTheContractsWhoseSharesFallShort) {
  const standalone::Connection demo = tests::DemoDatabase();
  std::set<Contract> short_of_whole;
  std::set<Contract> listed;
  for (const auto& [company, contracts] : AllocatingCompaniesAndShortContracts()) {
    short_of_whole.insert(contracts.begin(), contracts.end());
    const tests::RecordedPrint print =
        tests::RecordPrint(demo, "rptAllocationDifferences", {.values = {{"pCodigoEmpresa", std::to_string(company)}}});
    EXPECT_EQ(print.error, "");
    for (const standalone::SectionRecord& section : print.sections) {
      const std::string contract = tests::Shown(section, "pCodigoFuncContr").value_or("");
      if (section.section == 8 && !contract.empty()) listed.insert({company, StrToInt(contract)});
    }
  }
  ASSERT_FALSE(short_of_whole.empty());
  EXPECT_EQ(listed, short_of_whole);
}

// Each contract's net pay and FGTS of the month, in cents.
std::map<Contract, std::pair<std::int64_t, std::int64_t>> NetPayAndFgts(int company) {
  TDataSet rows = ExecutarSQL(R"(
    select C.CodigoFuncContr, total(C.ValorEvento * (C.CodigoEvento = 5020)) as Net,
      total(C.ValorEvento * (C.CodigoEvento < 5000 and E.CodigoProced = 82)) as Fgts
    from PeriodoCalculo P
    join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa and C.CodigoPerCalculo = P.CodigoPerCalculo
    join Evento E on E.CodigoEvento = C.CodigoEvento
    where P.CodigoEmpresa = :0 and P.CodigoTipoCalc = 1
      and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
    group by 1)",
                              {company});
  std::map<Contract, std::pair<std::int64_t, std::int64_t>> figures;
  for (auto& row : rows.Rows()) {
    figures[{company, row["CodigoFuncContr"].AsInteger()}] = {Round(row["Net"].AsFloat() * 100),
                                                              Round(row["Fgts"].AsFloat() * 100)};
  }
  return figures;
}

// Where the employee cost by allocation key shows each line's contract, net pay and FGTS.
struct CostLinesOf {
  const char* report;
  std::vector<std::pair<std::string, std::string>> options;
  std::function<int(const standalone::SectionRecord&)> contract;
  const char* net;
  const char* fgts;
};

TEST(CostAllocation, EachContractsCostByKeyAddsUpOverItsKeysToItsWhole) {
  const standalone::Connection demo = tests::DemoDatabase();
  const CostLinesOf listings[] = {
      {"rptEmployeeCostAllocation",
       {},
       [](const standalone::SectionRecord& line) { return StrToInt(tests::Shown(line, "CodigoFuncContr").value()); },
       "R3",
       "R15"},
      {"rptEmployeeCostAllocationRevised",
       {{"pQuebra", "3"}},
       [](const standalone::SectionRecord& line) {
         const std::string text = tests::Shown(line, "R1").value();
         return StrToInt(text.substr(0, text.find(' ')));
       },
       "R15",
       "R17"},
  };
  for (const CostLinesOf& listing : listings) {
    for (const auto& [company, short_of_whole] : AllocatingCompaniesAndShortContracts()) {
      SCOPED_TRACE(listing.report + (", company " + std::to_string(company)));
      std::vector<std::pair<std::string, std::string>> values = {{"pCodigoEmpresa", std::to_string(company)}};
      values.insert(values.end(), listing.options.begin(), listing.options.end());
      const tests::RecordedPrint print = tests::RecordPrint(demo, listing.report, {.values = values});
      EXPECT_EQ(print.error, "");
      std::map<Contract, std::pair<std::int64_t, std::int64_t>> shown;
      for (const standalone::SectionRecord& section : print.sections) {
        if (section.section != 8) continue;
        auto& [net, fgts] = shown[{company, listing.contract(section)}];
        net += Cents(section, listing.net);
        fgts += Cents(section, listing.fgts);
      }
      std::map<Contract, std::pair<std::int64_t, std::int64_t>> whole = NetPayAndFgts(company);
      ASSERT_FALSE(short_of_whole.empty() && whole.empty());
      for (const Contract& contract : short_of_whole) {
        EXPECT_NE(shown[contract], whole[contract]) << "contract " << contract.second;
        shown.erase(contract);
        whole.erase(contract);
      }
      EXPECT_EQ(shown, whole);
    }
  }
}

// Each contract's employer cost in a listing, and the family allowance and deductions that the listing takes from it,
// in cents, summed over the contract's lines.
struct ContractCost {
  std::int64_t cost = 0;
  std::int64_t allowance = 0;
  bool operator==(const ContractCost&) const = default;
  friend void PrintTo(const ContractCost& figures, std::ostream* out) {
    *out << "cost " << figures.cost << ", allowance " << figures.allowance;
  }
};
using ContractCosts = std::map<Contract, ContractCost>;

// Where a listing of the employer's cost shows each line's contract, cost and family allowance column.
struct CostColumnsOf {
  const char* report;
  std::vector<std::pair<std::string, std::string>> options;
  std::function<int(const standalone::SectionRecord&)> contract;
  const char* cost;
  const char* allowance;
};

ContractCosts CostsOf(const standalone::Connection& demo, const CostColumnsOf& listing, int company) {
  SCOPED_TRACE(listing.report + (", company " + std::to_string(company)));
  std::vector<std::pair<std::string, std::string>> values = {{"pCodigoEmpresa", std::to_string(company)}};
  values.insert(values.end(), listing.options.begin(), listing.options.end());
  const tests::RecordedPrint print = tests::RecordPrint(demo, listing.report, {.values = values});
  EXPECT_EQ(print.error, "");
  ContractCosts costs;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section != 8) continue;
    ContractCost& contract = costs[{company, listing.contract(section)}];
    contract.cost += Cents(section, listing.cost);
    contract.allowance += Cents(section, listing.allowance);
  }
  return costs;
}

std::set<Contract> Contracts(const ContractCosts& costs) {
  std::set<Contract> contracts;
  for (const auto& [contract, cost] : costs) contracts.insert(contract);
  return contracts;
}

// The latest monthly payroll of every company.
constexpr char kLatestMonthlyPeriods[] = R"(
  select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo
  where CodigoTipoCalc = 1 and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
  order by CodigoEmpresa)";

// Every earning of a contract, a leaver's proportional vacation too, counts once in its cost, in both forms of the
// cost by allocation key and in the calculation by employee, which lists each contract's whole events.
//
// The forms take the family allowance and deductions off the cost by design in different amounts: the first form
// takes the stored deductions as they stand, while the revised form and the calculation by employee first lower them
// by the lines that take from the earnings (structures 02.08...). So the first form is held to the revised one by its
// cost with that column added back; the revised form and the calculation by employee share the whole formula and are
// held to the same cost and the same column. A contract whose shares among cost centres are uneven costs the same.
TEST(CostAllocation, EachContractCostsTheSameInBothFormsAndInTheCalculationByEmployee) {
  const standalone::Connection demo = tests::DemoDatabase();
  const auto contract_column = [](const standalone::SectionRecord& line) {
    return StrToInt(tests::Shown(line, "CodigoFuncContr").value());
  };
  const CostColumnsOf first = {"rptEmployeeCostAllocation", {}, contract_column, "R59", "R55"};
  const CostColumnsOf revised = {"rptEmployeeCostAllocationRevised",
                                 {{"pQuebra", "3"}},
                                 [](const standalone::SectionRecord& line) {
                                   const std::string text = tests::Shown(line, "R1").value();
                                   return StrToInt(text.substr(0, text.find(' ')));
                                 },
                                 "R19",
                                 "R10"};
  const CostColumnsOf by_employee = {"rptEmployeeEventCalculation", {}, contract_column, "R59", "R55"};
  ContractCosts first_costs;
  ContractCosts revised_costs;
  ContractCosts whole_costs;
  std::set<Contract> uneven;
  TDataSet periods = ExecutarSQL(kLatestMonthlyPeriods);
  for (auto& period : periods.Rows()) {
    const int company = period["CodigoEmpresa"].AsInteger();
    uneven.merge(UnevenContracts(period));
    first_costs.merge(CostsOf(demo, first, company));
    revised_costs.merge(CostsOf(demo, revised, company));
    whole_costs.merge(CostsOf(demo, by_employee, company));
  }
  ASSERT_FALSE(uneven.empty());
  ASSERT_EQ(Contracts(first_costs), Contracts(whole_costs));
  ASSERT_EQ(Contracts(revised_costs), Contracts(whole_costs));
  for (const auto& [contract, whole] : whole_costs) {
    SCOPED_TRACE("company " + std::to_string(contract.first) + ", contract " + std::to_string(contract.second));
    const ContractCost& first_cost = first_costs[contract];
    const ContractCost& revised_cost = revised_costs[contract];
    EXPECT_EQ(first_cost.cost + first_cost.allowance, revised_cost.cost + revised_cost.allowance);
    EXPECT_EQ(revised_cost, whole);
  }
}

}  // namespace
