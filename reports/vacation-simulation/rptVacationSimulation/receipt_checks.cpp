// What a receipt checks and works out on every post: the dates to disregard, overlaps with other receipts, the
// allowance date, the balance and the closing of the accrual period, the notice and request dates and the job stability
// that follows the vacation.
#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

// A receipt with this TIPORECIBO skips ValidarInicioFerias, the questions about a Friday start and
// about too few days, and CalcularDiasDobro.
constexpr int kCollectiveReceipt = 2;
// DayOfWeek counts from Sunday as 1, which makes Friday 6.
constexpr int kFriday = 6;
// Compared with the days of rest and the days sold together: 5 of rest plus 5 sold make 10 and
// raise no question.
constexpr int kFewestDays = 10;
constexpr int kNoticeDays = 30;
constexpr int kRequestDaysBeforeEnd = 15;
constexpr int kNoticeScheduleOption = 49;
// Balances are floating-point days, so a remainder such as 0.08 counts as nothing left instead of
// keeping a period open.
constexpr double kNoBalanceLeft = 0.1;
constexpr int kShortPeriodDays = 360;

// The days of rest of a receipt: its span without the days sold.
struct Rest {
  TDateTime first;
  TDateTime last;
};

// The span from start to end includes the days sold, so they are cut from the side they lie on.
// For 1 to 30 March with 10 days sold, an allowance starting on 1 March leaves 11 to 30 March, and
// one starting later leaves 1 to 20 March. An allowance date before the start cuts nothing.
Rest RestOf(TDateTime start, TDateTime end, TDateTime allowance_start, double allowance_days) {
  Rest rest{start, end};
  if (allowance_start == start) {
    rest.first = start + allowance_days;
  } else if (allowance_start > start) {
    rest.last = end - allowance_days;
  }
  return rest;
}

}  // namespace

// A stored receipt holds this one's accrual period and first day: the clerk is told whose and which, instead of the
// database refusing the second row.
std::string TdmVacationReceipt::ReciboJaExistente(TDateTime stored_end) {
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const int contract = Campo("CODIGOFUNCCONTR").AsInteger();
  // A contract without a name yields an empty string, so the message can still be built.
  const std::string name = VarToStrDef(
      PegarValorCampo("Funcionario", "NomeFunc", "CodigoEmpresa = :0 and CodigoFuncContr = :1", {company, contract}),
      "");
  // Only the end comes from the stored row. The caller has already found the first day and the
  // start of the accrual period equal, so those two are read from the record being posted.
  return Format(
      "Período Informado Conflita com um Período já Existente! O empregado %d - %s, da empresa %d, já tem "
      "o recibo de férias de %s a %s do período aquisitivo iniciado em %s.",
      contract, name.c_str(), company, DateToStr(Campo("DATAINICIALFERIAS").AsDateTime()).c_str(),
      DateToStr(stored_end).c_str(), DateToStr(Campo("DATAINICIAL").AsDateTime()).c_str());
}

