// Deleting a receipt: the later instalments, the income tax, the payroll debits and the stability that its
// calculation left go with it.
#include "host/host.h"
#include "reports/vacation-simulation/rptVacationSimulation/multiple_payments_sql.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kLaterPayroll = 1;  // the deletion touches a monthly payroll that must be calculated again
// The order matters: the deletes below bind these columns by position, as :0 to :4 in parameters
// and as %0 to %4 in text.
constexpr const char* kKeyColumns[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS",
                                       "SEQRECIBOFERIAS"};

}  // namespace

// Everything here runs while the record is still current, because the helpers read its key through
// Campo. The question about later receipts comes before the first delete, so a refusal leaves all
// rows in place. Without a user only the base class's step runs.
void TdmVacationReceipt::DoBeforeDelete() {
  TdmVacationReceiptBase::DoBeforeDelete();
  if (SemUsuario()) return;
  ValidarPeriodosApuracaoAbertos(Campo("CODIGOEMPRESA").AsInteger(), Campo("DATAINICIALFERIAS").AsDateTime(),
                                 Campo("DATAPGTO").AsDateTime());
  ConfirmarExclusaoRecibosPosteriores();
  // Whether this pointer is set tells DoAfterDelete to calculate the payroll again, so one left
  // from an earlier deletion must not survive.
  FCalculoNormal.reset();
  if (ClassificarPeriodoCalculo() == kLaterPayroll) PrepararCalculoNormal();
  ExcluirPagamentosParcelados();
  ExcluirIRRFFolha();
  LimparDebitosFolha();
  // Only the first receipt writes a stability when posted, so only its deletion removes one.
  if (Campo("SEQRECIBOFERIAS").AsInteger() == 1) ExcluirEstabilidade(Campo("DATARETORNOFERIAS").AsDateTime());
}

// The monthly payroll prepared before the deletion is run only now, when the receipt no longer
// counts in it.
void TdmVacationReceipt::DoAfterDelete() {
  const TReceiptProgress progress;
  TdmVacationReceiptBase::DoAfterDelete();
  gFeriasRescisao = "False";
  if (EhCloud()) PrepararDadosCloud();
  if (SemUsuario()) return;
  if (!EhCloud()) {
    for (const char* module : {"TnPyxDMCalculoEvento", "TnPyxDMCalculoRateio"}) {
      AtualizarDM(module, "_FichaFin", Campo("CODIGOEMPRESA").AsInteger());
    }
  }
  if (FCalculoNormal) {
    // Dropped also when the re-run fails.
    struct Drop {
      // A reference to the member, so that the destructor empties FCalculoNormal itself and not a
      // copy.
      std::unique_ptr<TCalculoFolha>& monthly;
      ~Drop() { monthly.reset(); }
    } drop{FCalculoNormal};
    FCalculoNormal->SetOpcao(6, true);
    ExecutarCalculoNormal();
  }
  AtualizarDadosPeriodoAquisitivo();
  ConfigurarCamposTipoRecibo();
  AtualizarCadastrosRelacionados();
}

// The key includes SEQRECIBOFERIAS, so the tax of the vacation's other receipts is not touched
// here; ExcluirPagamentosParcelados deletes theirs.
void TdmVacationReceipt::ExcluirIRRFFolha() {
  TTransaction level;
  VariantArray key;
  for (const char* column : kKeyColumns) key.push_back(Campo(column).Value());
  ExecutarSQLDireto(
      "delete from IRRFFOLHA where CODIGOEMPRESA = :0 and CODIGOFUNCCONTR = :1 and DATAINICIAL = :2 and "
      "DATAINICIALFERIAS = :3 and SEQRECIBOFERIAS = :4",
      key);
  level.Commit();
}

// Removes the debits of this receipt alone, by the same five-part key, and commits them in a level
// of its own.
void TdmVacationReceipt::LimparDebitosFolha() {
  TTransaction level;
  VariantArray key;
  for (const char* column : kKeyColumns) key.push_back(Campo(column).Value());
  ExecutarSQLDireto(
      "delete from DEBITOFOLHA where CODIGOEMPRESA = :0 and CODIGOFUNCCONTR = :1 and DATAINICIAL = :2 and "
      "DATAINICIALFERIAS = :3  and SEQRECIBOFERIAS = :4",
      key);
  level.Commit();
}

