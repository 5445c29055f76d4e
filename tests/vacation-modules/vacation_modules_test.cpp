// The data modules of the vacation simulation, outside any print: the vacation receipt, the job-stability history and
// the statements of vacations paid in several payments.
#include <gtest/gtest.h>

#include <string>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "reports/vacation-simulation/rptVacationSimulation/multiple_payments_sql.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_events.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

using Statements = TnSQLFeriasMultiplosPagamentos;

// gtest builds a new fixture object for each test. Members are constructed before the constructor
// body, so database_ is ready when the script runs. The modules and the free functions such as
// ExecutarSQL are handed no connection here; the tests count on them reaching the database that
// database_ writes to. Eva's hire date 01/03/2025 is also the start of her one stored period, and
// several tests use that date as a key or as a limit.
class VacationModules : public testing::Test {
 protected:
  VacationModules() {
    database_.ExecuteScript(R"(
      insert into Hire (CodigoFuncContr, NomeFunc, ValorSal, DataAdm) values (7, 'Eva', 6000, '2025-03-01');
      insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, SitPeriodo) values
        (1, 7, '2025-03-01', '2026-02-28', 1);)");
  }

  // Turns a refusal into text that can be compared: the message of the exception, or an empty
  // string when the action ends normally. A test expecting "" therefore states that the action
  // succeeds. Something thrown that is not a std::exception is not caught here and fails the test
  // itself.
  static std::string Error(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  // As a member of the base fixture it is built before the modules that the derived fixtures hold
  // and destroyed after them, so those modules do not outlive the connection.
  standalone::Connection database_ = tests::FixtureDatabase();
};

TEST_F(VacationModules, ANewReceiptIsANormalOneWithItsDefaults) {
  TdmVacationReceipt receipt;
  receipt.nClientDataSet.Open();
  receipt.nClientDataSet.Append();
  const std::pair<const char*, const char*> expected[] = {
      {"TIPORECIBO", "1"},  {"FORMAGERACAO", "0"},   {"SEQRECIBOFERIAS", "1"}, {"DIASFERIAS", "0"},
      {"DIASABONO", "0"},   {"CONCESSAOABONO", "1"}, {"PAGAUMTERCO", "1"},     {"PAGAADTO13", "0"},
      {"DESCADTO", "0"},    {"DESCONTPARCELA", "0"}, {"DIASPREMIO", "0"},      {"DESCTAXASIND", "0"},
      {"DESCPARVALE", "0"},
  };
  // The values are compared as text so that one table serves fields of different types. The field
  // name goes into the failure message, since the loop would otherwise not tell which default is
  // wrong.
  for (const auto& [field, value] : expected) EXPECT_EQ(receipt.Campo(field).AsString(), value) << field;
  EXPECT_TRUE(receipt.FAtualizarDiasADesconsiderarSind);
  EXPECT_FALSE(receipt.FCalculandoProgramadas) << "only the simulation's instance calculates as planned";
}

// The instance name is the one difference between the two modules made here, so it alone must turn
// the simulation on. A changed name would make the simulation behave like a screen.
TEST_F(VacationModules, TheSimulationsInstanceKnowsItselfByItsName) {
  const auto simulated = CriarDM<TdmVacationReceipt>("TdmVacationReceipt", kSimulationInstance);
  simulated->nClientDataSet.Open();
  EXPECT_EQ(simulated->Name(), "nPyxDMReciboFeriasSimulTUV");
  EXPECT_TRUE(simulated->EhSimulacao());
  EXPECT_TRUE(simulated->FCalculandoProgramadas);
  const auto other = CriarDM<TdmVacationReceipt>("TdmVacationReceipt", "Tela");
  other->nClientDataSet.Open();
  EXPECT_FALSE(other->EhSimulacao());
}

// The end date counts the days sold and the dates to disregard once, whether the module holds the dates or its caller
// counted them.
TEST_F(VacationModules, TheEndDateCountsTheDisregardedDaysOnce) {
  // Worked through: 20 days of vacation, 10 days sold and 1 disregarded day make 31 days. Counting
  // 04/08/2026 as the first, 31/08 is the 28th and 03/09 the 31st.
  TdmVacationReceipt receipt;
  receipt.nClientDataSet.Open();
  receipt.nClientDataSet.Append();
  receipt.nClientDataSet.SetField("DATAINICIALFERIAS", EncodeDate(2026, 8, 4));
  receipt.nClientDataSet.SetField("DIASFERIAS", 20);
  // The fraction is cut off, not rounded: 10.9 counts as 10 days. Rounding it to 11 would move the
  // end to 04/09/2026.
  receipt.nClientDataSet.SetField("DIASABONO", 10.9);
  receipt.FDatasDesconsiderar = {EncodeDate(2026, 8, 7)};
  // With 0 the module has to count its own list of one date; with 1 the caller has already counted
  // that date. Adding both in the second round would give 04/09/2026. The same receipt serves both
  // rounds, so the result of the first must not pile up in the second either.
  for (const int handed_in : {0, 1}) {
    receipt.FTotDiasDesconsidera = handed_in;
    receipt.ConfigurarAutoValor("");
    EXPECT_EQ(receipt.Campo("DATAFINALFERIAS").AsDateTime(), EncodeDate(2026, 9, 3)) << handed_in;
  }
}

