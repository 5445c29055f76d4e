/*
 * Prepares and prints the header of a vacation receipt: titles, bank details, days of right,
 * periods of rest and of days sold, base salary and the days not counted as vacation.
 * ImprimirCabecalhoRecibo leads. It resets the values, has CalcularDiasDireito work out the days
 * and ImprimirPeriodos fill in the dates, and only then prints the sections, since a section shows
 * the values set before it. The members grupo_ and imprime_cabecalho_ keep the header from
 * printing twice for one receipt, while the union's rules and contract types are cached across
 * receipts.
 */
#include <cmath>

#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-receipts/graphic-receipt/receipt.h"
#include "reports/vacation-receipts/graphic-receipt/sections.h"

namespace {

// What earlier receipts of the same accrual year paid, in days of rest and days sold.
constexpr char kDiasPagosSql[] =
    "select CAST(SUM(DIASFERIAS + DIASABONO) AS NUMERIC(8,2)) DiasPagos from RECIBOFERIAS where CODIGOEMPRESA = "
    ":CODIGOEMPRESA and CODIGOFUNCCONTR = :CODIGOFUNCCONTR and DATAINICIAL = :DATAINICIAL and DATAINICIALFERIAS < "
    ":DATAINICIALFERIAS and SEQRECIBOFERIAS = 1 ";
// Selects the same rows as the statement above, but leaves the sum at its own scale instead of
// casting it to two decimals.
constexpr char kDiasPagosUncastSql[] =
    "select SUM(DIASFERIAS + DIASABONO) DiasPagos from RECIBOFERIAS where CODIGOEMPRESA = :CODIGOEMPRESA and "
    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR and DATAINICIAL = :DATAINICIAL and DATAINICIALFERIAS < :DATAINICIALFERIAS and "
    "SEQRECIBOFERIAS = 1 ";
constexpr char kDiasPagosParcelaSql[] =
    "SELECT SUM(DIASFERIAS + DIASABONO) DIASPAGOS   FROM RECIBOFERIAS  WHERE CODIGOEMPRESA = :CodigoEmpresa    AND "
    "CODIGOFUNCCONTR = :CodigoFuncContr    AND DATAINICIAL = :DataInicial    AND DATAINICIALFERIAS < "
    ":DataInicialFerias    AND SEQRECIBOFERIAS = 1 ";

// A row without a sequence number counts as belonging to sequence 1.
constexpr char kDiasDesconsiderarSql[] = R"(
  select Data from ReciboFeriasDiasDescon
  where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
    and DataInicialFerias = :pDataInicialFerias and coalesce(SeqReciboFerias, 1) = :pSeq
  order by Data)";

// An instalment lists those recorded on the second sequence, whichever instalment it is.
constexpr char kDiasDesconsiderarParcelaSql[] =
    "SELECT DATA   FROM RECIBOFERIASDIASDESCON  WHERE CODIGOEMPRESA = :CODIGOEMPRESA    AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR    AND DATAINICIALFERIAS = :DATAINICIALFERIAS    AND SEQRECIBOFERIAS = 2  ORDER BY 1";

constexpr int kDatesPerLine = 7;

// The value cut, or raised, at that many decimal places.
double AjustarCasasDecimais(double value, int places, bool down) {
  const double factor = std::pow(10.0, places);
  const double scaled = value * factor;
  // A value a hair below a whole step, as binary arithmetic leaves it, is that step.
  const double nearest = std::round(scaled);
  // 17.499999999999996 at 5 places scales to just under 1750000. Without this test, cutting it
  // down would give 17.49999 instead of 17.5.
  if (std::abs(scaled - nearest) < 1e-6) return nearest / factor;
  // At 5 places, 12.345678 becomes 12.34567 when cut and 12.34568 when raised.
  return (down ? std::floor(scaled) : std::ceil(scaled)) / factor;
}

std::string DayCount(double days) { return nFormatStr(kDaysMask, days); }

}  // namespace

