#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/callback.h"

namespace corvane {

/// A list of listeners, called synchronously in the order they were added.
///
///     Event<int> Changed;
///     Changed += {this, &Bar::OnChanged};
///     Changed(3);
///
/// A listener may add and remove listeners, raise the event again and destroy anything, the event included. One that
/// is added during a delivery waits for the next; one that is removed is not called any more. Listeners of destroyed
/// owners drop out by themselves. An exception goes to whoever raised the event.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  Event(const Event& other) {
    for (const auto& slot : other._slots) Add(*slot);
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event other) noexcept {
    _slots.swap(other._slots);
    return *this;
  }
  ~Event() { Clear(); }

  void Add(Listener listener) {
    if (_slots.size() == _slots.capacity()) RemoveIf([](const Listener& known) { return !known; });
    if (listener) _slots.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  /// Removes the last listener that equals this one. An unknown listener is no error.
  void Remove(const Listener& listener) {
    const auto found =
        std::find_if(_slots.rbegin(), _slots.rend(), [&](const auto& slot) { return *slot == listener; });
    if (found == _slots.rend()) return;
    **found = nullptr;
    _slots.erase(std::next(found).base());
  }

  void RemoveAll(const Object& owner) {
    RemoveIf([&](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void operator+=(Listener listener) { Add(std::move(listener)); }
  void operator-=(const Listener& listener) { Remove(listener); }

  bool Contains(const Listener& listener) const {
    return std::ranges::any_of(_slots, [&](const auto& slot) { return *slot == listener; });
  }
  bool HasListeners() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return static_cast<bool>(*slot); });
  }

  void operator()(Args... args) const {
    const auto slots = _slots;
    for (const auto& slot : slots) (*slot)(args...);
  }

 private:
  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(_slots, [&](const auto& slot) {
      if (!matches(*slot)) return false;
      *slot = nullptr;  // A delivery under way still holds the slot.
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> _slots;
};

}  // namespace corvane
