// The stored form of one value.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace standalone {

using RowId = std::uint32_t;
inline constexpr RowId kNoRow = UINT32_MAX;

// Eight bytes: a double, or, in the bit patterns of NaN, a null, a 48-bit integer or an entry of the table's pool.
// A date is its day number; only its column knows that it is a date.
class Cell {
 public:
  enum class Kind { Float, Null, SmallInteger, PooledInteger, Text };

  Cell() : Cell(Kind::Null, 0) {}
  Cell(Kind kind, std::uint64_t payload)
      : bits_((kTagBase + static_cast<std::uint64_t>(kind)) << kPayloadBits | (payload & kPayloadMask)) {}
  explicit Cell(double number) : bits_(std::isnan(number) ? Cell().bits_ : std::bit_cast<std::uint64_t>(number)) {}

  static bool IsSmall(std::int64_t integer) { return integer >= -kSmallLimit && integer < kSmallLimit; }

  Kind GetKind() const {
    const std::uint64_t tag = bits_ >> kPayloadBits;
    return tag <= kTagBase ? Kind::Float : static_cast<Kind>(tag - kTagBase);
  }
  double Float() const { return std::bit_cast<double>(bits_); }
  std::int64_t SmallInteger() const { return static_cast<std::int64_t>(bits_ << kTagBits) >> kTagBits; }
  std::uint32_t PoolEntry() const { return static_cast<std::uint32_t>(bits_); }

  bool operator==(const Cell&) const = default;

 private:
  static constexpr int kTagBits = 16;
  static constexpr int kPayloadBits = 48;
  static constexpr std::uint64_t kTagBase = 0xFFF8;
  static constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << kPayloadBits) - 1;
  static constexpr std::int64_t kSmallLimit = std::int64_t{1} << (kPayloadBits - 1);

  std::uint64_t bits_;
};

}  // namespace standalone
