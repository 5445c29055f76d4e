/*
 * Edits the blocks of a row sequence and keeps the start of each block equal to the number of rows
 * before it. An insertion or removal therefore shifts the starts of all later blocks, and BlockOf
 * relies on them to find a position.
 */
#include "standalone/dataset/row_list.h"

namespace standalone {
namespace {

// A block is split when it has grown to twice this.
constexpr std::size_t kBlockRows = 1024;

}  // namespace

void RowList::Assign(std::span<const RowId> rows) {
  blocks_.clear();
  size_ = rows.size();
  // 2500 rows become blocks that start at 0, 1024 and 2048, the last with 452 rows.
  for (std::size_t start = 0; start < size_; start += kBlockRows) {
    const auto part = rows.subspan(start, std::min(kBlockRows, size_ - start));
    blocks_.push_back({start, {part.begin(), part.end()}});
  }
}

void RowList::Insert(std::size_t position, RowId row) {
  // BlockOf needs at least one block.
  if (blocks_.empty()) return Assign({&row, 1});
  const std::size_t index = BlockOf(position);
  Block& block = blocks_[index];
  block.rows.insert(block.rows.begin() + (position - block.start), row);
  ++size_;
  for (std::size_t later = index + 1; later < blocks_.size(); ++later) ++blocks_[later].start;

  if (block.rows.size() < 2 * kBlockRows) return;
  // The upper half is copied out before the resize cuts it off; 2048 rows become two blocks of
  // 1024.
  Block upper{block.start + kBlockRows, {block.rows.begin() + kBlockRows, block.rows.end()}};
  block.rows.resize(kBlockRows);
  blocks_.insert(blocks_.begin() + index + 1, std::move(upper));
}

void RowList::Erase(std::size_t position) {
  const std::size_t index = BlockOf(position);
  Block& block = blocks_[index];
  block.rows.erase(block.rows.begin() + (position - block.start));
  --size_;
  for (std::size_t later = index + 1; later < blocks_.size(); ++later) --blocks_[later].start;
  // PartitionPoint reads the last row of a block, so an empty one must not stay.
  if (block.rows.empty()) blocks_.erase(blocks_.begin() + index);
}

std::size_t RowList::BlockOf(std::size_t position) const {
  // The remembered index may be out of date after an edit, so it is only a hint and is checked
  // against the block.
  if (recentBlock_ < blocks_.size()) {
    const Block& recent = blocks_[recentBlock_];
    if (position >= recent.start && position < recent.start + recent.rows.size()) return recentBlock_;
  }
  // Finds the last block that starts at or before the position, so a position equal to the size
  // falls in the last block and rows can be appended.
  recentBlock_ = std::ranges::upper_bound(blocks_, position, {}, &Block::start) - blocks_.begin() - 1;
  return recentBlock_;
}

}  // namespace standalone
