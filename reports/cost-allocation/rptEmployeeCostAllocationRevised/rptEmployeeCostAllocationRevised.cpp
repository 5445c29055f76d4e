/*
 * Prints the employer's cost of each contract by allocation key in two phases: it gathers every
 * line in memory, then prints the lines grouped and totalled. ImprimirInterno fixes the order:
 * parameters, table, data, breaks, and last the printing loop. Loading turns each row of the main
 * query into a line or adds it to an earlier one, taking its amounts from the tax rows and from
 * the event lines of the second dataset. The phases share lines_, whose index serves the merging
 * search during loading and is then replaced by one that follows the break levels. The break
 * object calls back into the class for headers and totals, and these read the current row of
 * lines_.
 */
#include <array>
#include <optional>
#include <set>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/lesson_types.h"
#include "reports/cost-allocation/allocated-calculation/allocated_calculation.h"
#include "reports/cost-allocation/employee-cost/employee_cost.h"

namespace {

// Sections.
constexpr int kLine = 8;
constexpr int kSpace = 9;
constexpr int kGroupHeader = 12;
constexpr int kGroupTotal = 15;

// pQuebra, the deepest level, and pQuebraPagina, the level whose end ends the page.
enum class Break { kCompany = 0, kEstablishment = 1, kContract = 2, kOtherCompany = 3 };
// pOrdenar: the order of the lines within the deepest level.
enum class Order { kByCode = 0, kByName = 1 };

// Lesson types print with four digits here.
constexpr int kLessonDigits = 4;

// A line's amounts, in the order in which the groups total them (T0 to T14) and the line prints them (R5 to R18).
enum Amount {
  kFixedPay,         // VlrProvHrsFaltas: hours and absences, the INSS base of the fixed pay
  kAdditionals,      // VlrProvAdicional
  kCommissions,      // VlrProvComissao
  kOvertime,         // VlrProvHrsExtras
  kThirteenth,       // VlrProvDecFerias: 13th salary and the vacation's third
  kAllowance,        // VlrProvSalFamilia: family allowance and the deductions recovered
  kOtherEarnings,    // VlrProvOutros
  kInss,             // VlrDescINSS
  kIncomeTax,        // VlrDescIRFF
  kOtherDeductions,  // VlrDescOutros
  kNet,              // VlrLiq
  kPis,              // VlrPis
  kFgts,             // VlrFGTS
  kEmployerInss,     // VlrINSSEmp
  kCost,             // VlrCustoFunc: the employer's cost but for the other earnings
  kAmountCount,
};
// The names stand in the order of Amount, because an amount is found by its number both here and
// in the totals. A new amount needs its enumerator and its name at the same position; a name left
// out would leave a null pointer at the end of the array.
constexpr std::array<const char*, kAmountCount> kAmountFields = {
    "VlrProvHrsFaltas", "VlrProvAdicional",  "VlrProvComissao", "VlrProvHrsExtras",
    "VlrProvDecFerias", "VlrProvSalFamilia", "VlrProvOutros",   "VlrDescINSS",
    "VlrDescIRFF",      "VlrDescOutros",     "VlrLiq",          "VlrPis",
    "VlrFGTS",          "VlrINSSEmp",        "VlrCustoFunc"};
using Amounts = std::array<double, kAmountCount>;

// AddRow searches by the first four columns, so the contract must stay last: a search without it
// finds the line of any contract with the same company, period, establishment and service taker.
constexpr char kLineOrder[] = "CodigoEmpresa;CodigoPerCalculo;CodigoEstab;CodigoOutEmp;CodigoFuncContr";
// RowAmounts gives its range values in exactly this order, so a change here must be made there
// too.
constexpr char kEventOrder[] =
    "CodigoPerCalculo;CodigoEmpresa;CodigoEstab;CodigoOutEmp;CodigoCentroCusto;CodigoProfTipoAula;CodigoFuncContr";

// The INSS bases by kind of pay, the deductions recovered and the employer's INSS of each contract and key, summed
// over the tax rows of the selected payrolls; a part of the key that is 0 reads as none.
constexpr char kTaxes[] = R"(
select IC.CodigoEmpresa, IC.CodigoPerCalculo, IC.CodigoFuncContr, nullif(IC.CodigoOutEmp, 0) as CodigoOutEmp,
  nullif(IC.CodigoCentroCusto, 0) as CodigoCentroCusto,
  cast(sum(IC.SalINSSFixo) as Numeric(18,2)) as SalFixo, cast(sum(IC.SalINSSAdic) as Numeric(18,2)) as SalAdic,
  cast(sum(IC.SalINSSHoraExtra) as Numeric(18,2)) as SalExtra, cast(sum(IC.SalINSSComis) as Numeric(18,2)) as SalComis,
  cast(sum(IC.SalINSS1TercFerias) as Numeric(18,2)) as SalTercFerias,
  cast(sum(coalesce(IC.SalFamilia, 0) + coalesce(IC.Deducao, 0)) as Numeric(18,2)) as SalDeducao,
  cast(sum(coalesce(IC.INSSParteEmp, 0) + coalesce(IC.INSSEntFinanc, 0) + coalesce(IC.INSSParteSAT, 0)
    + coalesce(IC.INSSParteTerc, 0) + coalesce(IC.INSSDirAuton, 0) + coalesce(IC.AcresSat, 0)
    + coalesce(IC.INSSSalEducacao, 0) + coalesce(IC.INSSIncra, 0) + coalesce(IC.INSSSenai, 0)
    + coalesce(IC.INSSSesi, 0) + coalesce(IC.INSSSenac, 0) + coalesce(IC.INSSSest, 0) + coalesce(IC.INSSSenat, 0)
    + coalesce(IC.INSSSesc, 0) + coalesce(IC.INSSSebrae, 0) + coalesce(IC.INSSDpc, 0) + coalesce(IC.INSSFaer, 0)
    + coalesce(IC.INSSSenar, 0) + coalesce(IC.INSSSescoop, 0) + coalesce(IC.ACRESFAP, 0)
    - coalesce(IC.IsencaoFilantropica, 0)) as Numeric(18,2)) as INSSEmp
from ImpostoCalculo IC
where %0:s and IC.ComProcesso = '1'
group by 1, 2, 3, 4, 5
order by 1, 2, 3, 4, 5)";

