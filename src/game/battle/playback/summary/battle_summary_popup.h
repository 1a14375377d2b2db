#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/factory.h"
#include "core/random.h"
#include "engine/engine_fwd.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/battle/flow/model/battle_summary.h"
#include "game/battle/playback/summary/battle_summary_entry.h"
#include "game/battle/playback/summary/i_battle_summary_popup.h"

namespace corvane::battle {

class IBattleController;

/// The player's past arena battles, each with a replay. A panel of the arena screen, which has it fetch the list at
/// each visit and closes it on its back step.
class BattleSummaryPopup final : public engine::Component, public IBattleSummaryPopup {
 public:
  static void Describe(Fields<BattleSummaryPopup>& f);
  void Construct();

  void GetSummaries() override;
  /// Shows the last list fetched; nothing until one has arrived.
  void Show();
  void Close() override;
  void Backstep();
  /// Plays a battle of the list again; another id is ignored.
  void Replay(const std::string& battleId);

  Ref<engine::SceneObject> Holder() const { return _holder; }
  bool IsGettingSummaries() const { return _gettingSummaries; }

 private:
  Async<> FetchSummaries();
  void OnReplayFailed();

  Ref<BattleSummaryEntry::Factory> _logFactory;
  Ref<backend::IGS_BattleModule> _battles;
  Ref<IBattleController> _battleController;
  Ref<app::IViewController> _views;
  Ref<SignalBus> _bus;

  std::optional<std::vector<BattleSummary>> _summary;
  bool _gettingSummaries = false;
  Ref<engine::SceneObject> _holder;
  engine::Template _headerObject;
  Ref<engine::SceneObject> _header;
  Ref<engine::SceneObject> _emptyState;
  Ref<engine::Button> _button;
  Random _random;

 public:
  using Services =
      engine::Injected<&BattleSummaryPopup::_logFactory, &BattleSummaryPopup::_battles,
                       &BattleSummaryPopup::_battleController, &BattleSummaryPopup::_views, &BattleSummaryPopup::_bus>;
};

/// The rank line of a past battle, as the player sees it.
struct RankOutcome {
  enum class Kind { Gain, Neutral, Loss };

  Kind Marker = Kind::Neutral;
  int Difference = 0;
  int NewRank = 0;
};

RankOutcome RankOutcomeOf(const BattleSummary& battle, const std::string& playerId);

}  // namespace corvane::battle
