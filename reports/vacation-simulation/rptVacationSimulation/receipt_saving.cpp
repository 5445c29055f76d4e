// Saving a receipt: before and after the framework writes each changed row of ReciboFerias, the tables that depend on
// it follow: the accrual period (situation, absence figures, days paid, deadline and end), the absence of the prize
// days, the advances, the alimony's payment date and the dates to disregard.
//
// A vacation itself is no row of Afastamento in this database: the situation on a date reads it from ReciboFerias
// (statement Afastamento19), so the receipt writes none for its days of rest.
#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kFirstReceipt = 1;
constexpr int kPrizeSituation = 16;
constexpr int kPaidLeaveSituation = 9;
constexpr int kOpenPeriod = 1;
constexpr int kTakenPeriod = 2;
constexpr int kFromThisModule = 1;
constexpr double kYearOfDays = 365;

// The values of a receipt as the framework hands them over: as written, or as they were.
struct ReceiptValues {
  Variant company, contract, accrual_start, vacation_start, sequence;
  double rest_days = 0;
  double sold_days = 0;
  double prize_days = 0;
  TDateTime vacation_end;
  TDateTime sold_from;

  // The days of rest run from the vacation's start, or after the days sold when they come first.
  TDateTime RestStart() const {
    return sold_days != 0 && DateOf(sold_from) == DateOf(vacation_start.AsDateTime())
               ? IncDay(vacation_start.AsDateTime(), static_cast<int>(std::trunc(sold_days)))
               : vacation_start.AsDateTime();
  }
  // And end at the vacation's end, or before the days sold when they close it.
  TDateTime RestEnd() const {
    return sold_days > 0 && DateOf(sold_from) != DateOf(vacation_start.AsDateTime())
               ? IncDay(vacation_end, -static_cast<int>(std::trunc(sold_days)))
               : vacation_end;
  }
  VariantArray Key() const { return {company, contract, accrual_start, vacation_start, sequence}; }
};

ReceiptValues OldValues(const TUpdateRecord& record) {
  return {.company = record.OldValue("CODIGOEMPRESA"),
          .contract = record.OldValue("CODIGOFUNCCONTR"),
          .accrual_start = record.OldValue("DATAINICIAL"),
          .vacation_start = record.OldValue("DATAINICIALFERIAS"),
          .sequence = record.OldValue("SEQRECIBOFERIAS"),
          .rest_days = VarToFloatDef(record.OldValue("DIASFERIAS"), 0),
          .sold_days = VarToFloatDef(record.OldValue("DIASABONO"), 0),
          .prize_days = VarToFloatDef(record.OldValue("DIASPREMIO"), 0),
          .vacation_end = VarToDateTimeDef(record.OldValue("DATAFINALFERIAS"), {}),
          .sold_from = VarToDateTimeDef(record.OldValue("DATAABONO"), {})};
}

ReceiptValues NewValues(const TUpdateRecord& record) {
  const auto value = [&](std::string_view column) { return record.PegarValorDelta(column); };
  return {.company = value("CODIGOEMPRESA"),
          .contract = value("CODIGOFUNCCONTR"),
          .accrual_start = value("DATAINICIAL"),
          .vacation_start = value("DATAINICIALFERIAS"),
          .sequence = value("SEQRECIBOFERIAS"),
          .rest_days = VarToFloatDef(value("DIASFERIAS"), 0),
          .sold_days = VarToFloatDef(value("DIASABONO"), 0),
          .prize_days = VarToFloatDef(value("DIASPREMIO"), 0),
          .vacation_end = VarToDateTimeDef(value("DATAFINALFERIAS"), {}),
          .sold_from = VarToDateTimeDef(value("DATAABONO"), {})};
}

// An empty sequence is the receipt itself.
int SequenceOf(const Variant& sequence) { return sequence.IsNull() ? kFirstReceipt : VarToIntDef(sequence, 0); }

// The stored dates to disregard of a receipt.
int StoredDaysToDisregard(const ReceiptValues& receipt) {
  return PegarQtdRegistro("ReciboFeriasDiasDescon",
                          "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and DataInicialFerias = :3 "
                          "and SeqReciboFerias = :4",
                          receipt.Key());
}

// The prize days follow the days of rest; without days of rest they start where the rest would, after the receipt's
// dates to disregard.
std::pair<TDateTime, TDateTime> PrizeDays(const ReceiptValues& receipt) {
  const int prize = static_cast<int>(std::trunc(receipt.prize_days));
  const TDateTime first =
      receipt.rest_days > 0 ? IncDay(receipt.RestEnd()) : IncDay(receipt.RestStart(), StoredDaysToDisregard(receipt));
  return {first, IncDay(first, prize - 1)};
}

