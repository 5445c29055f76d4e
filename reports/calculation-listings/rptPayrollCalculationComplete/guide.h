// The social-security guides (GPS) by which the listing is arranged.
#pragma once

#include "host/host.h"

// The break levels. Guides are walked by company, establishment, service taker and unit, but a taker's totals close
// before its unit's.
enum BreakLevel { kCompany = 1, kEstablishment = 2, kUnit = 3, kTaker = 4 };
inline constexpr int kLevelCount = 4;

// Values of DebitoGPS.TipoGPS.
enum class GuideType { kMonthly = 1, kThirteenth = 2 };

struct CodeAndName {
  std::string code;
  std::string name;

  bool Filled() const { return !IsBlank(code) && !IsBlank(name); }
  std::string Title() const { return code + " - " + name; }
};

struct GuideKey {
  int company = 0;
  int establishment = 0;
  std::optional<int> taker;
  std::optional<std::string> unit;

  bool operator==(const GuideKey&) const = default;
};

struct GuideAmounts {
  double insured = 0;
  double employer = 0;
  double other_entities = 0;
  double employees_pay = 0;
  double directors_pay = 0;
  double self_employed_pay = 0;
  double other_entities_rate = 0;
  double deductions = 0;
  double offset = 0;
  double labour_offset = 0;
  double net = 0;
  double exemption = 0;
};

// The debits of one company, establishment, service taker and unit, added up.
struct Guide {
  GuideKey key;
  std::array<CodeAndName, kLevelCount> levels;
  std::string registration;        // The establishment's CNPJ or CPF.
  std::string taker_registration;  // The service taker's CEI or CNPJ.
  GuideAmounts amounts;

  const CodeAndName& PegarCodigoNomeNivel(int level) const { return levels[level - 1]; }
};

// The guides of the competence within the report's selections, in printing order.
std::vector<Guide> ReadGuides(const TkevPrismParam& params, GuideType type, TDateTime competence, bool by_code);

// The company's rates at the competence, in per cent: the employer's part, and the surcharge on financial institutions.
double LerPercParteEmpresaGPS(int company, TDateTime competence);
double PegarPercentFinanc(int company, TDateTime competence);