// Puts back the captions and zeros that ImprimirPeriodos and CalcularDiasDireito overwrite. It has
// to run before them, or it would wipe out the new receipt's figures.
void VacationReceipt::LimparDiasCabecalho() {
  SetValues("pDiasFerias", "Dias Férias");
  SetValues("pDiasDireito", "Dias Direito");
  SetValues("pAbono1", "Dias Abono");
  for (const char* name : {"RDiasDireito", "RDiasFerias", "pDiasAbono", "pDiasFaltas"}) SetValues(name, "0");
}

void VacationReceipt::ImprimirCabecalhoRecibo() {
  const bool intern = Col("CodigoTipoContr").AsInteger() == kIntern;
  // The bank details and the titles are set before the early return below, so they follow the
  // current row even when no header is printed.
  if (dados_bancarios_) {
    banco_ = Col("ModoPgto").AsInteger() == kPaidByDeposit
                 ? "Banco: " + Col("CodigoBanco").AsString() + " Agência: " + Col("NumeroAgencia").AsString() + "-" +
                       Col("DigitoAgencia").AsString() + " Conta: " + Col("NumeroConta").AsString() + "-" +
                       Col("DigitoConta").AsString()
                 : "";
    Param("R0").SetAsString(banco_);
  }
  if (design_.sets_titles) {
    SetValues("pPeriodoFer", intern ? "Período Recesso" : "Período Férias");
    RepObjCaption("EtiTitulo", intern ? "Recibo de Recesso Estagio- Lei 11.788" : "Recibo de Férias");
    RepObjCaption("EtiFuncionario", intern ? "Estagiário" : "Empregado");
  }
  // A header needs both a Grupo other than the last one printed and imprime_cabecalho_ set. The
  // flag is lowered at the end of this method, so a new group alone does not bring another header.
  if (Col("Grupo").AsString() == grupo_ || !imprime_cabecalho_) return;

  // A receipt starts: each gets the period caption that the print started with, since one without days of rest
  // empties it.
  if (!design_.sets_titles) SetValues("pPeriodoFer", periodo_fer_);
  LimparDiasCabecalho();
  tem_desconto_ = false;
  count_ = 0;
  // ImprimirPeriodos may have switched these labels off for the previous receipt, having no rest
  // or no days sold to show.
  for (const char* label : {"Etiqueta18", "Etiqueta16", "Etiqueta50"}) LabelByName(label).SetEnabled(true);

  const double days_of_right = CalcularDiasDireito();
  SetValues("RDiasDireito", DayCount(days_of_right));
  ImprimirPeriodos();
  // The days of right are already net of earlier receipts, so just this receipt's days come off:
  // 30 less 20 of rest and 10 sold leave 0. A result below zero prints as 0.
  const double balance = days_of_right - Col("DiasFerias").AsFloat() - Col("DiasAbono").AsFloat();
  SetValues("pDiasSaldo", std::max(0.0, balance));
  // The return date is hidden when there is no rest to return from, or when the parameter is
  // exactly "0"; any other text, even an empty one, shows it.
  const bool shows_return = Col("DiasFerias").AsFloat() != 0 && RepParam("pExibirDataRetorno") != "0";
  LabelByName("Etiqueta22").SetEnabled(shows_return);
  LabelByName("Step_1.DataRetornoFerias").SetEnabled(shows_return);
  grupo_ = Col("Grupo").AsString();

  const VariantArray receipt{Col("CodigoEmpresa"), Col("CodigoFuncContr"), Col("DataInicial"), Col("DataInicialFerias"),
                             kNominalSalaryEvent};
  CarregarSQL(salario_base_rows_, design_.salary_base_statement, receipt);
  salario_base_ = salario_base_rows_["SalarioBase"].AsFloat();
  // With option 2, an employee paid by the hour shows the salary in force at the end of the
  // vacation. If no such row is found, or the salary is of another type, the amount from the
  // receipt stays.
  if (RepParam("pTipoSalarioBase") == "2") {
    CarregarSQL(func_salario_, "FuncSalario03", {Col("CodigoEmpresa"), Col("CodigoFuncContr"), Col("DataFinalFerias")});
    if (!func_salario_.IsEmpty() && func_salario_["TipoSalario"].AsInteger() == static_cast<int>(SalaryType::kHourly))
      salario_base_ = func_salario_["ValorSal"].AsFloat();
  }
  SetValues("pSalarioBase", FormatarSalarioBase(salario_base_));

  RepPrintSection(kHeader);
  // Comes between the header and the column headings because it prints sections of its own.
  ImprimirDiasDesconsiderar();
  RepPrintSection(kColumnHeadings);
  imprime_cabecalho_ = false;
}

