// The records of SEFIP.RE, as the public layout of SEFIP 8.4 gives them: each field's columns, kind, presence and the
// values that it allows. The writer builds its lines from this table and the tests' reader checks every line against
// it, so that a field is placed in one spot only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"

namespace standalone::sefip {

inline constexpr int kLineWidth = 360;

enum class Kind {
  kNumber,   // N: digits, right-aligned and zero-filled; blank when an optional one is not informed
  kText,     // AN: capitals, digits and blanks, left-aligned
  kLetters,  // A: capitals and blanks, left-aligned
  kDate,     // D: ddmmyyyy, blank when not informed
  kMonth,    // D (AAAAMM): yyyymm, blank when not informed
  kCents,    // V: an amount in cents, zero-filled
};

enum class Presence {
  kAlways,       // M
  kConditional,  // C: the rule beside the field, or the writer's, says when
  kOptional,     // O
  kFiller,       // F: zeros for a number or an amount, blanks for a text, or the field's fixed value
};

struct Field {
  std::string_view name;
  int from = 0;  // columns, from 1
  int to = 0;
  Kind kind = Kind::kText;
  Presence presence = Presence::kAlways;
  std::string_view fixed = {};                  // the value that the field always holds
  std::vector<std::string_view> allowed = {};   // the values allowed when informed; empty: any of its kind
  std::vector<std::string_view> required = {};  // the worker's categories for which it must be informed
  std::vector<std::string_view> only_for = {};  // the only categories that may inform it; empty: any

  int Width() const { return to - from + 1; }
};

struct Record {
  std::string_view type;
  std::vector<Field> fields;
};

// Every record that the file may hold, in the order of the file.
const std::vector<Record>& Layout();
// Raises for a record or a field that the layout does not have.
const Record& RecordOf(std::string_view type);
const Field& FieldOf(const Record& record, std::string_view name);

// Whether the digits are a PIS (or NIT) of 11 digits, or a CNPJ of 14, that ends in its check digits; a number of
// zeros only, which some registers keep for one not known, is none.
bool IsValidPis(std::string_view digits);
bool IsValidCnpj(std::string_view digits);

// The text of a name or an address as the layout wants it: capitals without accents, only letters, digits and single
// blanks (letters and blanks for a field of letters), and no character three times in a row in a name.
std::string CleanText(std::string_view text, Kind kind);

// A value that its field cannot hold: a negative amount, or a number wider than the field. The writer names whose it
// is.
class ValueError : public Exception {
 public:
  using Exception::Exception;
};

// One line, built field by field. Fillers and fixed values are there from the start; every other field is blank, or
// zeros for an amount, until it is set. A text wider than its field is cut on the right; a number or an amount wider
// than its field (zeros on its left aside) raises ValueError, as a negative amount does, since cutting it would declare
// another number.
class Line {
 public:
  explicit Line(std::string_view type);

  Line& Text(std::string_view field, std::string_view text);  // cleaned as CleanText says
  Line& Digits(std::string_view field, std::string_view digits);
  Line& Number(std::string_view field, std::int64_t value);
  Line& Cents(std::string_view field, double amount);
  Line& Date(std::string_view field, TDateTime day);   // the zero date leaves it blank
  Line& Month(std::string_view field, TDateTime day);  // the zero date leaves it blank
  // The columns of another line, such as a worker's key that a movement repeats.
  Line& CopyFrom(const std::string& other, int from, int to);

  const std::string& Text() const { return text_; }

 private:
  void Put(const Field& field, std::string_view value, bool right_aligned, char fill);
  void PutNumber(const Field& field, const std::string& stored);
  const Record& record_;
  std::string text_;
};

}  // namespace standalone::sefip
