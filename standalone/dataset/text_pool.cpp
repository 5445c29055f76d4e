#include "standalone/dataset/text_pool.h"

#include <algorithm>

namespace standalone {
namespace {

constexpr std::uint32_t kFreeBucket = UINT32_MAX;
constexpr std::size_t kFirstBuckets = 32;

}  // namespace

std::uint32_t TextPool::Intern(std::string_view text) {
  if (texts_.size() * 2 >= buckets_.size()) Grow();
  std::uint32_t& bucket = BucketOf(text);
  if (bucket == kFreeBucket) {
    char* copy = static_cast<char*>(bytes_.allocate(std::max<std::size_t>(text.size(), 1), 1));
    std::ranges::copy(text, copy);
    bucket = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(copy, text.size());
  }
  return bucket;
}

void TextPool::Clear() {
  texts_.clear();
  buckets_.clear();
  bytes_.release();
}

std::uint32_t& TextPool::BucketOf(std::string_view text) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t at = std::hash<std::string_view>{}(text)&mask;
  while (buckets_[at] != kFreeBucket && texts_[buckets_[at]] != text) at = (at + 1) & mask;
  return buckets_[at];
}

void TextPool::Grow() {
  buckets_.assign(std::max(kFirstBuckets, buckets_.size() * 2), kFreeBucket);
  for (std::uint32_t entry = 0; entry < texts_.size(); ++entry) BucketOf(texts_[entry]) = entry;
}

}  // namespace standalone
