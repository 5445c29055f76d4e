// A receipt from the vacation plan: the offer of a planned vacation that has no receipt yet, the copy of a plan into
// the receipt and of its dates to disregard; and the lookups that the copy and the checks share.
#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kKeyColumnsOfPlan = 4;  // company, contract, accrual period and sequence
constexpr int kImportPlanQuestion = 6;
constexpr int kAutomatic = 1;

}  // namespace

int TdmVacationReceipt::ContarDiasDesconsiderar(int company, int contract, int sequence, TDateTime accrual_start,
                                                TDateTime vacation_start) const {
  return PegarQtdRegistro("RECIBOFERIASDIASDESCON",
                          "CODIGOEMPRESA = :0 AND CODIGOFUNCCONTR = :1 AND SEQRECIBOFERIAS = :2 AND DATAINICIAL = :3 "
                          "AND DATAINICIALFERIAS = :4",
                          {company, contract, sequence, accrual_start, vacation_start});
}

// The absences that the vacation and its prize days would meet refuse it. Answers the last day of rest, before the
// days sold when they close the span.
TDateTime TdmVacationReceipt::ValidarAfastamentosFerias(TDateTime start, TDateTime end) {
  const double prize = Campo("DIASPREMIO").AsFloat();
  if (Campo("DIASFERIAS").AsFloat() + prize <= 0) return end;
  const int sold = static_cast<int>(std::trunc(Campo("DIASABONO").AsFloat()));
  const int prize_days = static_cast<int>(std::trunc(prize));
  TDateTime from = start;
  TDateTime answer = end;
  if (sold != 0) {
    const TDateTime vacation_start = Campo("DATAINICIALFERIAS").AsDateTime();
    if (DateOf(vacation_start) == DateOf(Campo("DATAABONO").AsDateTime())) {
      from = TimeStampAdd(kIntervalDay, sold, vacation_start);
    } else {
      answer = TimeStampAdd(kIntervalDay, -sold, Campo("DATAFINALFERIAS").AsDateTime());
    }
  }
  const TDataSet absences =
      ExecutarSQL("Afastamento09", {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), from,
                                    TimeStampAdd(kIntervalDay, prize_days, answer)});
  if (!absences.IsEmpty()) {
    throw EnField(Campo("DATAINICIAL"), "Funcionário não está Trabalhando, favor verificar os Afastamentos!");
  }
  return answer;
}

// Offers the first plan of the accrual period that no receipt starts on; the user says whether to take it.
void TdmVacationReceipt::OferecerProgramacaoFerias() {
  TDataSet plans = ExecutarSQL(
      "SELECT * FROM PROGFERIAS P WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND P.CodigoFuncContr = :pCodigoFuncContr "
      "AND P.DATAINICIAL = :pDataInicial AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND R.CodigoFuncContr = P.CodigoFuncContr AND R.DATAINICIAL = P.DATAINICIAL AND "
      "R.DATAINICIALFERIAS = P.INICPROGFERIAS)",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value()});
  if (!plans.IsEmpty() && !ModoTeste() && QuestionarUsuario(kImportPlanQuestion)) ImportaDadosProgFerias(plans, false);
}

// Copies the plan's row into the receipt: each column into the field of its name, the plan's first and last day into
// the vacation's. A receipt being changed keeps its key.
void TdmVacationReceipt::ImportaDadosProgFerias(const TDataSet& plan, bool changing) {
  TDateTime start;
  TDateTime end;
  for (int index = changing ? kKeyColumnsOfPlan : 0; index < plan.FieldCount(); ++index) {
    const TField column = plan.Fields(index);
    std::string target = column.FieldName();
    if (SameText(target, "INICPROGFERIAS")) {
      target = "DATAINICIALFERIAS";
      start = column.AsDateTime();
    } else if (SameText(target, "FIMPROGFERIAS")) {
      target = "DATAFINALFERIAS";
      end = column.AsDateTime();
    }
    if (nClientDataSet.FindField(target)) nClientDataSet.SetField(target, column.Value());
  }
  if (FDiasDescon == nullptr) {
    CarregarDiasDesconsiderarProgramacao(start, ValidarAfastamentosFerias(start, end));
    FPodeImportarDatasDesconsiderar = false;
  } else {
    // The grid takes the plan's dates when the receipt is posted.
    FPodeImportarDatasDesconsiderar = true;
  }
  FCalculandoProgramadas = true;
  nClientDataSet.SetField("ORIGEMDADO", kAutomatic);
}

