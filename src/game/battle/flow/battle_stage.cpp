/*
 * Swaps the hangar for a randomly numbered battlefield, then turns on that field's camera
 * container.
 */
#include "game/battle/flow/battle_stage.h"

#include "game/app/host.h"
#include "game/app/views/backdrops.h"
#include "game/battle/playback/battle_field.h"

namespace corvane::battle {
namespace {

constexpr int BattlefieldCount = 2;

}  // namespace

BattleStage::BattleStage(app::Backdrops& backdrops)
    : _backdrops(backdrops), _random(app::Host::Current().ForkRandom()) {}

Async<> BattleStage::Prepare() {
  _backdrops.UnloadHangar();
  co_await _backdrops.LoadBattlefield(_random.Range(1, BattlefieldCount + 1));
  // Looked up only after the load has been awaited. If there is no field, preparation ends without
  // touching a camera.
  if (const Ref<BattleField> field = BattleField::Instance()) field->CameraContainer->SetActive(true);
}

}  // namespace corvane::battle
