#pragma once

#include "core/core_fwd.h"
#include "core/factory.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/backend/model/server_info.h"
#include "game/data/data_fwd.h"

namespace corvane::backend {

/// The theme's colour for how full a server is.
engine::Color PopulationColor(const ServerInfo& server);
/// The day that the server opened, in the device's time zone.
std::string CreationDateText(const ServerInfo& server);

/// A server on the character screen. A tap selects it.
class ServerCard final : public engine::Component {
 public:
  /// This server was selected.
  struct Signal {
    ServerInfo Server;
  };
  using Factory = corvane::Factory<Ref<ServerCard>(engine::Parent, ServerInfo)>;

  static void Describe(Fields<ServerCard>& f);
  void Construct();
  void OnCreate(ServerInfo info);

 private:
  void Select();
  void ShowInfo();
  void OnSelectedCard(const Signal& signal);

  Ref<SignalBus> _signalBus;
  Ref<data::ILocalizationController> _localization;
  Ref<engine::Label> _country;
  Ref<engine::Label> _serverName;
  Ref<engine::Label> _creationDate;
  Ref<engine::Image> _flag;
  Ref<engine::Image> _population;
  Ref<engine::SceneObject> _selection;
  ServerInfo _info;

 public:
  using Services = engine::Injected<&ServerCard::_signalBus, &ServerCard::_localization>;
};

}  // namespace corvane::backend
