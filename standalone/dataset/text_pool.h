// Keeps each distinct text once, but for the texts of another pool taken whole: a payroll result repeats the same few
// names on thousands of rows.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace standalone {

class TextPool {
 public:
  // Equal texts get the same entry, but for those that Adopt took.
  std::uint32_t Intern(std::string_view text);
  // Takes every text of `other`, which is left empty, as the entries from Size() on, and answers the first: a text that
  // both held then has two entries. A table read in parts on several threads takes the pools of the parts so, where
  // pooling their texts one by one again would take as long as reading them.
  std::uint32_t Adopt(TextPool& other);
  // Valid until Clear.
  std::string_view operator[](std::uint32_t entry) const { return texts_[entry]; }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(texts_.size()); }
  void Clear();

 private:
  std::uint32_t& BucketOf(std::string_view text);
  void Grow();

  using Bytes = std::pmr::monotonic_buffer_resource;
  std::unique_ptr<Bytes> bytes_ = std::make_unique<Bytes>();
  std::vector<std::unique_ptr<Bytes>> adopted_;  // where the adopted texts are
  std::vector<std::string_view> texts_;
  std::vector<std::uint32_t> buckets_;  // Open addressing; the size is a power of two.
};

}  // namespace standalone
