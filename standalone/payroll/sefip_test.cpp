#include "host/payrollpacklib/sefip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/sefip_reader.h"

namespace {

// March 2024 of company 1: Ana in the head office, Bia in the branch, dismissed on 20/03 without just cause and paid
// an advance of her 13th salary, with what the return declares of the establishments and of the people.
constexpr char kPayroll[] = R"(
  insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc) values (1, 1, 'Ana');
  insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc, CodigoEstab, DataAdm) values
    (1, 2, 'Bia Conceição', 2, '2022-08-01');
  update FuncPessoa set PISFunc = iif(NomeFunc = 'Ana', '10000000008', '10000000016'), DataNasc = '1990-05-01';
  update FuncCTPS set NumeroCTPS = iif(CodigoFuncContr = 1, '1234567', '7654321'),
    SerieCTPS = iif(CodigoFuncContr = 1, '00012', '00034');
  update Estab set CodigoAtivFederal = '2511-0/00', DDDFone = 41, NumeroFone = 35550100;
  update CfgEstabPyx set NomePreposto = 'Otávio Brandão';
  insert into GPS (CodigoEmpresa, CodigoTabGPS, DataInicial, CodigoFPAS, PercParteSAT, CodigoTerceiros) values
    (1, 1, '2024-01-01', 507, 3, '0079');
  insert into DebitoGPS (CodigoEmpresa, CodigoEstab, DataLctoCtr, CodigoImposto) values
    (1, 1, '2024-03-01', 2100), (1, 2, '2024-03-01', 2100);
  insert into CausaRescisao (CodigoCausa, DescrCausa, TipoCausa, CodigoAfastSEFIP) values
    (1, 'Dispensa sem justa causa', 1, 'I1');
  insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, CodigoCausa, ValorMes) values
    (1, 2, '2024-03-20', 1, 240);
  insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseFGTSNorm,
    ValorFGTSNorm, BaseINSSEmp, ValorINSS) values (1, 103, 1, 1, 2200, 176, 2200, 180.5);
  insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseFGTSNorm,
    ValorFGTSNorm, BaseFGTS13, ValorFGTS13, BaseINSSEmp, BaseINSS13Emp, ValorINSS, ValorINSS13) values
    (1, 103, 2, 2, 3000, 240, 1000, 80, 3000, 1000, 253.41, 75))";

// Each test works in a folder of its own, where the return goes outside a print.
class Sefip : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("sefip-test-" + IntToStr(getpid()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    database_.ExecuteScript(kPayroll);
  }
  void TearDown() override {
    std::filesystem::current_path(earlier_);
    std::filesystem::remove_all(folder_);
  }

  // The file written, which every line of must pass the layout's reader.
  tests::SefipFile Written() const {
    tests::SefipFile file = tests::ReadSefip(folder_ / kSefipFile);
    EXPECT_EQ(file.faults, std::vector<std::string>{});
    return file;
  }

  static TSefipParametros March() { return {.empresas = "1", .competencia = EncodeDate(2024, 3, 1)}; }

  standalone::Connection database_ = tests::FixtureDatabase();
  const std::filesystem::path earlier_ = std::filesystem::current_path();
  std::filesystem::path folder_;
};

