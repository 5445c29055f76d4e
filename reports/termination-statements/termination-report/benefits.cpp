// The lines under a termination's alimony or health-plan event: one for each beneficiary of the alimony, and for the
// health plan one for each operator, holder or dependants, or beneficiary, by "pPlanoSaude". The statement prints
// them as event lines; the summaries fill the same fields and print nothing.
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";

// pPlanoSaude
constexpr int kByOperator = 2;
constexpr int kByHolderOrDependants = 3;
constexpr int kByBeneficiary = 4;

// The expense of CalculoFuncPlanoSaude that a health-plan structure deducts; 0 for none.
int TipoDespesa(std::string_view structure) {
  // Two structures can stand for one expense: "97.09.01" and "97.09.04" both give 1. The keys are
  // views of literals, so they stay valid for as long as the map does.
  static const std::map<std::string_view, int> kExpenses = {
      {"97.09.01", 1}, {"97.09.04", 1}, {"97.09.02", 2}, {"97.09.05", 2},
      {"97.09.03", 3}, {"97.09.06", 3}, {"97.09.13", 4}, {"97.09.14", 5},
  };
  const auto found = kExpenses.find(structure);
  return found == kExpenses.end() ? 0 : found->second;
}

// Decides the column of the amount: C2 for these types, C3 for the others.
bool IsEarning(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }

}  // namespace

// The fields keep their text from one line to the next, so both kinds of line empty them before
// they write their own.
void TerminationBlocks::LimparColunas() {
  for (const char* field : {"C0", "C1", "C2", "C3", "C4", "C5"}) r_.SetValues(field, "");
}

void TerminationBlocks::AbrirPensaoJudicial() {
  // Filters by the companies and contracts of the whole report and not by the current termination,
  // so one cursor serves them all; ImprimirPensaoJudicial narrows it by a range.
  const std::string filter = FilterInterval("C.CodigoEmpresa", Empresas()) +
                             FilterInterval("C.CodigoFuncContr", Trim(r_.RepParam("pCodigoFuncContr")));
  const TDateTime date = DateOf(r_.Col("DataResc").AsDateTime());
  const VariantArray values{date, date, 0, date, date};
  // The query's text is built once, on the first call. Later calls just renew the dates, so the
  // filter must not depend on the current row.
  if (!FcurPensaoJudicial.Active()) {
    FcurPensaoJudicial = ExecutarSQL(Format(PegarSQL("PensaoJud06"), filter), values);
  } else {
    RefreshSQL(FcurPensaoJudicial, values);
  }
}

void TerminationBlocks::AbrirPlanoSaude() {
  const std::string filter = FilterInterval("C.CodigoEmpresa", Empresas()) +
                             FilterInterval("C.CodigoFuncContr", Trim(r_.RepParam("pCodigoFuncContr"))) +
                             " and C.DataInicialFerias is null";
  const TDateTime date = DateOf(r_.Col("DataResc").AsDateTime());
  // Covers the whole month of the termination: 17 May gives 1 May to 31 May.
  const VariantArray values{DateOf(StartOfTheMonth(date)), DateOf(EndOfTheMonth(date))};
  if (!FcurPlanoSaude.Active()) {
    FcurPlanoSaude = ExecutarSQL(Format(PegarSQL("PlanoSaude"), filter), values);
  } else {
    RefreshSQL(FcurPlanoSaude, values);
  }
}

void TerminationBlocks::ImprimirPensaoJudicial() {
  const std::string structure = r_.Col("CodigoEstrut").AsString();
  if (!r_.EhPensaoDestacada(structure)) return;
  AbrirPensaoJudicial();
  const TRangeGuard cancelled(FcurPensaoJudicial);
  // Narrows the rows to this termination and this alimony structure, so that a second alimony
  // event does not list the first one's beneficiaries.
  FcurPensaoJudicial.SetRange(
      {r_.Col("CodigoEmpresa").Value(), r_.Col("CodigoFuncContr").Value(), r_.complementar_, structure});
  for (auto& beneficiary : FcurPensaoJudicial.Rows()) {
    LimparColunas();
    r_.SetValues("C5", std::to_string(beneficiary.RecNo()) + " - " + beneficiary["NomeBenef"].AsString());
    r_.SetValues("C1", beneficiary["TIPOPGTO"].AsInteger() == 1
                           ? FormatFloat("#,##0.00%", beneficiary["PERCVALOR"].AsFloat())
                           : std::string("Vlr fixo"));
    // The beneficiaries' shares print as stored, in reais.
    r_.SetValues(IsEarning(r_.tip_event_) ? "C2" : "C3", FormatFloat(kAmount, beneficiary["Valor"].AsFloat()));
    if (r_.Statement()) r_.RepPrintSection(kEventLine);
  }
}

