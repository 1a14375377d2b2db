/*
 * Keeps the true health apart from the two drawn amounts, which `Update` eases towards their
 * targets each frame. Changes in health only set those amounts; the images are filled in `Update`.
 */
#include "game/battle/playback/screen/health_bar.h"

#include <cmath>

#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace corvane::battle {

CORVANE_COMPONENT(HealthBar);

void HealthBar::Describe(Fields<HealthBar>& f) {
  f("health", &HealthBar::_healthImage).Required();
  f("damage", &HealthBar::_damageImage).Required();
  f("speedUp", &HealthBar::_speedUp);
  f("speedDown", &HealthBar::_speedDown);
}

void HealthBar::SetMaxHealth(int value) {
  _maxHealth = value;
  SetHealth(value);
}

void HealthBar::SetHealth(int value) {
  _actualHealth = value;
  _health = static_cast<float>(value);
  _damage = 0;
}

// Leaves `_health` for `Update` to raise, and shortens the trail by the healed amount.
void HealthBar::AddHealth(int amount) {
  _actualHealth += std::abs(amount);
  _damage = std::max(0.f, _damage - static_cast<float>(std::abs(amount)));
}

// What `_health` loses, `_damage` gains, so the trail's end stays put: 30 off a full 100 draws
// health at 0.7 and the trail up to 1.
void HealthBar::TakeDamage(int amount) {
  _actualHealth = std::max(0, _actualHealth - std::abs(amount));
  _health -= static_cast<float>(std::abs(amount));
  _damage += static_cast<float>(std::abs(amount));
}

void HealthBar::Update() {
  // The cap prevents overshoot: at speed 4, a 0.1 s frame closes 0.4 of the gap, and a 0.5 s frame
  // closes all of it.
  _health = std::lerp(_health, static_cast<float>(_actualHealth), std::min(1.f, Time::Delta() * _speedUp));
  _damage = std::lerp(_damage, 0.f, std::min(1.f, Time::Delta() * _speedDown));
  _healthImage->SetFillAmount(FillHealth());
  _damageImage->SetFillAmount(FillDamage());
}

}  // namespace corvane::battle
