// The walk by HomologNet code: a termination's rubrics of the HomologNet form, built from its events (rubric 66 also
// from its overdue vacations), and the events that the form does not list.
#include "host/payrollbaselib/hours_to_days.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";
constexpr char kNotListed[] = "Eventos Não Listados na Rescisão";

constexpr int kRubricaOverdueVacation = 66;
constexpr int kRubricaOtherEarnings = 95;
constexpr int kRubricaOtherDeductions = 115;

// The columns of an event being made into rubric lines: the main row's, or an overdue vacation row's.
struct Source {
  const TDataSet& rows;
  bool overdue;
  TField operator[](std::string_view column) const {
    if (overdue && SameText(column, "ReferEvento_1")) return rows["EventoREFEREVENTO"];
    return rows[column];
  }
};

}  // namespace

void TerminationReport::AbrirEventosHomolognet() {
  cur_evento_homolog_ =
      ExecutarSQL("SELECT CODIGOEVENTOHOMOLOGNET , DESCREVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1");
}

// At a termination's first row: its rubrics, on the termination's rows alone; then the row as any other.
void TerminationReport::ProcessarFuncionarioHomolognet() {
  TDataSet& rows = DataSet();
  if (modo_prof_ != DetalheProfessor::kPorTipoAula) {
    AbrirRescisao();
    if (Statement()) ImprimirCabecalhoPrincipal();
  }
  AbrirFeriasVencidas();
  const std::string index = rows.IndexFieldNames();
  if (Pos("ORDEMNOME", UpperCase(index)) > 0) {
    rows.SetRange({codigo_empresa_, Col("OrdemNome"), codigo_func_contr_, complementar_});
  } else {
    rows.SetRange({codigo_empresa_, codigo_func_contr_, complementar_});
  }
  try {
    PegarFaltasRescisao();
    ProcessarRubricasProventos();
    ProcessarRubricasDescontos();
  } catch (...) {
    rows.CancelRange();
    rows.GotoBookmark(primeira_linha_);
    throw;
  }
  rows.CancelRange();
  rows.GotoBookmark(primeira_linha_);
  imp_cab_classifica_ = false;
  valor_descont_ = valor_provento_ = 0;
  // The rubrics left the lesson types on their last event: the row's own line is of its own event.
  if (modo_prof_ == DetalheProfessor::kPorTipoAula) {
    cur_calculo_prof_.SetRange({codigo_empresa_, codigo_func_contr_, complementar_,
                                cur_tipo_aula_["CODIGOPROFTIPOAULA"], Col("CodigoEvento")});
  }
  ProcessarEventoHomolognet();
}

void TerminationReport::ProcessarRubricasProventos() {
  rubrica_deducoes_ = false;
  ProcessarRubricasHomolognet(kFirstEarningCode, kLastEarningCode);
}

void TerminationReport::ProcessarRubricasDescontos() {
  rubrica_deducoes_ = true;
  ProcessarRubricasHomolognet(kFirstDeductionCode, kLastDeductionCode);
}

void TerminationReport::ProcessarRubricasHomolognet(int first, int last) {
  cur_evento_homolog_.SetRange({first}, {last});
  for (cur_evento_homolog_.First(); !cur_evento_homolog_.Eof(); cur_evento_homolog_.Next()) {
    const int code = cur_evento_homolog_["CODIGOEVENTOHOMOLOGNET"].AsInteger();
    MontarRubricaHomolognet(code);
    if (Statement()) MontarRubricaDiferenca(code);
  }
  cur_evento_homolog_.CancelRange();
}

int TerminationReport::FatorRubrica(const TDataSet& rows, int code, int rubrica) const {
  int r = RubricaDoCodigoHomolognet(code);
  if (r == kRubricaOutras) r = rubrica_deducoes_ ? kRubricaOtherDeductions : kRubricaOtherEarnings;
  if (std::abs(r) != rubrica) return 0;
  const int type = rows["TipoEvento"].AsInteger();
  if (r == kRubricaOtherDeductions && (type == 1 || type == 2)) return 0;
  if (r == kRubricaOtherEarnings && type == 3) return 0;
  return r > 0 ? 1 : -1;
}

