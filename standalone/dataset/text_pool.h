// Keeps each distinct text once: a payroll result repeats the same few names on thousands of rows.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace standalone {

class TextPool {
 public:
  // Equal texts get the same entry.
  std::uint32_t Intern(std::string_view text);
  // Valid until Clear.
  std::string_view operator[](std::uint32_t entry) const { return texts_[entry]; }
  void Clear();

 private:
  std::uint32_t& BucketOf(std::string_view text);
  void Grow();

  std::pmr::monotonic_buffer_resource bytes_;
  std::vector<std::string_view> texts_;
  std::vector<std::uint32_t> buckets_;  // Open addressing; the size is a power of two.
};

}  // namespace standalone
