#pragma once

#include "core/callback.h"
#include "core/core_fwd.h"
#include "core/event.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/input/handlers.h"
#include "engine/ui/ui_component.h"
#include "game/app/app_fwd.h"
#include "game/guards/model/carousel.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::guards {

/// Turns horizontal swipes over its rectangle into a position along a row of equally wide elements, and comes to rest
/// on whole ones: the equipment screen moves between the units of the squad with it. During the tutorial a swipe
/// reaches the second element at most, and arriving anywhere but the first ends the tutorial's step and switches the
/// control off.
class DragControl final : public engine::UiComponent, public engine::IPressHandler, public engine::IDragHandler {
 public:
  static void Describe(Fields<DragControl>& f);

  int Index() const { return _index; }
  int ElementsCount() const { return _elementsCount; }
  /// Jumps there without a move, and without telling anyone but the position's listeners.
  void SetElements(int count, int index);
  float HorizontalPosition() const { return _horizontalPosition; }
  void SetHorizontalPosition(float position);
  /// In the control's own units.
  float ElementWidth() const;
  bool IsInTransition() const { return _isInTransition; }

  /// A move by code; ignored while one runs or a notice is open.
  void GoToTargetIndex(int target, float seconds, Callback<void()> completion = {});
  void JumpToTargetIndex(int target, Callback<void()> completion = {});
  void JumpToNextIndex();
  void JumpToPreviousIndex();

  /// The equipment screen switches swiping off while its inventory is open.
  void Activate();
  void Deactivate();

  void OnPointerDown(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  Event<> OnSwipeLeft, OnSwipeRight;
  Event<int> OnIndexChanged;
  Event<float> OnHorizontalPositionRelativeToIndexChanged;

 private:
  Carousel Row() const;
  float Delta(const engine::PointerEvent& event) const;
  void SetIndex(int index);
  void AssignTargetIndexToIndex();
  void Transition(float to, float seconds, Callback<void()> completion, bool assignAtEnd);
  void OnArrived();

  Ref<SignalBus> _bus;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<app::IAudioController> _audio;

  bool _invertDragHorizontal = false;
  bool _invertIndexHorizontal = false;
  bool _immediateIndexChange = false;
  /// In the control's units.
  float _dragStartThreshold = 10;
  float _snapSpeed = 0.4f;
  /// Of the control's width.
  float _elementWidthToScreenWidthPercentage = 0.5f;
  float _inputCoefficient = 1;
  float _clampCoefficient = 1;
  int _elementsCount = 3;
  std::string _transitionSound;

  int _index = 0;
  float _horizontalPosition = 0;
  int _indexDelta = 0;
  bool _isDownProcessed = false;
  bool _isInTransition = false;
  engine::Tween _tween;

 public:
  using Services = engine::Injected<&DragControl::_bus, &DragControl::_tutorial, &DragControl::_audio>;
};

}  // namespace corvane::guards
