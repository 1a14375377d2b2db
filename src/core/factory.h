#pragma once

#include <utility>

#include "core/callback.h"
#include "core/object.h"

namespace corvane {

template <class Signature>
class Factory;

/// A service that makes things for those who should not know the container. A class names its own as
/// `using Factory = corvane::Factory<Ref<Card>(Shared<ItemData>)>;` and an installer binds it with `BindFactory`.
template <class R, class... Args>
class Factory<R(Args...)> : public Object {
 public:
  using Maker = Callback<R(Args...)>;

  explicit Factory(Maker make) : _make(std::move(make)) {}

  R Create(Args... args) const { return _make(std::forward<Args>(args)...); }

 private:
  Maker _make;
};

}  // namespace corvane
