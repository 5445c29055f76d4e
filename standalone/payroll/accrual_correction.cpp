#include "host/payrollpacklib/accrual_correction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/numbers.h"

namespace {

// PeriodoAquis.SitPeriodo.
constexpr int kOpen = 1;
constexpr int kTaken = 2;
constexpr int kSettled = 3;
constexpr int kLost = 5;

// Art. 133: the leave beyond which a period loses its right.
constexpr int kMostDaysOfPaidLeave = 30;
constexpr int kMostDaysOfSocialSecurity = 180;

// Situacao.TipoSit of the leaves that can lose a period.
constexpr char kLosingLeavesSql[] =
    "select A.DataAfast, A.DataTermino from Afastamento A join Situacao S on S.CodigoSit = A.CodigoSit "
    "where A.CodigoEmpresa = :0 and A.CodigoFuncContr = :1 and S.TipoSit in (3, 4, 9) and A.DataAfast <= :2 "
    "and (A.DataTermino is null or A.DataTermino >= :3) order by A.DataAfast";

struct StoredPeriod {
  TDateTime start;
  TDateTime end;
  int situation = kOpen;
  double paid_days = 0;
  double sold_days = 0;
  bool has_receipt = false;
};

// Where a period that starts on `start` ends by its leaves.
struct RuledSpan {
  TDateTime end;
  bool moved = false;   // by its leaves, from a plain year
  bool lost = false;    // art. 133
  bool returns = true;  // the next period may follow: no losing leave runs on
};

class AccrualCorrection final : public TnPyxDPCorrecaoPerAquisSuspensao {
 public:
  AccrualCorrection() : TnPyxDPCorrecaoPerAquisSuspensao({"pCodigoEmpresa", "pCodigoFuncContr"}) {}

  void Executar() override {
    company_ = Params().Param("pCodigoEmpresa").GetAsInteger();
    contract_ = Params().Param("pCodigoFuncContr").GetAsInteger();
    today_ = Date();
    TDateTime next_start;  // the day after the period before; none before the first
    bool chained = true;   // the periods follow each other; a losing leave that runs on stops them
    const std::vector<StoredPeriod> periods = StoredPeriods();
    for (const StoredPeriod& period : periods) {
      if (!chained) break;
      next_start = Correct(period, next_start, chained);
    }
    const std::optional<TDateTime> contract_end = ContractEnd();
    if (!contract_end) return;
    const TDateTime last_start = contract_end->IsZero() ? today_ : std::min(today_, *contract_end);
    while (chained && !next_start.IsZero() && next_start <= last_start) {
      const RuledSpan span = Rule(next_start);
      const int situation = span.lost ? kLost : kOpen;
      ExecutarSQLDireto(
          "insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, SitPeriodo, DataLimPgto) "
          "values (:0, :1, :2, :3, :4, :5)",
          {company_, contract_, next_start, span.end, situation, Deadline(next_start, span.end, situation, 0, 0)});
      chained = span.returns;
      next_start = span.end + 1;
    }
  }

 private:
  std::vector<StoredPeriod> StoredPeriods() const {
    TDataSet rows = ExecutarSQL(
        "select P.DataInicial, P.DataFinal, coalesce(P.SitPeriodo, 1) as SitPeriodo, coalesce(P.DiasJaPagos, 0) as "
        "DiasJaPagos, coalesce(P.DiasAbono, 0) as DiasAbono, exists (select 1 from ReciboFerias R where "
        "R.CodigoEmpresa = P.CodigoEmpresa and R.CodigoFuncContr = P.CodigoFuncContr and R.DataInicial = "
        "P.DataInicial) as TemRecibo from PeriodoAquis P where P.CodigoEmpresa = :0 and P.CodigoFuncContr = :1 "
        "order by P.DataInicial",
        {company_, contract_});
    std::vector<StoredPeriod> periods;
    for (auto& row : rows.Rows()) {
      const TDateTime start = row["DataInicial"].AsDateTime();
      periods.push_back({.start = start,
                         .end = row["DataFinal"].IsNull() ? PlainYearEnd(start) : row["DataFinal"].AsDateTime(),
                         .situation = row["SitPeriodo"].AsInteger(),
                         .paid_days = row["DiasJaPagos"].AsFloat(),
                         .sold_days = row["DiasAbono"].AsFloat(),
                         .has_receipt = row["TemRecibo"].AsBoolean()});
    }
    return periods;
  }

  // The contract's last day (zero while it runs), or none for a contract that is not stored.
  std::optional<TDateTime> ContractEnd() const {
    TDataSet row = ExecutarSQL("select DataDem from FuncContrato where CodigoEmpresa = :0 and CodigoFuncContr = :1",
                               {company_, contract_});
    if (row.IsEmpty()) return std::nullopt;
    return row["DataDem"].IsNull() ? TDateTime() : row["DataDem"].AsDateTime();
  }