// The lines of one rubric, from the termination's rows, or from the overdue vacations; then printed.
void TerminationReport::MontarRubricaHomolognet(int code) {
  const int number = code - kHomolognetBase;
  TRubricaItem rubrica(number);
  double memoria = 0;
  TDataSet& rows = DataSet();
  rows.First();
  TDataSet& overdue = cur_ferias_evento_venc_;
  const bool overdue_rows = overdue.Active();
  // The overdue vacations of the receipts, each with its accrual period. Without a receipt the termination's own
  // calculation paid them, and its events fill the rubric, as the form's does.
  if (number == kRubricaOverdueVacation && StrToIntDef(Col("Complementar").AsString(), 1) == 1 && overdue_rows &&
      !overdue.IsEmpty()) {
    for (overdue.First(); !overdue.Eof(); overdue.Next()) {
      if (overdue["CODIGOEVENTO"].AsInteger() >= kFirstTotalEvent) continue;
      const double value = Conv(overdue["VALOREVENTO"].AsFloat());
      const int line = rubrica.Armazenar(TextoReferenciaRubrica(number, &overdue, true),
                                         ReferenciaRubrica(number, overdue, memoria), value, TTipoRubrica::kNormal);
      RegistrarEventos(rubrica, line, overdue, true, value);
    }
  } else {
    for (rows.First(); !rows.Eof(); rows.Next()) {
      if (Col("CodigoEvento").AsInteger() >= kFirstTotalEvent || Col("CodigoEventoHomolognet").IsNull()) continue;
      const int factor = FatorRubrica(rows, Col("CodigoEventoHomolognet").AsInteger(), number);
      if (factor == 0) continue;
      const double stored = Conv(Col("ValorEvento").AsFloat());
      const double value = stored * factor;
      if (value == 0) continue;
      double divisor = 0;
      const int event = Col("CodigoEvento").AsInteger();
      if (number == kRubricaOverdueVacation && overdue_rows) {
        for (overdue.First(); !overdue.Eof(); overdue.Next()) {
          if (overdue["CODIGOEVENTO"].AsInteger() == event) divisor += Conv(overdue["VALOREVENTO"].AsFloat());
        }
      }
      if (divisor > 0) {
        // The event spread over the overdue accrual periods, in proportion to what each paid.
        double distributed = 0;
        for (overdue.First(); !overdue.Eof(); overdue.Next()) {
          if (overdue["CODIGOEVENTO"].AsInteger() != event) continue;
          const double part = value * Dividir(Conv(overdue["VALOREVENTO"].AsFloat()), divisor);
          distributed += part;
          const int line = rubrica.Armazenar(TextoReferenciaRubrica(number, &overdue),
                                             ReferenciaRubrica(number, rows, memoria), part, TTipoRubrica::kNormal);
          RegistrarEventos(rubrica, line, rows, false, part);
        }
        const double rest = value - distributed;
        const int line = rubrica.Armazenar(TextoReferenciaRubrica(number, &overdue),
                                           ReferenciaRubrica(number, rows, memoria), rest, TTipoRubrica::kNormal);
        RegistrarEventos(rubrica, line, rows, false, rest);
      } else {
        const int line = rubrica.Armazenar(TextoReferenciaRubrica(number, overdue_rows ? &overdue : nullptr),
                                           ReferenciaRubrica(number, rows, memoria), value, TTipoRubrica::kNormal);
        RegistrarEventos(rubrica, line, rows, false, stored);
      }
    }
  }
  rows.First();
  ImprimirRubricaHomolognet(rubrica);
}

// The text of a rubric's line.
std::string TerminationReport::TextoReferenciaRubrica(int rubrica, const TDataSet* overdue, bool from_overdue) {
  switch (rubrica) {
    case 56: return FloatToStr(Col("ValorCalculo").AsFloat()) + "%";
    case 64:
    case 67:
    case 95:
    case 115: return separar_ev_64_66_67_ ? Col("DescrEvento").AsString() : "";
    case 65: return Col("AvosFeriasProp").AsString() + "/12 avos";
    case 66: {
      std::string text;
      if (separar_ev_64_66_67_) text = (from_overdue ? (*overdue)["DESCREVENTO"] : Col("DescrEvento")).AsString() + " ";
      // The accrual period of the overdue vacation row that the cursor is on; after a walk, its last.
      if (overdue && !overdue->IsEmpty() && cur_periodo_aquis_.Active() &&
          cur_periodo_aquis_.FindKey({Col("CodigoEmpresa"), Col("CodigoFuncContr"), (*overdue)["DATAINICIAL"]})) {
        text += "Per. Aquis. " + cur_periodo_aquis_["DataInicial"].AsString() + " à " +
                cur_periodo_aquis_["DataFinal"].AsString() + " " + FloatToStr(CalcularAvosPeriodo()) + "/12";
      }
      return text;
    }
    case 69: {
      // Days left at 0 on the termination (an agreement's half notice) are those that the notice line paid.
      const double days = Col("DiasAvInden").AsFloat();
      return FloatToStr(days != 0 ? days : Col("ReferEvento").AsFloat()) + " dias";
    }
    case 112:
      return InStrArray(Col("CodigoEstrut").AsString(), {"98.02.04", "98.02.05", "98.02.06", "98.02.08"})
                 ? "S/13º Salário"
                 : "";
    case 114: {
      const std::string structure = Col("CodigoEstrut").AsString();
      if (structure == "98.03.03") return "S/13º Salário";
      if (structure == "98.03.06") return "S/Participação nos Lucros";
      return "";
    }
    default: return "";
  }
}