// The terminations of the payrolls' days, a termination by its date and another by the day it is paid.
constexpr char kTerminations[] = R"(
select R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, R.CodigoCausa
from Rescisao R
join PeriodoCalculo P on P.CodigoEmpresa = R.CodigoEmpresa
where ((R.DataResc between P.DataInicialFolha and P.DataFinalFolha and R.TipoRescisao = 1)
    or (R.DataPgtoResc between P.DataInicialFolha and P.DataFinalFolha and R.TipoRescisao <> 1)) %0:s
order by R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr)";

// The employer's cost of each contract by allocation key, as lines gathered first and then totalled by the levels
// chosen: company, establishment, and contract or other company.
class TrptEmployeeCostAllocation final : public TkolBaseDll {
 public:
  explicit TrptEmployeeCostAllocation(TkolReport& report) : TkolBaseDll(report) {
    OfferLessonTypesToTeachers(Params());
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    LerParametros();
    // The same test chooses what ImprimirDetalhe puts in R1, so this text and the lines'
    // descriptions agree.
    RepParam("pTipoQuebra", ByContract() ? "Contrato do Empregado" : "Rateio");
    // The table must exist before CarregarDados fills it, and the breaks come after both, since
    // CriarQuebras takes fields of lines_ and changes the index by which loading searches.
    CriarTabela();
    CarregarDados();
    TnQuebra breaks;
    CriarQuebras(breaks);
    // The loop variable itself is unused: iterating moves lines_ to each row, and the printing
    // methods and callbacks read the row from there.
    for (auto& line : lines_.Rows()) {
      (void)line;
      breaks.IniciarBloco();
      ImprimirDetalhe();
      breaks.FinalizarBloco();
    }
  }

 private:
  void LerParametros() {
    period_ = StrToIntDef(RepParam("pCodigoPerCalculo"), 0);
    companies_ = EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa")));
    establishments_ = Trim(RepParam("pCodigoEstab"));
    contracts_ = Trim(RepParam("pCodigoFuncContr"));
    takers_ = Trim(RepParam("pCodigoOutEmp"));
    centres_ = Trim(RepParam("pCodigoCentroCusto"));
    // A page break or depth that is absent or not a number counts as 0, the company level; an
    // order that is absent counts as 0, by code.
    page_break_ = StrToIntDef(RepParam("pQuebraPagina"), 0);
    depth_ = StrToIntDef(RepParam("pQuebra"), 0);
    order_ = StrToIntDef(RepParam("pOrdenar"), 0);
  }