// Eva has taken 10 days of her year; the second year is not stored at all, so it starts from nothing.
TEST_F(VacationModules, TheAccrualFiguresAreThoseOfTheReceiptsOwnPeriod) {
  // The figure is stored in the period row that the fixture inserted, before the receipt asks for
  // it, so the 10 can come from nowhere but the database.
  database_.ExecuteScript("update PeriodoAquis set DiasJaPagos = 10 where CodigoFuncContr = 7");
  TdmVacationReceipt receipt;
  TnClientDataSet& rows = receipt.nClientDataSet;
  rows.Open();
  rows.Append();
  rows.SetField("CODIGOEMPRESA", 1);
  rows.SetField("CODIGOFUNCCONTR", 7);
  rows.SetField("DATAINICIAL", EncodeDate(2025, 3, 1));
  rows.SetField("DATAINICIALFERIAS", EncodeDate(2026, 8, 4));
  // The period from 01/03/2025 to 28/02/2026 is complete when the vacation starts, which gives the
  // full count of 12 and 30 days. The balance is 30 days due less the 10 already paid, 20.
  receipt.AtualizarDadosPeriodoAquisitivo();
  EXPECT_EQ(receipt._FAvosFerias, 12);
  EXPECT_EQ(receipt.FDiasDireitoTotal, 30);
  EXPECT_EQ(receipt._FDiasDireito, 30);
  EXPECT_EQ(receipt._FDiasJaPagos, 10);
  EXPECT_EQ(receipt._FDiasSaldo, 20);

  rows.SetField("DATAINICIAL", EncodeDate(2026, 3, 1));
  // The same module is asked again after just the period start has changed. The paid days must be
  // reset when no row is found for the period, or the 10 of the first call would remain. March to
  // July are five whole months, and the four days of August do not raise the count to 6.
  receipt.AtualizarDadosPeriodoAquisitivo();
  EXPECT_EQ(receipt._FDiasJaPagos, 0) << "not the figure of the receipt before";
  EXPECT_EQ(receipt._FAvosFerias, 5) << "01/03 to 04/08/2026 by the law's months: 5 and 4 days";
}

// The grid of a screen: its own handlers run first, and the receipt then takes its dates.
TEST_F(VacationModules, TheReceiptFollowsTheGridOfDatesToDisregard) {
  TnClientDataSet grid;
  grid.CreateDataSet({{"Data", FieldType::Date}});
  int posted = 0;
  // Set before the receipt is linked, so that linking has a handler to keep, to call and to put
  // back afterwards. The counter shows whether it still runs.
  grid.AfterPost = [&](TnClientDataSet&) { ++posted; };
  {
    // The receipt lives in an inner block and the grid outside it, because the last part of the
    // test needs a grid whose receipt is already destroyed.
    TdmVacationReceipt receipt;
    receipt.nClientDataSet.Open();
    receipt.nClientDataSet.Append();
    receipt.LigarGradeDiasDescon(grid);
    // The middle row has no date. The grid's own handler still counts it, which is why three posts
    // are expected although two rows remain: the row is removed after that handler has run.
    for (const Variant& date : {Variant(EncodeDate(2026, 8, 7)), Variant(), Variant(EncodeDate(2026, 8, 10))}) {
      grid.Append();
      grid.SetField("Data", date);
      grid.Post();
    }
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(receipt.FDatasDesconsiderar, (std::vector<TDateTime>{EncodeDate(2026, 8, 7), EncodeDate(2026, 8, 10)}));
    EXPECT_EQ(grid.RecordCount(), 2) << "the row without a date is gone";
    grid.First();
    // The list must follow deletions as well as posts. Removing 07/08 leaves 10/08 alone; a list
    // refreshed by posts alone would still hold both dates, and the end of the vacation would be a
    // day late.
    grid.Delete();
    EXPECT_EQ(receipt.FDatasDesconsiderar, (std::vector<TDateTime>{EncodeDate(2026, 8, 10)}));
  }
  grid.Append();
  grid.SetField("Data", EncodeDate(2026, 8, 11));
  // This post happens after the receipt's destruction. Had the receipt left its own handler in the
  // grid, the post would call into an object that no longer exists.
  grid.Post();
  EXPECT_EQ(posted, 4) << "the grid has its own handler back";
}

TEST_F(VacationModules, AStabilityIsRefusedByTheFirstRuleThatFails) {
  database_.ExecuteScript("insert into Estabilidade (CodigoEstabil, DescrEstabil) values (1, 'Férias')");
  struct Case {
    const char* start;
    const char* end;
    int stability, reason;
    std::string error;
  };
  // Each case mends what the case before was refused for and leaves later faults in place, which
  // is how the order of the rules is tested. The first has no stability, no reason and an end
  // before its start, yet only the stability is reported. The fourth starts on 28/02/2025, one day
  // before the hire; the last starts on the hire date itself and is accepted, so that limit is
  // inclusive.
  const Case cases[] = {
      {"2026-09-01", "2026-08-01", 0, 0, "Código da Estabilidade Inválido!"},
      {"2026-09-01", "2026-08-01", 1, 0, "Código do Motivo Inválido!"},
      {"2026-09-01", "2026-08-01", 1, 1, "Data final não pode ser menor que a data inicial!"},
      {"2025-02-28", "2026-08-01", 1, 1,
       "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!"},
      {"2025-03-01", "2025-03-30", 1, 1, ""},
  };
  for (const Case& c : cases) {
    // A new module for each case, since a refused row stays in its dataset and would mix with the
    // next one.
    TdmEmployeeStability stability;
    TnClientDataSet& rows = stability.nClientDataSet;
    rows.Open();
    rows.Append();
    rows.SetField("CODIGOEMPRESA", 1);
    rows.SetField("CODIGOFUNCCONTR", 7);
    rows.SetField("DATAINICIAL", StrToDate(c.start));
    rows.SetField("DATAFINAL", StrToDate(c.end));
    rows.SetField("CODIGOESTABIL", c.stability);
    rows.SetField("CODIGOMOTIVO", c.reason);
    // The rules run at Post, before anything is applied to the database, so no case leaves a
    // stored row that could affect the next.
    EXPECT_EQ(Error([&] { rows.Post(); }), c.error) << c.start << ' ' << c.stability << ' ' << c.reason;
  }
}

