/*
 * Gives the listings their figures for one main row and the Key taken from it. Event lines are
 * stored by the full key, so AllocatedLines just narrows a sorted data set to them. Taxes and
 * provisions are stored without the lesson type, so their readers fetch the amount of the taker
 * and cost centre and pass it through LessonShares. The readers keep their data sets and run the
 * statements again with new params for each row. In AllocatedLines and LessonShares, Select must
 * come before the figures are read.
 */
#include "reports/cost-allocation/allocated-calculation/allocated_calculation.h"

#include <algorithm>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "reports/common/currency.h"

namespace allocation {
namespace {

// The first six fields are the ones that AllocatedLines::Select gives to SetRange, in the same
// order; CodigoEvento comes last so that it sorts the lines within the range.
constexpr char kLineOrder[] =
    "CodigoEmpresa;CodigoFuncContr;CodigoPerCalculo;CodigoOutEmp;CodigoCentroCusto;CodigoProfTipoAula;CodigoEvento";

constexpr int kCalculationTypesWithProvisions[] = {1, 3, 6};

// The reference kinds of Evento.ReferEvento that never print in days.
constexpr int kReferenceNeverInDays = 4;

// Null and 0 both become a null Variant, so the rest of the code tests a part with IsNull alone.
Variant PartOf(const TDataSet& row, const char* column) {
  const TField field = row[column];
  return field.IsNull() || field.AsInteger() == 0 ? Variant() : Variant(field.AsInteger());
}

std::string Text(const TField& field) { return field.IsNull() ? "" : field.AsString(); }

bool DirectorContract(const std::string& kind) { return kind == "04" || kind == "08"; }

// The outer join looks for establishment 1, and the null test keeps the companies where it found
// none. The placeholder follows a finished condition, so the filter put there must bring its own
// conjunction.
const char* const kHeadOfficesSql = R"(
  select E.CodigoEmpresa, E.NomeEmpresa from Empresa E
  left join Estab S on S.CodigoEmpresa = E.CodigoEmpresa and S.CodigoEstab = 1
  where S.CodigoEstab is null %s
  order by E.CodigoEmpresa)";

// Runs a statement the first time, and the same one again afterwards.
TDataSet& Rerun(std::optional<TDataSet>& result, const char* statement, const TParams& params) {
  // After the first run the statement argument is no longer read, so each optional must serve one
  // statement only. The returned reference is to the same data set each time, and the next call
  // replaces its rows.
  if (result) {
    RefreshSQL(*result, params);
  } else {
    result = ExecutarSQL(statement, params);
  }
  return *result;
}

}  // namespace

bool HasProvisions(int calculation_type) {
  return std::ranges::find(kCalculationTypesWithProvisions, calculation_type) !=
         std::end(kCalculationTypesWithProvisions);
}

bool IsEarning(int event_type) { return event_type == 1 || event_type == 2 || event_type == 5; }

Key Key::Of(const TDataSet& row) {
  return {PartOf(row, "CodigoOutEmp"), PartOf(row, "CodigoCentroCusto"), PartOf(row, "CodigoProfTipoAula")};
}

// The taker and cost centre parts each end in a blank, which separates them from what follows and
// stays at the end when no lesson type comes after. The fallback text appears only when all three
// parts are null.
std::string Key::Caption(const TDataSet& row) {
  const Key key = Of(row);
  std::string caption;
  if (!key.taker.IsNull()) {
    caption += FormatFloat("0000", key.taker.AsInteger()) + "-" + Text(row["NomeOutEmp"]) +
               " CNPJ/CEI: " + Text(row["InscrFederalOutEmp"]) + " ";
  }
  if (!key.centre.IsNull()) {
    caption += FormatFloat("0000000000", key.centre.AsInteger()) + "-" + Text(row["DescrCentroCusto"]) + " ";
  }
  if (!key.lesson.IsNull()) {
    caption += FormatFloat("000", key.lesson.AsInteger()) + "-" + Text(row["DescrProfTipoAula"]);
  }
  return caption.empty() ? "Sem Rateio" : caption;
}

