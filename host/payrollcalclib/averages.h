// The averages of variable pay behind a vacation, a termination, a 13th salary or a monthly payroll, computed from
// the stored monthly results of their windows: the same figures that the calculation pays.
//
//   TpyxOConsultaMedia query(&messages);
//   query.TipoCalculo = 50;
//   query.DataInicial = first_day_of_rest;
//   query.Empresas = "1";
//   query.Funcionarios = "7";
//   query.Executar();
//   TResultadosMedia results = query.TakeResultados();
//   const auto found = results->find(event_code);     // or the TKeyMediaComparer hash of (company, contract, event)
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/baselib/messages.h"
#include "host/rtl/datetime.h"

// One month of an option. Hours are minutes.
class TnMediaCompetencia {
 public:
  virtual ~TnMediaCompetencia() = default;

  bool Utilizada = false;
  double ValorOriginal = 0;
  double ValorCorrigido = 0;
  int Periodo = 1;  // 0: the termination itself
  TDateTime Competencia;
  double Fator = 0;  // a correction; 0 for none

  // "12:30", or "12,50" with hours in hundredths; `round` rounds the hundredths to two places.
  virtual std::string TextoOriginal(const std::string& hora_cent, bool round) const;
  virtual std::string TextoCorrigido(const std::string& hora_cent, bool round) const;
};

// A month of an average of amounts.
class TnMediaCompetenciaValor : public TnMediaCompetencia {
 public:
  std::string TextoOriginal(const std::string& hora_cent, bool round) const override;
  std::string TextoCorrigido(const std::string& hora_cent, bool round) const override;
};

// One averaging option of one averaged event.
class TnMediaCalculo {
 public:
  int MesesMedia = 0;  // months of the window
  int Quantidade = 0;  // months in which the event was paid
  int Divisor = 0;     // months that count
  std::string Texto1, Texto2, Texto3, Texto4, Texto5;
  std::string IndiceCorrecao = "null";
  TDateTime DataPerAquisicao;  // the accrual year's start, for a vacation's
  TDateTime DataInicial;
  TDateTime DataFinal;
  std::vector<std::unique_ptr<TnMediaCompetencia>> Competencias;
  int EventoOrigem = 0;  // the averaged event
  int EventoMedia = 0;   // the event that pays the average
  std::string DescrEventoMedia;
  std::string DescrFatores;
  bool Utilizada = true;  // false: the average over a union exception's months, which the calculation does not apply
  double ValorProfessor = 0;  // the value for its lesson type, CodigoProfTipoAula; the whole value when that is 0
  // The averages event's value in a month: that of all the options that the calculation used in the window, which
  // the event pays; a discarded option's own value.
  double ValorEventoMedia = 0;
  double ValorHora = 0;  // the hour's value, with its extra, for an average of hours
  std::vector<std::string> Formula;
  int CodigoProfTipoAula = 0;

  // "Horas" or "Valor".
  std::string GetTipoMediaHoraExtFMT() const;
};

using TListaMediaCalculo = std::vector<std::unique_ptr<TnMediaCalculo>>;
// Each list is filed twice: under the averages event's bare code and under the comparer's hash of the contract and
// that event. The two kinds of key never meet: hashes are negative.
using TResultadosMedia = std::unique_ptr<std::map<int, std::shared_ptr<TListaMediaCalculo>>>;

class TKeyMediaComparer {
 public:
  struct Chave {
    int CodigoEmpresa = 0;
    int CodigoFuncContr = 0;
    int CodigoEvento = 0;
    auto operator<=>(const Chave&) const = default;
  };
  void SetCodigoEmpresa(int company) { key_.CodigoEmpresa = company; }
  void SetCodigoFuncContr(int contract) { key_.CodigoFuncContr = contract; }
  void SetCodigoEvento(int event) { key_.CodigoEvento = event; }
  Chave RetornaRecordChave() const { return key_; }
  // Distinct keys get distinct hashes, all below 0, for the life of the process.
  int GetHashCode(const Chave& key) const;

 private:
  Chave key_;
};

// The first day of a termination's averages: the start of its last 12 months, or the hire when that is later, which
// `since_hire` then tells.
TDateTime CalcularDataInicialRescisao(int company, int contract, TDateTime termination, TDateTime admission,
                                      bool& since_hire);

class TpyxOConsultaMedia {
 public:
  explicit TpyxOConsultaMedia(TnAviso* messages = nullptr) : messages_(messages) {}

  int CodigoPerCalculo = 0;
  std::uint8_t TipoCalculo = 50;  // 50 vacation, 60 and 61 termination, 20 and 21 the 13th salary, else a month
  TDateTime Competencia;
  TDateTime DataInicial;  // vacation: the first day; termination: the start of its averages
  TDateTime DataFinal;    // vacation: the last day; termination: its date
  TDateTime DataPgto;
  TDateTime DataPgtoDireito;
  bool IndicadorDataInicial = false;
  std::int64_t Adicional = 0;
  std::string Empresas;
  std::string Funcionarios;
  bool Marcador = true;
  int Selecao = 0;
  int TipoRescisao = 1;
  int Complementar = 1;
  bool TabelasSimulacao = false;

  // Raises for a contract that cannot be averaged, naming it.
  void Executar();
  // The results, which the caller then owns; empty before Executar.
  TResultadosMedia TakeResultados() { return std::move(results_); }

 private:
  TnAviso* messages_;
  TResultadosMedia results_;
};
