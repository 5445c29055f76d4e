/*
 * Finds a font through fontconfig, reads its TrueType tables and embeds the glyphs that were used
 * into a PDF. NewCode gives each new glyph the next code, and the codes fall into parts of
 * kPartSize, each a PDF font of its own whose text takes one byte a character. Embed writes from
 * the codes given so far, so it belongs after the last NewCode: the parts share one subset of the
 * font, and each gets a map from byte to glyph and another from byte to character. The font's
 * numbers are read through U16, which raises when an offset lies past the end.
 */
#include "standalone/output/pdf_font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "host/rtl/errors.h"
#include "standalone/files.h"

namespace standalone {
namespace {

constexpr char kFamily[] = "DejaVu Sans Mono";
// What a PDF reader needs of a TrueType font to draw its glyphs as the font's maker hinted them. The others, such as
// the names, kerning and ligatures, serve no page that places every glyph itself.
constexpr std::string_view kKeptTables[] = {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head",
                                            "hhea", "hmtx", "loca", "maxp", "post", "prep"};
constexpr std::string_view kNeededTables[] = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};
constexpr std::uint32_t kWholeFontChecksum = 0xB1B0AFBA;
constexpr std::size_t kEntriesPerBlock = 100;  // the most that one block of a character map may hold

// Composite glyphs: what follows each component's glyph index.
enum ComponentFlags : std::uint16_t {
  kWordArguments = 0x1,
  kScale = 0x8,
  kMoreComponents = 0x20,
  kTwoScales = 0x40,
  kTwoByTwo = 0x80,
};

[[noreturn]] void RaiseUnusable(const std::string& why) {
  throw Exception("Não foi possível gerar o PDF: a fonte " + std::string(kFamily) + " " + why + ".");
}

// The one bounds check for numbers: U32 and I16 read through here, so a damaged offset raises
// instead of reading outside the file.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) RaiseUnusable("está danificada");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                    static_cast<unsigned char>(bytes[at + 1]));
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(U16(bytes, at)) << 16 | U16(bytes, at + 2);
}

std::int16_t I16(std::string_view bytes, std::size_t at) { return static_cast<std::int16_t>(U16(bytes, at)); }

// Overwrites bytes that must exist already; Append16 and Append32 make the room first.
void Put16(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<char>(value >> 8 & 0xFF);
  out[at + 1] = static_cast<char>(value & 0xFF);
}

void Put32(std::string& out, std::size_t at, std::uint32_t value) {
  Put16(out, at, value >> 16);
  Put16(out, at + 2, value & 0xFFFF);
}

void Append16(std::string& out, std::uint32_t value) {
  out.append(2, '\0');
  Put16(out, out.size() - 2, value);
}

void Append32(std::string& out, std::uint32_t value) {
  out.append(4, '\0');
  Put32(out, out.size() - 4, value);
}

// Tables are summed as 32-bit words, the last padded with zeros.
std::uint32_t Checksum(std::string_view bytes) {
  // The sum wraps at 32 bits, as the format wants. The bytes 00 00 00 01 02 give 1 + 0x02000000 =
  // 0x02000001.
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < bytes.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
      word = word << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
    sum += word;
  }
  return sum;
}

struct FoundFont {
  std::string file;
  int index = 0;
  std::string postscript_name;
};

FoundFont Find(int weight) {
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger, weight, FC_SLANT,
                     FcTypeInteger, FC_SLANT_ROMAN, nullptr),
      FcPatternDestroy);
  // FcFontMatch expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                               FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) RaiseUnusable("não foi achada");
  // The strings belong to the match, which is released on return, so they are copied into the
  // result.
  FoundFont found{.file = reinterpret_cast<const char*>(file)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
  FcChar8* name = nullptr;
  if (FcPatternGetString(match.get(), FC_POSTSCRIPT_NAME, 0, &name) == FcResultMatch) {
    found.postscript_name = reinterpret_cast<const char*>(name);
  }
  return found;
}

// A name that PDF takes as it stands: letters, digits and a few signs.
std::string PlainName(std::string_view name) {
  // A space, slash or bracket would end the name in the PDF. "Sans (Mono)" becomes "SansMono", and
  // a name with nothing left, or none at all, becomes the default.
  std::string plain;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') plain += c;
  }
  return plain.empty() ? "DejaVuSansMono" : plain;
}

}  // namespace