// The days of right of the accrual year: its twelfths by the union's rules and the absences, less what earlier
// receipts of the year took.
double VacationReceipt::CalcularDiasDireito() {
  const int company = Col("CodigoEmpresa").AsInteger();
  const int contract = Col("CodigoFuncContr").AsInteger();
  const TDateTime accrual_start = Col("DataInicial").AsDateTime();
  const TDateTime accrual_end = Col("DataFinal").AsDateTime();
  const TDateTime rest_end = Col("DataFinalFerias").AsDateTime();
  const TnDiasAfastamento to_rest = DiasAfastamento(company, contract, accrual_start, rest_end);
  // No day away up to the end of the rest is none within the accrual year either.
  const bool nothing_away = to_rest.DiasAfast == 0 && to_rest.DiasServMilit == 0 && to_rest.DiasLicMatern == 0 &&
                            to_rest.DiasLicRem == 0 && to_rest.DiasFaltas == 0;
  // When the rest ends before the accrual year does, days away may still fall between the two
  // dates, so the year is looked up separately. The lookup is skipped just when the first span
  // covers the whole year and found nothing.
  const TnDiasAfastamento year = nothing_away && rest_end >= accrual_end
                                     ? TnDiasAfastamento{}
                                     : DiasAfastamento(company, contract, accrual_start, accrual_end);
  const int absences = year.DiasFaltas;
  SetValues("pDiasFaltas", absences);
  const TnDiasDireitoFerias right = DiasDirFerias(company, contract, absences, accrual_start);
  const double entitlement = right.DiasPorAvo;
  const double divisor = right.MaxDiasFerias;
  const double multiplier = right.DiasDireito;

  // The union's rules are looked up by the start date of the vacation, so the date is part of the
  // key along with the union. Receipts sharing both run the query once.
  const auto convention_key =
      std::make_pair(Col("CodigoSind").AsString(), Col("DataInicialFerias").AsDateTime().Days());
  auto convention = convencoes_.find(convention_key);
  if (convention == convencoes_.end()) {
    const TDataSet rows = ExecutarSQL("Convencao01", {Col("CodigoSind"), Col("DataInicialFerias")});
    convention =
        convencoes_
            .emplace(convention_key, std::pair{rows["ContrPerAquis"].AsInteger(), rows["DiasAvoFerias"].AsInteger()})
            .first;
  }
  const auto [control, threshold] = convention->second;
  const int contract_type = Col("CodigoTipoContr").AsInteger();
  // The contract type alone decides whether the count goes by day, so one query for each type is
  // enough.
  auto proportional = proporcional_por_dia_.find(contract_type);
  if (proportional == proporcional_por_dia_.end()) {
    const TDataSet rows = ExecutarSQL("TipoContrato03", {contract_type});
    proportional =
        proporcional_por_dia_.emplace(contract_type, rows["ProporcCalculoFeriasDia"].AsString() == "1").first;
  }
  const bool by_day = proportional->second;
  // A day count is turned into months before it is used as twelfths.
  const auto twelfths = [&](int absence_days, int military_days) {
    const double answer = CalcularAvosFerias(accrual_start, accrual_end, control, threshold, company, contract, by_day,
                                             absence_days, military_days);
    return by_day ? answer / kDiasPorMesFerias : answer;
  };

  // With 12 twelfths, 2.5 days for each, a maximum of 30 and a right cut to 24 by absences, this
  // gives 12 * 24 * 2.5 / 30 = 24 days.
  double days = twelfths(to_rest.DiasFaltas, to_rest.DiasServMilit) * multiplier * entitlement / divisor;
  const char* dias_pagos_sql = design_.kind == ReceiptKind::kVacation        ? kDiasPagosSql
                               : design_.kind == ReceiptKind::kDeferredThird ? kDiasPagosUncastSql
                                                                             : kDiasPagosParcelaSql;
  CarregarSQL(dias_pagos_, dias_pagos_sql,
              {Col("CodigoEmpresa"), Col("CodigoFuncContr"), Col("DataInicial"), Col("DataInicialFerias")});
  // Without absences in the accrual year the right is not scaled: 12 twelfths at 2.5 days give 30.
  // This replaces the figure above, and takes military service from the accrual year rather than
  // from the span up to the end of the rest.
  if (absences == 0) days = entitlement * twelfths(0, year.DiasServMilit);
  // Earlier receipts may have taken more than the days now earned; the result then stops at 0.
  days = std::max(0.0, days - dias_pagos_["DiasPagos"].AsFloat());

  const std::int64_t hundredths = Round(Frac(days) * 100);
  // A fraction that rounds to 99 hundredths or more is raised, so 29.999996 becomes 30. Any
  // smaller one is cut, so 17.456789 becomes 17.45678.
  days = AjustarCasasDecimais(days, 5, /*down=*/hundredths < 99);
  return RoundValorTruncate(days, 2);
}

