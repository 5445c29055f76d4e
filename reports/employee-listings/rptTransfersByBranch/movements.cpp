/*
 * Works out who entered and who left each place in a period, from the dated workplace rows of the
 * employees. One query gives the moves inside the period; a second gives the history up to its
 * last day, in which the previous place of each mover is looked up. Each move may add an entry
 * under its own place and an exit under the previous one, all collected in a map by place. The
 * constructor does this work, and the public methods afterwards only read.
 */
#include "reports/employee-listings/rptTransfersByBranch/movements.h"

#include "host/host.h"

namespace {

constexpr int kBetweenEstablishments = 1;  // FuncLocal.TipoTransf

constexpr int kCodeWidth = 6;
constexpr int kEmployeeWidth = 60;
constexpr int kReasonWidth = 30;
constexpr int kPlaceWidth = 50;

// FuncLocal.TipoAdmCaged
enum class Admission { kFirstJob = 10, kReemployment = 20, kFixedTerm = 25, kReinstatement = 35, kTransfer = 70 };

// The slots take the conditions on establishment, company and date. The establishment selection only marks rows, since
// the other end of a move may lie outside it.
constexpr char kWorkplaceRows[] = R"(
  SELECT F.CODIGOEMPRESA, F.CodigoFuncContr, F.NOMEFUNC, FL.DATATRANSF, FL.TIPOADMCAGED, FL.CODIGOESTAB, E.NOMEESTAB,
    E.APELIDOESTAB, FL.CLASSIFORGAN, O.DESCRORGAN, CASE WHEN 1 = 1 %s THEN 1 ELSE 0 END AS SELECIONADA
  FROM FUNCIONARIO F
  JOIN FUNCLOCAL FL ON F.CODIGOEMPRESA = FL.CODIGOEMPRESA and F.CodigoFuncContr = FL.CodigoFuncContr
  JOIN ORGANOGRAMA O
    ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA and O.CODIGOESTAB = FL.CODIGOESTAB and O.CLASSIFORGAN = FL.CLASSIFORGAN
  JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA and E.CODIGOESTAB = FL.CODIGOESTAB
  WHERE FL.TIPOTRANSF <= :pTipoTransf %s AND %s
  ORDER BY F.CODIGOEMPRESA, F.CodigoFuncContr, FL.DATATRANSF)";

TDataSet WorkplaceRows(const MovementSelection& selection, std::string_view date_condition) {
  // The slots are filled in the order of the query: establishment, company, date. The first
  // follows "1 = 1" so that an empty filter, which marks every row as selected, still leaves a
  // valid CASE.
  return ExecutarSQL(Format(kWorkplaceRows, FilterInterval("FL.CODIGOESTAB", selection.establishments),
                            FilterInterval("F.CODIGOEMPRESA", selection.companies), date_condition),
                     TParams{{"pTipoTransf", selection.transfer_kind},
                             {"DataInicial", selection.first_day},
                             {"DataFinal", selection.last_day}});
}

// The direction shows up only in the text for a transfer. A code outside the enum gives an empty
// reason.
std::string ReasonOf(const TDataSet& move, const std::string& direction) {
  switch (static_cast<Admission>(move["TipoAdmCaged"].AsInteger())) {
    case Admission::kFirstJob: return "Primeiro emprego";
    case Admission::kReemployment: return "Reemprego";
    case Admission::kFixedTerm: return "Contrato por prazo determinado (Lei n. 9601/98)";
    case Admission::kReinstatement: return "Reintegração";
    case Admission::kTransfer: return "Transferência de " + direction;
  }
  return "";
}

Movement MovementOf(const TDataSet& move, const std::string& direction, const std::string& other_end) {
  const std::string code = PreencherEsquerda(move["CodigoFuncContr"].AsString(), kCodeWidth, '0');
  // Contract 42 gives "000042 " and then the name, cut at 60 in all. The reason is cut at 30,
  // which ends the fixed-term text right after "determinado", before the bracket.
  return {.employee = LeftStr(code + " " + move["NomeFunc"].AsString(), kEmployeeWidth),
          .date = DateOf(move["DataTransf"].AsDateTime()),
          .reason = LeftStr(ReasonOf(move, direction), kReasonWidth),
          .other_end = LeftStr(other_end, kPlaceWidth)};
}

}  // namespace

