#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

class BattleGuardClickReceiver;
class FormationPanelUnit;
class FormationSidePanel;
class Tile;

/// Turns the one pointer of the formation screen into taps, carried units and camera slides. It polls, because a drag
/// crosses from the interface into the world.
class FormationPointer final : public engine::Component {
 public:
  /// What lies under a point of the screen. Behind the interface only a guard of the player's is seen, and only by a
  /// press, so that a guard can be picked up from under a panel, even from under one of its buttons.
  struct Hits {
    bool IsOverGraphic = false;
    bool IsOverButton = false;
    /// A card of the side panel.
    Ref<FormationPanelUnit> Card;
    /// The card of the nearest guard of the player's, or else of the unit on `Tile`.
    Ref<FormationPanelUnit> Attacker;
    Ref<BattleGuardClickReceiver> Defender;
    Ref<battle::Tile> Tile;
    std::optional<glm::vec3> Ground;
  };

  static void Describe(Fields<FormationPointer>& f);

  /// Once a frame. A press that has begun is followed to its end even without `takesPresses`.
  void Process(bool takesPresses);
  void Reset();
  bool IsDragging() const { return _state == State::Carrying || _state == State::Sliding; }

  /// Where the camera is, between the player's end (0) and the opponent's (1).
  float CurrentPercent() const { return _currentPercent; }
  void SlideCamera(float percent);

  /// When set, these may refuse to pick a unit up and to put it down.
  Callback<bool(const Hits&)> MayCarry;
  Callback<bool(const Tile&)> MayDrop;
  Event<const Hits&> OnClicked;
  Event<> OnCarryBegan;

 private:
  /// A drag that may not begin is Refused, and its release is a tap after all; one over a panel is Ignored.
  enum class State { None, Pressed, Carrying, Sliding, Refused, Ignored };
  static constexpr float Middle = 0.5f;

  Hits GetRaycastHits(glm::vec2 point, bool isPress = false) const;
  Hits GetWorldHits(glm::vec2 point) const;
  static bool MayPickUp(const FormationPanelUnit& card, bool sideways);
  void HandleOnDragBegin(glm::vec2 moved);
  void HandleOnDrag(glm::vec2 position);
  void HandleRelease(glm::vec2 position);

  Ref<FormationSidePanel> _sidePanel;
  Ref<engine::ScrollView> _scrollView;

  State _state = State::None;
  glm::vec2 _startPosition{0};
  Hits _pressed;
  /// From the pointer to the feet of the carried guard, so that one picked up by its body does not jump.
  glm::vec2 _grabOffset{0};
  Ref<FormationPanelUnit> _carried;
  float _currentPercent = Middle;
  float _oldPercent = Middle;
};

}  // namespace corvane::battle
