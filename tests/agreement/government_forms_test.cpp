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
#include "tests/support/sefip_reader.h"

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

// An establishment's registration as the return declares it: the CNPJ's digits, or the CEI of an employer with a CPF.
std::map<std::string, std::string> DeclaredRegistrations() {
  std::map<std::string, std::string> registrations;
  TDataSet establishments =
      ExecutarSQL("select CodigoEmpresa, CodigoEstab, iif(TipoInscr = 1, CEI, InscrFederal) as Inscr from Estab");
  for (auto& row : establishments.Rows()) {
    std::string digits;
    for (char character : row["Inscr"].AsString()) {
      if (character >= '0' && character <= '9') digits += character;
    }
    registrations[row["CodigoEmpresa"].AsString() + "." + row["CodigoEstab"].AsString()] =
        std::string(14 - digits.size(), '0') + digits;
  }
  return registrations;
}

// The return of a competence, read and checked against the layout.
tests::SefipFile WrittenReturn(const standalone::Connection& demo, const Values& values) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sefip-agreement-" + IntToStr(getpid()));
  std::filesystem::create_directories(folder);
  const tests::RecordedPrint sefip =
      tests::RecordPrint(demo, "rptSefipFile", {.values = values, .files_folder = folder});
  EXPECT_EQ(sefip.error, "");
  tests::SefipFile file = tests::ReadSefip(folder / "SEFIP.RE");
  std::filesystem::remove_all(folder);
  EXPECT_EQ(file.faults, std::vector<std::string>{});
  return file;
}

// The file deposits on the pay of each company's workers the FGTS of its calculation listing of the latest month, and
// the 13th salary's deposits of that month of its directors, whose 13th salary is pay of the month.
TEST(GovernmentForms, SefipDepositsTheFgtsOfEachCompanysListing) {
  const standalone::Connection demo = tests::DemoDatabase();
  const tests::SefipFile file = WrittenReturn(demo, {});
  const std::map<std::string, tests::SefipTotals> declared = tests::SefipTotalsByEstablishment(file);
  const std::map<std::string, std::string> registrations = DeclaredRegistrations();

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
    listed +=
        Round(ExecutarSQL("select total(C.ValorEvento) from PeriodoCalculo P "
                          "join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo) "
                          "join Evento E using (CodigoEvento) join FuncContrato F using (CodigoEmpresa, "
                          "CodigoFuncContr) join TipoContrato T using (CodigoTipoContr) where P.CodigoEmpresa = :0 "
                          "and T.TipoContr = '08' and P.CodigoTipoCalc in (20, 21) and E.CodigoEstrut = '98.01.04' "
                          "and P.Compet = "
                          "(select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)",
                          {row["CodigoEmpresa"].AsInteger()})
                  .Fields(0)
                  .AsFloat() *
              100);
    std::int64_t deposits = 0;
    for (const auto& [key, registration] : registrations) {
      if (key.starts_with(company + ".") && declared.contains(registration))
        deposits += declared.at(registration).pay_fgts;
    }
    EXPECT_EQ(deposits, listed);
  }
}

// What the guides of a competence hold for each establishment, by the registration that the return declares: the
// deposits of its FGTS debits, and the INSS bases of its GPS. The 13th salary of employees is declared to the INSS in
// competence 13, so that the guides of the 13th (TipoGPS 2 and 6) give only the directors' pay, which is the month's.
std::map<std::string, tests::SefipTotals> GuidesOf(TDateTime competence) {
  const std::map<std::string, std::string> registrations = DeclaredRegistrations();
  std::map<std::string, tests::SefipTotals> guides;
  const TParams month{{"pCompet", competence}};
  TDataSet debits = ExecutarSQL(
      "select D.CodigoEmpresa || '.' || D.CodigoEstab as Estab, total(F.ValorDevido) as Devido from DebitoFGTS D "
      "join DebitoFGTSFunc F on F.CodigoEmpresa = D.CodigoEmpresa and F.ChaveDebitoFGTS = D.ChaveDebitoFGTS "
      "where D.DataLctoCtr = :pCompet group by 1",
      month);
  for (auto& row : debits.Rows()) {
    guides[registrations.at(row["Estab"].AsString())].fgts += Round(row["Devido"].AsFloat() * 100);
  }
  TDataSet gps = ExecutarSQL(
      "select CodigoEmpresa || '.' || CodigoEstab as Estab, "
      "total(iif(TipoGPS in (2, 6), 0, ValorSalContribFunc)) as Func, total(ValorSalContribDir) as Dir, "
      "total(ValorSalContribTerc) as Terc from DebitoGPS where DataLctoCtr = :pCompet group by 1",
      month);
  for (auto& row : gps.Rows()) {
    tests::SefipTotals& of = guides[registrations.at(row["Estab"].AsString())];
    of.employees_base += Round(row["Func"].AsFloat() * 100);
    of.directors_base += Round(row["Dir"].AsFloat() * 100);
    of.self_employed_base += Round(row["Terc"].AsFloat() * 100);
  }
  return guides;
}