PdfFont::PdfFont(int weight) {
  const FoundFont found = Find(weight);
  file_ = ReadFile(found.file);
  postscript_name_ = PlainName(found.postscript_name);
  std::uint32_t directory = 0;
  // A collection lists its fonts' directories from byte 12, four bytes each, so font 2 is looked
  // up at byte 20. A file with a single font has its directory at 0.
  if (file_.starts_with("ttcf")) directory = U32(file_, 12 + 4 * static_cast<std::size_t>(found.index));
  const std::uint32_t version = U32(file_, directory);
  // Fonts with CFF outlines carry another tag and are refused here, since Subset works on the glyf
  // and loca tables.
  if (version != 0x00010000 && version != 0x74727565) RaiseUnusable("não tem contornos TrueType");
  for (std::uint16_t i = 0, count = U16(file_, directory + 4); i < count; ++i) {
    // Records of 16 bytes follow a header of 12: tag, checksum, offset, length. Record 3 is at 60
    // from the directory, while the offsets in it count from the start of the file.
    const std::size_t record = directory + 12 + 16 * std::size_t{i};
    const Table table{U32(file_, record + 8), U32(file_, record + 12)};
    if (std::size_t{table.offset} + table.length > file_.size()) RaiseUnusable("está danificada");
    tables_[file_.substr(record, 4)] = table;
  }
  for (const std::string_view tag : kNeededTables) {
    if (!tables_.contains(std::string(tag))) RaiseUnusable("não tem contornos TrueType");
  }
  glyph_count_ = U16(file_, TableOf("maxp").offset + 4);

  // The map of the whole of Unicode is preferred to that of its first plane.
  const std::uint32_t cmap = TableOf("cmap").offset;
  int best = 0;
  for (std::uint16_t i = 0, count = U16(file_, cmap + 2); i < count; ++i) {
    const std::size_t record = cmap + 4 + 8 * std::size_t{i};
    const std::uint16_t platform = U16(file_, record);
    const std::uint16_t encoding = U16(file_, record + 2);
    const std::uint32_t offset = cmap + U32(file_, record + 4);
    const std::uint16_t format = U16(file_, offset);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    // Platform 0 is Unicode; platform 3 is Windows, with encoding 1 for the first plane and 10 for
    // the whole. LookUp reads only formats 12 and 4, so others rank 0 and are never chosen, and of
    // equals the first stays.
    const int rank = !unicode ? 0 : format == 12 ? 2 : format == 4 ? 1 : 0;
    if (rank > best) best = rank, cmap_ = offset;
  }
  if (best == 0) RaiseUnusable("não mapeia caracteres Unicode");
}

// For the tags of kNeededTables, whose presence the constructor has checked; at() would throw for
// an absent one, so an optional table such as OS/2 is looked up with find.
const PdfFont::Table& PdfFont::TableOf(std::string_view tag) const { return tables_.at(std::string(tag)); }

std::string_view PdfFont::Bytes(const Table& table) const {
  return std::string_view(file_).substr(table.offset, table.length);
}

// Characters that one glyph shows share its code.
std::uint32_t PdfFont::NewCode(char32_t character) {
  std::uint16_t glyph = LookUp(character);
  // An index past the font's end becomes glyph 0, so that Subset can index its list by any glyph
  // that has a code.
  if (glyph >= glyph_count_) glyph = 0;
  // The next code is the number of codes so far, which makes a code an index into both vectors;
  // they must grow together.
  const auto [entry, is_new] = code_of_glyph_.try_emplace(glyph, static_cast<std::uint32_t>(glyph_of_code_.size()));
  if (is_new) {
    glyph_of_code_.push_back(glyph);
    // 0 marks a glyph that stands for no character. TextOf leaves it out; otherwise everything the
    // font lacks would be copied as the first such character.
    character_of_code_.push_back(glyph == 0 ? 0 : character);
  }
  return entry->second;
}

