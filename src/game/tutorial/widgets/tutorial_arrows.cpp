// Makes the pointing arrows pulse, on the real clock, so that they move while the game stands still.
#include "core/scheduler.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::tutorial {
namespace {

constexpr double PulseSpeed = 4;
constexpr double PulseDepth = 0.25;

class TutorialArrows final : public engine::Component {
 public:
  static void Describe(Fields<TutorialArrows>&) {}

 private:
  void Update() override {
    const double t = Scheduler::Current().GetTime().UnscaledElapsed;
    const auto s = static_cast<float>(1 + PulseDepth * std::cos(PulseSpeed * t));
    GetTransform().SetLocalScale({s, s, 1});
  }
};

}  // namespace

CORVANE_COMPONENT(TutorialArrows);

}  // namespace corvane::tutorial
