#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// A bar in two layers: health drops at once and leaves a trail of damage that drains away; it rises gradually.
class HealthBar final : public engine::Component {
 public:
  static void Describe(Fields<HealthBar>& f);

  /// Also fills the bar.
  void SetMaxHealth(int value);
  /// At once, without a trail.
  void SetHealth(int value);
  void AddHealth(int amount);
  void TakeDamage(int amount);

  int MaxHealth() const { return _maxHealth; }
  int ActualHealth() const { return _actualHealth; }
  float FillHealth() const { return ShareOf(_health); }
  float FillDamage() const { return ShareOf(_health + _damage); }

 private:
  void Update() override;
  float ShareOf(float amount) const { return _maxHealth > 0 ? amount / static_cast<float>(_maxHealth) : 0; }

  Ref<engine::Image> _healthImage;
  Ref<engine::Image> _damageImage;
  float _speedUp = 4;
  float _speedDown = 2;

  int _maxHealth = 0;
  int _actualHealth = 0;
  float _health = 0;
  float _damage = 0;
};

}  // namespace corvane::battle
