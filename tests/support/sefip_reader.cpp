/*
 * Parses a SEFIP.RE into typed lines and collects what is wrong with it as texts, without stopping
 * at the first fault. ReadSefip splits the file, finds each line's record in the layout by its
 * first two characters, and has the checker judge fields, category and rules line by line; the
 * order of records is judged last, over the lines kept. The totals are a separate pass over a file
 * already read, and pair each worker with the movement records that follow.
 */
#include "tests/support/sefip_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

#include "host/rtl/numbers.h"

namespace tests {
namespace {

using standalone::sefip::Field;
using standalone::sefip::Kind;
using standalone::sefip::Presence;
using standalone::sefip::Record;

const std::vector<std::string_view> kForbiddenCeps = {"20000000", "30000000", "70000000", "80000000"};
// The movements after which the worker's INSS base stands in a field of its own.
const std::vector<std::string> kOwnInssBase = {"O1", "O2", "R", "Z2", "Z3", "Z4"};
// Worker categories, which decide how SefipTotalsByEstablishment adds a worker up. 05 stands in
// two lists: it bears deposits, yet its base counts among the directors'; 11 counts there without
// deposits.
const std::vector<std::string> kWithFgts = {"01", "03", "04", "05", "06", "07"};
const std::vector<std::string> kEmployees = {"01", "03", "04", "06", "07"};
const std::vector<std::string> kDirectors = {"05", "11"};
constexpr char kApprentice[] = "07";

bool AllOf(std::string_view text, char character) {
  return std::ranges::all_of(text, [character](char each) { return each == character; });
}
bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}
// The digits and the width are settled first, so the conversions cannot fail, and the month's
// range is tested before it indexes the table. 29022000 passes; 29021900 does not, as 1900 is
// divisible by 100 but not by 400.
bool IsDay(std::string_view text) {
  if (!AllDigits(text) || text.size() != 8) return false;
  const int day = std::stoi(std::string(text.substr(0, 2)));
  const int month = std::stoi(std::string(text.substr(2, 2)));
  const int year = std::stoi(std::string(text.substr(4)));
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month >= 1 && month <= 12 && day >= 1 && day <= (month == 2 && !leap ? 28 : kDays[month - 1]) && year >= 1900;
}
// yyyymmdd of a ddmmyyyy, for comparing days.
std::string Chronological(std::string_view day) {
  // 31012020 becomes 20200131 and 01022020 becomes 20200201, so comparing the texts follows the
  // calendar; as they stood, the later day would sort first.
  return std::string(day.substr(4)) + std::string(day.substr(2, 2)) + std::string(day.substr(0, 2));
}
bool Contains(const std::vector<std::string_view>& values, std::string_view value) {
  return std::ranges::find(values, value) != values.end();
}
bool Contains(const std::vector<std::string>& values, std::string_view value) {
  return std::ranges::find(values, value) != values.end();
}

// Holds the file by reference, adding to its faults and, for the order, reading its lines; the
// file must outlive it.
class Checker {
 public:
  explicit Checker(SefipFile& file) : file_(file) {}

  // `number` counts lines from 1; 0 stands for the file as a whole.
  void Fault(int number, std::string_view what) {
    file_.faults.push_back("linha " + std::to_string(number) + ": " + std::string(what));
  }