TEST_F(Sefip, WritesTheResponsiblePersonEachEstablishmentItsWorkersAndATrailer) {
  TpyxOSefip().GenSefip(March());
  const tests::SefipFile file = Written();
  std::string types;
  for (const tests::SefipLine& line : file.lines) types += line.Type() + " ";
  EXPECT_EQ(types, "00 10 30 10 30 32 90 ");
  const tests::SefipLine& header = file.lines[0];
  EXPECT_EQ(header.Value("responsible"), "11222333000181");
  EXPECT_EQ(header.Trimmed("responsible_name"), "ALFA");  // the company's name, not its establishment's
  EXPECT_EQ(header.Trimmed("contact"), "OTAVIO BRANDAO");
  EXPECT_EQ(header.Value("competence") + header.Value("code") + header.Value("fgts_indicator") +
                header.Value("modality") + header.Value("inss_indicator"),
            "2024031151 1");
  const tests::SefipLine& head_office = file.lines[1];
  EXPECT_EQ(head_office.Value("company_kind") + head_office.Value("company"), "111222333000181");
  EXPECT_EQ(head_office.Value("cnae") + head_office.Value("rat") + head_office.Value("centralisation") +
                head_office.Value("simples") + head_office.Value("fpas") + head_office.Value("third_parties") +
                head_office.Value("gps_code"),
            "25110003001507"
            "0079"
            "2100");
  EXPECT_EQ(file.lines[3].Value("company"), "11222333000262");
  EXPECT_EQ(file.lines[1].Trimmed("name") + " " + file.lines[3].Trimmed("name"), "ALFA ALFA");

  // Ana: PIS, hire, category, name, booklet, option, birth, CBO family, pay; no 13th, no exposure.
  const tests::SefipLine& ana = file.lines[2];
  EXPECT_EQ(ana.Value("pis") + ana.Value("admission") + ana.Value("category"),
            "10000000008"
            "06012020"
            "01");
  EXPECT_EQ(ana.Trimmed("name"), "ANA");
  EXPECT_EQ(ana.Value("booklet") + ana.Value("booklet_series"),
            "1234567"
            "00012");
  EXPECT_EQ(ana.Value("option") + ana.Value("birth") + ana.Value("cbo"),
            "06012020"
            "01051990"
            "04110");
  EXPECT_EQ(ana.Cents("pay"), 220000);
  EXPECT_EQ(ana.Cents("pay_thirteenth") + ana.Cents("inss_base") + ana.Cents("inss_base_thirteenth"), 0);
  EXPECT_EQ(ana.Trimmed("occurrence"), "");
  // Bia: her name without accents, her 13th salary and its base, and her dismissal, whose FGTS the termination's
  // guide collected.
  const tests::SefipLine& bia = file.lines[4];
  EXPECT_EQ(bia.Trimmed("name"), "BIA CONCEICAO");
  EXPECT_EQ(bia.Cents("pay_thirteenth"), 100000);
  EXPECT_EQ(bia.Cents("inss_base_thirteenth"), 100000);
  const tests::SefipLine& dismissal = file.lines[5];
  EXPECT_EQ(dismissal.text.substr(2, 121), bia.text.substr(2, 121));
  EXPECT_EQ(dismissal.Value("movement") + dismissal.Value("movement_date") + dismissal.Value("fgts_indicator"),
            "I120032024S");
  const std::map<std::string, tests::SefipTotals> totals = tests::SefipTotalsByEstablishment(file);
  EXPECT_EQ(totals.at("11222333000262").fgts, 24000 + 8000);
}

// The 13th salary's own payrolls: in March, Ana's advance deposits 8 % of its 1.100,00 and Bia's, paid in the branch,
// of 1.500,00; in December the payment adds its INSS base and withheld INSS to its deposit.
TEST_F(Sefip, TheThirteenthSalarysPayrollsAddTheirDepositsAndTheirInss) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut) values
      (924, 'FGTS sobre 13º Salário', 3, '98.01.04');
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataFinalFolha) values
      (1, 120, 20, '2024-03-01', '2024-03-31'), (1, 121, 21, '2024-12-01', '2024-12-20');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values
      (1, 120, 1), (1, 120, 2), (1, 121, 1);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, BaseEvento, ValorEvento)
    values (1, 120, 1, 924, 1100, 88), (1, 120, 2, 924, 1500, 120), (1, 121, 1, 924, 1100, 88);
    insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseINSS13Emp,
      ValorINSS13) values (1, 121, 1, 1, 2200, 165);
    delete from Rescisao)");
  TpyxOSefip().GenSefip(March());
  tests::SefipFile file = Written();
  ASSERT_EQ(file.OfType("30").size(), 2u);
  // Ana's pay and her advance's 13th; Bia's 13th paid by her dismissal and her advance, in the branch.
  EXPECT_EQ(file.lines[2].Cents("pay"), 220000);
  EXPECT_EQ(file.lines[2].Cents("pay_thirteenth"), 110000);
  EXPECT_EQ(file.lines[4].Cents("pay_thirteenth"), 250000);
  EXPECT_EQ(tests::SefipTotalsByEstablishment(file).at("11222333000181").fgts, 17600 + 8800);

  // December: the payment's deposit; its INSS base belongs to competence 13.
  std::filesystem::remove(folder_ / kSefipFile);
  TSefipParametros december = March();
  december.competencia = EncodeDate(2024, 12, 1);
  database_.ExecuteScript(
      "insert into DebitoGPS (CodigoEmpresa, CodigoEstab, DataLctoCtr, TipoGPS, CodigoImposto) "
      "values (1, 1, '2024-12-01', 2, 2100)");
  TpyxOSefip().GenSefip(december);
  file = Written();
  ASSERT_EQ(file.OfType("30").size(), 1u);
  const tests::SefipLine& ana = *file.OfType("30")[0];
  EXPECT_EQ(ana.Cents("pay"), 0);
  EXPECT_EQ(ana.Cents("pay_thirteenth"), 110000);
  EXPECT_EQ(ana.Cents("inss_base_thirteenth"), 0);
}