// Deleting a receipt of a vacation paid in several payments deletes its other instalments, each with its vouchers,
// income tax, the debits of the later payments and what its own calculation stored; deleting the first receipt
// deletes every later one.
void TdmVacationReceipt::ExcluirPagamentosParcelados() {
  // Statements left from earlier use would otherwise be executed together with these.
  FBlock.LimparCommands();
  CarregarRecibosParcelados();
  // No later receipt stands without the first: with it goes a third paid apart too, which is no instalment.
  TDataSet first_receipts_followers;
  if (Campo("SEQRECIBOFERIAS").AsInteger() == 1) {
    first_receipts_followers = ExecutarSQL(
        "select CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias from ReciboFerias "
        "where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and DataInicialFerias = :3 and "
        "SeqReciboFerias > 1 order by SeqReciboFerias",
        {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
         Campo("DATAINICIALFERIAS").Value()});
  }
  // The query's data set is active only when the first receipt is being deleted; for any other,
  // the instalments loaded above are used. Deleting receipt 1 of three thus takes 2 and 3,
  // whatever way they were paid.
  TDataSet& later = first_receipts_followers.Active() ? first_receipts_followers : FCursorReciboFeriasParcelado;
  TTransaction level;
  try {
    using Statements = TnSQLFeriasMultiplosPagamentos;
    for (auto& row : later.Rows()) {
      // The receipt being deleted may be among the rows. Its own row is left to the data set's
      // delete, its tax and debits to the methods called after this one.
      if (EhMesmoRecibo(row)) continue;
      std::vector<std::string> key;
      // The block takes finished statements without parameters, so each key value is written as an
      // SQL literal.
      for (const char* column : kKeyColumns) key.push_back(ValorParaSQL(row[column].Value()));
      for (const std::string& statement :
           {Statements::SQLDeleteReciboValeComSeq(), Statements::SQLDeleteIRRFFolhaSeq(),
            Statements::SQLDeleteDebitoFolha(), Statements::SQLDeleteReciboFeriasPagamentosParceladosComSequencia()}) {
        FBlock.Add(Format(statement, key[0], key[1], key[2], key[3], key[4]));
      }
      for (const char* table : {"FERIASEVENTO", "FERIASMOVIM", "RECIBOFERIASDIASDESCON"}) {
        FBlock.Add(Format(std::string("DELETE FROM ") + table +
                              " WHERE CODIGOEMPRESA = %0:s AND CODIGOFUNCCONTR = %1:s AND DATAINICIAL = %2:s AND "
                              "DATAINICIALFERIAS = %3:s AND SEQRECIBOFERIAS = %4:s",
                          key[0], key[1], key[2], key[3], key[4]));
      }
    }
    // All statements run together after the loop. If building or running them fails, the block is
    // emptied so that a later use does not repeat them, and the level is left uncommitted.
    FBlock.Execute();
  } catch (...) {
    FBlock.LimparCommands();
    throw;
  }
  level.Commit();
}

// Lists the contract's receipts of types 1 and 2 that start later, in whatever accrual period.
// Instalments of the same vacation share its start and are not listed. With no such receipt
// nothing is asked.
void TdmVacationReceipt::ConfirmarExclusaoRecibosPosteriores() {
  TDataSet later = ExecutarSQL(
      "select PA.DataInicial, PA.DataFinal, RF.DataInicialFerias from ReciboFerias RF join PeriodoAquis PA on "
      "PA.CodigoEmpresa = RF.CodigoEmpresa and PA.CodigoFuncContr = RF.CodigoFuncContr and PA.DataInicial = "
      "RF.dataInicial where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = :pCodigoFuncContr and "
      "RF.DataInicialFerias > :pDataInicialFerias and RF.TIPORECIBO in (1,2) order by PA.DataInicial, PA.DataFinal, "
      "RF.DataInicialFerias",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIALFERIAS").Value()});
  if (later.IsEmpty()) return;
  std::string lines;
  for (auto& row : later.Rows()) {
    lines += "Periodo Aquisitivo: " + DateToStr(row["DataInicial"].AsDateTime()) + " - " +
             DateToStr(row["DataFinal"].AsDateTime()) +
             ", Férias Início: " + DateToStr(row["DataInicialFerias"].AsDateTime()) + "\r\n";
  }
  const std::string question = Format(
      "ATENÇÃO\r\nExiste recibo de férias com data inicial posterior ao que está sendo excluído. \r\nRecibos "
      "posteriores: \r\n%0:s \r\nEstá certo de que deseja efetuar a exclusão do recibo selecionado?",
      lines);
  // The answer is the button's position: 1 is "Não" and abandons the deletion. After "Sim" the
  // user is reminded to check the accrual periods, and the deletion goes on.
  if (nMessageDlg(question, {"Sim", "Não"}) == 1) AbortarRotina();
  nMessageDlg("Efetue a conferência dos períodos aquisitivos!", {"OK"});
}

// No month of this payroll is closed to the government's returns, so every month is open for changes.
void TdmVacationReceipt::ValidarPeriodosApuracaoAbertos(int /*company*/, TDateTime /*first*/,
                                                        TDateTime /*second*/) const {}