  // A field as its kind and presence allow.
  void CheckField(int number, const SefipLine& line, const Field& field) {
    const std::string value = line.Value(field.name);
    const std::string where = "registro " + std::string(line.record->type) + ", " + std::string(field.name) + " (" +
                              std::to_string(field.from) + "-" + std::to_string(field.to) + ") \"" + value + "\"";
    const bool blank = AllOf(value, ' ');
    if (!field.fixed.empty()) {
      if (value != field.fixed) Fault(number, where + ": devia ser " + std::string(field.fixed));
      return;
    }
    if (field.presence == Presence::kFiller) {
      // Filler is zeros where the kind is numeric and blanks otherwise.
      const bool zeros = field.kind == Kind::kNumber || field.kind == Kind::kCents;
      if (!AllOf(value, zeros ? '0' : ' ')) Fault(number, where + ": enchimento");
      return;
    }
    // A blank amount is left to the switch, where it fails for not being digits, so it is reported
    // once.
    if (field.presence == Presence::kAlways && field.kind != Kind::kCents && blank) {
      Fault(number, where + ": obrigatório");
    }
    switch (field.kind) {
      case Kind::kNumber:
        if (!blank && !AllDigits(value)) Fault(number, where + ": só algarismos");
        break;
      case Kind::kCents:
        if (!AllDigits(value)) Fault(number, where + ": valor em centavos");
        break;
      case Kind::kDate:
        if (!blank && !IsDay(value)) Fault(number, where + ": data ddmmaaaa");
        break;
      case Kind::kMonth: {
        // Counts on the field being wider than four characters, with the month after the year.
        // 202413 passes, as month 13 is accepted; 202414 fails. Anything but digits gives 0, which
        // the next line reports unless the field is blank.
        const int month = AllDigits(value) ? std::stoi(value.substr(4)) : 0;
        if (!blank && (!AllDigits(value) || month < 1 || month > 13)) Fault(number, where + ": mês aaaamm");
        break;
      }
      case Kind::kText:
      case Kind::kLetters: CheckText(number, field, value, where); break;
    }
    if (!field.allowed.empty() && !blank && !Contains(field.allowed, line.Trimmed(field.name))) {
      Fault(number, where + ": valor não permitido");
    }
  }

  void CheckText(int number, const Field& field, const std::string& value, const std::string& where) {
    if (AllOf(value, ' ')) return;
    if (value.front() == ' ') Fault(number, where + ": começa em branco");
    // Blanks at the end only pad the field, so they are cut off before looking for two in a row:
    // "ANA MARIA   " passes and "ANA  MARIA" fails.
    const std::string text = value.substr(0, value.find_last_not_of(' ') + 1);
    if (text.find("  ") != std::string::npos) Fault(number, where + ": brancos seguidos");
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char each = text[i];
      const bool letter = each >= 'A' && each <= 'Z';
      const bool digit = each >= '0' && each <= '9';
      const bool mail = field.name == "email" && (each == '@' || each == '.' || each == '-' || each == '_');
      if (!letter && each != ' ' && !(field.kind == Kind::kText && (digit || mail))) {
        Fault(number, where + ": caractere não permitido");
        return;
      }
      if (field.kind == Kind::kLetters && i >= 2 && each == text[i - 1] && each == text[i - 2]) {
        Fault(number, where + ": três caracteres iguais seguidos");
      }
    }
  }

  // What the worker's category asks of a field.
  void CheckCategory(int number, const SefipLine& line, const Field& field) {
    if (field.required.empty() && field.only_for.empty()) return;
    const std::string category = line.Value("category");
    const std::string value = line.Value(field.name);
    // An amount counts as informed when it is not all zeros, any other kind when it is not all
    // blank. A number field filled with zeros is therefore informed.
    const bool informed = field.kind == Kind::kCents ? !AllOf(value, '0') : !AllOf(value, ' ');
    const std::string where =
        "registro " + line.Type() + ", " + std::string(field.name) + " na categoria " + category + ": ";
    if (Contains(field.required, category) && !informed) Fault(number, where + "obrigatório");
    if (!field.only_for.empty() && !Contains(field.only_for, category) && informed) {
      Fault(number, where + "não permitido");
    }
  }

  // The rules that a field's column states beyond its kind.
  void CheckRules(int number, const SefipLine& line) {
    const std::string type = line.Type();
    if (type == "00" || type == "10" || type == "20") {
      const std::string cep = line.Value("cep");
      if (Contains(kForbiddenCeps, cep)) Fault(number, "CEP não permitido: " + cep);
    }
    if (type == "00") {
      if (line.Value("fgts_indicator") == "1" && line.Trimmed("fgts_date") != "") {
        Fault(number, "data de recolhimento do FGTS com o indicador 1");
      }
      if (line.Value("inss_indicator") != "2" && line.Trimmed("inss_date") != "") {
        Fault(number, "data de recolhimento da Previdência sem o indicador 2");
      }
    }
    if ((type == "10" || type == "12" || type == "30") && line.Value("company_kind") == "1" &&
        !standalone::sefip::IsValidCnpj(line.Value("company"))) {
      Fault(number, "CNPJ inválido: " + line.Value("company"));
    }
    if (type == "30" || type == "32") {
      if (!standalone::sefip::IsValidPis(line.Value("pis"))) Fault(number, "PIS inválido: " + line.Value("pis"));
      const std::string category = line.Value("category");
      const std::string occurrence = type == "30" ? line.Trimmed("occurrence") : "";
      if ((category == "05" || category == "06") && occurrence != "" && occurrence != "05") {
        Fault(number, "ocorrência " + occurrence + " na categoria " + category);
      }
      if (type == "30" && line.Trimmed("cbo").size() != 5) Fault(number, "CBO de 5 posições: " + line.Value("cbo"));
    }
    if (type == "32") {
      const std::string movement = line.Value("movement");
      if (movement.front() == ' ') Fault(number, "código de movimentação à direita");
    }
  }

