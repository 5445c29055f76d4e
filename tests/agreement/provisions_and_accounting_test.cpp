// For the demo's latest month and an agreement's month, the provision reports give each company the figures that its
// stored provisions add up to, and the reports by allocation key and the listing by event give the same figures as the
// plain ones. A report that shows one of these figures is one entry of kChecks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;
using standalone::SectionRecord;

// A figure, as the stored provisions of one company give it for the month: the reference of every check of it.
struct Figure {
  const char* name;
  const char* stored_sql;  // one value; :pEmpresa is the company, :pCompet the month
};

const Figure kFigures[] = {
    {"13º salário: provisão do mês com encargos",
     "select total(ProvisaoMes + INSS + FGTS + PIS) from Provisao13 where CodigoEmpresa = :pEmpresa "
     "and Compet = :pCompet"},
    {"13º salário: ajustes e diferenças com encargos",
     "select total(Ajuste + AjusteINSS + AjusteFGTS + AjustePIS + DiferPgto + DiferPgtoINSS + DiferPgtoFGTS "
     "+ DiferPgtoPIS) from Provisao13 where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
    // The statement shows the FGTS balance less what the advances deposited.
    {"13º salário: saldo com INSS e PIS",
     "select total(Saldo + SaldoINSS + SaldoPIS) from Provisao13 where CodigoEmpresa = :pEmpresa "
     "and Compet = :pCompet"},
    {"13º salário: pago e indenizado com encargos",
     "select total(Pago + PagoINSS + PagoFGTS + PagoPIS + Indeniz + IndenizFGTS + IndenizPIS) from Provisao13 "
     "where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
    {"Férias: provisão do mês com 1/3 e encargos",
     "select total(ProvisaoMes + Mes1Terc + INSS + FGTS + PIS) from ProvisaoFerias where CodigoEmpresa = :pEmpresa "
     "and Compet = :pCompet"},
    {"Férias: ajustes e diferenças com 1/3 e encargos",
     "select total(Ajuste + Ajuste1Terc + AjusteINSS + AjusteFGTS + AjustePIS + DiferPgto + DiferPgtoINSS "
     "+ DiferPgtoFGTS + DiferPgtoPIS) from ProvisaoFerias where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
    {"Férias: saldo com 1/3 e encargos",
     "select total(Saldo + Saldo1Terc + SaldoINSS + SaldoFGTS + SaldoPIS) from ProvisaoFerias "
     "where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
    {"Férias: pagas com 1/3 e encargos",
     "select total(FeriasPagas + FeriasPagas1Terc + FeriasPagasINSS + FeriasPagasFGTS + FeriasPagasPIS) "
     "from ProvisaoFerias where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
};

// The provision statements of the month, without their lines.
Values ProvisionMonth(TDateTime month) { return {{"pCompet", DateToStr(month)}, {"pTipo", "2"}}; }

// Where a report shows a figure: the fields of its company total, summed over its prints, with the options that print
// the month (besides pCodigoEmpresa).
struct Check {
  const char* figure;
  const char* report;
  int section;
  std::vector<const char*> fields;
  std::function<Values(TDateTime)> options = ProvisionMonth;
};

// The listing by event of the month's monthly payrolls, by company only: the active company's payroll stands for every
// company's of its competence and type.
Values EventCalculation(TDateTime month) {
  TDataSet period = ExecutarSQL(
      "select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo where CodigoTipoCalc = 1 and Compet = :pCompet "
      "order by CodigoEmpresa limit 1",
      TParams{{"pCompet", month}});
  return {{"pEmpresaAtiva", period["CodigoEmpresa"].AsString()},
          {"pCodigoPerCalculo", period["CodigoPerCalculo"].AsString()},
          {"pTipo", "1"},
          {"pQuebra", "0"}};
}

constexpr int kStatementTotal = 9;  // by company only, a statement's every total is the company's
constexpr int kAllocatedCompanyTotal = 13;
constexpr int kEventCalculationTotal = 15;

const Check kChecks[] = {
    {"13º salário: provisão do mês com encargos", "rptThirteenthProvision", kStatementTotal, {"T3"}},
    {"13º salário: provisão do mês com encargos", "rptThirteenthProvisionAllocation", kAllocatedCompanyTotal, {"T2"}},
    {"13º salário: provisão do mês com encargos",
     "rptEventCalculation",
     kEventCalculationTotal,
     {"R32", "R33", "R34", "R35"},
     EventCalculation},
    {"13º salário: ajustes e diferenças com encargos", "rptThirteenthProvision", kStatementTotal, {"T2", "T8"}},
    {"13º salário: ajustes e diferenças com encargos",
     "rptThirteenthProvisionAllocation",
     kAllocatedCompanyTotal,
     {"T1", "T3"}},
    {"13º salário: saldo com INSS e PIS", "rptThirteenthProvision", kStatementTotal, {"C13", "C14", "C16"}},
    {"13º salário: pago e indenizado com encargos", "rptThirteenthProvision", kStatementTotal, {"T5", "T6"}},
    {"Férias: provisão do mês com 1/3 e encargos", "rptVacationProvision", kStatementTotal, {"T3"}},
    {"Férias: provisão do mês com 1/3 e encargos", "rptVacationProvisionAllocation", kAllocatedCompanyTotal, {"T2"}},
    {"Férias: provisão do mês com 1/3 e encargos",
     "rptEventCalculation",
     kEventCalculationTotal,
     {"R36", "R37", "R38", "R39"},
     EventCalculation},
    {"Férias: ajustes e diferenças com 1/3 e encargos", "rptVacationProvision", kStatementTotal, {"T2", "T6"}},
    {"Férias: ajustes e diferenças com 1/3 e encargos",
     "rptVacationProvisionAllocation",
     kAllocatedCompanyTotal,
     {"T1", "T3"}},
    {"Férias: saldo com 1/3 e encargos", "rptVacationProvision", kStatementTotal, {"T4"}},
    {"Férias: pagas com 1/3 e encargos", "rptVacationProvision", kStatementTotal, {"T5"}},
};

std::int64_t PrintedCents(const tests::RecordedPrint& print, const Check& check) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != check.section) continue;
    for (const char* field : check.fields) {
      cents += Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
    }
  }
  return cents;
}

TEST(ProvisionsAndAccounting, ReportsGiveEachCompanyTheFiguresOfItsStoredProvisions) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL("select CodigoEmpresa from Empresa order by CodigoEmpresa");
  ASSERT_GT(companies.RecordCount(), 1);

  for (const Figure& figure : kFigures) {
    for (const TDateTime month : tests::ComparedMonths()) {
      std::int64_t all_companies = 0;
      for (auto& company : companies.Rows()) {
        const std::string code = company["CodigoEmpresa"].AsString();
        const std::int64_t stored =
            Round(ExecutarSQL(figure.stored_sql,
                              TParams{{"pEmpresa", company["CodigoEmpresa"].AsInteger()}, {"pCompet", month}})
                      .Fields(0)
                      .AsFloat() *
                  100);
        all_companies += std::abs(stored);
        for (const Check& check : kChecks) {
          if (std::string_view(check.figure) != figure.name) continue;
          SCOPED_TRACE(std::string(figure.name) + " of company " + code + " in " + check.report + ", " +
                       DateToStr(month));
          Values values = check.options(month);
          values.emplace(values.begin(), "pCodigoEmpresa", code);
          const tests::RecordedPrint print = tests::RecordPrint(demo, check.report, {.values = values});
          EXPECT_EQ(print.error, "");
          EXPECT_EQ(PrintedCents(print, check), stored);
        }
      }
      EXPECT_GT(all_companies, 0) << figure.name << ": the demo's month has none";
    }
  }
}

constexpr int kPreviewEmployeeTotals = 13;

// The employees' totals of the accounting preview of a company, summed: the debits or the credits.
std::int64_t PreviewCents(const tests::RecordedPrint& print, const char* side) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != kPreviewEmployeeTotals) continue;
    cents += Round(StrToFloatDef(tests::Shown(section, side).value_or(""), 0) * 100);
  }
  return cents;
}