// The numeric reference of a rubric's line; rubric 63 gives it once, on its first line that has one.
double TerminationReport::ReferenciaRubrica(int rubrica, const TDataSet& rows, double& memoria) const {
  const TField refer = rows["ReferEvento"];
  const TField base = rows["BaseEvento"];
  if (rubrica == 50) {
    // The payroll's way of counting the balance of salary says whether its days or its base are the reference.
    return PegarFolhaHoraDia(Col("FolhaHoraDia").AsInteger(), Col("TipoSalario").AsInteger()) == 1 ? refer.AsFloat()
                                                                                                   : base.AsFloat();
  }
  if (rubrica != 63) return refer.AsFloat();
  if (memoria > 0) return 0;
  const std::string structure = Col("CodigoEstrut").AsString();
  if (InStrArray(structure,
                 {"05.12.01.01", "05.12.07.01", "04.01.01.01", "04.01.07.01", "04.02.01.01", "04.02.07.01"})) {
    memoria = refer.AsFloat();
    return memoria;
  }
  const std::string group = structure.substr(0, 8);
  if (group == "05.12.07" || group == "05.12.08" || group == "04.01.09") {
    memoria = base.AsFloat();
    return memoria;
  }
  return 0;
}

double TerminationReport::CalcularAvosPeriodo() {
  if (Col("ContrPerAquis").IsNull() || Col("ProporcCalculoFeriasDia").IsNull()) return 0;
  return CalcularAvosFerias(
      cur_periodo_aquis_["DataInicial"].AsDateTime(), cur_periodo_aquis_["DataFinal"].AsDateTime(),
      Col("ContrPerAquis").AsInteger(), Col("DiasAvoFerias").AsInteger(), Col("CodigoEmpresa").AsInteger(),
      Col("CodigoFuncContr").AsInteger(), Col("ProporcCalculoFeriasDia").AsString() == "1",
      cur_periodo_aquis_["DiasFaltas"].AsInteger(), cur_periodo_aquis_["DiasServMilit"].AsInteger());
}

TEventoUtilizado TerminationReport::CriarEventoUtilizado(const TDataSet& rows, bool overdue) const {
  const Source source{rows, overdue};
  TEventoUtilizado event;
  event.codigo_evento = source["CodigoEvento"].AsInteger();
  event.codigo_proced = source["CodigoProced"].AsInteger();
  event.tipo_quebra_caixa = Col("TipoQuebraCaixa").AsInteger();
  event.codigo_estrut = source["CodigoEstrut"].AsString();
  event.classif_rescisao = source["ClassifRescisao"].AsInteger();
  event.refer_evento_tipo = source["ReferEvento_1"].AsInteger();
  event.base = Conv(source["BaseEvento"].AsFloat());
  event.referencia = source["ReferEvento"].AsFloat();
  event.tipo_evento = source["TipoEvento"].AsInteger();
  event.descr_evento = source["DescrEvento"].AsString();
  return event;
}

