/*
 * Prints the closing block of one staff kind at one break level: events split by situation, net
 * pay, headcount and the table of bases. PrintStaffTrailer does nothing when the kind has no
 * events, and otherwise prints the title and hands over to a StaffTrailer. Its Print method goes
 * through the event blocks one after the other, keeping their totals for the net pay and for the
 * bases. While the blocks print, they also gather the pay that is no cost of the month, so the
 * cost can only be worked out after them.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/staff_trailer.h"

#include "host/payrollbaselib/event_codes.h"

namespace {

struct EventBlock {
  const char* caption;
  const char* total_caption;
  int type;
};

// An event is listed under the block whose type it matches in Holds; an event whose type matches
// none of these five gets no line in the trailer.
constexpr EventBlock kEarnings{"PROVENTOS", "TOTAL DOS PROVENTOS", kEarningType};
constexpr EventBlock kAdvantages{"VANTAGENS", "TOTAL DAS VANTAGENS", kAdvantageType};
constexpr EventBlock kDeductions{"DESCONTOS", "TOTAL DOS DESCONTOS", kDeductionType};
constexpr EventBlock kOtherEarnings{"OUTROS PROVENTOS", "TOTAL DOS OUTROS PROVENTOS", kOtherEarningType};
constexpr EventBlock kInformation{"OUTROS", "TOTAL DOS OUTROS", kInformationType};

// Unlike an employee's totals, a trailer takes the "other" deductions off the net pay.
bool Holds(const EventBlock& block, int type) {
  return block.type == (type == kOtherDeductionType ? kDeductionType : type);
}

// Pay that stays out of the total cost, such as maternity pay, which the employer recovers.
bool IsNoCostOfTheMonth(std::string_view structure) {
  // The first list holds whole structures, the second only five-character groups: "02.07.03" is
  // cut to "02.07" and matches. An empty or shorter structure is cut without error.
  return InStrArray(structure, {"01.01.16.02", "01.01.16.04", "01.01.16.05", "01.01.16.08", "01.01.17.01"}) ||
         InStrArray(structure.substr(0, 5), {"02.07", "05.03", "05.09", "02.08", "04.05", "05.15"});
}

// The totals of the events, as the table of bases repeats them.
struct EventSums {
  double earnings = 0;
  double advantages = 0;
  double deductions = 0;
  double net = 0;
  double information = 0;
};

// Keeps references to the listing and the level, so both must outlive it. One object serves one
// printing, because not_a_cost_ is never set back to zero.
class StaffTrailer {
 public:
  StaffTrailer(const Listing& listing, const LevelTotals& level, StaffKind kind)
      : listing_(listing), level_(level), staff_(level.staff[kind]) {}

  void Print() {
    const BySituation earnings = ImprimirEventosPorSituacao(kEarnings);
    const BySituation advantages = ImprimirEventosPorSituacao(kAdvantages);
    const BySituation deductions = ImprimirEventosPorSituacao(kDeductions);
    BySituation net{};
    // Worked out for each situation apart: earnings of 1000, advantages of 200 and deductions of
    // 300 leave 900. A block that was not printed counts as zeros.
    for (int i = 0; i < kSituationCount; ++i) net[i] = earnings[i] + advantages[i] - deductions[i];
    listing_.PrintHeading("LÍQUIDOS A PAGAR: ");
    PrintLine("", "", net, FormatAmount);

    // The other earnings are printed for information: their totals are dropped and enter neither
    // the net pay nor the bases.
    ImprimirEventosPorSituacao(kOtherEarnings);
    const BySituation information = ImprimirEventosPorSituacao(kInformation);
    listing_.PrintHeading("POR SITUAÇÃO: ");
    PrintLine("", "", staff_.headcount, FloatToStr);
    // Must come after all the blocks, since Cost reads what they left in not_a_cost_.
    ImprimirTotalBases({SumOf(earnings), SumOf(advantages), SumOf(deductions), SumOf(net), SumOf(information)});
  }

 private:
  // The format is a parameter because the same five figure columns serve both money and the
  // headcount. The last column is the sum of the four situations.
  void PrintLine(std::string_view code, std::string_view description, const BySituation& figures,
                 std::string (*format)(double)) const {
    listing_.SetCells({code, description, format(figures[kWorking]), format(figures[kOnVacation]),
                       format(figures[kDismissed]), format(figures[kOtherSituation]), format(SumOf(figures))});
    listing_.Print(kSituationLine);
  }

  bool HasAmounts(const EventBlock& block) const {
    double sum = 0;
    for (const auto& [code, event] : staff_.events) {
      if (Holds(block, event.kind.type)) sum += SumOf(event.amounts);
    }
    return sum > 0;
  }

  // Answers the block's totals.
  BySituation ImprimirEventosPorSituacao(const EventBlock& block) {
    BySituation totals{};
    // An absent block still answers zeros, which lets Print work out the net pay without asking
    // what was printed.
    if (!HasAmounts(block)) return totals;
    // The caption keeps with its column headings and first line.
    listing_.report.KeepTogether(
        {{kTitleLine, listing_.options.Analitico ? 1 : 0}, {kHeadingLine}, {kSituationLine, 2}});
    listing_.ImprimirLinhaTitulo();
    listing_.PrintHeading(block.caption);
    // These captions follow the order in which PrintLine lays out the situations; change both
    // together.
    listing_.SetCells({"Evento", "Descrição", "Trabalhando", "Férias", "Demitidos", "Outros", "Totais"});
    listing_.Print(kSituationLine);

    for (const auto& [code, event] : staff_.events) {
      BySituation amounts = event.amounts;
      // A negative amount counts as zero before anything is added: 100 working and -30 on vacation
      // print as 100 and 0, with a sum of 100.
      for (double& amount : amounts) amount = std::max(amount, 0.0);
      const double sum = SumOf(amounts);
      // Events of other blocks and events with nothing left to show get no line and add nothing to
      // the cost exclusions.
      if (!Holds(block, event.kind.type) || sum == 0) continue;
      if (event.kind.procedure == kFamilyAllowanceProcedure) not_a_cost_ += sum;
      if (IsNoCostOfTheMonth(event.kind.structure)) not_a_cost_ += sum;
      PrintLine(IntToStr(code), event.kind.description, amounts, FormatAmount);
      AddEach(totals, amounts);
    }
    listing_.PrintHeading(block.total_caption);
    PrintLine("", "", totals, FormatAmount);
    return totals;
  }

  // The charges are those of the whole level, contracts and directors together.
  double Cost(const EventSums& events) const {
    const TaxTotals& taxes = level_.taxes;
    const GuideAmounts& guides = level_.guides.amounts;
    // Deductions play no part here, as they only lower what the employee receives. With earnings
    // of 1000, advantages of 200, 50 of excluded pay, FGTS of 80, an employer's part of 220, other
    // entities of 58 and an exemption of 20, the cost is 1488.
    return events.earnings + events.advantages - not_a_cost_ + taxes.fgts.Sum() + taxes.severance_fgts.Sum() +
           taxes.pis.Sum() + guides.employer + guides.other_entities - guides.exemption;
  }

  void ImprimirTotalBases(const EventSums& events) const {
    const TkolBaseDll& report = listing_.report;
    listing_.Print(kSeparator);
    report.KeepTogether({{kTitleLine}, {kBasesTable}});
    listing_.PrintTitle("Total das Bases de Cálculo");
    listing_.ImprimirLinhaTitulo();

    const StaffBases& bases = staff_.bases;
    const Provision& thirteenth = bases.thirteenth_provision;
    const Provision& vacation = bases.vacation_provision;
    // clang-format off
    listing_.SetAmounts({bases.income_tax[kMonthlyPay], bases.inss.monthly, bases.fgts.monthly,
                         bases.income_tax[kThirteenthPay], bases.inss.thirteenth, bases.fgts.thirteenth,
                         bases.income_tax[kVacationPay], 0,
                         thirteenth[0], thirteenth[1], thirteenth[2], thirteenth[3],
                         vacation[0], vacation[1], vacation[2], vacation[3],
                         events.earnings, events.advantages, events.deductions, events.net, events.information});
    // clang-format on
    report.SetValues("R22", bases.allowance_dependants);
    report.SetValues("R23", FormatAmount(bases.salaries));
    report.SetValues("R24", bases.tax_dependants);
    report.SetValues("R25", bases.employees);
    report.SetValues("R26", FormatAmount(Cost(events)));
    // The deduction for all the dependants together: 3 dependants at 100 each show 300.
    report.SetValues("pValorDepIR", FormatAmount(bases.tax_dependants * listing_.period.deduction_per_dependant));
    listing_.Print(kBasesTable);
  }

  const Listing& listing_;
  const LevelTotals& level_;
  const StaffTotals& staff_;
  double not_a_cost_ = 0;  // The family allowance and the other listed pay that is no cost of the month.
};

}  // namespace

void PrintStaffTrailer(const Listing& listing, const LevelTotals& level, StaffKind kind) {
  // The events alone decide: without a positive sum of them, the headcount and the bases of this
  // kind are not printed either.
  if (level.staff[kind].all_events <= 0) return;
  listing.Print(kSeparator);
  // The title keeps with the caption, headings and first line of the events under it.
  listing.report.KeepTogether({{kTitleLine, listing.options.Analitico ? 2 : 1}, {kHeadingLine}, {kSituationLine, 2}});
  listing.PrintTitle(kind == kDirectors ? "Total dos Diretores" : "Total dos Contratos");
  StaffTrailer(listing, level, kind).Print();
}