void DeleteAbsence(const ReceiptValues& receipt, TDateTime first, int situation) {
  ExecutarSQLDireto("AfastamentoDel", {receipt.company, receipt.contract, first, 1, situation});
}

void InsertAbsence(const ReceiptValues& receipt, TDateTime first, TDateTime last, int situation) {
  const Variant none;
  ExecutarSQLDireto("AfastamentoIns", {receipt.company,
                                       receipt.contract,
                                       first,
                                       1,
                                       none,
                                       none,
                                       situation,
                                       none,
                                       last,
                                       none,
                                       none,
                                       "0",
                                       none,
                                       "0",
                                       "0",
                                       "0",
                                       "",
                                       1,
                                       0,
                                       static_cast<int>(last - first) + 1,
                                       "0",
                                       0});
}

// The sums of days of rest and sold of a period's first receipts; none when it has none.
struct PeriodSums {
  bool found = false;
  double rest_days = 0;
  double sold_days = 0;
};

PeriodSums SumsOfPeriod(TDataSet& cursor, const ReceiptValues& receipt) {
  CarregarSQL(cursor,
              "select CAST(sum(DiasFerias) AS NUMERIC(4, 2)) as DiasFerias, CAST(sum(DiasAbono) AS NUMERIC(4, 2)) as "
              "DiasAbono from ReciboFerias where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
              ":CodigoFuncContr and DataInicial = :DataInicial and ReciboFerias.SEQRECIBOFERIAS = 1 order by 1",
              {receipt.company, receipt.contract, receipt.accrual_start});
  if (cursor.IsEmpty() || cursor["DiasFerias"].IsNull()) return {};
  return {.found = true, .rest_days = cursor["DiasFerias"].AsFloat(), .sold_days = cursor["DiasAbono"].AsFloat()};
}

// The third of a vacation paid apart, as movement rows of the receipt: one of the third of the days of rest and one of
// the third of the days sold, each with its days as reference, for the calculation of the receipt that pays the third.
class TnPyxUtilFeriasUmTerco {
 public:
  static constexpr const char* kThirdOfRest = "03.02.50.01";
  static constexpr const char* kThirdOfSold = "03.03.50.01";

  TnPyxUtilFeriasUmTerco(VariantArray key, int rest_days, int sold_days)
      : key_(std::move(key)), rest_days_(rest_days), sold_days_(sold_days) {}

  bool PagaFerias() const { return rest_days_ > 0; }
  bool PagaAbono() const { return sold_days_ > 0; }

  void GetSQLMergeFeriasFeriasMovim(TAutoExecBlockCommand& block) const { Merge(block, kThirdOfRest, rest_days_); }
  void GetSQLMergeAbonoFeriasMovim(TAutoExecBlockCommand& block) const { Merge(block, kThirdOfSold, sold_days_); }
  void GetSQLDeleteFerias(TAutoExecBlockCommand& block) const { Delete(block, kThirdOfRest); }
  void GetSQLDeleteAbono(TAutoExecBlockCommand& block) const { Delete(block, kThirdOfSold); }

 private:
  static Variant EventOf(const char* structure) {
    const Variant event = PegarValorCampo("Evento", "min(CodigoEvento)", "CodigoEstrut = :0", {structure});
    if (event.IsNull()) {
      throw Exception(Format("Não há evento de estrutura %s (1/3 de férias) no cadastro de eventos.", structure));
    }
    return event;
  }

  void Merge(TAutoExecBlockCommand& block, const char* structure, int days) const {
    VariantArray values = key_;
    values.push_back(EventOf(structure));
    values.push_back(days);
    block.Add(
        "insert into FeriasMovim (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
        "CodigoEvento, Seq, ReferEvento, ValorEvento, OrigemDado) values (:0, :1, :2, :3, :4, :5, 1, :6, 0, 1) on "
        "conflict (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento, Seq) "
        "do update set ReferEvento = excluded.ReferEvento, ValorEvento = 0, OrigemDado = 1",
        values);
  }

  void Delete(TAutoExecBlockCommand& block, const char* structure) const {
    VariantArray values = key_;
    values.push_back(structure);
    block.Add(
        "delete from FeriasMovim where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and "
        "DataInicialFerias = :3 and SeqReciboFerias = :4 and CodigoEvento in (select CodigoEvento from Evento where "
        "CodigoEstrut = :5)",
        values);
  }