// Only the first receipt of a vacation goes through here; one with a higher SEQRECIBOFERIAS
// returns at once, with no checks, no notice date and no stability. A failed check throws, and a
// question answered against the post ends in AbortarRotina. Without a user the balance and the
// closing of the period are skipped, while the overlap check, the notice date and the stability
// still run.
void TdmVacationReceipt::ProcessarAntesGravar() {
  if (Campo("SEQRECIBOFERIAS").AsInteger() != 1) return;
  TnClientDataSet& rows = nClientDataSet;
  const bool inserting = rows.State() == TDataSetState::dsInsert;
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const int contract = Campo("CODIGOFUNCCONTR").AsInteger();

  if (!SemUsuario()) AtualizarDatasDesconsiderar();
  if (FCalculandoProgramadas) AtualizarDadosPeriodoAquisitivo();
  // Status 1 is the open period. A lookup that finds nothing gives 0 and is refused like a closed
  // period. An edited receipt is not held to this, since its own days may be what closed the
  // period.
  if (!SemUsuario() && inserting && VarToIntDef(EdFindValueDataSetLookup("DATAINICIAL", "SitPeriodo"), 0) != 1) {
    throw EnField(Campo("DATAINICIAL"), "Situação do Período deve ser do tipo \"Aberto\"!");
  }
  if (FPodeImportarDatasDesconsiderar) {
    // The check of leaves comes first because the end it returns, not DATAFINALFERIAS, bounds the
    // dates that are then loaded.
    const TDateTime rest_end =
        ValidarAfastamentosFerias(Campo("DATAINICIALFERIAS").AsDateTime(), Campo("DATAFINALFERIAS").AsDateTime());
    CarregarDiasDesconsiderarProgramacao(Campo("DATAINICIALFERIAS").AsDateTime(), rest_end);
  }

  // Read only now, after the steps above, so that every check below works on the values the record
  // holds at this point.
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  const TDateTime end = Campo("DATAFINALFERIAS").AsDateTime();
  const int days = static_cast<int>(Campo("DIASFERIAS").AsFloat());
  const int sold = static_cast<int>(Campo("DIASABONO").AsFloat());
  // The result is the text of the dates that fall outside the vacation, empty when all fit. It
  // stops the post only in an interactive run; otherwise the receipt goes on with them.
  const std::string outside =
      DataDesconsiderarEhValido(Campo("CONCESSAOABONO").AsInteger(), FDatasDesconsiderar, start, end, days, sold);
  if (Interativo() && !outside.empty()) {
    throw Exception("Data(s) a Desconsiderar :\r\n" + outside + "\r\n" + " Fora do Período de Férias!");
  }
  rows.SetField("DIASREMUN", 0);
  const int disregarded = PegarDiasDesconsiderar(FDatasDesconsiderar);

  // Another receipt of the same contract whose days of rest meet these. Every one is compared. An edited receipt is
  // not compared with itself; a new one is compared with every stored receipt, the one of its own dates included.
  std::string sql =
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DATAABONO, DIASABONO FROM RECIBOFERIAS "
      "WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr AND DATAINICIALFERIAS <= "
      ":DataFinalFerias AND DATAFINALFERIAS >= :DataInicialFerias1 AND SEQRECIBOFERIAS = :SeqReciboFerias";
  // The values follow the order of the placeholders in the statement, so the two added for an edit
  // must stay at the end. The filter takes whole spans that touch, days sold included; RestOf then
  // narrows each span in the loop.
  VariantArray values{company, contract, end, start, Campo("SEQRECIBOFERIAS").Value()};
  if (!inserting) {
    sql += " AND (DATAINICIALFERIAS <> :DataInicialFerias2 OR DATAINICIAL <> :DataInicial)";
    values.insert(values.end(), {start, Campo("DATAINICIAL").Value()});
  }
  CarregarSQL(cReciboFerias, sql + " ORDER BY 1", values);
  const Rest own = RestOf(start, end, Campo("DATAABONO").AsDateTime(), Campo("DIASABONO").AsFloat());
  for (auto& other : cReciboFerias.Rows()) {
    // Tested before the overlap, so that a duplicate gets the message naming the stored receipt
    // instead of the general one.
    if (inserting && other["DATAINICIALFERIAS"].AsDateTime() == start &&
        other["DATAINICIAL"].AsDateTime() == Campo("DATAINICIAL").AsDateTime()) {
      throw EnField(Campo("DATAINICIALFERIAS"), ReciboJaExistente(other["DATAFINALFERIAS"].AsDateTime()));
    }
    const Rest theirs = RestOf(other["DATAINICIALFERIAS"].AsDateTime(), other["DATAFINALFERIAS"].AsDateTime(),
                               other["DATAABONO"].AsDateTime(), other["DIASABONO"].AsFloat());
    if (DateInRange(start, theirs.first, theirs.last) || (own.first >= theirs.first && own.last <= theirs.last) ||
        DateInRange(theirs.first, own.first, own.last)) {
      throw EnField(Campo("DATAINICIALFERIAS"), "Período Informado Conflita com um Período já Existente!");
    }
  }

  const TDateTime allowance = Campo("DATAABONO").AsDateTime();
  // Days sold either open the vacation or follow directly after the rest and the disregarded
  // dates. With a start on 1 March, 20 days of rest and 2 disregarded dates, only 1 March and 23
  // March pass.
  if (Campo("DIASABONO").AsFloat() > 0 && allowance != start && allowance != start + days + disregarded) {
    throw EnField(Campo("DIASABONO"), "Data do Abono Inválida!");
  }

  if (!SemUsuario()) {
    const double days_now = Campo("DIASFERIAS").AsFloat() + Campo("DIASABONO").AsFloat();
    // On an edit, the days already paid include what this receipt stored earlier, so the old days
    // are given back before the new ones are taken. With 30 days due, 30 paid by this very receipt
    // and 20 now asked for, the balance is 30 - 30 + 30 - 20 = 10. A new receipt has nothing to
    // give back.
    const double days_before =
        inserting ? 0 : VarToFloatDef(rows.OldValue("DIASFERIAS"), 0) + VarToFloatDef(rows.OldValue("DIASABONO"), 0);
    _FDiasSaldo = _FDiasDireito - _FDiasJaPagos - _FDiasAbonoJaPagos;
    // Measured against the entitlement of the whole period, while _FDiasSaldo uses _FDiasDireito.
    // The two differ when not all the days have been earned yet.
    double left = FDiasDireitoTotal - _FDiasJaPagos - _FDiasAbonoJaPagos;
    if (!inserting) left = std::trunc(left + days_before);
    ValidarDiasAcimaDireito(left, days_now);
    _FDiasSaldo += days_before - days_now;

    TDataSet open_period = ExecutarSQL(
        " SELECT DATAFINAL    FROM PERIODOAQUIS   WHERE SITPERIODO = 1     AND CODIGOEMPRESA = :pCodigoEmpresa     AND "
        "CODIGOFUNCCONTR = :pCodigoFuncContr     AND DATAINICIAL = :pDataInicial   ORDER BY DATAFINAL ",
        {company, contract, Campo("DATAINICIAL").Value()});
    const TDateTime open_end = open_period["DATAFINAL"].AsDateTime();
    // A vacation that begins before its open accrual period ends needs confirmation. Here, as in
    // the two questions below, a true result from QuestionarUsuario abandons the post.
    if (!ModoTeste() && open_end > start && QuestionarUsuario(1)) AbortarRotina(Campo("DIASPREMIO"));
    // Clears small remainders and negative balances alike, so the test for exhaustion below sees
    // exactly 0 for them.
    if (_FDiasSaldo <= kNoBalanceLeft) _FDiasSaldo = 0;

    if (Campo("TIPORECIBO").AsInteger() != kCollectiveReceipt) {
      ValidarInicioFerias();
      if (!ModoTeste() && DayOfWeek(start) == kFriday && QuestionarUsuario(2)) AbortarRotina(Campo("DIASPREMIO"));
      if (!ModoTeste() && days_now < kFewestDays && QuestionarUsuario(3)) AbortarRotina(Campo("DIASPREMIO"));
    }

    // The period is exhausted when this receipt takes what was left of it.
    const double rest_before = inserting ? 0 : VarToFloatDef(rows.OldValue("DIASFERIAS"), 0);
    const double sold_before = inserting ? 0 : VarToFloatDef(rows.OldValue("DIASABONO"), 0);
    // What the period will have paid once this post is done: the old days of this receipt leave
    // the total and the new ones enter it. Rounding to two decimals keeps floating-point noise out
    // of the comparison with the entitlement.
    const double paid = RoundValor(_FDiasJaPagos + _FDiasAbonoJaPagos - rest_before - sold_before + days_now, 2);
    bool exhausted;
    // A zero balance alone does not close the period, since more days may still be earned. With 6
    // avos, 15 days due so far, 15 taken and 30 in a full-length period, it stays open because 15
    // is less than 30. It closes at 12 avos, when the open period is shorter than 360 days, or
    // when the whole entitlement is paid. With a balance left, only the whole entitlement decides.
    if (_FDiasSaldo <= 0) {
      exhausted = _FAvosFerias == 12 ||
                  (_FAvosFerias < 12 && open_end - Campo("DATAINICIAL").AsDateTime() < kShortPeriodDays) ||
                  paid >= RoundValor(FDiasDireitoTotal, 2);
    } else {
      exhausted = FDiasDireitoTotal - _FDiasJaPagos - _FDiasAbonoJaPagos + rest_before + sold_before - days_now <
                  kNoBalanceLeft;
    }
    // The flag is text and tells whether the period stays open, so an exhausted period gives
    // "False".
    gSitPeriodoAquis = exhausted ? "False" : "True";
    if (exhausted) {
      // The absence counters are turned into SQL text only when the period closes; otherwise these
      // members keep their earlier contents. gDiasDireito below is set in both cases.
      gDiasAfast = ValorParaSQL(_FDiasAfast);
      gDiasServMilit = ValorParaSQL(_FDiasServMilit);
      gDiasLicMatern = ValorParaSQL(_FDiasLicMatern);
      gDiasLicRem = ValorParaSQL(_FDiasLicRem);
      gDiasFaltas = ValorParaSQL(_FDiasFaltas);
    }
    if (Campo("TIPORECIBO").AsInteger() != kCollectiveReceipt && !FCalculandoProgramadas) CalcularDiasDobro();
    gDiasDireito = ValorParaSQL(_FDiasDireito);
  }

  // The notice, 30 days before, and the request of the days sold, 15 days before the accrual period ends.
  TDateTime notice = start - kNoticeDays;
  // With the days sold at the start, rest begins later and the notice moves with it. For a start
  // on 31 March the notice falls on 1 March, and with 10 days sold first on 11 March. The
  // employee's schedule is applied to that date afterwards, and only when there is a user.
  if (allowance == start) notice += std::trunc(Campo("DIASABONO").AsFloat());
  if (!SemUsuario()) notice = PegarProximaDataPelaEscala(company, contract, notice, -1, kNoticeScheduleOption);
  rows.SetField("DATAAVISO", notice);
  // Without days sold there is nothing to request, so a date left from an earlier choice is
  // cleared.
  if (Campo("DIASABONO").AsFloat() == 0) {
    rows.SetField("DATASOLICABONO", Variant());
  } else if (!SemUsuario()) {
    const TDateTime period_end = VarToDateTimeDef(EdFindValueDataSetLookup("DATAINICIAL", "DataFinal"), {});
    rows.SetField("DATASOLICABONO",
                  PegarProximaDataPelaEscala(company, contract, period_end - kRequestDaysBeforeEnd, -1, 0));
  }
  // A receipt without instalments must not keep the number or first month of an earlier choice.
  if (Campo("DESCONTPARCELA").AsString() == "0") {
    rows.SetField("NUMEROPARCELA", 0);
    rows.SetField("COMPETINICIAL", Variant());
  }

  // The job stability that the union grants after the vacation.
  if (!inserting && CompareVariants(rows.OldValue("DIASESTABILIDADE"), Campo("DIASESTABILIDADE").Value()) != 0) {
    if (Campo("DIASESTABILIDADE").AsInteger() > 0) {
      GravarEstabilidade();
    } else {
      ExcluirEstabilidade(Campo("DATARETORNOFERIAS").AsDateTime());
    }
  } else if (!inserting &&
             CompareVariants(rows.OldValue("DATARETORNOFERIAS"), Campo("DATARETORNOFERIAS").Value()) != 0) {
    // A stability row is found by its first day, which is the return date. The old row has to go
    // under the old date before a row is written under the new one, or both would remain.
    ExcluirEstabilidade(VarToDateTimeDef(rows.OldValue("DATARETORNOFERIAS"), {}));
    GravarEstabilidade();
  } else if (inserting) {
    try {
      InserirEstabilidade();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      MostrarAviso("Funconário já possui estabilidade cadastrada ");
    }
  }

  if (DayOf(start) <= 5 && Campo("DESCTAXASIND").AsString() != "1") {
    MostrarAviso(
        "Empregado com o parâmetro \"Calcular Descontos Sindicais\" configurado como \"Não\".\r\nVerifique se haverá "
        "saldo no final do mês para os descontos sindicais, caso existam neste mês.");
  }
  if (Campo("DESCPARVALE").AsString() != "1" && Campo("DIASFERIAS").AsFloat() >= 1 && (EhCloud() || TemForm())) {
    // Instalments are looked up by the first day of the month in which the vacation starts, so a
    // start on 17 March searches 1 March. Button 0, "Sim", abandons the post at DESCPARVALE so
    // that the user can change it; "Não" lets the receipt through as it is.
    const Variant pending =
        PegarValorCampo("ValeParcela", "CodigoEmpresa", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and Compet = :2",
                        {company, contract, StartOfTheMonth(start)});
    if (!pending.IsNull() &&
        nMessageDlg("Empregado com o parâmetro \"Descontar Vale\" configurado como \"Não\".\r\nFoi identificado que há "
                    "parcela à serem descontadas nesta competência.\r\nÉ possível descontar no Recibo de Férias, caso "
                    "houver saldo. \r\nDeseja alterar esta opção?",
                    {"Sim", "Não"}) == 0) {
      AbortarRotina(Campo("DESCPARVALE"));
    }
  }
}