TEST_F(VacationModules, ASelectionFromADateKeepsTheRowValidOnIt) {
  database_.ExecuteScript(R"(
    insert into FuncEstabil (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, CodigoEstabil) values
      (1, 7, '2025-03-01', '2026-12-31', 1), (1, 7, '2025-06-15', '2026-12-31', 1), (1, 7, '2025-05-01', null, 1))");
  // Taken literally, the condition from 01/06/2025 on would find 15/06/2025 alone. The base class
  // has to widen the limit to the row in force on the asked date, the one with the latest start
  // not after it. That is 01/05/2025, while 01/03/2025 had been replaced by then and stays out.
  class Selected final : public TdmStartDateDataSet {
   public:
    Selected() : TdmStartDateDataSet("nDMTeste") {
      nClientDataSet.SetCommandText(
          "select DataInicial from FuncEstabil where FuncEstabil.DataInicial>=:DataInicial_MAIORIGUAL order by 1");
    }
  } selected;
  selected.nClientDataSet.Open({EncodeDate(2025, 6, 1)});
  EXPECT_EQ(MontarInclusao(GetFieldRecordValues(selected.nClientDataSet.Rows(), "DataInicial")),
            "01/05/2025;15/06/2025");
}

// Eva's vacation from 04/08/2026 is paid in a first receipt and two later payments.
TEST_F(VacationModules, TheStatementsOfLaterPaymentsLeaveTheFirstReceipt) {
  database_.ExecuteScript(R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      DataFinalFerias, DiasFerias) values (1, 7, '2025-03-01', '2026-08-04', 1, '2026-09-02', 30),
      (1, 7, '2025-03-01', '2026-08-04', 2, '2026-09-02', 30), (1, 7, '2025-03-01', '2026-08-04', 3, '2026-09-02', 30))");
  // The parts are turned into SQL literals here because Format puts them into the statements as
  // text. Their order is that of the statements: company, employee, start of the accrual period,
  // start of the vacation. The two dates have the same type, so nothing would report an exchange
  // of them.
  const std::string key[] = {ValorParaSQL(1), ValorParaSQL(7), ValorParaSQL(EncodeDate(2025, 3, 1)),
                             ValorParaSQL(EncodeDate(2026, 8, 4))};
  // Reads the table anew at each call, so one lambda shows the state after each deletion.
  const auto sequences = [] {
    return MontarInclusao(
        GetFieldRecordValues(ExecutarSQL("select SeqReciboFerias from ReciboFerias order by 1"), "SeqReciboFerias"));
  };
  // The form with a sequence is given the last payment, 3, and must leave 2 in place. The form
  // without one, used next, takes every payment after the first. The first receipt has to survive
  // both, as it is the vacation itself.
  ExecutarSQLDireto(Format(Statements::SQLDeleteReciboFeriasPagamentosParceladosComSequencia(), key[0], key[1], key[2],
                           key[3], ValorParaSQL(3)));
  EXPECT_EQ(sequences(), "1;2");
  ExecutarSQLDireto(Format(Statements::SQLDeleteReciboFeriasPagamentosParcelados(), key[0], key[1], key[2], key[3]));
  EXPECT_EQ(sequences(), "1");

  // Answers the number of rows written. The insert depends on a receipt with the same key and
  // sequence, so a missing receipt shows as 0 and not as an exception.
  const auto movement = [&](int sequence, double value) {
    return ExecutarSQLDireto(Format(Statements::SQLInsertFeriasMovim(), key[0], key[1], key[2], key[3], ValorParaSQL(1),
                                    ValorParaSQL(sequence), ValorParaSQL(30), ValorParaSQL(0), ValorParaSQL(value),
                                    ValorParaSQL(2)));
  };
  EXPECT_EQ(movement(2, 100), 0) << "no receipt of sequence 2 is left";
  EXPECT_EQ(movement(1, 100), 1);
  EXPECT_EQ(movement(1, 150), 1);
  // The second movement of sequence 1 replaces the first. group_concat joins the values of all the
  // rows found, so a leftover row would show as two values separated by a comma, and adding up
  // would show as 250.0.
  EXPECT_EQ(PegarValorCampo("FeriasMovim", "group_concat(ValorEvento)", "").AsString(), "150.0");
}