void TerminationBlocks::PreencherLinhaPlanoSaude(const std::string& text, std::string_view prefix, double total) {
  LimparColunas();
  r_.SetValues("C5", std::string(prefix) + text);
  // The days are the event's own reference, so they repeat on each of its lines; just the name and
  // the amount change.
  r_.SetValues("C1", r_.ReferenciaTexto(r_.refer_evento_, r_.ref_evento_1_) + " Dias");
  r_.SetValues(IsEarning(r_.tip_event_) ? "C2" : "C3", FormatFloat(kAmount, total));
  if (r_.Statement()) r_.RepPrintSection(kEventLine);
}

void TerminationBlocks::ImprimirPlanoSaude() {
  const std::string structure = r_.Col("CodigoEstrut").AsString();
  if (!r_.EhPlanoSaudeDestacado(structure) || r_.tip_event_ < 1 || r_.tip_event_ > 6) return;
  const int expense = TipoDespesa(structure);
  // A health-plan structure that no expense stands for lists no beneficiaries: its event line is an ordinary one.
  if (expense == 0) return;
  AbrirPlanoSaude();
  TDataSet& rows = FcurPlanoSaude;
  // The first four fields are those of the range below and must stay in front, in that order. The
  // field of the inner break is added at the end, so that the rows of one group follow each other.
  std::string index =
      "CODIGOEMPRESA;CodigoFuncContr;Complementar;TipoDespesa;DataInicialFerias;DataFinalFerias;CODIGOOUTEMP";
  TnQuebra breaks;
  // These read the current row when they are called, not when they are made.
  const auto operator_name = [&rows] { return rows["NomeOutEmp"].AsString(); };
  const auto holder_or_dependants = [&rows] {
    return (rows["TipoBeneficiario"].AsInteger() == 1 ? "Titular / " : "Dependentes / ") +
           rows["NomeOutEmp"].AsString();
  };
  const auto beneficiary = [&rows] { return rows["SEQ"].AsString() + " " + rows["NomeBenef"].AsString(); };
  breaks.AddTotalizador(rows["Valor"]);
  const int mode = r_.controle_plano_saude_;
  // Take one operator with 100 for the holder and 50 and 30 for two dependants. By operator there
  // is one line of 180; by holder or dependants, lines of 100 and 80; by beneficiary, the
  // operator's name and lines of 100, 50 and 30. Any other mode adds no break and writes no line.
  if (mode == kByOperator || mode == kByHolderOrDependants || mode == kByBeneficiary) {
    breaks.AddQuebra("Operadora", rows["CODIGOOUTEMP"], operator_name);
    if (mode == kByHolderOrDependants) {
      breaks.AddQuebra("Titular/Dependente", rows["TipoBeneficiario"], holder_or_dependants);
      index += ";TipoBeneficiario";
    } else if (mode == kByBeneficiary) {
      breaks.AddQuebra("Beneficiários", rows["SEQ"], beneficiary);
      index += ";SEQ";
    }
  }
  breaks.SetFieldQuebraPagina(rows["CODIGOOUTEMP"]);
  rows.SetIndexFieldNames(index);
  if (r_.Statement()) {
    breaks.OnCabecalhoQuebra = [&](const std::string& text) {
      // When listing by beneficiary, the operator's name stands on a line of its own above them;
      // the other modes have it in their lines.
      if (mode != kByBeneficiary || breaks.NivelAtual() != 0) return;
      LimparColunas();
      r_.SetValues("C5", text);
      r_.RepPrintSection(kEventLine);
    };
  }
  // Level 0 is the operator and level 1 the break added after it. The operator's total is passed
  // over where the lines come from level 1, or the amounts would appear twice.
  breaks.OnTotalQuebra = [&](const std::string&, bool, const TnTotais& totals, int) {
    const int level = breaks.NivelAtual();
    if (level == 0 && mode == kByOperator) {
      PreencherLinhaPlanoSaude(operator_name(), "", totals[0]);
    } else if (level == 1 && mode == kByHolderOrDependants) {
      PreencherLinhaPlanoSaude(holder_or_dependants(), "", totals[0]);
    } else if (level == 1 && mode == kByBeneficiary) {
      PreencherLinhaPlanoSaude(beneficiary(), "   ", totals[0]);
    }
  };
  const TRangeGuard cancelled(rows);
  // Set after the index, whose leading fields it matches by position.
  rows.SetRange({r_.Col("CodigoEmpresa").Value(), r_.Col("CodigoFuncContr").Value(), r_.complementar_, expense});
  while (!rows.Eof()) {
    breaks.IniciarBloco();
    breaks.FinalizarBloco();
    rows.Next();
  }
}

}  // namespace termination