// For July (with a complementary payroll), November (the 13th's advance, a director's among them) and December (the
// 13th salary): every line passes the layout's reader, and each establishment declares the deposits of its FGTS
// debit, those that a termination's guide collects among them, and the INSS bases of its guides.
TEST(GovernmentForms, SefipDeclaresTheFgtsAndTheInssBasesOfEachEstablishmentsGuides) {
  const standalone::Connection demo = tests::DemoDatabase();
  for (const TDateTime competence : {EncodeDate(2026, 7, 1), EncodeDate(2026, 11, 1), EncodeDate(2026, 12, 1)}) {
    SCOPED_TRACE(DateToStr(competence));
    const tests::SefipFile file = WrittenReturn(demo, {{"pCompet", DateToStr(competence)}});
    std::map<std::string, tests::SefipTotals> declared = tests::SefipTotalsByEstablishment(file);
    const std::map<std::string, tests::SefipTotals> guides = GuidesOf(competence);
    EXPECT_GT(guides.size(), 1u);
    for (const auto& [registration, guide] : guides) {
      SCOPED_TRACE("establishment " + registration);
      const tests::SefipTotals& of = declared[registration];
      EXPECT_EQ(of.fgts, guide.fgts);
      EXPECT_EQ(of.employees_base, guide.employees_base);
      EXPECT_EQ(of.directors_base, guide.directors_base);
      EXPECT_EQ(of.self_employed_base, guide.self_employed_base);
    }
  }
}

// Company 3's director, paid 11.000,00 in November and a 13th advance of 5.500,00, which November's guide charges:
// her pay of the month is the whole 16.500,00, the guide's base of directors.
TEST(GovernmentForms, SefipDeclaresTheDirectorsThirteenthAdvanceAsTheGuideChargesIt) {
  const standalone::Connection demo = tests::DemoDatabase();
  const tests::SefipFile file = WrittenReturn(demo, {{"pCodigoEmpresa", "3"}, {"pCompet", "01/11/2026"}});
  const std::string pis = ExecutarSQL(
                              "select P.PISFunc from FuncContrato C join FuncPessoa P using (CodigoFuncPessoa) "
                              "where C.CodigoEmpresa = 3 and C.CodigoFuncContr = 5")
                              .Fields(0)
                              .AsString();
  int found = 0;
  for (const tests::SefipLine* worker : file.OfType("30")) {
    if (worker->Trimmed("pis") != pis) continue;
    ++found;
    EXPECT_EQ(worker->Value("category"), "05");
    EXPECT_EQ(worker->Cents("pay"), 1650000);
    EXPECT_EQ(worker->Cents("pay_thirteenth"), 0);
    EXPECT_EQ(worker->Cents("inss_base"), 0);
  }
  EXPECT_EQ(found, 1);
}

// The return of the court ruling's differences (tax code 650), of the demo's grouping period: its process, the
// competences that it gathers, and for each establishment the FGTS of the differences that the calculation stored for
// those months, each worker with the INSS withheld on them.
TEST(GovernmentForms, SefipOfTheAgreementsDifferencesDeclaresTheMonthsOfItsGroupingPeriod) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::string group =
      ExecutarSQL("select CodigoPerCalculo from PeriodoCalculo where CodigoTipoCalc = 9 and CodigoEmpresa = 1")
          .Fields(0)
          .AsString();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sefip-agreement-650-" + IntToStr(getpid()));
  std::filesystem::create_directories(folder);
  const tests::RecordedPrint print = tests::RecordPrint(demo, "rptSefipFile",
                                                        {.values = {{"pCodigoEmpresa", "1"},
                                                                    {"pTipoArqCombo", "5"},
                                                                    {"pCodigoImposto", "650"},
                                                                    {"pCodigoPerCalculoAgrupador", group}},
                                                         .files_folder = folder});
  ASSERT_EQ(print.error, "");
  ASSERT_EQ(print.result.messages.size(), 2u);
  EXPECT_EQ(print.result.messages[1].text,
            "A SEFIP 650 declara as competências 04/2026 a 05/2026 que o período "
            "agrupador " +
                group + " reúne.");
  const tests::SefipFile file = tests::ReadSefip(folder / "SEFIP.RE");
  std::filesystem::remove_all(folder);
  EXPECT_EQ(file.faults, std::vector<std::string>{});

  ASSERT_EQ(file.OfType("12").size(), file.OfType("10").size());
  for (const tests::SefipLine* process : file.OfType("12")) {
    EXPECT_EQ(process->Value("process") + " " + process->Value("process_year") + " " + process->Value("court") + " " +
                  process->Value("process_start") + " " + process->Value("process_end"),
              "00001234567 2026 00003 202604 202605");
  }
  ASSERT_FALSE(file.OfType("30").empty());
  std::int64_t withheld = 0;
  for (const tests::SefipLine* worker : file.OfType("30")) withheld += worker->Cents("insured_inss");
  std::int64_t deposits = 0;
  for (const auto& [registration, totals] : tests::SefipTotalsByEstablishment(file)) deposits += totals.fgts;

  // What the calculation stored of the months' differences, event by event: the FGTS (920) and the INSS (900).
  TDataSet stored = ExecutarSQL(
      "select total(D.ValorEvento) filter (where D.CodigoEvento = 920) as FGTS, "
      "total(D.ValorEvento) filter (where D.CodigoEvento = 900) as INSS from SindDissidioCalculoParcDet D "
      "join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) where P.CodigoPerCalculoAgrupador = :0 "
      "and P.CodigoTipoCalc = 5 and D.CodigoEmpresa = 1",
      {group.empty() ? 0 : std::stoi(group)});
  EXPECT_GT(deposits, 0);
  EXPECT_EQ(deposits, Round(stored["FGTS"].AsFloat() * 100));
  EXPECT_EQ(withheld, Round(stored["INSS"].AsFloat() * 100));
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
