#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/model/character_overview.h"
#include "game/backend/model/server_info.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"

namespace corvane::backend {

/// One of the account's characters on the character screen. A tap selects it.
class Character_Card final : public engine::Component {
 public:
  /// This character was selected.
  struct Signal {
    CharacterOverview Overview;
  };
  using Factory = corvane::Factory<Ref<Character_Card>(engine::Parent, CharacterOverview, std::optional<ServerInfo>)>;

  static void Describe(Fields<Character_Card>& f);
  void Construct();
  void OnCreate(CharacterOverview overview, std::optional<ServerInfo> server);

  /// Shows that this is the character being played.
  void MarkActive();

 private:
  void ShowInfo();
  void ShowServerInfo();
  void OnSelectedCard(const Signal& signal);

  Ref<SignalBus> _signalBus;
  Ref<data::UiAssetService> _assets;
  Optional<economy::ISalaryService> _salary;
  Ref<engine::Label> _commander;
  Ref<engine::Label> _level;
  Ref<engine::Label> _arenaRank;
  Ref<engine::Label> _starRating;
  Ref<engine::Label> _team;
  Ref<engine::Label> _serverName;
  Ref<engine::Image> _rank;
  Ref<engine::Image> _population;
  Ref<engine::SceneObject> _selection;
  Ref<engine::SceneObject> _activeMark;
  CharacterOverview _overview;
  std::optional<ServerInfo> _server;

 public:
  using Services = engine::Injected<&Character_Card::_signalBus, &Character_Card::_assets, &Character_Card::_salary>;
};

}  // namespace corvane::backend
