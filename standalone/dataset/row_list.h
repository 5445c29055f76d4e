// A sequence of rows, cut into blocks so that inserting or erasing one moves only its block.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "standalone/dataset/cell.h"

namespace standalone {

class RowList {
 public:
  void Assign(std::span<const RowId> rows);
  void Insert(std::size_t position, RowId row);
  void Erase(std::size_t position);

  std::size_t Size() const { return size_; }
  RowId operator[](std::size_t position) const {
    const Block& block = blocks_[BlockOf(position)];
    return block.rows[position - block.start];
  }

  // The position of the first row for which `before` is false; those for which it is true must all precede it.
  template <typename Predicate>
  std::size_t PartitionPoint(Predicate before) const {
    const auto block = std::ranges::partition_point(blocks_, [&](const Block& b) { return before(b.rows.back()); });
    if (block == blocks_.end()) return size_;
    return block->start + (std::ranges::partition_point(block->rows, before) - block->rows.begin());
  }

 private:
  struct Block {
    std::size_t start;
    std::vector<RowId> rows;  // Never empty.
  };

  std::size_t BlockOf(std::size_t position) const;

  std::vector<Block> blocks_;
  std::size_t size_ = 0;
  mutable std::size_t recentBlock_ = 0;
};

}  // namespace standalone
