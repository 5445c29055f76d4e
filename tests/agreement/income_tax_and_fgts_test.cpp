// For the demo's latest month, the income-tax and FGTS reports give each company the figures that its payslips and
// its calculation listing give, and that its stored calculation adds up to. A report that shows one of these figures
// is one entry of kChecks. For the demo's year, each person's income statement gives the taxable income and the income
// tax of their payslips and of the income paid to them outside the payroll.
#include <gtest/gtest.h>

#include <functional>
#include <set>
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

// The month that is compared, and what the checks need to know of the demo.
struct Month {
  TDateTime competence;               // its first day
  int period = 0;                     // the company's monthly payroll of it
  std::set<std::string> irrf_events;  // the codes of the income-tax events, as printed
};

// A figure, as the stored calculation of one company gives it for the month. It is the reference of every check of
// that figure, so that a figure that all reports miss alike is caught too.
struct Figure {
  const char* name;
  const char* stored_sql;  // one value; :pEmpresa is the company, :pCompet the month
};

const Figure kFigures[] = {
    {"IRRF", R"(
      select total(C.ValorEvento) from CalculoEvento C
      join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) join Evento E using (CodigoEvento)
      where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc = 1
        and E.CodigoEstrut glob '98.03.*')"},
    // The FGTS of the month's pay, which its monthly payroll stores.
    {"FGTS da folha mensal", R"(
      select total(C.ValorEvento) from CalculoEvento C
      join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) join Evento E using (CodigoEvento)
      where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc = 1
        and E.CodigoEstrut in ('98.01.01', '98.01.03', '98.01.08'))"},
    // What the month's deposits collect of it: the monthly payroll's and a collective agreement's complementary
    // payroll's of the same competence.
    {"FGTS", R"(
      select total(C.ValorEvento) from CalculoEvento C
      join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) join Evento E using (CodigoEvento)
      where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc in (1, 7)
        and E.CodigoEstrut in ('98.01.01', '98.01.03', '98.01.08'))"},
    // The FGTS of the 13th salary due in the month: of those payrolls and of the 13th salary's advance.
    {"FGTS do 13º salário", R"(
      select total(C.ValorEvento) from CalculoEvento C
      join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) join Evento E using (CodigoEvento)
      where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc in (1, 7, 20)
        and E.CodigoEstrut in ('98.01.04', '98.01.05', '98.01.06', '98.01.09', '98.01.17'))"},
};

// The FGTS reports of the month.
Values FgtsMonth(const Month& month) {
  return Values{{"pDataInicial", DateToStr(month.competence)}, {"pDataFinal", DateToStr(month.competence)}};
}

// Where a report shows a figure: each print of the section that `counts` accepts (every print without it) adds up
// the fields.
struct Check {
  const char* figure;
  const char* report;
  std::function<Values(const Month&)> options;  // besides pCodigoEmpresa
  int section;
  std::vector<const char*> fields;
  std::function<bool(const SectionRecord&, const Month&)> counts;
};

std::string Shown(const SectionRecord& section, const char* name) { return tests::Shown(section, name).value_or(""); }

const Check kChecks[] = {
    // The payslips' income-tax lines.
    {"IRRF",
     "rptPayslip",
     [](const Month& month) {
       return Values{{"pConsidera", "2"}, {"pCodigoPerCalculo", IntToStr(month.period)}};
     },
     10,
     {"R2"},
     [](const SectionRecord& line, const Month& month) { return month.irrf_events.contains(Shown(line, "R3")); }},
    // The listing's summary of taxes, less what third parties paid.
    {"IRRF",
     "rptPayrollCalculationListing",
     [](const Month& month) {
       return Values{{"pTipoRel", "2"}, {"pCodigoPerCalculo", IntToStr(month.period)}};
     },
     26,
     {"pyx(193)", "pyx(194)", "pyx(195)", "pyx(196)"}},
    // The lines of the month's income, whatever the day on which it was paid: a vacation's receipt is paid before
    // its month begins, and the month's payroll after it ends.
    {"IRRF",
     "rptEmployeeIrrfListing",
     [](const Month& month) {
       return Values{{"pDataInicial", DateToStr(IncMonth(month.competence, -1))},
                     {"pDataFinal", DateToStr(IncDay(IncMonth(month.competence, 3), -1))}};
     },
     8,
     {"pValorIRRF"},
     [](const SectionRecord& line, const Month& month) {
       return Shown(line, "Etiqueta10") == FormatDateTime("mm/yyyy", month.competence);
     }},
    // The listing's FGTS of the monthly return; the 13th salary's advance is a payroll of its own.
    {"FGTS da folha mensal",
     "rptPayrollCalculationListing",
     [](const Month& month) {
       return Values{{"pTipoRel", "2"}, {"pCodigoPerCalculo", IntToStr(month.period)}};
     },
     25,
     {"pyx(162)"}},
    {"FGTS", "rptFgtsCollectionSummary", FgtsMonth, 11, {"pTotalGDep"}},
    {"FGTS", "rptFgtsCollectionSummaryByEmployee", FgtsMonth, 11, {"pTotalGDep"}},
    {"FGTS do 13º salário", "rptFgtsCollectionSummary", FgtsMonth, 11, {"pTotalGDep13"}},
    {"FGTS do 13º salário", "rptFgtsCollectionSummaryByEmployee", FgtsMonth, 11, {"pTotalGDep13"}},
    // The lines of the company's establishments.
    {"FGTS", "rptFgtsDueListing", FgtsMonth, 8, {"pNormDev"}},
    {"FGTS do 13º salário", "rptFgtsDueListing", FgtsMonth, 8, {"pNormDev13"}},
};