TEST_F(VacationModules, APeriodWhollyWithinTheVacationIsFoundForItsFirstReceipt) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
      DataFinalFolha) values (1, 900, 1, '2026-08-01', '2026-08-01', '2026-08-31');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 900, 7))");
  // The vacation runs from 20/07 to 10/09/2026 and encloses the stored period of 01/08 to 31/08.
  // Neither of its ends lies in August, so a search by the start or the end date would miss the
  // month. An empty answer means that no period was found.
  const auto month = [](int sequence, TDateTime payment) {
    TDataSet found = ExecutarSQL(Statements::BuscaPeriodoCalculoEmpregadoNaCompet(),
                                 TParams{{"pCodigoEmpresa", 1},
                                         {"pCodigoFuncContr", 7},
                                         {"pSeqReciboFerias", sequence},
                                         {"pDataInicial", EncodeDate(2026, 7, 20)},
                                         {"pDataFinal", EncodeDate(2026, 9, 10)},
                                         {"pDataInicialFerias", EncodeDate(2026, 7, 20)},
                                         {"pDataFinalFerias", EncodeDate(2026, 9, 10)},
                                         {"pDataPgto", payment}});
    return found["Compet"].AsString();
  };
  EXPECT_EQ(month(1, EncodeDate(2026, 7, 18)), "01/08/2026");
  EXPECT_EQ(month(2, EncodeDate(2026, 7, 18)), "") << "a later payment counts only its payment date";
  // The same later payment is found once its own date, 05/08/2026, falls within August; with
  // 18/07/2026 it was not, although the vacation covers the whole month.
  EXPECT_EQ(month(2, EncodeDate(2026, 8, 5)), "01/08/2026");
}

// Eva's receipt of 04/08/2026 has these events; 98.03.02 and 98.03.04 are income-tax bases, 98.02.03 INSS's.
class VacationEvents : public VacationModules {
 protected:
  VacationEvents() {
    database_.ExecuteScript(R"(
      insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut) values
        (70, 'Férias', 1, '03.02.01.01'), (71, 'Outra', 1, '03.02.11.01'), (902, 'INSS sobre Férias', 3, '98.02.03'),
        (912, 'IRRF sobre Férias', 3, '98.03.02'), (913, 'IRRF Abono', 3, '98.03.04');
      insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias,
        DiasFerias) values (1, 7, '2025-03-01', '2026-08-04', '2026-09-02', 30), (1, 7, '2025-03-01', '2026-10-01',
        '2026-10-10', 10);
      insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento,
        ValorEvento, BaseEvento) select 1, 7, '2025-03-01', '2026-08-04', column1, column2, column3 from (values
        (70, 1000, 0), (71, 0, 0), (902, 120, 1100), (912, 80, 1000), (913, 0, 1500), (5020, 800, 0), (5021, 900, 0),
        (5022, 100, 0), (5023, 200, 0)))");
    // Opened after the script, because an open dataset does not see rows added later until it is
    // read again; a later test relies on exactly that.
    receipt_->nClientDataSet.Open();
    events_->nClientDataSet.Open();
  }

  // Lists the rows that the dataset shows at the moment, with its filter applied, so the answer
  // depends on whether the values have been loaded.
  std::string Listed() const {
    return MontarInclusao(GetFieldRecordValues(events_->nClientDataSet.Rows(), "CodigoEvento"));
  }

  // Declared before events_, so destroyed after it. An events module that is still linked to the
  // receipt can then give the handler back to a receipt that exists.
  TCreated<TdmVacationReceipt> receipt_ = CriarDM<TdmVacationReceipt>("TdmVacationReceipt", "Tela");
  TCreated<TdmVacationEvents> events_ = CriarDM<TdmVacationEvents>("TdmVacationEvents", "Tela");
};

TEST_F(VacationEvents, TheTotalsCountEveryRowAndTheGridListsTheEventsWithAnAmount) {
  // The income-tax figure is 1500 and not 2500: the bases of 912 and 913 are not added up. It
  // comes from 913, whose amount is 0 and which the list hides, so the totals must be taken from
  // all the rows and not from the visible ones. The discounts are 120 plus 80, and the net of 800
  // equals 1000 less 200.
  events_->LoadValues(events_->nClientDataSet);
  EXPECT_EQ(events_->FEdtIRRF, "1.500,00");
  EXPECT_EQ(events_->FEdtINSS, "1.100,00");
  EXPECT_EQ(events_->FEdtProventos, "1.000,00");
  EXPECT_EQ(events_->FEdtDescontos, "200,00");
  EXPECT_EQ(events_->FEdtLiquido, "800,00");
  EXPECT_EQ(Listed(), "70;902;912");
  TnClientDataSet& rows = events_->nClientDataSet;
  // Asserted, because without the right current row the two checks below would read the amounts of
  // another event. Event 902 is of type 3 and its 120 appears as a discount, with 0 on the other
  // side.
  ASSERT_TRUE(rows.Locate("CodigoEvento", {902}));
  EXPECT_EQ(rows["Proventos"].AsFloat(), 0);
  EXPECT_EQ(rows["Descontos"].AsFloat(), 120);
  // The same five totals joined by semicolons, in the order income tax, INSS, earnings, discounts,
  // net. A reader of this string can tell them apart by position alone.
  EXPECT_EQ(events_->GetValoresTotalizadoresCloudAjax(1, 7, EncodeDate(2025, 3, 1), EncodeDate(2026, 8, 4), 1),
            "1.500,00;1.100,00;1.000,00;200,00;800,00");
}

