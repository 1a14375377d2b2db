// A development build's speed keys: 0 runs the game at its own pace, 1 to 9 at a tenth to nine tenths of it.
#include <array>

#include "core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"

namespace corvane::devtools {
namespace {

class TimeScale final : public engine::Component {
  void Update() override {
    static constexpr std::array Digits{
        engine::Key::Digit0, engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3, engine::Key::Digit4,
        engine::Key::Digit5, engine::Key::Digit6, engine::Key::Digit7, engine::Key::Digit8, engine::Key::Digit9};
    const engine::Input& input = engine::Input::Current();
    for (std::size_t digit = 0; digit < Digits.size(); ++digit) {
      if (!input.WasPressed(Digits[digit])) continue;
      Time::SetScale(digit == 0 ? 1.0f : static_cast<float>(digit) / 10);
      return;
    }
  }
};

}  // namespace

CORVANE_COMPONENT(TimeScale);

}  // namespace corvane::devtools