  // The lines name their contract when they are grouped by service taker, else their key.
  bool ByContract() const { return depth_ == static_cast<int>(Break::kOtherCompany); }
  // With groups no deeper than the establishment, rows of one service taker add up into one line
  // whatever their contract, cost centre or lesson type. At any other depth each row of the main
  // query keeps a line of its own.
  bool Merges() const { return depth_ == 0 || depth_ == 1; }

  void CriarTabela() {
    std::vector<TFieldDef> fields = {
        {"CodigoEmpresa", FieldType::Integer},      {"NomeEmpresa", FieldType::Text, 60},
        {"CodigoEstab", FieldType::Integer},        {"NomeEstab", FieldType::Text, 60},
        {"CodigoOutEmp", FieldType::Integer},       {"NomeOutEmp", FieldType::Text, 60},
        {"CodigoCentroCusto", FieldType::Integer},  {"DescrCentroCusto", FieldType::Text, 60},
        {"CodigoProfTipoAula", FieldType::Integer}, {"DescrProfTipoAula", FieldType::Text, 60},
        {"DataInicialFolha", FieldType::Date},      {"DataFinalFolha", FieldType::Date},
        {"CodigoPerCalculo", FieldType::Integer},   {"DataDem", FieldType::Date},
        {"CodigoFuncContr", FieldType::Integer},    {"NomeFunc", FieldType::Text, 60},
        {"CodigoCausa", FieldType::Text, 5},        {"ValorSal", FieldType::Float}};
    for (const char* amount : kAmountFields) fields.push_back({amount, FieldType::Float});
    lines_.SetIndexFieldNames(kLineOrder);
    lines_.CreateDataSet(fields);
  }

  // The payrolls of the main query, as a condition on `column`: the period's code is that of each company.
  std::string PeriodsOf(const char* column) const {
    // The set drops repeated periods and sorts them: rows of periods 9, 7 and 7 give the condition
    // the values 7 and 9.
    std::set<int> periods;
    for (const Variant& period : GetFieldRecordValues(DataSet(), "CodigoPerCalculo"))
      periods.insert(period.AsInteger());
    VariantArray values(periods.begin(), periods.end());
    // A main query without rows gives no periods, so the chosen one stands in and the condition
    // never has an empty list.
    if (values.empty()) values.push_back(period_);
    // No conjunction is put in front, because the condition directly follows "where" in kTaxes;
    // for kTerminations the caller adds the " and " itself.
    return FilterInterval(column, values, ValueKind::Number, Conjunction::None);
  }

  static std::string WithCondition(const char* sql, const std::string& condition) {
    return Replace(sql, "%0:s", condition);
  }

  void CarregarDados() {
    taxes_ = ExecutarSQL(WithCondition(
        kTaxes, PeriodsOf("IC.CodigoPerCalculo") + FilterInterval("IC.CodigoEmpresa", companies_) +
                    FilterInterval("IC.CODIGOESTAB", establishments_) +
                    FilterInterval("IC.CodigoFuncContr", contracts_) + FilterInterval("IC.CodigoOutEmp", takers_) +
                    FilterInterval("IC.CodigoCentroCusto", centres_)));
    // The cost centre comes last so that AddTaxParts can leave it out of its range and still match
    // on the other columns.
    taxes_.SetIndexFieldNames("CodigoPerCalculo;CodigoEmpresa;CodigoOutEmp;CodigoFuncContr;CodigoCentroCusto");
    terminations_ = ExecutarSQL(WithCondition(kTerminations, " and " + PeriodsOf("R.CodigoPerCalculo") +
                                                                 FilterInterval("R.CodigoEmpresa", companies_) +
                                                                 FilterInterval("R.CodigoFuncContr", contracts_)));
    // The event lines belong to the report's second dataset; only their index and range are
    // changed here.
    events_ = &DataSet(1);
    events_->SetIndexFieldNames(kEventOrder);
    for (auto& row : DataSet().Rows()) {
      (void)row;
      AddRow();
    }
    // Both results serve only the loading, so they are let go before printing starts.
    taxes_ = TDataSet();
    terminations_ = TDataSet();
  }