TEST_F(VacationEvents, FollowTheReceiptAndGiveItsHandlerBack) {
  int scrolled = 0;
  // The receipt has its own handler before the events are linked to it. The count tells at each
  // step whether linking kept that handler, called it twice or lost it.
  receipt_->nClientDataSet.AfterScroll = [&](TnClientDataSet&) { ++scrolled; };
  events_->SetDmMaster(receipt_.get());
  // Linking shows the events of the current receipt at once and runs the receipt's handler one
  // time. Together with the Next below, that makes the 2 expected there.
  events_->DepoisConfigurar();
  EXPECT_EQ(Listed(), "70;902;912");
  receipt_->nClientDataSet.Next();
  EXPECT_EQ(Listed(), "") << "the second receipt has no events";
  EXPECT_EQ(events_->FEdtLiquido, "0,00");
  EXPECT_EQ(scrolled, 2) << "the receipt's own handler still runs, first";

  // Closing the form undoes the link, and the move to the first receipt then runs the receipt's
  // own handler once, from 2 to 3.
  events_->DoFormDestroy();
  receipt_->nClientDataSet.First();
  EXPECT_EQ(scrolled, 3);
  EXPECT_EQ(Listed(), "70;902;912") << "the events no longer follow the receipt";

  events_->DepoisConfigurar();
  events_->DepoisConfigurar();  // a second form does not take the module's handler for the receipt's
  // Destroyed while still linked, so the destructor has to give the handler back too. The count
  // goes from 3 to 5 by the two links and to 6 by the last Next; a module that had saved its own
  // handler as the receipt's would break this.
  events_.reset();
  receipt_->nClientDataSet.Next();
  EXPECT_EQ(scrolled, 6);
}

TEST_F(VacationEvents, NobodyTypesAnEventAndAStoredOneNeedsAKnownOrigin) {
  TnClientDataSet& rows = events_->nClientDataSet;
  // The refusal comes as an EAbort and must leave the dataset browsing, not holding a
  // half-inserted row. Once the module is told that it runs without a user, the same call is
  // accepted.
  EXPECT_THROW(rows.Append(), EAbort);
  EXPECT_EQ(rows.State(), TDataSetState::dsBrowse);
  events_->SetSemUsuario(true);
  rows.Append();
  // The row belongs to the receipt of 01/10/2026, which has no events yet, so it does not repeat
  // the key of the stored event 70 of 04/08/2026.
  for (const auto& [field, value] :
       std::initializer_list<std::pair<const char*, Variant>>{{"CODIGOEMPRESA", 1},
                                                              {"CODIGOFUNCCONTR", 7},
                                                              {"DATAINICIAL", EncodeDate(2025, 3, 1)},
                                                              {"DATAINICIALFERIAS", EncodeDate(2026, 10, 1)},
                                                              {"SEQRECIBOFERIAS", 1},
                                                              {"CODIGOEVENTO", 70},
                                                              {"BASEEVENTO", 0},
                                                              {"REFEREVENTO", 10},
                                                              {"VALOREVENTO", 500},
                                                              {"ORIGEMDADO", 4}}) {
    rows.SetField(field, value);
  }
  EXPECT_EQ(Error([&] { rows.Post(); }), "Origem do Dado Inválida!");
  // A refused Post keeps the row in its insert state, so correcting the one field and posting
  // again is enough. Now the origin is accepted, and the next refusal comes from the event being
  // inactive for company 1.
  rows.SetField("ORIGEMDADO", 1);
  database_.ExecuteScript("insert into EventoEmp (CodigoEmpresa, CodigoEvento, Ativo) values (1, 70, 0)");
  EXPECT_TRUE(Error([&] { rows.Post(); }).starts_with("Este evento não pode ser utilizado."));
}

// A receipt typed on a screen: Eva's 20 days from 04/08/2026, paid on 31/07/2026.
class ScreenReceipt : public VacationModules {
 protected:
  ScreenReceipt() {
    database_.ExecuteScript(R"(
      insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
        (70, 'Férias', 1, '03.02.01.01', 0, 2), (72, '1/3 de Férias', 1, '03.02.50.01', 0, 3),
        (902, 'INSS sobre Férias', 3, '98.02.03', 0, 5), (912, 'IRRF sobre Férias', 3, '98.03.02', 0, 5);
      insert into TabelaINSS (CodigoTabINSS, DescrTabINSS) values (1, 'Empregados');
      insert into FaixaINSS (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, Aliquota) values
        (1, '2026-01-01', 0, 9999, 10);
      insert into TabelaIRRF (DataInicial, DeducaoDependente) values ('2026-01-01', 189.59);
      insert into FaixaIRRF (DataInicial, TipoAliquota, LimiteDe, LimiteAte, Aliquota, Deduzir) values
        ('2026-01-01', 1, 0, 9999999, 0, 0);)");
    receipt_->nClientDataSet.Open();
    TnClientDataSet& rows = receipt_->nClientDataSet;
    rows.Append();
    for (const auto& [field, value] :
         std::initializer_list<std::pair<const char*, Variant>>{{"CODIGOEMPRESA", 1},
                                                                {"CODIGOFUNCCONTR", 7},
                                                                {"DATAINICIAL", EncodeDate(2025, 3, 1)},
                                                                {"DATAINICIALFERIAS", EncodeDate(2026, 8, 4)},
                                                                {"DATAFINALFERIAS", EncodeDate(2026, 8, 23)},
                                                                {"DIASFERIAS", 20},
                                                                {"DATAPGTO", EncodeDate(2026, 7, 31)},
                                                                {"DATARETORNOFERIAS", EncodeDate(2026, 8, 24)}}) {
      rows.SetField(field, value);
    }
  }

  // Posting runs the checks of the row, and ApplyUpdates writes it, answering the number of
  // errors. A failed assertion here leaves only this function, not the test that called it, so the
  // checks after a failed save still run.
  void Save() {
    receipt_->nClientDataSet.Post();
    ASSERT_EQ(receipt_->nClientDataSet.ApplyUpdates(0), 0) << receipt_->nClientDataSet.UltimoErroApply();
  }

