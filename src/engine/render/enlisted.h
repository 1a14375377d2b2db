#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace corvane::engine {

/// The base of a kind of component whose enabled members must be found without searching the scenes: renderers,
/// cameras, lights. A subclass that overrides OnEnable or OnDisable calls these.
template <class Kind>
class Enlisted : public Component {
 public:
  /// In the order of their enabling. Good until one is enabled or disabled.
  static std::span<Kind* const> Enabled() { return _enabled; }

  ~Enlisted() override { Leave(); }

 protected:
  void OnEnable() override {
    Leave();
    _listedAs = _enabled.emplace_back(static_cast<Kind*>(this));
  }
  void OnDisable() override { Leave(); }

 private:
  void Leave() {
    if (_listedAs) std::erase(_enabled, std::exchange(_listedAs, nullptr));
  }

  // Plain pointers, since no member stays listed past its own destructor.
  static inline std::vector<Kind*> _enabled;
  Kind* _listedAs = nullptr;
};

}  // namespace corvane::engine