// lines_ is taken from module_, which therefore has to be declared before it. The index is set
// once here, and the ranges in Select depend on it.
AllocatedLines::AllocatedLines(const TkevPrismParam& report)
    : module_(report, Allocation::kSplitByKey), lines_(module_.Lines()) {
  lines_.SetIndexFieldNames(kLineOrder);
}

// The range stays in force until the next Select, and Lines, Amount, Base and Reference all read
// through it.
bool AllocatedLines::Select(const TDataSet& row, const Key& key) {
  lines_.SetRange({row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                   row["CodigoPerCalculo"].AsInteger(), key.taker, key.centre, key.lesson});
  return !lines_.IsEmpty();
}

// The counts are fetched on the first request and kept for later rows. A contract with 12 earnings
// and 7 deductions answers 12, the rows that two columns side by side need.
int AllocatedLines::MostLinesOfOneColumn(const TDataSet& row) {
  if (!counts_) counts_ = module_.LineCounts();
  if (!counts_->FindKey(
          {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(), row["CodigoFuncContr"].AsInteger()})) {
    return 0;
  }
  return std::max((*counts_)["NumeroProventos"].AsInteger(), (*counts_)["NumeroDescontos"].AsInteger());
}

double AllocatedLines::Amount(bool allocated) const {
  return lines_[allocated ? "ValorEventoRateio" : "ValorEvento"].AsFloat();
}
double AllocatedLines::Base(bool allocated) const {
  return lines_[allocated ? "BaseEventoRateio" : "BaseEvento"].AsFloat();
}
double AllocatedLines::Reference(bool allocated) const {
  return lines_[allocated ? "ReferEventoRateio" : "ReferEvento"].AsFloat();
}

namespace {

// Each key of one contract, service taker and cost centre, with its earnings, in the order of its lesson type.
constexpr char kLessonKeys[] =
    "select coalesce(CodigoProfTipoAula, 0) as Lesson, sum(iif(CodigoEvento = :0, ValorEvento, 0)) as Earnings"
    " from CalculoRateio where CodigoEmpresa = :1 and CodigoPerCalculo = :2 and CodigoFuncContr = :3"
    " and coalesce(CodigoOutEmp, 0) = :4 and coalesce(CodigoCentroCusto, 0) = :5"
    " group by coalesce(CodigoProfTipoAula, 0) order by 1";

}  // namespace

void LessonShares::Select(const TDataSet& row, const Key& key) {
  // The values follow the placeholders :0 to :5. The query turns missing takers and cost centres
  // into 0, so a null part of the key has to arrive as 0 to match.
  CarregarSQL(keys_, kLessonKeys,
              {kTotalEarningsEvent, row["CodigoEmpresa"].AsInteger(), row["CodigoPerCalculo"].AsInteger(),
               row["CodigoFuncContr"].AsInteger(), key.taker.AsInteger(), key.centre.AsInteger()});
  // With one key or none there is nothing to divide, and Of returns the amount as it came, without
  // rounding.
  whole_ = keys_.RecordCount() <= 1;
  before_ = own_ = total_ = 0;
  first_ = true;
  if (whole_) return;
  // Copied out first, because the loop variable below is also called key and hides the parameter.
  const int lesson = key.lesson.AsInteger();
  bool found = false;
  for (auto& key : keys_.Rows()) {
    const double earnings = key["Earnings"].AsFloat();
    total_ += earnings;
    // Once the key's own lesson type is found only the total still grows, so before_ holds just
    // the earnings of the lesson types that sort ahead of it.
    if (found) continue;
    if (key["Lesson"].AsInteger() == lesson) {
      own_ = earnings;
      found = true;
    } else {
      before_ += earnings;
      first_ = false;
    }
  }
}

// For 100.00 over three lesson types with equal earnings the rounded running totals are 33.33,
// 66.67 and 100.00, so the shares are 33.33, 33.34 and 33.33. Rounding each share by itself would
// give 99.99.
double LessonShares::Of(double amount) const {
  if (whole_) return amount;
  // Also keeps the division below from a zero total.
  if (total_ == 0) return first_ ? amount : 0;
  return RoundValor(amount * (before_ + own_) / total_) - RoundValor(amount * before_ / total_);
}