  static int Count(const char* table) { return PegarQtdRegistro(table, ""); }

  TCreated<TdmVacationReceipt> receipt_ = CriarDM<TdmVacationReceipt>("TdmVacationReceipt", "Tela");
};

TEST_F(ScreenReceipt, IsSavedWithItsDerivedDatesAndCalculatedOnRequest) {
  Save();
  TTableRecord stored{"ReciboFerias"};
  // Read from the table and not from the module, to see what was really stored. The last part of
  // the key, sequence 1, was not set by the fixture: it comes from the defaults of a new receipt,
  // as does the type checked below.
  ASSERT_TRUE(stored.Read({1, 7, EncodeDate(2025, 3, 1), EncodeDate(2026, 8, 4), 1}));
  // 30 days before is Sunday 05/07/2026; her schedule works on Saturday mornings.
  EXPECT_EQ(stored["DataAviso"].AsString(), "04/07/2026") << "30 days before, on a working day";
  EXPECT_EQ(stored["OrigemDado"].AsInteger(), 2);
  EXPECT_EQ(stored["TipoRecibo"].AsInteger(), 1);
  // Saving alone calculates nothing; the events appear with the request below.
  EXPECT_EQ(Count("FeriasEvento"), 0);
  // The calculation may change this setting while it works but has to leave it as it found it, or
  // the caller would go on under another one.
  const bool control = ControleConexao();
  receipt_->ExecutarCalculo();
  EXPECT_EQ(ControleConexao(), control);
  // A salary of 6000 over 30 days is 200 a day, and 20 days make 4000.
  EXPECT_EQ(PegarValorCampo("FeriasEvento", "ValorEvento", "CodigoEvento = 70").AsFloat(), 4000);
  EXPECT_TRUE(receipt_->PossuiEventosCalculados());
}

TEST_F(ScreenReceipt, ADayToReturnTooFarFromTheRestIsRefused) {
  // The rest ends on 23/08/2026, so the plain return is 24/08, and one day either side of it is
  // allowed. The 26th is one too many, while the 25th, a limit itself, passes. The second Post
  // reuses the refused row, which is still being inserted.
  receipt_->nClientDataSet.SetField("DATARETORNOFERIAS", EncodeDate(2026, 8, 26));
  EXPECT_EQ(Error([&] { receipt_->nClientDataSet.Post(); }),
            "A data de retorno das férias deve ficar entre os dias 23/08/2026 e 25/08/2026");
  receipt_->nClientDataSet.SetField("DATARETORNOFERIAS", EncodeDate(2026, 8, 25));
  EXPECT_EQ(Error([&] { receipt_->nClientDataSet.Post(); }), "");
}

TEST_F(ScreenReceipt, AReceiptWithLaterInstalmentsIsNotCalculatedAgain) {
  Save();
  database_.ExecuteScript(R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      DataFinalFerias, PercentualReciboFerias) values (1, 7, '2025-03-01', '2026-08-04', 2, '2026-08-23', 50))");
  // The second instalment was written straight to the table after the receipt was loaded, so the
  // refusal has to rest on what is stored and not on the rows that the module already holds.
  EXPECT_EQ(Error([&] { receipt_->Calcular(); }),
            "Atenção! \r\nRecibo de férias com parcelamento, para recalculo é necessário excluir os recibos das "
            "parcelas posteriores.");
}

TEST_F(ScreenReceipt, DeletingTheFirstReceiptTakesWhatItsPaymentsLeft) {
  Save();
  database_.ExecuteScript(R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      DataFinalFerias, PercentualReciboFerias) values (1, 7, '2025-03-01', '2026-08-04', 2, '2026-08-23', 50);
    insert into IRRFFolha (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias) values
      (1, 7, '2025-03-01', '2026-08-04', 1), (1, 7, '2025-03-01', '2026-08-04', 2);
    insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento)
      values (1, 7, '2025-03-01', '2026-08-04', 70))");
  // The module holds just the receipt of sequence 1, yet the second instalment, the tax rows of
  // both sequences and the event must all go with it. Rows left behind would refer to a vacation
  // that no longer exists.
  receipt_->nClientDataSet.Delete();
  ASSERT_EQ(receipt_->nClientDataSet.ApplyUpdates(0), 0) << receipt_->nClientDataSet.UltimoErroApply();
  for (const char* table : {"ReciboFerias", "IRRFFolha", "FeriasEvento"}) EXPECT_EQ(Count(table), 0) << table;
}

// Runs `work` inside a print with the application's variables `environment`, and answers the messages shown.
std::vector<std::string> ShownWhile(const std::map<std::string, std::string>& environment,
                                    const std::function<void()>& work) {
  standalone::PrintJob job;
  job.environment = environment;
  // The script has a single step, which ignores the print's own object and just runs the work.
  // Results other than messages have to leave through what the caller's lambda captures by
  // reference.
  const tests::ScriptedPrint print = tests::PrintScript("", {[&](TkolBaseDll&) { work(); }}, job);
  std::vector<std::string> shown;
  for (const standalone::PrintMessage& message : print.result.messages) shown.push_back(message.text);
  // An error that ends the print is added as the last entry, with a prefix, instead of being
  // thrown. A test that compares the whole list or its size therefore also notices an unexpected
  // failure.
  if (!print.error.empty()) shown.push_back("error: " + print.error);
  return shown;
}

