#pragma once

#include <cstdint>
#include <optional>

namespace corvane {

enum class Lifespan : std::uint8_t {
  /// Starts anew when the game restarts itself.
  UntilRestart,
  /// Survives a restart; starts anew only with a launch, of which a journey may play several in one process.
  UntilExit,
};

namespace detail {
class StaticBase {
 public:
  virtual void Reset() = 0;

 protected:
  explicit StaticBase(Lifespan lifespan);
  ~StaticBase();
};
}  // namespace detail

/// The only way to keep game state in a static: `Static<ClickBlock> block;` at namespace scope.
/// The value is default-constructed at its first use after each reset. Main thread only.
template <class T, Lifespan Span = Lifespan::UntilRestart>
class Static final : detail::StaticBase {
 public:
  Static() : StaticBase(Span) {}

  T& operator*() { return _value ? *_value : _value.emplace(); }
  T* operator->() { return &**this; }

  void Reset() override { _value.reset(); }

 private:
  std::optional<T> _value;
};

/// Resets the statics whose lifespan has ended: `UntilExit` resets all of them.
void ResetStatics(Lifespan ended);

}  // namespace corvane
