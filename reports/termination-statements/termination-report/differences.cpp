// The statement's collective-agreement differences: what an agreement of the employee's union added, month by month
// and event by event, and in total; in the HomologNet order also as lines of rubrics 95 and 115. Read once for the
// whole selection, and cut per termination by a filter.
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr int kDifferenceTitle = 22;
constexpr int kDifferenceHeading = 31;
constexpr int kDifferenceLine = 32;
constexpr int kDifferenceSeparator = 21;
constexpr int kGroupCaption = 9;
constexpr int kGroupSubtotal = 18;
constexpr int kIdentification = 35;
constexpr char kGroupCaptionLabel[] = "EtqClassifica";

constexpr int kFirstComputedEvent = 5000;
constexpr int kWideConnection = 3;
constexpr int kOtherEarningsRubric = 95;
constexpr int kOtherDeductionsRubric = 115;
constexpr int kHomolognetBase = 30000;

// Event types that print in the earnings column; 3 and 6 go in the deductions column.
bool IsEarning(int type) { return type == 1 || type == 2 || type == 5; }

// Whether a totalled difference is a line of HomologNet rubric 95 (other earnings) or 115 (other deductions).
bool EntraNaRubrica(int rubric, const TDataSet& row) {
  if (row["CODIGOEVENTO"].AsInteger() >= kFirstComputedEvent || row["VALOREVENTO"].AsFloat() <= 0) return false;
  const int type = row["TIPOEVENTO"].AsInteger();
  return rubric == kOtherEarningsRubric ? type == 1 || type == 2 : type == 3;
}

// One half of the query: the sums by month, or (`totals`) over all of them.
std::string DifferencesHalf(bool totals, std::string_view precision, std::string_view first_filter,
                            std::string_view second_filter) {
  std::string sql =
      "SELECT DISSIDIO.CODIGOEMPRESA, EST.CODIGOESTAB, CAST(1 AS INTEGER) CODIGOOUTEMP, CAST(1 AS INTEGER) "
      "CLASSIFORGAN, "
      "DISSIDIO.CODIGOFUNCCONTR, ";
  sql += totals ? "CAST(null AS Date) AS COMPET, " : "PCDIFERENCAS.COMPET, ";
  sql +=
      "EV.CODIGOEVENTO, EV.CODIGOESTRUT, EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, CAST(0 AS INTEGER) as "
      "REFEREVENTO, CAST(SUM(DISSIDIO.BASEEVENTO) AS NUMERIC";
  sql += precision;
  sql += ") BASEEVENTO, CAST(SUM(DISSIDIO.VALOREVENTO) AS NUMERIC(16,2)) VALOREVENTO, ";
  sql += totals ? "CAST(1 AS INTEGER) AS EVENTOTOTALIZADO, " : "CAST(0 AS INTEGER) AS EVENTOTOTALIZADO, ";
  sql +=
      "CAST(1 AS INTEGER) AS TIPOAPURACAOANTERIOR, RE.COMPLEMENTAR, EV.VALORCALCULO, EV.REFEREVENTO AS EVENTOREFER, "
      "EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO "
      "FROM RESCISAO RE "
      "JOIN SINDDISSIDIOCALCULOPARCDET DISSIDIO ON DISSIDIO.CODIGOEMPRESA = RE.CODIGOEMPRESA "
      "AND DISSIDIO.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND DISSIDIO.CODIGOSINDDISSIDIOEMP = RE.CODIGOSINDDISSIDIOEMP "
      "JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = DISSIDIO.CODIGOSINDDISSIDIOEMP "
      "JOIN PERIODOCALCULO PCDIFERENCAS ON DISSIDIO.CODIGOEMPRESA = PCDIFERENCAS.CODIGOEMPRESA "
      "AND DISSIDIO.CODIGOPERCALCULO = PCDIFERENCAS.CODIGOPERCALCULO AND PCDIFERENCAS.CODIGOTIPOCALC = 5 "
      "JOIN PERIODOCALCULO PCAGRUPADOR ON PCDIFERENCAS.CODIGOEMPRESA = PCAGRUPADOR.CODIGOEMPRESA "
      "AND PCDIFERENCAS.CODIGOPERCALCULOAGRUPADOR = PCAGRUPADOR.CODIGOPERCALCULO AND PCAGRUPADOR.CODIGOTIPOCALC = 9 "
      // A company without an establishment 1 keeps its differences.
      "LEFT JOIN ESTAB EST ON EST.CODIGOEMPRESA = RE.CODIGOEMPRESA AND EST.CODIGOESTAB = 1 "
      "JOIN EVENTO EV ON DISSIDIO.CODIGOEVENTO = EV.CODIGOEVENTO AND EV.CODIGOEVENTO < :EV_INICIAL "
      "AND EV.TIPOEVENTO IN (1, 2, 3, 5, 6) "
      "WHERE DISSIDIO.VALOREVENTO > 0 ";
  sql += first_filter;
  sql += " ";
  sql += second_filter;
  sql += " GROUP BY DISSIDIO.CODIGOEMPRESA, EST.CODIGOESTAB, DISSIDIO.CODIGOFUNCCONTR, ";
  if (!totals) sql += "PCDIFERENCAS.COMPET, ";
  sql +=
      "EV.CODIGOEVENTO, EV.CODIGOESTRUT, EV.CODIGOPROCED, EV.DESCREVENTO, EV.TIPOEVENTO, RE.COMPLEMENTAR, "
      "EV.VALORCALCULO, EV.REFEREVENTO, EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO ";
  return sql;
}

