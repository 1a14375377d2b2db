/*
 * Builds the shot descriptions that attacks are replayed from. Each factory method picks a preset,
 * an id with a burst size, and hands it to Create, which adds the missile type and the common rate
 * of fire. The caller's critical flag passes through unchanged.
 */
#include "game/battle/flow/model/shot_data.h"

namespace corvane::battle {

namespace {

struct Preset {
  int Id;
  int BurstSize;
};

constexpr Preset Generic{.Id = 2, .BurstSize = 2};
// Shares id 0 with Single, so the id alone does not tell the two apart; the burst size does.
constexpr Preset Salvo{.Id = 0, .BurstSize = 3};
constexpr Preset Aegis{.Id = 6, .BurstSize = 3};
constexpr Preset Tsurugi{.Id = 9, .BurstSize = 3};
constexpr Preset Single{.Id = 0, .BurstSize = 1};
// 180 a minute is 3 a second: a burst of 3 leaves at 0, 1/3 and 2/3 of a second.
constexpr float PresetRateOfFire = 180;

// Special shots are the default, so only the standard one has to name its class.
template <class Shot = SpecialShotData>
Shared<Shot> Create(Preset preset, bool isCritical) {
  return MakeShared<Shot>(preset.Id, isCritical, ShotData::ShotType::Missile, preset.BurstSize, PresetRateOfFire);
}

}  // namespace

Shared<StandardShotData> StandardShotData::Factory::CreateData_Generic(bool isCritical) {
  return Create<StandardShotData>(Generic, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Barrett(bool isCritical) {
  return Create(Salvo, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Excalibur(bool isCritical) {
  return Create(Salvo, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Myxa(bool isCritical) {
  return Create(Salvo, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Aegis(bool isCritical) {
  return Create(Aegis, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Tsurugi(bool isCritical) {
  return Create(Tsurugi, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Heal(bool isCritical) {
  return Create(Single, isCritical);
}

Shared<SpecialShotData> SpecialShotData::Factory::CreateData_Damage(bool isCritical) {
  return Create(Single, isCritical);
}

}  // namespace corvane::battle