  // The records' order: 00 once and first, each establishment's 10 and its 12, then its workers by PIS, hire and
  // category, each with its movements; 90 once and last.
  void CheckOrder() {
    const std::vector<SefipLine>& lines = file_.lines;
    if (lines.empty()) {
      Fault(0, "arquivo vazio");
      return;
    }
    if (lines.front().Type() != "00") Fault(1, "o registro 00 abre o arquivo");
    if (lines.back().Type() != "90") Fault(static_cast<int>(lines.size()), "o registro 90 fecha o arquivo");
    std::string company, last_type, worker_key;
    std::tuple<std::string, std::string, std::string> previous_worker;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      const SefipLine& line = lines[i];
      const std::string type = line.Type();
      const std::string key = line.text.substr(2, 15);
      if ((type == "00" && i != 0) || (type == "90" && i + 1 != lines.size())) Fault(number, "registro fora de lugar");
      if (type == "10") {
        if (last_type != "00" && last_type != "30" && last_type != "32")
          Fault(number, "registro 10 sem trabalhadores antes");
        company = key;
        // The workers' order starts afresh with each establishment: a tuple of empty texts sorts
        // before any worker.
        previous_worker = {};
      } else if (type == "12") {
        if (last_type != "10" || key != company) Fault(number, "registro 12 fora do seu registro 10");
      } else if (type == "20") {
        if (key != company || (last_type != "10" && last_type != "12" && last_type != "20")) {
          Fault(number, "registro 20 fora do seu registro 10");
        }
      } else if (type == "30") {
        if (key != company || last_type == "00") Fault(number, "registro 30 fora do seu registro 10");
        const auto worker =
            std::make_tuple(line.Value("pis"),
                            Chronological(line.Value("admission") == "        " ? "00000000" : line.Value("admission")),
                            line.Value("category"));
        // The order is strict, so the same PIS, admission and category twice in a row is a fault
        // too.
        if (!(previous_worker < worker)) Fault(number, "trabalhadores fora da ordem de PIS, admissão e categoria");
        previous_worker = worker;
        // A movement repeats its worker's first characters after the type; 121 of them are
        // compared, so a 32 behind another worker's 30 is found.
        worker_key = line.text.substr(2, 121);
      } else if (type == "32") {
        if ((last_type != "30" && last_type != "32") || line.text.substr(2, 121) != worker_key) {
          Fault(number, "registro 32 sem o registro 30 do trabalhador logo antes");
        }
      }
      // Set even after a fault, so that the next line is judged by what really stands before it.
      last_type = type;
    }
    if (file_.OfType("10").empty()) Fault(0, "nenhum registro 10");
    if (file_.OfType("30").empty()) Fault(0, "nenhum registro 30");
  }

 private:
  SefipFile& file_;
};

}  // namespace

std::string SefipLine::Value(std::string_view field) const {
  const Field& found = standalone::sefip::FieldOf(*record, field);
  // `from` counts from 1. `record` must be set and the text wide enough, which ReadSefip sees to
  // before it has any field read.
  return text.substr(found.from - 1, found.Width());
}

std::string SefipLine::Trimmed(std::string_view field) const {
  const std::string value = Value(field);
  const std::size_t first = value.find_first_not_of(' ');
  // "  12 " has its first character at 2 and its last at 3, so 2 characters are kept. A blank
  // field gives an empty text.
  return first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(' ') - first + 1);
}