std::int64_t PrintedCents(const tests::RecordedPrint& print, const Check& check, const Month& month) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != check.section || (check.counts && !check.counts(section, month))) continue;
    for (const char* field : check.fields) cents += Round(StrToFloatDef(Shown(section, field), 0) * 100);
  }
  return cents;
}

Month Compared(TDateTime competence) {
  Month month{.competence = competence};
  TDataSet events = ExecutarSQL("select CodigoEvento from Evento where CodigoEstrut glob '98.03.*'");
  for (auto& event : events.Rows()) month.irrf_events.insert(event["CodigoEvento"].AsString());
  return month;
}

TEST(IncomeTaxAndFgts, ReportsGiveEachCompanyTheFiguresOfItsPayroll) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL("select CodigoEmpresa from Empresa order by CodigoEmpresa");
  ASSERT_GT(companies.RecordCount(), 1);

  for (const Figure& figure : kFigures) {
    for (const TDateTime competence : tests::ComparedMonths()) {
      Month month = Compared(competence);
      std::int64_t all_companies = 0;
      for (auto& company : companies.Rows()) {
        const std::string code = company["CodigoEmpresa"].AsString();
        month.period = PegarValorCampo("PeriodoCalculo", "CodigoPerCalculo",
                                       "CodigoTipoCalc = 1 and CodigoEmpresa = " + code + " and Compet = '" +
                                           FormatDateTime("yyyy-mm-dd", competence) + "'")
                           .AsInteger();
        const std::int64_t stored =
            Round(ExecutarSQL(figure.stored_sql, TParams{{"pEmpresa", company["CodigoEmpresa"].AsInteger()},
                                                         {"pCompet", month.competence}})
                      .Fields(0)
                      .AsFloat() *
                  100);
        all_companies += stored;
        for (const Check& check : kChecks) {
          if (std::string_view(check.figure) != figure.name) continue;
          SCOPED_TRACE(std::string(figure.name) + " of company " + code + " in " + check.report + ", " +
                       DateToStr(competence));
          Values values = check.options(month);
          values.emplace(values.begin(), "pCodigoEmpresa", code);
          const tests::RecordedPrint print = tests::RecordPrint(demo, check.report, {.values = values});
          EXPECT_EQ(print.error, "");
          EXPECT_EQ(PrintedCents(print, check, month), stored);
        }
      }
      EXPECT_GT(all_companies, 0) << figure.name << ": the demo's month has none";
    }
  }
}