// Hands the record's dates and days, cut to whole numbers, to the calculator and stores its two
// counts in the row being posted. FDatasDesconsiderar must be up to date by then, which is why the
// caller runs this after its own date checks.
void TdmVacationReceipt::CalcularDiasDobro() {
  TnCalculoDobroFerias doubled;
  doubled.CodigoEmpresa = Campo("CODIGOEMPRESA").AsString();
  doubled.CodigoFuncContr = Campo("CODIGOFUNCCONTR").AsString();
  doubled.DataInicial = Campo("DATAINICIAL").AsDateTime();
  doubled.DataFinalFerias = Campo("DATAFINALFERIAS").AsDateTime();
  doubled.DataInicialFerias = Campo("DATAINICIALFERIAS").AsDateTime();
  doubled.DiasFerias = static_cast<int>(Campo("DIASFERIAS").AsFloat());
  doubled.DiasAbono = static_cast<int>(Campo("DIASABONO").AsFloat());
  doubled.DataAbono = Campo("DATAABONO").AsDateTime();
  doubled.DatasDesconsiderar = FDatasDesconsiderar;
  doubled.CalcularDiasDobroFeriasAbono();
  nClientDataSet.SetField("DIASDOBROFERIAS", doubled.DiasDobroFerias());
  nClientDataSet.SetField("DIASDOBROABONO", doubled.DiasDobroAbono());
}