// No row for the date means that the contract is at work, which is what a default Situation says.
// When there are several rows the first one counts.
Situation Leaves::At(int company, int contract, TDateTime date) {
  Rerun(rows_, "Afastamento19", {{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pData", date}});
  if (rows_->IsEmpty()) return {};
  return {(*rows_)["CodigoSit"].AsInteger(), (*rows_)["DescrSit"].AsString()};
}

// A taker alone reads statement 26, a taker with a cost centre 28, a cost centre alone 27, and
// neither 38.
const char* TaxStatement(const Key& key) {
  if (!key.taker.IsNull()) return key.centre.IsNull() ? "ImpostoCalculo26" : "ImpostoCalculo28";
  return key.centre.IsNull() ? "ImpostoCalculo38" : "ImpostoCalculo27";
}

TaxSums Taxes::Of(const TDataSet& row, const Key& key) {
  const char* statement = TaxStatement(key);
  // The four statements get the same five params; a part that the key lacks is passed through
  // AsInteger all the same.
  const TParams params{{"pCodigoPerCalculo", row["CodigoPerCalculo"].AsInteger()},
                       {"pCodigoEmpresa", row["CodigoEmpresa"].AsInteger()},
                       {"pCodigoFuncContr", row["CodigoFuncContr"].AsInteger()},
                       {"pCodigoOutEmp", key.taker.AsInteger()},
                       {"pCodigoCentroCusto", key.centre.AsInteger()}};
  // try_emplace adds an empty data set the first time a statement is needed, and added then tells
  // whether to execute it or just refresh it with this row's params.
  const auto [found, added] = results_.try_emplace(statement);
  if (added) {
    found->second = ExecutarSQL(statement, params);
  } else {
    RefreshSQL(found->second, params);
  }
  TDataSet& taxes = found->second;
  TaxSums sums;
  for (auto& tax : taxes.Rows()) {
    sums.insured += tax["sumValorSegurado"].AsFloat();
    sums.employer += tax["sumicINSSParteEmp"].AsFloat();
    sums.financial += tax["sumicINSSEntFinanc"].AsFloat();
    sums.accident += tax["sumicINSSParteSat"].AsFloat();
    sums.director += tax["sumicINSSDirAuton"].AsFloat();
    sums.retirement += tax["sumicAcresSAT"].AsFloat();
    sums.entities += tax["sumINSSParteTerc"].AsFloat();
    sums.recovered += tax["sumValorDeducao"].AsFloat();
    sums.exemption += tax["sumIsencaoFilantropica"].AsFloat();
    sums.fap += tax["sumicINSSAcresFAP"].AsFloat();
    (DirectorContract(tax["tcTipoContr"].AsString()) ? sums.directors_base : sums.employees_base) +=
        tax["sumBaseINSS_INSS13"].AsFloat();
  }
  // The shares are taken from the finished sums, not from each tax row, so rounding happens once
  // for each figure.
  shares_.Select(row, key);
  // Must name every field of TaxSums: one left out would give each lesson type the whole amount.
  // With earnings of 2,000.00 and 1,000.00, a sum of 900.00 becomes 600.00 and 300.00.
  for (double* sum :
       {&sums.insured, &sums.employer, &sums.financial, &sums.accident, &sums.director, &sums.retirement,
        &sums.entities, &sums.recovered, &sums.exemption, &sums.fap, &sums.employees_base, &sums.directors_base}) {
    *sum = shares_.Of(*sum);
  }
  return sums;
}

Provisions ProvisionReader::Of(const TDataSet& row, const Key& key) {
  // One selection serves both provisions, since they belong to the same row and key.
  shares_.Select(row, key);
  // Provisions are looked up by the month in Compet, not by the calculation period, which only the
  // lesson shares use.
  const TParams params{{"pCodigoempresa", row["CodigoEmpresa"].AsInteger()},
                       {"pCodigofuncContr", row["CodigoFuncContr"].AsInteger()},
                       {"pCompet", row["Compet"].AsDateTime()},
                       {"pCodigoCentroCusto", key.centre.AsInteger()},
                       {"pCodigoOutEmp", key.taker.AsInteger()}};
  Provisions provisions;
  TDataSet& thirteenth = Rerun(thirteenth_, "Provisao13Rat02", params);
  // Without a row the optional stays empty, so a caller can tell no provision from one of zero.
  if (!thirteenth.IsEmpty()) {
    provisions.thirteenth = Provision{
        shares_.Of(thirteenth["Sum_Provisao_Mes_13"].AsFloat()), shares_.Of(thirteenth["Sum_INSS_13"].AsFloat()),
        shares_.Of(thirteenth["Sum_FGTS_13"].AsFloat()), shares_.Of(thirteenth["Sum_PIS_13"].AsFloat())};
  }
  TDataSet& vacation = Rerun(vacation_, "ProvisaoFerRat01", params);
  if (!vacation.IsEmpty()) {
    provisions.vacation =
        Provision{shares_.Of(vacation["Sum_Provisao_Mes"].AsFloat()), shares_.Of(vacation["Sum_INSS"].AsFloat()),
                  shares_.Of(vacation["Sum_FGTS"].AsFloat()), shares_.Of(vacation["Sum_PIS"].AsFloat())};
  }
  return provisions;
}

double RateOf(const TkevPrismParam& params, const TDataSet& row) {
  return PayrollCurrencyRate(StrToIntDef(params.GetValues("pMoeda"), 0), StrToIntDef(params.GetValues("pDiaConver"), 0),
                             row);
}

// InDays reads both columns by name from the main row, so without either the display falls back,
// even when days were asked for outright.
ReferenceText::ReferenceText(DaysDisplay display, const TDataSet& rows, TDateTime period_end)
    : display_(rows.FindField("FolhaHoraDia") && rows.FindField("TipoSalario") ? display : DaysDisplay::kAsCalculated),
      days_(period_end) {}

// The order of the tests matters: the excluded kind wins even over kInDays. By setting, a line
// prints in days only if its structure is no absence and the contract's payroll is kept in days.
bool ReferenceText::InDays(const Line& line, const TDataSet& row) const {
  if (line.kind == kReferenceNeverInDays) return false;
  if (display_ == DaysDisplay::kInDays) return true;
  if (display_ != DaysDisplay::kInDaysBySetting) return false;
  return !EstruturaDeFalta(line.structure) &&
         PegarFolhaHoraDia(row["FolhaHoraDia"].AsInteger(), row["TipoSalario"].AsInteger()) == kFolhaEmDias;
}

std::string ReferenceText::Of(const TDataSet& lines, const TDataSet& row, double reference) {
  // Line holds only a view of this text, so the string has to live until the call returns.
  const std::string structure = lines["CodigoEstrut"].AsString();
  return Of({.company = lines["CodigoEmpresa"].AsInteger(),
             .contract = lines["CodigoFuncContr"].AsInteger(),
             .event = lines["CodigoEvento"].AsInteger(),
             .kind = lines["ReferEventoEv"].AsInteger(),
             .structure = structure},
            row, reference);
}

std::string ReferenceText::Of(const Line& line, const TDataSet& row, double reference) {
  // As calculated, the event's mask is enough; in days, the contract and the end of the row's
  // month are needed as well.
  if (!InDays(line, row)) return masks_.GetReferEventEx(line.company, line.event, reference);
  return days_.GetReferEventMask(line.company, line.contract, line.event, EndOfTheMonth(row["Compet"].AsDateTime()),
                                 reference);
}

bool HeadOfficesPresent(const TkevPrismParam& params) {
  // Clears earlier messages, so that the list afterwards holds only the companies found here.
  MsgLimparListaMensagem();
  const std::string companies = EmpresasGrupoCalculo(StrToIntDef(Trim(params.GetValues("pCodigoGrupoProc")), 0), "");
  // The selected companies come from the processing group; a blank or unreadable group code is
  // passed on as 0.
  TDataSet missing = ExecutarSQL(Format(kHeadOfficesSql, FilterInterval("E.CodigoEmpresa", companies)));
  for (auto& company : missing.Rows()) {
    MsgMensagem(TMsgKind::kError, "Não foi possível encontrar o estabelecimento Matriz da empresa : " +
                                      company["NomeEmpresa"].AsString() + ".");
  }
  return missing.IsEmpty();
}

// Reads establishment 1, the one whose presence HeadOfficesPresent checks.
std::string HeadOfficeRegistration(int company) {
  return PegarValorCampo("ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = :0 and CODIGOESTAB = 1", {company}).AsString();
}

}  // namespace allocation
