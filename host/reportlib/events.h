// Events of the host that a report hooks for as long as it needs them.
#pragma once

#include <functional>
#include <list>
#include <utility>

// Keeps a handler hooked. Destroying or overwriting it puts back the handler that was there before, so keep it in a
// local variable for one print, or in a member for the life of the report instance.
class [[nodiscard]] THook {
 public:
  THook() = default;
  explicit THook(std::function<void()> unhook) : unhook_(std::move(unhook)) {}
  THook(THook&& other) noexcept : unhook_(std::exchange(other.unhook_, nullptr)) {}
  THook& operator=(THook other) noexcept {
    std::swap(unhook_, other.unhook_);
    return *this;
  }
  ~THook() {
    if (unhook_) unhook_();
  }

 private:
  std::function<void()> unhook_;
};

// An event with at most one handler. It must outlive its hooks; those of a report outlive the report's instances.
template <class... Arguments>
class TEvent {
 public:
  using Handler = std::function<void(Arguments...)>;

  // Makes `handler` the event's handler until the answer is destroyed.
  THook Hook(Handler handler) {
    const int id = ++last_id_;
    handlers_.emplace_back(id, std::move(handler));
    return THook([this, id] { handlers_.remove_if([id](const auto& hooked) { return hooked.first == id; }); });
  }

  bool IsHooked() const { return !handlers_.empty(); }

  // Calls the handler that was hooked last, if any. A handler may fire the event again, and may unhook itself.
  void Fire(Arguments... arguments) const {
    if (IsHooked()) Handler(handlers_.back().second)(arguments...);
  }

 private:
  std::list<std::pair<int, Handler>> handlers_;
  int last_id_ = 0;
};
