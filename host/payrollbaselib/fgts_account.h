// A worker's FGTS account, worked out from the stored rows (see docs/database.md, "The FGTS"): the balance taken
// over, the deposits of the payroll's debits, the fines of the termination guides, the JAM credited on the 10th of
// each month, and the withdrawals.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/rtl/datetime.h"

// One movement of the account, with the balance after it.
struct TFGTSMovimento {
  TDateTime Data;
  double Valor = 0;
  double TaxaJAM = 0;  // Of a JAM credit, in per cent; 0 when no rate was stored for its month
  double Saldo = 0;
  std::uint16_t TipoMoeda = 0;  // The currency in force on its day (MoedaFGTS); 0 before the first
  char16_t Tipo = u'D';         // 'S' balance taken over, 'D' deposit, 'J' JAM credit, 'Q' withdrawal
};

// What a caller hands the account to work out: the balance taken over ('S'), a deposit ('D') or a withdrawal ('Q'), on
// the day it reaches the account.
struct TFGTSLancamento {
  TDateTime Data;
  double Valor = 0;
  char16_t Tipo = u'D';
};

// Which deposits count: only those collected, or every deposit due.
inline constexpr int kFGTSRecolhidos = 1;
inline constexpr int kFGTSDevidos = 2;
inline constexpr int kFGTSTodos = 3;

class TpyxOFGTSFunc {
 public:
  // The movements of a contract's account up to `emission`, in date order, from the later of the hire and the option
  // (a zero option date is none): deposits of earlier competences and earlier withdrawals are not the account's. A
  // deposit reaches it on its debit's due day, or, when a termination's guide collects it, on the guide's. A JAM
  // credit on the 10th takes the stored rate of its month on the balance of the previous 10th, less what was withdrawn
  // since. With kFGTSRecolhidos only the deposits collected count; otherwise every one due. A withdrawal above the
  // balance leaves it negative, and adds a warning to the print's messages.
  std::vector<TFGTSMovimento> GerarFGTS(int company, int contract, int collected, TDateTime admission, TDateTime option,
                                        TDateTime emission);

  // The account of a contract from the movements given, in any order, up to `emission`, with the JAM credited and the
  // warnings given as GerarFGTS credits and gives them: a termination works so the balance of its fine from the
  // deposits that the contract's calculations stored, before the debits of its last months are made. On one day the
  // balance taken over comes first, then the deposits, then the withdrawals.
  std::vector<TFGTSMovimento> Creditar(int company, int contract, std::vector<TFGTSLancamento> movements,
                                       TDateTime emission);

 private:
  void LoadRates();
  std::uint16_t CurrencyOn(TDateTime day) const;
  double RateOf(std::uint16_t currency, TDateTime month) const;

  bool loaded_ = false;
  std::vector<std::pair<TDateTime, std::uint16_t>> currencies_;  // From their first day, in order
  std::map<std::pair<std::uint16_t, double>, double> rates_;     // By currency and competence
};
