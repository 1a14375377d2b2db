/*
 * Declares the row of the battle list, which a factory creates with its parent, the popup that
 * owns the list and one battle record. The record is held by value, so the row keeps its data when
 * the popup replaces its list after a later fetch.
 */
#pragma once

#include <vector>

#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/battle/flow/model/battle_summary.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

// Declared only, since the popup's header includes this one and the two would otherwise include
// each other.
class BattleSummaryPopup;

/// One past battle of the list: who attacked whom, who won, what it did to the ranks, and how long ago.
class BattleSummaryEntry final : public engine::Component {
 public:
  using Factory = corvane::Factory<Ref<BattleSummaryEntry>(engine::Parent, Ref<BattleSummaryPopup>, BattleSummary)>;

  static void Describe(Fields<BattleSummaryEntry>& f);
  void OnCreate(Ref<BattleSummaryPopup> popup, BattleSummary summary);

  const BattleSummary& Summary() const { return _summary; }

 private:
  // One half of the row, as Fill takes it. It holds references to the entry's own fields, so it
  // must not outlive the entry; OnCreate builds it just for the length of a call.
  struct Side {
    const Ref<engine::Label>& Name;
    const Ref<engine::Label>& Level;
    const Ref<engine::Label>& Team;
    const std::vector<Ref<engine::Image>>& Backgrounds;
  };

  void OnEnable() override;
  void Replay();
  void Fill(const Side& side, const PlayerSummary& player) const;

  Ref<backend::ICharacterController> _character;
  Ref<BattleSummaryPopup> _parent;
  BattleSummary _summary;

  Ref<engine::SceneObject> _victoryLabel;
  Ref<engine::SceneObject> _defeatLabel;
  Ref<ui::LabelTimer> _timeAgo;
  Ref<engine::Graphic> _attackStance;
  Ref<engine::Graphic> _defendingStance;
  // These two tint the stance icons by the result, while _playerMaterial and _enemyMaterial tint
  // the backgrounds by whose half it is.
  engine::Color _winColor;
  engine::Color _lossColor;
  Ref<engine::Label> _rankDifference;
  Ref<engine::Label> _newRank;
  Ref<engine::SceneObject> _rankGain;
  Ref<engine::SceneObject> _rankNeutral;
  Ref<engine::SceneObject> _rankLoss;
  Ref<engine::Label> _attackerName;
  Ref<engine::Label> _attackerLevel;
  Ref<engine::Label> _attackerTeam;
  std::vector<Ref<engine::Image>> _attackerBackgrounds;
  Ref<engine::Label> _defenderName;
  Ref<engine::Label> _defenderLevel;
  Ref<engine::Label> _defenderTeam;
  std::vector<Ref<engine::Image>> _defenderBackgrounds;
  engine::Color _playerMaterial;
  engine::Color _enemyMaterial;

 public:
  using Services = engine::Injected<&BattleSummaryEntry::_character>;
};

}  // namespace corvane::battle
