#pragma once

#include <vector>

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace corvane::ui {

/// What the feedback components share: a sequence (`feedbacks`, by default the one on the same object) that is put to
/// rest when they are disabled, and perhaps a shine that plays with it. The theme has a style for each of them.
class KelmarFeedback : public engine::Component {
 public:
  static void Describe(Fields<KelmarFeedback>& f);

  /// From the start.
  virtual void PlayFeedbackEffects();

 protected:
  void OnDisable() override;
  engine::FeedbackSequence& Feedbacks() const;

  /// Stops a sequence, if there is one, and puts its targets back.
  static void Quiet(const Ref<engine::FeedbackSequence>& sequence);
  static void AimScales(engine::FeedbackSequence& sequence, engine::Transform& target);
  static void AimRotations(engine::FeedbackSequence& sequence, engine::Transform& target);
  /// Copies the first scale effect until each target has one; they start `interval` apart, and spare ones are disabled.
  static void AimOneScaleAtEach(engine::FeedbackSequence& sequence, const std::vector<Ref<engine::Transform>>& targets,
                                float interval);

 private:
  Ref<engine::FeedbackSequence> _feedbacks;
  Ref<engine::ShineEffect> _shiny;
};

/// Plays a sequence whose targets the template names.
class KelmarFeedback_PilotUpgrade final : public KelmarFeedback {};

/// Punches one object: its `target`, by default its own.
class KelmarFeedback_Simple final : public KelmarFeedback {
 public:
  static void Describe(Fields<KelmarFeedback_Simple>& f);

  void AssignScaleTarget(engine::Transform& target) { _target = target; }
  void PlayFeedbackEffects() override;

 private:
  Ref<engine::Transform> _target;
};

/// Punches an item's `level` with the first scale effect and its `power` with the second.
class KelmarFeedback_ItemLevelUp final : public KelmarFeedback {
 public:
  static void Describe(Fields<KelmarFeedback_ItemLevelUp>& f);

 private:
  void Awake() override;

  Ref<engine::Transform> _level;
  Ref<engine::Transform> _power;
};

/// Spins and animates the guard on show, as soon as there is one.
class KelmarFeedback_GuardUpgrade final : public KelmarFeedback {
 public:
  void PlayFeedbackEffects() override;

  /// Set by the screen. Gives the guard's object, or none while it is still loading.
  Callback<Ref<engine::SceneObject>()> FindGuard;

 private:
  Routine PlayOnGuard();
};

/// Pops the stars of a rating one by one, and then spins the newest with the sequence `upgradeStarFeedback`.
class KelmarFeedback_StarRating final : public KelmarFeedback {
 public:
  static void Describe(Fields<KelmarFeedback_StarRating>& f);

  /// Gives each star a copy of the sequence's first scale effect.
  void AssignStars(const std::vector<Ref<engine::Transform>>& stars);
  /// Takes the number of stars after the upgrade.
  void SetStarRating(int starCount);
  void PlayFeedbackEffects() override;
  void Stop();

 private:
  Ref<engine::FeedbackSequence> _upgradeStarFeedback;
  float _starFeedbackInterval = 0.2f;
};

}  // namespace corvane::ui
