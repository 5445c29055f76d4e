/*
 * Prints a provision report by walking the dataset row by row and comparing the keys of
 * neighbouring rows to find where groups end. Each row is added to the running totals of five
 * levels, its keys and captions are saved, and then the dataset advances. CloseGroups prints and
 * clears the totals of the groups that ended, and PageControl then decides whether a new page
 * starts. By allocation key the walk follows the sorted dataset directly; by accounting place it
 * goes through a saved list of row keys. `more_` tells the closing and header code whether a row
 * still follows.
 */
#include "reports/provisions-and-accounting/provisions/allocated_provision.h"

#include <numeric>

#include "host/payrollbaselib/company_name.h"

namespace {

constexpr char kAmountMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";
constexpr int kByAllocationKey = 1;
constexpr int kByAccountingPlace = 2;

constexpr int kDetail = 8;
constexpr int kAllocationKeyTotal = 9;
constexpr int kUnitTotal = 10;
constexpr int kEstablishmentTotal = 11;
constexpr int kAccountingPlaceTotal = 12;
constexpr int kCompanyTotal = 13;
constexpr int kHeader = 14;
constexpr int kTransferred = 15;

// Those who left the company in the month, by name as a clerk reads it: accents and case aside.

// The columns that the walk reads besides the amounts: a query without one of them fails before anything prints.
constexpr const char* kColumns[] = {"Compet",         "CodigoEmpresa", "CodigoEstab",       "ClassifOrgan",
                                    "CodigoLocalCtb", "CodigoOutEmp",  "CodigoCentroCusto", "CodigoFuncContr",
                                    "NomeFunc",       "Seq",           "ValorSal",          "NomeEstab",
                                    "DescrOrgan",     "DescrLocalCtb", "NomeOutEmp",        "DescrCentroCusto"};

std::string Amount(double value) { return nFormatStr(kAmountMask, value); }

}  // namespace

void AllocatedProvision::ImprimirInterno() {
  TDataSet& rows = DataSet();
  rows.First();
  if (rows.IsEmpty()) return;
  // Text that is not a number falls back to 1, while a number other than 1 or 2, such as 3, is
  // refused below. An empty dataset returns before either happens.
  mode_ = StrToIntDef(RepParam("pQuebra"), kByAllocationKey);
  page_option_ = StrToIntDef(RepParam("pQuebraPagina"), 1);
  for (const char* column : kColumns) rows.FieldByName(column);
  for (const char* column : design_.amounts) rows.FieldByName(column);
  if (design_.by_accrual_year) rows.FieldByName("DataInicial");
  if (design_.company_order_field != nullptr) rows.FieldByName("NomeEmpresa");
  if (mode_ != kByAllocationKey && mode_ != kByAccountingPlace) {
    throw Exception("Quebra inválida: " + RepParam("pQuebra") + ". Escolha 1, por rateio, ou 2, por local contábil.");
  }
  const int count = rows.RecordCount();
  // Accumulate and Totalize index these vectors by the design's columns, so they need their full
  // size before the first row.
  for (Totals& totals : totals_) totals.amounts.assign(design_.amounts.size(), 0);

  // Breaks are found only between neighbouring rows, so the sort has to come before the walk and
  // before the key list is built.
  rows.SetIndexFieldNames(OrderFields());
  rows.First();
  more_ = true;
  if (mode_ == kByAccountingPlace) {
    for (auto& row : rows.Rows()) {
      // The values stand in the order of the field names that Advance passes to Locate; change one
      // list and the other must follow.
      matrix_.push_back({row["CodigoEmpresa"].Value(),
                         design_.by_accrual_year ? row["DataInicial"].Value() : row["Compet"].Value(),
                         row["Seq"].Value(), row["CodigoFuncContr"].Value()});
    }
    line_ = 0;
    // The dataset must stand on the first listed row before PrintHeaders reads its columns. The
    // list has at least one entry, since an empty dataset has already returned.
    more_ = Advance();
  }
  PrintHeaders();
  int walked = 0;
  while (more_) {
    // Needed again for each row, because Totalize leaves a group's sums in the same C and T
    // fields.
    WriteRowTotals();
    if (RepParam("pTipo") == "1") {
      if (design_.thirteenth) {
        RepPrintSectionWithRetry(kDetail);
      } else {
        RepPrintSection(kDetail);
      }
    }
    Accumulate();
    // Just one of the two progress checks runs for a design, so `walked` grows by one per row. A
    // true result ends the print at once, without the totals of the groups still open.
    if (design_.thirteenth && RepShowProgress(++walked, count)) return;
    // Keys and captions are taken before the advance: afterwards the columns belong to the next
    // row, while the totals about to print belong to this one.
    remembered_ = KeysOfRow();
    WriteCaptions();
    if (mode_ == kByAllocationKey) {
      rows.Next();
      more_ = !rows.Eof();
    } else {
      ++line_;
      // The bound is tested first because Advance indexes the list without checking.
      more_ = line_ < matrix_.size() && Advance();
    }
    if (!design_.thirteenth && RepShowProgress(++walked, count)) return;
    // At the end the dataset stays on the last row: only the end itself closes the groups.
    const Keys now = KeysOfRow();
    // Totals come before page control, so a group's totals print before the page is ended for the
    // next group.
    CloseGroups(remembered_, now);
    PageControl(remembered_, now);
  }
}

