#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::battle {

class UnitStateIndicator;

/// The health, charge and states of one guard, over its head. The battle screen keeps its cards between battles.
/// No guard has shield points, so the card draws none.
class UnitStatusCard final : public engine::Component, public IUnitStatusCard {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<UnitStatusCard>& f);

  /// Forgets the guard and hides.
  void Reset();
  /// Ignored once the guard has died.
  void TweenVisibility(float alpha);
  const Ref<GuardObject>& Guard() const { return _guard; }
  float Health() const { return _health; }
  float Kelmar() const { return _kelmar; }

  void SetTarget(Ref<GuardObject> guard) override;
  void SetHealth(float health, float shield, bool animate, std::optional<float> maxHealth,
                 std::optional<float> maxShield) override;
  void SetKelmar(float value, bool animate) override;
  void AddStateIndicator(const BattleState& state) override;
  void RemoveStateIndicator(const BattleState& state) override;
  void TweenInvisibleDelayed(float delay) override;
  engine::SceneObject& GetGameObject() const override { return Node(); }

 private:
  void OnEnable() override;
  Routine Follow();
  void SetPositionOnTarget() const;
  float FillOf(float health) const;
  void DrawDamage(float end);
  void DrawKelmar(float value);
  void SetImage(engine::Image& image, float start, float end) const;
  Ref<UnitStateIndicator> IndicatorOf(std::string_view stateName) const;
  float GameSeconds() const;

  Ref<engine::Image> _healthImage;
  Ref<engine::Image> _damageImage;
  Ref<engine::Image> _energyImage;
  Ref<engine::Image> _energyRightImage;
  std::vector<Ref<UnitStateIndicator>> _statusIndicators;
  /// Of no charge, then of each level.
  std::vector<engine::Color> _chargeColors;
  bool _rightToLeft = false;
  glm::vec2 _offset{0, 10};
  /// Optional: what points at the guard for the tutorial, kept beside the guard's middle at the given offset.
  Ref<engine::RectTransform> _pointer;
  glm::vec2 _pointerOffset{0};
  float _minimumFillPercentIfAlive = 0.05f;
  float _animationDuration = 0.5f;

  Ref<GuardObject> _guard;
  /// Of the guard at rest, so that the card does not bob with its animations.
  float _height = 0;
  float _health = 0;
  float _healthMax = 0;
  float _damageEnd = 0;
  float _kelmar = 0;
  float _drawnKelmar = 0;
  bool _isDying = false;
  engine::Tween _damageTween;
  engine::Tween _kelmarTween;
  engine::Tween _visibilityTween;
};

}  // namespace corvane::battle