// A collective agreement's differences for January and February, gathered by a grouping period in March: Ana's of
// 100,00 a month are declared under tax code 650; December's difference lies outside the grouping's competences.
TEST_F(Sefip, AnAgreementsReturnDeclaresTheDifferencesThatItsGroupingPeriodGathers) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, CodigoPerCalculoAgrupador)
    values (1, 130, 9, '2024-03-01', null), (1, 131, 5, '2024-01-01', 130), (1, 132, 5, '2024-02-01', 130),
      (1, 133, 5, '2023-12-01', 130);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values
      (1, 131, 1), (1, 132, 1), (1, 133, 1);
    insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseFGTSNorm,
      ValorFGTSNorm, BaseINSSEmp, ValorINSS) values
      (1, 131, 1, 1, 100, 8, 100, 7.5), (1, 132, 1, 1, 100, 8, 100, 7.5), (1, 133, 1, 1, 100, 8, 100, 7.5))");
  TSefipParametros agreement = March();
  agreement.tipo_arquivo = 5;
  agreement.codigo_recolhimento = 650;
  agreement.periodo_agrupador = 130;
  agreement.competencia_inicial = EncodeDate(2024, 1, 1);
  agreement.competencia_final = EncodeDate(2024, 2, 1);
  database_.ExecuteScript(R"(
    insert into SindDissidio (CodigoSindDissidio, DescrSindDissidio, TipoInstrumento, NumeroProcesso, AnoProcesso,
      VaraProcesso) values (7, 'Dissídio 2024', 4, '123456', 2024, 12);
    update PeriodoCalculo set CodigoSindDissidioEmp = 7 where CodigoPerCalculo = 130)");
  TpyxOSefip().GenSefip(agreement);
  const tests::SefipFile file = Written();
  std::string types;
  for (const tests::SefipLine& line : file.lines) types += line.Type() + " ";
  EXPECT_EQ(types, "00 10 12 30 90 ");
  EXPECT_EQ(file.lines[0].Value("competence") + file.lines[0].Value("code"), "202403650");
  EXPECT_EQ(file.lines[1].Cents("family_allowance") + file.lines[1].Cents("maternity_pay"), 0);
  const tests::SefipLine& process = file.lines[2];
  EXPECT_EQ(process.Value("process") + process.Value("process_year") + process.Value("court") +
                process.Value("process_start") + process.Value("process_end"),
            "00000123456"
            "2024"
            "00012"
            "202401"
            "202402");
  const tests::SefipLine& ana = file.lines[3];
  EXPECT_EQ(ana.Trimmed("name"), "ANA");
  EXPECT_EQ(ana.Cents("pay"), 20000);
  EXPECT_EQ(ana.Cents("insured_inss"), 1500);  // withheld on the differences, which the return declares

  // Without its process the agreement's return is refused.
  database_.ExecuteScript("update SindDissidio set NumeroProcesso = null");
  EXPECT_THROW(TpyxOSefip().GenSefip(agreement), Exception);
}

