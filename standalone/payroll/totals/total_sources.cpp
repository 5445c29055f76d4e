/*
 * Provides the pieces from which numbered totals are put together. A Figure works out an amount
 * for one employee, or for one share of a contract. A Total answers a Question, which joins the
 * total's reference, the focus and the payroll. Functions such as OfEmployee and OfScope turn a
 * Figure into a Total by choosing whom it covers, while others read details, payments, guides or
 * rates directly. Qualifiers and the focus are checked when a Total runs, so a wrong question
 * raises an exception instead of giving 0.
 */
#include "standalone/payroll/totals/total_sources.h"

#include <algorithm>
#include <set>

#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/totals/employee_shares.h"
#include "standalone/payroll/totals/numbered_totals.h"

namespace standalone::totals {
namespace {

// The first of two qualifiers when the second is a contract type, as in pyx(n;1;5) for type 5.
constexpr int kByContractType = 1;

using Group = std::function<bool(const TotalsEmployee&)>;

// Writes the total back as it looks in a formula, such as pyx(150;2), for use in messages.
std::string NameOf(const TotalReference& total) {
  std::string name = "pyx(" + IntToStr(total.number);
  for (const int qualifier : total.qualifiers) name += ";" + IntToStr(qualifier);
  return name + ")";
}

// Turns a part that the focus lacks into an exception that names the total, so that callers can
// use the reference without checking it.
template <class T>
const T& Required(const T* part, const Question& question, std::string_view what) {
  if (!part) throw Exception(Format("O total %s só existe para %s.", NameOf(question.total), what));
  return *part;
}

const TotalsEmployee& Employee(const Question& question) {
  return Required(question.focus.employee, question, "um empregado");
}

const TotalsPayee& Payee(const Question& question) { return Required(question.focus.payee, question, "um prestador"); }

const TotalsNode::Scope& Scope(const Question& question) {
  return Required(question.focus.node, question, "uma quebra").scope;
}

// Exactly one qualifier is accepted; none or several make the total unknown.
int Qualifier(const Question& question) {
  if (question.total.qualifiers.size() != 1) RaiseUnknownTotal(question.total);
  return question.total.qualifiers[0];
}

// Marks a total that takes no qualifier.
Total Unqualified(auto total) {
  // The declared Variant result lets the wrapped function return a number, a text or a Variant.
  return [total](const Question& question) -> Variant {
    if (!question.total.qualifiers.empty()) RaiseUnknownTotal(question.total);
    return total(question);
  };
}

// The member pointer chooses which amount of a line is added, and counts decides by the line's
// event whether it is.
Figure SumOfLines(double EventLine::*amount, auto counts) {
  return {[=](StoredPayroll&, const TotalsEmployee& employee) {
    double sum = 0;
    for (const EventLine& line : employee.lines) {
      if (counts(*line.event)) sum += line.*amount;
    }
    return sum;
  }};
}

auto HasStructure(Names structures) {
  return [structures](const PayrollEvent& event) {
    return std::ranges::find(structures, event.structure) != structures.end();
  };
}

// Rounding both ends, and not the part, makes the shares add up to the amount.
double PartOf(double amount, const TotalsEmployee& share) {
  // An amount of 100 in three equal shares gives 33.33 - 0, 66.67 - 33.33 and 100 - 66.67, that is
  // 33.33, 33.34 and 33.33. Rounding each part alone would give 99.99. This needs each share to
  // begin where the one before it ends. An undivided amount is returned as it is, without
  // rounding.
  if (amount == 0 || (share.rows.from == 0 && share.rows.to == 1)) return amount;
  return RoundValor(amount * share.rows.to) - RoundValor(amount * share.rows.from);
}

// No qualifiers means everyone, and a single 1 or 0 means directors or all the others. Two
// qualifiers that begin with 1 name a contract type, so pyx(n;1) and pyx(n;1;5) ask for quite
// different groups. Anything else raises.
Group QualifiedGroup(const Question& question) {
  const std::vector<int>& qualifiers = question.total.qualifiers;
  if (qualifiers.empty()) return [](const TotalsEmployee&) { return true; };
  if (qualifiers.size() == 2 && qualifiers[0] == kByContractType) {
    return [type = qualifiers[1]](const TotalsEmployee& employee) { return employee.contract_type == type; };
  }
  const int directors = Qualifier(question);
  if (directors != 0 && directors != 1) RaiseUnknownTotal(question.total);
  return [directors](const TotalsEmployee& employee) { return employee.director == (directors == 1); };
}

Group SituationGroup(const Question& question) {
  return [situation = Qualifier(question)](const TotalsEmployee& employee) { return employee.situation == situation; };
}

double SumOver(const Group& group, const Figure& figure, const Question& question) {
  double sum = 0;
  for (const TotalsEmployee* employee : Scope(question).employees) {
    if (group(*employee)) sum += figure.of(question.payroll, *employee);
  }
  // Rounded once, after adding, and not for each employee.
  return RoundValor(sum);
}

// The shares of one contract count once.
int CountOf(const Group& group, const Question& question) {
  std::set<int> contracts;
  for (const TotalsEmployee* employee : Scope(question).employees) {
    if (group(*employee)) contracts.insert(employee->contract);
  }
  return static_cast<int>(contracts.size());
}

// The rows of kGuideTaxes that the guides in focus pay, for the group that the qualifiers name.
std::vector<int> GuideTaxes(const Question& question) {
  const Group group = QualifiedGroup(question);
  const auto value = [&](int row, const char* column) {
    return question.payroll.Value(Source::kGuideTaxes, row, column);
  };
  std::vector<int> rows;
  for (const TotalsGuide& guide : question.focus.guides) {
    std::ranges::copy_if(guide.taxes, std::back_inserter(rows), [&](int row) {
      // Builds an employee with just the two fields that the tests of QualifiedGroup read. A test
      // on any further field would need that field filled in here too.
      return group(
          {.contract_type = value(row, "CodigoTipoContr").AsInteger(), .director = value(row, "Diretor").AsBoolean()});
    });
  }
  return rows;
}

Variant ValueOf(const Question& question, Source source, std::string_view column) {
  const TotalsEmployee& employee = Employee(question);
  // The employee already knows its row among the contracts. In other sources the first row of the
  // contract is taken, and a missing row ends as null.
  const int row =
      source == Source::kContracts ? employee.rows.contract : question.payroll.RowOf(source, {employee.contract});
  return question.payroll.Value(source, row, column);
}

const std::vector<int>& ScopePayments(const Question& question, Source source) {
  // Any source other than kWorkerPayments is taken to mean the payments to companies.
  return source == Source::kWorkerPayments ? Scope(question).worker_payments : Scope(question).company_payments;
}

}  // namespace

void RaiseUnknownTotal(const TotalReference& total) {
  throw Exception(Format("O total %s não existe.", NameOf(total)));
}

Figure EventValue(int code) {
  return SumOfLines(&EventLine::value, [code](const PayrollEvent& event) { return event.code == code; });
}

// Events with codes from kFirstTotalEvent upwards are left out even when their type matches.
Figure ValuesOfType(int type) {
  return SumOfLines(&EventLine::value,
                    [type](const PayrollEvent& event) { return event.type == type && event.code < kFirstTotalEvent; });
}

Figure Values(Names structures) { return SumOfLines(&EventLine::value, HasStructure(std::move(structures))); }

Figure Bases(Names structures) { return SumOfLines(&EventLine::base, HasStructure(std::move(structures))); }

Figure GreatestBase(Names structures) {
  return {[counts = HasStructure(std::move(structures))](StoredPayroll&, const TotalsEmployee& employee) {
    // Starting from 0 means that an employee with no matching line, or with negative bases only,
    // gives 0.
    double greatest = 0;
    for (const EventLine& line : employee.lines) {
      if (counts(*line.event)) greatest = std::max(greatest, line.base);
    }
    return greatest;
  }};
}

// Rows in taxes count in full, while those in shared_taxes belong to the whole contract and are
// divided by PartOf. The column is kept as a view, so its text must outlive the Figure, as a
// literal does.
Figure Tax(std::string_view column) {
  return {[column](StoredPayroll& payroll, const TotalsEmployee& employee) {
    return payroll.Sum(Source::kTaxes, employee.rows.taxes, column) +
           PartOf(payroll.Sum(Source::kTaxes, employee.rows.shared_taxes, column), employee);
  }};
}

// Reads only the contract's first row in the source and gives each share its part of the amount.
Figure Stored(Source source, std::string_view column) {
  return {[=](StoredPayroll& payroll, const TotalsEmployee& employee) {
    return PartOf(payroll.Value(source, payroll.RowOf(source, {employee.contract}), column).AsFloat(), employee);
  }};
}

Figure operator+(Figure a, Figure b) {
  return {[=](StoredPayroll& payroll, const TotalsEmployee& employee) {
    return a.of(payroll, employee) + b.of(payroll, employee);
  }};
}

Figure Less(Figure whole, Figure part) {
  return {[=](StoredPayroll& payroll, const TotalsEmployee& employee) {
    // The floor of 0 applies to each employee before any adding. Differences of 100 - 30 and 20 -
    // 50 add up to 70 and not to 40, so one employee's excess does not reduce another's amount.
    return std::max(whole.of(payroll, employee) - part.of(payroll, employee), 0.0);
  }};
}

Total OfEmployee(Figure figure) {
  return Unqualified(
      [=](const Question& question) { return RoundValor(figure.of(question.payroll, Employee(question))); });
}

Total OfScope(Figure figure) {
  // The group is worked out when the question is asked, so one Total serves all the qualifiers
  // that QualifiedGroup accepts.
  return [=](const Question& question) { return SumOver(QualifiedGroup(question), figure, question); };
}

Total HeadCount() {
  return [](const Question& question) { return CountOf(QualifiedGroup(question), question); };
}

// The qualifier is required here and names the situation itself, so 1 does not mean directors as
// it does in OfScope.
Total OfSituation(Figure figure) {
  return [=](const Question& question) { return SumOver(SituationGroup(question), figure, question); };
}

Total HeadCountOfSituation() {
  return [](const Question& question) { return CountOf(SituationGroup(question), question); };
}

Total EmployerTax(Names columns) {
  return [=](const Question& question) {
    double sum = 0;
    for (const std::string_view column : columns) {
      // With guides in focus, the tax comes from the rows attached to them, otherwise from the
      // employees of the node. Both ways respect the same qualifiers. The final rounding clears
      // what adding floating-point columns may leave behind.
      sum += question.focus.guides.empty() ? SumOver(QualifiedGroup(question), Tax(column), question)
                                           : question.payroll.Sum(Source::kGuideTaxes, GuideTaxes(question), column);
    }
    return RoundValor(sum);
  };
}

Total InsuredCount() {
  return [](const Question& question) {
    if (question.focus.guides.empty()) return CountOf(QualifiedGroup(question), question);
    // A contract may have several tax rows among the guides, so the set counts it once.
    std::set<int> contracts;
    for (const int row : GuideTaxes(question)) {
      contracts.insert(question.payroll.Value(Source::kGuideTaxes, row, "CodigoFuncContr").AsInteger());
    }
    return static_cast<int>(contracts.size());
  };
}

// The value is passed on as stored, without rounding, and null stays null.
Total Detail(Source source, std::string_view column) {
  return Unqualified([=](const Question& question) { return ValueOf(question, source, column); });
}

// Turns a number into text, so that ProcessarRegra does not format it as an amount with two fixed
// decimals. Null stays null and does not become 0.
Total Plain(Total number) {
  return [=](const Question& question) {
    const Variant value = number(question);
    return value.IsNull() ? value : Variant(FloatToStr(value.AsFloat()));
  };
}

Total Span(Source source, std::string_view first, std::string_view last) {
  return Unqualified([=](const Question& question) -> Variant {
    const Variant since = ValueOf(question, source, first);
    // Without a first date there is no span at all. Without a last one, the text gives only the
    // start, after "a partir de".
    if (since.IsNull()) return {};
    const Variant until = ValueOf(question, source, last);
    const std::string start = DateToStr(since.AsDateTime());
    return until.IsNull() ? "a partir de " + start : start + " a " + DateToStr(until.AsDateTime());
  });
}

Total Noted(Total text, Total note) {
  return [=](const Question& question) {
    const Variant value = text(question);
    // The note is asked for only when there is a text, so a missing detail leaves no stray dash.
    return value.IsNull() ? value : Variant(value.AsString() + " - " + note(question).AsString());
  };
}

Total PayRate() {
  return Unqualified([](const Question& question) {
    const TotalsEmployee& employee = Employee(question);
    // Someone paid by lesson has the rate in a row of kLessonRates, and all others have their
    // salary.
    if (ValueOf(question, Source::kContracts, "FormaCalculo").AsInteger() != kPaidByLesson) return employee.salary;
    return question.payroll.Value(Source::kLessonRates, employee.rows.lesson_rate, "ValorAula").AsFloat();
  });
}

Total PaymentDetail(Source source, std::string_view column) {
  return Unqualified([=](const Question& question) {
    const int payment = question.focus.payment;
    // A payment of 0 means that none is in focus. The payee's first payment then supplies the
    // detail, so a payee must have at least one.
    return question.payroll.Value(source, payment != 0 ? payment : Payee(question).payments.front(), column);
  });
}

Total OfPayment(Source source, std::string_view column) {
  return Unqualified([=](const Question& question) {
    const int& payment = question.focus.payment;
    // Without a payment in focus this adds all payments of the node, unlike PaymentDetail, which
    // turns to the payee.
    const auto payments = payment != 0 ? std::span(&payment, 1) : std::span(ScopePayments(question, source));
    return RoundValor(question.payroll.Sum(source, payments, column));
  });
}

Total OfPayee(Source source, std::string_view column) {
  return Unqualified([=](const Question& question) {
    // Covers all payments of the payee in focus, even when one payment is singled out.
    return RoundValor(question.payroll.Sum(source, Payee(question).payments, column));
  });
}

Total OfPayments(Source source, std::string_view column) {
  return Unqualified([=](const Question& question) {
    return RoundValor(question.payroll.Sum(source, ScopePayments(question, source), column));
  });
}

Total OfGuide(std::string_view column) {
  return Unqualified([=](const Question& question) {
    const TotalsGuide& guide = Required(question.focus.guide, question, "uma guia");
    // Adds up all the guide's debits, so a guide merged by GuidesByKind works like a single one.
    return RoundValor(question.payroll.Sum(Source::kGuides, guide.debits, column));
  });
}

Total OfOffsets(std::string_view column) {
  return Unqualified([=](const Question& question) {
    return RoundValor(question.payroll.Sum(Source::kGuides, Scope(question).offsets, column));
  });
}

Total Rate(std::string_view column) {
  return Unqualified([=](const Question& question) {
    if (const auto guides = question.focus.guides; !guides.empty()) {
      // The rate is read from the first debit of the first guide and is not added up. AddGuides
      // creates each guide with a debit, so there is one to read.
      return question.payroll.Value(Source::kGuides, guides.front().debits.front(), column);
    }
    const int establishment = Required(question.focus.node, question, "uma quebra").establishment;
    const int row = question.payroll.RowOf(Source::kRates, {establishment});
    // Stands in when the node's establishment has no row of its own. It is 0 when there are no
    // rates at all, and the answer is then null.
    const int first_row = question.payroll.Rows(Source::kRates).IsEmpty() ? 0 : 1;
    return question.payroll.Value(Source::kRates, row != 0 ? row : first_row, column);
  });
}

Total Computed(std::string_view text) {
  // The text is parsed once, when the Total is built. Its totals are evaluated with the same
  // focus, so they need the same parts of it. The text must not lead back to its own total, or the
  // evaluation would not end.
  return Unqualified([formula = Formula(text)](const Question& question) {
    return RoundValor(formula.Evaluate(
        [&](const TotalReference& total) { return EvaluateTotal(total, question.focus, question.payroll).AsFloat(); }));
  });
}

Total OneOf(std::vector<Total> choices) {
  return [=](const Question& question) {
    const int choice = Qualifier(question);
    if (choice < 1 || choice > std::ssize(choices)) RaiseUnknownTotal(question.total);
    // The qualifier counts from 1, so pyx(n;2) runs choices[1]. The choice receives the total
    // without its qualifier, because one made with Unqualified would otherwise raise.
    return choices[choice - 1]({{question.total.number}, question.focus, question.payroll});
  };
}

}  // namespace standalone::totals
