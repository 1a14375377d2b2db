#pragma once

#include "core/codec_fwd.h"
#include "core/json.h"
#include "core/ref.h"

namespace corvane {
struct Operation;
}

namespace corvane::engine {

class Component;

/// A component's operation, bound by a template: "Close", "list.Select(2)". Without an id, the target is the nearest
/// component that has the operation, on the object itself or above it.
struct OperationCall {
  /// Does nothing when unbound or once the target is destroyed. `given` is passed unless the template wrote an
  /// argument.
  void operator()(const Json& given = nullptr) const;
  explicit operator bool() const { return Target && Called; }

  Ref<Component> Target;
  const Operation* Called = nullptr;
  /// The target as the table of `Called` expects it.
  void* Self = nullptr;
  Json Argument;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::OperationCall> {
  static void Read(engine::OperationCall& call, const Json& json, ReadContext& context);
};