  // Turns a code of 0 or less into null, so that an absent key part looks the same in the lines,
  // in the search for a line to merge with and in the tax rows, where nullif does the same for 0.
  static Variant Part(const TField& field) { return field.AsInteger() > 0 ? Variant(field.AsInteger()) : Variant(); }

  void AddRow() {
    const TDataSet& row = DataSet();
    const Variant taker = Part(row["CodigoOutEmp"]);
    const bool merged =
        Merges() && lines_.FindKey({row["CodigoEmpresa"].AsInteger(), row["CodigoPerCalculo"].AsInteger(),
                                    row["CodigoEstab"].AsInteger(), taker});
    // The search has already placed lines_ on the line found, so Edit changes that one; otherwise
    // a new line is begun.
    if (merged) {
      lines_.Edit();
    } else {
      lines_.Append();
      // The amounts start at 0 because every row, the first included, is added to what the line
      // holds.
      for (const char* amount : kAmountFields) lines_[amount].SetValue(0.0);
    }
    // The fields from here to the key parts are overwritten, not added: a merged line ends with
    // the dates, names, salary and codes of its last row, and only the amounts accumulate.
    for (const char* date : {"DataInicialFolha", "DataFinalFolha", "DataDem"}) lines_[date].SetValue(row[date].Value());
    for (const char* code : {"CodigoPerCalculo", "CodigoEmpresa", "CodigoEstab", "CodigoFuncContr"}) {
      lines_[code].SetValue(row[code].AsInteger());
    }
    for (const char* text : {"NomeEstab", "NomeFunc", "NomeOutEmp", "DescrCentroCusto", "DescrProfTipoAula"}) {
      lines_[text].SetValue(row[text].Value());
    }
    lines_["ValorSal"].SetValue(row["ValorSal"].AsFloat());
    lines_["NomeEmpresa"].SetValue(NomeEmpresa(row["CodigoEmpresa"].AsInteger(), true));
    for (const char* part : {"CodigoOutEmp", "CodigoCentroCusto", "CodigoProfTipoAula"}) {
      lines_[part].SetValue(Part(row[part]));
    }
    // The values follow the order by of kTerminations: company, period, contract.
    if (terminations_.FindKey({lines_["CodigoEmpresa"].AsInteger(), lines_["CodigoPerCalculo"].AsInteger(),
                               lines_["CodigoFuncContr"].AsInteger()})) {
      lines_["CodigoCausa"].SetValue(employee_cost::CauseText(terminations_["CodigoCausa"]));
    }
    // RowAmounts reads the key from the line being edited, not from the main query, so all codes
    // must be set before this call. That is also how a merged line gets each row's own amounts:
    // its key is that of the row now being added.
    const Amounts amounts = RowAmounts();
    for (int amount = 0; amount < kAmountCount; ++amount) {
      const TField field = lines_[kAmountFields[amount]];
      // A second row with 50 in a column where the line holds 100 leaves 150.
      field.SetValue(field.AsFloat() + amounts[amount]);
    }
    lines_.Post();
  }

  // The tax row of the line's contract, service taker and cost centre; the first of the service taker's when the
  // line has no cost centre. Rows that differ in their lesson type alone share it.
  void AddTaxParts(Amounts& amounts) {
    VariantArray key = {lines_["CodigoPerCalculo"].AsInteger(), lines_["CodigoEmpresa"].AsInteger(),
                        lines_["CodigoOutEmp"].Value(), lines_["CodigoFuncContr"].AsInteger()};
    if (!lines_["CodigoCentroCusto"].IsNull()) key.push_back(lines_["CodigoCentroCusto"].AsInteger());
    taxes_.SetRange(key);
    // Without a tax row the amounts keep the zeros they were given by RowAmounts, and the event
    // lines alone make up the figures.
    if (taxes_.IsEmpty()) return;
    // The selection must come before the calls of Of below, which work on the contract and key
    // selected here.
    lesson_shares_.Select(lines_, allocation::Key::Of(lines_));
    amounts[kFixedPay] = lesson_shares_.Of(taxes_["SalFixo"].AsFloat());
    amounts[kAdditionals] = lesson_shares_.Of(taxes_["SalAdic"].AsFloat());
    amounts[kOvertime] = lesson_shares_.Of(taxes_["SalExtra"].AsFloat());
    amounts[kCommissions] = lesson_shares_.Of(taxes_["SalComis"].AsFloat());
    amounts[kThirteenth] = lesson_shares_.Of(taxes_["SalTercFerias"].AsFloat());
    amounts[kAllowance] = lesson_shares_.Of(taxes_["SalDeducao"].AsFloat());
    amounts[kEmployerInss] = lesson_shares_.Of(taxes_["INSSEmp"].AsFloat());
  }