// What the receipt changes is read again by the events module that the work area holds, unless its rows are being
// changed there.
TEST_F(VacationEvents, TheWorkAreasEventsAreReadAgainAfterTheReceipt) {
  TCreated<TdmVacationEvents> work_area = CriarDM<TdmVacationEvents>("TdmVacationEvents", "AreaTrabalho");
  // A reference to the module's own rows, so each count below sees the refresh without being
  // fetched again.
  TDataSet& shown = work_area->nClientDataSet.Rows();
  work_area->nClientDataSet.Open();
  ASSERT_EQ(shown.RecordCount(), 9);
  database_.ExecuteScript(
      "insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento, "
      "ValorEvento) values (1, 7, '2025-03-01', '2026-10-01', 70, 300)");
  work_area->nClientDataSet.Edit();
  // A pending change is what has to hold the refresh back: reading the rows again now would lose
  // it.
  work_area->nClientDataSet.SetField("BASEEVENTO", 1);
  receipt_->Refresh();
  EXPECT_EQ(shown.RecordCount(), 9) << "its change is kept";
  work_area->nClientDataSet.Cancel();
  receipt_->Refresh();
  // The four are events 70, 902 and 912 of the first receipt and the new 70 of the second. The
  // refresh also puts the filter on, which is why the count falls from 9 although a row was added;
  // with the filter off, all ten are there.
  EXPECT_EQ(shown.RecordCount(), 4) << "its grid lists the events with an amount, the new one among them";
  shown.SetFiltered(false);
  EXPECT_EQ(shown.RecordCount(), 10);
  EXPECT_EQ(events_->nClientDataSet.Rows().RecordCount(), 9) << "the screen's own module is not the work area's";
}

// The web client looks an event up in the events' consultation, else in its table; a lookup that cannot run is a
// warning and no value. Its totals come through that lookup.
TEST_F(VacationEvents, TheWebClientLooksTheEventsUpInTheirConsultation) {
  TnClientDataSet& rows = events_->nClientDataSet;
  ASSERT_TRUE(rows.Locate("CodigoEvento", {913}));
  EXPECT_EQ(events_->EdFindValueDataSetLookupCloud(rows, "CodigoEvento", "CodigoEstrut").AsString(), "98.03.04");

  database_.ExecuteScript("insert into Evento (CodigoEvento, TipoEvento, CodigoEstrut) values (914, 3, '98.03.05')");
  // A dataset with nothing but the key column, standing on an event that was stored after the
  // events module was opened. The answer therefore has to come from the table.
  TnClientDataSet added;
  added.SetCommandText("select 914 as CodigoEvento");
  added.Open();
  EXPECT_EQ(events_->EdFindValueDataSetLookupCloud(added, "CodigoEvento", "CodigoEstrut").AsString(), "98.03.05")
      << "read from the table: the consultation was read before the event was added";
  EXPECT_EQ(events_->EdFindValueDataSetLookupCloud(added, "CodigoEvento", "TipoEvento").AsInteger(), 3);

  // Starts with a value, so that a null afterwards proves that the failed lookup answered null,
  // and not that the variable was left untouched.
  Variant unknown = 1;
  const std::vector<std::string> shown = ShownWhile(
      {}, [&] { unknown = events_->EdFindValueDataSetLookupCloud(rows, "CodigoEvento", "CodigoInexistente"); });
  EXPECT_TRUE(unknown.IsNull());
  // Exactly one entry: the warning. An exception escaping from the lookup would have added an
  // error entry.
  ASSERT_EQ(shown.size(), 1U);
  // Only the beginning is compared, because the text goes on with the message of the original
  // error.
  EXPECT_TRUE(
      shown[0].starts_with("Há problema de configuração no módulo: Cadastro em Grade: Eventos\r\n"
                           "Não é recomendável utilizar o módulo, consulte o suporte.\r\n"
                           "TnDMClientDataSet.EdFindValueDataSetLookup(CodigoEvento, CodigoInexistente)"
                           "Msg Original: "))
      << shown[0];

  std::string totals;
  // The web setting makes the totals go through the lookup, and they must equal those that the
  // screen's test gets without it. The messages are not looked at here.
  ShownWhile({{"EhCloud", "1"}}, [&] {
    totals = events_->GetValoresTotalizadoresCloudAjax(1, 7, EncodeDate(2025, 3, 1), EncodeDate(2026, 8, 4), 1);
  });
  EXPECT_EQ(totals, "1.500,00;1.100,00;1.000,00;200,00;800,00");
}

// Ten days of stability after the return on 24/08/2026, by the union's rule 1 for reason 1: a row from that day to
// 02/09/2026. When the row cannot be written, the user is warned and the receipt is saved without it, the failed
// level taken back: no transaction stays open for a later commit to close in the place of its own.
TEST_F(ScreenReceipt, ItsStabilityIsWrittenOrTheUserIsWarnedAndTheReceiptSaved) {
  database_.ExecuteScript("insert into Estabilidade (CodigoEstabil, DescrEstabil) values (1, 'Férias')");
  receipt_->FCodigoEstabil = 1;
  receipt_->FCodigoMotivo = 1;
  // The return day counts as the first of the ten: eight days up to 31/08 and two in September,
  // hence the end on 02/09/2026.
  receipt_->nClientDataSet.SetField("DIASESTABILIDADE", 10);
  const std::vector<std::string> shown = ShownWhile({}, [&] { Save(); });
  EXPECT_EQ(std::ranges::count(shown, "Funconário já possui estabilidade cadastrada "), 0);
  EXPECT_EQ(PegarValorCampo("FuncEstabil", "DataFinal", "DataInicial = '2026-08-24'").AsString(), "02/09/2026");
}

