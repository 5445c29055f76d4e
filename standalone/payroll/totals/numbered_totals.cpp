// The table of the numbered totals. total_sources.h explains its vocabulary; the columns are those of the statements
// PyxTotal....sql, which stored_payroll.cpp pairs with the sources.
#include "standalone/payroll/totals/numbered_totals.h"

#include <unordered_map>

#include "standalone/payroll/totals/employee_shares.h"
#include "standalone/payroll/totals/total_sources.h"

namespace standalone {
namespace {

using namespace totals;
using enum Source;

using Table = std::unordered_map<int, Total>;

// clang-format off

Table EmployeeDetails() {
  return {
      {1, Detail(kContracts, "CodigoFuncContr")},
      {2, Detail(kContracts, "Nome")},
      {3, Detail(kContracts, "DataAdm")},
      {4, Detail(kContracts, "FormaCalculo")},  // 2 for a teacher who is paid by the lesson
      {5, Detail(kContracts, "DescrCargo")},
      {6, PayRate()},
      {7, Detail(kContracts, "CBO")},
      {8, Detail(kContracts, "DescrTipoContr")},
      {9, Detail(kCalculations, "DependIR")},
      {10, Detail(kCalculations, "DependSF")},
      {11, Detail(kContracts, "DiaContrExp")},         // days of probation
      {12, Detail(kContracts, "DiaProrrogContrExp")},  // days of its extension
      {13, Detail(kContracts, "CargaHorMensal")},      // in minutes

      {20, Noted(Span(kLeaves, "DataAfast", "DataTermino"), Detail(kLeaves, "DescrSit"))},

      {50, Detail(kTerminations, "DataResc")},
      {51, Detail(kTerminations, "Complementar")},
      {52, Detail(kTerminations, "CodigoCausa")},
      {53, Detail(kTerminations, "DescrCausa")},
      {54, Detail(kTerminations, "DataAvPrevio")},
      {55, Detail(kTerminations, "TipoAviso")},
      {56, Plain(Detail(kTerminations, "DiasSaldoSalario"))},
      {57, Detail(kTerminations, "DiasAvInden")},    // notice paid in lieu
      {58, Detail(kTerminations, "DiasAvReavido")},  // notice that the employee pays for

      {70, Span(kVacations, "DataInicial", "DataFinal")},  // the accrual year
      {71, Plain(Detail(kVacations, "DiasFerias"))},
      {72, Plain(Detail(kVacations, "DiasAbono"))},
      {73, Span(kVacations, "DataInicialFerias", "DataFinalFerias")},
      {74, Detail(kVacations, "DataAbono")},
      {75, Detail(kVacations, "DataPgto")},
      {76, Detail(kVacations, "DataRetornoFerias")},

      // The month's provisions, with the charges on them.
      {120, OfEmployee(Stored(kProvisions, "Ferias"))},
      {121, OfEmployee(Stored(kProvisions, "INSSFerias"))},
      {122, OfEmployee(Stored(kProvisions, "FGTSFerias"))},
      {123, OfEmployee(Stored(kProvisions, "PISFerias"))},
      {124, OfEmployee(Stored(kProvisions, "Salario13"))},
      {125, OfEmployee(Stored(kProvisions, "INSS13"))},
      {126, OfEmployee(Stored(kProvisions, "FGTS13"))},
      {127, OfEmployee(Stored(kProvisions, "PIS13"))},
  };
}

// Each figure has a number for the employee and one for the scope.
Table PayAndBases() {
  const Names fgts = {"98.01.01", "98.01.03", "98.01.08"};
  const Names fgts_13 = {"98.01.04", "98.01.05", "98.01.06", "98.01.09", "98.01.17"};
  const Names severance = {"98.01.02", "98.01.10", "98.01.12"};
  const Names severance_13 = {"98.01.11", "98.01.13", "98.01.14"};
  const Names irrf_vacation = {"98.03.02", "98.03.04", "98.03.05"};
  const Figure inss = GreatestBase({"98.02.01"}) + Bases({"98.02.02"});
  const Figure inss_vacation = GreatestBase({"98.02.03"});

  const struct { int employee; int scope; Figure figure; } rows[] = {
      {100, 150, EventValue(TotalEventOfType(1))},              // earnings
      {101, 151, EventValue(TotalEventOfType(2))},              // advantages
      {102, 152, EventValue(TotalEventOfType(3))},              // deductions
      {103, 153, EventValue(kNetPayEvent)},
      {476, 477, Stored(kCalculations, "LiquidoJaPago")},       // net pay settled outside the payroll

      {104, 154, GreatestBase({"98.03.01"})},                   // IRRF base: the month
      {105, 155, GreatestBase({"98.03.03"})},                   // 13th salary
      {106, 156, GreatestBase(irrf_vacation)},                  // vacation
      {107, 157, Bases({"98.03.06", "98.03.08"})},              // profit sharing

      {109, 159, Bases({"98.02.04", "98.02.05", "98.02.06"})},  // INSS base: 13th salary
      {110, 160, inss_vacation},
      {117, 167, Less(Tax("BaseINSSEmp"), inss_vacation)},      // the employer's base: the month without vacation
      {118, 168, inss_vacation},
      {119, 169, Tax("BaseINSS13Emp")},
      {506, 507, Tax("BaseINSSCVA")},                           // above the green-and-yellow ceiling

      {111, 161, Bases(fgts)},                                  // FGTS of the monthly return (GFIP)
      {112, 162, Values(fgts)},
      {128, 185, Bases(fgts_13)},
      {129, 186, Values(fgts_13)},
      {113, 163, Bases(severance)},                             // FGTS of the termination guide (GRRF)
      {114, 164, Values(severance)},
      {130, 187, Bases(severance_13)},
      {131, 188, Values(severance_13)},

      {115, 165, Tax("BasePIS")},
      {116, 166, Tax("ValorPIS")},
  };
  Table table = {
      {108, OfEmployee(inss)},                     // the month's INSS base, vacation included
      {158, OfScope(Less(inss, inss_vacation))},   // the same without vacation
      {170, HeadCount()},
      {171, InsuredCount()},
  };
  for (const auto& [employee, scope, figure] : rows) {
    table.insert({{employee, OfEmployee(figure)}, {scope, OfScope(figure)}});
  }
  return table;
}

Table Situations() {
  return {
      {401, OfSituation(EventValue(TotalEventOfType(1)))},
      {402, OfSituation(EventValue(TotalEventOfType(2)))},
      {403, OfSituation(EventValue(TotalEventOfType(3)))},
      {404, OfSituation(ValuesOfType(4))},  // information
      {405, OfSituation(ValuesOfType(5))},  // other earnings
      {406, OfSituation(ValuesOfType(6))},  // other deductions
      {407, HeadCountOfSituation()},
  };
}

Table Taxes() {
  return {
      // INSS
      {173, OfScope(Tax("ValorINSS") + Tax("ValorINSS13"))},  // withheld from the insured
      {174, OfScope(Tax("INSSParteEmp"))},
      {175, EmployerTax({"INSSEntFinanc"})},
      {176, OfScope(Tax("INSSParteSAT") + Tax("AcresFAP"))},  // RAT with its FAP share
      {368, EmployerTax({"AcresFAP"})},                       // that share
      {177, OfScope(Tax("INSSDirAuton"))},                    // on directors
      {178, Computed("pyx(179)+pyx(278)")},                   // other entities: on all pay
      {179, OfScope(Tax("INSSParteTerc"))},                   // on the employees' pay
      {481, OfScope(Tax("AcresSAT"))},                        // surcharge for early retirement
      {180, OfScope(Tax("SalFamilia"))},
      {181, OfScope(Tax("Deducao"))},                         // maternity pay
      {484, OfScope(Tax("IsencaoFilantropica"))},
      {197, OfOffsets("ValorCompensacao")},
      {277, OfOffsets("ValorCompensacaoMObra")},              // withheld by service takers
      // What the employees' payroll leaves to pay.
      {182, Computed("pyx(173)+pyx(174)+pyx(175)+pyx(176)+pyx(177)+pyx(179)+pyx(481)"
                     "-pyx(180)-pyx(181)-pyx(197)-pyx(484)")},

      // IRRF withheld
      {193, OfScope(Values({"98.03.01"}))},
      {194, OfScope(Values({"98.03.03"}))},
      {195, OfScope(Values({"98.03.02", "98.03.04", "98.03.05"}))},
      {196, OfScope(Values({"98.03.06", "98.03.08"}))},
      {472, OfPayments(kWorkerPayments, "IRRetido")},

      // PIS on the payroll; on the provisions for 1 vacation and 2 the 13th salary
      {451, OfScope(Tax("BasePIS"))},
      {453, OfScope(Tax("ValorPIS"))},
      {474, OneOf({OfScope(Stored(kProvisions, "PISFerias")), OfScope(Stored(kProvisions, "PIS13"))})},

      // Withheld for unions
      {374, OfScope(Stored(kUnionContributions, "Sindical"))},
      {375, OfScope(Stored(kUnionContributions, "Assistencial"))},  // the wage-reversal fee included
      {376, OfScope(Stored(kUnionContributions, "Confederativa"))},
      {377, OfScope(Stored(kUnionContributions, "Mensalidade"))},
  };
}

Table Guides() {
  return {
      {350, OfGuide("ValorSegurado")},
      {351, OfGuide("ValorEmpresa")},
      // A guide stores the employer's part as one sum. These are in it, and are those of all the guides in focus.
      {352, EmployerTax({"INSSEntFinanc"})},
      {353, EmployerTax({"INSSParteSAT", "AcresFAP"})},
      {354, EmployerTax({"INSSDirAuton"})},
      {355, EmployerTax({"AcresSAT"})},
      {356, OfGuide("ValorTerceiro")},
      {357, OfGuide("ValorDeducao")},
      {358, OfGuide("ValorCompensacao")},
      {359, OfGuide("ValorCompensacaoMObra")},
      {360, OfGuide("IsencaoFilantropica")},
      {361, OfGuide("ValorDebito")},
      {362, OfGuide("ValorSalContribFunc")},
      {363, OfGuide("ValorSalContribDir")},
      {364, OfGuide("ValorSalContribTerc")},
      {462, OfGuide("ValorINSSConvenio")},
      // Also of all of them: the FPAS code, and the numbers of employees and of directors.
      {365, Rate("CodigoFPAS")},
      {366, Plain(Computed("pyx(171;0)"))},
      {367, Plain(Computed("pyx(171;1)"))},

      // Rates, in per cent; 463 is a factor.
      {454, Rate("PercParteEmp")},
      {455, Rate("PercEntFinanc")},
      {456, Rate("PercParteSAT")},
      {457, Rate("PercDirAuton")},
      {458, Rate("PercParteTerc")},
      {463, Rate("PercAcrescFAP")},
  };
}

// An amount has a number for the payment, one for the payee and one for the scope.
Table Payments() {
  const struct { int payment; int payee; int scope; Source source; std::string_view column; } amounts[] = {
      {251, 262, 269, kWorkerPayments, "ValorBruto"},
      {252, 263, 270, kWorkerPayments, "Descontos"},
      {253, 264, 271, kWorkerPayments, "Liquido"},
      {254, 265, 272, kWorkerPayments, "BaseGPS"},
      {256, 266, 273, kWorkerPayments, "IRRetido"},
      {257, 267, 274, kWorkerPayments, "ContribTerc"},  // the worker's own INSS
      {260, 268, 275, kWorkerPayments, "ValorINSS"},    // what else is withheld for the guide
      {298, 299, 504, kWorkerPayments, "AcresSAT"},
      {465, 466, 467, kWorkerPayments, "INSSEmpresa"},  // the financial-entity surcharge included
      {287, 291, 294, kCompanyPayments, "ValorBruto"},
      {288, 292, 295, kCompanyPayments, "BaseGPS"},
      {289, 293, 296, kCompanyPayments, "GPSValor"},
  };
  Table table = {
      {240, PaymentDetail(kWorkerPayments, "Codigo")},
      {241, PaymentDetail(kWorkerPayments, "NomeTerc")},
      {242, PaymentDetail(kWorkerPayments, "CPFTerc")},
      {243, PaymentDetail(kWorkerPayments, "DescrCargo")},
      {250, PaymentDetail(kWorkerPayments, "Seq")},
      {255, PaymentDetail(kWorkerPayments, "DataPgto")},
      {258, PaymentDetail(kWorkerPayments, "Origem")},
      {259, PaymentDetail(kWorkerPayments, "PercGPS")},
      {261, PaymentDetail(kWorkerPayments, "CodigoImpostoGPS")},
      {276, Computed("pyx(467)+pyx(504)")},                     // all that the employer owes on workers
      {278, OfPayments(kWorkerPayments, "ValorSestSenat")},     // the part of 275 that goes to other entities
      {461, OfPayments(kWorkerPayments, "OutroINSSRetido")},    // the rest of 275, where it is withheld
      {468, OfPayments(kWorkerPayments, "INSSEmpresaRetido")},  // the employer's part, already paid

      {280, PaymentDetail(kCompanyPayments, "Codigo")},
      {281, PaymentDetail(kCompanyPayments, "NomeOutEmp")},
      {282, PaymentDetail(kCompanyPayments, "InscrFederal")},
      {285, PaymentDetail(kCompanyPayments, "Seq")},
      {286, PaymentDetail(kCompanyPayments, "NumeroDcto")},
      {290, PaymentDetail(kCompanyPayments, "Origem")},
      {482, OfPayments(kCompanyPayments, "INSSEmpresa")},       // on the bills of cooperatives
      {505, OfPayments(kCompanyPayments, "AcresSAT")},
  };
  for (const auto& [payment, payee, scope, source, column] : amounts) {
    table.emplace(payment, OfPayment(source, column));
    table.emplace(payee, OfPayee(source, column));
    table.emplace(scope, OfPayments(source, column));
  }
  return table;
}

// clang-format on

Table AllTotals() {
  Table all;
  for (const auto part : {EmployeeDetails, PayAndBases, Situations, Taxes, Guides, Payments}) all.merge(part());
  return all;
}

}  // namespace

Variant EvaluateTotal(const TotalReference& total, const TotalsFocus& focus, StoredPayroll& payroll) {
  static const Table table = AllTotals();
  const auto found = table.find(total.number);
  if (found == table.end()) RaiseUnknownTotal(total);
  return found->second({total, focus, payroll});
}

}  // namespace standalone