// By code or by name; a name is followed by its code, so that two of one name stay apart. The vacation's order starts
// with the competence and ends with the accrual year.
std::string AllocatedProvision::OrderFields() const {
  // A design without a company order field stays in code order; with accrual years the name order
  // has no effect either.
  const bool names = design_.company_order_field != nullptr && StrToIntDef(RepParam(design_.company_order_field), 0);
  std::string fields;
  if (mode_ == kByAccountingPlace) {
    fields = design_.by_accrual_year ? "COMPET;CODIGOEMPRESA;CODIGOESTAB"
             : names                 ? "NOMEEMPRESA;CODIGOEMPRESA;NOMEESTAB;CODIGOESTAB"
                                     : "CODIGOEMPRESA;CODIGOESTAB";
    fields += ";CODIGOLOCALCTB";
  } else {
    fields = design_.by_accrual_year ? "COMPET;CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;CODIGOOUTEMP;CODIGOCENTROCUSTO"
             : names ? "NOMEEMPRESA;CODIGOEMPRESA;NOMEESTAB;CODIGOESTAB;CLASSIFORGAN;CODIGOOUTEMP;CODIGOCENTROCUSTO"
                     : "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;CODIGOOUTEMP;CODIGOCENTROCUSTO";
  }
  fields += StrToIntDef(RepParam(design_.order_field), 0) == 0 ? ";CodigoFuncContr" : ";NOMEFUNC";
  if (design_.by_accrual_year) fields += ";DATAINICIAL";
  return fields;
}

AllocatedProvision::Keys AllocatedProvision::KeysOfRow() const {
  return {.company = Column("CodigoEmpresa").AsInteger(),
          .contract = Column("CodigoFuncContr").AsInteger(),
          .establishment = Column("CodigoEstab").AsInteger(),
          .unit = Column("ClassifOrgan").AsString(),
          .accounting_place = Column("CodigoLocalCtb").AsInteger(),
          .other_company = Column("CodigoOutEmp").AsInteger(),
          .cost_centre = Column("CodigoCentroCusto").AsInteger()};
}

// The walk by accounting place finds each row again by its key; a row that is not found ends it.
bool AllocatedProvision::Advance() {
  return DataSet().Locate(design_.by_accrual_year ? "CodigoEmpresa;DataInicial;Seq;CodigoFuncContr"
                                                  : "CodigoEmpresa;Compet;Seq;CodigoFuncContr",
                          matrix_[line_]);
}

void AllocatedProvision::WriteRowTotals() {
  for (std::size_t i = 1; i <= design_.amounts.size(); ++i) SetValues("C" + IntToStr(i), "0,00");
  std::size_t column = 0;
  // The groups take consecutive columns: sizes 3, 2 and 1 make T1 from amounts 0 to 2, T2 from 3
  // and 4, and T3 from 5. The sizes together must not exceed the number of amounts, or the index
  // runs past the end.
  for (int group = 0; group < 3; ++group) {
    double sum = 0;
    for (int i = 0; i < design_.group_sizes[group]; ++i) sum += Column(design_.amounts[column++]).AsFloat();
    SetValues("T" + IntToStr(group + 1), Amount(sum));
  }
}

