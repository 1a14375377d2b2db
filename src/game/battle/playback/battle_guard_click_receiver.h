#pragma once

#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_guard_parts.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {

class Tile;

/// On a guard that stands on the battlefield: tells a tap which unit it has found.
class BattleGuardClickReceiver final : public engine::Component, public IGuardAttachment {
 public:
  static void Attach(GuardObject& guard, Shared<guards::Unit> unit, Ref<battle::Tile> tile, TakingTeam team) {
    auto& receiver = guard.Node().GetOrAddComponent<BattleGuardClickReceiver>();
    receiver.Guard = guard;
    receiver.Unit = std::move(unit);
    receiver.Tile = std::move(tile);
    receiver.IsAttacker = team == TakingTeam::Friendly;
  }

  Ref<GuardObject> Guard;
  Shared<guards::Unit> Unit;
  Ref<battle::Tile> Tile;
  bool IsAttacker = false;
};

}  // namespace corvane::battle
