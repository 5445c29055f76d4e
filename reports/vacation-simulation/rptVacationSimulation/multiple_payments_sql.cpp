#include "reports/vacation-simulation/rptVacationSimulation/multiple_payments_sql.h"

namespace {

constexpr char kReceiptKey[] =
    " WHERE CODIGOEMPRESA   = %0:s AND CODIGOFUNCCONTR = %1:s AND DATAINICIAL     = %2:s AND DATAINICIALFERIAS = %3:s";
constexpr char kLaterPayments[] = " AND SEQRECIBOFERIAS > 1 ";
constexpr char kOnePayment[] = " AND SEQRECIBOFERIAS = %4:s ";

std::string DeleteOf(const char* table, const char* payments) {
  return std::string("DELETE FROM ") + table + kReceiptKey + payments;
}

// The receipts of vacations starting in a period, with what their employees' contracts say now.
std::string ReceiptsOf(const char* sequences) {
  return std::string(
             "select RF.CodigoEmpresa, RF.Codigofunccontr, RF.Datainicial, RF.Seqreciboferias, RF.Datainicialferias, "
             "RF.Datafinalferias, RF.Dataabono, RF.Pagaadto13, RF.PagaUmTerco, RF.Percentualreciboferias, "
             "RF.Datapgto, RF.Descadto, RF.Formageracao, RF.Diasdobroferias, RF.Diasdobroabono, RF.Tiporecibo, "
             "RF.Dataretornoferias, RF.Dataaviso, RF.Datasolicabono, RF.Diasabono, RF.Concessaoabono, "
             "RF.Diasferias, RF.Diasremun, RF.Descontparcela, RF.Numeroparcela, RF.Competinicial, RF.Diaspremio, "
             "RF.Codigousuario, RF.Descparvale, RF.Datahoralcto, RF.Diasestabilidade, RF.Desctaxasind, "
             "RF.Origemdado, ES.CODIGOESTAB, O.CLASSIFORGAN, FSI.CODIGOSIND, FC.FORMACALCULO "
             "from FuncContrato FC "
             "join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
             "join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr "
             "and FL.DataTransf = (select max(FLa.DataTransf) from FuncLocal FLa where FLa.CodigoEmpresa = "
             "FC.CodigoEmpresa and FLa.CodigoFuncContr = FC.CodigoFuncContr) "
             "join ESTAB ES on ES.CodigoEmpresa = FC.CodigoEmpresa and ES.CodigoEstab = FL.CodigoEstab "
             "join ReciboFerias RF on RF.CodigoEmpresa = FC.CodigoEmpresa and RF.CodigoFuncContr = FC.CodigoFuncContr "
             "left join ORGANOGRAMA O on O.CodigoEmpresa = FC.CodigoEmpresa and O.CodigoEstab = ES.CODIGOESTAB and "
             "O.ClassifOrgan = FL.CLASSIFORGAN "
             "left join FUNCSINDICATO FSI on FSI.CodigoEmpresa = FC.CodigoEmpresa and FSI.CodigoFuncContr = "
             "FC.CodigoFuncContr and FSI.DataInicial = (select max(FSIa.DataInicial) from FUNCSINDICATO FSIa where "
             "FSIa.CodigoEmpresa = FC.CodigoEmpresa and FSIa.CodigoFuncContr = FC.CodigoFuncContr) "
             "where RF.DataInicialFerias between :pDataInicialDE and :pDataInicialATE and FC.DATADEM is null ") +
         sequences + " %0:s order by 1, 2, 3, 4, 5";
}

}  // namespace