  Amounts RowAmounts() {
    Amounts amounts{};
    // This must come first: it assigns the tax columns, and the vacation sums are added to them
    // further down.
    AddTaxParts(amounts);
    // One key part is enough to make the row an allocated one, which then takes the allocated
    // value of each event instead of the whole.
    const bool allocated = !lines_["CodigoOutEmp"].IsNull() || !lines_["CodigoCentroCusto"].IsNull() ||
                           !lines_["CodigoProfTipoAula"].IsNull();
    events_->SetRange({lines_["CodigoPerCalculo"].AsInteger(), lines_["CodigoEmpresa"].AsInteger(),
                       lines_["CodigoEstab"].AsInteger(), lines_["CodigoOutEmp"].Value(),
                       lines_["CodigoCentroCusto"].Value(), lines_["CodigoProfTipoAula"].Value(),
                       lines_["CodigoFuncContr"].AsInteger()});
    employee_cost::LineSums sums;
    for (auto& event : events_->Rows()) {
      const int code = event["CodigoEvento"].AsInteger();
      const double value = event[allocated ? "ValorEventoRateio" : "ValorEvento"].AsFloat();
      // The calculation's total events are kept out of the sums, as they already contain the
      // values of the other events.
      if (!IsTotalEvent(code)) {
        const std::string structure = event["CodigoEstrut"].AsString();
        sums.Add({.structure = structure,
                  .procedure = event["CodigoProced"].AsInteger(),
                  .type = event["TipoEvento"].AsInteger(),
                  .value = value,
                  .inss = event["IncideINSS"].AsInteger()});
      } else if (code == kTotalEarningsEvent || code == kTotalAdvantagesEvent) {
        // Until the subtraction below, this slot holds the gross total. For example, earnings of
        // 3000 and advantages of 200 make 3200; with fixed pay 2000, additionals 300, overtime
        // 100, 13th 400, allowance 50 and costs apart 150, which make 3000, other earnings of 200
        // remain.
        amounts[kOtherEarnings] += value;
      } else if (code == kTotalDeductionsEvent) {
        amounts[kOtherDeductions] = value;
      } else if (code == kNetPayEvent) {
        amounts[kNet] += value;
      }
    }
    events_->CancelRange();
    // The vacation sums are added before the other earnings are worked out, since those are what
    // remains after these columns; adding them later would count the vacation twice.
    amounts[kFixedPay] += sums.vacation_days;
    amounts[kAdditionals] += sums.additionals;
    amounts[kOvertime] += sums.overtime;
    amounts[kThirteenth] += sums.vacation_third;
    // The other earnings subtract the allowance, so a lowering of 30 raises them by 30; with
    // pDiminuiSalFam on, it raises the cost by 30 as well.
    amounts[kAllowance] -= sums.lowering;
    amounts[kInss] = sums.inss;
    amounts[kIncomeTax] = sums.income_tax;
    amounts[kFgts] = sums.fgts;
    amounts[kPis] = sums.pis;
    // The other earnings are what the earnings hold beyond the columns and the costs apart (such as a leaver's
    // proportional vacation), which the cost holds: the line's cost, printed with them, counts each earning once.
    amounts[kOtherEarnings] -= amounts[kFixedPay] + amounts[kAdditionals] + amounts[kOvertime] + amounts[kCommissions] +
                               amounts[kThirteenth] + amounts[kAllowance] + sums.other_cost + sums.other_earnings;
    // The same kind of remainder: deductions of 500 with INSS 220 and income tax 80, and nothing
    // paid in advance or in the sums' other earnings, leave 200.
    amounts[kOtherDeductions] -= sums.inss + sums.income_tax + sums.paid_in_advance + sums.other_earnings;
    // The cost leaves out the other earnings, which are added only when R19 is printed. What was
    // paid in advance was not taken from the other earnings above, so it comes off here. Fixed pay
    // 2000, additionals 300, overtime 100, 13th 400, employer's INSS 700, costs apart 150 and FGTS
    // 240 give 3890; with other earnings of 200, R19 shows 4090.
    amounts[kCost] = amounts[kFixedPay] + amounts[kAdditionals] + amounts[kOvertime] + amounts[kCommissions] +
                     amounts[kThirteenth] + amounts[kEmployerInss] + sums.other_cost + sums.fgts + sums.pis -
                     sums.paid_in_advance;
    // The allowance is not part of the sum above; this option takes it off besides, so an
    // allowance of 50 brings 3890 down to 3840.
    if (RepParam("pDiminuiSalFam") == "1") amounts[kCost] -= amounts[kAllowance];
    return amounts;
  }

