/*
 * Lists employees under organisational groups, then by sex, then by adult or minor, and prints the
 * number of rows in each group. The two inner levels are not plain columns: TextLevel builds them
 * from texts worked out for the current row, which serve for sorting, grouping and captions alike.
 * ImprimirInterno stores the issue date first, because the age group, and with it the row order,
 * depends on it. Headers and counts share one section and its fields, so each print sets both
 * fields.
 */
#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;
constexpr int kBeforeWorkplaceCount = 10;
constexpr int kAfterSexCount = 11;

constexpr int kAdultAge = 18;

constexpr int kSexIndent = 7;
constexpr int kAgeGroupIndent = 11;

// A level inside the organisational ones, whose groups have only a text. The texts sort as they are listed: "Homens"
// before "Mulheres", and "Maiores" before "Menores". The captions carry their own indentation.
Level TextLevel(const char* column, const std::function<std::string()>& text, int indent, const char* total_caption) {
  // One function gives the key, the description and the sort value, so rows with the same text
  // come together and form one group. The sort ignores the value of the named column and uses the
  // text instead.
  return {.caption = StringOfChar(' ', indent),
          .total_caption = total_caption,
          .key = text,
          .description = text,
          .order = {SortKey(column, [text](const TField&) { return text(); })}};
}

// Tells the organisational levels from the sex and age levels, for which TextLevel sets no kind.
bool IsWorkplace(const Group& group) { return group.level.kind != LevelKind::kOther; }

// Lists the men and the women of each group, adults apart from minors, by their age on the issue date.
class TrptEmployeesBySexAge final : public OrgBreakListing<> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  int Age() const { return TimeStampDiff(kIntervalYear, Column("DataNasc").AsDateTime(), issued_); }
  // Any other code is listed with the women.
  bool IsMale() const { return Column("Sexo").AsInteger() == kMale; }
  std::string SexText() const { return IsMale() ? "Homens " : "Mulheres "; }
  std::string AgeGroupText() const;

  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  TDateTime issued_;
};

void TrptEmployeesBySexAge::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  if (const int depth = ReadBreakOptions(Params()).depth; depth < kBreakByCompany) RaiseInvalidBreak(depth);
  issued_ = StrToDateDef(RepParam("pDataEmissao"), TDateTime());

  // Both lambdas hold this and read the row in hand, so the plan must not be used after the report
  // is gone.
  const auto sex = [this] { return SexText(); };
  const auto age_group = [this] { return AgeGroupText(); };
  const Levels own{TextLevel("Sexo", sex, kSexIndent, "    Total de "),
                   TextLevel("DataNasc", age_group, kAgeGroupIndent, "      Total de ")};
  WalkPlan plan = WithCompanyInPageHeader(Plan(CodeOrNameOrder(Params()), own));
  plan.progress = ProgressPoint::kAfterOwnTotals;
  PrintListing(plan);
}

std::string TrptEmployeesBySexAge::AgeGroupText() const {
  // An age of exactly 18 falls under "Maiores", 17 under "Menores".
  if (Age() >= kAdultAge) return IsMale() ? "Homens Maiores de 18 anos" : "Mulheres Maiores de 18 anos";
  return IsMale() ? "Homens Menores de 18 anos" : "Mulheres Menores de 18 anos";
}

void TrptEmployeesBySexAge::PrintHeader(const Group& group) {
  SetValues("pCabecalho", IsWorkplace(group) ? group.HeaderLine() : group.level.caption + group.description);
  // Totals print through the same section, so the count is emptied to keep an earlier group's
  // number off the header.
  SetValues("pQtd", "");
  RepPrintSection(kGroupLine);
}

void TrptEmployeesBySexAge::PrintRow() {
  const std::string series = Column("SerieCTPS").AsString();
  SetValues("pCodigoFuncImp", Column("CodigoFuncContr").AsString());
  SetValues("pNomeFuncImp", Column("NomeFunc").AsString());
  SetValues("pDataAdmImp", Column("DataAdm").AsString());
  SetValues("pNumeroCTPSImp", Column("NumeroCTPS").AsString());
  // Series "123" with state "SP" prints "123 SP"; without a series the state is left out too.
  SetValues("pSerieCTPSImp", series.empty() ? "" : series + " " + Column("SiglaEstadoCTPS").AsString());
  SetValues("pIdadeFunc", Age());
  RepPrintSection(kEmployeeLine);
}

void TrptEmployeesBySexAge::PrintTotal(const Group& group, const NoTotals&) {
  const bool workplace = IsWorkplace(group);
  SetValues("pCabecalho", workplace ? group.HeaderLine() : group.level.total_caption + group.description);
  // At least two digits are shown: 7 prints as "07", 123 as "123".
  SetValues("pQtd", FormatFloat("00", group.rows));
  if (workplace) RepPrintSection(kBeforeWorkplaceCount);
  RepPrintSection(kGroupLine);
  // Of the two inner levels only the sex passes this test, because the age group is the innermost.
  if (!workplace && !group.innermost) RepPrintSection(kAfterSexCount);
}

}  // namespace

REGISTER_REPORT(TrptEmployeesBySexAge)