// The events behind the line just stored: the row's, or the teacher's lesson types of it.
void TerminationReport::RegistrarEventos(TRubricaItem& rubrica, int line, const TDataSet& rows, bool overdue,
                                         double value) {
  TSubItem& item = rubrica.Item(line);
  if (modo_prof_ == DetalheProfessor::kNenhum || !cur_calculo_prof_.Active()) {
    TEventoUtilizado event = CriarEventoUtilizado(rows, overdue);
    event.valor = value;
    item.AddEventoUtilizado(std::move(event));
    return;
  }
  const TEventoUtilizado model = CriarEventoUtilizado(rows, overdue);
  if (modo_prof_ == DetalheProfessor::kPorEvento) {
    cur_calculo_prof_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), complementar_, model.codigo_evento});
  } else {
    cur_calculo_prof_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), complementar_,
                                cur_tipo_aula_["CODIGOPROFTIPOAULA"], model.codigo_evento});
  }
  for (cur_calculo_prof_.First(); !cur_calculo_prof_.Eof(); cur_calculo_prof_.Next()) {
    TEventoUtilizado event = model;
    event.base = Conv(cur_calculo_prof_["BASEEVENTO"].AsFloat());
    event.referencia = cur_calculo_prof_["REFEREVENTO"].AsFloat();
    event.valor = Conv(cur_calculo_prof_["VALOREVENTO"].AsFloat());
    event.codigo_prof_tipo_aula = cur_calculo_prof_["CODIGOPROFTIPOAULA"].AsInteger();
    event.descr_prof_tipo_aula = Statement() ? LegendaTipoAula() : cur_calculo_prof_["DESCRPROFTIPOAULA"].AsString();
    if (modo_prof_ == DetalheProfessor::kPorEvento) event.descr_evento = cur_calculo_prof_["DESCREVENTO"].AsString();
    item.AddEventoUtilizado(std::move(event));
  }
}

// Every row of the walk: the totals that it carries, and its line when the form does not list its event.
void TerminationReport::ProcessarEventoHomolognet() {
  codigo_evento_ = Col("CodigoEvento").AsInteger();
  if (modo_prof_ == DetalheProfessor::kPorTipoAula && cur_calculo_prof_.Active()) {
    valor_evento_ = Conv(cur_calculo_prof_["VALOREVENTO"].AsFloat());
    refer_evento_ = cur_calculo_prof_["REFEREVENTO"].AsFloat();
  } else {
    valor_evento_ = Conv(Col("ValorEvento").AsFloat());
    refer_evento_ = Col("ReferEvento").AsFloat();
  }
  // The termination's totals take the whole stored total, once, whatever the lesson types that pass over it.
  SomarTotalRescisao();
  const bool candidate =
      codigo_evento_ < kFirstTotalEvent && valor_evento_ > 0 && BitLigado(tipos_, Col("TipoEvento").AsInteger());
  if (candidate) {
    CarregarEventoAtual();
    if (Col("CodigoEventoHomolognet").IsNull()) {
      RepObjCaption("EtqClassifica", kNotListed);
      GarantirCabecalhoClassificacao();
      const int classification = Col("ClassifRescisao").AsInteger();
      SetValues("C0", classification >= kFirstClassificationWithBase && classification <= kLastClassificationWithBase
                          ? FormatFloat(kAmount, base_evento_)
                          : "");
      SetValues("C1", refer_evento_ != 0 ? ReferenciaTexto(refer_evento_, ref_evento_1_) : "");
      LimparValoresLinha();
      if (tip_event_ == 1 || tip_event_ == 2 || tip_event_ == 4 || tip_event_ == 5) {
        SetValues("C2", FormatFloat(kAmount, valor_evento_));
        valor_provento_ += valor_evento_;
      } else if (tip_event_ == 3 || tip_event_ == 6) {
        SetValues("C3", FormatFloat(kAmount, valor_evento_));
        valor_descont_ += valor_evento_;
      }
      SetValues("C4", modo_prof_ == DetalheProfessor::kPorEvento ? "" : Col("CodigoEvento").AsString());
      SetValues("C5", Col("DescrEvento").AsString());
      switch (modo_prof_) {
        case DetalheProfessor::kNenhum: ImprimirSecaoComLinha(kEventLine); break;
        case DetalheProfessor::kPorEvento: ImprimirTiposAulaNaoListado(); break;
        case DetalheProfessor::kPorTipoAula: ImprimirLinhaTipoAula(); break;
      }
      print_total_ = true;
    }
  }
  rem_ += ParcelaRemuneracao();
  remun_ = Conv(Col("RemunRescisaoValor").AsFloat());
  avos_ = Col("AvosFeriasProp").AsInteger();
  saldo_fgts_ = Conv(Col("SaldoFGTS").AsFloat());
}

}  // namespace termination