std::uint16_t PdfFont::LookUp(char32_t character) const {
  const std::string_view f = file_;
  if (U16(f, cmap_) == 12) {
    const std::uint32_t groups = U32(f, cmap_ + 12);
    std::uint32_t low = 0, high = groups;
    while (low < high) {  // the groups ascend
      const std::uint32_t middle = (low + high) / 2;
      const std::size_t group = cmap_ + 16 + 12 * std::size_t{middle};
      if (character < U32(f, group)) {
        high = middle;
      } else if (character > U32(f, group + 4)) {
        low = middle + 1;
      } else {
        // A group holds its first character, its last and the glyph of the first. With 0x41, 0x5A
        // and 36, the character 0x43 is glyph 36 + 2 = 38.
        return static_cast<std::uint16_t>(U32(f, group + 8) + (character - U32(f, group)));
      }
    }
    return 0;
  }
  if (character > 0xFFFF) return 0;
  // Format 4 stores twice the number of segments, then four parallel arrays of 16-bit numbers; two
  // bytes of padding stand between the ends and the starts.
  const std::size_t segments = U16(f, cmap_ + 6) / 2;
  const std::size_t ends = cmap_ + 14;
  const std::size_t starts = ends + 2 * segments + 2;
  const std::size_t deltas = starts + 2 * segments;
  const std::size_t ranges = deltas + 2 * segments;
  for (std::size_t i = 0; i < segments; ++i) {
    // The segments ascend, so the first that ends at or after the character is the only one that
    // can hold it. If it starts later, the character falls into a gap.
    if (character > U16(f, ends + 2 * i)) continue;
    const std::uint16_t start = U16(f, starts + 2 * i);
    if (character < start) return 0;
    const std::uint16_t delta = U16(f, deltas + 2 * i);
    const std::uint16_t range = U16(f, ranges + 2 * i);
    // The sum wraps at 16 bits, which lets a delta be negative: 0x41 with 0xFFE3, or -29, is glyph
    // 36.
    if (range == 0) return static_cast<std::uint16_t>(character + delta);
    // The range offset counts bytes from the place where it is itself stored, hence that address
    // in the sum. A glyph of 0 means missing, so the delta must not be added to it.
    const std::uint16_t glyph = U16(f, ranges + 2 * i + range + 2 * (character - start));
    return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
  }
  return 0;
}

// The font with its glyph numbers as they are, and the outlines of only the glyphs used; the others are left empty.
std::string PdfFont::Subset() const {
  std::vector<bool> used(glyph_count_);
  // Glyph 0 is what a reader shows for characters that the font lacks, so it is kept even when no
  // code names it.
  used[0] = true;
  for (const std::uint16_t glyph : glyph_of_code_) used[glyph] = true;
  const std::string_view f = file_;
  const Table glyf = TableOf("glyf");
  const bool long_offsets = I16(f, TableOf("head").offset + 50) != 0;
  const std::uint32_t loca = TableOf("loca").offset;
  // loca has one entry more than there are glyphs, so an outline ends where the next begins, and
  // two equal entries mean an empty one, as for a space. Short entries hold half the offset: 30
  // stands for 60.
  const auto outline = [&](std::size_t glyph) {
    const std::uint32_t begin = long_offsets ? U32(f, loca + 4 * glyph) : 2u * U16(f, loca + 2 * glyph);
    const std::uint32_t end = long_offsets ? U32(f, loca + 4 * glyph + 4) : 2u * U16(f, loca + 2 * glyph + 2);
    if (begin > end || end > glyf.length) RaiseUnusable("está danificada");
    return f.substr(glyf.offset + begin, end - begin);
  };
  // A composite glyph is drawn from others, which come along; they may be composite in turn.
  for (std::size_t glyph = 0; glyph < used.size(); ++glyph) {
    if (!used[glyph]) continue;
    const std::string_view bytes = outline(glyph);
    // A negative number of contours marks a composite glyph; its components follow the header of
    // 10 bytes.
    if (bytes.size() < 10 || I16(bytes, 0) >= 0) continue;
    std::uint16_t flags = kMoreComponents;
    for (std::size_t at = 10; flags & kMoreComponents;) {
      flags = U16(bytes, at);
      const std::uint16_t component = U16(bytes, at + 2);
      if (component < used.size() && !used[component]) {
        used[component] = true;
        // If glyph 40 needs an unseen 12, the index becomes 11 and the outer loop goes on at 12; a
        // component above the index is still to come. Glyph 0 is marked from the start, so the
        // subtraction never starts from 0, and each step back marks a new glyph, so the loop ends.
        if (component < glyph) glyph = component - 1;  // looked at again, for its own components
      }
      // Flags and index take 4 bytes, the arguments 2 or 4, the scaling 0 to 8. Word arguments
      // with one scale make 4 + 4 + 2 = 10. A wrong step would read the next component's flags
      // from the wrong place.
      at += 4 + (flags & kWordArguments ? 4 : 2) +
            (flags & kTwoByTwo    ? 8
             : flags & kTwoScales ? 4
             : flags & kScale     ? 2
                                  : 0);
    }
  }

  std::string outlines, offsets;
  for (std::size_t glyph = 0; glyph < used.size(); ++glyph) {
    // An unused glyph still gets its offset, equal to the next one, and so reads as empty. This
    // keeps the glyph numbers, on which the copied hmtx table and the identity map in Embed rely.
    Append32(offsets, static_cast<std::uint32_t>(outlines.size()));
    if (!used[glyph]) continue;
    outlines += outline(glyph);
    outlines.append((4 - outlines.size() % 4) % 4, '\0');
  }
  // The extra entry gives the last glyph its end.
  Append32(offsets, static_cast<std::uint32_t>(outlines.size()));

  std::vector<std::pair<std::string_view, std::string>> tables;
  // The directory must list its tags in ascending byte order, capitals first. kKeptTables is in
  // that order, so a tag added to it has to go in its place.
  for (const std::string_view tag : kKeptTables) {
    const auto found = tables_.find(std::string(tag));
    if (found == tables_.end()) continue;
    std::string bytes(Bytes(found->second));
    if (tag == "glyf") bytes = outlines;
    if (tag == "loca") bytes = offsets;
    if (tag == "head") {
      if (bytes.size() < 54) RaiseUnusable("está danificada");
      Put32(bytes, 8, 0);   // the checksum of the whole font, set below
      Put16(bytes, 50, 1);  // long offsets
    }
    if (tag == "post") {  // without the glyphs' names
      if (bytes.size() < 32) RaiseUnusable("está danificada");
      bytes.resize(32);
      // Version 3 of this table has no names, only the header of 32 bytes.
      Put32(bytes, 0, 0x00030000);
    }
    tables.emplace_back(tag, std::move(bytes));
  }

  const std::size_t count = tables.size();
  // The header states the largest power of two within the count, for a binary search. 13 tables
  // give a power of 8 and a log of 3, so the fields are 128, 3 and 16 x 5 = 80.
  std::size_t power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  std::string font;
  Append32(font, 0x00010000);
  Append16(font, static_cast<std::uint32_t>(count));
  Append16(font, static_cast<std::uint32_t>(16 * power));
  Append16(font, static_cast<std::uint32_t>(log));
  Append16(font, static_cast<std::uint32_t>(16 * (count - power)));
  std::size_t offset = font.size() + 16 * count;
  std::size_t head_at = 0;
  for (const auto& [tag, bytes] : tables) {
    font += tag;
    Append32(font, Checksum(bytes));
    Append32(font, static_cast<std::uint32_t>(offset));
    Append32(font, static_cast<std::uint32_t>(bytes.size()));
    if (tag == "head") head_at = offset;
    // Rounded up to 4 in step with the padding written below: 45 bytes take up 48. The directory
    // keeps the unpadded length.
    offset += (bytes.size() + 3) / 4 * 4;
  }
  for (const auto& [tag, bytes] : tables) {
    font += bytes;
    font.append((4 - bytes.size() % 4) % 4, '\0');
  }
  // The field is still 0 here, as it was when the directory's checksum of head was taken. It
  // receives what brings the sum of the whole file to the constant, so this must be the last
  // change.
  Put32(font, head_at + 8, kWholeFontChecksum - Checksum(font));
  return font;
}