// The year's taxable income and income tax of one person, a CPF in a company: the lines of their payslips paid in the
// year that the month's or the vacation's income tax is calculated on, less pensions, and what those withheld; and the
// taxable income paid to them outside the payroll, as an employee or as a partner, with its tax. The deductions from
// the taxable income: the INSS of the months and the vacations, and the pensions that their income tax deducted. What
// is taxed at source only is declared net: their 13th salary as its income tax was based, less its INSS, the
// dependants and the pension taken of it, apart with its tax; and the other income of that kind less its tax.
constexpr char kPersonsYear[] = R"(
  with Line as (
    select E.CodigoEstrut, C.ValorEvento, C.BaseEvento
    from Funcionario F join FuncPerCalculo P using (CodigoEmpresa, CodigoFuncContr)
    join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) join Evento E using (CodigoEvento)
    where F.CodigoEmpresa = :pEmpresa and F.CPFFunc = :pCPF and P.DataPgtoFolha between :pInicio and :pFim)
  select
    (select total(ValorEvento) from Line where CodigoEstrut in ('98.02.01', '98.02.03')) as SocialSecurity,
    (select total(ValorEvento) from Line
     where CodigoEstrut glob '97.02.*' and CodigoEstrut not in ('97.02.03', '97.02.05', '97.02.06')) as Alimony,
    (select total(BaseEvento) from Line where CodigoEstrut = '98.03.03') as Thirteenth,
    (select total(ValorEvento) from Line where CodigoEstrut = '98.03.03') as ThirteenthIrrf,
    (select total(iif(E.CodigoEstrut glob '03.02.*', C.ValorEvento,
                      iif(E.CodigoEstrut glob '97.02.*', 0, C.ValorEvento * E.IncideIRRF)))
     from Funcionario F join FuncPerCalculo P using (CodigoEmpresa, CodigoFuncContr)
     join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) join Evento E using (CodigoEvento)
     where F.CodigoEmpresa = :pEmpresa and F.CPFFunc = :pCPF and P.DataPgtoFolha between :pInicio and :pFim)
    + (select total(I.ValorRendimento) from InformeRendimentoOutRend I
       left join Funcionario F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
       left join Socio S on S.CodigoEmpresa = I.CodigoEmpresa and S.CodigoSocio = I.CodigoSocio
       where I.CodigoEmpresa = :pEmpresa and coalesce(F.CPFFunc, S.InscrFederal) = :pCPF and I.CampoInforme = 1
         and I.DataPgto between :pInicio and :pFim) as Taxable,
    (select total(C.ValorEvento)
     from Funcionario F join FuncPerCalculo P using (CodigoEmpresa, CodigoFuncContr)
     join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) join Evento E using (CodigoEvento)
     where F.CodigoEmpresa = :pEmpresa and F.CPFFunc = :pCPF and P.DataPgtoFolha between :pInicio and :pFim
       and E.CodigoEstrut in ('98.03.01', '98.03.02'))
    + (select total(I.ValorIRRF) from InformeRendimentoOutRend I
       left join Funcionario F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
       left join Socio S on S.CodigoEmpresa = I.CodigoEmpresa and S.CodigoSocio = I.CodigoSocio
       where I.CodigoEmpresa = :pEmpresa and coalesce(F.CPFFunc, S.InscrFederal) = :pCPF and I.CampoInforme = 1
         and I.DataPgto between :pInicio and :pFim) as Irrf,
    (select total(I.ValorRendimento - I.ValorIRRF) from InformeRendimentoOutRend I
       left join Funcionario F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
       left join Socio S on S.CodigoEmpresa = I.CodigoEmpresa and S.CodigoSocio = I.CodigoSocio
       where I.CodigoEmpresa = :pEmpresa and coalesce(F.CPFFunc, S.InscrFederal) = :pCPF
         and I.CampoInforme in (4, 6) and I.DataPgto between :pInicio and :pFim) as Exclusive)";

std::int64_t Cents(const std::string& amount) { return Round(StrToFloatDef(amount, 0) * 100); }

// A CPF as it is stored: its digits. A partner's CNPJ keeps its punctuation.
std::string StoredInscription(const std::string& shown) {
  std::string digits;
  for (char character : shown) {
    if (character >= '0' && character <= '9') digits += character;
  }
  return digits.size() == 11 ? digits : shown;
}