// The payrolls of each company whose postings are compared: the latest monthly payroll, a collective agreement's
// complementary payroll, and the 13th salary's advance and final payrolls of the latest year.
TDataSet ComparedPayrolls() {
  return ExecutarSQL(R"(
    select CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc from PeriodoCalculo
    where CodigoTipoCalc = 1 and Compet in (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1
      union select Compet from PeriodoCalculo where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null)
      or CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null
      or CodigoTipoCalc in (20, 21) and Compet >= (select date(max(Compet), 'start of year') from PeriodoCalculo)
    order by CodigoEmpresa, CodigoPerCalculo)");
}

std::int64_t Cents(const std::string& shown) { return Round(StrToFloatDef(shown, 0) * 100); }

// The postings of one company's payroll, of the contracts of `contracts` or of all, with further `options`.
tests::RecordedPrint Postings(const standalone::Connection& demo, const TDataSet& payroll,
                              const std::string& contracts = "", const Values& options = {}) {
  const std::string code = payroll["CodigoEmpresa"].AsString();
  Values values{
      {"pCodigoEmpresa", code}, {"pEmpresaAtiva", code}, {"pCodigoPerCalculo", payroll["CodigoPerCalculo"].AsString()}};
  if (!contracts.empty()) values.emplace_back("pFuncs", contracts);
  values.insert(values.end(), options.begin(), options.end());
  return tests::RecordPrint(demo, "rptAccountingPosting", {.values = values});
}

