// The two ends of a receipt: the header, with its periods and day counts, and the totals with the declaration.
#include "host/payrollbaselib/contract_codes.h"
#include "reports/common/printed_name.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"
#include "reports/vacation-receipts/rptVacationReceipt/band_receipt.h"

namespace band_receipt {
namespace {

constexpr int kDaysPerLine = 7;
constexpr int kHourlySalaryBase = 2;  // pTipoSalarioBase: the contract's hourly rate
constexpr const char* kHidden = "********";

constexpr std::array kVacationDayLabels = {"Etiqueta1",  "Etiqueta16", "Etiqueta18",
                                           "Etiqueta20", "Etiqueta23", "Etiqueta28"};
constexpr std::array kAllowanceLabels = {"Etiqueta47", "Etiqueta48", "Etiqueta49", "Etiqueta50"};
constexpr std::array kAllowanceDateLabels = {"Etiqueta47", "Etiqueta48"};  // "de" and "a"
constexpr std::array kReturnDateLabels = {"Etiqueta22", "Step_1.DataRetornoFerias"};
constexpr std::array kDeclarationLabels = {"Memorando1",       "Etiqueta24",    "Etiqueta43", "Etiqueta44",
                                           "Step_1.NomeFunc1", "EtqNomeCidade", "EtqDataPgto"};

constexpr const char* kDaysNotCountedSql =
    "select Data from ReciboFeriasDiasDescon where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicialFerias = :DataInicialFerias and SeqReciboFerias = 1 order by 1";

// The days of an allowance as whole days: a fraction counts as a day.
int DiasAbonoInteiros(double days) {
  return Frac(days) > 0 ? static_cast<int>(Trunc(days)) + 1 : static_cast<int>(days);
}

std::string DateText(const TField& field) { return field.IsNull() ? std::string() : DateToStr(field.AsDateTime()); }

}  // namespace

bool TrptVacationReceipt::IsIntern() const { return Column("CodigoTipoContr").AsInteger() == kInternContractType; }

void TrptVacationReceipt::ImprimirTituloRecibo() {
  const bool intern = IsIntern();
  SetValues("pPeriodoFer", std::string(intern ? "Período Recesso: " : "Período Férias: "));
  RepObjCaption("EtiTitulo", intern ? "Recibo de Recesso Estagio- Lei 11.788" : "Recibo de Férias");
  RepObjCaption("EtiFuncionario", intern ? "Estagiário: " : "Funcionário: ");
}

// The header of a receipt, of a copy, or of a page on which the receipt goes on.
void TrptVacationReceipt::ImprimirCabecalhoRecibo(bool continued) {
  // A deductions total already taken stays for the final totals of a continued receipt.
  if (!continued) FTemDesconto = false;
  FCount = 0;
  ImprimirTituloRecibo();
  for (const char* name : {"pDescr1", "pResult1", "pDescr2", "pResult2"}) SetValues(name, std::string());

  const double vacation_days = Column("DiasFerias").AsFloat();
  const double allowance_days = Column("DiasAbono").AsFloat();
  for (const char* label : kVacationDayLabels) LabelByName(label).SetEnabled(vacation_days > 0);
  if (vacation_days > 0) {
    SetValues("pDescr2", std::string(IsIntern() ? "Dias Recesso:" : "Dias Férias:"));
    SetValues("pResult2", FloatToStr(vacation_days));
    ImprimirDatasFerias(/*with_allowance=*/false, 0);
    if (allowance_days > 0) {
      SetValues("pDescr1", std::string(" Dias Direito:"));
      SetValues("pResult1", FloatToStr(vacation_days + allowance_days));
    }
  } else {
    for (const char* name :
         {"pDataInicialFerias", "pDataFinalFerias", "pPeriodoFer", "pDescr2", "pResult2", "pDescr1", "pResult1"}) {
      SetValues(name, std::string());
    }
  }

  const int whole_allowance_days = DiasAbonoInteiros(allowance_days);
  if (allowance_days > 0) {
    for (const char* label : kAllowanceLabels) LabelByName(label).SetEnabled(true);
    const TField allowance_start = Column("DataAbono");
    SetValues("pAbono1", std::string("Dias Abono:"));
    SetValues("pDiasAbono", FloatToStr(allowance_days));
    SetValues("pDataInicialAbono", DateText(allowance_start));
    // An allowance whose first day is not recorded has no dates to print, nor their "de" and "a".
    SetValues("pDataFimAbono", allowance_start.IsNull()
                                   ? std::string()
                                   : DateToStr(IncDay(allowance_start.AsDateTime(), whole_allowance_days - 1)));
    for (const char* label : kAllowanceDateLabels) LabelByName(label).SetEnabled(!allowance_start.IsNull());
    // Without days of rest there are no vacation dates to print.
    if (vacation_days > 0) ImprimirDatasFerias(/*with_allowance=*/true, whole_allowance_days);
  } else {
    for (const char* name : {"pDataInicialAbono", "pDataFimAbono", "pDiasAbono", "pAbono1"}) {
      SetValues(name, std::string());
    }
    for (const char* label : kAllowanceLabels) LabelByName(label).SetEnabled(false);
  }
  if (!options_.prints_allowance) {
    for (const char* label : kAllowanceLabels) LabelByName(label).SetEnabled(false);
  }

  RepPrintSection(kHeader);
  ImprimirDiasDesconsiderar();
  for (const char* label : kReturnDateLabels) LabelByName(label).SetEnabled(vacation_days > 0);
  RepPrintSection(kReturnDate);

  SetValues("pFaltas1", std::string());
  SetValues("pDiasFaltas", std::string());
  const int absences = Column("DiasFaltas").AsInteger();
  if (absences > 0) {
    SetValues("pFaltas1", std::string("Dias Faltas:"));
    SetValues("pDiasFaltas", absences);
  }
  SetValues("pSalarioBase", FormatarSalarioBase());
  RepPrintSection(kAbsencesAndBase);
}

// The vacation's dates; with the allowance printed, those of the days of rest alone.
void TrptVacationReceipt::ImprimirDatasFerias(bool with_allowance, int allowance_days) {
  TDateTime first = Column("DataInicialFerias").AsDateTime();
  TDateTime last = Column("DataFinalFerias").AsDateTime();
  if (with_allowance && options_.prints_allowance) {
    if (Column("DataAbono").AsDateTime() == first) {
      first = IncDay(first, allowance_days);
    } else {
      last = IncDay(last, -allowance_days);
    }
  }
  SetValues("pDataInicialFerias", DateToStr(first));
  SetValues("pDataFinalFerias", DateToStr(last));
}

// The days inside the vacation that do not count as vacation, seven to a line.
void TrptVacationReceipt::ImprimirDiasDesconsiderar() {
  if (!options_.lists_days_not_counted) return;
  TDataSet days =
      ExecutarSQL(kDaysNotCountedSql, {Column("CodigoEmpresa").AsString(), Column("CodigoFuncContr").AsInteger(),
                                       Column("DataInicialFerias").AsDateTime()});
  while (!days.Eof()) {
    for (int i = 1; i <= kDaysPerLine; ++i) {
      const std::string name = "DiaDesconsiderar" + IntToStr(i);
      if (days.Eof()) {
        SetValues(name, std::string());
      } else {
        SetValues(name, days["Data"].AsString());
        days.Next();
      }
    }
    RepPrintSection(kDaysNotCounted);
    ++FCount;
  }
}

// The receipt's event 5002, or the contract's rate for an hourly worker when the option asks for it.
double TrptVacationReceipt::PegarSalarioBase() {
  if (options_.salary_base_kind == kHourlySalaryBase &&
      Column("TipoSalario").AsInteger() == static_cast<int>(SalaryType::kHourly)) {
    return Column("ValorSal").AsFloat();
  }
  FCurFeriasEvento.SetRange(
      {Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicial"), Column("DataInicialFerias")});
  const double base = FCurFeriasEvento.IsEmpty() ? 0 : FCurFeriasEvento["SalarioBase"].AsFloat();
  FCurFeriasEvento.CancelRange();
  return base;
}

std::string TrptVacationReceipt::FormatarSalarioBase() {
  const TField method = DataSet().FindField("FormaCalculo");
  if (method && method.AsInteger() == kPaidByLesson) return "-- * --";
  return FormatAmount(PegarSalarioBase());
}

std::string TrptVacationReceipt::TextoDeclaracao(double net) const {
  return "Recebi a importância de " + LowerCase(ValorPorExtenso(net, "real", "reais")) +
         (IsIntern() ? " referente quitação do recesso estágio." : " referente quitação das férias.");
}

// The totals of section 12: asterisks at the foot of a page on which the receipt goes on.
void TrptVacationReceipt::ImprimirTotaisRecibo(bool continued) {
  SetValues("pAssFunc", PrintedName(DataSet()));
  const bool bank = options_.prints_bank_account && Column("ModoPgto").AsInteger() == kPaidByDeposit;
  SetValues("R0", bank ? "Banco: " + Column("CodigoBanco").AsString() + " Agência: " +
                             Column("NumeroAgencia").AsString() + "-" + Column("DigitoAgencia").AsString() +
                             " Conta: " + Column("NumeroConta").AsString() + "-" + Column("DigitoConta").AsString()
                       : std::string());
  // The declaration, the signature and the place and date belong to the receipt's last page only.
  for (const char* label : kDeclarationLabels) LabelByName(label).SetEnabled(!continued);
  if (continued) {
    for (const char* label : {"TotProventos", "TotDesconto", "TotLiquido"}) RepObjCaption(label, kHidden);
    for (const char* name : {"pTotLiquido", "pTotProventos", "pTotDesconto"}) SetValues(name, std::string(kHidden));
    return;
  }
  const std::string earnings = FormatAmount(FTotProventos1 + FTotProventos2);
  const std::string deductions = FormatAmount(FTemDesconto ? FTotDesconto : 0);
  const std::string net = FormatAmount(FTotLiquido);
  RepObjCaption("TotProventos", earnings);
  RepObjCaption("TotDesconto", deductions);
  RepObjCaption("TotLiquido", net);
  if (TkevParamItem* net_pay = ParamUnCheck("pValorLiquido")) net_pay->SetAsString(net);
  RepObjCaption("Memorando1", TextoDeclaracao(FTotLiquido));
  SetValues("pTotProventos", earnings);
  SetValues("pTotDesconto", deductions);
  SetValues("pTotLiquido", net);
  SetValues("pTotLiquidoExtenso", LowerCase(ValorPorExtenso(FTotLiquido, "real", "reais")));
}

void TrptVacationReceipt::ImprimirLocalData() {
  const int option = options_.place_and_date;
  PlaceAndDate mode = option >= 0 && option <= 2 ? PlaceAndDateOf(IntToStr(option)) : PlaceAndDate::kAsLaidOut;
  // Without a payment date, the date is left for the employee to write.
  const TField payment = Column("DataPgto");
  if (mode == PlaceAndDate::kTownAndDate && payment.IsNull()) mode = PlaceAndDate::kTownOnly;
  SetPlaceAndDate(*this, mode, Column("NomeMunic").AsString(), payment.AsDateTime());
}

}  // namespace band_receipt