// The branch's FGTS is centralised in the head office: the file that holds both says so, the head office's alone says
// that it centralises none, and the branch's alone is refused, since its FGTS is collected with the head office's.
TEST_F(Sefip, ACentralisedEstablishmentGoesWithTheOneThatCentralisesIt) {
  database_.ExecuteScript("update CfgEstabPyx set CentralFGTS = 2, CodigoEstCentrFGTS = 1 where CodigoEstab = 2");
  const struct {
    const char* establishments;
    const char* codes;
  } kCases[] = {{"", "12"}, {"1", "0"}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.establishments);
    TSefipParametros march = March();
    march.estabelecimentos = test.establishments;
    TpyxOSefip().GenSefip(march);
    const tests::SefipFile file = Written();
    std::string codes;
    for (const tests::SefipLine* establishment : file.OfType("10")) codes += establishment->Value("centralisation");
    EXPECT_EQ(codes, test.codes);
  }
  TSefipParametros branch = March();
  branch.estabelecimentos = "2";
  try {
    TpyxOSefip().GenSefip(branch);
    ADD_FAILURE() << "not refused";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what())
                  .find("Empresa 1, estabelecimento 2: falta no arquivo o estabelecimento 1, que "
                        "centraliza o FGTS deste"),
              std::string::npos)
        << error.what();
  }
}

// Ana moves to the branch on 11/03, where she is then sick from 18/03 to 22/03, her pay of March stored under the
// head office: the head office declares her pay and her transfer out, the branch her arrival and her leave, without
// pay of hers. A change of unit alone (kind 2) is no transfer.
TEST_F(Sefip, ATransferIsDeclaredOutOfTheEstablishmentLeftAndIntoTheOneEntered) {
  database_.ExecuteScript(R"(
    insert into FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, TipoTransf) values
      (1, 1, '2024-03-11', 2, 1), (1, 1, '2024-03-25', 2, 2);
    insert into Situacao (CodigoSit, TipoSit, DescrSit, CodigoAfastCurtoSEFIP, CodigoRetornoCurtoSEFIP) values
      (50, 3, 'Doença', 'P3', 'Z5');
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 1, '2024-03-18', '2024-03-22', 50))");
  TpyxOSefip().GenSefip(March());
  const tests::SefipFile file = Written();
  std::string lines;
  for (const tests::SefipLine& line : file.lines) {
    lines += line.Type() == "30" ? line.Value("company").substr(12) + " " + line.Trimmed("name") + " " +
                                       IntToStr(line.Cents("pay")) + "\n"
             : line.Type() == "32" ? "  " + line.Value("movement") + " " + line.Value("movement_date") + "\n"
                                   : "";
  }
  EXPECT_EQ(lines,
            "81 ANA 220000\n"
            "  N1 11032024\n"
            "62 ANA 0\n"
            "  N3 11032024\n"
            "  P3 18032024\n"
            "  Z5 23032024\n"
            "62 BIA CONCEICAO 300000\n"
            "  I1 20032024\n");
}

// A director's pay is declared in his record, which cannot stand without it: Ana, a director with FGTS and then one
// without, moves to the branch on 11/03 with her pay of March stored under the head office, where her record stays
// alone, without a transfer.
TEST_F(Sefip, ADirectorsChangeOfEstablishmentLeavesHisRecordWhereHisPayIs) {
  database_.ExecuteScript(
      "insert into FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, TipoTransf) values "
      "(1, 1, '2024-03-11', 2, 1)");
  for (const char* director : {"8", "4"}) {
    SCOPED_TRACE(director);
    database_.ExecuteScript(std::string("update FuncContrato set CodigoTipoContr = ") + director +
                            " where CodigoFuncContr = 1");
    TpyxOSefip().GenSefip(March());
    std::string lines;
    for (const tests::SefipLine& line : Written().lines) {
      if (line.Type() == "30" || line.Type() == "32") lines += line.Value("company").substr(12) + line.Type() + " ";
    }
    EXPECT_EQ(lines, "8130 6230 6232 ");
  }
}

