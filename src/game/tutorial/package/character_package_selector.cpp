/*
 * Leads the player through the choice of a starting package, from the view of all three to a
 * confirmed card. `ShowDefault` makes the stage and begins to load the guards; `ShowPackage` moves
 * them to the cards, and the two scroll methods then turn the ring of three. `SelectPackage` waits
 * a while before `Confirm` stores the number, fires the hook and fades the canvas out, after which
 * `OnReleased` tells the owner. Loading runs alongside the browsing, so `_guardsOnCards` decides
 * where a guard that arrives late is put. Packages count from 1, the containers from 0.
 */
#include "game/tutorial/package/character_package_selector.h"

#include <cmath>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/app/host.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/items/i_game_item_service.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/package/character_package.h"
#include "game/tutorial/package/package_guard_stage.h"
#include "platform/platform_services.h"
#include "platform/secure_storage.h"

namespace corvane::tutorial {
namespace {

constexpr float CloseSeconds = 0.2f;
constexpr double ViewedDelay = 0.1;
/// The idles of the view of all three start up to this many whole seconds apart, so that they are out of step.
constexpr int IdleSpread = 3;
// The values index `_selectionPositions`, so its entries must stand in this order.
enum Spot : std::size_t { Left, Centre, Right };

/// The next package after this one, from 1 to 3 and round again; and the one before.
int After(int package) {
  // After(1) is 1 % 3 + 1 = 2, and After(3) is 0 + 1 = 1.
  return package % CharacterPackageSelector::PackageCount + 1;
}
int Before(int package) {
  // Before(1) is (1 + 3 - 2) % 3 + 1 = 3. Without the added count the remainder would be -1 and
  // the result 0, which is no package.
  return (package + CharacterPackageSelector::PackageCount - 2) % CharacterPackageSelector::PackageCount + 1;
}

}  // namespace

CORVANE_COMPONENT(CharacterPackageSelector);

void CharacterPackageSelector::Describe(Fields<CharacterPackageSelector>& f) {
  f("packageDefault", &CharacterPackageSelector::_packageDefault).Required();
  f("defaultSpots", &CharacterPackageSelector::_defaultSpots).Required();
  f("packages", &CharacterPackageSelector::_packages).Required();
  f("selectionPositions", &CharacterPackageSelector::_selectionPositions).Required();
  f("canvasGroup", &CharacterPackageSelector::_canvasGroup).Required();
  f("selectionScrollTime", &CharacterPackageSelector::_selectionScrollTime);
  f("characterSelectionDelay", &CharacterPackageSelector::_characterSelectionDelay);
  f.Operation("ShowPackage", &CharacterPackageSelector::ShowPackage);
  f.Operation("ScrollToPackageRight", &CharacterPackageSelector::ScrollToPackageRight);
  f.Operation("ScrollToPackageLeft", &CharacterPackageSelector::ScrollToPackageLeft);
  f.Operation("SelectPackage", &CharacterPackageSelector::SelectPackage);
}

void CharacterPackageSelector::Construct(Ref<items::IGameItemService> catalogue) {
  for (int package = 1; package <= PackageCount; ++package) {
    CharacterPackage& card = Card(package);
    card.GuardName().SetText(catalogue->GetItemName(items::ItemData{.Id = card.ItemId()}));
  }
  _bus->Fire(TutorialSignal{TutorialHooks::ExplainStartingPackages});
}

// The guards belong to the pool and go back to it, with the layer that `LoadGuards` gave them set
// to 0 again. The stage, on whose mounts they were placed, is destroyed after them.
void CharacterPackageSelector::OnDestroy() {
  for (const auto& guard : _guards) {
    if (!guard) continue;
    guard->GetGameObject().SetLayerRecursively(0);
    _guardPool->CacheActive(guard);
  }
  if (_stage) _stage->Node().Destroy();
}

Ref<battle::IGuardObject> CharacterPackageSelector::Guard(int package) const {
  // Throws for a number outside 1 to 3, as `at` checks the index.
  return _guards.at(package - 1);
}

// Loads the guards one after another, so each appears as soon as it is there. The player may go on
// to the cards during any of the waits, which is why the state is read again after each one.
Async<> CharacterPackageSelector::LoadGuards() {
  Random random = app::Host::Current().ForkRandom();
  for (int package = 1; package <= PackageCount; ++package) {
    const Ref<battle::IGuardObject> guard =
        co_await _guardPool->Get(items::ItemData{.Id = Card(package).ItemId()}, battle::IGuardObject::Setup::Lounge);
    // A guard that could not be had leaves its place empty, and the others still load.
    if (!guard) continue;
    _guards.at(package - 1) = guard;
    if (!_stage) {
      _guardPool->CacheActive(guard);
      continue;
    }
    guard->PlaceOn(_guardsOnCards ? _stage->CardMount(package) : _stage->DefaultMount(package));
    guard->GetGameObject().SetLayerRecursively(PackageGuardStage::Layer);
    if (const Ref<engine::Animator> animator = guard->GetAnimator())
      animator->Advance(static_cast<float>(random.Range(0, IdleSpread)));
    if (_guardsOnCards) Card(package).SetGuard(guard);
  }
}

// Moves the guards loaded so far, once. The flag is set even when there is nothing to move yet:
// `LoadGuards` reads it and takes the guards still to come straight to their cards.
void CharacterPackageSelector::AssignGuardModels() {
  // Every package takes its guard to its card, whichever card the player picks first.
  if (std::exchange(_guardsOnCards, true) || !_stage) return;
  for (int package = 1; package <= PackageCount; ++package) {
    const Ref<battle::IGuardObject>& guard = _guards.at(package - 1);
    if (!guard) continue;
    guard->PlaceOn(_stage->CardMount(package));
    Card(package).SetGuard(guard);
  }
}

CharacterPackage& CharacterPackageSelector::Card(int package) const {
  // `_packages` is filled from the scene's data and needs an entry for each of the three packages;
  // `at` throws if one is lacking.
  return *_packages.at(package - 1);
}

void CharacterPackageSelector::ShowDefault() {
  // Made on the first call only; a later one just shows the view again. The mounts are set to
  // follow their spots before loading begins, so a guard has its place when it arrives.
  if (!_stage) {
    _stage = engine::Instantiate<PackageGuardStage>(engine::Template(std::string(StageTemplate)));
    for (int package = 1; package <= PackageCount; ++package) {
      _stage->Follow(_stage->DefaultMount(package), *_defaultSpots.at(package - 1));
      _stage->Follow(_stage->CardMount(package), Card(package).GuardSpot());
    }
    LoadGuards().Forget();
  }
  _canvasGroup->SetAlpha(1);
  _canvasGroup->SetBlocksRaycasts(true);
  _packageDefault->SetActive(true);
  for (const auto& card : _packages) card->SetActive(false);
  _bus->Fire(TutorialSignal{TutorialHooks::ExplainStartingPackages});
}

void CharacterPackageSelector::ShowPackage(int package) {
  if (package < 1 || package > PackageCount) return;
  AssignGuardModels();
  _packageDefault->SetActive(false);
  // Without seconds the cards are put in place at once, as there is no earlier arrangement to
  // glide from.
  Place(package);
  // The hook for a viewed package is fired for the first card opened and not for later ones.
  if (std::exchange(_showedFormationStep, true)) return;
  StartRoutine(ReportViewed());
}

Routine CharacterPackageSelector::ReportViewed() {
  co_await Delay(ViewedDelay);
  _bus->Fire(TutorialSignal{TutorialHooks::ViewedStartingPackage});
}

void CharacterPackageSelector::ScrollToPackageRight(int package) {
  if (_scrolling) return;
  const int centre = std::clamp(package, 1, PackageCount);
  // With package 1 in the middle the order is 3, 1, 2. Scrolling to 2 makes it 1, 2, 3: cards 1
  // and 2 glide one place to the left, while 3 would have to cross the whole view from left to
  // right, so After(2) = 3 jumps.
  Place(centre, _selectionScrollTime, After(centre));
}

void CharacterPackageSelector::ScrollToPackageLeft(int package) {
  if (_scrolling) return;
  const int centre = std::clamp(package, 1, PackageCount);
  // The mirror case: from 1, 2, 3 to package 1 the order becomes 3, 1, 2, and Before(1) = 3 is the
  // card that jumps.
  Place(centre, _scrollLeftTime, Before(centre));
}

// Puts `centre` in the middle with its neighbours on either side, and shows the preview on the
// middle card alone.
void CharacterPackageSelector::Place(int centre, float seconds, int jumping) {
  const std::array<std::pair<int, Spot>, 3> places{{{Before(centre), Left}, {centre, Centre}, {After(centre), Right}}};
  // Set for glides only. While it holds, further scroll requests are dropped; the end of a glide
  // clears it.
  _scrolling = seconds > 0;
  for (const auto& [package, place] : places) {
    CharacterPackage& card = Card(package);
    card.SetActive(true);
    place == Centre ? card.ShowVideo() : card.HideVideo();
    const glm::vec2 target = _selectionPositions.at(place)->AnchoredPosition();
    if (seconds > 0 && package != jumping) {
      StartRoutine(Glide(card.Card(), target.x, seconds));
    } else {
      // During a scroll the jumping card takes height 0 like the gliding ones; otherwise the
      // target's own height counts.
      card.Card().SetAnchoredPosition(seconds > 0 ? glm::vec2(target.x, 0) : target);
    }
  }
}

// Each frame closes the share of the distance left that the time gone has reached, so the card slows as it arrives.
Routine CharacterPackageSelector::Glide(Ref<engine::RectTransform> card, float targetX, float seconds) {
  // With 100 units to go, 0.5 seconds and frames of 0.1, the shares are 0, 0.2, 0.4, 0.6 and 0.8,
  // which leave 100, 80, 48, 19.2 and 3.84. The loop thus ends short of the target, and the line
  // after it closes the rest.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    // The card may have been destroyed since the last frame.
    if (!card) co_return;
    card->SetAnchoredPosition({std::lerp(card->AnchoredPosition().x, targetX, elapsed / seconds), 0});
    co_await NextFrame();
  }
  if (card) card->SetAnchoredPosition({targetX, 0});
  _scrolling = false;
}

