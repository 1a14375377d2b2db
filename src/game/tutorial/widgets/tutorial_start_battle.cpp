// The formation screen's start button in the first battle: it plays the recorded battle in place of a fought one.
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/battle/flow/formation/i_formation_start.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {
namespace {

constexpr std::string_view TutorialBattle = "tutorial_battle";

class TutorialStartBattle final : public engine::Component {
 public:
  static void Describe(Fields<TutorialStartBattle>& f) {
    f("formationView", &TutorialStartBattle::_formationView);
    f.Operation("OnClick", &TutorialStartBattle::OnClick);
  }

  // A view set in the template wins; otherwise the nearest one among the parents is taken. OnClick
  // uses it unchecked, so one of the two has to supply it.
  void Construct(Ref<SignalBus> bus, Lazy<battle::IBattleController> battles) {
    _bus = std::move(bus);
    _battles = std::move(battles);
    if (!_formationView) _formationView = GetComponentInParent<battle::IFormationStart>();
  }

  void OnClick() {
    // Sets the flag and reads its old value in one step: the first click gets false and goes on,
    // while later ones get true and leave.
    if (std::exchange(_isRequesting, true)) return;
    _formationView->MovePlayerGuardsToTiles();
    // The signal and the load wait for the fade to call back, and the signal goes out before the
    // load begins.
    _formationView->FadeOutFormationUI({this, [this] {
                                          _bus->Fire(TutorialSignal{TutorialHooks::Start_Battle, true});
                                          _battles->LoadTutorialBattle(nullptr, std::string(TutorialBattle));
                                        }});
  }

 private:
  // Nothing else clears the flag, so the button accepts another click only once it has been
  // enabled anew.
  void OnEnable() override { _isRequesting = false; }

  Ref<SignalBus> _bus;
  Lazy<battle::IBattleController> _battles;
  Ref<battle::IFormationStart> _formationView;
  bool _isRequesting = false;
};

}  // namespace

CORVANE_COMPONENT(TutorialStartBattle);

}  // namespace corvane::tutorial
