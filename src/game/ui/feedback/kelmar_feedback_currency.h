#pragma once

#include <string>

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Flashes a change such as "+20" beside a balance. `creditsJuice` and `sparksJuice` are the theme's `<JuiceText/>`.
class KelmarFeedback_Currency final : public engine::Component {
 public:
  static void Describe(Fields<KelmarFeedback_Currency>& f);

  /// The callback comes when the text has faded; at once while inactive; never if another change takes its place.
  void PlayCreditFeedback(const std::string& adjustment, Callback<void()> callback = {});
  void PlaySparksFeedback(const std::string& adjustment, Callback<void()> callback = {});

 private:
  struct Channel {
    Ref<engine::Label> Text;
    RoutineHandle Flash;
  };

  void OnEnable() override;
  void Play(Channel& channel, const std::string& adjustment, Callback<void()> callback);
  Routine Flash(Ref<engine::Label> text, Callback<void()> callback);

  Channel _credits;
  Channel _sparks;
};

}  // namespace corvane::ui
