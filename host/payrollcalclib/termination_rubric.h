// A rubric of a termination form: the lines that one numbered field of the form holds, each with the events that it
// was made of. Plain data; the reports build, print and drop one rubric at a time.
//
//   TRubricaItem rubric(63);
//   const int line = rubric.Armazenar("", 7, 1250.00, TTipoRubrica::kNormal);
//   rubric.Item(line).AddEventoUtilizado(used_event);
#pragma once

#include <string>
#include <vector>

// What kind of line a rubric holds.
enum class TTipoRubrica {
  kNormal = 0,
  kDiferencaConvencao = 1,  // A difference of a collective agreement.
};

// One event behind a line, as the line's builder read it.
struct TEventoUtilizado {
  int codigo_evento = 0;
  int codigo_proced = 0;
  int tipo_quebra_caixa = 0;
  std::string codigo_estrut;
  int classif_rescisao = 0;
  int refer_evento_tipo = 0;  // The kind of reference of the event's definition (Evento.ReferEvento).
  double base = 0;
  double referencia = 0;
  double valor = 0;
  int tipo_evento = 0;
  // A teacher's lesson type, when the line is detailed by it.
  int codigo_prof_tipo_aula = 0;
  std::string descr_prof_tipo_aula;
  std::string descr_evento;
  bool diferenca = false;  // A difference of a collective agreement.
};

// One stored line of a rubric.
class TSubItem {
 public:
  TSubItem(std::string descricao, double referencia, double valor, TTipoRubrica tipo)
      : descricao_(std::move(descricao)), referencia_(referencia), valor_(valor), tipo_(tipo) {}

  const std::string& Descricao() const { return descricao_; }
  double Referencia() const { return referencia_; }
  double Valor() const { return valor_; }
  TTipoRubrica Tipo() const { return tipo_; }
  // A line that the form keeps for an amount of its text, still waiting for it.
  bool Reservada() const { return reservada_; }

  void AddEventoUtilizado(TEventoUtilizado event) { eventos_.push_back(std::move(event)); }
  const std::vector<TEventoUtilizado>& EventosUtilizados() const { return eventos_; }

 private:
  std::string descricao_;
  double referencia_;
  double valor_;
  TTipoRubrica tipo_;
  bool reservada_ = false;
  std::vector<TEventoUtilizado> eventos_;

  friend class TRubricaItem;
};

class TRubricaItem {
 public:
  explicit TRubricaItem(int rubrica) : rubrica_(rubrica) {}

  int Rubrica() const { return rubrica_; }
  // The field's title on the form.
  const std::string& Descricao() const { return descricao_; }
  void SetDescricao(std::string descricao) { descricao_ = std::move(descricao); }
  // How the form writes the lines' references: kReferenciaPercentual as a percentage, any other as hours.
  int TipoReferencia() const { return tipo_referencia_; }
  void SetTipoReferencia(int kind) { tipo_referencia_ = kind; }
  static constexpr int kReferenciaPercentual = 3;
  // Whether the field asks for a line for each overtime event; lines are never merged, so each event has its own.
  bool SepararHorasExtras() const { return separar_horas_extras_; }
  void SetSepararHorasExtras(bool separate) { separar_horas_extras_ = separate; }
  // Stores a line and answers its index from 0. Lines are never merged: the line fills the first reserved line of the
  // same text that is still waiting, and is otherwise appended.
  int Armazenar(std::string descricao, double referencia, double valor, TTipoRubrica tipo) {
    for (std::size_t index = 0; index < itens_.size(); ++index) {
      TSubItem& item = itens_[index];
      if (!item.reservada_ || item.descricao_ != descricao) continue;
      item = TSubItem(std::move(descricao), referencia, valor, tipo);
      return static_cast<int>(index);
    }
    itens_.emplace_back(std::move(descricao), referencia, valor, tipo);
    return static_cast<int>(itens_.size()) - 1;
  }
  // Keeps an empty line of this text, which prints as it is unless a line of the same text comes to fill it.
  void Reservar(std::string descricao) {
    itens_.emplace_back(std::move(descricao), 0, 0, TTipoRubrica::kNormal);
    itens_.back().reservada_ = true;
  }
  int Count() const { return static_cast<int>(itens_.size()); }
  TSubItem& Item(int index) { return itens_.at(index); }
  const TSubItem& Item(int index) const { return itens_.at(index); }
  // Whether a line holds a collective agreement's difference.
  bool TemDiferenca() const {
    for (const TSubItem& item : itens_) {
      if (item.Tipo() == TTipoRubrica::kDiferencaConvencao) return true;
    }
    return false;
  }

 private:
  int rubrica_;
  std::string descricao_;
  int tipo_referencia_ = 0;
  bool separar_horas_extras_ = false;
  std::vector<TSubItem> itens_;
};

// HomologNet catalogue codes: from kPrimeiroCodigoRubrica on, a code is the form's rubric plus kBaseCodigoHomolognet.
inline constexpr int kBaseCodigoHomolognet = 30000;
inline constexpr int kPrimeiroCodigoRubrica = 30050;
// The answer of RubricaDoCodigoHomolognet for a code that names no rubric: the block's "other earnings" or "other
// deductions", which the caller chooses.
inline constexpr int kRubricaOutras = -1000;

// The rubric that an event's HomologNet code feeds; negative when the line takes its value with the sign changed, 0
// when it feeds none, kRubricaOutras when the catalogue names no rubric for it.
inline int RubricaDoCodigoHomolognet(int code) {
  if (code >= kPrimeiroCodigoRubrica) return code - kBaseCodigoHomolognet;
  if (code >= 18 && code <= 34) return code + 59;
  switch (code) {
    case 1:
    case 2:
    case 3: return 0;
    case 4: return 56;
    case 5:
    case 35: return 50;
    case 6: return 72;
    case 7: return 51;
    case 8: return 73;
    case 9: return 60;
    case 10: return 74;
    case 11: return 57;
    case 12: return 55;
    case 13: return 53;
    case 14: return 54;
    case 15: return 75;
    case 16: return 76;
    case 17: return 52;
    case 36: return 98;
    case 10000: return 101;
    case 10001: return 102;
    case 10002: return -50;
    case 10003: return 106;
    case 10004: return 108;
    case 10005: return 107;
    case 10006: return 109;
    case 10007: return 105;
    case 10008: return 104;
    case 10009: return 113;
    case 10010: return 110;
    case 10011: return 115;
    case 10012: return 111;
    case 10013: return 118;
    default: return kRubricaOutras;
  }
}