// A group counts each of its employees once, with the salary, however many parts or accrual years they have in it,
// and an allocation key counts its lines.
void AllocatedProvision::Accumulate() {
  const Keys row = KeysOfRow();
  // The levels that the current mode does not close are summed too, but are never printed.
  for (int level = 0; level < kLevels; ++level) {
    Totals& totals = totals_[level];
    for (std::size_t i = 0; i < design_.amounts.size(); ++i) totals.amounts[i] += Column(design_.amounts[i]).AsFloat();
    // A contract with salary 1000 and two lines in one unit, under different cost centres, adds
    // 1000 and one employee to the unit, but 1000 to each of the two keys. Salaries of inner
    // groups therefore need not add up to the outer total.
    const bool new_employee = totals.employees.emplace(row.company, row.contract).second;
    if (new_employee) totals.salaries += Column("ValorSal").AsFloat();
    totals.count += level == kAllocationKey || new_employee ? 1 : 0;
  }
}

void AllocatedProvision::WriteCaptions() {
  const auto caption = [this](const char* code, const char* name) {
    return Column(code).AsString() + " " + Column(name).AsString();
  };
  SetValues("pOrganograma", caption("ClassifOrgan", "DescrOrgan"));
  SetValues("pCentroCusto", caption("CodigoCentroCusto", "DescrCentroCusto"));
  SetValues("pEstab", caption("CodigoEstab", "NomeEstab"));
  SetValues("pOutraEmpresa", caption("CodigoOutEmp", "NomeOutEmp"));
  SetValues("pLocalCtb", caption("CodigoLocalCtb", "DescrLocalCtb"));
}

void AllocatedProvision::CloseGroups(const Keys& old, const Keys& now) {
  // After the last row the keys may show no change, so the end has to force the closing by itself.
  const bool end = !more_;
  const bool company = now.company != old.company;
  const bool establishment = now.establishment != old.establishment;
  const bool unit = now.unit != old.unit;
  const bool place = now.accounting_place != old.accounting_place;
  const bool key = now.other_company != old.other_company || now.cost_centre != old.cost_centre;
  const auto close = [this](Level level, int section) {
    Totalize(level);
    RepPrintSectionWithRetry(section);
  };
  if (mode_ == kByAllocationKey) {
    // Groups close from the inside out, and an outer break closes the inner ones even if their own
    // keys stay equal: a new establishment with the same unit code still ends the key and the
    // unit.
    if (!(end || unit || establishment || key || company)) return;
    close(kAllocationKey, kAllocationKeyTotal);
    if (end || unit || establishment || company) close(kUnit, kUnitTotal);
    if (end || company || establishment) close(kEstablishment, kEstablishmentTotal);
    if (end || company) {
      close(kCompany, kCompanyTotal);
      // Takes the old company, as the dataset may already stand on the next one.
      transferred_.Print(*this, old.company, "pTransfFunc", kTransferred);
    }
    // Headers here are for breaks that stay on the page. Option 2, for example, leaves company and
    // establishment breaks to PageControl, which prints the full set after starting the page.
    switch (page_option_) {
      case 1:
        if (company) break;
        if (establishment) PrintHeader(kEstablishment);
        if (unit) PrintHeader(kUnit);
        if (key) PrintHeader(kAllocationKey);
        break;
      case 2:
        if (company || establishment) break;
        if (unit) PrintHeader(kUnit);
        if (key) PrintHeader(kAllocationKey);
        break;
      case 3:
        if (unit || company) break;
        if (key) PrintHeader(kAllocationKey);
        break;
      default: break;
    }
  } else {
    if (!(end || place || key || company)) return;
    close(kAllocationKey, kAllocationKeyTotal);
    if (end || place || company) close(kAccountingPlace, kAccountingPlaceTotal);
    if (end || company) {
      close(kCompany, kCompanyTotal);
      transferred_.Print(*this, old.company, "pTransfFunc", kTransferred);
    }
    if (!company && place) PrintHeader(kAccountingPlace);
    if (!company && key) PrintHeader(kAllocationKey);
  }
  // The next company's lines and totals are under its own name, whether or not a page starts for it.
  if (company && more_) {
    SetValues("pNomeEmpresa", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), design_.thirteenth));
  }
}

