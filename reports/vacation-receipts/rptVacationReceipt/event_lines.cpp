// The lines of an event: the event itself, and the beneficiaries of a court-ordered pension or a health plan.
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/common/charges.h"
#include "reports/vacation-receipts/rptVacationReceipt/band_receipt.h"

namespace band_receipt {
namespace {

constexpr std::array kPensionStructures = {"97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05", "97.02.10"};
constexpr std::string_view kHealthPlanPrefix = "97.09.";
constexpr int kLastHealthPlanItem = 14;
constexpr int kFirstHealthPlanLayout = 2;  // pPlanoSaude: by operator
constexpr int kHolderAndDependants = 3;
constexpr int kByBeneficiary = 4;
constexpr int kHolder = 1;        // TipoBeneficiario
constexpr int kByPercentage = 1;  // TipoPgto

// 97.09.01 to 97.09.14, or 0.
int HealthPlanItem(std::string_view structure) {
  if (structure.size() != kHealthPlanPrefix.size() + 2 || !structure.starts_with(kHealthPlanPrefix)) return 0;
  const int item = StrToIntDef(structure.substr(kHealthPlanPrefix.size()), 0);
  return item <= kLastHealthPlanItem ? item : 0;
}

// The TipoDespesa of the charges that a health-plan event takes: items 1 to 12 cycle through three kinds.
int ExpenseType(std::string_view structure) {
  constexpr int kItemOfType4 = 13;
  constexpr int kItemOfType5 = 14;
  const int item = HealthPlanItem(structure);
  if (item == 0) return 0;
  if (item == kItemOfType4) return 4;
  if (item == kItemOfType5) return 5;
  return (item - 1) % 3 + 1;
}

}  // namespace

bool TrptVacationReceipt::EhPensaoJudicial() const {
  const std::string structure = Column("CodigoEstrut").AsString();
  return options_.details_pensions && InStrArray(structure, {kPensionStructures.begin(), kPensionStructures.end()});
}

// Only the three layouts detail a health plan; with any other choice its event prints as an ordinary line.
bool TrptVacationReceipt::EhPlanoSaude() const {
  return options_.health_plan_layout >= kFirstHealthPlanLayout && options_.health_plan_layout <= kByBeneficiary &&
         HealthPlanItem(Column("CodigoEstrut").AsString()) != 0;
}

// Whether the company lets the event be split by lesson type. Without an event named, it does.
bool TrptVacationReceipt::PermiteRateio() const {
  return !rateio_event_ || FEventoEmp.PermiteRateio(rateio_event_->first, rateio_event_->second);
}

void TrptVacationReceipt::GuardarTotalEvento() {
  const double value = Column("ValorEvento").AsFloat();
  switch (FCodigoEvento) {
    case kTotalEarningsEvent:
      FTotProventos2 = 0;
      FTotProventos1 = value;
      break;
    case kTotalAdvantagesEvent: FTotProventos2 = value; break;
    case kTotalDeductionsEvent:
      FTotDesconto = value;
      FTemDesconto = true;
      break;
    case kNetPayEvent: FTotLiquido = value; break;
    default: break;
  }
}

bool TrptVacationReceipt::CountEventLine() {
  const bool has_line = FProventos || FDescontos;
  if (has_line) ++FCount;
  if (FCount > options_.lines_per_page) {
    ImprimirTotaisRecibo(/*continued=*/true);
    RepPrintSection(kTotals);
    RepEndOfPage();
    ImprimirCabecalhoRecibo(/*continued=*/true);
    FCount = 0;
  }
  return has_line;
}

void TrptVacationReceipt::BeginRow() {
  FCodigoEvento = Column("CodigoEvento").AsInteger();
  const int type = Column("TipoEvento").AsInteger();
  FProventos = IsEarningType(type);
  FDescontos = IsDeductionType(type);
}

void TrptVacationReceipt::ImprimirEvento() {
  if (IsTotalEvent(FCodigoEvento)) return;
  MarcarColunasEvento(/*teacher_line=*/false);
  if (CountEventLine()) ImprimirLinhaEvento();
}

void TrptVacationReceipt::ImprimirLinhaEvento() {
  const TFontStyle style{.bold = !PermiteRateio()};
  for (const char* label :
       {"Step_1.ReferEvento", "Step_1.CodigoEvento", "Step_1.DescrEvento", "Proventos", "Desconto"}) {
    LabelByName(label).SetFontStyle(style);
  }
  RepPrintSection(kEventLine);
}

// Which amount column shows, and the reference. A teacher line shows its own row in its own columns.
void TrptVacationReceipt::MarcarColunasEvento(bool teacher_line) {
  // The amounts of pensions and health plans print on their beneficiaries' lines.
  const bool own_amount = !EhPlanoSaude() && !EhPensaoJudicial();
  LabelByName("Step_1.ReferEvento").SetEnabled(own_amount);
  LabelByName(teacher_line ? "Etiqueta58" : "Proventos").SetEnabled(FProventos && own_amount);
  LabelByName(teacher_line ? "Etiqueta59" : "Desconto").SetEnabled(FDescontos && own_amount);

  const int company = Column("CodigoEmpresa").AsInteger();
  const int event = Column("CodigoEvento").AsInteger();
  const double reference = Column("ReferEvento").AsFloat();
  std::string text;
  const int salary_type = Column("TipoSalario").AsInteger();
  if (options_.references_in_days &&
      PegarFolhaHoraDia(Column("FolhaHoraDia").AsInteger(), salary_type) == kFolhaEmDias &&
      salary_type != static_cast<int>(SalaryType::kLesson)) {
    text = FHorasParaDia->GetReferEventMask(company, Column("CodigoFuncContr").AsInteger(), event,
                                            DateOf(EndOfTheMonth(Column("DataInicialFerias").AsDateTime())), reference);
  } else {
    text = MascEvento->GetReferEventEx(company, event,
                                       teacher_line ? FCurCalculoProf["ReferEvento"].AsFloat() : reference);
  }
  SetValues("pReferEvento", reference == 0 || text == "0" ? std::string() : text);
}

// The beneficiaries of a pension event, each with the amount that the vacation deducted for them.
void TrptVacationReceipt::ImprimirPensaoJudicial() {
  if (!EhPensaoJudicial()) return;
  const std::string structure = Column("CodigoEstrut").AsString();
  TDataSet& pensions = FCurCalculoPensao;
  pensions.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicialFerias"), structure});
  for (; !pensions.Eof(); pensions.Next()) {
    double amount = pensions["Valor"].AsFloat();
    if (structure == kVacationPension) {
      // The share of the vacation's days of rest that fall within this receipt's vacation.
      const TControleFerias vacation = VacationOf(pensions);
      amount = Dividir(amount, vacation.TotalDias()) *
               vacation.DiasNoPeriodo(Column("DataInicialFerias").AsDateTime(), Column("DataFinalFerias").AsDateTime());
    }
    SetValues("R0", IntToStr(pensions.RecNo()) + " - " + pensions["NomeBenef"].AsString());
    SetValues("R1", pensions["TipoPagto"].AsInteger() == kByPercentage
                        ? FormatAmount(pensions["PercValor"].AsFloat()) + "%"
                        : std::string("Vlr fixo"));
    SetValues(FProventos ? "R2" : "R3", FormatAmount(amount));
    SetValues(FProventos ? "R3" : "R2", std::string());
    ++FCount;
    RepPrintSection(kSubLine);
  }
  pensions.CancelRange();
}

void TrptVacationReceipt::EmptySubLine() {
  for (const char* name : {"R0", "R1", "R2", "R3"}) SetValues(name, std::string());
}

// A line of the health plan: who, the vacation's days, and the amount on the event's side.
void TrptVacationReceipt::PrintHealthPlanLine(const std::string& text, double amount) {
  EmptySubLine();
  SetValues("R0", text);
  SetValues("R1", IntToStr(FCurCalculoFuncPlanoSaude["DiasFerias"].AsInteger()) + " Dias");
  SetValues(FProventos ? "R2" : "R3", FormatAmount(amount));
  ++FCount;
  RepPrintSection(kSubLine);
}

// The charges behind a health-plan event, by operator, by holder and dependants, or by beneficiary. An earning is the
// employer's share, and leaves out the beneficiaries of whom the employer pays nothing unless it is only by operator.
void TrptVacationReceipt::ImprimirPlanoSaude() {
  if (!EhPlanoSaude() || !(FProventos || FDescontos)) return;
  EmptySubLine();
  const int layout = options_.health_plan_layout;
  TDataSet& charges = FCurCalculoFuncPlanoSaude;
  std::string index = "CodigoEmpresa;CodigoFuncContr;TipoDespesa;DataInicialFerias;DataFinalFerias;CodigoOutEmp";
  if (layout == kHolderAndDependants) index += ";TipoBeneficiario";
  if (layout == kByBeneficiary) index += ";Seq";
  charges.SetIndexFieldNames(index);
  const bool skips_unpaid = FProventos && layout != kFirstHealthPlanLayout;
  charges.SetOnFilterRecord(
      [skips_unpaid](const TDataSet& row) { return !skips_unpaid || row["ValorBenfEmp"].AsFloat() != 0; });
  charges.SetFiltered(true);
  charges.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), ExpenseType(Column("CodigoEstrut").AsString()),
                    Column("DataInicialFerias"), Column("DataFinalFerias")});

  TnQuebra groups;
  groups.AddTotalizador(charges[FProventos ? "ValorBenfEmp" : "Valor"]);
  groups.AddQuebra("Operadora", charges["CodigoOutEmp"], [&charges] { return charges["NomeOutEmp"].AsString(); });
  if (layout == kHolderAndDependants) {
    groups.AddQuebra("Titular/Dependente", charges["TipoBeneficiario"], [&charges] {
      return (charges["TipoBeneficiario"].AsInteger() == kHolder ? "Titular / " : "Dependentes / ") +
             charges["NomeOutEmp"].AsString();
    });
  } else if (layout == kByBeneficiary) {
    groups.AddQuebra("Beneficiários", charges["Seq"],
                     [&charges] { return charges["Seq"].AsString() + " " + charges["NomeBenef"].AsString(); });
  }
  groups.SetFieldQuebraPagina(charges["CodigoOutEmp"]);
  groups.OnCabecalhoQuebra = [&](const std::string& text) {
    if (layout != kByBeneficiary || groups.NivelAtual() != 0) return;
    EmptySubLine();
    SetValues("R0", text);
    ++FCount;
    RepPrintSection(kSubLine);
  };
  groups.OnTotalQuebra = [&](const std::string&, bool, const TnTotais& totals, int) {
    const int level = groups.NivelAtual();
    const std::string operator_name = charges["NomeOutEmp"].AsString();
    if (layout == kFirstHealthPlanLayout && level == 0) {
      PrintHealthPlanLine(operator_name, totals[0]);
    } else if (layout == kHolderAndDependants && level == 1) {
      PrintHealthPlanLine(
          (charges["TipoBeneficiario"].AsInteger() == kHolder ? "Titular / " : "Dependentes / ") + operator_name,
          totals[0]);
    } else if (layout == kByBeneficiary && level == 1) {
      PrintHealthPlanLine("  " + charges["Seq"].AsString() + " " + charges["NomeBenef"].AsString(), totals[0]);
    }
  };
  for (; !charges.Eof(); charges.Next()) {
    groups.IniciarBloco();
    groups.FinalizarBloco();
  }
  charges.CancelRange();
  charges.SetFiltered(false);
}

}  // namespace band_receipt
