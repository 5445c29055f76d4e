// What every block of the listing prints with: the sections, the formula labels and the figures in focus.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/calculation-listings/rptPayrollCalculationListing/options.h"

inline constexpr int kCaptionLine = 8;
inline constexpr int kTitle = 9;
inline constexpr int kSpace = 10;
inline constexpr int kSeparator = 11;
inline constexpr int kEmployeeHeader = 12;
inline constexpr int kEventLine = 13;
inline constexpr int kPayTotals = 14;
inline constexpr int kLeftTitle = 15;
inline constexpr int kBasesLine = 16;
inline constexpr int kWorkerHeader = 17;
inline constexpr int kWorkerPayment = 18;
inline constexpr int kCompanyHeader = 19;
inline constexpr int kCompanyPayment = 20;
inline constexpr int kContractSummary = 21;
inline constexpr int kInssSummary = 22;
inline constexpr int kSummaryLine = 23;
inline constexpr int kGpsSummary = 24;
inline constexpr int kFgtsSummary = 25;
inline constexpr int kIrrfSummary = 26;
inline constexpr int kUnionTaxSummary = 27;
inline constexpr int kPisSummary = 28;
inline constexpr int kNoteLine = 29;
inline constexpr int kChargeLine = 30;
inline constexpr int kEmployerShares = 31;
inline constexpr int kBracketLine = 32;
inline constexpr int kUnionDebitLine = 33;
inline constexpr int kCalculationOrder = 34;
inline constexpr int kOtherJobsHeading = 35;
inline constexpr int kOtherJobLine = 36;

// Events from this code up are never listed.
inline constexpr int kFirstUnlistedEvent = 4999;

// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] Override {
 public:
  Override(T& variable, std::type_identity_t<T> value) : variable_(variable), kept_(std::exchange(variable, value)) {}
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;
  ~Override() { variable_ = kept_; }

 private:
  T& variable_;
  T kept_;
};

enum class Underline { kNo, kYes };

class Listing {
 public:
  explicit Listing(TkolBaseDll& owner);

  TkolBaseDll& report;
  const Period period;
  const Options options;

  // Whose figures the formulas give.
  int company = 0;
  TnPyxDPListarPyxTotal* totals = nullptr;
  TotalsFocus focus;

  double Value(std::string_view formula) const { return totals->ProcessarRegra(formula, focus).value; }
  // An empty formula gives an empty text.
  std::string Text(std::string_view formula) const;

  void Print(int section) const { report.RepPrintSection(section); }
  void Caption(std::string_view label, std::string_view text) const { report.RepObjCaption(label, text); }
  void Caption(std::string_view label, double amount) const { Caption(label, FormatAmount(amount)); }
  // Prints the section with the texts in the fields "R<first>", "R<first + 1>" and so on.
  void PrintFields(int section, std::initializer_list<std::string_view> texts, int first = 1) const;
  void PrintLine(std::string_view text) const { PrintFields(kCaptionLine, {text}); }

  // Ends the page when the block does not fit: always, or only when the user wants blocks kept together.
  void RequireRoom(std::initializer_list<TSectionTimes> block) const;
  void KeepTogether(std::initializer_list<TSectionTimes> block) const;

  // These two never start a page.
  void ImprimirSeparador() const;
  void ImprimirEspaco() const;
  void ImprimirTitulo(std::string_view title, Underline underline) const;
  void PrintLeftTitle(std::string_view title) const;

  // A formula label is one whose name begins with "pyx". These fill those of a section with their formulas' texts, add
  // the formulas' values to what they show, give them all one text, and fill them and print the section.
  void ProcessarRegraDetalhe(int section) const;
  void AcumularRegraDetalhe(int section, std::initializer_list<std::string_view> except) const;
  void LimparValorDetalhe(int section, std::string_view text) const;
  void ImprimirDetalhe(int section) const;

 private:
  std::span<TkevLabel* const> FormulaLabels(int section) const;

  std::map<int, std::vector<TkevLabel*>> formula_labels_;
};
