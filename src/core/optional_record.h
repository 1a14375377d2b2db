// A record bound with `BindValue`, or none where nothing is bound, for `Construct`:
//
//   void Construct(std::optional<Shared<Settings>> settings);
//
// A constructor's parameter of this kind would be taken for the record itself.
#pragma once

#include <optional>

#include "core/container.h"
#include "core/shared.h"

namespace corvane::detail {

template <class T>
struct Dependency<std::optional<Shared<T>>> {
  static std::optional<Shared<T>> Resolve(Container& container, Consumer consumer) {
    const Ref<BoundValue<T>> bound = container.Find<BoundValue<T>>(
        {.Contract = TypeId::Of<BoundValue<T>>(), .Consumer = consumer, .Required = false});
    return bound ? std::optional(bound->Value) : std::nullopt;
  }
};

}  // namespace corvane::detail
