/*
 * Holds the column layout of the seven SEFIP record types and writes single lines to it. The
 * layout is a table of fields, each with its first and last column, kind, presence and accepted
 * values, built once on first use and then shared. A line looks up its record by type, starts from
 * blanks, zeros and fixed texts, and each writer then finds its field by name and overwrites just
 * those columns. Writers may be called in any order; a second write to a field replaces the first.
 * Check digit tests for PIS and CNPJ numbers stand apart and are not applied by the writers.
 */
#include "standalone/payroll/sefip_layout.h"

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone::sefip {
namespace {

using enum Kind;
using enum Presence;

// Codes are kept as text, in the form they take in the columns, so that leading zeros in lists
// such as the categories count.
const std::vector<std::string_view> kReturnCodes = {"115", "130", "135", "145", "150", "155", "211", "307", "317",
                                                    "327", "337", "345", "418", "604", "608", "640", "650", "660"};
const std::vector<std::string_view> kStates = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                               "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                               "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// The numbering has a gap: 08, 09 and 10 are not accepted.
const std::vector<std::string_view> kCategories = {"01", "02", "03", "04", "05", "06", "07", "11",
                                                   "12", "13", "14", "15", "16", "17", "18", "19",
                                                   "20", "21", "22", "23", "24", "25", "26"};
// Codes have one or two characters while the field has two columns. H is written as H and a blank,
// so the column text and the list entry differ by that blank. The digits in codes such as I1 are
// why the field is kText: CleanText would turn them into blanks for kLetters.
const std::vector<std::string_view> kMovements = {"H",  "I1", "I2", "I3", "I4", "J",  "K",  "L",  "M",  "N1", "N2",
                                                  "N3", "O1", "O2", "O3", "P1", "P2", "P3", "Q1", "Q2", "Q3", "Q4",
                                                  "Q5", "Q6", "R",  "S2", "S3", "T1", "T2", "U1", "U3", "V3", "W",
                                                  "X",  "Y",  "Z1", "Z2", "Z3", "Z4", "Z5", "Z6"};
const std::vector<std::string_view> kRegistrationKinds = {"1", "2"};

// The categories whose workers have a hire date, a birth date, a work booklet, an FGTS option; and those that have no
// company number.
const std::vector<std::string_view> kHired = {"01", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "26"};
// Differs from kHired in two categories: 02 is here and not there, 11 is there and not here.
const std::vector<std::string_view> kBorn = {"01", "02", "03", "04", "05", "06", "07", "12", "19", "20", "21", "26"};
// A subset of kBooklet without 02. In the booklet fields this list comes first and kBooklet
// second, so the two must be kept in step: a category added here belongs in kBooklet as well.
const std::vector<std::string_view> kBookletRequired = {"01", "03", "04", "06", "07", "26"};
const std::vector<std::string_view> kBooklet = {"01", "02", "03", "04", "06", "07", "26"};
// Stands in both category lists of the option field, as kHired does for admission and kBorn for
// birth.
const std::vector<std::string_view> kOpted = {"01", "03", "04", "05", "06", "07"};
const std::vector<std::string_view> kNumbered = {"01", "02", "03", "04", "05", "07",
                                                 "11", "12", "19", "20", "21", "26"};
// The exact complement of kThirteenth within kCategories: 12 categories here, 11 there, 23 in all.
// A new category has to go into one of the two to keep that split.
const std::vector<std::string_view> kPaidAlone = {"05", "11", "13", "14", "15", "16",
                                                  "17", "18", "22", "23", "24", "25"};
const std::vector<std::string_view> kThirteenth = {"01", "02", "03", "04", "06", "07", "12", "19", "20", "21", "26"};
// The same as kThirteenth except for 03.
const std::vector<std::string_view> kThirteenthBase = {"01", "02", "04", "06", "07", "12", "19", "20", "21", "26"};

// Closes each record with an asterisk in column 360. The constructor of Line writes it because it
// is a fixed value, so no writer has to.
Field End() { return {"end", 360, 360, kText, kAlways, "*"}; }

// The establishment's key, with which records 12, 20, 30 and 32 begin.
std::vector<Field> CompanyKey(std::string_view type) {
  // The type is a fixed value, which puts it in columns 1 and 2 as soon as a line is made. Record
  // 10 starts with this key too; records 00 and 90 have only the type in common with it.
  return {{"type", 1, 2, kNumber, kAlways, type},
          {"company_kind", 3, 3, kNumber, kAlways, {}, kRegistrationKinds},
          {"company", 4, 17, kNumber, kAlways}};
}

// A worker's key, which a movement repeats: columns 1 to 123.
std::vector<Field> WorkerKey(std::string_view type) {
  // Columns 1 to 17 come from the company key, and the worker's own fields continue at 18 without
  // a gap. A change of width in the company key would shift everything here.
  std::vector<Field> fields = CompanyKey(type);
  // The admission in columns 44 to 51 depends on the category, which comes after it in columns 52
  // and 53, so the condition can't be judged by reading the fields strictly from left to right.
  fields.insert(fields.end(), {{"taker_kind", 18, 18, kNumber, kConditional, {}, kRegistrationKinds},
                               {"taker", 19, 32, kNumber, kConditional},
                               {"pis", 33, 43, kNumber, kAlways},
                               {"admission", 44, 51, kDate, kConditional, {}, {}, kHired, kHired},
                               {"category", 52, 53, kNumber, kAlways, {}, kCategories},
                               {"name", 54, 123, kLetters, kAlways}});
  return fields;
}

// Takes the first list by value, so the key made for one record is extended without touching that
// of another. The order of the arguments is the order of the columns.
std::vector<Field> With(std::vector<Field> first, std::initializer_list<Field> then) {
  first.insert(first.end(), then);
  return first;
}

// Columns count from 1 and both ends belong to the field: 54 to 93 is 40 columns. In each record
// the fields follow one another from 1 to 360 with no gap or overlap, so widening one means moving
// those after it. A fixed value must be as long as its field, since a shorter or longer one would
// change the length of the line; the marks of record 90 fill 51 columns, 3 to 53.
std::vector<Record> MakeLayout() {
  return {
      {"00",
       {{"type", 1, 2, kNumber, kAlways, "00"},
        {"blanks", 3, 53, kText, kFiller},
        {"remittance", 54, 54, kNumber, kAlways, {}, {"1", "3"}},
        {"responsible_kind", 55, 55, kNumber, kAlways, {}, {"1", "2", "3"}},
        {"responsible", 56, 69, kNumber, kAlways},
        {"responsible_name", 70, 99, kText, kAlways},
        {"contact", 100, 119, kLetters, kAlways},
        {"street", 120, 169, kText, kAlways},
        {"district", 170, 189, kText, kAlways},
        {"cep", 190, 197, kNumber, kAlways},
        {"city", 198, 217, kText, kAlways},
        {"state", 218, 219, kLetters, kAlways, {}, kStates},
        {"phone", 220, 231, kNumber, kAlways},
        {"email", 232, 291, kText, kOptional},
        {"competence", 292, 297, kMonth, kAlways},
        {"code", 298, 300, kNumber, kAlways, {}, kReturnCodes},
        {"fgts_indicator", 301, 301, kNumber, kConditional, {}, {"1", "2", "3", "5", "6"}},
        {"modality", 302, 302, kNumber, kConditional, {}, {"1", "9"}},
        {"fgts_date", 303, 310, kDate, kConditional},
        {"inss_indicator", 311, 311, kNumber, kAlways, {}, {"1", "2", "3"}},
        {"inss_date", 312, 319, kDate, kConditional},
        {"late_index", 320, 326, kNumber, kOptional},
        {"supplier_kind", 327, 327, kNumber, kAlways, {}, {"1", "2", "3"}},
        {"supplier", 328, 341, kNumber, kAlways},
        {"blanks_end", 342, 359, kText, kFiller},
        End()}},
      {"10", With(CompanyKey("10"), {{"zeros", 18, 53, kNumber, kFiller},
                                     {"name", 54, 93, kText, kAlways},
                                     {"street", 94, 143, kText, kAlways},
                                     {"district", 144, 163, kText, kAlways},
                                     {"cep", 164, 171, kNumber, kAlways},
                                     {"city", 172, 191, kText, kAlways},
                                     {"state", 192, 193, kLetters, kAlways, {}, kStates},
                                     {"phone", 194, 205, kNumber, kAlways},
                                     {"address_change", 206, 206, kLetters, kAlways, {}, {"S", "N"}},
                                     {"cnae", 207, 213, kNumber, kAlways},
                                     {"cnae_change", 214, 214, kLetters, kAlways, {}, {"S", "N", "A", "P"}},
                                     {"rat", 215, 216, kNumber, kConditional},
                                     {"centralisation", 217, 217, kNumber, kAlways, {}, {"0", "1", "2"}},
                                     {"simples", 218, 218, kNumber, kConditional, {}, {"1", "2", "3", "4", "5", "6"}},
                                     {"fpas", 219, 221, kNumber, kAlways},
                                     {"third_parties", 222, 225, kNumber, kConditional},
                                     {"gps_code", 226, 229, kNumber, kConditional},
                                     {"philanthropy", 230, 234, kNumber, kConditional},
                                     {"family_allowance", 235, 249, kCents, kOptional},
                                     {"maternity_pay", 250, 264, kCents, kOptional},
                                     {"thirteenth_deduction", 265, 279, kCents, kFiller},
                                     {"sign", 280, 280, kCents, kFiller},
                                     {"thirteenth_due", 281, 294, kCents, kFiller},
                                     {"bank", 295, 297, kNumber, kOptional},
                                     {"agency", 298, 301, kNumber, kOptional},
                                     {"account", 302, 310, kText, kOptional},
                                     {"zeros_end", 311, 355, kNumber, kFiller},
                                     {"blanks_end", 356, 359, kText, kFiller},
                                     End()})},
      {"12", With(CompanyKey("12"), {{"zeros", 18, 53, kNumber, kFiller},
                                     {"maternity_thirteenth", 54, 68, kCents, kOptional},
                                     {"sports_revenue", 69, 83, kCents, kOptional},
                                     {"revenue_origin", 84, 84, kText, kConditional},
                                     {"rural_individual", 85, 99, kCents, kOptional},
                                     {"rural_company", 100, 114, kCents, kOptional},
                                     {"process", 115, 125, kNumber, kConditional},
                                     {"process_year", 126, 129, kNumber, kConditional},
                                     {"court", 130, 134, kNumber, kConditional},
                                     {"process_start", 135, 140, kMonth, kConditional},
                                     {"process_end", 141, 146, kMonth, kConditional},
                                     {"compensation", 147, 161, kCents, kOptional},
                                     {"compensation_start", 162, 167, kMonth, kConditional},
                                     {"compensation_end", 168, 173, kMonth, kConditional},
                                     {"earlier_inss", 174, 188, kCents, kOptional},
                                     {"earlier_entities", 189, 203, kCents, kOptional},
                                     {"earlier_rural_inss", 204, 218, kCents, kOptional},
                                     {"earlier_rural_entities", 219, 233, kCents, kOptional},
                                     {"earlier_sports_inss", 234, 248, kCents, kOptional},
                                     {"instalment_pay", 249, 263, kCents, kOptional},
                                     {"instalment_pay_apprentices", 264, 278, kCents, kOptional},
                                     {"instalment_paid", 279, 293, kCents, kOptional},
                                     {"cooperatives", 294, 308, kCents, kOptional},
                                     {"zeros_end", 309, 353, kNumber, kFiller},
                                     {"blanks_end", 354, 359, kText, kFiller},
                                     End()})},
      {"20", With(CompanyKey("20"), {{"taker_kind", 18, 18, kNumber, kAlways, {}, kRegistrationKinds},
                                     {"taker", 19, 32, kNumber, kAlways},
                                     {"zeros", 33, 53, kNumber, kFiller},
                                     {"name", 54, 93, kText, kAlways},
                                     {"street", 94, 143, kText, kAlways},
                                     {"district", 144, 163, kText, kAlways},
                                     {"cep", 164, 171, kNumber, kAlways},
                                     {"city", 172, 191, kText, kAlways},
                                     {"state", 192, 193, kLetters, kAlways, {}, kStates},
                                     {"gps_code", 194, 197, kNumber, kConditional},
                                     {"family_allowance", 198, 212, kCents, kOptional},
                                     {"thirteenth_deduction", 213, 227, kCents, kFiller},
                                     {"sign", 228, 228, kCents, kFiller},
                                     {"thirteenth_due", 229, 242, kCents, kFiller},
                                     {"retention", 243, 257, kCents, kOptional},
                                     {"invoices", 258, 272, kCents, kOptional},
                                     {"zeros_end", 273, 317, kNumber, kFiller},
                                     {"blanks_end", 318, 359, kText, kFiller},
                                     End()})},
      {"30",
       With(WorkerKey("30"),
            {{"registration", 124, 134, kNumber, kOptional, {}, {}, {}, kNumbered},
             {"booklet", 135, 141, kNumber, kConditional, {}, {}, kBookletRequired, kBooklet},
             {"booklet_series", 142, 146, kNumber, kConditional, {}, {}, kBookletRequired, kBooklet},
             {"option", 147, 154, kDate, kConditional, {}, {}, kOpted, kOpted},
             {"birth", 155, 162, kDate, kConditional, {}, {}, kBorn, kBorn},
             {"cbo", 163, 167, kText, kAlways},
             {"pay", 168, 182, kCents, kConditional, {}, {}, kPaidAlone},
             {"pay_thirteenth", 183, 197, kCents, kConditional, {}, {}, {}, kThirteenth},
             {"class", 198, 199, kNumber, kConditional},
             {"occurrence", 200, 201, kNumber, kConditional, {}, {"01", "02", "03", "04", "05", "06", "07", "08"}},
             {"insured_inss", 202, 216, kCents, kConditional},
             {"inss_base", 217, 231, kCents, kConditional},
             {"inss_base_thirteenth", 232, 246, kCents, kConditional, {}, {}, {}, kThirteenthBase},
             {"inss_base_thirteenth_gps", 247, 261, kCents, kConditional},
             {"blanks_end", 262, 359, kText, kFiller},
             End()})},
      {"32", With(WorkerKey("32"), {{"movement", 124, 125, kText, kAlways, {}, kMovements},
                                    {"movement_date", 126, 133, kDate, kAlways},
                                    {"fgts_indicator", 134, 134, kText, kConditional, {}, {"S", "N", "C"}},
                                    {"blanks_end", 135, 359, kText, kFiller},
                                    End()})},
      {"90",
       {{"type", 1, 2, kNumber, kAlways, "90"},
        {"marks", 3, 53, kText, kAlways, "999999999999999999999999999999999999999999999999999"},
        {"blanks_end", 54, 359, kText, kFiller},
        End()}},
  };
}

// Plain A to Z, without accents or small letters, so text has to be stripped of accents and put in
// upper case before this test.
bool IsLetter(char character) { return character >= 'A' && character <= 'Z'; }
bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Requires the exact length, digits alone and at least one that is not zero. The last condition
// matters because a number of zeros has the sum 0 and the check digit 0, and would otherwise pass.
bool AreDigits(std::string_view text, std::size_t size) {
  // The length is tested first, which is what lets the callers index fixed positions such as
  // digits[10] afterwards.
  return text.size() == size && std::ranges::all_of(text, IsDigit) &&
         text.find_first_not_of('0') != std::string_view::npos;
}

// The check digit modulo 11 of the first digits, with their weights.
int CheckDigit(std::string_view digits, std::initializer_list<int> weights) {
  // There must be at least as many digits as weights; the callers ensure it through AreDigits, and
  // nothing is tested here. Weights apply from the left. With the PIS weights, a 1 followed by
  // nine zeros gives the sum 3, the rest 3 and the check digit 8.
  int sum = 0;
  std::size_t at = 0;
  for (int weight : weights) sum += (digits[at++] - '0') * weight;
  const int rest = sum % 11;
  // A rest of 0 or 1 would give 11 or 10, which do not fit in one digit, so both become 0.
  return rest < 2 ? 0 : 11 - rest;
}

}  // namespace

// Expects 11 bare digits: ten weighted ones and the check digit. A number with dots or a dash is
// refused, not cleaned.
bool IsValidPis(std::string_view digits) {
  return AreDigits(digits, 11) && CheckDigit(digits, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == digits[10] - '0';
}

// Expects 14 bare digits. The second check digit is computed over 13 digits, the first check digit
// among them. A 1 followed by eleven zeros has the sum 5 and so the first digit 6; the second sum
// is 6 + 6 * 2 = 18, the rest 7 and the digit 4.
bool IsValidCnpj(std::string_view digits) {
  return AreDigits(digits, 14) && CheckDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == digits[12] - '0' &&
         CheckDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == digits[13] - '0';
}

// The table is built at the first call and lives to the end of the program, so references to its
// records and fields stay valid. The first call must come after the lists above have been
// constructed, so it does not belong in the initialisation of a global in another source file.
const std::vector<Record>& Layout() {
  static const std::vector<Record> layout = MakeLayout();
  return layout;
}

// Searches in order and returns a reference into the shared table. An unknown type raises an
// exception, so callers need no test for a missing record.
const Record& RecordOf(std::string_view type) {
  for (const Record& record : Layout()) {
    if (record.type == type) return record;
  }
  throw Exception("A SEFIP não tem o registro " + std::string(type) + ".");
}

// The reference points into the given record, which must outlive it. The first field with the name
// wins, so names have to be unique within a record. A misspelt name raises an exception and writes
// nothing.
const Field& FieldOf(const Record& record, std::string_view name) {
  for (const Field& field : record.fields) {
    if (field.name == name) return field;
  }
  throw Exception("O registro " + std::string(record.type) + " da SEFIP não tem o campo " + std::string(name) + ".");
}

// Reduces text to capitals, digits and single blanks, and for kLetters drops the digits too.
// "ANNNA 3-B" becomes "ANNNA 3 B" as kText and "ANNA B" as kLetters. The result may be empty, and
// it is not yet cut to the width of a field.
std::string CleanText(std::string_view text, Kind kind) {
  // Accents go first because the filter below knows plain letters only; a letter that kept its
  // accent would be replaced by a blank.
  const std::string plain = UpperCase(LimparAcentuacao(text));
  std::string clean;
  for (char character : plain) {
    const bool kept = IsLetter(character) || (kind != kLetters && IsDigit(character));
    // A refused character becomes a blank and is not just removed, so that words joined by
    // punctuation stay apart.
    if (!kept) character = ' ';
    // Drops blanks at the start and all but the first in a row. The test for an empty result also
    // protects the call to back().
    if (character == ' ' && (clean.empty() || clean.back() == ' ')) continue;
    const std::size_t size = clean.size();
    // In kLetters fields a letter may stand at most twice in a row; the third and later ones are
    // skipped. The comparison is with what has been kept so far, so a run of any length shrinks to
    // two.
    if (kind == kLetters && size >= 2 && clean[size - 1] == character && clean[size - 2] == character) continue;
    clean += character;
  }
  return TrimRight(clean);
}

// Leaves the line complete in width before any writer runs. Amounts and numeric fillers start as
// zeros, other fields without a fixed value as blanks, so an amount nobody writes reads as zero
// while an unwritten number or date stays blank.
Line::Line(std::string_view type) : record_(RecordOf(type)), text_(kLineWidth, ' ') {
  for (const Field& field : record_.fields) {
    // The fixed value is tested first because it takes precedence over the zeros, whatever the
    // kind of the field.
    if (!field.fixed.empty()) {
      text_.replace(field.from - 1, field.Width(), field.fixed);
    } else if (field.kind == kCents || (field.presence == kFiller && field.kind == kNumber)) {
      text_.replace(field.from - 1, field.Width(), std::string(field.Width(), '0'));
    }
  }
}

// All writers except CopyFrom end here. The value is cut and then filled to the exact width, since
// a replacement of another length would shift every later column. Right alignment keeps the last
// characters of a long value, left alignment the first. An empty value filled with blanks clears
// the field.
void Line::Put(const Field& field, std::string_view value, bool right_aligned, char fill) {
  const int width = field.Width();
  const std::string cut = right_aligned ? RightStr(value, width) : LeftStr(value, width);
  text_.replace(field.from - 1, width,
                right_aligned ? PreencherEsquerda(cut, width, fill) : PreencherDireita(TrimRight(cut), width, fill));
}

// Writes digits right-aligned with zeros on the left. In the three columns of fpas, "0515" becomes
// "515" and fits, while "1515" is refused.
void Line::PutNumber(const Field& field, const std::string& stored) {
  // Zeros on the left beyond the field are no digits of the number; any other digit there would change it.
  const std::size_t width = static_cast<std::size_t>(field.Width());
  // Works on a copy so that the error can quote the number as it was given.
  std::string digits = stored;
  while (digits.size() > width && digits.front() == '0') digits.erase(0, 1);
  // Still too long here means that the first digit is not a zero. Without this test Put would
  // silently cut it off; the error comes before the line is changed.
  if (digits.size() > width) {
    throw ValueError("o campo " + std::string(field.name) + " do registro " + std::string(record_.type) +
                     " da SEFIP tem " + IntToStr(field.Width()) + " posições, e o número " + stored +
                     " não cabe nelas.");
  }
  Put(field, digits, true, '0');
}

// Writes left-aligned and cuts what exceeds the field without an error, unlike the numbers. The
// accepted values and the presence in the layout are not consulted here or in the other writers.
Line& Line::Text(std::string_view name, std::string_view text) {
  const Field& field = FieldOf(record_, name);
  // An address needs its own filter, as CleanText would turn the at sign and the dots into blanks.
  // The branch depends on the field's name, so renaming it in the layout means changing it here.
  if (name == "email") {
    std::string mail;
    for (char character : UpperCase(LimparAcentuacao(Trim(text)))) {
      if (IsLetter(character) || IsDigit(character) || character == '@' || character == '.' || character == '-' ||
          character == '_') {
        // Characters outside the set are left out with no blank in their place, because a blank
        // would split the address.
        mail += character;
      }
    }
    Put(field, mail, false, ' ');
  } else {
    Put(field, CleanText(text, field.kind), false, ' ');
  }
  return *this;
}

// Accepts punctuated numbers, since whatever is not a digit is skipped: "12.345-6" is written as
// 123456.
Line& Line::Digits(std::string_view name, std::string_view digits) {
  std::string only;
  for (char character : digits) {
    if (IsDigit(character)) only += character;
  }
  const Field& field = FieldOf(record_, name);
  // No digits at all means no number: the field is filled with blanks, not zeros, even if it held
  // something before.
  if (only.empty()) {
    Put(field, "", false, ' ');
  } else {
    PutNumber(field, only);
  }
  return *this;
}

// Zero arrives in Digits as the text "0" and so fills the field with zeros, whereas an empty text
// there leaves blanks.
Line& Line::Number(std::string_view name, std::int64_t value) { return Digits(name, IntToStr(value)); }

// Writes an amount as whole cents without a decimal separator: 12.34 becomes 1234, which in a
// field of 15 columns is 000000000001234.
Line& Line::Cents(std::string_view name, double amount) {
  // Rounding is needed because most decimal fractions are inexact in a double: 19.99 * 100 falls
  // just below 1999, and cutting it off would lose a cent.
  const std::int64_t cents = Round(amount * 100);
  // The test follows the rounding, so a tiny negative remainder such as -0.001 counts as zero and
  // is accepted.
  if (cents < 0) {
    throw ValueError("o campo " + std::string(name) + " do registro " + std::string(record_.type) +
                     " da SEFIP não aceita o valor negativo " + FormatAmount(amount) + ".");
  }
  PutNumber(FieldOf(record_, name), IntToStr(cents));
  return *this;
}

// Day, month and year take eight columns, in the opposite order to Month, which starts with the
// year. A default TDateTime stands for no date and blanks the field.
Line& Line::Date(std::string_view name, TDateTime day) {
  Put(FieldOf(record_, name), day == TDateTime() ? "" : FormatDateTime("ddmmyyyy", day), false, ' ');
  return *this;
}

// Takes any day of the month and writes year and month in six columns; the day itself is lost.
Line& Line::Month(std::string_view name, TDateTime day) {
  Put(FieldOf(record_, name), day == TDateTime() ? "" : FormatDateTime("yyyymm", day), false, ' ');
  return *this;
}

// Copies columns from one finished text to the same columns here, both ends included and without
// cleaning. With 3 and 123 it carries a worker's key of 121 columns into a movement and leaves the
// movement's own type in columns 1 and 2; starting at 1 would overwrite that type. The other text
// must reach the last column asked for, as a shorter piece would shorten this line.
Line& Line::CopyFrom(const std::string& other, int from, int to) {
  text_.replace(from - 1, to - from + 1, other.substr(from - 1, to - from + 1));
  return *this;
}

}  // namespace standalone::sefip