std::string SQLDiferencas(int connection_kind, std::string_view by_month_filter, std::string_view complementary_filter,
                          std::string_view totals_filter) {
  const std::string_view precision = connection_kind == kWideConnection ? "(27,9)" : "(18,9)";
  return DifferencesHalf(false, precision, by_month_filter, complementary_filter) + " UNION " +
         DifferencesHalf(true, precision, complementary_filter, totals_filter) + " ORDER BY 1, 5, 6, 7 ";
}

}  // namespace

void TerminationBlocks::AbrirDiferencasConvencao() {
  const std::string selection = FilterInterval("RE.CodigoEmpresa", Empresas()) +
                                FilterInterval("DISSIDIO.CODIGOPERCALCULO", Trim(r_.RepParam("pCodigoPerCalculo"))) +
                                FilterInterval("DISSIDIO.CodigoFuncContr", Trim(r_.RepParam("pCodigoFuncContr")));
  const std::string complementary = FilterInterval("RE.Complementar", Trim(r_.RepParam("pComplementarCheck")));
  r_.cur_resc_evento_dissidio_ = ExecutarSQL(SQLDiferencas(PegarTipoCon(), selection, complementary, selection),
                                             TParams{{"EV_INICIAL", kFirstComputedEvent}});
}

bool TerminationBlocks::RestringirDiferencas(bool totalled) {
  TDataSet& rows = r_.cur_resc_evento_dissidio_;
  if (!rows.Active()) return false;
  rows.SetFiltered(false);
  rows.SetFilter(Format(" CODIGOEMPRESA = %d and CODIGOFUNCCONTR = %d and COMPLEMENTAR = %d AND EVENTOTOTALIZADO = %d",
                        r_.codigo_empresa_, r_.codigo_func_contr_, r_.complementar_, totalled ? 1 : 0));
  rows.SetFiltered(true);
  return !rows.IsEmpty();
}

std::string TerminationBlocks::TextoTipoInstrumento() const {
  switch (r_.cur_resc_evento_dissidio_["TIPOINSTRUMENTO"].AsInteger()) {
    case 1: return "Acordo Coletivo";
    case 2: return "Legislação federal, estadual, municipal ou distrital";
    case 3: return "Convenção Coletiva";
    case 4: return "Dissídio";
    case 5: return "Conversão de Licença Saúde em Acidente de Trabalho";
    default: return "";
  }
}

// A difference of an event of its own, not one of the agreement's totals.
bool TerminationBlocks::EventoDiferencaListavel() const {
  const std::string structure = r_.cur_resc_evento_dissidio_["CODIGOESTRUT"].AsString();
  return !structure.starts_with("01.01.16") && !structure.starts_with("98.03") && !structure.starts_with("97.02");
}

void TerminationBlocks::ImprimirLinhaDiferenca(bool with_month) {
  const TDataSet& rows = r_.cur_resc_evento_dissidio_;
  r_.SetValues("C0", with_month ? FormatDateTime("mm/yyyy", rows["COMPET"].AsDateTime()) : std::string());
  r_.SetValues("C1", rows["CODIGOEVENTO"].AsString() + " - " + rows["DESCREVENTO"].AsString());
  // The differences print as stored, in reais, each in the column of its type.
  const std::string value = FormatFloat("#,##0.00", rows["VALOREVENTO"].AsFloat());
  const bool earning = IsEarning(rows["TIPOEVENTO"].AsInteger());
  r_.SetValues("C2", earning ? value : "-");
  r_.SetValues("C3", earning ? "-" : value);
  r_.ImprimirSecaoComLinha(kDifferenceLine);
}