std::int64_t SefipLine::Cents(std::string_view field) const {
  const std::string value = Trimmed(field);
  return value.empty() ? 0 : StrToInt64(value);
}

// The pointers lead into `lines`: they hold only while the file lives and its lines are not added
// to or moved.
std::vector<const SefipLine*> SefipFile::OfType(std::string_view type) const {
  std::vector<const SefipLine*> found;
  for (const SefipLine& line : lines) {
    if (line.Type() == type) found.push_back(&line);
  }
  return found;
}

SefipFile ReadSefip(const std::filesystem::path& path) {
  SefipFile file;
  Checker checker(file);
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    checker.Fault(0, "arquivo ausente: " + path.string());
    return file;
  }
  const std::string content{std::istreambuf_iterator<char>(stream), {}};
  std::size_t start = 0;
  int number = 0;
  while (start < content.size()) {
    ++number;
    const std::size_t end = content.find("\r\n", start);
    if (end == std::string::npos) {
      // Without a line end there is no telling where the next line starts, so reading stops here;
      // the order of the lines kept is still checked.
      checker.Fault(number, "linha sem CR LF no fim");
      break;
    }
    SefipLine line{content.substr(start, end - start)};
    start = end + 2;
    // Fields are cut by position, so a line of another width is reported and left out rather than
    // misread.
    if (line.text.size() != standalone::sefip::kLineWidth) {
      checker.Fault(number, "largura " + std::to_string(line.text.size()) + ", não 360");
      continue;
    }
    const auto& layout = standalone::sefip::Layout();
    const auto record = std::ranges::find(layout, line.text.substr(0, 2), &Record::type);
    if (record == layout.end()) {
      checker.Fault(number, "tipo de registro desconhecido: " + line.text.substr(0, 2));
      continue;
    }
    line.record = &*record;
    for (const Field& field : record->fields) {
      checker.CheckField(number, line, field);
      if (line.Type() == "30" || line.Type() == "32") checker.CheckCategory(number, line, field);
    }
    checker.CheckRules(number, line);
    // Kept even with faults in its fields, so the order check and the totals still see it. Moved
    // away last, as the checks read it.
    file.lines.push_back(std::move(line));
  }
  checker.CheckOrder();
  return file;
}

std::map<std::string, SefipTotals> SefipTotalsByEstablishment(const SefipFile& file) {
  std::map<std::string, SefipTotals> totals;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const SefipLine& worker = file.lines[i];
    if (worker.Type() != "30") continue;
    bool own_base = false;
    // The movements stand right behind their worker, so the search ends at the first record of
    // another type.
    for (std::size_t j = i + 1; j < file.lines.size() && file.lines[j].Type() == "32"; ++j) {
      own_base = own_base || Contains(kOwnInssBase, file.lines[j].Trimmed("movement")) ||
                 file.lines[j].Value("fgts_indicator") == "C";
    }
    SefipTotals& of = totals[worker.Value("company")];
    const std::string category = worker.Value("category");
    if (Contains(kWithFgts, category)) {
      const double rate = category == kApprentice ? 0.02 : 0.08;
      // Pay and 13th salary are rounded each by itself. With 1006 cents of both at 8 %, each gives
      // 80.48 and so 80, together 160, where the sum rounded once would give 161.
      of.pay_fgts += Round(worker.Cents("pay") * rate);
      of.fgts += Round(worker.Cents("pay") * rate) + Round(worker.Cents("pay_thirteenth") * rate);
    }
    // After one of those movements the base is taken from its own field, even when it is 0;
    // otherwise a base of 0 means that the pay is the base. With a pay of 300000 and a base of 0,
    // a worker without them adds 300000 and one with O1 adds 0. The 13th salary's base comes on
    // top either way.
    const std::int64_t base =
        (own_base || worker.Cents("inss_base") != 0 ? worker.Cents("inss_base") : worker.Cents("pay")) +
        worker.Cents("inss_base_thirteenth");
    if (Contains(kEmployees, category)) {
      of.employees_base += base;
    } else if (Contains(kDirectors, category)) {
      of.directors_base += base;
    } else {
      // Also takes any category that is in neither list.
      of.self_employed_base += base;
    }
  }
  return totals;
}

}  // namespace tests