// Which glyph each byte of a part's text names; the others name the notdef glyph.
std::string PdfFont::EncodingOf(int part) const {
  const std::size_t first = part * kPartSize, last = std::min(glyph_of_code_.size(), first + kPartSize);
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> def\n"
      "/CMapName /Part" +
      std::to_string(part) +
      " def\n/CMapType 1 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  char entry[32];
  for (std::size_t block = first; block < last; block += kEntriesPerBlock) {
    map += std::to_string(std::min(last, block + kEntriesPerBlock) - block) + " begincidchar\n";
    for (std::size_t code = block; code < std::min(last, block + kEntriesPerBlock); ++code) {
      // The glyph's number serves as the CID, since Embed maps CIDs to glyphs by identity. The
      // byte is looked up by the code's place in its part; TextOf must use the same order.
      std::snprintf(entry, sizeof entry, "<%02X> %u\n", kByteOrder[code - first], glyph_of_code_[code]);
      map += entry;
    }
    map += "endcidchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMapResource defineresource pop\nend\nend\n";
}

// Which characters each byte shows, so that text copied from the page reads as it was printed.
std::string PdfFont::TextOf(int part) const {
  const std::size_t first = part * kPartSize, last = std::min(glyph_of_code_.size(), first + kPartSize);
  // Gathered first, because each block states its number of entries before them. 230 characters
  // make blocks of 100, 100 and 30.
  std::vector<std::size_t> codes;
  for (std::size_t code = first; code < last; ++code) {
    if (character_of_code_[code] != 0) codes.push_back(code);
  }
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  char entry[32];
  for (std::size_t block = 0; block < codes.size(); block += kEntriesPerBlock) {
    const std::size_t end = std::min(codes.size(), block + kEntriesPerBlock);
    map += std::to_string(end - block) + " beginbfchar\n";
    for (std::size_t i = block; i < end; ++i) {
      const unsigned byte = kByteOrder[codes[i] - first];
      const char32_t character = character_of_code_[codes[i]];
      if (character > 0xFFFF) {  // as two halves of UTF-16
        // U+1D400 leaves 0xD400: its upper bits, 0x35, give D835 and its lower ten, 0, give DC00.
        const char32_t rest = character - 0x10000;
        std::snprintf(entry, sizeof entry, "<%02X> <%04X%04X>\n", byte, static_cast<unsigned>(0xD800 + (rest >> 10)),
                      static_cast<unsigned>(0xDC00 + (rest & 0x3FF)));
      } else {
        std::snprintf(entry, sizeof entry, "<%02X> <%04X>\n", byte, static_cast<unsigned>(character));
      }
      map += entry;
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMapResource defineresource pop\nend\nend\n";
}

// A subset's name begins with six capitals that tell it from other subsets of the same font.
std::string PdfFont::Name() const {
  // Depends only on the glyphs and the order of their codes, so the same text printed again gets
  // the same name.
  std::uint32_t hash = 2166136261u;
  for (const std::uint16_t glyph : glyph_of_code_) hash = (hash ^ glyph) * 16777619u;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + "+" + postscript_name_;
}

void PdfFont::Embed(PdfWriter& writer, const std::vector<int>& parts) const {
  const std::string_view f = file_;
  const std::uint32_t head = TableOf("head").offset;
  const std::uint32_t hhea = TableOf("hhea").offset;
  // PDF measures fonts in thousandths of the em, whatever the font's own units: at 2048 units an
  // em, 1024 becomes 500.
  const double scale = 1000.0 / U16(f, head + 18);
  const auto scaled = [&](std::int16_t value) {
    std::string out;
    AppendNumber(out, value * scale, 0);
    return out;
  };
  const std::string bbox = scaled(I16(f, head + 36)) + " " + scaled(I16(f, head + 38)) + " " +
                           scaled(I16(f, head + 40)) + " " + scaled(I16(f, head + 42));
  std::int16_t cap_height = I16(f, head + 42);
  // The height of capitals is in OS/2 only from version 2, in bytes 88 and 89, hence both tests.
  // Without it the top of the font's bounding box serves.
  if (const auto os2 = tables_.find("OS/2");
      os2 != tables_.end() && os2->second.length >= 90 && U16(f, os2->second.offset) >= 2) {
    cap_height = I16(f, os2->second.offset + 88);
  }
  const std::string name = Name();
  // Numbers are taken before anything is written, because the descendant refers to the descriptor
  // and the descriptor to the file.
  const int descendant = writer.Reserve(), descriptor = writer.Reserve(), file = writer.Reserve();
  // Readers take the default width as a whole number; the exact one comes after.
  std::string advance;
  AppendNumber(advance, 1000 * kAdvance, 8);
  writer.WriteObject(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                     " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                     " /FontDescriptor " +
                                     std::to_string(descriptor) + " 0 R /DW " +
                                     std::to_string(std::lround(1000 * kAdvance)) + " /W [ 0 " +
                                     std::to_string(glyph_count_ - 1) + " " + advance + " ] /CIDToGIDMap /Identity >>");
  writer.WriteObject(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [ " + bbox +
                                     " ] /ItalicAngle 0 /Ascent " + scaled(I16(f, hhea + 4)) + " /Descent " +
                                     scaled(I16(f, hhea + 6)) + " /CapHeight " + scaled(cap_height) +
                                     " /StemV 80 /FontFile2 " + std::to_string(file) + " 0 R >>");
  const std::string font = Subset();
  // Length1 is the font's size before compression, which the stream's own length does not tell.
  writer.WriteStream(file, font, "/Length1 " + std::to_string(font.size()));
  // parts[n] is the object number under which part n is written, so the list needs an entry for
  // each part that the codes reach.
  for (int part = 0; part < static_cast<int>(parts.size()); ++part) {
    const int encoding = writer.Reserve(), text = writer.Reserve();
    writer.WriteObject(parts[part], "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding " +
                                        std::to_string(encoding) + " 0 R /DescendantFonts [ " +
                                        std::to_string(descendant) + " 0 R ] /ToUnicode " + std::to_string(text) +
                                        " 0 R >>");
    writer.WriteStream(encoding, EncodingOf(part),
                       "/Type /CMap /CMapName /Part" + std::to_string(part) +
                           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
    writer.WriteStream(text, TextOf(part));
  }
}

}  // namespace standalone