// --- The stability after the vacation, each change in a level of its own.

void TdmVacationReceipt::InserirEstabilidade() {
  const int stability_days = Campo("DIASESTABILIDADE").AsInteger();
  if (stability_days <= 0) return;
  TTransaction level;
  const TDateTime first = Campo("DATARETORNOFERIAS").AsDateTime();
  TdmEmployeeStability stability;
  stability.nClientDataSet.Open();
  TnClientDataSet& rows = stability.nClientDataSet;
  if (!rows.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
                   {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), first})) {
    rows.Append();
    rows.SetField("CODIGOEMPRESA", Campo("CODIGOEMPRESA").Value());
    rows.SetField("CODIGOFUNCCONTR", Campo("CODIGOFUNCCONTR").Value());
    rows.SetField("DATAINICIAL", first);
    rows.SetField("CODIGOESTABIL", FCodigoEstabil);
    // The first day counts as one of the days, so 30 days from 1 April end on 30 April.
    rows.SetField("DATAFINAL", first + (stability_days - 1));
    rows.SetField("CODIGOMOTIVO", FCodigoMotivo);
    rows.Post();
    // ApplyUpdates reports rejected rows by its count and not by throwing, so the error is raised
    // here; otherwise the level would be committed without the row.
    if (rows.ApplyUpdates(0) > 0) throw Exception(rows.UltimoErroApply());
  }
  level.Commit();
}