constexpr int kPostingLine = 9;
constexpr int kPostingTotals = 10;
constexpr int kBankCredit = 8;           // a payee's credit in the bank-credit listing
constexpr int kSelfEmployedReceipt = 8;  // one copy of a payment's receipt

// The demo's accounts of the pay owed to the payees: "Salários a Pagar", and "Pró-Labore a Pagar" for directors.
const std::vector<std::string> kPayOwed = {"21101001 ", "21104001 "};
// That of the self-employed workers' pay: "Autônomos a Pagar".
const std::vector<std::string> kSelfEmployedPayOwed = {"21105001 "};

bool IsOneOf(const std::string& account, const std::vector<std::string>& accounts) {
  for (const std::string& owed : accounts) {
    if (account.starts_with(owed)) return true;
  }
  return false;
}

// What the postings leave in `accounts`: their credits less their debits.
std::int64_t PayOwedCents(const tests::RecordedPrint& print, const std::vector<std::string>& accounts = kPayOwed) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != kPostingLine) continue;
    const std::int64_t value = Cents(tests::Shown(section, "pValor").value_or(""));
    if (IsOneOf(tests::Shown(section, "pCredito").value_or(""), accounts)) cents += value;
    if (IsOneOf(tests::Shown(section, "pDebito").value_or(""), accounts)) cents -= value;
  }
  return cents;
}

// Each compared payroll posts every calculated earning, deduction and employer's FGTS, which the demo's accounting
// tables post: the grand total debits and credits their sum, and the preview of the payroll's postings gives its
// employees the same debits and credits.
TEST(ProvisionsAndAccounting, EachPayrollsPostingsTotalItsCalculatedEventsAndCharges) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet payrolls = ComparedPayrolls();
  ASSERT_GT(payrolls.RecordCount(), 4);
  for (auto& payroll : payrolls.Rows()) {
    const std::string code = payroll["CodigoEmpresa"].AsString();
    const std::string period = payroll["CodigoPerCalculo"].AsString();
    SCOPED_TRACE("company " + code + ", period " + period);
    const std::int64_t calculated = Round(
        ExecutarSQL("select total(C.ValorEvento) from CalculoEvento C join Evento E on E.CodigoEvento = C.CodigoEvento "
                    "where C.CodigoEmpresa = :pEmpresa and C.CodigoPerCalculo = :pPeriodo "
                    "and (E.TipoEvento in (1, 2, 3, 5, 6) or (E.TipoEvento = 4 and E.CodigoProced = 82))",
                    TParams{{"pEmpresa", payroll["CodigoEmpresa"].AsInteger()},
                            {"pPeriodo", payroll["CodigoPerCalculo"].AsInteger()}})
            .Fields(0)
            .AsFloat() *
        100);
    EXPECT_GT(calculated, 0);
    const tests::RecordedPrint print = Postings(demo, payroll);
    EXPECT_EQ(print.error, "");
    const SectionRecord* grand_total = nullptr;
    for (const SectionRecord& section : print.sections) {
      if (section.section == kPostingTotals) grand_total = &section;
    }
    ASSERT_NE(grand_total, nullptr);
    for (const char* side : {"pTDebito", "pTCredito"}) {
      EXPECT_EQ(Cents(tests::Shown(*grand_total, side).value_or("")), calculated) << side;
    }
    const tests::RecordedPrint preview = tests::RecordPrint(
        demo, "rptAccountingPreview", {.values = {{"pEmpresaAtiva", code}, {"pCodigoPerCalculo", period}}});
    EXPECT_EQ(preview.error, "");
    for (const char* side : {"pTotalContaDebito", "pTotalContaCredito"}) {
      EXPECT_EQ(PreviewCents(preview, side), calculated) << side;
    }
  }
}

