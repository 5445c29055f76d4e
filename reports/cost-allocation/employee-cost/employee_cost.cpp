/*
 * Sorts the calculated lines of a payroll into the employer's cost columns by the structure of
 * their events, and builds the key texts, cause texts and period codes that go with them. ColumnOf
 * and LoweringOf each classify a structure without knowing of the other, and LineSums::Add applies
 * both answers to one line. The sums therefore grow call by call, and nothing outside the LineSums
 * object keeps state between lines. KeyText leaves out the parts whose code is null, and
 * PeriodOfCompany turns the chosen period into the one to read for a given company.
 */
#include "reports/cost-allocation/employee-cost/employee_cost.h"

#include <algorithm>
#include <array>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "reports/common/employer_cost.h"

namespace employee_cost {
namespace {

bool Within(std::string_view structure, std::string_view first, std::string_view last) {
  return structure >= first && structure <= last && structure.size() == first.size();
}

bool Begins(std::string_view structure, std::string_view prefix) { return structure.starts_with(prefix); }

constexpr std::array<std::string_view, 10> kOtherCostGroups = {"05.02", "05.04", "05.06", "05.07", "05.08",
                                                               "05.10", "05.11", "05.13", "05.20", "05.21"};

std::string Text(const TField& field) { return field.IsNull() ? "" : field.AsString(); }

// Where a line adds, the first structure that matches.
enum class Column {
  kNone,
  kInss,
  kVacationDays,
  kAdditionals,
  kOvertime,
  kVacationThird,
  kOtherCost,
  kIncomeTax,
  kPaidInAdvance,
  kOtherEarnings,
};

// What a deduction of 02.08 lowers besides the family allowance.
enum class Lowers { kNotLowering, kNothingElse, kVacationDays, kAdditionals, kOvertime };

Column ColumnOf(std::string_view structure) {
  if (Within(structure, "98.02.01", "98.02.06")) return Column::kInss;
  if (structure == "03.02.01.01" || structure == "03.02.02.01") return Column::kVacationDays;
  if (Begins(structure, "03.02.11") || Begins(structure, "03.02.07")) return Column::kAdditionals;
  if (Begins(structure, "03.02.08") || Begins(structure, "03.02.09")) return Column::kOvertime;
  if (Begins(structure, "03.02.50")) return Column::kVacationThird;
  if (Begins(structure, "03.02.51") ||
      std::ranges::any_of(kOtherCostGroups, [&](std::string_view group) { return Begins(structure, group); })) {
    return Column::kOtherCost;
  }
  if (Within(structure, "98.03.01", "98.03.06")) return Column::kIncomeTax;
  if (Begins(structure, "02.07")) return Column::kPaidInAdvance;
  if (Begins(structure, "04.03.02")) return Column::kOtherEarnings;
  return Column::kNone;
}

// A 02.08 structure that matches none of the narrower cases still lowers the earnings, so it
// yields kNothingElse and not kNotLowering, which would drop it from the `lowering` sum.
Lowers LoweringOf(std::string_view structure) {
  if (!Begins(structure, "02.08")) return Lowers::kNotLowering;
  if (structure == "02.08.01.01" || structure == "02.08.02.01") return Lowers::kVacationDays;
  if (Begins(structure, "02.08.11") || Begins(structure, "02.08.07") || Begins(structure, "02.08.13")) {
    return Lowers::kAdditionals;
  }
  if (Begins(structure, "02.08.08") || Begins(structure, "02.08.09")) return Lowers::kOvertime;
  return Lowers::kNothingElse;
}

// The part of a line's value that the stored INSS bases lack.
double OutsideStoredBases(const Line& line) { return line.inss == 0 ? line.value : 0; }

}  // namespace

void LineSums::Add(const Line& line) {
  const double value = line.value;
  // An overtime line of 100 gives 0 here when its INSS sign is 1 or -1, and 100 when the sign is
  // 0.
  const double unstored = OutsideStoredBases(line);
  Column column = ColumnOf(line.structure);
  // Pay not made is what the stored fixed pay already lacks: it lowers the cost as pay taken back does.
  if (column == Column::kNone && IsPayNotMade(line.type, line.inss)) column = Column::kPaidInAdvance;
  switch (column) {
    case Column::kInss: inss += value; break;
    case Column::kVacationDays: vacation_days += unstored; break;
    case Column::kAdditionals: additionals += unstored; break;
    case Column::kOvertime: overtime += unstored; break;
    case Column::kVacationThird: vacation_third += unstored; break;
    case Column::kOtherCost: other_cost += unstored; break;
    case Column::kIncomeTax: income_tax += value; break;
    case Column::kPaidInAdvance:
      // A 02.07 line of 300 raises paid_in_advance by 300 in either case, but takes 300 from
      // vacation_days only when it bears no INSS.
      paid_in_advance += value;
      vacation_days -= unstored;
      break;
    case Column::kOtherEarnings: other_earnings += value; break;
    case Column::kNone: break;
  }
  // ColumnOf knows no 02.08 structure, so such a line comes here with kNone or, through
  // IsPayNotMade, with kPaidInAdvance. In the second case it adds to paid_in_advance and to
  // lowering.
  const Lowers lowers = LoweringOf(line.structure);
  if (lowers != Lowers::kNotLowering) lowering += value;
  switch (lowers) {
    case Lowers::kVacationDays: vacation_days -= unstored; break;
    case Lowers::kAdditionals: additionals -= unstored; break;
    case Lowers::kOvertime: overtime -= unstored; break;
    case Lowers::kNotLowering:
    case Lowers::kNothingElse: break;
  }
  // The procedure is tested apart from the structure, so one line can add to a column and to fgts
  // or pis too.
  if (line.procedure == kFgtsProcedure) fgts += value;
  if (line.procedure == kPisProcedure) pis += value;
}

std::string KeyText(const TDataSet& row, int lesson_digits) {
  std::string text;
  if (const TField taker = row["CodigoOutEmp"]; !taker.IsNull()) {
    text += FormatFloat("0000", taker.AsInteger()) + "-" + Text(row["NomeOutEmp"]) + "    ";
  }
  if (const TField centre = row["CodigoCentroCusto"]; !centre.IsNull()) {
    text += FormatFloat("0000000000", centre.AsInteger()) + "-" + Text(row["DescrCentroCusto"]) + "   ";
  }
  if (const TField lesson = row["CodigoProfTipoAula"]; !lesson.IsNull()) {
    // The mask is a run of zeros: with 3 digits it is "000", and code 1 prints as "001".
    text += FormatFloat(std::string(lesson_digits, '0'), lesson.AsInteger()) + "-" + Text(row["DescrProfTipoAula"]);
  }
  return text.empty() ? "Sem Rateio" : TrimRight(text);
}

// A cause that does not read as an integer prints as "00".
std::string CauseText(const TField& cause) { return FormatFloat("00", StrToIntDef(cause.AsString(), 0)); }

int PeriodOfCompany(const TkevPrismParam& params, int company) {
  const std::string text = params.GetValues("pCodigoPerCalculo");
  int period = 0;
  try {
    // Blanks around the number are accepted; the error message quotes the parameter untrimmed, as
    // it was given.
    period = StrToInt(Trim(text));
  } catch (const EConvertError&) {
    throw EConvertError("Período de cálculo: '" + text + "' não é um número inteiro.");
  }
  // When pEmpresaAtiva is no integer, the company itself stands in as the active one. A null
  // result falls back to the chosen period: with 120 chosen and nothing found for the company, 120
  // is returned.
  const Variant own = PegarValorCampo("VPeriodoDaFolha", "CodigoPerCalculo",
                                      "EmpresaAtiva = :0 and PerCalculoAtivo = :1 and CodigoEmpresa = :2",
                                      {StrToIntDef(params.GetValues("pEmpresaAtiva"), company), period, company});
  return own.IsNull() ? period : own.AsInteger();
}

}  // namespace employee_cost