std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalcNormalNaCompet() {
  return "select pc.CodigoTipoCalc, max(pc.Compet) Compet from PeriodoCalculo pc where pc.CodigoEmpresa = "
         ":pCodigoEmpresa and (pc.CodigoTipoCalc = 1 or pc.CodigoTipoCalc = 8) group by pc.CodigoTipoCalc order by 2 "
         "desc, 1";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscaPeriodoCalculoEmpregadoNaCompet() {
  return "select min(pc.Compet) Compet from PeriodoCalculo pc join FuncPerCalculo fpc on fpc.CodigoEmpresa = "
         "pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo where pc.CodigoEmpresa = :pCodigoEmpresa "
         "and pc.CodigoTipoCalc = 1 and fpc.CodigoFuncContr = :pCodigoFuncContr and ((cast(:pSeqReciboFerias as "
         "Integer) = 1 and ((:pDataInicial between pc.DataInicialFolha and pc.DataFinalFolha) or (:pDataFinal between "
         "pc.DataInicialFolha and pc.DataFinalFolha) or (:pDataInicialFerias < pc.DataInicialFolha and "
         ":pDataFinalFerias > pc.DataFinalFolha))) or (cast(:pSeqReciboFerias as Integer) > 1 and :pDataPgto between "
         "pc.DataInicialFolha and pc.DataFinalFolha)) order by 1";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarEvento() {
  return "Select CODIGOESTRUT,CODIGOEVENTO from EVENTO  order by CODIGOESTRUT,CODIGOEVENTO ";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLAdtoFerias() {
  return "select CodigoEmpresa, CodigoFuncContr from AdtoFerias where DataInicialFerias is null and DataAdto between "
         ":pDataInicialDE and :pDataInicialATE  %0:s  group by CodigoEmpresa, CodigoFuncContr  order by "
         "CodigoEmpresa, CodigoFuncContr ";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLEventosFerias() {
  return "select distinct FE.CodigoEmpresa, FE.CodigoFuncContr, FE.DataInicial, FE.DataInicialFerias, "
         "FE.SeqReciboFerias, FE.CodigoEvento, FE.BaseEvento, FE.ReferEvento, FE.ValorEvento, FE.OrigemDado, "
         "E.CODIGOESTRUT from RECIBOFERIAS RF inner join FERIASEVENTO FE on FE.CodigoEmpresa = RF.CodigoEmpresa and "
         "FE.CodigoFuncContr = RF.CodigoFuncContr and FE.DataInicial = RF.DataInicial and FE.DataInicialFerias = "
         "RF.DataInicialFerias and FE.SeqReciboFerias = RF.SeqReciboFerias inner join EVENTO E on E.CodigoEvento = "
         "FE.CodigoEvento WHERE RF.SeqReciboFerias = 1 %0:s group by FE.CodigoEmpresa, FE.CodigoFuncContr, "
         "FE.DataInicial, FE.DataInicialFerias, FE.SeqReciboFerias, FE.CodigoEvento, FE.BaseEvento, FE.ReferEvento, "
         "FE.ValorEvento, FE.OrigemDado, E.CODIGOESTRUT ORDER BY 1, 2, 3, 4";
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosPrincipais() {
  return ReceiptsOf(
      "and RF.SEQRECIBOFERIAS = 1 and not exists (select 1 from AdtoFerias AF where AF.CodigoEmpresa = "
      "RF.CodigoEmpresa and AF.CodigoFuncContr = RF.CodigoFuncContr and AF.DataInicial = RF.DataInicial and "
      "AF.DataInicialFerias is null and AF.DataAdto between RF.DataInicialFerias and RF.DataFinalFerias)");
}

std::string TnSQLFeriasMultiplosPagamentos::BuscarSQLRecibosParcelado() {
  return ReceiptsOf("and RF.SEQRECIBOFERIAS > 1");
}

std::string TnSQLFeriasMultiplosPagamentos::SQLAlterarDataPgtoNULLReciboFerias() {
  return std::string("UPDATE RECIBOFERIAS   SET DATAPGTO = NULL") + kReceiptKey + " AND SEQRECIBOFERIAS = 1";
}

std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolha() { return DeleteOf("DEBITOFOLHA", kLaterPayments); }
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolhaSeq() { return DeleteOf("DEBITOFOLHA", kOnePayment); }
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolha() { return DeleteOf("IRRFFOLHA", kLaterPayments); }
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolhaSeq() { return DeleteOf("IRRFFOLHA", kOnePayment); }
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParcelados() {
  return DeleteOf("RECIBOFERIAS", kLaterPayments);
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParceladosComSequencia() {
  return DeleteOf("RECIBOFERIAS", kOnePayment);
}
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboVale() { return DeleteOf("VALE", kLaterPayments); }
std::string TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboValeComSeq() { return DeleteOf("VALE", kOnePayment); }

std::string TnSQLFeriasMultiplosPagamentos::SQLInsertReciboFerias() {
  return "insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, "
         "DATAFINALFERIAS, DATAABONO, PAGAADTO13, PAGAUMTERCO, PERCENTUALRECIBOFERIAS, DATAPGTO, DESCADTO, "
         "FORMAGERACAO, DIASDOBROFERIAS, DIASDOBROABONO, TIPORECIBO, DATARETORNOFERIAS, DATAAVISO, DATASOLICABONO, "
         "DIASABONO, CONCESSAOABONO, DIASFERIAS, DIASREMUN, DESCONTPARCELA, NUMEROPARCELA, COMPETINICIAL, "
         "DIASPREMIO, CODIGOUSUARIO, DESCPARVALE, DATAHORALCTO, DIASESTABILIDADE, DESCTAXASIND, ORIGEMDADO) values "
         "(%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s, %12:s, %13:s, %14:s, %15:s, "
         "%16:s, %17:s, %18:s, %19:s, %20:s, %21:s, %22:s, %23:s, %24:s, %25:s, %26:s, %27:s, %28:s, %29:s, %30:s, "
         "%31:s, %32:s)";
}

// An insert from the receipt's row, or an update of the movement of the same receipt, event and sequence.
std::string TnSQLFeriasMultiplosPagamentos::SQLInsertFeriasMovim() {
  return "insert into FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, "
         "SEQRECIBOFERIAS, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) select O.CODIGOEMPRESA, "
         "O.CODIGOFUNCCONTR, O.DATAINICIAL, O.DATAINICIALFERIAS, O.SEQ, O.SEQRECIBOFERIAS, O.CODIGOEVENTO, "
         "O.REFEREVENTO, O.VALOREVENTO, O.ORIGEMDADO from (select CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
         "DATAINICIALFERIAS, %4:s as SEQ, SEQRECIBOFERIAS, %6:s as CODIGOEVENTO, %7:s as REFEREVENTO, %8:s as "
         "VALOREVENTO, %9:s as ORIGEMDADO from RECIBOFERIAS where CODIGOEMPRESA = %0:s and CODIGOFUNCCONTR = %1:s and "
         "DATAINICIAL = %2:s and DATAINICIALFERIAS = %3:s and SEQRECIBOFERIAS = %5:s) O where true on conflict "
         "(CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ) do "
         "update set REFEREVENTO = excluded.REFEREVENTO, VALOREVENTO = excluded.VALOREVENTO, ORIGEMDADO = "
         "excluded.ORIGEMDADO";
}
