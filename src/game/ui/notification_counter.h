#pragma once

#include "core/core_fwd.h"
#include "core/event.h"
#include "engine/animation/animator_controller.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The badge that counts what waits for the player behind a button: <CountBadge with="UnreadNewsCounter"/>.
///
/// A subclass lives in the area that it counts for. It has a Construct of its own, overrides Value, and subscribes
/// CheckValues to its service's events in OnInitialize; they end by themselves with the badge. Every badge also checks
/// on being activated and at each request for a screen. A plain one shows what SetValue gave it.
class NotificationCounter : public engine::Component {
 public:
  static void Describe(Fields<NotificationCounter>& f);
  void Construct(SignalBus& bus);

  virtual int Value() const { return _value; }
  void SetValue(int value);
  /// Reads Value again and shows it.
  void CheckValues();

  Event<bool> OnHasNotifications;

 protected:
  /// Once, before the first check.
  virtual void OnInitialize() {}
  /// Asks the service for fresh data: once, and only where the template sets doRequest.
  virtual void CheckData() {}

  void OnEnable() override { CheckValues(); }
  SignalBus& Bus() const;

 private:
  Ref<SignalBus> _signalBus;
  /// The round badge, and the wide one that takes its place for "9+" when numbers are shown.
  Ref<engine::SceneObject> _badge;
  Ref<engine::SceneObject> _badgeGreater;
  Ref<engine::SceneObject> _highlight;
  Ref<engine::Label> _label;
  Ref<engine::Label> _labelGreater;
  /// Plays the first controller while nothing waits and the second while something does, when all three are given.
  Ref<engine::Animator> _animator;
  engine::AnimatorControllerPtr _controllerNoNotice;
  engine::AnimatorControllerPtr _controllerNotice;
  int _value = 0;
  bool _useText = true;
  bool _doRequest = false;
  bool _isInitialized = false;
};

}  // namespace corvane::ui
