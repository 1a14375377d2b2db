#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "engine/render/color.h"

namespace corvane::battle {

struct ShotData;

/// The look of a floating text.
struct FloatingTextType {
  static void Describe(Fields<FloatingTextType>& f);

  /// The text lands at random within these canvas units of its place.
  float OffsetX = 10;
  float OffsetY = 10;
  float Size = 36;
  engine::Color Color = engine::Color::White;
  /// A state of the animator floating_text.
  std::string AnimationClip;
};

/// settings/FloatingTextVariables.xml
struct FloatingTextVariables {
  static void Describe(Fields<FloatingTextVariables>& f);

  /// A shot whose id has no look of its own gets the first of its kind.
  const FloatingTextType& GetFloatingTextType(const ShotData& shot) const;

  /// By the shot's id.
  std::vector<FloatingTextType> StandardShots;
  std::vector<FloatingTextType> SpecialShots;
  FloatingTextType StandardShotCritical;
  FloatingTextType SpecialShotCritical;
  FloatingTextType Dodge;
  /// The running total of a burst.
  FloatingTextType Collector;
  FloatingTextType StateInfo;
  std::string CollectorCollectAnimation;
  engine::Color StateInfoColor;
  engine::Color HealColor;
};

}  // namespace corvane::battle
