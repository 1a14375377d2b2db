#pragma once

#include <vector>

#include "core/event.h"
#include "core/shared.h"
#include "engine/animation/feedback_effects.h"
#include "engine/scene/component.h"

namespace corvane::engine {

/// Short effects that answer an event together, each after its own delay: a punch of scale, a spin, a wiggle, a sound.
/// Targets are read as each effect begins, so it needs no initialising. It runs on real time, and is stopped and reset
/// when disabled.
///
///     for (const auto& scale : _feedbacks->EffectsOf<ScaleEffect>()) scale->Target = icon->GetTransform();
///     _feedbacks->Play();
class FeedbackSequence final : public Component {
 public:
  static void Describe(Fields<FeedbackSequence>& f);

  /// In the template's order.
  template <class Kind>
  std::vector<Shared<Kind>> EffectsOf() const {
    std::vector<Shared<Kind>> found;
    for (const auto& effect : Effects) {
      if (auto match = effect.As<Kind>()) found.push_back(std::move(match));
    }
    return found;
  }

  /// From the start, with the targets back at rest. Nothing happens while it is disabled.
  void Play();
  /// Leaves the targets where they are.
  void Stop();
  /// Puts the targets back at rest.
  void Reset();
  bool IsPlaying() const { return _playing; }

  std::vector<Shared<FeedbackEffect>> Effects;
  bool PlayOnEnable = false;
  Event<> Finished;

 private:
  struct Step {
    Shared<FeedbackEffect> Effect;
    bool Begun = false;
    bool Done = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Evaluate();

  std::vector<Step> _steps;
  float _elapsed = 0;
  uint32_t _stops = 0;
  bool _playing = false;
};

}  // namespace corvane::engine