void AllocatedProvision::PageControl(const Keys& old, const Keys& now) {
  const bool company = now.company != old.company;
  bool changed = false;
  // Option 3 starts a page when the unit goes from 1.1 to 1.2, but not when only the cost centre
  // changes. Values outside 1 to 5 start none, and equal keys after the last row leave no empty
  // page behind.
  switch (page_option_) {
    case 1: changed = company; break;
    case 2: changed = company || now.establishment != old.establishment; break;
    case 3: changed = company || now.establishment != old.establishment || now.unit != old.unit; break;
    case 4: changed = company || now.other_company != old.other_company || now.cost_centre != old.cost_centre; break;
    case 5: changed = company || now.accounting_place != old.accounting_place; break;
    default: break;
  }
  if (!changed) return;
  SetCSLIsPageEnd(true);
  PrintHeaders();
}

// Fills the fields of a total line and then empties the level, so it must run once per closing,
// just before the section prints.
void AllocatedProvision::Totalize(Level level) {
  Totals& totals = totals_[level];
  for (std::size_t i = 0; i < totals.amounts.size(); ++i) SetValues("C" + IntToStr(i + 1), Amount(totals.amounts[i]));
  std::size_t column = 0;
  for (int group = 0; group < 3; ++group) {
    double sum = 0;
    for (int i = 0; i < design_.group_sizes[group]; ++i) sum += totals.amounts[column++];
    SetValues("T" + IntToStr(group + 1), Amount(sum));
  }
  SetValues(design_.thirteenth ? "SalarioFunc" : "_S1", Amount(totals.salaries));
  SetValues("F1", IntToStr(totals.count));
  if (!design_.thirteenth) {
    // The codes come from the saved keys, those of the last row in the closed group.
    SetValues("pOrg", remembered_.unit);
    SetValues("pEst", IntToStr(remembered_.establishment));
    SetValues("pCtb", IntToStr(remembered_.accounting_place));
    SetValues("pOutEmp", IntToStr(remembered_.other_company));
    SetValues("pCentCust", IntToStr(remembered_.cost_centre));
  }
  // Sets the amounts to zero but keeps the vector's size, which Accumulate relies on. Clearing the
  // employees lets a contract count again in the next group.
  std::fill(totals.amounts.begin(), totals.amounts.end(), 0);
  totals.salaries = 0;
  totals.count = 0;
  totals.employees.clear();
}

void AllocatedProvision::PrintHeader(Level level) {
  // After the last row there is nothing left to head.
  if (!more_) return;
  const auto text = [this](const char* column) { return Column(column).AsString(); };
  std::string caption;
  switch (level) {
    case kEstablishment: caption = "Filial: " + text("CodigoEstab") + " " + text("NomeEstab"); break;
    case kUnit: caption = "Organograma: " + text("ClassifOrgan") + " " + text("DescrOrgan"); break;
    case kAccountingPlace: caption = "Local Contábil: " + text("CodigoLocalCtb") + " " + text("DescrLocalCtb"); break;
    case kAllocationKey:
      caption = "Outra Empresa: " + text("CodigoOutEmp") + " " + text("NomeOutEmp") + " " +
                " / Centro de Custo: " + text("CodigoCentroCusto") + " " + text("DescrCentroCusto");
      break;
    case kCompany: return;
  }
  // This header, those of the levels inside it, and what prints first under them stay on one page.
  const int headers = level == kAllocationKey ? 1 : level == kEstablishment ? 3 : 2;
  KeepTogether({{kHeader, headers}, {RepParam("pTipo") == "1" ? kDetail : kAllocationKeyTotal, 1}});
  SetValues("pCabecalho", caption);
  RepPrintSectionWithRetry(kHeader);
}

// Reads the current row, so the dataset must already stand on the first row of the groups being
// opened. Headers go from the outermost level to the allocation key.
void AllocatedProvision::PrintHeaders() {
  SetValues("pNomeEmpresa", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), design_.thirteenth));
  if (mode_ == kByAllocationKey) {
    PrintHeader(kEstablishment);
    PrintHeader(kUnit);
  } else {
    PrintHeader(kAccountingPlace);
  }
  PrintHeader(kAllocationKey);
}
