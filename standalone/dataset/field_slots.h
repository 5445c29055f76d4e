// What a TField points to.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"

namespace standalone {

// A column name of one cursor. It outlasts the rows, so that fields survive a new run of the query.
struct FieldSlot {
  Cursor* cursor;
  std::string name;
  int column = -1;  // -1 while the rows have no such column.
  std::string label;
  std::string format;
  std::function<std::string(const Variant&)> dictionary;
};

class FieldSlots {
 public:
  explicit FieldSlots(Cursor& cursor) : cursor_(cursor) {}

  // The slot of that name, whatever its case; an unknown name gets an unbound one.
  FieldSlot& Named(std::string_view name);
  const std::vector<FieldSlot*>& ByColumn() const { return byColumn_; }

  // Points the slots to the columns of new rows.
  void Bind(const std::vector<TFieldDef>& columns);
  // Drops every label, format and dictionary.
  void ForgetDisplay();

 private:
  // A name that a plug-in asked for, by the place of its text: most are the same literals, asked again and again.
  struct Asked {
    const char* text = nullptr;
    std::size_t size = 0;
    FieldSlot* slot = nullptr;
  };
  static constexpr std::size_t kAskedSize = 64;

  FieldSlot*& BucketOf(std::string_view name);
  void Grow();

  Cursor& cursor_;
  std::vector<std::unique_ptr<FieldSlot>> slots_;
  std::vector<FieldSlot*> buckets_;  // Open addressing; the size is a power of two.
  std::vector<FieldSlot*> byColumn_;
  std::array<Asked, kAskedSize> asked_{};  // Checked against the slot's name before use, so never wrong.
};

}  // namespace standalone