  // --- Printing

  void CriarQuebras(TnQuebra& breaks) {
    // The break object is a local of ImprimirInterno, so this pointer holds only while that method
    // runs; Indent and TotalQuebra depend on it.
    breaks_ = &breaks;
    breaks.OnCabecalhoQuebra = [this](const std::string& text) { CabecalhoQuebra(text); };
    breaks.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      TotalQuebra(caption, ends_page, totals);
    };
    // Totals are registered in the order of Amount, which lets TotalQuebra read them by the same
    // numbers.
    for (const char* amount : kAmountFields) breaks.AddTotalizador(lines_[amount]);
    // The sort order grows with each break added, because a group's lines must stand together for
    // it to be headed and totalled once. Establishment depth with order by name gives
    // CodigoEmpresa;CodigoEstab;NomeOutEmp;NomeFunc.
    std::string order = "CodigoEmpresa";
    breaks.AddQuebra("Empresa", lines_["CodigoEmpresa"]);
    // Both deeper levels, contract and other company, lie within the establishment, so this holds
    // for every depth from 1 up, while the two tests below exclude each other.
    if (depth_ >= static_cast<int>(Break::kEstablishment)) {
      breaks.AddQuebra("Filial", lines_["CodigoEstab"], [this] { return TextoFilial(); });
      order += ";CodigoEstab";
    }
    if (depth_ == static_cast<int>(Break::kContract)) {
      breaks.AddQuebra("Empregado", lines_["CodigoFuncContr"], [this] { return TextoEmpregado(); });
      order += ";CodigoFuncContr";
    }
    if (depth_ == static_cast<int>(Break::kOtherCompany)) {
      breaks.AddQuebra("Rateio", lines_["CodigoOutEmp"], [this] { return TextoRateio(); });
      order += ";CodigoOutEmp";
    }
    if (order_ == static_cast<int>(Order::kByCode)) order += ";CodigoOutEmp;CodigoFuncContr";
    if (order_ == static_cast<int>(Order::kByName)) order += ";NomeOutEmp;NomeFunc";
    // From here on lines_ can no longer be searched by kLineOrder, so no row may be added after
    // this.
    lines_.SetIndexFieldNames(order);
    // The page break is chosen apart from the depth; a number outside 0 to 3 sets no field for it.
    switch (page_break_) {
      case 0: breaks.SetFieldQuebraPagina(lines_["CodigoEmpresa"]); break;
      case 1: breaks.SetFieldQuebraPagina(lines_["CodigoEstab"]); break;
      case 2: breaks.SetFieldQuebraPagina(lines_["CodigoFuncContr"]); break;
      case 3: breaks.SetFieldQuebraPagina(lines_["CodigoOutEmp"]); break;
      default: break;
    }
  }

  // The width is twice the current level: at level 2 the text starts after four characters.
  std::string Indent() const { return PreencherEsquerda(" ", 2 * breaks_->NivelAtual()); }

  std::string DescricaoEmpregado() const {
    return lines_["CodigoFuncContr"].AsString() + " - " + lines_["NomeFunc"].AsString();
  }
  std::string DescricaoRateio() const { return employee_cost::KeyText(lines_, kLessonDigits); }

  std::string TextoFilial() const {
    // Besides giving the text, this sets the company's name for the page, so calling it has an
    // effect on what prints.
    SetValues("pEmpresaNome", lines_["NomeEmpresa"].AsString());
    // The code is filled with zeros to four digits: establishment 7 reads "Filial: 0007".
    return Indent() + "Filial: " + PreencherEsquerda(lines_["CodigoEstab"].AsString(), 4, '0') + " - " +
           lines_["NomeEstab"].AsString();
  }
  std::string TextoEmpregado() const { return Indent() + "Empregado: " + DescricaoEmpregado(); }
  std::string TextoRateio() const { return Indent() + "Rateio: " + DescricaoRateio(); }

  // Within the class this name hides the enum Amount, and the loops over the amounts count with an
  // int. Values print with two decimals and no thousands separator.
  static std::string Amount(double value) { return FormatFloat("###0.00", value); }

  // A header keeps its first line with it.
  void CabecalhoQuebra(const std::string& text) {
    if (!EngineCanPrintSection({{kLine, 1}, {kGroupHeader, 1}})) RepEndOfPage();
    // The title is kept as a parameter so that ImprimirDetalhe can print the same header again on
    // a new page.
    RepParam("RTitulo", text);
    RepPrintSection(kGroupHeader);
  }

  // After a page end, a line is headed again by its innermost group.
  void ImprimirDetalhe() {
    RepParam("pEmpresaNome", lines_["NomeEmpresa"].AsString());
    SetValues("R1", ByContract() ? DescricaoEmpregado() : DescricaoRateio());
    SetValues("R3", lines_["CodigoCausa"].AsString());
    SetValues("R4", Amount(lines_["ValorSal"].AsFloat()));
    // The loop stops before the cost: amounts 0 to 13 go to R5 to R18, and R19 takes the cost
    // together with the other earnings.
    for (int amount = 0; amount < kCost; ++amount) {
      SetValues("R" + std::to_string(amount + 5), Amount(lines_[kAmountFields[amount]].AsFloat()));
    }
    SetValues("R19", Amount(lines_["VlrProvOutros"].AsFloat() + lines_["VlrCustoFunc"].AsFloat()));
    if (!EngineCanPrintSection(kLine)) {
      RepEndOfPage();
      // The title is empty until a first header has been printed, and then there is nothing to
      // repeat.
      if (!RepParam("RTitulo").empty()) RepPrintSection(kGroupHeader);
    }
    RepPrintSection(kLine);
  }

  void TotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals) {
    SetValues("R0", Indent() + "Total " + caption);
    // The salary is not totalled, and clearing the field keeps the last line's salary from
    // printing on the total.
    SetValues("R4", "");
    for (int amount = 0; amount < kCost; ++amount) SetValues("R" + std::to_string(amount + 5), Amount(totals[amount]));
    SetValues("R19", Amount(totals[kOtherEarnings] + totals[kCost]));
    if (!EngineCanPrintSection(kGroupTotal)) {
      RepEndOfPage();
      // The total has moved to a new page, so the break object prints its header there first.
      breaks_->PrintCabecalho();
    }
    RepPrintSection(kGroupTotal);
    // A group that ends its page needs no space after it; otherwise the space prints only if it
    // fits, so it never starts a page by itself.
    if (ends_page) {
      RepEndOfPage();
    } else if (EngineCanPrintSection(kSpace)) {
      RepPrintSection(kSpace);
    }
  }

  // Used only when the main query gives no periods.
  int period_ = 0;
  std::string companies_;
  std::string establishments_;
  std::string contracts_;
  std::string takers_;
  std::string centres_;
  int page_break_ = 0;
  int depth_ = 0;
  int order_ = 0;
  // Filled by AddRow and then read by all the printing methods at its current row.
  TDataSet lines_;
  TDataSet taxes_;
  allocation::LessonShares lesson_shares_;
  TDataSet terminations_;
  // Not owned: it points to the report's second dataset and is set in CarregarDados.
  TDataSet* events_ = nullptr;
  TnQuebra* breaks_ = nullptr;
};

}  // namespace

// Another report's class has this same name; the unnamed namespace keeps the two types apart.
REGISTER_REPORT(TrptEmployeeCostAllocation)
