#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/object.h"
#include "core/ref.h"

namespace corvane {

/// Keeps objects for use again. It does not own them: a scene or the container does, and an idle object that was
/// destroyed meanwhile is passed over. A subclass prepares its objects in the hooks. Bound with `BindPool`.
template <class T, class... Args>
class Pool : public Object {
 public:
  using Item = T;
  using Maker = Callback<Ref<T>()>;

  void SetMaker(Maker make) { _make = std::move(make); }

  /// Makes objects until that many are idle.
  void Reserve(std::size_t count) {
    while (_idle.size() < count) _idle.push_back(Make());
  }

  Ref<T> Spawn(Args... args) {
    std::erase_if(_idle, [](const Ref<T>& idle) { return !idle; });
    Reserve(1);
    const Ref<T> item = _idle.back();
    _idle.pop_back();
    OnSpawned(*item);
    Reinitialize(*item, std::forward<Args>(args)...);
    return item;
  }

  /// Takes an object back. One that is destroyed or idle already is ignored.
  void Despawn(Ref<T> item) {
    if (!item || IsIdle(item)) return;
    _idle.push_back(item);
    OnDespawned(*item);
  }

  bool IsIdle(const Ref<T>& item) const { return std::ranges::find(_idle, item) != _idle.end(); }
  std::span<const Ref<T>> InactiveItems() const { return _idle; }

 protected:
  virtual void OnCreated(T&) {}
  virtual void OnSpawned(T&) {}
  virtual void Reinitialize(T&, Args...) {}
  virtual void OnDespawned(T&) {}

 private:
  Ref<T> Make() {
    const Ref<T> item = _make();
    OnCreated(*item);
    return item;
  }

  Maker _make;
  std::vector<Ref<T>> _idle;
};

}  // namespace corvane
