// The vocabulary in which numbered_totals.cpp says where a total comes from.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "standalone/payroll/totals/formula.h"
#include "standalone/payroll/totals/stored_payroll.h"

namespace standalone::totals {

struct Question {
  const TotalReference& total;
  const TotalsFocus& focus;
  StoredPayroll& payroll;
};

using Total = std::function<Variant(const Question&)>;
using Names = std::vector<std::string_view>;

// --- Figures: amounts of one employee, or of an employee's share

struct Figure {
  std::function<double(StoredPayroll&, const TotalsEmployee&)> of;
};

Figure EventValue(int event);
Figure ValuesOfType(int event_type);
// Of the events with one of those structure codes.
Figure Values(Names structures);
Figure Bases(Names structures);
// The events that withhold one tax each state its whole base, so these are not added up.
Figure GreatestBase(Names structures);
// A column of ImpostoCalculo.
Figure Tax(std::string_view column);
// A column of a source that has one row for a contract, whose shares bear it as they share its earnings.
Figure Stored(Source source, std::string_view column);

Figure operator+(Figure a, Figure b);
// The difference, but not below 0.
Figure Less(Figure whole, Figure part);

// --- Totals of figures

Total OfEmployee(Figure figure);
// Over the node's scope. pyx(n;1;t) takes only contract type t; pyx(n;0) only employees and pyx(n;1) only directors.
Total OfScope(Figure figure);
Total HeadCount();
// pyx(n;s): over those in the scope whose situation is s.
Total OfSituation(Figure figure);
Total HeadCountOfSituation();
// As OfScope of the sum of those tax columns, and as HeadCount; but while guides are in focus, of what they pay.
Total EmployerTax(Names columns);
Total InsuredCount();

// --- Details of the employee

// A column of the employee's row in a source, as it is stored.
Total Detail(Source source, std::string_view column);
// A number without trailing decimals: days, for instance.
Total Plain(Total number);
// "first a last", or "a partir de first" while it has no end.
Total Span(Source source, std::string_view first, std::string_view last);
// "text - note"; null without the text.
Total Noted(Total text, Total note);
// The salary, or the rate of a teacher who is paid only by the lesson.
Total PayRate();

// --- Payments to workers or companies, by their source

// A column of the payment in focus, or of the payee's first one, as it is stored.
Total PaymentDetail(Source source, std::string_view column);
// A sum over the payment in focus, or over the scope when there is none.
Total OfPayment(Source source, std::string_view column);
Total OfPayee(Source source, std::string_view column);
Total OfPayments(Source source, std::string_view column);

// --- Guides

// A column of DebitoGPS: of the guide in focus, or of the debits whose offsets count in the scope.
Total OfGuide(std::string_view column);
Total OfOffsets(std::string_view column);
// A column of the GPS rates: of the first guide in focus, else of the node's establishment, else of the first one
// selected.
Total Rate(std::string_view column);

// --- Totals made of others

// A formula over other totals.
Total Computed(std::string_view formula);
// pyx(n;k) is the k-th of these, from 1.
Total OneOf(std::vector<Total> choices);

[[noreturn]] void RaiseUnknownTotal(const TotalReference& total);

}  // namespace standalone::totals