  VariantArray key_;
  int rest_days_;
  int sold_days_;
};

// The absence of the prize days as the receipt had it.
void DeletePrizeAbsence(const ReceiptValues& old) {
  if (old.prize_days > 0) DeleteAbsence(old, PrizeDays(old).first, kPrizeSituation);
}

}  // namespace

// --- Before a row is written

void TdmVacationReceipt::DoBeforeUpdateRecord(TUpdateRecord& record) {
  TdmVacationReceiptBase::DoBeforeUpdateRecord(record);
  FDataFimPerAquisAlterada = TDateTime();
  switch (record.Kind()) {
    case TUpdateKind::ukDelete:
      if (gFeriasRescisao == "False") PrepararExclusao(record);
      break;
    case TUpdateKind::ukModify: {
      const ReceiptValues now = NewValues(record);
      ExecutarSQLDireto("CalculoPensaoFeriasUpd", {record.PegarValorDelta("DATAPGTO"), now.company, now.contract,
                                                   now.accrual_start, now.vacation_start, now.sequence});
      // The prize days as they were: the receipt writes them again after the change.
      if (SequenceOf(now.sequence) == kFirstReceipt) DeletePrizeAbsence(OldValues(record));
      break;
    }
    case TUpdateKind::ukInsert: break;
  }
}

// A deleted receipt gives its days back to the accrual period, and takes its absences and advances along.
void TdmVacationReceipt::PrepararExclusao(const TUpdateRecord& record) {
  const ReceiptValues old = OldValues(record);
  if (SequenceOf(old.sequence) == kFirstReceipt) {
    DeletePrizeAbsence(old);
    const ReceiptValues now = NewValues(record);
    const TDateTime accrual_start = now.accrual_start.AsDateTime();
    TDateTime end = IncDay(IncYear(accrual_start), -1);
    const double paid_days = RoundValor(VarToFloatDef(record.PegarValorDelta("DIASREMUN"), 0), 2);
    if (paid_days > 0) {
      DeleteAbsence(now, now.vacation_end, kPaidLeaveSituation);
      DeleteAbsence(now, IncDay(now.vacation_end), kPaidLeaveSituation);
    }
    CarregarSQL(cPeriodoAquisExcluir,
                "select DataInicial from PeriodoAquis where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
                ":CodigoFuncContr and DataInicial > :DataInicial order by DataInicial",
                {now.company, now.contract, now.accrual_start});
    CarregarSQL(cPeriodoAquisMudarDataFinal,
                "select DataFinal,DataLimPgto,DiasJaPagos+DiasAbono Dias from PeriodoAquis where CodigoEmpresa = "
                ":CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial",
                {now.company, now.contract, now.accrual_start});
    if (!cPeriodoAquisMudarDataFinal.IsEmpty()) {
      const TDateTime stored_end = cPeriodoAquisMudarDataFinal["DataFinal"].AsDateTime();
      const bool short_period =
          DateOf(stored_end) < DateOf(end) && stored_end - accrual_start < kYearOfDays &&
          RoundValor(cPeriodoAquisMudarDataFinal["Dias"].AsFloat(), 2) > RoundValor(now.rest_days + now.sold_days, 2);
      if (short_period) {
        // A period that other receipts cut short keeps its end.
        end = stored_end;
      } else if (!cPeriodoAquisExcluir.IsEmpty() &&
                 DateOf(cPeriodoAquisExcluir["DataInicial"].AsDateTime()) < DateOf(end)) {
        // The period runs its full year again, over a later one that began too soon; that one goes, unless a receipt
        // uses it. The receipt's own period stays: it is updated next.
        const Variant later = cPeriodoAquisExcluir["DataInicial"].Value();
        if (!PegarTemRegistro("ReciboFerias", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
                              {now.company, now.contract, later})) {
          ExecutarSQLDireto("PeriodoAquisDel1", {now.company, now.contract, later});
        }
      }
    }
    FDataFimPerAquisAlterada = end;
    ExecutarSQLDireto("PeriodoAquisUpd4", {kOpenPeriod, end, gDataLimPgto, CodigoUsuario(), Now(), kFromThisModule,
                                           now.company, now.contract, now.accrual_start});
  }
  ExecutarSQLDireto("ValeDel1", old.Key());
  CorrigirPeriodosAquisitivos(old.company, old.contract, old.accrual_start);
}

