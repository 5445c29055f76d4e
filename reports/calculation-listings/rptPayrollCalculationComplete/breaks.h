// When a level's heading and its trailer print, and where pages end.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

class Breaks {
 public:
  explicit Breaks(Listing& listing) : listing_(listing) {}

  // Before the first guide.
  void PrintOpeningHeaders();
  // After each guide, while the listing is still on it; `next` is null after the last.
  void CloseLevels(const Guide* next);
  // The headings of the groups that `next` opens, which the listing prints with what follows them.
  void PrintNextHeaders(const Guide& next);

 private:
  static constexpr int kNoLevel = kLevelCount + 1;

  void CloseLevel(int level, const Guide* next);
  bool HasNoTrailer(int level) const;
  void PrintTrailer(int level, const Guide* next);
  void MoveOn(int level, const Guide* next);
  bool NivelAlterado(int level, const Guide& next) const;
  std::string GroupHeading(int level, const Guide& guide) const;
  std::string TrailerHeading(int level) const;
  const CodeAndName& Open(int level) const { return ChavesNivel[level - 1]; }

  Listing& listing_;
  std::array<CodeAndName, kLevelCount> ChavesNivel;
  bool NivelVazioInicial = false;  // The first guide of the print has no service taker or no unit.
  int NivelFechado = kNoLevel;     // The outermost level that the last guide closed.
};
