/*
 * Turns the numeric codes of the RAIS return into the Portuguese texts that a report prints, and
 * holds its arithmetic for hours and salary bands. Five of the six text functions search a
 * constant table through one shared lookup, while the schooling text is read by position from a
 * list shared with other code. An unknown code gives an empty text in all of them. Nothing here
 * keeps state, so the functions can be called in any order.
 */
#include "reports/rais/rptRaisListing/rais_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "reports/common/education_levels.h"

namespace {

using Entry = std::pair<int, const char*>;

// Scans for the code instead of indexing by it, because the tables have gaps: nationalities jump
// from 32 to 34 and from 45 to 48. The first match wins, so a code entered twice would show only
// its earlier text.
template <std::size_t N>
std::string Lookup(const std::array<Entry, N>& table, int code) {
  const auto found =
      std::find_if(table.begin(), table.end(), [code](const Entry& entry) { return entry.first == code; });
  return found != table.end() ? found->second : "";
}

constexpr std::array<Entry, 3> kPorte = {{{1, "Micro"}, {2, "EPP"}, {3, "Demais"}}};
constexpr std::array<Entry, 6> kRacaCor = {
    {{1, "Indígena"}, {2, "Branco"}, {4, "Preta"}, {6, "Amarela"}, {8, "Parda"}, {9, "Não Informado"}}};
constexpr std::array<Entry, 35> kNacionalidade = {{
    {10, "Brasileiro"},
    {15, "Brasileiro nascido no exterior"},
    {20, "Naturalizado brasileiro"},
    {21, "Argentino"},
    {22, "Boliviano"},
    {23, "Chileno"},
    {24, "Paraguaio"},
    {25, "Uruguaio"},
    {26, "Venezuelano"},
    {27, "Colombiano"},
    {28, "Peruano"},
    {29, "Equatoriano"},
    {30, "Alemão"},
    {31, "Belga"},
    {32, "Britânico"},
    {34, "Canadense"},
    {35, "Espanhol"},
    {36, "Norte-americano(EUA)"},
    {37, "Francês"},
    {38, "Suíço"},
    {39, "Italiano"},
    {40, "Haitiano"},
    {41, "Japonês"},
    {42, "Chinês"},
    {43, "Coreano"},
    {44, "Russo"},
    {45, "Português"},
    {48, "Outros latino-americanos"},
    {49, "Outros asiáticos"},
    {50, "Outros"},
    {51, "Outros Europeus"},
    {60, "Angolano"},
    {61, "Congolês"},
    {62, "Sul-Africano"},
    {70, "Outros Africanos"},
}};
constexpr std::array<Entry, 6> kTipoSalario = {
    {{1, "Mensal"}, {2, "Comissão"}, {3, "Aula"}, {4, "Diário"}, {5, "Horário"}, {6, "Tarefa"}}};
// Code 0 has a text of its own here, so a zero prints "Não possui" and not a blank.
constexpr std::array<Entry, 7> kDeficiencia = {{{0, "Não possui"},
                                                {1, "Física"},
                                                {2, "Auditiva"},
                                                {3, "Visual"},
                                                {4, "Mental"},
                                                {5, "Múltipla"},
                                                {6, "Reabilitado"}}};

// Code 5, the hourly salary, has no constant: it takes the default branch of AboveFiveMinimumWages
// together with unknown codes.
constexpr int kMonthly = 1, kCommission = 2, kLesson = 3, kDaily = 4, kTask = 6;
constexpr double kDaysOfAMonth = 30;
constexpr double kWeeksOfHours = 5;
constexpr double kBand = 5;

}  // namespace

std::string DescrPorteEmpresa(int code) { return Lookup(kPorte, code); }
std::string DescrRacaCor(int code) { return Lookup(kRacaCor, code); }
std::string DescrNacionalidade(int code) { return Lookup(kNacionalidade, code); }
std::string DescrTipoSalario(int code) { return Lookup(kTipoSalario, code); }
std::string DescrDeficiencia(int code) { return Lookup(kDeficiencia, code); }

std::string DescrGrauInstrucao(int code) {
  // Codes start at 1 and the list at 0, so code 1 reads entry 0. The range check must come first,
  // as an index outside the list is undefined behaviour.
  if (code < 1 || code > static_cast<int>(kEducationLevels.size())) return "";
  return kEducationLevels[code - 1];
}

double ArredondarInteiro(double value) {
  const double whole = TruncateValor(value, 0);
  return Frac(value) > 0.5 ? whole + 1 : whole;
}

bool AboveFiveMinimumWages(int salary_type, double salary, double weekly_hours, double minimum_wage) {
  double monthly = 0;
  // With a minimum wage of 1000, a daily salary of 200 becomes 6000, six wages, and is above. An
  // hourly salary of 20 over 44 weekly hours becomes 20 * 5 * 44 = 4400, 4.4 wages, and is not.
  switch (salary_type) {
    case kMonthly:
    case kCommission:
    case kLesson:
    case kTask: monthly = salary; break;
    case kDaily: monthly = salary * kDaysOfAMonth; break;
    default: monthly = salary * kWeeksOfHours * weekly_hours; break;
  }
  // To eight decimals, so that a salary of exactly five wages is not above them by a rounding error.
  return Round(Dividir(monthly, minimum_wage) * 100 * 1e6) > Round(kBand * 100 * 1e6);
}