// The contract's accrual periods stand again where its leaves place them, the deleted receipt's own one too; the
// deadline worked out after the deletion then takes that period's end as corrected.
void TdmVacationReceipt::CorrigirPeriodosAquisitivos(const Variant& company, const Variant& contract,
                                                     const Variant& accrual_start) {
  {
    const auto correction = CriarDM<TnDMPrismParam>("TnPyxDPCorrecaoPerAquisSuspensao", "Correcao_Ferias");
    correction->Params().Param("pCodigoEmpresa").SetAsInteger(company.AsInteger());
    correction->Params().Param("pCodigoFuncContr").SetAsInteger(contract.AsInteger());
    correction->Executar();
  }  // released here, also when it failed
  if (FDataFimPerAquisAlterada.IsZero()) return;
  const Variant end =
      PegarValorCampo("PeriodoAquis", "DataFinal", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
                      {company, contract, accrual_start});
  if (!end.IsNull()) FDataFimPerAquisAlterada = end.AsDateTime();
}

// --- After a row is written

void TdmVacationReceipt::DoAfterUpdateRecord(TUpdateRecord& record) {
  TdmVacationReceiptBase::DoAfterUpdateRecord(record);
  if (record.Kind() == TUpdateKind::ukDelete) {
    ExcluirDependentesRecibo(record);
    const ReceiptValues old = OldValues(record);
    if (gFeriasRescisao != "False" || SequenceOf(old.sequence) != kFirstReceipt) return;
    // The period is open again with the days that its other receipts still take, none when no receipt is left.
    const PeriodSums sums = SumsOfPeriod(cReciboFerias01, old);
    AtualizarDataLimitePeriodo(record.Kind(), old.company.AsInteger(), old.contract.AsInteger(), sums.rest_days,
                               sums.sold_days, old.accrual_start.AsDateTime());
    ExecutarSQLDireto("PeriodoAquisUpd",
                      {kOpenPeriod, 0, 0, 0, 0, 0, sums.rest_days, sums.sold_days, CodigoUsuario(), Now(),
                       kFromThisModule, gDataLimPgto, old.company, old.contract, old.accrual_start});
    return;
  }
  const ReceiptValues now = NewValues(record);
  if (SequenceOf(now.sequence) != kFirstReceipt) return;
  const PeriodSums sums = SumsOfPeriod(cReciboFerias01, now);
  if (sums.found) {
    AtualizarDataLimitePeriodo(record.Kind(), now.company.AsInteger(), now.contract.AsInteger(), sums.rest_days,
                               sums.sold_days, now.accrual_start.AsDateTime());
    const VariantArray tail{sums.rest_days, sums.sold_days, CodigoUsuario(),  Now(), kFromThisModule, gDataLimPgto,
                            now.company,    now.contract,   now.accrual_start};
    VariantArray values;
    if (gSitPeriodoAquis == "False") {
      values = {kTakenPeriod,
                StrToFloatDef(gDiasAfast, 0),
                StrToFloatDef(gDiasServMilit, 0),
                StrToFloatDef(gDiasLicMatern, 0),
                StrToFloatDef(gDiasLicRem, 0),
                StrToFloatDef(gDiasFaltas, 0)};
    } else if (gSitPeriodoAquis == "True") {
      values = {kOpenPeriod, 0, 0, 0, 0, 0};
    }
    if (!values.empty()) {
      values.insert(values.end(), tail.begin(), tail.end());
      ExecutarSQLDireto("PeriodoAquisUpd", values);
    }
  }
  // The dates first: prize days without days of rest start after them.
  GravarDiasDesconsiderar(record);
  if (now.prize_days > 0) {
    const auto [first, last] = PrizeDays(now);
    InsertAbsence(now, first, last, kPrizeSituation);
  }
}

// A deleted receipt takes its events, typed movements and dates to disregard along.
void TdmVacationReceipt::ExcluirDependentesRecibo(const TUpdateRecord& record) {
  const VariantArray key = OldValues(record).Key();
  for (const char* table : {"FeriasEvento", "FeriasMovim", "ReciboFeriasDiasDescon"}) {
    ExecutarSQLDireto(std::string("delete from ") + table +
                          " where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 and "
                          "DataInicialFerias = :3 and SeqReciboFerias = :4",
                      key);
  }
}

