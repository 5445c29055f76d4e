/*
 * Numbers texts in order of arrival and finds a text's number again by hashing. The texts are
 * views into arenas and the buckets hold only entry numbers, so the buckets can be rebuilt from
 * the texts. Adopting another pool takes over its arenas, which keeps the views valid without
 * copying.
 */
#include "standalone/dataset/text_pool.h"

#include <algorithm>
#include <utility>

namespace standalone {
namespace {

constexpr std::uint32_t kFreeBucket = UINT32_MAX;
constexpr std::size_t kFirstBuckets = 32;

}  // namespace

std::uint32_t TextPool::Intern(std::string_view text) {
  // Growing first keeps a free bucket for the probe in BucketOf to stop at: 32 buckets become 64
  // once 16 texts are held.
  if (texts_.size() * 2 >= buckets_.size()) Grow();
  std::uint32_t& bucket = BucketOf(text);
  if (bucket == kFreeBucket) {
    char* copy = static_cast<char*>(bytes_->allocate(std::max<std::size_t>(text.size(), 1), 1));
    std::ranges::copy(text, copy);
    bucket = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(copy, text.size());
  }
  return bucket;
}

std::uint32_t TextPool::Adopt(TextPool& other) {
  const std::uint32_t first = Size();
  texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
  adopted_.push_back(std::exchange(other.bytes_, std::make_unique<Bytes>()));
  for (std::unique_ptr<Bytes>& bytes : other.adopted_) adopted_.push_back(std::move(bytes));
  other.adopted_.clear();
  other.texts_.clear();
  other.buckets_.clear();
  // The buckets find the adopted texts once they grow.
  return first;
}

void TextPool::Clear() {
  texts_.clear();
  buckets_.clear();
  bytes_->release();
  adopted_.clear();
}

std::uint32_t& TextPool::BucketOf(std::string_view text) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t at = std::hash<std::string_view>{}(text)&mask;
  while (buckets_[at] != kFreeBucket && texts_[buckets_[at]] != text) at = (at + 1) & mask;
  return buckets_[at];
}

void TextPool::Grow() {
  std::size_t buckets = std::max(kFirstBuckets, buckets_.size() * 2);
  while (buckets <= texts_.size() * 2) buckets *= 2;
  buckets_.assign(buckets, kFreeBucket);
  // Where adopted texts repeat, the later entry overwrites the earlier in their shared bucket, and
  // Intern answers it from then on.
  for (std::uint32_t entry = 0; entry < texts_.size(); ++entry) BucketOf(texts_[entry]) = entry;
}

}  // namespace standalone