// The caller passes the first day because on a changed return date it is the old one that must be
// deleted. Only the stability and reason codes held by this module are matched; finding no row is
// no error.
void TdmVacationReceipt::ExcluirEstabilidade(TDateTime start) {
  TTransaction level;
  ExecutarSQLDireto(
      "DELETE FROM FUNCESTABIL  WHERE FUNCESTABIL.CODIGOEMPRESA = :0   AND FUNCESTABIL.CODIGOFUNCCONTR = :1   AND "
      "FUNCESTABIL.CODIGOESTABIL = :2   AND FUNCESTABIL.CODIGOMOTIVO = :3   AND FUNCESTABIL.DATAINICIAL = :4",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), FCodigoEstabil, FCodigoMotivo, start});
  level.Commit();
}

// Brings the stored row into line with the record: inserts it when none starts on the return date,
// deletes it when no days are left, and otherwise moves only its last day. The methods it calls
// open and commit a level inside this one.
void TdmVacationReceipt::GravarEstabilidade() {
  TTransaction level;
  const TDateTime first = Campo("DATARETORNOFERIAS").AsDateTime();
  const bool exists =
      PegarTemRegistro("FuncEstabil", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
                       {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), first});
  const int stability_days = Campo("DIASESTABILIDADE").AsInteger();
  if (!exists) {
    InserirEstabilidade();
  } else if (stability_days < 1) {
    ExcluirEstabilidade(first);
  } else {
    ExecutarSQLDireto(
        "UPDATE FUNCESTABIL SET DATAFINAL = :0 WHERE FUNCESTABIL.CODIGOEMPRESA = :1 AND   "
        "FUNCESTABIL.CodigoFuncContr = :2 AND   FUNCESTABIL.CODIGOESTABIL = :3 AND   FUNCESTABIL.CODIGOMOTIVO = :4 AND "
        "  FUNCESTABIL.DATAINICIAL = :5",
        {first + (stability_days - 1), Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), FCodigoEstabil,
         FCodigoMotivo, first});
  }
  level.Commit();
}
