/*
 * Keeps one slot for each column name asked for or bound, found through a hash table that ignores
 * letter case. A lookup first tries a small cache keyed by the address of the text, then probes
 * the buckets, and makes an unbound slot for a new name. Slots live on the heap and are not
 * removed, so references to them stay valid while the tables grow.
 */
#include "standalone/dataset/field_slots.h"

#include <algorithm>
#include <cstdint>

namespace standalone {
namespace {

constexpr std::size_t kFirstBuckets = 32;

unsigned char Fold(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

std::size_t HashName(std::string_view name) {
  // Setting this bit gives 'A' (0x41) and 'a' (0x61) the same hash, as SameName needs; other
  // characters that it merges only cost a longer probe.
  constexpr unsigned kCaseBit = 'a' ^ 'A';
  std::size_t hash = 0;
  for (const unsigned char c : name) hash = hash * 33 + (c | kCaseBit);
  return hash ^ (hash >> 7);
}

bool SameName(std::string_view a, std::string_view b) { return a == b || std::ranges::equal(a, b, {}, Fold, Fold); }

}  // namespace

FieldSlot& FieldSlots::Named(std::string_view name) {
  const auto place = reinterpret_cast<std::uintptr_t>(name.data());
  Asked& asked = asked_[(place ^ place >> 6 ^ name.size()) % kAskedSize];
  // The text is compared too, because the same address may by now hold another name.
  if (asked.text == name.data() && asked.size == name.size() && SameName(asked.slot->name, name)) return *asked.slot;
  // Must run before BucketOf, whose probe ends only at a match or a free bucket: with 8 slots in
  // 32 buckets the table doubles to 64.
  if (slots_.size() * 4 >= buckets_.size()) Grow();
  FieldSlot*& bucket = BucketOf(name);
  if (!bucket) {
    slots_.push_back(std::make_unique<FieldSlot>(FieldSlot{&cursor_, std::string(name)}));
    bucket = slots_.back().get();
  }
  asked = {name.data(), name.size(), bucket};
  return *bucket;
}

void FieldSlots::Bind(const std::vector<TFieldDef>& columns) {
  if (std::ranges::equal(byColumn_, columns, {}, &FieldSlot::name, &TFieldDef::name)) return;
  // Names missing from the new columns must not keep an old position.
  for (FieldSlot* slot : byColumn_) slot->column = -1;
  byColumn_.clear();
  for (const TFieldDef& column : columns) {
    FieldSlot& slot = Named(column.name);
    slot.name = column.name;
    slot.column = static_cast<int>(byColumn_.size());
    byColumn_.push_back(&slot);
  }
}

void FieldSlots::ForgetDisplay() {
  for (const auto& slot : slots_) *slot = {slot->cursor, std::move(slot->name), slot->column};
}

FieldSlot*& FieldSlots::BucketOf(std::string_view name) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t at = HashName(name) & mask;
  while (buckets_[at] && !SameName(buckets_[at]->name, name)) at = (at + 1) & mask;
  return buckets_[at];
}

void FieldSlots::Grow() {
  buckets_.assign(std::max(kFirstBuckets, buckets_.size() * 2), nullptr);
  for (const auto& slot : slots_) BucketOf(slot->name) = slot.get();
}

}  // namespace standalone
