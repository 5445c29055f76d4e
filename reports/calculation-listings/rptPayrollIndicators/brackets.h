// The four age brackets and the four salary brackets, each typed as eight bounds.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "host/reportlib/params.h"

// Both bounds belong to it.
struct Bracket {
  int low;
  int high;
  auto operator<=>(const Bracket&) const = default;
};

// The parameters and the wording of one kind of bracket.
struct BracketKind {
  const char* parameter;  // Followed by 1 to 8.
  const char* name;
  const char* screen_caption;
  const char* overlap_error;
  const char* line_caption;
  const char* no_bracket_caption;

  // Whether the item is the last bound, on leaving which all eight are checked.
  bool EndsWith(const TkevParamItem& item) const;
  // Raises for reversed or overlapping brackets. One may start where the one before ends.
  void Validate(TkevPrismParam& params) const;
  // Captions the editors so that each pair reads "De ... à ...".
  void CaptionEditors(TkevPrismParam& params) const;

  std::vector<Bracket> Read(TkevPrismParam& params) const;
  std::string LineCaption(std::optional<Bracket> bracket) const;
};

inline constexpr BracketKind kAgeBrackets{
    .parameter = "pFaixaId",
    .name = "Faixa Etária",
    .screen_caption = "Faixa Etária Quantia Anos",
    .overlap_error = "As Faixas Etárias iniciais não podem ser inferiores que as finais anteriores!",
    .line_caption = "Faixa Etária ",
    .no_bracket_caption = "Sem Faixa Etária "};

// In minimum wages.
inline constexpr BracketKind kSalaryBrackets{
    .parameter = "pFaixaSal",
    .name = "Faixa Salarial",
    .screen_caption = "Faixa Salarial Quantia Sal. Minimo",
    .overlap_error = "As Faixas Salariais iniciais não podem ser inferiores que as finais anteriores!",
    .line_caption = "Faixa Salarial   ",
    .no_bracket_caption = "Sem Faixa Salarial "};

// The first bracket that holds the value, if any.
std::optional<Bracket> FindBracket(const std::vector<Bracket>& brackets, double value);
