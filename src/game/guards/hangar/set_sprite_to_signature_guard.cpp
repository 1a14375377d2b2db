/*
 * Refreshes one image on three occasions: when the component is enabled, when the squad changes
 * and when a view change asks for the lounge. All of them go through UpdateIcon, which remembers
 * the pilot it last asked for and skips the work while that still holds. Construct has to run
 * before the first OnEnable, since UpdateIcon uses both services.
 */
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "game/app/view_signals.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/hangar/signature_pilot.h"

namespace corvane::guards {
namespace {

/// Keeps an image showing the pilot of the signature unit.
class SetSpriteToSignatureGuard final : public engine::Component {
  using Self = SetSpriteToSignatureGuard;

 public:
  static void Describe(Fields<Self>& f) { f("pilot", &Self::_pilot).Required(); }

  void Construct(Ref<ISquadController> squadController, Ref<data::UiAssetService> uiAssetService,
                 Ref<SignalBus> signalBus) {
    _squadController = std::move(squadController);
    _uiAssetService = std::move(uiAssetService);
    _squadController->OnSquadChanged += {this, &Self::UpdateIcon};
    signalBus->Subscribe(this, &Self::UpdatePilotSprite);
  }

 private:
  void OnEnable() override { UpdateIcon(); }
  // _pilotItemData keeps its value here, so after this the same pilot is shown again only because
  // UpdateIcon also looks for a missing sprite.
  void OnDisable() override { data::ShowSprite(_pilot, {}); }

  void UpdatePilotSprite(const app::ChangeViewSignal& signal) {
    if (signal.State == app::States::Lounge) UpdateIcon();
  }

  void UpdateIcon() {
    const Unit::Slot pilot = SignaturePilot(*_squadController);
    // An empty slot equals the initial _pilotItemData, so comparing pilots alone would not be
    // enough on the first call either.
    if (_pilot->GetSprite() && pilot == _pilotItemData) return;
    _pilotItemData = pilot;
    data::ShowSprite(_pilot, _uiAssetService->GetPilotPortrait(pilot));
  }

  Ref<ISquadController> _squadController;
  Ref<data::UiAssetService> _uiAssetService;
  Ref<engine::Image> _pilot;
  Unit::Slot _pilotItemData;
};

}  // namespace

CORVANE_COMPONENT(SetSpriteToSignatureGuard);

}  // namespace corvane::guards