void TdmVacationReceipt::AtualizarDataLimitePeriodo(TUpdateKind kind, int company, int contract, double rest_days,
                                                    double sold_days, TDateTime accrual_start) {
  TnPyxUtilFeriasDataLimite deadline;
  CarregarSQL(cPeriodoAquisMudarDataFinal,
              "select DataFinal, DataLimPgto, DiasJaPagos + DiasAbono Dias from PeriodoAquis where CodigoEmpresa = "
              ":CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial",
              {company, contract, accrual_start});
  deadline.CodigoEmpresa = company;
  deadline.CodigoFuncContr = contract;
  deadline.DataInicial = accrual_start;
  deadline.DiasFerias = rest_days;
  deadline.DiasAbono = sold_days;
  deadline.DataFinal = FDataFimPerAquisAlterada.IsZero() ? cPeriodoAquisMudarDataFinal["DataFinal"].AsDateTime()
                                                         : FDataFimPerAquisAlterada;
  deadline.Aberto = kind == TUpdateKind::ukDelete || StrToBoolDef(gSitPeriodoAquis, false);
  deadline.CalcularDatasPeriodoAquisitivo(0);
  _FDataLimPgto = deadline.DataLimite();
  gDataLimPgto = _FDataLimPgto;
}

// The receipt's dates to disregard, from the grid that shows them, else from those that the module holds. A failure
// takes back what this did and passes on.
void TdmVacationReceipt::GravarDiasDesconsiderar(const TUpdateRecord& record) {
  const ReceiptValues now = NewValues(record);
  TTransaction level;
  ExecutarSQLDireto(
      "delete from RECIBOFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr "
      "and DataInicial = :DataInicial and DataInicialFerias = :DataInicialFerias and SeqReciboFerias = "
      ":SeqReciboFerias ",
      now.Key());
  if (record.Kind() == TUpdateKind::ukModify) {
    // A receipt that moved leaves no dates at its old key.
    const ReceiptValues old = OldValues(record);
    ExecutarSQLDireto(
        "delete from RECIBOFERIASDIASDESCON where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 "
        "and DataInicialFerias = :3 and SeqReciboFerias = :4",
        old.Key());
  }
  std::vector<TDateTime> dates;
  if (FDiasDescon != nullptr) {
    TnClientDataSet& grid = *FDiasDescon;
    grid.Rows().First();
    while (!grid.Eof()) {
      if (grid["DATA"].IsNull()) {
        grid.Delete();
        continue;
      }
      dates.push_back(grid["DATA"].AsDateTime());
      grid.Rows().Next();
    }
  } else {
    dates = FDatasDesconsiderar;
  }
  std::vector<TDateTime> written;
  for (const TDateTime date : dates) {
    if (date.IsZero() || std::ranges::find(written, DateOf(date)) != written.end()) continue;
    written.push_back(DateOf(date));
    ExecutarSQLDireto(
        "insert into RECIBOFERIASDIASDESCON (  CODIGOEMPRESA , CODIGOFUNCCONTR , DATAINICIAL , DATAINICIALFERIAS , "
        "DATA  , SEQRECIBOFERIAS) values ( :pCODIGOEMPRESA , :pCODIGOFUNCCONTR , :pDATAINICIAL , :pDATAINICIALFERIAS "
        ", :pDATA , :SEQRECIBOFERIAS )",
        {now.company, now.contract, now.accrual_start, now.vacation_start, DateOf(date), now.sequence});
  }
  level.Commit();
}

void TdmVacationReceipt::GravarUmTerco() {
  TTransaction level;
  try {
    VariantArray key;
    for (const char* column :
         {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS"}) {
      key.push_back(Campo(column).Value());
    }
    const TnPyxUtilFeriasUmTerco third(key, Campo("DIASFERIAS").AsInteger(), Campo("DIASABONO").AsInteger());
    if (Campo("PAGAUMTERCO").AsString() == "1") {
      // Paid with the rest: nothing is left to pay apart.
      third.GetSQLDeleteAbono(FBlock);
      third.GetSQLDeleteFerias(FBlock);
    } else {
      if (third.PagaAbono()) {
        third.GetSQLMergeAbonoFeriasMovim(FBlock);
      } else {
        third.GetSQLDeleteAbono(FBlock);
      }
      if (third.PagaFerias()) {
        third.GetSQLMergeFeriasFeriasMovim(FBlock);
      } else {
        third.GetSQLDeleteFerias(FBlock);
      }
    }
    FBlock.Execute();
  } catch (...) {
    // Nothing of a half-built block runs, now or with a later one; the level goes back as this scope ends.
    FBlock.LimparCommands();
    throw;
  }
  level.Commit();
}

bool TdmVacationReceipt::EhMesmoRecibo(const TDataSet& cursor) const {
  for (const char* column :
       {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS"}) {
    if (!(cursor[column].Value() == Campo(column).Value())) return false;
  }
  return true;
}
