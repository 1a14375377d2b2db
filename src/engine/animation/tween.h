#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/callback.h"
#include "core/task.h"
#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/render/color.h"

namespace corvane::engine {

class TweenState;

/// An object given in whichever way it is at hand: by reference, as `this`, or as a `Ref`. For parameters only.
class TweenTarget {
 public:
  TweenTarget(Object& object) : _object(&object) {}
  TweenTarget(Object* object) : _object(object) {}
  template <class T>
  TweenTarget(const Ref<T>& object) : _object(object.Get()) {}

  Object* Get() const { return _object; }

 private:
  Object* _object;
};

/// A change over time. It runs from the moment it is made; this is only a handle, which may be dropped, or kept to
/// cancel it. The first argument owns the tween: when that object is destroyed it ends without another call.
///
///     Tween::Alpha(_group, 1, 0.2f).Eased(Ease::OutQuad).After(0.1f).OnComplete({this, &Popup::OnShown});
///     _count = Tween::Value(this, 0, credits, 0.5f, [this](float value) { Show(value); });
///     co_await Tween::Scale(_icon, 1.2f, 0.15f).Unscaled();   // false when it was cancelled
///     Tween::Cancel(Node());
///
/// Tweens are linear and follow game time unless told otherwise, and go on while their object is inactive.
class Tween {
 public:
  static constexpr int Forever = -1;

  /// A handle to nothing: never running.
  Tween() = default;

  /// Hands each step's value, a float, a vector or a colour, to a lambda or a method of the owner.
  template <class Owner, class Step>
  static Tween Value(Owner* owner, float from, float to, float seconds, Step step) {
    return Blend<float>(owner, from, to, seconds, {owner, std::move(step)});
  }
  template <class Owner, class T, class Step>
    requires std::is_class_v<T>
  static Tween Value(Owner* owner, T from, T to, float seconds, Step step) {
    return Blend<T>(owner, from, to, seconds, {owner, std::move(step)});
  }
  template <class Owner, class Action>
  static Tween DelayedCall(Owner* owner, float seconds, Action action) {
    return Progress(owner, seconds, {}).OnComplete({owner, std::move(action)});
  }
  /// Hands on the eased share of the way, from 0 to 1.
  static Tween Progress(TweenTarget owner, float seconds, Callback<void(float)> step);

  // These take a scene object or any of its components, and start from the value that it has when the delay is over.
  /// Of the canvas group or graphic given; else of the object's canvas group, else of its graphic.
  static Tween Alpha(TweenTarget target, float to, float seconds);
  /// Of a graphic or a light.
  static Tween Tint(TweenTarget target, Color to, float seconds);
  static Tween Position(TweenTarget target, glm::vec3 to, float seconds);
  static Tween LocalPosition(TweenTarget target, glm::vec3 to, float seconds);
  static Tween AnchoredPosition(TweenTarget target, glm::vec2 to, float seconds);
  /// Of the rectangle's size delta.
  static Tween Size(TweenTarget target, glm::vec2 to, float seconds);
  static Tween Scale(TweenTarget target, glm::vec3 to, float seconds);
  static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, glm::vec3(to), seconds); }
  /// By the shorter way.
  static Tween Rotation(TweenTarget target, glm::quat to, float seconds);
  static Tween LocalRotation(TweenTarget target, glm::quat to, float seconds);
  /// By any angle, about an axis of the object's own.
  static Tween Turn(TweenTarget target, glm::vec3 axis, float degrees, float seconds);

  /// The tweens that this object owns; for a scene object, also those of its components. An empty `Ref` has none.
  static void Cancel(TweenTarget owner);
  static void Complete(TweenTarget owner);
  static bool IsTweening(TweenTarget owner);
  static void CancelAll();

  Tween Eased(Ease ease) const;
  /// The curve maps progress to the share of the way.
  Tween Eased(Curve curve) const;
  Tween After(float delaySeconds) const;
  /// Runs on real time, also while the game is paused.
  Tween Unscaled(bool unscaled = true) const;
  Tween Loop(int times = Forever) const;
  /// There and back again, `times` times.
  Tween PingPong(int times = Forever) const;
  /// Called after each step with the eased share of the way.
  Tween OnUpdate(Callback<void(float)> listener) const;
  Tween OnComplete(Callback<void()> listener) const;

  /// True during the delay too, and false from within `OnComplete` on.
  bool IsRunning() const;
  /// Stops where it is, without `OnComplete`.
  void Cancel() const;
  /// Jumps to the end and calls `OnComplete`.
  void Complete() const;

  // For co_await.
  bool Ready() const { return !IsRunning(); }
  void Suspend(Resumer resumer) const;
  bool Result() const;

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  template <class T>
  static Tween Blend(TweenTarget owner, T from, T to, float seconds, Callback<void(T)> step) {
    // In this form both ends are met exactly.
    const auto blend = [from, to, step](float share) { step(from * (1 - share) + to * share); };
    return Progress(owner, seconds, {owner.Get(), blend});
  }

  std::shared_ptr<TweenState> _state;
};

}  // namespace corvane::engine