void TerminationBlocks::ImprimirDiferencasConvencao() {
  if (!RestringirDiferencas(false)) return;
  TDataSet& rows = r_.cur_resc_evento_dissidio_;
  // Sections 31 and 32 show the differences while this is set.
  struct Shown {
    TerminationReport& report;
    explicit Shown(TerminationReport& shown) : report(shown) { report.SetValues("pDiferencas", "1"); }
    ~Shown() { report.SetValues("pDiferencas", ""); }
  } shown{r_};
  r_.SetCSLIsPageEnd(true);
  r_.SetValues("C0", "Detalhamento -  Diferença " + TextoTipoInstrumento());
  r_.ImprimirSecaoComLinha(kDifferenceTitle);
  ImprimirIdentificacaoDiferencas();
  r_.ImprimirSecaoComLinha(kDifferenceHeading);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (EventoDiferencaListavel()) ImprimirLinhaDiferenca(true);
  }
  if (!RestringirDiferencas(true)) return;
  r_.ImprimirSecaoComLinha(kDifferenceSeparator);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (!EventoDiferencaListavel()) ImprimirLinhaDiferenca(false);
  }
}

// The detail starts a page of its own: it names whose termination it details.
void TerminationBlocks::ImprimirIdentificacaoDiferencas() {
  r_.SetValues("C0", "Empregado: " + r_.Col("CodigoFuncContr").AsString() + " - " + r_.Col("NomeFunc").AsString() +
                         "   Rescisão: " + FormatDateTime("dd/mm/yyyy", r_.Col("DataResc").AsDateTime()) +
                         "   Complementar: " + r_.Col("Complementar").AsString());
  r_.ImprimirSecaoComLinha(kIdentification);
}

// In the walk by classification the differences are in the stored totals but in no group: the sums that the HomologNet
// order lists under rubrics 95 and 115 print as a group of their own, so that the groups add up to the totals.
void TerminationBlocks::ImprimirGrupoDiferencas() {
  if (!RestringirDiferencas(true)) return;
  TDataSet& rows = r_.cur_resc_evento_dissidio_;
  double earnings = 0;
  double deductions = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const double value = r_.Conv(rows["VALOREVENTO"].AsFloat());
    if (EntraNaRubrica(kOtherEarningsRubric, rows)) earnings += value;
    if (EntraNaRubrica(kOtherDeductionsRubric, rows)) deductions += value;
  }
  if (earnings + deductions <= 0) return;
  rows.First();
  std::string title = "Diferenças";
  if (const std::string instrument = TextoTipoInstrumento(); !instrument.empty()) title += " - " + instrument;
  // The detail by month follows the termination where there is one.
  if (RestringirDiferencas(false)) title += " (detalhadas adiante)";
  const std::string caption = r_.RepObjCaption(kGroupCaptionLabel);
  r_.RepObjCaption(kGroupCaptionLabel, title);
  r_.ImprimirSecaoComLinha(kGroupCaption);
  r_.RepObjCaption(kGroupCaptionLabel, caption);
  r_.SetValues("C2", earnings > 0 ? FormatFloat("#,##0.00", earnings) : "");
  r_.SetValues("C3", deductions > 0 ? FormatFloat("#,##0.00", deductions) : "");
  r_.ImprimirSecaoComLinha(kGroupSubtotal);
}

void TerminationBlocks::MontarRubricaDiferenca(int code) {
  if (!RestringirDiferencas(true)) return;
  const int number = code - kHomolognetBase;
  if (number != kOtherEarningsRubric && number != kOtherDeductionsRubric) return;
  TDataSet& rows = r_.cur_resc_evento_dissidio_;
  TRubricaItem rubrica(number);
  double memoria = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (!EntraNaRubrica(number, rows)) continue;
    const double value = rows["VALOREVENTO"].AsFloat();
    const int type = rows["TIPOEVENTO"].AsInteger();
    // Like every rubric amount, in the report's currency.
    const double amount = r_.Conv(value);
    const int line =
        rubrica.Armazenar(r_.TextoReferenciaRubrica(number, nullptr), r_.ReferenciaRubrica(number, rows, memoria),
                          amount, TTipoRubrica::kDiferencaConvencao);
    TEventoUtilizado event;
    event.codigo_evento = rows["CODIGOEVENTO"].AsInteger();
    event.codigo_proced = rows["CODIGOPROCED"].AsInteger();
    event.tipo_quebra_caixa = r_.Col("TipoQuebraCaixa").AsInteger();
    event.codigo_estrut = rows["CODIGOESTRUT"].AsString();
    event.refer_evento_tipo = rows["EVENTOREFER"].AsInteger();
    event.base = r_.Conv(rows["BASEEVENTO"].AsFloat());
    event.referencia = rows["REFEREVENTO"].AsFloat();
    event.tipo_evento = type;
    event.descr_evento = rows["DESCREVENTO"].AsString();
    event.diferenca = true;
    event.valor = amount;
    rubrica.Item(line).AddEventoUtilizado(std::move(event));
  }
  if (rubrica.Count() > 0) r_.ImprimirRubricaHomolognet(rubrica);
}

}  // namespace termination
