#include "host/baselib/handles.h"

#include <unordered_map>

namespace {

struct Entry {
  void* object;
  const std::type_info* type;
};

std::unordered_map<std::int32_t, Entry> handles;
// A handle is never given twice, so a stale one finds nothing.
std::int32_t last_handle = 0;

}  // namespace

THandle::THandle(void* object, const std::type_info& type) : value_(++last_handle) {
  handles[value_] = {object, &type};
}

THandle::~THandle() { handles.erase(value_); }

void* THandle::Find(std::int32_t handle, const std::type_info& type) {
  const auto found = handles.find(handle);
  return found != handles.end() && *found->second.type == type ? found->second.object : nullptr;
}