TEST_F(ScreenReceipt, AStabilityThatCannotBeWrittenIsWarnedOfAndTheReceiptSavedWithoutIt) {
  // The trigger makes every insert into the stability table fail. In SQLite an ABORT undoes the
  // failed statement but keeps an open transaction open, so taking the level back is left to the
  // module.
  database_.ExecuteScript(R"(
    insert into Estabilidade (CodigoEstabil, DescrEstabil) values (1, 'Férias');
    create trigger NoStability before insert on FuncEstabil begin select raise(ABORT, 'Sem estabilidade'); end)");
  receipt_->FCodigoEstabil = 1;
  receipt_->FCodigoMotivo = 1;
  receipt_->nClientDataSet.SetField("DIASESTABILIDADE", 10);
  const std::vector<std::string> shown = ShownWhile({}, [&] { Save(); });
  EXPECT_EQ(std::ranges::count(shown, "Funconário já possui estabilidade cadastrada "), 1);
  EXPECT_EQ(Count("ReciboFerias"), 1);
  EXPECT_EQ(Count("FuncEstabil"), 0);
  // SQLite refuses a begin inside an open transaction, so this script works only when nothing was
  // left open.
  EXPECT_EQ(Error([&] { database_.ExecuteScript("begin; rollback"); }), "") << "a level was left open";
}

// Eva's vacation falls into the monthly payroll of August 2026: calculating the receipt, or deleting it, runs that
// payroll again (which this host only tells of, in the list that an unattended or test run shows).
TEST_F(ScreenReceipt, ACalculatedOrDeletedReceiptRunsTheMonthlyPayrollOfItsMonthAgain) {
  Save();
  // Counts the messages that name the payroll of August and its type, leaving the others out, so
  // each step can require exactly one rerun and not merely some message.
  const auto reruns = [](const std::vector<std::string>& shown) {
    return std::ranges::count_if(shown, [](const std::string& text) {
      return text.find("A folha de 08/2026 (cálculo de tipo 1)") != std::string::npos;
    });
  };
  receipt_->SetSemUsuario(true);
  // Calculated while no payroll period is stored, as the counterpart of the next calculation: the
  // rerun must depend on a period that contains the vacation and the employee.
  EXPECT_EQ(reruns(ShownWhile({}, [&] { receipt_->Calcular(); })), 0) << "no payroll of August yet";
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values (1, 2608, 1, '2026-08-01', '2026-08-01', '2026-08-31',
                                '2026-09-04');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 2608, 7))");
  EXPECT_EQ(reruns(ShownWhile({}, [&] { receipt_->Calcular(); })), 1);
  receipt_->SetSemUsuario(false);
  // No longer unattended, so the variable for a test run is what makes the message appear in the
  // list now.
  EXPECT_EQ(reruns(ShownWhile({{"ModoTeste", "1"}},
                              [&] {
                                receipt_->nClientDataSet.Delete();
                                ASSERT_EQ(receipt_->nClientDataSet.ApplyUpdates(0), 0)
                                    << receipt_->nClientDataSet.UltimoErroApply();
                              })),
            1);
  EXPECT_EQ(Count("ReciboFerias"), 0);
}

// An import saves receipts unattended, and checks the user's right to write them as a screen would.
TEST_F(ScreenReceipt, AnUnattendedReceiptIsRefusedToAUserWithoutTheRight) {
  receipt_->SetSemUsuario(true);
  // The right is read from the application's variables. The month in the refusal is that of the
  // vacation's start, 08/2026, and not that of the payment on 31/07/2026.
  EXPECT_EQ(ShownWhile({{"ReciboFerias", "0"}}, [&] { receipt_->nClientDataSet.Post(); }),
            (std::vector<std::string>{"error: O usuário não tem direito de gravar recibos de férias da empresa 1 em "
                                      "08/2026."}));
  EXPECT_EQ(Count("ReciboFerias"), 0);
  // The refused row is still being inserted, so the same receipt is saved once the right is given.
  // The empty list also shows that saving it raised no message and no error.
  EXPECT_EQ(ShownWhile({{"ReciboFerias", "1"}}, [&] { Save(); }), (std::vector<std::string>{}));
  EXPECT_EQ(Count("ReciboFerias"), 1);
}

TEST_F(ScreenReceipt, DeletingUnattendedTakesTheReceiptAlone) {
  Save();
  database_.ExecuteScript(R"(
    insert into IRRFFolha (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias) values
      (1, 7, '2025-03-01', '2026-08-04', 1))");
  receipt_->SetSemUsuario(true);
  // Posted without a change, because posting unattended is enough to record the limits checked
  // below. They name the company, the employee and the accrual period, but not the single
  // vacation.
  receipt_->nClientDataSet.Edit();
  receipt_->nClientDataSet.Post();
  EXPECT_EQ(receipt_->FDataLimiteDadosCloud.ToJSON(),
            R"({"CodigoEmpresa":1,"CodigoFuncContr":7,"DataInicial":"2025-03-01"})");
  receipt_->nClientDataSet.Delete();
  ASSERT_EQ(receipt_->nClientDataSet.ApplyUpdates(0), 0);
  EXPECT_EQ(Count("ReciboFerias"), 0);
  // Unlike the deletion from a screen, the unattended one leaves the tax row in place, so whoever
  // deletes this way has to deal with the dependent rows.
  EXPECT_EQ(Count("IRRFFolha"), 1);
}

}  // namespace