// The dates to disregard of the plan that starts on the receipt's first day, each of which must fall in the vacation,
// which they lengthen by a day each.
void TdmVacationReceipt::CarregarDiasDesconsiderarProgramacao(TDateTime start, TDateTime end) {
  TDataSet planned = ExecutarSQL(
      "select PFDD.CodigoEmpresa, PFDD.CodigoFuncContr, PFDD.DataInicial, PFDD.InicProgFerias, PFDD.Data from "
      "ProgFeriasDiasDescon  PFDD where PFDD.CodigoEmpresa = :pCodigoEmpresa and PFDD.CodigoFuncContr = "
      ":pCodigoFuncContr and PFDD.DataInicial = :pDataInicial and PFDD.InicProgFerias = :pDataInicialFerias and "
      "PFDD.SeqReciboFerias = :pSeqReciboFerias",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIAL").Value(),
       Campo("DATAINICIALFERIAS").Value(), Campo("SEQRECIBOFERIAS").Value()});
  std::vector<TDateTime> dates;
  for (auto& row : planned.Rows()) dates.push_back(row["Data"].AsDateTime());
  // Counted once read, so that the window reaches as far as the dates push the end.
  const int disregarded = PegarDiasDesconsiderar(dates);
  const TDateTime window_end = IncDay(end, disregarded);
  for (const TDateTime date : dates) {
    if (DateOf(date) < DateOf(start) || DateOf(date) > DateOf(window_end)) {
      throw Exception("Data a Desconsiderar " + DateToStr(date) + " Fora do Período de Férias!");
    }
  }
  FDatasDesconsiderar = dates;
  if (FDiasDescon != nullptr) {
    try {
      ShowDatesToDisregard();
    } catch (const std::exception& error) {
      throw Exception(std::string("Inserção das datas a desconsiderar erro: \r\n") + error.what());
    }
    // Copied once: a later post keeps the dates that the user typed since.
    FPodeImportarDatasDesconsiderar = false;
    return;
  }
  if (!Campo("DATAINICIALFERIAS").IsNull() &&
      (Campo("DIASABONO").AsFloat() > 0 || Campo("DIASFERIAS").AsInteger() > 0)) {
    AtualizarDataFinalFerias(disregarded);
  }
  AtualizarDataRetorno();
}

// --- What the web client asks while the receipt is typed. Neither reads nor changes the record.

// The last day of a vacation of these days, lengthened by the receipt's stored dates to disregard.
TJSONDocument TdmVacationReceipt::BuscarDataFinalFeriasCloudAjax(int company, int contract, int sequence,
                                                                 TDateTime accrual_start, TDateTime vacation_start,
                                                                 double rest_days, double sold_days) const {
  TJSONDocument answer;
  const int disregarded = ContarDiasDesconsiderar(company, contract, sequence, accrual_start, vacation_start);
  const int span =
      static_cast<int>(std::nearbyint(rest_days)) + static_cast<int>(std::trunc(sold_days)) + disregarded - 1;
  answer.SetDate("DATAFINALFERIAS", TimeStampAdd(kIntervalDay, span, vacation_start));
  return answer;
}

// The days of vacation that the contract's open accrual period still owes; none without an open period.
std::optional<double> TdmVacationReceipt::BuscarDiasFeriasCloudAjax(int company, int contract, TDateTime accrual_start,
                                                                    TDateTime vacation_end) const {
  const Variant open =
      PegarValorCampo("PERIODOAQUIS", "CodigoFuncContr",
                      "CODIGOEMPRESA = :0 AND CODIGOFUNCCONTR = :1 AND SITPERIODO = 1", {company, contract});
  if (VarToIntDef(open, 0) <= 0) return std::nullopt;
  const int absences = DiasAfastamento(company, contract, accrual_start, vacation_end).DiasFaltas;
  const double right = std::nearbyint(DiasDirFerias(company, contract, absences, accrual_start).DiasDireito);
  // The days paid of the same company's period: another company's contract of the same code has its own.
  TDataSet period = ExecutarSQL(
      "SELECT * FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND "
      "SITPERIODO = :pSitPeriodo ORDER BY DATAINICIAL",
      {company, contract, 1});
  const double paid = VarToFloatDef(period["DIASJAPAGOS"].Value(), 0);
  const double sold = VarToFloatDef(period["DIASABONO"].Value(), 0);
  return right - paid - sold;
}