// Ana's occurrence and the INSS withheld from her, 180,50: declared when she has another job in March, which shares
// the INSS ceiling with hers, and then with her exposure to retirement after 25 years in the occurrence; not for the
// row of her own job, whose outside employer 0 is none; and in a month of maternity pay, of a leave begun before it.
TEST_F(Sefip, AWorkerWithAnotherJobDeclaresItInTheOccurrenceWithTheInssWithheld) {
  constexpr char kOtherJob[] =
      "insert into MultiploVinculo (Compet, CodigoFuncPessoa, OrdemCalculo, CodigoOutEmp, ValorSal) "
      "select '2024-03-01', CodigoFuncPessoa, 2, 303, 1800 from FuncContrato where CodigoFuncContr = 1;";
  constexpr char kExposed[] =
      "insert into FuncAdicional (CodigoEmpresa, CodigoFuncContr, DataInicial, AgenteNocivo) "
      "values (1, 1, '2024-01-01', '25');";
  constexpr char kOwnJob[] =
      "insert into MultiploVinculo (Compet, CodigoFuncPessoa, OrdemCalculo, CodigoEmpresa, CodigoFuncContr, "
      "CodigoOutEmp, ValorSal) select '2024-03-01', CodigoFuncPessoa, 1, 1, 1, 0, 2200 from FuncContrato "
      "where CodigoFuncContr = 1;";
  const struct {
    std::string sql;
    const char* occurrence;
    std::int64_t withheld;
  } kCases[] = {
      {"", "", 0},
      {kExposed, "04", 0},
      {kOtherJob, "05", 18050},
      {std::string(kOtherJob) + kExposed, "08", 18050},
      {kOwnJob, "", 0},
      {"update ImpostoCalculo set Deducao = 2200 where CodigoFuncContr = 1", "", 18050},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.sql);
    database_ = tests::FixtureDatabase();
    database_.ExecuteScript(kPayroll);
    if (!test.sql.empty()) database_.ExecuteScript(test.sql);
    TpyxOSefip().GenSefip(March());
    const tests::SefipFile file = Written();
    const tests::SefipLine& ana = *file.OfType("30")[0];
    EXPECT_EQ(ana.Trimmed("occurrence"), test.occurrence);
    EXPECT_EQ(ana.Cents("insured_inss"), test.withheld);
  }
}

// A number stored with more zeros on its left than its field has room for is the same number: Ana's booklet 00123456
// is written 0123456, where a digit other than zero there would be refused.
TEST_F(Sefip, ANumbersZerosOnTheLeftBeyondItsFieldAreNoneOfItsDigits) {
  database_.ExecuteScript("update FuncCTPS set NumeroCTPS = '00123456' where CodigoFuncContr = 1");
  TpyxOSefip().GenSefip(March());
  const tests::SefipFile file = Written();
  EXPECT_EQ(file.lines[2].Value("booklet"), "0123456");
}

