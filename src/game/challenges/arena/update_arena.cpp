// Saves the squad that defends the player in the arena.
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "game/guards/i_squad_controller.h"
#include "game/ui/popups/toaster_signal.h"

namespace corvane::challenges {
namespace {

/// On the arena screen: makes the squad that the player fights with the one that others meet there.
class UpdateArena final : public engine::Component {
 public:
  static void Describe(Fields<UpdateArena>& f) { f.Operation("SetDefensiveSquad", &UpdateArena::SetDefensiveSquad); }

 private:
  void SetDefensiveSquad() {
    const auto squad = _squads->BattleSquad();
    if (!squad) return;
    _squads->SubmitBattleSquad(squad, {this, [this](bool saved) {
                                         if (saved) _bus->Fire(ui::ToasterSignal{engine::Localize("Arena/defenceSet")});
                                       }});
  }

  Ref<guards::ISquadController> _squads;
  Ref<SignalBus> _bus;

 public:
  using Services = engine::Injected<&UpdateArena::_squads, &UpdateArena::_bus>;
};

}  // namespace

CORVANE_COMPONENT(UpdateArena);

}  // namespace corvane::challenges