// Fills the dates, day counts and captions of the rest and of the days sold, in one of two layouts
// chosen by imprime_abono_. The first shows just the number of days sold; the second also shows
// their period and takes it out of the dates of rest.
void VacationReceipt::ImprimirPeriodos() {
  const bool intern = Col("CodigoTipoContr").AsInteger() == kIntern;
  const double rest_days = Col("DiasFerias").AsFloat();
  const double sold_days = Col("DiasAbono").AsFloat();
  const std::string start = Col("DataInicialFerias").AsString();
  const std::string end = Col("DataFinalFerias").AsString();
  const auto print_rest = [&] {
    SetValues("pDataInicial", start);
    SetValues("pDataInicialFerias", start);
    SetValues("pDataFinalFerias", end);
    SetValues("pDiasFerias", intern ? "Dias Recesso" : "Dias Férias");
    SetValues("RDiasFerias", DayCount(rest_days));
  };
  // For a receipt with days sold but no rest, the text takes the place of the start date, and the
  // period's caption and dates are emptied.
  const auto allowance_only = [&] {
    SetValues("RDiasFerias", "0");
    SetValues("pDataInicial", "Abono Pecuniário");
    SetValues("pDataInicialFerias", "");
    SetValues("pDataFinalFerias", "");
    SetValues("pPeriodoFer", "");
    LabelByName("Etiqueta16").SetEnabled(false);
  };

  if (!imprime_abono_) {
    // Clears what the other layout may have left in these values; the caption pAbono1 is written
    // again a few lines below.
    for (const char* name : {"pAbono1", "pDiasAbono", "pDataAbono", "pDataFinalAbono"}) SetValues(name, "");
    LabelByName("Etiqueta50").SetEnabled(false);
    if (rest_days > 0) print_rest();
    SetValues("pAbono1", "Dias Abono");
    if (Variant(sold_days).AsInteger() < 1) {
      SetValues("pDiasAbono", "0");
      // With neither rest nor days sold there is no period at all, so its dates, caption and
      // labels all go.
      if (rest_days == 0) {
        for (const char* name : {"pDataInicial", "pDataInicialFerias", "pDataFinalFerias", "pPeriodoFer"})
          SetValues(name, "");
        LabelByName("Etiqueta18").SetEnabled(false);
        LabelByName("Etiqueta16").SetEnabled(false);
      }
    } else {
      SetValues("pDiasAbono", DayCount(sold_days));
      if (rest_days == 0) allowance_only();
    }
    return;
  }

  SetValues("pDiasAbono", DayCount(sold_days));
  if (rest_days <= 0)
    allowance_only();
  else
    print_rest();
  if (Variant(sold_days).AsInteger() < 1) {
    LabelByName("Etiqueta50").SetEnabled(false);
    for (const char* name : {"pDiasAbono", "pDataFimAbono", "pDataAbono"}) SetValues(name, "");
    SetValues("pDiasAbono", "0");
    return;
  }
  LabelByName("Etiqueta50").SetEnabled(true);
  // Part of a day takes up a whole date, so 7.5 days sold cover 8. The small deduction keeps
  // 10.0000000001, a rounding remnant, from becoming 11.
  const int whole_days = static_cast<int>(std::ceil(sold_days - 1e-9));
  const TDateTime first_sold = Col("DataAbono").AsDateTime();
  // An allowance whose first day is not recorded has no period to print.
  const bool dated = !Col("DataAbono").IsNull();
  // The first day counts, hence the minus 1: 10 days from 1 March run to 10 March.
  SetValues("pDataAbono",
            whole_days > 0 && dated ? DateToStr(first_sold) + " à " + DateToStr(first_sold + (whole_days - 1)) : "");
  // Without days of rest there is no span to cut, and the texts set by allowance_only must stay.
  if (Variant(rest_days).AsInteger() <= 0) return;
  // The days sold are cut out of the span: from its start when they open it, else from its end.
  const TDateTime rest_start = Col("DataInicialFerias").AsDateTime();
  // For a span of 1 to 30 March with 10 days sold, a sale that starts on 1 March leaves 11 to 30
  // March as rest; one that starts on 21 March leaves 1 to 20 March. These dates replace the ones
  // print_rest has set.
  if (first_sold == rest_start) {
    SetValues("pDataInicial", DateToStr(rest_start + whole_days));
    SetValues("pDataInicialFerias", DateToStr(rest_start + whole_days));
    SetValues("pDataFinalFerias", end);
  } else {
    SetValues("pDataInicial", start);
    SetValues("pDataInicialFerias", start);
    SetValues("pDataFinalFerias", DateToStr(Col("DataFinalFerias").AsDateTime() - whole_days));
  }
}