TEST_F(Sefip, RefusesBeforeWritingAndNamesWhatARecordLacks) {
  struct Refusal {
    const char* why;
    TSefipParametros arguments;
    const char* sql;
    const char* message;
  };
  TSefipParametros grouped = March();
  grouped.codigo_recolhimento = 650;
  TSefipParametros kind_five = March();
  kind_five.tipo_arquivo = 5;
  TSefipParametros other_fpas = March();
  other_fpas.separar_fpas = true;
  other_fpas.codigo_fpas = 515;
  TSefipParametros no_competence = March();
  no_competence.competencia = TDateTime();
  TSefipParametros bad_modality = March();
  bad_modality.modalidade = 2;
  TSefipParametros kind_two = March();
  kind_two.tipo_arquivo = 2;
  TSefipParametros thirteenth = March();
  thirteenth.tipo_gps = 1;
  TSefipParametros with_takers = March();
  with_takers.codigo_recolhimento = 150;
  const Refusal refusals[] = {
      {"no competence", no_competence, "", "Informe a competência"},
      {"650 without kind 5", grouped, "", "650 e 660 vão somente com o tipo de arquivo 5"},
      {"kind 5 with 115", kind_five, "", "650 e 660 vão somente com o tipo de arquivo 5"},
      {"modality", bad_modality, "", "Modalidade do arquivo da SEFIP inválida: 2"},
      {"another FPAS code", other_fpas, "", "Nenhum trabalhador a declarar na competência 03/2024"},
      {"no PIS", March(), "update FuncPessoa set PISFunc = null where NomeFunc = 'Ana'",
       "Empresa 1, contrato 1 (Ana): falta o número do PIS"},
      {"a PIS of zeros", March(), "update FuncPessoa set PISFunc = '000.00000.00-0' where NomeFunc = 'Ana'",
       "Empresa 1, contrato 1 (Ana): falta o número do PIS"},
      {"a PIS whose check digit does not match", March(),
       "update FuncPessoa set PISFunc = '10000000009' where NomeFunc = 'Ana'",
       "Empresa 1, contrato 1 (Ana): o número do PIS 10000000009 não é válido"},
      {"a PIS of 12 digits", March(), "update FuncPessoa set PISFunc = '100000000087' where NomeFunc = 'Ana'",
       "o número do PIS 100000000087 não é válido"},
      {"a work booklet wider than its field, such as a digital one's CPF", March(),
       "update FuncCTPS set NumeroCTPS = '12345678909' where CodigoFuncContr = 1",
       "Empresa 1, contrato 1 (Ana): o campo booklet do registro 30 da SEFIP tem 7 posições, e o número 12345678909 "
       "não cabe nelas"},
      {"a negative amount", March(), "update ImpostoCalculo set BaseFGTSNorm = -10 where CodigoFuncContr = 1",
       "Empresa 1, contrato 1 (Ana): o campo pay do registro 30 da SEFIP não aceita o valor negativo -10,00"},
      {"a CNPJ whose check digits do not match", March(),
       "update Estab set InscrFederal = '11222333000180' where CodigoEstab = 1",
       "Empresa 1, estabelecimento 1: o CNPJ do estabelecimento 11222333000180 não é válido"},
      {"no FPAS", March(), "delete from GPS", "Empresa 1, estabelecimento 1: falta o código FPAS"},
      {"a cause without its code", March(), "update CausaRescisao set CodigoAfastSEFIP = null",
       "contrato 2, causa Dispensa sem justa causa: falta o código de movimentação"},
      {"a code outside the layout's table", March(), "update CausaRescisao set CodigoAfastSEFIP = 'I9'",
       "o código de movimentação I9 não está na tabela"},
      {"a leave's code outside the layout's table", March(),
       "insert into Situacao (CodigoSit, TipoSit, DescrSit, CodigoAfastSEFIP) values (50, 3, 'Doença', 'P9');"
       "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, CodigoSit) values (1, 1, '2024-03-04', 50)",
       "situação Doença: o código de movimentação P9"},
      {"a household without its CEI", March(), "update Estab set TipoInscr = 1 where CodigoEstab = 2",
       "estabelecimento 2: falta o CEI"},
      {"no guide of the month", March(), "delete from DebitoGPS where CodigoEstab = 2",
       "estabelecimento 2: falta a guia da Previdência"},
      {"a file kind that the layout does not have", kind_two, "", "tipo de arquivo 2 não é gerada"},
      {"the 13th salary's competence", thirteenth, "", "competência 13 (13º salário) não é gerada"},
      {"a code that needs service takers", with_takers, "", "código de recolhimento 150 não é gerada"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.why);
    database_ = tests::FixtureDatabase();
    database_.ExecuteScript(kPayroll);
    if (*refusal.sql != 0) database_.ExecuteScript(refusal.sql);
    try {
      TpyxOSefip().GenSefip(refusal.arguments);
      ADD_FAILURE() << "not refused";
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(refusal.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / kSefipFile));
  }
}

}  // namespace
