// The rubrics of one termination: for each field of the catalogue, its lines, one per event, overdue accrual period
// or collective-agreement difference.
#include "host/payrollbaselib/hours_to_days.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/termination-documents/trct/trct_form.h"

namespace trct {
namespace {

constexpr int kBalanceOfSalary = 50;
constexpr int kNightWork = 55;
constexpr int kOvertime = 56;
constexpr int kThirteenth = 63;
constexpr int kOverdueVacation = 66;
constexpr int kOtherEarnings = 95;
constexpr int kOtherDeductions = 115;
constexpr int kOverdueVacationCode = 30066;
constexpr int kNightWorkCode = 30055;
constexpr char kNightWorkByPercentage[] = "01.01.11.04";
// The vacations due paid in double, past their concession period (art. 137 of the CLT), and what their line says.
constexpr char kDoubledVacation[] = "05.10.02.";
constexpr char kDoubledVacationText[] = "Em dobro";
constexpr char kOnThirteenth[] = "S/13º Salário";

// Fields that a termination without amounts in them leaves off the form.
bool Discarded(int field) { return field == 61 || field == 104 || field == 105; }

// The text of a collective-agreement instrument.
std::string InstrumentText(int kind) {
  switch (kind) {
    case 1: return "Acordo Coletivo";
    case 2: return "Legislação federal, estadual, municipal ou distrital";
    case 3: return "Convenção Coletiva";
    case 4: return "Dissídio";
    case 5: return "Conversão de Licença Saúde em Acidente de Trabalho";
    default: return "";
  }
}

}  // namespace

TrctForm::RubricList TrctForm::MontarListaRubricas(int first, int last) {
  RubricList list;
  cur_evento_homolog_.SetRange({first}, {last});
  for (cur_evento_homolog_.First(); !cur_evento_homolog_.Eof(); cur_evento_homolog_.Next()) {
    const int code = cur_evento_homolog_["CODIGOEVENTOHOMOLOGNET"].AsInteger();
    TRubricaItem rubrica(code - kHomolognetBase);
    if (MontarRubrica(code, rubrica)) list.push_back(std::move(rubrica));
    if (Recorded()) MontarRubricaDissidio(code, list);
  }
  cur_evento_homolog_.CancelRange();
  return list;
}

int TrctForm::CampoDoEvento(int homolognet, int field) const {
  int target = RubricaDoCodigoHomolognet(homolognet);
  if (target == kRubricaOutras) target = rubrica_deducoes_ ? kOtherDeductions : kOtherEarnings;
  int answer = 0;
  if (target == field) answer = 1;
  if (target < 0 && -target == field) answer = -1;
  const int type = Ev("TIPOEVENTO").AsInteger();
  if (std::abs(target) == kOtherDeductions && (type == 1 || type == 2)) return 0;
  if (std::abs(target) == kOtherEarnings && type == 3) return 0;
  return answer;
}

bool TrctForm::CampoObrigatorio(int field) const {
  if (exibir_ == 1 && !Dissolution()) return field == 50 || field == 99;
  return (field >= 50 && field <= 66) || (field >= 68 && field <= 71) || (field >= 99 && field <= 105);
}

// Stores a line and logs it: the log names the event and its whole value, times the line's sign.
void TrctForm::Armazenar(TRubricaItem& rubrica, const std::string& text, double reference, double value, int sign,
                         double logged_value) {
  const int index = rubrica.Armazenar(text, reference, value, TTipoRubrica::kNormal);
  if (!log_aberto_ || logged_value == 0) return;
  if (ultima_rubrica_ == 0) {
    arquivo_log_.emplace_back("");
    arquivo_log_.push_back("Campo " + IntToStr(rubrica.Rubrica()) + ": " + rubrica.Descricao());
  }
  ++ultima_rubrica_;
  arquivo_log_.push_back(Format("[%d] %5d-%-35.35s %10.2n", index + 1, Ev("CODIGOEVENTO").AsInteger(),
                                Ev("DESCREVENTO").AsString(), logged_value * sign));
}

bool TrctForm::MontarRubrica(int code, TRubricaItem& rubrica) {
  const int field = code - kHomolognetBase;
  rubrica.SetDescricao(cur_evento_homolog_["DESCREVENTOHOMOLOGNET"].AsString());
  // The form always shows the contribution and the tax on pay and on the 13th, which their amounts then fill.
  if (field == 112 || field == 114) {
    rubrica.Reservar("");
    rubrica.Reservar(kOnThirteenth);
  }
  ultima_rubrica_ = 0;
  double memory = 0;
  if (field == kOvertime && !Dissolution()) rubrica.SetSepararHorasExtras(separar_ev_hora_extra_ == 1);

  if (em_branco_) {
    rubrica.Armazenar(TextoLinha(field), 0, 0, TTipoRubrica::kNormal);
  } else if (field == kOverdueVacation && (Dissolution() || Col("TipoRescisao").AsInteger() == 1) && !Supplement() &&
             !cur_ferias_evento_venc_.IsEmpty()) {
    // The overdue vacations of the receipts, each with its accrual period. Without a receipt the termination's own
    // calculation paid them, and its events fill the field. The receipts hold what the termination itself paid: a
    // supplement's field holds its own difference, shared out over the receipts' periods below.
    fld_source_ = &cur_ferias_evento_venc_;
    for (auto& event : cur_rescisao_evento_.Rows()) {
      if (event["CODIGOEVENTOHOMOLOGNET"].AsInteger() == code)
        eventos_no_formulario_.insert(event["CODIGOEVENTO"].AsInteger());
    }
    for (cur_ferias_evento_venc_.First(); !cur_ferias_evento_venc_.Eof(); cur_ferias_evento_venc_.Next()) {
      const double value = cur_ferias_evento_venc_["VALOREVENTO"].AsFloat();
      Armazenar(rubrica, TextoLinha(field), ReferenciaLinha(field, memory), value, 1, value);
    }
  } else {
    TDataSet& events = cur_rescisao_evento_;
    for (events.First(); !events.Eof(); events.Next()) {
      fld_source_ = &events;
      const int sign = CampoDoEvento(events["CODIGOEVENTOHOMOLOGNET"].AsInteger(), field);
      if (sign == 0) continue;
      const double stored = events["VALOREVENTO"].AsFloat();
      // The dissolution keeps its amounts unrounded; only their printed text has two decimals.
      const double value = Dissolution() ? stored * sign : RoundValor(stored * sign, 2);
      if (value == 0 && !CampoObrigatorio(field)) continue;
      const int event = events["CODIGOEVENTO"].AsInteger();
      eventos_no_formulario_.insert(event);
      double total = 0;
      if (code == kOverdueVacationCode) {
        for (auto& receipt : cur_ferias_evento_venc_.Rows()) {
          if (receipt["CODIGOEVENTO"].AsInteger() == event) total += receipt["VALOREVENTO"].AsFloat();
        }
      }
      if (field == kNightWork && events["CODIGOEVENTOHOMOLOGNET"].AsInteger() == kNightWorkCode &&
          events["CODIGOESTRUT"].AsString() == kNightWorkByPercentage) {
        rubrica.SetTipoReferencia(events["EventoRefer"].AsInteger());
      }
      if (total > 0) {
        // The event shared out over the accrual periods in proportion to what each receipt paid; what rounding
        // leaves goes on a last line.
        double shared = 0;
        for (cur_ferias_evento_venc_.First(); !cur_ferias_evento_venc_.Eof(); cur_ferias_evento_venc_.Next()) {
          if (cur_ferias_evento_venc_["CODIGOEVENTO"].AsInteger() != event) continue;
          const double exact = value * Dividir(cur_ferias_evento_venc_["VALOREVENTO"].AsFloat(), total);
          const double share = Dissolution() ? exact : RoundValor(exact, 2);
          shared += share;
          Armazenar(rubrica, TextoLinha(kOverdueVacation), ReferenciaLinha(kOverdueVacation, memory), share, sign,
                    stored);
        }
        Armazenar(rubrica, TextoLinha(kOverdueVacation), ReferenciaLinha(kOverdueVacation, memory),
                  Dissolution() ? value - shared : RoundValor(value - shared, 2), sign, stored);
      } else {
        Armazenar(rubrica, TextoLinha(field), ReferenciaLinha(field, memory), value, sign, stored);
      }
    }
  }
  if (rubrica.Count() > 0) return true;
  if (Discarded(field) && !Dissolution()) return false;
  if (CampoObrigatorio(field)) rubrica.Armazenar("", 0, 0, TTipoRubrica::kNormal);
  return true;
}

// A second rubric of fields 95 and 115 for the collective agreement's differences that the termination paid. A blank
// form has none: it is cut to no termination.
void TrctForm::MontarRubricaDissidio(int code, RubricList& list) {
  const int field = code - kHomolognetBase;
  if (em_branco_ || (field != kOtherEarnings && field != kOtherDeductions) || !tem_dissidio_) return;
  TRubricaItem rubrica(field);
  ultima_rubrica_ = 0;
  // The agreement key of the termination, which its events carry.
  const bool agreed = !cur_rescisao_evento_.IsEmpty() && !cur_rescisao_evento_["CODIGOSINDDISSIDIOEMP"].IsNull();
  TDataSet& differences = cur_rescisao_evento_dissidio_;
  for (differences.First(); !differences.Eof(); differences.Next()) {
    fld_source_ = &differences;
    rubrica.SetDescricao(InstrumentText(differences["TIPOINSTRUMENTO"].AsInteger()));
    const int sign = CampoDoEvento(code, field);
    const int type = differences["TIPOEVENTO"].AsInteger();
    if (sign == 0 || type < 1 || type > 3) continue;
    double value = 0;
    if (agreed) {
      value = RoundValor(differences["VALOREVENTO"].AsFloat() * sign, 2);
      if (value == 0 && !CampoObrigatorio(field)) continue;
    }
    Armazenar(rubrica, TextoLinha(field), 0, value, sign, differences["VALOREVENTO"].AsFloat());
  }
  list.push_back(std::move(rubrica));
}

std::string TrctForm::TextoLinha(int field) {
  const TDataSet& event_row = cur_rescisao_evento_;
  switch (field) {
    case 56: return em_branco_ ? "____%" : FloatToStr(event_row["VALORCALCULO"].AsFloat()) + "%";
    case 63:
      if (Dissolution()) return "";
      if (em_branco_) return "___/12 avos ";
      return Simulation() ? "" : Col("Avos13prop").AsString() + "/12 avos ";
    case 64:
    case 67: return !em_branco_ && (separar_ev_64_66_67_ || Dissolution()) ? Ev("DESCREVENTO").AsString() : "";
    case 65: return em_branco_ ? "___/12 avos" : Col("AVOSFERIASPROP").AsString() + "/12 avos";
    case 66: {
      if (em_branco_) return "";
      const bool described = separar_ev_64_66_67_ || Dissolution();
      std::string text = described ? Ev("DESCREVENTO").AsString() + " " : "";
      // The double of art. 137 is no second period: without the event's own name the line says what it is.
      if (!described && Ev("CODIGOESTRUT").AsString().starts_with(kDoubledVacation)) text = kDoubledVacationText;
      VariantArray key{Empresa(), Contrato()};
      AddSimulationDates(key);
      key.push_back(cur_ferias_evento_venc_["DATAINICIAL"]);
      if (!cur_ferias_evento_venc_.IsEmpty() && cur_periodo_aquis_.FindKey(key)) {
        if (!text.empty() && !text.ends_with(' ')) text += " ";
        text += "Per. Aquis. " + cur_periodo_aquis_["DATAINICIAL"].AsString() + " à " +
                cur_periodo_aquis_["DATAFINAL"].AsString() + " " + IntToStr(AvosPeriodoAquisitivo()) + "/12";
      }
      return text;
    }
    case 69:
      if (em_branco_) return " ___ dias";
      if (Dissolution()) return "";
      // Days left at 0 on the termination are those the calculation worked out by length of service: the notice
      // event's reference holds them.
      return FloatToStr(Col("DiasAvInden").AsFloat() != 0 ? Col("DiasAvInden").AsFloat()
                                                          : Ev("REFEREVENTO").AsFloat()) +
             " dias";
    case 95:
    case 115: {
      if (em_branco_) return "";
      std::string prefix;
      if (referencia_95_115_ == 1 && !Dissolution() && (Simulation() || !tem_dissidio_)) {
        const std::string kind = event_row["EventoRefer"].AsString();
        const double reference = event_row["REFEREVENTO"].AsFloat();
        if (kind == "1") {
          prefix = ConverteMinutoEmHoraStr(std::round(reference), "%hhh:%mm", hora_centesimal_) + " Hs - ";
        } else if (kind == "3") {
          prefix = FormatFloat("###,##0.00%", reference) + " - ";
        } else if (kind == "4") {
          prefix = FormatFloat("###,##0.00", reference) + " Dias - ";
        }
      }
      return prefix + Ev("DESCREVENTO").AsString();
    }
    case 112:
      if (em_branco_) return "";
      return InStrArray(event_row["CODIGOESTRUT"].AsString(), {"98.02.04", "98.02.05", "98.02.06", "98.02.08"})
                 ? kOnThirteenth
                 : "";
    case 114: {
      if (em_branco_) return "";
      const std::string structure = event_row["CODIGOESTRUT"].AsString();
      if (structure == "98.03.03") return kOnThirteenth;
      if (structure == "98.03.06") return "S/Participação nos Lucros";
      return "";
    }
    default: return "";
  }
}

double TrctForm::ReferenciaLinha(int field, double& memory) {
  if (field == kBalanceOfSalary) {
    if (Dissolution()) return Ev("REFEREVENTO").AsFloat();
    return PegarFolhaHoraDia(Col("FOLHAHORADIA").AsInteger(), Col("TipoSalario").AsInteger()) == kFolhaEmDias
               ? Ev("REFEREVENTO").AsFloat()
               : Ev("BASEEVENTO").AsFloat();
  }
  if (field != kThirteenth) return Ev("REFEREVENTO").AsFloat();
  // The 13th's twelfths, once, from its first line that has them.
  if (memory > 0) return 0;
  const std::string structure = cur_rescisao_evento_["CODIGOESTRUT"].AsString();
  if (InStrArray(structure,
                 {"05.12.01.01", "05.12.07.01", "04.01.01.01", "04.01.07.01", "04.02.01.01", "04.02.07.01"})) {
    memory = Ev("REFEREVENTO").AsFloat();
  } else if (const std::string group = structure.substr(0, 8);
             group == "05.12.07" || group == "05.12.08" || group == "04.01.09") {
    memory = Ev("BASEEVENTO").AsFloat();
  } else {
    memory = 0;
  }
  return memory;
}

// The twelfths of the overdue accrual period that the current overdue vacation row paid, by the union's rules on the
// termination's day.
int TrctForm::AvosPeriodoAquisitivo() {
  CarregarSQL(cur_sindicato_, PegarSQL("Sindicato02"),
              TParams{{"pCodigoSind", Col("CodigoSind")}, {"pDataResc", Col("DataResc")}});
  CarregarSQL(cur_tipo_contrato_, PegarSQL("TipoContrato03"), TParams{{"pCodigoTipoContr", Col("CodigoTipoContr")}});
  if (cur_sindicato_.IsEmpty() || cur_tipo_contrato_.IsEmpty()) return 0;
  return CalcularAvosFerias(
      cur_periodo_aquis_["DATAINICIAL"].AsDateTime(), cur_periodo_aquis_["DATAFINAL"].AsDateTime(),
      cur_sindicato_["ContrPerAquis"].AsInteger(), cur_sindicato_["DiasAvoFerias"].AsInteger(), Empresa(), Contrato(),
      cur_tipo_contrato_["ProporcCalculoFeriasDia"].AsString() == "1", cur_periodo_aquis_["DIASFALTAS"].AsInteger(),
      cur_periodo_aquis_["DIASSERVMILIT"].AsInteger());
}

}  // namespace trct
