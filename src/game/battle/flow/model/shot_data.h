#pragma once

#include "core/shared.h"

namespace corvane::battle {

/// How the replay fires one attack. Held as `Shared<ShotData>`: the floating texts go by its class and its id.
struct ShotData {
  enum class ShotType { Beam, Missile };

  ShotData(int id, bool isCritical, ShotType type, int burstSize, float rateOfFire)
      : Id(id), IsCritical(isCritical), Type(type), BurstSize(burstSize), RateOfFire(rateOfFire) {}
  virtual ~ShotData() = default;

  int Id;
  bool IsCritical;
  ShotType Type;
  int BurstSize;
  /// Projectiles a minute within a burst.
  float RateOfFire;
};

struct StandardShotData final : ShotData {
  using ShotData::ShotData;

  struct Factory {
    static Shared<StandardShotData> CreateData_Generic(bool isCritical);
  };
};

struct SpecialShotData final : ShotData {
  using ShotData::ShotData;

  struct Factory {
    static Shared<SpecialShotData> CreateData_Barrett(bool isCritical);
    static Shared<SpecialShotData> CreateData_Excalibur(bool isCritical);
    static Shared<SpecialShotData> CreateData_Myxa(bool isCritical);
    static Shared<SpecialShotData> CreateData_Aegis(bool isCritical);
    static Shared<SpecialShotData> CreateData_Tsurugi(bool isCritical);
    static Shared<SpecialShotData> CreateData_Heal(bool isCritical);
    static Shared<SpecialShotData> CreateData_Damage(bool isCritical);
  };
};

}  // namespace corvane::battle