// Only the value 1 works by establishment; any other value splits the places by unit.
bool MovementSelection::ByUnit() const { return transfer_kind != kBetweenEstablishments; }

Movements::Movements(MovementSelection selection) : selection_(std::move(selection)) {
  TDataSet moves = WorkplaceRows(selection_, "FL.DATATRANSF BETWEEN :DataInicial AND :DataFinal");
  // The exits of one day follow the order of their destinations.
  moves.SetIndexFieldNames(selection_.ByUnit() ? "DATATRANSF;CODIGOESTAB;CLASSIFORGAN" : "DATATRANSF;CODIGOESTAB");
  // Has no lower bound, because the place that someone leaves may date from long before the
  // period.
  history_ = WorkplaceRows(selection_, "FL.DATATRANSF <= :DataFinal");
  history_.SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;DATATRANSF");

  for (auto& move : moves.Rows()) {
    AddEntry(move);
    AddExit(move);
  }
  // Lifts the range left by the last move. Otherwise UnitTitle would search the rows of a single
  // employee.
  history_.CancelRange();
}

// A hire has no earlier row, and shows its own place as the origin.
void Movements::AddEntry(const TDataSet& move) {
  // Each end of a move is tested by itself. With only establishment 2 selected, a move from 2 to 5
  // adds no entry here, but AddExit records an exit from 2 that names 5.
  if (!move["Selecionada"].AsBoolean()) return;
  // The range keeps Prior within the employee; without it, stepping back from a first row would
  // reach someone else's.
  history_.SetRange({move["CodigoEmpresa"], move["CodigoFuncContr"]});
  history_.FindKey({move["CodigoEmpresa"], move["CodigoFuncContr"], move["DataTransf"]});
  history_.Prior();
  by_place_[PlaceOf(move)].entries.push_back(MovementOf(move, "Entrada", ShortNameOf(history_)));
}

void Movements::AddExit(const TDataSet& move) {
  const TDateTime earliest = EncodeDate(1900, 12, 31);
  // The range stops the day before the move, so its last row is the place held until then. For
  // rows of 10 and 20 March, the move of the 20th looks up to the 19th and finds the 10th. A first
  // row finds nothing and makes no exit.
  const TDateTime eve = move["DataTransf"].AsDateTime() - 1;
  history_.SetRange({move["CodigoEmpresa"], move["CodigoFuncContr"], earliest},
                    {move["CodigoEmpresa"], move["CodigoFuncContr"], eve});
  history_.Last();
  if (history_.IsEmpty() || !history_["Selecionada"].AsBoolean()) return;
  by_place_[PlaceOf(history_)].exits.push_back(MovementOf(move, "Saída", ShortNameOf(move)));
}

Place Movements::PlaceOf(const TDataSet& row) const {
  // By establishment the unit stays blank, which gathers the moves of all its units under one key.
  return {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(),
          selection_.ByUnit() ? row["ClassifOrgan"].AsString() : ""};
}

std::string Movements::ShortNameOf(const TDataSet& row) const {
  return row["ApelidoEstab"].AsString() + (selection_.ByUnit() ? " - " + row["DescrOrgan"].AsString() : "");
}

const PlaceMovements& Movements::At(const Place& place) const {
  // Static because a reference to it is returned and must outlive the call.
  static const PlaceMovements kNone;
  const auto found = by_place_.find(place);
  return found == by_place_.end() ? kNone : found->second;
}

std::string Movements::UnitTitle(const Place& place) const {
  const VariantArray key{place.company, place.establishment, place.unit};
  return place.unit + " " + history_.Lookup("CodigoEmpresa;CodigoEstab;ClassifOrgan", key, "DescrOrgan").AsString();
}