  static TDateTime PlainYearEnd(TDateTime start) { return IncDay(IncYear(DateOf(start)), -1); }

  // Puts one stored period where it belongs after `next_start`, and answers the day after its end.
  TDateTime Correct(const StoredPeriod& period, TDateTime next_start, bool& chained) {
    const bool closed = period.situation == kTaken || period.situation == kSettled;
    const bool keeps_start = closed || period.has_receipt || next_start.IsZero();
    const TDateTime start = keeps_start ? DateOf(period.start) : next_start;
    if (!keeps_start && start != DateOf(period.start) &&
        PegarTemRegistro("PeriodoAquis", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
                         {company_, contract_, start})) {
      // A later period already starts where this one should: this one has no room.
      ExecutarSQLDireto(
          "delete from PeriodoAquis where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
          {company_, contract_, period.start});
      return next_start;
    }
    const RuledSpan span = Rule(start);
    chained = span.returns;
    TDateTime end = DateOf(period.end);
    int situation = period.situation;
    if (!closed && (!period.has_receipt || span.moved)) end = span.end;
    if (!closed && !period.has_receipt && span.lost) situation = kLost;
    if (start != DateOf(period.start) || end != DateOf(period.end) || situation != period.situation) {
      ExecutarSQLDireto(
          "update PeriodoAquis set DataInicial = :0, DataFinal = :1, SitPeriodo = :2, DataLimPgto = :3 "
          "where CodigoEmpresa = :4 and CodigoFuncContr = :5 and DataInicial = :6",
          {start, end, situation, Deadline(start, end, situation, period.paid_days, period.sold_days), company_,
           contract_, period.start});
      if (start != DateOf(period.start)) MovePlans(period.start, start);
    }
    return end + 1;
  }

  // The vacation plans of a period whose start moved go with it.
  void MovePlans(TDateTime from, TDateTime to) const {
    for (const char* table : {"ProgFerias", "ProgFeriasDiasDescon"}) {
      ExecutarSQLDireto(std::string("update ") + table +
                            " set DataInicial = :0 where CodigoEmpresa = :1 and CodigoFuncContr = :2 and "
                            "DataInicial = :3",
                        {to, company_, contract_, from});
    }
  }

  // A year from `start`, pushed out by the unpaid leave within it, or cut at the end of a leave that lost it.
  RuledSpan Rule(TDateTime start) const {
    RuledSpan span;
    const TDateTime year_end = PlainYearEnd(start);
    span.end = year_end;
    // Each pass may bring more unpaid leave into the span; a leave that runs on counts up to today, so this ends.
    for (;;) {
      const int suspended = DiasAfastamento(company_, contract_, start, std::min(span.end, today_)).DiasLicNaoRem;
      const TDateTime end = IncDay(year_end, suspended);
      if (end <= span.end) break;
      span.end = end;
    }
    TDataSet leaves = ExecutarSQL(kLosingLeavesSql, {company_, contract_, span.end, start});
    for (auto& leave : leaves.Rows()) {
      const bool runs_on = leave["DataTermino"].IsNull();
      const TDateTime leave_end = runs_on ? span.end : DateOf(leave["DataTermino"].AsDateTime());
      // Only the days gone by lose the year: a leave's days still to come may never be taken.
      const TDateTime counted_to = std::min({leave_end, span.end, today_});
      const TnDiasAfastamento away = DiasAfastamento(company_, contract_, start, counted_to);
      if (away.DiasLicRem <= kMostDaysOfPaidLeave && away.DiasAfast <= kMostDaysOfSocialSecurity) continue;
      span.lost = true;
      if (runs_on) {
        span.returns = false;
      } else {
        span.end = leave_end;
      }
      break;
    }
    span.moved = span.end != year_end;
    return span;
  }

  TDateTime Deadline(TDateTime start, TDateTime end, int situation, double paid_days, double sold_days) const {
    TnPyxUtilFeriasDataLimite deadline;
    deadline.CodigoEmpresa = company_;
    deadline.CodigoFuncContr = contract_;
    deadline.DataInicial = start;
    deadline.DataFinal = end;
    deadline.DiasFerias = paid_days;
    deadline.DiasAbono = sold_days;
    deadline.Aberto = situation == kOpen;
    deadline.CalcularDatasPeriodoAquisitivo(0);
    return deadline.DataLimite();
  }

  int company_ = 0;
  int contract_ = 0;
  TDateTime today_;
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDPCorrecaoPerAquisSuspensao", AccrualCorrection)
