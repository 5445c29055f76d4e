// Texts are UTF-8. Lengths, positions and widths count characters, and positions start at 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The line break inside messages and wrapped texts.
inline constexpr char kLineBreak[] = "\r\n";

// --- Measuring, cutting and searching ---

int Length(std::string_view text);

// Up to `count` characters from `start`, or all the rest. What lies outside the text is left out; a start below 1 is 1.
std::string Copy(std::string_view text, int start, int count);
std::string Copy(std::string_view text, int start);

// The first, or the last, `count` characters.
std::string LeftStr(std::string_view text, int count);
std::string RightStr(std::string_view text, int count);

// The position of the first `part` in `text`; 0 when it is absent or empty.
int Pos(std::string_view part, std::string_view text);

// Remove blanks and control characters at the ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Whether trimming would leave nothing.
bool IsBlank(std::string_view text);

// Replace every `from`; inserted text is not scanned again. ReplaceText ignores the case of a to z.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);

// --- Case and accents ---

// These change a to z only.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// These change accented letters too.
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Each word with a capital and the rest in lower case: "JOSÉ SILVA" gives "José Silva".
std::string Capitalize(std::string_view text);

// "Conceição" gives "Conceicao".
std::string LimparAcentuacao(std::string_view text);
// What a name is sorted by, so that Ângela comes before Beatriz: the text without accents or case.
std::string NameOrder(std::string_view name);
// The order of names for every sort, that of NameOrder and of by_name() in SQL: -1, 0 or 1. Names that it makes alike,
// as "Ana" and "ANA", follow their bytes, so that only equal texts compare equal.
int CompareNames(std::string_view a, std::string_view b);

// Compare ignoring the case of a to z. CompareText answers -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Whether one of the items is the SameText as `text`.
bool InStrArray(std::string_view text, std::initializer_list<std::string_view> items);
bool InStrArray(std::string_view text, const std::vector<std::string>& items);

// --- Filling ---

// `count` times the character; empty for a count below 1.
std::string StringOfChar(char character, int count);

// Fill on the left, or on the right, up to the width. A longer text is never cut.
std::string PreencherEsquerda(std::string_view text, int width, char fill = ' ');
std::string PreencherDireita(std::string_view text, int width, char fill = ' ');

// A blank between characters, for the boxes of a preprinted form: "123" gives "1 2 3".
std::string InsereEspaco(std::string_view text);

// --- Lists and lines ---

// The items between separators, untrimmed, empty ones included. An empty text has no item.
std::vector<std::string> StrToStrArray(std::string_view text, std::string_view separator);

// The lines of a text, whichever of CR LF, LF or CR ends them. A final break opens no further line.
std::vector<std::string> SplitLines(std::string_view text);

std::string Join(const std::vector<std::string>& items, std::string_view separator);

// The text from `position` up to the next separator, which `position` then moves past. Empty at the end of the text.
std::string PegarProximoToken(std::string_view text, int& position, std::string_view separator);

// Whether the number is a whole item of a ";" list of chosen options: "1; 12" holds 1 and 12, but not 2.
bool BitLigado(std::string_view options, int option);

// Breaks lines at blanks with kLineBreak so that none exceeds the width, unless one word does. Existing breaks stay.
std::string WordWrapString(std::string_view text, int width);

// --- Cleaning ---

// The digits of the text, or the default when it has none.
std::string LimparStrToInteger(std::string_view text, std::string_view fallback = "");

// Removes punctuation and symbols. Letters, digits and blanks stay in a text; only the digits stay in a number.
enum class SymbolMode { Text = 0, Number = 2 };
std::string ExcluiSimb(std::string_view text, SymbolMode mode);

// The plain text of an RTF document, with kLineBreak between paragraphs. Any other text comes back unchanged.
std::string RTFToTXT(std::string_view text);
