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

namespace {

// March 2024 of company 1: Ana in the head office, Bia in the branch, dismissed on 20/03 without just cause and paid
// an advance of her 13th salary.
constexpr char kPayroll[] = R"(
  insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc) values (1, 1, 'Ana');
  insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc, CodigoEstab, DataAdm) values
    (1, 2, 'Bia Conceição', 2, '2022-08-01');
  update FuncPessoa set PISFunc = '1000000000' || (CodigoFuncPessoa % 10);
  insert into GPS (CodigoEmpresa, CodigoTabGPS, DataInicial, CodigoFPAS) values (1, 1, '2024-01-01', 507);
  insert into CausaRescisao (CodigoCausa, DescrCausa, TipoCausa, CodigoAfastSEFIP) values
    (1, 'Dispensa sem justa causa', 1, 'I1');
  insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, CodigoCausa) values (1, 2, '2024-03-20', 1);
  insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseFGTSNorm,
    ValorFGTSNorm, BaseINSSEmp, ValorINSS) values (1, 103, 1, 1, 2200, 176, 2200, 180.5);
  insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, BaseFGTSNorm,
    ValorFGTSNorm, BaseFGTS13, ValorFGTS13, BaseINSSEmp, BaseINSS13Emp, ValorINSS, ValorINSS13) values
    (1, 103, 2, 2, 3000, 240, 1000, 80, 3000, 1000, 253.41, 75))";

// Each test writes into a folder of its own.
class Sefip : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("sefip-test-" + IntToStr(getpid()));
    std::filesystem::create_directories(folder_);
    setenv("TMPDIR", folder_.c_str(), 1);
    database_.ExecuteScript(kPayroll);
  }
  void TearDown() override {
    unsetenv("TMPDIR");
    std::filesystem::remove_all(folder_);
  }

  std::vector<std::string> Lines() const {
    std::ifstream file(folder_ / kSefipFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  static TSefipParametros March() { return {.empresas = "1", .competencia = EncodeDate(2024, 3, 1)}; }

  standalone::Connection database_ = tests::FixtureDatabase();
  std::filesystem::path folder_;
};

TEST_F(Sefip, WritesTheResponsiblePersonEachEstablishmentItsWorkersAndATrailer) {
  TpyxOSefip().GenSefip(March());
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.size(), 361u) << line;  // 360 and the CR of CR LF
    EXPECT_EQ(line.substr(359), "*\r");
  }
  EXPECT_EQ(lines[0].substr(0, 47), "00211222333000181ALFA MATRIZ                   ");
  EXPECT_EQ(lines[0].substr(147, 11), "202403115 1");
  EXPECT_EQ(lines[1].substr(0, 17), "10211222333000181");
  EXPECT_EQ(lines[1].substr(157, 3), "507");
  EXPECT_EQ(lines[3].substr(0, 17), "10211222333000262");

  // Ana: PIS, hire, category, name, CBO, remuneration, 13th, occurrence, INSS bases and withheld, FGTS and its 13th.
  const std::string& ana = lines[2];
  EXPECT_EQ(ana.substr(0, 38), std::string("30") + "2" + "11222333000181" + "10000000001" + "06012020" + "01");
  EXPECT_EQ(ana.substr(38, 4), "ANA ");
  EXPECT_EQ(ana.substr(108, 6), "411005");
  const std::string none(15, '0');
  EXPECT_EQ(ana.substr(114, 32), "000000000220000" + none + "01");
  EXPECT_EQ(ana.substr(146, 45), "000000000220000" + none + "000000000018050");
  EXPECT_EQ(ana.substr(191, 30), "000000000017600" + none);
  EXPECT_EQ(ana.substr(221, 10), "          ");
  // Bia: her name without accents, her 13th salary and the movement of her dismissal.
  const std::string& bia = lines[4];
  EXPECT_EQ(bia.substr(38, 14), "BIA CONCEICAO ");
  EXPECT_EQ(bia.substr(176, 15), "000000000032841");
  EXPECT_EQ(bia.substr(191, 40), "000000000024000000000000008000I120032024");
  EXPECT_EQ(lines[5].substr(0, 74), "90" + std::string(51, '9') + "000002" + "000000000041600");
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
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  const std::string none(15, '0');
  // Remuneration and 13th, INSS bases and withheld, deposits of the pay and of the 13th.
  EXPECT_EQ(lines[2].substr(114, 30), "000000000220000000000000110000");
  EXPECT_EQ(lines[2].substr(191, 30), "000000000017600000000000008800");
  EXPECT_EQ(lines[4].substr(129, 15), "000000000250000");  // Bia's 13th paid by her dismissal and her advance
  EXPECT_EQ(lines[4].substr(206, 15), "000000000020000");
  EXPECT_EQ(lines[5].substr(59, 15), "000000000041600");  // the trailer: the month's pay alone

  std::filesystem::remove(folder_ / kSefipFile);
  TSefipParametros december = March();
  december.competencia = EncodeDate(2024, 12, 1);
  TpyxOSefip().GenSefip(december);
  lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].substr(114, 30), none + "000000000110000");
  EXPECT_EQ(lines[2].substr(146, 45), none + "000000000220000" + "000000000016500");
  EXPECT_EQ(lines[2].substr(191, 30), none + "000000000008800");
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
  TpyxOSefip().GenSefip(agreement);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(147, 11), "202403650 5");
  EXPECT_EQ(lines[2].substr(38, 4), "ANA ");
  EXPECT_EQ(lines[2].substr(114, 15), "000000000020000");
  EXPECT_EQ(lines[2].substr(146, 45), "000000000020000" + std::string(15, '0') + "000000000001500");
  EXPECT_EQ(lines[2].substr(191, 15), "000000000001600");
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
  const Refusal refusals[] = {
      {"no competence", no_competence, "", "Informe a competência"},
      {"650 without kind 5", grouped, "", "650 e 660 vão somente com o tipo de arquivo 5"},
      {"kind 5 with 115", kind_five, "", "650 e 660 vão somente com o tipo de arquivo 5"},
      {"modality", bad_modality, "", "Modalidade do arquivo da SEFIP inválida: 2"},
      {"another FPAS code", other_fpas, "", "Nenhum trabalhador a declarar na competência 03/2024"},
      {"no PIS", March(), "update FuncPessoa set PISFunc = null where NomeFunc = 'Ana'",
       "Empresa 1, contrato 1 (Ana): falta o número do PIS"},
      {"no FPAS", March(), "delete from GPS", "Empresa 1, estabelecimento 1: falta o código FPAS"},
      {"a cause without its code", March(), "update CausaRescisao set CodigoAfastSEFIP = null",
       "contrato 2 (Bia Conceição): falta o código de afastamento"},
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