TEST(IncomeTaxAndFgts, EachPersonsYearIsThatOfTheirPayslips) {
  const standalone::Connection demo = tests::DemoDatabase();
  const TDateTime last_payment = PegarValorCampo("FuncPerCalculo", "max(DataPgtoFolha)", "").AsDateTime();
  const int year = YearOf(last_payment);
  // Every employee, not only the directors.
  const tests::RecordedPrint print = tests::RecordPrint(
      demo, "rptPartnerDirectorIncome", {.values = {{"pAnoBase", IntToStr(year)}, {"pCodigoTipoContr", ""}}});
  ASSERT_EQ(print.error, "");

  std::string company;
  int persons = 0;
  std::int64_t all_taxable = 0;
  std::int64_t all_social_security = 0;
  std::int64_t all_thirteenth = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section == 9) company = Shown(section, "REmpresa").substr(0, Shown(section, "REmpresa").find(" - "));
    if (section.section != 8) continue;
    const std::string cpf = StoredInscription(Shown(section, "pInscrFederal"));
    SCOPED_TRACE("company " + company + ", " + Shown(section, "pNomeFunc") + ", CPF " + cpf);
    const TDataSet stored = ExecutarSQL(kPersonsYear, TParams{{"pEmpresa", StrToInt(company)},
                                                              {"pCPF", cpf},
                                                              {"pInicio", EncodeDate(year, 1, 1)},
                                                              {"pFim", EncodeDate(year, 12, 31)}});
    EXPECT_EQ(Cents(Shown(section, "pRendTribut")), Round(stored["Taxable"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pIRRF")), Round(stored["Irrf"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pRendExclusivo")), Round(stored["Exclusive"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pPrevOficial")), Round(stored["SocialSecurity"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pPensaoAlimenticia")), Round(stored["Alimony"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pDecimoTerceiro")), Round(stored["Thirteenth"].AsFloat() * 100));
    EXPECT_EQ(Cents(Shown(section, "pIRRFDecimoTerceiro")), Round(stored["ThirteenthIrrf"].AsFloat() * 100));
    all_taxable += Cents(Shown(section, "pRendTribut"));
    all_social_security += Cents(Shown(section, "pPrevOficial"));
    all_thirteenth += Cents(Shown(section, "pDecimoTerceiro"));
    ++persons;
  }
  EXPECT_GT(persons, 3);
  EXPECT_GT(all_taxable, 0) << "the demo's year pays no taxable income";
  EXPECT_GT(all_social_security, 0) << "the demo's year withholds no INSS";
  EXPECT_GT(all_thirteenth, 0) << "the demo's year pays no 13th salary";
}

// The withholding return declares as a deduction (place 4) the alimony that the taxes deducted. A leaver's month
// carries the termination's: of its pension orders, the share of the pay that its income tax takes, the balance and
// any taxable line typed into it, and the fixed amounts; not the shares of the notice and the vacations, which are
// indemnities that lower no tax base, nor that of the 13th, which its own tax deducts.
constexpr char kLeaversAlimonyBox[] = R"(
  with Leaver as (
    select R.CodigoEmpresa, R.CodigoFuncContr, R.CodigoPerCalculo, coalesce(R.DataPgtoResc, R.DataResc) as Paid,
      (select total(E.ValorEvento) from RescisaoEvento E join Evento V using (CodigoEvento)
       where E.CodigoEmpresa = R.CodigoEmpresa and E.CodigoFuncContr = R.CodigoFuncContr
         and E.Complementar = R.Complementar and V.TipoEvento = 1 and V.IncideIRRF = 1) as Taxable
    from Rescisao R where R.Complementar = 1)
  select L.CodigoEmpresa, L.CodigoFuncContr,
    (select total(C.ValorEvento * V.FormaInformeDirf) from CalculoEvento C join Evento V using (CodigoEvento)
     where C.CodigoEmpresa = L.CodigoEmpresa and C.CodigoPerCalculo = L.CodigoPerCalculo
       and C.CodigoFuncContr = L.CodigoFuncContr and V.LocalInformeDirf = 4) as Box,
    (select total(iif(J.TipoPgto = 1, round(L.Taxable * J.PercValor / 100, 2), J.PercValor)) from PensaoJud J
     where J.CodigoEmpresa = L.CodigoEmpresa and J.CodigoFuncContr = L.CodigoFuncContr
       and coalesce(J.DataFinal, '9999-12-31') >= L.Paid)
      as Deducted,
    (select total(E.ValorEvento) from RescisaoEvento E join Evento V using (CodigoEvento)
     where E.CodigoEmpresa = L.CodigoEmpresa and E.CodigoFuncContr = L.CodigoFuncContr and E.Complementar = 1
       and V.CodigoEstrut glob '97.02.*') as Alimony
  from Leaver L
  where exists (select 1 from PensaoJud J
                where J.CodigoEmpresa = L.CodigoEmpresa and J.CodigoFuncContr = L.CodigoFuncContr))";

TEST(IncomeTaxAndFgts, ALeaversAlimonyBoxIsWhatTheTerminationsTaxDeducted) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet leavers = ExecutarSQL(kLeaversAlimonyBox);
  ASSERT_FALSE(leavers.IsEmpty()) << "no leaver of the demo pays alimony";
  bool indemnities = false;
  for (auto& leaver : leavers.Rows()) {
    SCOPED_TRACE("company " + leaver["CodigoEmpresa"].AsString() + ", contract " +
                 leaver["CodigoFuncContr"].AsString());
    EXPECT_EQ(Round(leaver["Box"].AsFloat() * 100), Round(leaver["Deducted"].AsFloat() * 100));
    indemnities = indemnities || leaver["Alimony"].AsFloat() > leaver["Box"].AsFloat() + 0.005;
  }
  EXPECT_TRUE(indemnities) << "no leaver's alimony falls on an indemnity";
}

}  // namespace