// The postings of a payroll leave owed to its payees exactly the net of their payslips, and the postings of those
// whom the bank-credit listing pays exactly what it credits to their accounts.
TEST(ProvisionsAndAccounting, EachPayrollsPostingsOweTheNetPayThatIsPaid) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet payrolls = ComparedPayrolls();
  std::int64_t credited_to_accounts = 0;
  for (auto& payroll : payrolls.Rows()) {
    SCOPED_TRACE("company " + payroll["CodigoEmpresa"].AsString() + ", period " +
                 payroll["CodigoPerCalculo"].AsString());
    const std::int64_t net =
        Round(ExecutarSQL("select total(ValorEvento) from CalculoEvento where CodigoEmpresa = :pEmpresa "
                          "and CodigoPerCalculo = :pPeriodo and CodigoEvento = 5020",
                          TParams{{"pEmpresa", payroll["CodigoEmpresa"].AsInteger()},
                                  {"pPeriodo", payroll["CodigoPerCalculo"].AsInteger()}})
                  .Fields(0)
                  .AsFloat() *
              100);
    EXPECT_EQ(PayOwedCents(Postings(demo, payroll)), net);

    const tests::RecordedPrint bank =
        tests::RecordPrint(demo, "rptBankCreditListing",
                           {.values = {{"pCodigoEmpresa", payroll["CodigoEmpresa"].AsString()},
                                       {"pCodigoPerCalc", payroll["CodigoPerCalculo"].AsString()},
                                       {"pGerarValor", "1"},
                                       {"pQuebra", "0"}}});
    EXPECT_EQ(bank.error, "");
    std::string payees;
    std::int64_t credited = 0;
    for (const SectionRecord& section : bank.sections) {
      if (section.section != kBankCredit) continue;
      payees += (payees.empty() ? "" : ";") + tests::Shown(section, "pCodFunc").value_or("");
      credited += Cents(tests::Shown(section, "pVlrCredito").value_or(""));
    }
    if (payees.empty()) continue;
    EXPECT_EQ(PayOwedCents(Postings(demo, payroll, payees)), credited);
    credited_to_accounts += credited;
  }
  EXPECT_GT(credited_to_accounts, 0);
}

// The postings of the month's payments to self-employed workers, with its monthly payroll, leave owed to the workers
// what their receipts pay them.
TEST(ProvisionsAndAccounting, TheSelfEmployedPaymentsPostingsOweWhatTheirReceiptsPay) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet payrolls = ExecutarSQL(
      "select CodigoEmpresa, CodigoPerCalculo, Compet from PeriodoCalculo where CodigoTipoCalc = 1 "
      "and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1) order by CodigoEmpresa");
  std::int64_t every_company = 0;
  for (auto& payroll : payrolls.Rows()) {
    SCOPED_TRACE("company " + payroll["CodigoEmpresa"].AsString());
    const tests::RecordedPrint receipts =
        tests::RecordPrint(demo, "rptSelfEmployedPaymentReceipt",
                           {.values = {{"pCodigoEmpresa", payroll["CodigoEmpresa"].AsString()},
                                       {"pCompet", DateToStr(payroll["Compet"].AsDateTime())},
                                       {"pQuantCopia", "1"}}});
    EXPECT_EQ(receipts.error, "");
    std::int64_t paid = 0;
    for (const SectionRecord& section : receipts.sections) {
      if (section.section == kSelfEmployedReceipt) paid += Cents(tests::Shown(section, "pValorLiquido").value_or(""));
    }
    EXPECT_EQ(PayOwedCents(Postings(demo, payroll, "", {{"pListarTerceiros", "1"}}), kSelfEmployedPayOwed), paid);
    every_company += paid;
  }
  EXPECT_GT(every_company, 0);
}

}  // namespace