void CharacterPackageSelector::SelectPackage(int package) {
  if (package < 1 || package > PackageCount) {
    Log::Error("CharacterPackageSelector SelectPackage-UnknownPackage: {}", package);
    return;
  }
  Card(package).DisableConfirmButtonInteractions();
  ConfirmLater(package).Forget();
}

Async<> CharacterPackageSelector::ConfirmLater(int package) {
  // Unscaled, so a paused or slowed game does not hold up the choice.
  co_await DelayUnscaled(_characterSelectionDelay);
  Confirm(package);
}

void CharacterPackageSelector::Confirm(int package) {
  // `SelectPackage` disables the button of its own card only, so another card can be confirmed
  // during the delay. The first to get here wins, and later ones change nothing.
  if (std::exchange(_closing, true)) return;
  // Stored before the hook goes out, so that whoever acts on the hook finds the number.
  _platform->SecureStorage->Write(StorageKey, std::to_string(package));
  _bus->Fire(TutorialSignal{TutorialHooks::StartingPackageSelected});
  _canvasGroup->SetInteractable(false);
  engine::Tween::Alpha(*_canvasGroup, 0, CloseSeconds)
      .Eased(engine::Ease::OutQuad)
      .OnComplete({this, [this] {
                     // The same hook as before the fade, so one choice fires it twice.
                     // `OnReleased` comes last, when the canvas is already invisible.
                     _bus->Fire(TutorialSignal{TutorialHooks::StartingPackageSelected});
                     OnReleased();
                   }});
}

}  // namespace corvane::tutorial