void VacationReceipt::ImprimirDiasDesconsiderar() {
  if (Trim(RepParam("pDiaDesconsiderar")) != "1") return;
  TDataSet dates = design_.kind == ReceiptKind::kInstalment
                       ? ExecutarSQL(kDiasDesconsiderarParcelaSql,
                                     {Col("CodigoEmpresa"), Col("CodigoFuncContr"), Col("DataInicialFerias")})
                       : ExecutarSQL(kDiasDesconsiderarSql, {Col("CodigoEmpresa"), Col("CodigoFuncContr"),
                                                             Col("DataInicialFerias"), design_.sequence});
  if (dates.IsEmpty()) return;
  SetValues("RTitulo", "Dias não considerados como férias:");
  RepPrintSection(kDaysNotCountedTitle);
  // count_ goes up by one for each section printed here, so 9 dates add 3: the title and two
  // lines.
  ++count_;
  while (!dates.Eof()) {
    for (int place = 1; place <= kDatesPerLine; ++place) {
      // Places past the last date are blanked, since they would otherwise repeat the line before.
      // Of 9 dates, the second line holds 2 and leaves 5 places empty.
      SetValues("DiaDesconsiderar" + std::to_string(place), dates.Eof() ? "" : dates["Data"].AsString());
      if (!dates.Eof()) dates.Next();
    }
    RepPrintSection(kDaysNotCounted);
    ++count_;
  }
}

std::string VacationReceipt::FormatarSalarioBase(double amount) const {
  // For pay by the lesson a fixed mark is printed and the amount is not used.
  return Col("FormaCalculo").AsInteger() == kPaidByLesson ? "-- * --" : nFormatStr(kAmountMask, amount);
}
