/*
 * Shows the portrait of the signature unit's pilot through a sprite renderer and fades it as the
 * screens change. Equipment changes and pilot updates reload the portrait, while view signals set
 * only whether it is wanted. Both paths share the wanted visibility and one current fade. As
 * portraits load asynchronously, the pilot last asked for is remembered, and a load that ends for
 * a different one is dropped.
 */
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/hangar/hangar_screens.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/hangar/signature_pilot.h"
#include "game/guards/i_equipment_controller.h"

namespace corvane::guards {
namespace {

/// The signature unit's pilot as a picture in the hangar, beside the guard, on the equipment screens.
class GuardViewPilotVisual final : public engine::Component {
  using Self = GuardViewPilotVisual;

 public:
  using Requires = engine::Components<engine::SpriteRenderer>;

  void Construct(Ref<data::UiAssetService> uiAssetService, Ref<ISquadController> squadController,
                 Ref<IEquipmentController> equipmentController, Ref<SignalBus> signalBus) {
    _uiAssetService = std::move(uiAssetService);
    _squadController = std::move(squadController);
    equipmentController->OnEquipmentChange += {this, &Self::SetPilotSprite};
    signalBus->Subscribe<UpdatePilotVisualsSignal>({this, &Self::SetPilotSprite});
    // Both view signals lead to the same method, which ignores a call that leaves the wanted
    // visibility as it was, so the pair does not start two fades for one change.
    signalBus->Subscribe<app::ChangeViewSignal>(
        {this, [this](const auto& signal) { SetPilotVisibility(signal.State); }});
    signalBus->Subscribe<app::ViewChangedSignal>(
        {this, [this](const auto& signal) { SetPilotVisibility(signal.State); }});
  }

 private:
  static constexpr float FadeSeconds = 0.25f;

  void Awake() override {
    Renderer().Tint.A = 0;
    LoadFirstPilot().Forget();
  }

  engine::SpriteRenderer& Renderer() const { return *GetComponent<engine::SpriteRenderer>(); }

  Async<> LoadFirstPilot() {
    // The squad may have no signature pilot yet when the component wakes, so the first load waits
    // for one.
    co_await WaitUntil([this] { return SignaturePilot(*_squadController).has_value(); });
    co_await SetPilotSprite();
  }

  Async<> SetPilotSprite() {
    const Unit::Slot pilot = SignaturePilot(*_squadController);
    // Skips the load only if both pilots are set and have equal ids, so a pilot that was taken off
    // still goes on to change the picture.
    if (pilot && _pilotItem && pilot->Id == _pilotItem->Id) co_return;
    _pilotItem = pilot;
    const engine::Sprite portrait = co_await _uiAssetService->GetPilotPortrait(pilot);
    // The old picture fades out before the swap. The pilot is compared after each wait, because a
    // later call may have replaced it meanwhile; the older call then leaves the picture to the
    // newer.
    if (_isVisible && pilot == _pilotItem) co_await Fade(0, 0);
    if (pilot != _pilotItem) co_return;
    Renderer().Picture = portrait;
    if (_isVisible) Fade(1, 0);
  }

  void SetPilotVisibility(app::States state) {
    // The equipment screen shows its pilots in a row of its own.
    const bool visible = IsEquipmentScreen(state) && state != app::States::Hangar;
    // Showing waits 0.25 seconds and then fades for 0.25; hiding starts at once.
    if (std::exchange(_isVisible, visible) != visible) Fade(visible ? 1 : 0, visible ? FadeSeconds : 0);
  }

  engine::Tween Fade(float alpha, float delay) {
    const auto step = [this](float value) { Renderer().Tint.A = value; };
    // Starts from the present alpha, so a fade that replaces a running one goes on without a jump.
    // The former is cancelled, or both would write the alpha.
    const engine::Tween fade = engine::Tween::Value(this, Renderer().Tint.A, alpha, FadeSeconds, step).After(delay);
    std::exchange(_fade, fade).Cancel();
    return fade;
  }

  Ref<data::UiAssetService> _uiAssetService;
  Ref<ISquadController> _squadController;
  Unit::Slot _pilotItem;
  engine::Tween _fade;
  /// What is wanted, which a running fade has not reached yet.
  bool _isVisible = false;
};

}  // namespace

CORVANE_COMPONENT(GuardViewPilotVisual);

}  // namespace corvane::guards
